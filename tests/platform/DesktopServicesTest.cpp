// The desktop stand-ins for the phone's services: clipboard, browser, notifications, haptics
// and toasts.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "platform/Clipboard.h"
#include "platform/Haptics.h"
#include "platform/NotificationStore.h"
#include "platform/Paths.h"
#include "platform/Toast.h"
#include "platform/UrlOpener.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(ClipboardTest, WithoutAWindowTheProcessKeepsTheText) {
  // The emoji takes four bytes in UTF-8, so it shows whether text beyond the basic characters
  // survives the round trip.
  Clipboard::SetText("copied 😀");
  EXPECT_EQ(Clipboard::GetText(), "copied 😀");
  Clipboard::SetText("");
  EXPECT_EQ(Clipboard::GetText(), "");
}

// Puts a recorder in place of the launcher, so no browser starts. The launcher is shared by the
// process and the lambda captures this, so TearDown must remove it before the fixture is
// destroyed.
class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      launched_.push_back(argv);
      return true;
    });
  }
  void TearDown() override { UrlOpener::SetLauncher(nullptr); }
  std::vector<std::vector<std::string>> launched_;
};

TEST_F(UrlOpenerTest, OpensWebAddressesAsOneArgument) {
  // The addresses hold characters that a shell would act on, such as &, ; and $(). They must
  // arrive unchanged in a single argument. The scheme may be in capitals, and plain http is
  // accepted too.
  for (const char* url : {"https://example.com/store?id=1&x=$(reboot)", "HTTP://example.com",
                          "http://127.0.0.1:8080/a;b"}) {
    launched_.clear();
    EXPECT_TRUE(UrlOpener::Open(url)) << url;
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", url}));
  }
}

TEST_F(UrlOpenerTest, RefusesEverythingElse) {
  // Refused are other schemes, a missing scheme or host, a leading dash, which a command could
  // take for an option, and blanks or control characters. The last case passes its length, 20
  // characters plus a zero byte and an x, because a plain literal would end at the zero byte and
  // become a valid address.
  const std::string cases[] = {"",
                               "file:///etc/passwd",
                               "javascript:alert(1)",
                               "mailto:a@example.com",
                               "market://details?id=x",
                               "-https://example.com",
                               "https://",
                               "http:example.com",
                               "example.com",
                               "https://example.com/a b",
                               "https://example.com/\n--help",
                               std::string("https://example.com/\0x", 22)};
  for (const std::string& url : cases) {
    // A new capture per address, so each refusal has to write its own log line.
    base::ScopedLogCapture log;
    EXPECT_FALSE(UrlOpener::Open(url)) << url;
    EXPECT_TRUE(log.Contains("open url: refused")) << url;
  }
  EXPECT_TRUE(launched_.empty());
}

class NotificationStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return temp_ / NotificationStore::kFileName; }
  testsupport::TempDir temp_;
};

TEST_F(NotificationStoreTest, ScheduledNotificationsAreRecordedInTheFile) {
  {
    NotificationStore store(File());
    store.Schedule({10030, 3000, "night", "Come back"});
    store.Schedule({10010, 1000, "morning", "Good morning"});
    store.Schedule({10020, 1000, "noon", ""});
    store.Schedule({10030, 500, "night", "moved"});  // same id: replaced
    EXPECT_EQ(store.All().size(), 3u);
  }
  std::ifstream in(File());
  nlohmann::json json = nlohmann::json::parse(in);
  // The order of the array's entries counts in this comparison; the order of the keys within an
  // object does not.
  EXPECT_EQ(json, nlohmann::json::parse(R"([
    {"id": 10030, "time": 500, "title": "night", "body": "moved"},
    {"id": 10010, "time": 1000, "title": "morning", "body": "Good morning"},
    {"id": 10020, "time": 1000, "title": "noon", "body": ""}
  ])"));

  NotificationStore again(File());
  EXPECT_EQ(again.Find(10010), (Notification{10010, 1000, "morning", "Good morning"}));
  // Cancel tells whether the id was there, hence false the second time. The fresh store below then
  // reads two entries while this one is still open, so a change reaches the file at once.
  EXPECT_TRUE(again.Cancel(10010));
  EXPECT_FALSE(again.Cancel(10010));
  EXPECT_FALSE(again.Find(10010));
  EXPECT_EQ(NotificationStore(File()).All().size(), 2u);
  again.CancelAll();
  EXPECT_TRUE(NotificationStore(File()).All().empty());
}

TEST_F(NotificationStoreTest, UnreadableFileIsReplacedAtTheNextChange) {
  for (const char* content : {"{not json", R"([{"id": "x"}])", R"([{"time": 5}])", "42"}) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the store reads it. The four contents are broken JSON, an id of the wrong type, an entry
    // without an id and a value that is not a list.
    std::ofstream(File()) << content;
    base::ScopedLogCapture log;
    NotificationStore store(File());
    EXPECT_TRUE(store.All().empty()) << content;
    EXPECT_TRUE(log.Contains("does not parse")) << content;
    store.Schedule({5050, 99, "pet", ""});
    EXPECT_EQ(NotificationStore(File()).All().size(), 1u) << content;
  }
}

TEST_F(NotificationStoreTest, SharedStoreLivesInTheDataFolder) {
  Paths::SetDataDir(temp_.path());
  // Drops a shared store that an earlier test may have opened, so that S() builds one in the new
  // data folder. The calls at the end do the same for later tests, before the temporary folder
  // goes away.
  NotificationStore::CloseShared();
  NotificationStore::S().Schedule({1, 2, "t", "b"});
  EXPECT_EQ(NotificationStore::S().file(), File());
  EXPECT_TRUE(fs::exists(File()));
  NotificationStore::CloseShared();
  Paths::Reset();
}

TEST(HapticsTest, EachPulseIsALogLine) {
  base::ScopedLogCapture log;
  Haptics::Vibrate(50, 70);
  // Compares the whole captured text, so a second line would fail the test as well.
  EXPECT_EQ(log.Text(), "haptic: 50 ms, amplitude 70\n");
}

TEST(ToastTest, GoesToTheHandlerOrTheLog) {
  base::ScopedLogCapture log;
  Toast::Show("no network");
  Toast::Show("", true);
  EXPECT_TRUE(log.Contains("toast: no network"));
  EXPECT_TRUE(log.Contains("toast (long): \n"));

  std::vector<std::pair<std::string, bool>> shown;
  Toast::SetHandler(
      [&](const std::string& text, bool longDuration) { shown.emplace_back(text, longDuration); });
  // Removes the two lines logged above. The log staying empty afterwards shows that a handler
  // replaces the log line instead of adding to it.
  log.Clear();
  Toast::Show("saved", true);
  // The handler refers to the local vector shown, so it must be taken out before the test returns.
  Toast::SetHandler(nullptr);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, bool>>{{"saved", true}}));
  EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace platform
