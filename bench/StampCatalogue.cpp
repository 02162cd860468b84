// Cost of the stamp catalogue's work on the main thread when the back-end's list comes in: the
// reply of 100 published themes (1,900 pictures) checked against a picture folder that holds
// them all, so nothing is downloaded. The same fingerprint as the cached list: the reply is
// parsed, its themes checked and merged, and every picture's entry and file looked up.
//
//   BM_StampListUnchanged   HandleNetJson of that reply (parse, theme checks, picture check)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "collections/stamps/StampActivityMgr.h"
#include "collections/stamps/StampCatalogueRules.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

std::string Reply(int themes) {
  std::string data;
  for (int t = 0; t < themes; ++t) {
    const int id = 100 + t;
    const std::string name = "theme" + std::to_string(id);
    auto img = [&](const std::string& what) {
      return R"({"name":"","id":0,"url":"https://pictures.example/)" + name + what +
             R"(.png","md5":")" + name + what + R"("})";
    };
    std::string stamps, covers = img("cover"), pictures, heads;
    for (int i = 1; i <= 9; ++i) {
      const char* sep = i == 1 ? "" : ",";
      stamps += sep + (R"({"id":)" + std::to_string(id * 1000 + i) + R"(,"name":"s)" +
                       std::to_string(i) + R"(","level":)" + std::to_string(1 + i % 3) + "}");
      pictures += sep + img("s" + std::to_string(i));
      heads += sep + img("h" + std::to_string(i));
    }
    data += (t ? "," : "") +
            (R"({"id":)" + std::to_string(id) + R"(,"themeName":")" + name +
             R"(","unlockLevel":10,"stamps":[)" + stamps + R"(],"coverImgs":[)" + covers +
             R"(],"stampImgs":[)" + pictures + R"(],"stampHeadImgs":[)" + heads + "]}");
  }
  return R"({"code":0,"st":"1","message":"ok","results":{"language":"en","md5":"same","data":[)" +
         data + "]}}";
}

void BM_StampListUnchanged(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "bench_stamp_catalogue";
  fs::remove_all(dir);
  platform::Paths::SetDataDir(dir);
  TesselFramework::PathHelper::Reset();
  const fs::path folder = fs::path(MainGame::StampActivityMgr::cacheImgFolderPath());
  fs::create_directories(folder);
  const std::string reply = Reply(100);
  std::ofstream(folder / "stamp_config.json") << reply;
  // Every picture on disk and listed with its fingerprint.
  auto list = base::FromJson<MainGame::Respond<MainGame::StampNetConfig>>(reply);
  std::vector<MainGame::NetImgInfo> pictures =
      MainGame::StampCatalogueRules::NamedPictures(*list->results->data);
  for (const MainGame::NetImgInfo& picture : pictures)
    std::ofstream(folder / (picture.name + ".png")) << "x";
  std::ofstream(folder / "stamp_img_config.json") << base::ToJson(pictures);

  MainGame::StampActivityMgr& mgr = MainGame::StampActivityMgr::ResetInstance();
  mgr.LoadCatalogue();
  for (auto _ : state) {
    mgr.HandleNetJson(reply);
    benchmark::DoNotOptimize(mgr.needDownImgInfos().size());
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
  state.counters["queued"] = static_cast<double>(mgr.needDownImgInfos().size());
  fs::remove_all(dir);
}
BENCHMARK(BM_StampListUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace
