/*
 * Runs the video download of WordNetHelper against a fake back-end and checks which clips end up
 * in the Video folder and in the cached list. A test sets the reply to the list request, starts
 * the download and turns frames until the outcome shows, then looks at files, log lines and the
 * number of requests received. WordNetHelper keeps its state in statics, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/DebugLog.h"
#include "base/Hash.h"
#include "base/Hex.h"
#include "flow/backend/WordNetHelper.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

// Binary mode keeps the bytes as they are, which the checksum and the comparison with the clip
// need. A file that can't be opened reads as empty text.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class VideoCacheTest : public testsupport::FakeBackendTest {
 protected:
  VideoCacheTest() { WordNetHelper::ResetRunState(); }
  ~VideoCacheTest() override { WordNetHelper::ResetRunState(); }

  std::string Entry(const std::string& name, const std::string& file, const std::string& md5) {
    return R"({"name":")" + name + R"(","file":{"url":")" + backend().url() + "/files/video/" +
           file + R"(","md5":")" + md5 + R"(","size":42,"fileType":"mp4"}})";
  }
  // Starts the cache and waits until every download of the list has been tried.
  void Run(size_t requests) {
    WordNetHelper::DownLoadVideoInfo();
    ASSERT_TRUE(FramesUntil([&] {
      // Both conditions are needed: the pending list is also empty before the list reply arrives,
      // and the count alone can be reached while the last download is still open.
      return backend().ReceivedCount() >= requests &&
             WordNetHelper::needDownLoadVideoFiles().empty();
    }));
    Frames(3);
  }
};

TEST_F(VideoCacheTest, KeepsOnlyPlainNamesWithTheirChecksum) {
  const std::string clip =
      ReadAll(fakebackend::FakeBackend::DefaultFixtures() / "files" / "video" / "intro.mp4");
  const std::string md5 = base::ToHex(base::Hash(base::HashAlgorithm::Md5, clip), true);
  // Four entries cause only three downloads: ../escape is refused before any request, broken gets
  // the real clip under a wrong checksum, and missing names a file that yields no clip.
  backend().SetReply(WordNetHelper::netFileApi,
                     {200, R"({"code":0,"results":[)" + Entry("intro", "intro.mp4", md5) + "," +
                               Entry("../escape", "intro.mp4", md5) + "," +
                               Entry("broken", "intro.mp4", std::string(32, '0')) + "," +
                               Entry("missing", "none.mp4", md5) + "]}"});
  base::ScopedLogCapture capture;
  Run(4);  // the list, then intro, broken and missing one after another
  ASSERT_EQ(WordNetHelper::cachedVideoFiles().size(), 1u);
  EXPECT_EQ(WordNetHelper::cachedVideoFiles()[0].name, "intro");
  const std::filesystem::path folder = dataDir().path() / "Video";
  EXPECT_EQ(ReadAll(folder / "intro.mp4"), clip);  // an upper-case checksum matches too
  EXPECT_FALSE(std::filesystem::exists(folder / "broken.mp4"));
  EXPECT_FALSE(std::filesystem::exists(dataDir().path() / "escape.mp4"));
  EXPECT_NE(ReadAll(folder / "videoInfo.json").find(R"("name":"intro")"), std::string::npos);
  EXPECT_TRUE(capture.Contains("video name refused"));
  EXPECT_TRUE(capture.Contains("does not match its md5"));
  EXPECT_TRUE(capture.Contains("download video:intro"));
  EXPECT_EQ(WordNetHelper::GetVideoFile("intro.mp4"), (folder / "intro.mp4").string());

  // The next run starts from the cached list and fetches only what is new.
  WordNetHelper::ResetRunState();
  // The back-end's count runs on across the reset, so the second run is measured from here.
  const size_t before = backend().ReceivedCount();
  Run(before + 3);
  EXPECT_EQ(WordNetHelper::cachedVideoFiles().size(), 1u);
  EXPECT_EQ(backend().ReceivedCount(), before + 3);  // the list, broken and missing again
}

TEST_F(VideoCacheTest, AFailedListDownloadsNothing) {
  backend().SetReply(WordNetHelper::netFileApi, {500, "{}"});
  base::ScopedLogCapture capture;
  WordNetHelper::DownLoadVideoInfo();
  ASSERT_TRUE(FramesUntil([&] { return capture.Contains("load video info failed"); }));
  EXPECT_TRUE(WordNetHelper::needDownLoadVideoFiles().empty());
  // The one request is the list itself, so no file request followed the 500 reply.
  EXPECT_EQ(backend().ReceivedCount(), 1u);
}

}  // namespace
}  // namespace MainGame
