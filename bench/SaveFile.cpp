// Cost of saving one big save record enciphered through the framework: a synthetic record of
// about 10 KB of JSON, turned into its body (JSON, AES, Base64) and written to its file
// (temporary file, flush to the disk, rename).
//
//   BM_SaveBodyEnciphered      making the body alone
//   BM_SaveRecordToFile        body and file write on the calling thread (SerializeJson)
//   BM_SaveMainThreadShare     what a save costs the main thread: the handler makes the body and
//                              hands it to the save writer's thread (back-to-back saves of one
//                              file coalesce there, as several saves in a row do in the game)
//   BM_SaveThroughWriter       one whole save through the handler and the writer thread, waited
//                              for (Drain): the time until the file is on the disk
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/storage/DataClassHandler.h"
#include "framework/storage/IDataClass.h"
#include "framework/storage/JsonHelper.h"
#include "framework/storage/PathHelper.h"
#include "framework/storage/SaveWriter.h"
#include "framework/storage/SerializeHelper.h"
#include "platform/Paths.h"

namespace {

struct PropEntry {
  int count = 0;
  int64_t lastGetTime = 0;
  static void DescribeJson(base::JsonFields<PropEntry>& f) {
    f.Field("count", &PropEntry::count);
    f.Field("lastGetTime", &PropEntry::lastGetTime);
  }
};

struct BigData : TesselFramework::IDataClass {
  static constexpr const char* kClassFullName = "MainGame.BigData";
  int playCount = 0;
  std::string fbUserId;
  std::map<int, PropEntry> propsData;
  std::vector<std::string> foundWords;
  std::vector<int> levelStars;
  static void DescribeJson(base::JsonFields<BigData>& f) {
    f.Field("playCount", &BigData::playCount);
    f.Field("fbUserId", &BigData::fbUserId);
    f.Field("propsData", &BigData::propsData);
    f.Field("foundWords", &BigData::foundWords);
    f.Field("levelStars", &BigData::levelStars);
  }
};

BigData MakeRecord() {
  BigData data;
  data.playCount = 1234;
  data.fbUserId = "1029384756";
  for (int i = 1; i <= 60; ++i)
    data.propsData[i] = {i * 7, 1'700'000'000'000 + i};
  for (int i = 0; i < 600; ++i)
    data.foundWords.push_back("word" + std::to_string(i));
  for (int i = 0; i < 400; ++i)
    data.levelStars.push_back(i % 4);
  return data;
}

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

void BM_SaveBodyEnciphered(benchmark::State& state) {
  const BigData data = MakeRecord();
  size_t jsonBytes = 0;
  for (auto _ : state) {
    const std::string json = TesselFramework::JsonHelper::ToJson(data);
    jsonBytes = json.size();
    benchmark::DoNotOptimize(TesselFramework::SerializeHelper::EncodeBody(json, true));
  }
  state.counters["json_bytes"] = static_cast<double>(jsonBytes);
}
BENCHMARK(BM_SaveBodyEnciphered)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordToFile(benchmark::State& state) {
  const std::filesystem::path dir = MakeTempDir();
  const std::string path = (dir / "350535429").string();
  const BigData data = MakeRecord();
  for (auto _ : state) {
    if (!TesselFramework::SerializeHelper::SerializeJson(path, &data, true)) {
      state.SkipWithError("write failed");
      break;
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRecordToFile)->Unit(benchmark::kMicrosecond);

// A handler over a temporary data folder, loaded with the big record.
class HandlerInTempFolder {
 public:
  HandlerInTempFolder() : dir_(MakeTempDir()) {
    platform::Paths::SetDataDir(dir_);
    TesselFramework::PathHelper::Reset();
    handler_.Load();
    *handler_.data() = MakeRecord();
  }
  ~HandlerInTempFolder() {
    TesselFramework::SaveWriter::Shared().Drain();
    platform::Paths::Reset();
    TesselFramework::PathHelper::Reset();
    std::filesystem::remove_all(dir_);
  }
  TesselFramework::DataClassHandler<BigData>& handler() { return handler_; }

 private:
  std::filesystem::path dir_;
  TesselFramework::DataClassHandler<BigData> handler_;
};

void BM_SaveMainThreadShare(benchmark::State& state) {
  HandlerInTempFolder fixture;
  auto& handler = fixture.handler();
  for (auto _ : state) {
    handler.data()->SetDataDirty();
    handler.Save(false);
  }
}
BENCHMARK(BM_SaveMainThreadShare)->Unit(benchmark::kMicrosecond);

void BM_SaveThroughWriter(benchmark::State& state) {
  HandlerInTempFolder fixture;
  auto& handler = fixture.handler();
  for (auto _ : state) {
    handler.data()->SetDataDirty();
    handler.Save(false);
    if (!TesselFramework::SaveWriter::Shared().Drain()) {
      state.SkipWithError("the writer did not finish");
      break;
    }
  }
}
BENCHMARK(BM_SaveThroughWriter)->Unit(benchmark::kMicrosecond);

}  // namespace
