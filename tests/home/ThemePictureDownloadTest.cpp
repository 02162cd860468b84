// The theme picture download against the local back-end, which serves two pictures and a video
// among its files: what is queued, what is written, the version file after each picture, and
// the bodies and addresses that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "engine/GameObject.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "home/themes/ThemePictureDownload.h"
#include "platform/Paths.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

namespace fs = std::filesystem;

class Host : public engine::Behaviour {};

class ThemePictureDownloadTest : public testsupport::FakeBackendTest {
 protected:
  ThemePictureDownloadTest() {
    TesselFramework::ThreadMgr::S();
    host_ = engine::GameObject::Create("host")->AddComponent<Host>();
  }

  std::string Url(const std::string& file) const { return backend().url() + "/files/" + file; }
  fakebackend::FakeBackend& backend() const {
    return const_cast<ThemePictureDownloadTest*>(this)->FakeBackendTest::backend();
  }

  // The list the back-end answers: one entry per (id, md5, file served).
  void List(const std::vector<std::tuple<int, std::string, std::string>>& entries) {
    std::string results;
    for (const auto& [id, md5, file] : entries) {
      if (!results.empty()) results += ",";
      results += R"({"name":"pic","id":)" + std::to_string(id) + R"(,"url":")" + file +
                 R"(","md5":")" + md5 + R"("})";
    }
    backend().SetReply(WordNetHelper::bgApi, {200, R"({"code":0,"results":[)" + results + "]}"});
  }
  // One start: the list, then every download, to the end of the chain.
  std::shared_ptr<ThemePictureDownload> Start() {
    auto download = ThemePictureDownload::Make();
    engine::RoutineHandle list = host_->StartCoroutine(download->DownLoadThemeInfo());
    EXPECT_TRUE(FramesUntil([&] { return !list.IsRunning() && !download->downloading(); }));
    return download;
  }
  fs::path Folder() const { return fs::path(ThemePictureDownload::FolderPath()); }
  std::vector<int> VersionIds() {
    std::ifstream in(Folder() / ThemePictureDownload::kVersionFile);
    std::string text(std::istreambuf_iterator<char>(in), {});
    auto list = base::FromJson<std::vector<NetImgInfo>>(text);
    std::vector<int> ids;
    if (list)
      for (const NetImgInfo& e : *list)
        ids.push_back(e.id);
    return ids;
  }
  int Fetches(const std::string& file) {
    int n = 0;
    for (const auto& r : backend().Received())
      if (r.path == "/files/" + file) ++n;
    return n;
  }

  Host* host_ = nullptr;
};

TEST(ThemeDownloadRulesTest, FileNamesAndTheQueueRule) {
  EXPECT_EQ(ThemeDownloadRules::FileName(42), "000042.jpg");
  EXPECT_EQ(ThemeDownloadRules::FileName(300001), "300001.jpg");
  EXPECT_EQ(ThemeDownloadRules::FileName(-1), std::nullopt);

  auto entry = [](int id, std::string md5) {
    NetImgInfo e;
    e.id = id;
    e.md5 = std::move(md5);
    return std::optional<NetImgInfo>(e);
  };
  const std::vector<std::optional<NetImgInfo>> listed = {entry(1, "a"), std::nullopt, entry(2, "b"),
                                                         entry(3, "c")};
  auto ids = [](const std::vector<NetImgInfo>& q) {
    std::vector<int> v;
    for (const auto& e : q)
      v.push_back(e.id);
    return v;
  };
  auto all = [](int32_t) { return true; };
  EXPECT_EQ(ids(ThemeDownloadRules::Queue(listed, std::nullopt, all)), (std::vector<int>{1, 2, 3}));
  // 1 unchanged, 2 changed, 3 not on the device; a picture the list dropped (9) stays out.
  const std::vector<std::optional<NetImgInfo>> device = {entry(1, "a"), entry(2, "old"),
                                                         entry(9, "z")};
  EXPECT_EQ(ids(ThemeDownloadRules::Queue(listed, device, all)), (std::vector<int>{2, 3}));
  // Same tag, file deleted: again.
  EXPECT_EQ(ids(ThemeDownloadRules::Queue(listed, device, [](int32_t id) { return id != 1; })),
            (std::vector<int>{1, 2, 3}));
}

TEST_F(ThemePictureDownloadTest, AFirstStartFetchesEveryPictureInOrderAndTheVersionFileFollows) {
  List({{300011, "v1", Url("theme/300011.png")}, {42, "v1", Url("theme/300012.png")}});
  Start();
  EXPECT_TRUE(fs::exists(Folder() / "300011.jpg"));
  EXPECT_TRUE(fs::exists(Folder() / "000042.jpg"));
  EXPECT_EQ(VersionIds(), (std::vector<int>{300011, 42}));
  // The pictures are fetched one after the other, in the list's order.
  std::vector<std::string> order;
  for (const auto& r : backend().Received())
    if (r.path.rfind("/files/", 0) == 0) order.push_back(r.path);
  EXPECT_EQ(order,
            (std::vector<std::string>{"/files/theme/300011.png", "/files/theme/300012.png"}));

  // Next start: nothing changed, nothing fetched; a deleted file comes again; a new tag once.
  Start();
  EXPECT_EQ(Fetches("theme/300011.png"), 1);
  fs::remove(Folder() / "000042.jpg");
  Start();
  EXPECT_EQ(Fetches("theme/300012.png"), 2);
  List({{300011, "v2", Url("theme/300011.png")}});
  Start();
  Start();
  EXPECT_EQ(Fetches("theme/300011.png"), 2);
  // 42 is no longer listed: it stays on the device and in the version file.
  EXPECT_TRUE(fs::exists(Folder() / "000042.jpg"));
  EXPECT_EQ(VersionIds(), (std::vector<int>{300011, 42}));
}

TEST_F(ThemePictureDownloadTest, AVersionFileOfNullOrJunkFetchesEverythingAgain) {
  List({{7, "v1", Url("theme/300011.png")}});
  Start();
  for (const char* text : {"null", "{not json"}) {
    std::ofstream(Folder() / ThemePictureDownload::kVersionFile, std::ios::trunc) << text;
    Start();
  }
  EXPECT_EQ(Fetches("theme/300011.png"), 3);
  EXPECT_EQ(VersionIds(), std::vector<int>{7});
}

TEST_F(ThemePictureDownloadTest, ABodyThatIsNoPictureAndAPlainAddressElsewhereAreFailedDownloads) {
  base::ScopedLogCapture capture;
  List({{1, "v1", Url("video/intro.mp4")},
        {2, "v1", "http://192.0.2.1/theme.jpg"},
        {-5, "v1", Url("theme/300011.png")},
        {3, "v1", Url("theme/300011.png")}});
  Start();
  EXPECT_TRUE(capture.Contains("theme bg download failed")) << capture.Text();
  EXPECT_FALSE(fs::exists(Folder() / "000001.jpg"));
  EXPECT_FALSE(fs::exists(Folder() / "000002.jpg"));
  // The negative id is skipped without a fetch; the chain goes on to the last picture.
  EXPECT_EQ(Fetches("theme/300011.png"), 1);
  EXPECT_TRUE(fs::exists(Folder() / "000003.jpg"));
  EXPECT_EQ(VersionIds(), std::vector<int>{3});
}

// The back-end's own fixtures: its list names two pictures it serves.
TEST_F(ThemePictureDownloadTest, TheLocalBackEndsPicturesDownloadFromItsFixtures) {
  Start();
  EXPECT_TRUE(fs::exists(Folder() / "300011.jpg"));
  EXPECT_TRUE(fs::exists(Folder() / "300012.jpg"));
  EXPECT_EQ(VersionIds(), (std::vector<int>{300011, 300012}));
}

}  // namespace
}  // namespace MainGame
