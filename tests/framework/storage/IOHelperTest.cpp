/*
 * Checks that IOHelper replaces files as a whole and reports failures as its callers expect.
 * Single writes, batches and a writer killed midway are each followed by a look at the disk, to
 * see that the target holds complete content and that no temporary file stays behind. Reading has
 * two kinds of failure: an empty path is logged and gives nothing, while a missing file throws.
 */
#include "framework/storage/IOHelper.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "base/DebugLog.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

namespace fs = std::filesystem;

// Reads without IOHelper, so a check on written content does not depend on the code under test. A
// file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(IOHelperTest, WritesReplacesAndReadsWholeFiles) {
  testsupport::TempDir dir;
  const std::string path = (dir / "record").string();
  EXPECT_FALSE(IOHelper::IsFileExist(path));
  EXPECT_TRUE(IOHelper::WriteFile(path, std::string_view("first, longer text")));
  // The second text is shorter on purpose: written over the first without truncating, it would
  // leave "second longer text".
  EXPECT_TRUE(IOHelper::WriteFile(path, std::string_view("second")));
  EXPECT_TRUE(IOHelper::IsFileExist(path));
  EXPECT_EQ(IOHelper::ReadFile(path), "second");
  const uint8_t bytes[] = {0, 1, 0xFF};
  EXPECT_TRUE(IOHelper::WriteFile(path, std::span<const uint8_t>(bytes)));
  EXPECT_EQ(IOHelper::ReadFileBytes(path), (std::vector<uint8_t>{0, 1, 0xFF}));
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(IOHelperTest, ReadDropsAUtf8ByteOrderMark) {
  testsupport::TempDir dir;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is read. The three mark bytes must go, leaving text that starts with the brace.
  std::ofstream(dir / "bom") << "\xEF\xBB\xBF{}";
  EXPECT_EQ(IOHelper::ReadFile((dir / "bom").string()), "{}");
}

TEST(IOHelperTest, FailuresFollowTheirContracts) {
  testsupport::TempDir dir;
  base::ScopedLogCapture capture;
  const std::string missingFolder = (dir / "nowhere" / "file").string();
  // A write does not create missing folders; it logs, returns false and leaves the disk as it was.
  EXPECT_FALSE(IOHelper::WriteFile(missingFolder, std::string_view("x")));
  EXPECT_TRUE(capture.Contains("write file error:"));
  EXPECT_FALSE(fs::exists(dir / "nowhere"));

  capture.Clear();
  EXPECT_EQ(IOHelper::ReadFile(""), std::nullopt);
  EXPECT_EQ(capture.Text(), "read file error: is null\n");
  capture.Clear();
  EXPECT_EQ(IOHelper::ReadFileBytes(""), std::nullopt);
  EXPECT_EQ(capture.Text(), "read file error: is null\n");
  // Unlike the empty path above, a path that names no file is an exception, so callers have to
  // check for existence or catch it.
  EXPECT_THROW(IOHelper::ReadFile((dir / "missing").string()), std::runtime_error);
  EXPECT_THROW(IOHelper::ReadFileBytes((dir / "missing").string()), std::runtime_error);

  // Deleting what is not there is reported by false and does not throw.
  EXPECT_FALSE(IOHelper::DeleteFile((dir / "missing").string()));
  std::ofstream(dir / "present") << "x";
  EXPECT_TRUE(IOHelper::DeleteFile((dir / "present").string()));
  EXPECT_FALSE(fs::exists(dir / "present"));
}

TEST(IOHelperTest, CheckDirCreatesOnlyWhenAsked) {
  testsupport::TempDir dir;
  const std::string nested = (dir / "a" / "b").string();
  // With false the call only looks, and not even the outer folder "a" may appear.
  EXPECT_FALSE(IOHelper::CheckDir(nested, false));
  EXPECT_FALSE(fs::exists(dir / "a"));
  // With true both missing levels are created in one call.
  EXPECT_TRUE(IOHelper::CheckDir(nested, true));
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(IOHelper::CheckDir(nested, false));
}

TEST(IOHelperTest, AFailedReplaceKeepsTheOldFile) {
  testsupport::TempDir dir;
  // A folder in the target's place makes the final rename fail after the new bytes were
  // written to the temporary file.
  fs::create_directories(dir / "target" / "inside");
  base::ScopedLogCapture capture;
  EXPECT_FALSE(IOHelper::WriteFile((dir / "target").string(), std::string_view("new")));
  EXPECT_TRUE(fs::is_directory(dir / "target" / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
      << "the temporary file was left behind";
}

TEST(IOHelperTest, ABatchReplacesEachFileAndOneFailureLeavesTheOthers) {
  testsupport::TempDir dir;
  fs::create_directories(dir / "sub");
  fs::create_directories(dir / "blocked" / "inside");  // a folder where a file should go
  std::ofstream(dir / "old") << "old body";
  const std::string body(40, 'b');
  // The first three must succeed: a new file, a replacement and a file in an existing subfolder.
  // The last three must fail: a missing folder, a folder in the way and an empty path. The checks
  // below rely on this split at index 3.
  const std::string names[] = {"new", "old", "sub/inner", "nowhere/file", "blocked", ""};
  std::vector<std::string> paths;
  std::vector<IOHelper::FileWrite> files;
  for (const std::string& name : names)
    paths.push_back(name.empty() ? std::string() : (dir / name).string());
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string_view text = i == 1 ? std::string_view("replaced") : std::string_view(body);
    // The span only points at its bytes, so body and the literal have to outlive the TryWriteFiles
    // call. An entry starts as not written and without a reason.
    files.push_back({paths[i],
                     std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                     false,
                     {}});
  }
  // The outcome is read from the entries themselves, which is why one failure need not stop the
  // rest of the batch.
  IOHelper::TryWriteFiles(files);
  EXPECT_TRUE(files[0].written && files[1].written && files[2].written);
  EXPECT_EQ(Slurp(dir / "new"), body);
  EXPECT_EQ(Slurp(dir / "old"), "replaced");
  EXPECT_EQ(Slurp(dir / "sub" / "inner"), body);
  for (size_t i = 3; i < files.size(); ++i) {
    EXPECT_FALSE(files[i].written) << names[i];
    EXPECT_FALSE(files[i].reason.empty()) << names[i];
  }
  EXPECT_TRUE(fs::is_directory(dir / "blocked" / "inside"));
  // No temporary file is left anywhere.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(IOHelperTest, AKilledWriterLeavesTheOldOrTheNewFileNeverAMix) {
  testsupport::TempDir dir;
  const std::string path = (dir / "record").string();
  // The two bodies differ in both letter and length, 1 MiB against 512 KiB, so a cut or mixed file
  // equals neither.
  const std::string a(1 << 20, 'a');
  const std::string b(1 << 19, 'b');
  // Written before the fork, so a child killed before its first write still leaves a complete file
  // to find.
  ASSERT_TRUE(IOHelper::WriteFile(path, a));
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes until it is killed and so never returns into the test runner, which would
      // run the remaining tests a second time.
      for (;;) {
        IOHelper::WriteFile(path, b);
        IOHelper::WriteFile(path, a);
      }
    }
    // The waits are 20, 35, 50, 65 and 80 ms, so the kill can land at different points of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it has ended before the file is read, and leaves no zombie
    // process behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string content = Slurp(path);
    EXPECT_TRUE(content == a || content == b) << "size " << content.size();
  }
}

}  // namespace
}  // namespace TesselFramework
