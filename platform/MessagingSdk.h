#pragma once
// The analytics service's cloud messaging on this desktop: a token per install and the two
// notices the game subscribes to.
//
//   MessagingSdk::S().GetTokenAsync([](MessagingSdk::TaskStatus s, std::string token) { ... });
//   MessagingSdk::S().SetTokenReceived([](const std::string& token) { ... });
//
// The token is the setting "sdk.messaging.token" when set, else one made on first use and kept
// in the data folder ("messaging_token"), so later runs see the same token. How the request ends
// is set by "sdk.messaging.fetch": "RanToCompletion" (the default), "Faulted" or "Canceled".
// RotateToken gives the install a new token (kept) and sends the token-received notice, as the
// service does when it rotates a token; Deliver sends a message notice. Answers and notices come
// on a worker thread, like the service's. Nothing here logs a token. Safe on any thread.
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class MessagingSdk {
 public:
  static constexpr const char* kTokenSetting = "sdk.messaging.token";
  static constexpr const char* kFetchSetting = "sdk.messaging.fetch";
  static constexpr const char* kTokenFileName = "messaging_token";

  enum class TaskStatus { RanToCompletion, Faulted, Canceled };
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const std::string& from)>;

  ~MessagingSdk();
  static MessagingSdk& S();
  // Forgets the subscriptions (tests).
  static void Reset();

  void GetTokenAsync(std::function<void(TaskStatus, std::string token)> done);
  void SetTokenReceived(TokenHandler handler);
  void SetMessageReceived(MessageHandler handler);

  // A new token for this install, then the token-received notice (on a worker thread).
  void RotateToken(std::string token = {});
  // A message notice from `from` (on a worker thread).
  void Deliver(std::string from);
  // Waits until the notices and answers sent so far have run (tests).
  void WaitIdle();

 private:
  std::string CurrentToken();
  void RunLater(std::function<void()> work);

  std::mutex m_Mutex;
  TokenHandler m_TokenReceived;
  MessageHandler m_MessageReceived;
  std::vector<std::thread> m_Workers;
};

}  // namespace platform
