/*
 * Checks how DebugLogger copies log lines into outLog.txt and keeps a short list of recent lines.
 * The file tests initialise the logger with a temporary folder, log through Log, run a frame and
 * only then look at the file. The line list is static, so the tests look at its tail or fill it
 * past its cap.
 */
#include "framework/logging/DebugLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "base/DebugLog.h"
#include "engine/Object.h"
#include "framework/logging/Log.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

using testing::FrameworkFixture;

class DebugLoggerTest : public FrameworkFixture {
 protected:
  std::string ReadOut() {
    // Binary mode keeps the byte order mark and line ends as written. A missing file reads as
    // empty text.
    std::ifstream in(dir_ / "outLog.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  testsupport::TempDir dir_;
};

TEST_F(DebugLoggerTest, MirrorsMainThreadLinesIntoTheFile) {
  std::ofstream(dir_ / "outLog.txt") << "old run\n";
  DebugLogger* logger = DebugLogger::S();
  logger->InitDebuggerLog(dir_.path().string(), true, true);
  EXPECT_EQ(logger->outPath(), (dir_ / "outLog.txt").string());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "outLog.txt")) << "an earlier file is removed";

  Log::i("hello");
  Log::w("careful");
  // Joined before the frame, so the worker's line is already logged when the file is read and its
  // absence there means something.
  std::thread([] { Log::i("from a worker"); }).join();
  Frame();
  EXPECT_EQ(ReadOut(),
            "\xEF\xBB\xBF"
            "hello\ncareful\n");
  ASSERT_GE(DebugLogger::lines().size(), 2u);
  EXPECT_EQ(DebugLogger::lines()[DebugLogger::lines().size() - 2], "careful");

  Log::i("more");
  Frame();
  // The second frame appends: the earlier lines stay, and the UTF-8 byte order mark is not written
  // again.
  EXPECT_EQ(ReadOut(),
            "\xEF\xBB\xBF"
            "hello\ncareful\nmore\n");
}

TEST_F(DebugLoggerTest, WorkerLinesDuringTheLoggersDestructionPassOn) {
  base::ScopedLogCapture capture;
  DebugLogger* logger = DebugLogger::S();
  logger->InitDebuggerLog(dir_.path().string(), true, true);
  std::atomic<bool> stop{false};
  std::atomic<int> written{0};
  std::thread worker([&] {
    while (!stop.load()) {
      Log::i("from a worker");
      ++written;
    }
  });
  // Makes sure the worker is busy logging before the logger is destroyed under it; the wait for 50
  // more lines shows that it kept going afterwards.
  while (written.load() < 50)
    std::this_thread::yield();
  engine::DestroyImmediate(logger->gameObject());
  for (int target = written.load() + 50; written.load() < target;)
    std::this_thread::yield();
  stop = true;
  worker.join();
  // Every line still reached the sink below, and none was mirrored.
  EXPECT_TRUE(capture.Contains("from a worker\n"));
  Frame();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "outLog.txt"));
}

TEST_F(DebugLoggerTest, KeepsTheLast21ScreenLines) {
  for (int i = 0; i < 25; ++i)
    DebugLogger::SaveLog({"line", std::to_string(i)});
  ASSERT_EQ(DebugLogger::lines().size(), 21u);
  EXPECT_EQ(DebugLogger::lines().front(), "line, 4");
  EXPECT_EQ(DebugLogger::lines().back(), "line, 24");
}

TEST_F(DebugLoggerTest, DumpStackLogsBetweenMarkers) {
  base::ScopedLogCapture capture;
  DebugLogger::DumpStack();
  const std::string text = capture.Text();
  // With a start position of 0, rfind can match only at the very beginning, so this checks the
  // prefix.
  EXPECT_EQ(text.rfind("********** BEGIN STACK **********\n", 0), 0u) << text;
  EXPECT_NE(text.find("**********  END STACK **********\n"), std::string::npos);
  EXPECT_NE(text.find("() :["), std::string::npos);
}

}  // namespace
}  // namespace TesselFramework
