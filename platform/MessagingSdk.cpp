/*
 * Answers and notices each run on a thread of their own, which RunLater starts and WaitIdle later
 * joins. m_Mutex guards the two handlers and the list of threads, and it is never held while a
 * handler runs, so a handler may subscribe or send again. The token comes from a setting, else
 * from the token file, else it is newly made and written there.
 */
#include "platform/MessagingSdk.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/DebugLog.h"
#include "base/Guid.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path TokenFile() {
  return Paths::DataDir() / MessagingSdk::kTokenFileName;
}

// With 32-character GUID texts the result has 22 + 6 + 32 + 10 = 70 characters.
std::string MakeToken() {
  // Shaped like the service's tokens: an instance part, a colon, a longer secret part.
  const std::string a = base::Guid::NewGuid().ToString('N');
  const std::string b = base::Guid::NewGuid().ToString('N');
  return a.substr(0, 22) + ":APA91" + b + a.substr(22);
}

bool KeepToken(const std::string& token) {
  std::error_code ec;
  // A failure here needs no check of its own: without the folder the stream below cannot open, and
  // the function returns false.
  fs::create_directories(Paths::DataDir(), ec);
  const fs::path temp = TokenFile().string() + ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the rename puts the finished
    // file in place of the old one.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!(out << token << "\n")) return false;
  }
  fs::rename(temp, TokenFile(), ec);
  return !ec;
}

}  // namespace

MessagingSdk::~MessagingSdk() {
  // Destroying a std::thread that is still joinable ends the program, so all workers are joined
  // first.
  WaitIdle();
}

MessagingSdk& MessagingSdk::S() {
  static MessagingSdk sdk;
  return sdk;
}

void MessagingSdk::Reset() {
  MessagingSdk& sdk = S();
  sdk.WaitIdle();
  std::lock_guard lock(sdk.m_Mutex);
  sdk.m_TokenReceived = nullptr;
  sdk.m_MessageReceived = nullptr;
}

std::string MessagingSdk::CurrentToken() {
  if (auto setting = Settings::Get(kTokenSetting)) return *setting;
  std::ifstream in(TokenFile(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string token = text.str();
  // Drops the line break that KeepToken adds. A missing file, or one with only white space, leaves
  // an empty text and leads to a new token.
  while (!token.empty() && std::isspace(static_cast<unsigned char>(token.back())))
    token.pop_back();
  if (!token.empty()) return token;
  token = MakeToken();
  if (!KeepToken(token)) base::DebugLogError("messaging: cannot keep the token in the data folder");
  return token;
}

void MessagingSdk::RunLater(std::function<void()> work) {
  std::lock_guard lock(m_Mutex);
  m_Workers.emplace_back(std::move(work));
}

// Joins outside the lock, because a running handler may need m_Mutex for RunLater. The loop
// repeats until it finds no thread, so work started by handlers is awaited too. Call it from
// outside the handlers: a thread cannot join itself.
void MessagingSdk::WaitIdle() {
  for (;;) {
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(m_Mutex);
      workers.swap(m_Workers);
    }
    if (workers.empty()) return;
    for (std::thread& worker : workers)
      worker.join();
  }
}

void MessagingSdk::GetTokenAsync(std::function<void(TaskStatus, std::string)> done) {
  const std::string fetch = Settings::Get(kFetchSetting).value_or("RanToCompletion");
  TaskStatus status = TaskStatus::RanToCompletion;
  // Any other value, including a misspelt one, counts as success.
  if (fetch == "Faulted") status = TaskStatus::Faulted;
  if (fetch == "Canceled") status = TaskStatus::Canceled;
  // Looked up on the calling thread, before the worker starts. A faulted or cancelled request gets
  // an empty token and creates none.
  std::string token = status == TaskStatus::RanToCompletion ? CurrentToken() : std::string();
  RunLater([done = std::move(done), status, token = std::move(token)] {
    if (done) done(status, token);
  });
}

void MessagingSdk::SetTokenReceived(TokenHandler handler) {
  std::lock_guard lock(m_Mutex);
  m_TokenReceived = std::move(handler);
}

void MessagingSdk::SetMessageReceived(MessageHandler handler) {
  std::lock_guard lock(m_Mutex);
  m_MessageReceived = std::move(handler);
}

void MessagingSdk::RotateToken(std::string token) {
  if (token.empty()) token = MakeToken();
  // Kept before the notice goes out, so a handler that asks for the token again reads this one,
  // unless kTokenSetting overrides it.
  if (!KeepToken(token)) base::DebugLogError("messaging: cannot keep the token in the data folder");
  TokenHandler handler;
  {
    std::lock_guard lock(m_Mutex);
    handler = m_TokenReceived;
  }
  RunLater([handler = std::move(handler), token = std::move(token)] {
    if (handler) handler(token);
  });
}

void MessagingSdk::Deliver(std::string from) {
  MessageHandler handler;
  {
    std::lock_guard lock(m_Mutex);
    // The copy fixes the receiver at this moment: a later SetMessageReceived does not affect a
    // notice already sent.
    handler = m_MessageReceived;
  }
  RunLater([handler = std::move(handler), from = std::move(from)] {
    if (handler) handler(from);
  });
}

}  // namespace platform
