#include "framework/storage/SaveWriter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "base/DebugLog.h"
#include "framework/storage/IOHelper.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

using namespace std::chrono_literals;

// A disk of the test's own: it keeps every write (path and body), fails the paths it is told
// to, and while closed holds each write until it is opened again.
class Disk {
 public:
  SaveWriter::FileWriter Writer() {
    return [this](const std::string& path, std::string_view body, std::string* reason) {
      std::unique_lock lock(mutex_);
      writes_.emplace_back(path, std::string(body));
      threads_.insert(std::this_thread::get_id());
      changed_.notify_all();
      changed_.wait(lock, [&] { return !closed_; });
      if (failing_.count(path) != 0) {
        *reason = path + ": no space left on device";
        return false;
      }
      return true;
    };
  }
  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  void Open() {
    std::lock_guard lock(mutex_);
    closed_ = false;
    changed_.notify_all();
  }
  void Fail(const std::string& path) {
    std::lock_guard lock(mutex_);
    failing_.insert(path);
  }
  // Until `count` writes have begun.
  void WaitForWrites(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return writes_.size() >= count; });
  }
  std::vector<std::pair<std::string, std::string>> writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  std::set<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool closed_ = false;
  std::set<std::string> failing_;
  std::vector<std::pair<std::string, std::string>> writes_;
  std::set<std::thread::id> threads_;
};

using Writes = std::vector<std::pair<std::string, std::string>>;

TEST(SaveWriterTest, FilesAreWrittenInOrderWithOnlyTheNewestWaitingBodyOfEach) {
  Disk disk;
  SaveWriter writer(disk.Writer());
  std::vector<std::string> outcomes;
  const auto note = [&](std::string what) {
    return [&outcomes, what](const SaveWriter::Result& result) {
      outcomes.push_back(what + (result.written ? " written" : " failed"));
    };
  };
  disk.Close();
  writer.Submit("a", "a1", note("a1"));
  disk.WaitForWrites(1);  // "a" is being written: its next body waits behind it
  writer.Submit("b", "b1", note("b1"));
  writer.Submit("a", "a2", note("a2"));
  writer.Submit("c", "c1", note("c1"));
  writer.Submit("a", "a3", note("a3"));
  writer.Submit("b", "b2", note("b2"));
  EXPECT_EQ(writer.pending(), 4u);
  disk.Open();
  EXPECT_TRUE(writer.Drain());
  EXPECT_EQ(disk.writes(), (Writes{{"a", "a1"}, {"b", "b2"}, {"a", "a3"}, {"c", "c1"}}));
  // One outcome per written body, in the order written; the replaced bodies get none.
  EXPECT_EQ(outcomes,
            (std::vector<std::string>{"a1 written", "b2 written", "a3 written", "c1 written"}));
  EXPECT_EQ(writer.pending(), 0u);
}

TEST(SaveWriterTest, OutcomesReachOnlyTheOwnersThreadWhenItAsks) {
  Disk disk;
  disk.Fail("full");
  SaveWriter writer(disk.Writer());
  std::vector<std::pair<bool, std::string>> outcomes;
  std::set<std::thread::id> callbackThreads;
  const auto note = [&](const SaveWriter::Result& result) {
    outcomes.emplace_back(result.written, result.reason);
    callbackThreads.insert(std::this_thread::get_id());
  };
  writer.Submit("ok", "1", note);
  writer.Submit("full", "2", note);
  writer.Submit("quiet", "3", nullptr);  // no callback wanted
  EXPECT_TRUE(writer.WaitFor("ok"));
  EXPECT_TRUE(writer.WaitFor("full"));
  EXPECT_TRUE(writer.WaitFor("quiet"));
  EXPECT_TRUE(outcomes.empty()) << "an outcome ran before the owner asked for it";
  writer.DeliverResults();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0], std::make_pair(true, std::string()));
  EXPECT_EQ(outcomes[1], std::make_pair(false, std::string("full: no space left on device")));
  EXPECT_EQ(callbackThreads, std::set<std::thread::id>{std::this_thread::get_id()});
  ASSERT_EQ(disk.threads().size(), 1u);
  EXPECT_NE(*disk.threads().begin(), std::this_thread::get_id());
  writer.DeliverResults();  // nothing twice
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST(SaveWriterTest, AHungDiskHoldsEveryWaitForOneBoundInAll) {
  Disk disk;
  SaveWriter writer(disk.Writer());
  disk.Close();
  writer.Submit("a", "1", nullptr);
  disk.WaitForWrites(1);
  // "b" waits behind the stuck batch, so it is written in a batch of its own once the disk
  // answers (submitted together, both could share the stuck batch, and every wait would end at
  // once until that batch ended).
  writer.Submit("b", "2", nullptr);
  base::ScopedLogCapture capture;
  EXPECT_FALSE(writer.Drain(50ms));
  EXPECT_EQ(capture.Text(),
            "save writer: 2 saves not finished after 50 ms; going on without them\n");
  // The same write is still stuck: these return at once instead of waiting an hour each.
  EXPECT_FALSE(writer.Drain(1h));
  EXPECT_FALSE(writer.WaitFor("a", 1h));
  EXPECT_FALSE(writer.WaitFor("b", 1h));
  EXPECT_TRUE(writer.WaitFor("elsewhere", 1h));
  EXPECT_EQ(capture.Text(),
            "save writer: 2 saves not finished after 50 ms; going on without them\n")
      << "a stuck write is reported once";
  EXPECT_EQ(writer.pending(), 2u);

  // The disk answers again: everything is written, in order (once the stuck write has ended,
  // waits wait again).
  disk.Open();
  disk.WaitForWrites(2);
  EXPECT_TRUE(writer.Drain(1h));
  EXPECT_EQ(disk.writes(), (Writes{{"a", "1"}, {"b", "2"}}));
}

TEST(SaveWriterTest, AReaderWaitsForTheBodyHandedOver) {
  testsupport::TempDir dir;
  const std::string path = (dir / "record").string();
  ASSERT_TRUE(IOHelper::WriteFile(path, std::string_view("old")));
  Disk gate;  // holds the write, then really writes it
  SaveWriter writer([write = gate.Writer()](const std::string& file, std::string_view body,
                                            std::string* reason) {
    return write(file, body, reason) &&
           IOHelper::TryWriteFile(
               file, std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()), reason);
  });
  gate.Close();
  writer.Submit(path, "new", nullptr);
  gate.WaitForWrites(1);
  std::string seen;
  std::thread reader([&] {
    writer.WaitFor(path, 1h);
    seen = *IOHelper::ReadFile(path);
  });
  gate.Open();
  reader.join();
  EXPECT_EQ(seen, "new");
  EXPECT_TRUE(writer.Drain());
}

TEST(SaveWriterTest, AKilledProcessLeavesTheOldOrTheNewBodyNeverAMix) {
  testsupport::TempDir dir;
  const std::string path = (dir / "record").string();
  const std::string a(1 << 20, 'a');
  const std::string b(1 << 19, 'b');
  const std::string c(3 << 18, 'c');
  ASSERT_TRUE(IOHelper::WriteFile(path, a));
  std::set<char> seen;
  for (int round = 0; round < 8; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves as the game does: bodies handed to a writer thread, outcomes taken on this one.
      ::close(ready[0]);
      SaveWriter writer;
      bool told = false;
      const auto written = [&](const SaveWriter::Result& result) {
        if (result.written && !told) told = ::write(ready[1], "w", 1) == 1;
      };
      for (;;) {
        writer.Submit(path, b, written);
        writer.Submit(path, c, written);
        writer.DeliverResults();
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child wrote nothing";
    ::close(ready[0]);
    // Kill at different moments of the writes that follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round % 20));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string content = IOHelper::ReadFile(path).value_or("");
    EXPECT_TRUE(content == a || content == b || content == c) << "size " << content.size();
    if (!content.empty()) seen.insert(content[0]);
  }
  EXPECT_TRUE(seen.count('b') + seen.count('c') > 0) << "the child's bodies never landed";
}

}  // namespace
}  // namespace TesselFramework
