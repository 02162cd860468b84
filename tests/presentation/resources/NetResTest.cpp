// Downloaded resources against a server on the loopback address.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/DebugLog.h"
#include "engine/Texture.h"
#include "presentation/resources/HotUpdateRes.h"
#include "presentation/resources/NetRes.h"
#include "presentation/resources/ResLoader.h"
#include "tests/presentation/resources/ResourceFixture.h"
#include "tests/support/LoopbackServer.h"

namespace TesselFramework::testing {
namespace {

// Built from the iterator pair, so the length comes from the vector and zero bytes inside a PNG do
// not cut the body short.
std::string BytesText(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// The signature and header of a PNG that claims to be 9000 x 10 pixels (nothing follows).
std::vector<uint8_t> HugePngHeader() {
  // 33 bytes are the 8 of the signature plus the 25 of the header chunk: 4 length, 4 type, 13
  // data, 4 checksum.
  std::vector<uint8_t> png = TinyPng();
  png.resize(33);
  // PNG stores sizes with the high byte first: 0x2328 is 35 * 256 + 40 = 9000.
  png[16] = 0x00, png[17] = 0x00, png[18] = 0x23, png[19] = 0x28;  // width 9000
  png[20] = 0x00, png[21] = 0x00, png[22] = 0x00, png[23] = 0x0A;  // height 10
  return png;
}

// Serves three fixed paths. Each test runs on the same manager as the game code, so it hands its
// references back before it ends.
class NetResTest : public ResourceFixture {
 protected:
  NetResTest() {
    server_.Get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(BytesText(TinyPng()), "image/png");
    });
    server_.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(BytesText(HugePngHeader()), "image/png");
    });
    server_.Get("/words.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello, words", "text/plain");
    });
    ResMgr::S()->Init();
  }

  // Frames until the condition holds; the transfer itself runs on the HTTP client's threads.
  bool FramesUntil(const std::function<bool()>& condition) {
    // A steady clock keeps the 20 seconds true when the system time is changed. The condition is
    // tested before the first frame, so one that already holds runs no frame, and a transfer that
    // never ends gives false instead of a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Loads one name step-wise and waits for the batch.
  std::shared_ptr<IRes> Load(const std::shared_ptr<ResLoader>& loader, const std::string& name) {
    bool done = false;
    loader->Add2Load(name);
    // The callback comes when the batch is over, whether or not the download worked, so callers
    // still have to look at resState().
    loader->LoadAsync([&done] { done = true; });
    EXPECT_TRUE(FramesUntil([&done] { return done; })) << name;
    return ResMgr::S()->GetRes(name, false);
  }

  testsupport::LoopbackServer server_;
};

TEST_F(NetResTest, ANetImageDownloadsIntoATexture) {
  const std::string url = server_.Url("/pic.png");
  auto loader = ResLoader::Allocate("RemoteImage");
  std::shared_ptr<IRes> res = Load(loader, "NetImage:" + url);
  ASSERT_TRUE(res);
  EXPECT_EQ(std::dynamic_pointer_cast<NetImageRes>(res)->url(), url);
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  EXPECT_EQ(std::dynamic_pointer_cast<NetImageRes>(res)->hashCode().rfind("Photo_", 0), 0u);
  EXPECT_EQ(res->resState(), eResState::kReady);
  auto texture = res->asset().As<engine::Texture>();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 2);
  // Recycling gives back the last reference, but the map lets go only in the next frame, hence the
  // Frame() before the lookup.
  loader->Recycle2Cache();
  Frame();
  EXPECT_EQ(ResMgr::S()->GetRes("NetImage:" + url, false), nullptr);
}

TEST_F(NetResTest, FailedDownloadsNotifyFalseAndCanBeTriedAgain) {
  // Nothing answers this path until the handler is added further down, so the first try is bound
  // to fail.
  const std::string name = "NetImage:" + server_.Url("/later.png");
  auto loader = ResLoader::Allocate("RemoteImage");
  std::vector<bool> results;
  // The listener gets the recorder by address, so both it and the vector have to outlive the load.
  struct Recorder {
    std::vector<bool>* results;
    void On(bool result, IRes*) { results->push_back(result); }
  } recorder{&results};
  loader->Add2Load(name, ResListener(&recorder, &Recorder::On));
  base::ScopedLogCapture log;
  bool done = false;
  loader->LoadAsync([&done] { done = true; });
  ASSERT_TRUE(FramesUntil([&done] { return done; }));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("Res:" + server_.Url("/later.png") + ", WWW Errors:")) << log.Text();
  std::shared_ptr<IRes> res = ResMgr::S()->GetRes(name, false);
  // A failure puts the resource back to kWaiting instead of a final state, and that is what lets
  // the same object be loaded again.
  EXPECT_EQ(res->resState(), eResState::kWaiting);

  server_.Get("/later.png", [](const httplib::Request&, httplib::Response& reply) {
    reply.set_content(BytesText(TinyPng()), "image/png");
  });
  // Started on the resource itself, while the loader still holds the reference a download needs.
  // The old done flag is already true and says nothing about this try, so the wait watches the
  // state.
  res->LoadAsync();
  ASSERT_TRUE(FramesUntil([&res] { return res->resState() != eResState::kLoading; }));
  EXPECT_EQ(res->resState(), eResState::kReady);
  loader->Recycle2Cache();
}

TEST_F(NetResTest, PicturesTooLargeAreRefusedBeforeDecoding) {
  auto loader = ResLoader::Allocate("RemoteImage");
  base::ScopedLogCapture log;
  std::shared_ptr<IRes> res = Load(loader, "NetImage:" + server_.Url("/huge.png"));
  EXPECT_EQ(res->resState(), eResState::kWaiting);
  EXPECT_TRUE(log.Contains("NetImageRes WWW Not Done! Url:" + server_.Url("/huge.png")));
  // The width of 9000 is over the limit of 8192. A decoder would also fail on a bare header, so
  // the number in the log is what shows that the size check refused it.
  EXPECT_TRUE(log.Contains("8192")) << log.Text();
  loader->Recycle2Cache();
}

TEST_F(NetResTest, NobodyReferencingMeansNoDownload) {
  // Passing true creates the entry but takes no reference, so LoadAsync() has nobody to load for
  // and the state does not move.
  std::shared_ptr<IRes> res = ResMgr::S()->GetRes("NetImage:" + server_.Url("/pic.png"), true);
  res->LoadAsync();
  EXPECT_EQ(res->resState(), eResState::kWaiting);
  Frames(3);
  // Counted on the server after a few frames, so a request that started late would be seen as
  // well.
  EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(NetResTest, NetTextKeepsTheTextAsItsRawAsset) {
  auto loader = ResLoader::Allocate("RemoteText");
  std::shared_ptr<IRes> res = Load(loader, "NetText:" + server_.Url("/words.txt"));
  ASSERT_EQ(res->resState(), eResState::kReady);
  EXPECT_FALSE(res->asset());
  ASSERT_TRUE(res->rawAsset().As<TextAsset>());
  EXPECT_EQ(res->rawAsset().As<TextAsset>()->text, "hello, words");
  loader->Recycle2Cache();
}

TEST_F(NetResTest, HotUpdateFilesAreCheckedBeforeTheyAreKept) {
  std::shared_ptr<IRes> made = ResMgr::S()->GetRes("HotUpdateRes:words", true);
  auto res = std::dynamic_pointer_cast<HotUpdateRes>(made);
  ASSERT_TRUE(res);
  // The second number is the percentage: 50 reads as 0.5, while 50 of 99 would be about 0.505. The
  // state is set by hand to read the progress as if in mid-load, then put back to kWaiting so the
  // real load can start.
  res->SetDownloadProgress(99, 50);
  res->set_resState(eResState::kLoading);
  EXPECT_FLOAT_EQ(res->progress(), 0.5f);
  res->set_resState(eResState::kWaiting);

  const std::string file = (data_.path() / "words.txt").string();
  bool checked = false;
  // 12 is the length of "hello, words" in bytes. The last argument judges the downloaded bytes,
  // and its result decides whether they are kept.
  res->SetUpdateInfo(file, server_.Url("/words.txt"), 12,
                     [&checked](const std::vector<uint8_t>& raw) {
                       checked = true;
                       return BytesText(raw) == "hello, words";
                     });
  // No loader holds this resource, so the test takes the reference itself and returns it at the
  // end.
  res->AddRef();
  res->LoadAsync();
  ASSERT_TRUE(FramesUntil([&res] { return res->resState() != eResState::kLoading; }));
  EXPECT_TRUE(checked);
  EXPECT_EQ(res->resState(), eResState::kReady);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  res->SubRef();
}

}  // namespace
}  // namespace TesselFramework::testing
