// The fakebackend program as a player starts it: fresh keys in the data folder, then requests
// signed with those keys are taken.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "base/Json.h"
#include "flow/backend/BackendSettings.h"
#include "flow/backend/WordNetHelper.h"
#include "platform/HttpClient.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "tests/support/TempDir.h"

namespace MainGame {
namespace {

// The program, started with a pipe on its standard output; stopped with the test.
class ToolProcess {
 public:
  explicit ToolProcess(const std::vector<std::string>& args) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      std::vector<char*> argv{const_cast<char*>(FAKEBACKEND_EXECUTABLE)};
      for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(FAKEBACKEND_EXECUTABLE, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    out_ = out[0];
  }
  ~ToolProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (out_ >= 0) ::close(out_);
  }

  // Standard output until it holds `marker` and the end of its line (or ends); at most 10 s.
  std::string ReadUntil(const std::string& marker) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
    auto lineDone = [&] {
      size_t at = text_.find(marker);
      return at != std::string::npos && text_.find('\n', at) != std::string::npos;
    };
    while (!lineDone() && std::chrono::steady_clock::now() < until) {
      char buffer[256];
      const ssize_t n = ::read(out_, buffer, sizeof(buffer));
      if (n > 0) {
        text_.append(buffer, static_cast<size_t>(n));
      } else if (n == 0) {
        break;
      } else {
        ::usleep(5000);
      }
    }
    return text_;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string text_;
};

TEST(FakeBackendToolTest, MakesKeysForTheGameAndTakesWhatTheySign) {
  testsupport::TempDir data;
  ToolProcess tool({"--data-dir", data.path().string()});
  const std::string printed = tool.ReadUntil("--backend http://127.0.0.1:");
  const size_t at = printed.find("--backend ");
  ASSERT_NE(at, std::string::npos) << printed;
  const std::string url = printed.substr(at + 10, printed.find('\n', at) - at - 10);

  // The keys are in the data folder, readable by their owner only, and never printed.
  const std::filesystem::path file = data / platform::Settings::kFileName;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  std::optional<base::Json> settings = base::ParseJson(text.str());
  ASSERT_TRUE(settings);
  const std::string urlKey = (*settings)["backend"]["urlKey"].get<std::string>();
  EXPECT_EQ(urlKey.size(), 32u);
  EXPECT_EQ(printed.find(urlKey), std::string::npos);

  // The game started on that folder with --backend signs requests the back-end takes.
  platform::Paths::SetDataDir(data.path());
  platform::Settings::Reset();
  platform::Settings::SetOverride(BackendSettings::kUrl, url);
  BackendSettings::Reload();
  platform::HttpRequest request;
  request.url =
      WordNetHelper::GetRequestUrl(WordNetHelper::serverTimeApi, nullptr, WordNetHelper::urlKey());
  request.timeoutMs = 5000;
  const platform::HttpResponse response = platform::HttpClient().Perform(request);
  EXPECT_EQ(response.status, 200) << response.BodyText();
  EXPECT_NE(response.BodyText().find(R"("code":0)"), std::string::npos);
  platform::Settings::Reset();
  BackendSettings::Reload();
  platform::Paths::Reset();
}

}  // namespace
}  // namespace MainGame
