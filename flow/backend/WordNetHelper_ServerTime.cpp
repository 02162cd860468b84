// The server time: one engine request of "/user/start/", retried twice in a run at most.
#include <charconv>

#include "flow/backend/WordNetHelper.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "framework/net/NetHelper.h"

namespace MainGame {
namespace {

using TesselFramework::Log;

constexpr int kServerTimeTimeOutSeconds = 5;
constexpr int kMaxServerTimeRetries = 2;

// Main thread only, like everything of the server time.
struct ServerTimeState {
  int retryCount = 0;  // never reset in a run
  std::function<void(const base::DateTime&)> handler;
};

ServerTimeState& State() {
  static ServerTimeState state;
  return state;
}

// The decimal stamp, or -1 when it is not a whole number.
int64_t ParseStamp(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end ? value : -1;
}

void RetryServerTime(int) {
  ServerTimeState& state = State();
  ++state.retryCount;
  if (state.retryCount > kMaxServerTimeRetries) return;
  // On the app-long behaviour that the game manager's own requests run on.
  if (TesselFramework::HalvarBehaviour* host = TesselFramework::HalvarBehaviour::S())
    host->StartCoroutine(WordNetHelper::GetServerTime());
}

}  // namespace

engine::Routine WordNetHelper::GetServerTime() {
  std::shared_ptr<TesselFramework::CustomWebRequest> request =
      TesselFramework::NetHelper::GetWebRequestStr(
          GetRequestUrl(serverTimeApi, nullptr, urlKey()), kServerTimeTimeOutSeconds,
          &WordNetHelper::OnServerTimeFinish, &WordNetHelper::OnServerTimeFailed);
  engine::Routine send = request->SendWebRequest();
  co_await std::move(send);
}

void WordNetHelper::OnServerTimeFinish(const std::string& text) {
  std::optional<Respond<base::Json>> reply = ParseRespond<base::Json>(text, serverTimeApi);
  if (!reply) return;
  const int64_t stamp = ParseStamp(reply->st);
  if (stamp <= 0) return;
  const base::DateTime local = TesselFramework::DateHelper::GetLocalZoneDateTimeFromStampMil(stamp);
  if (State().handler) State().handler(local);
  TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::OnGetServerTime);
  Log::Log_Net("server time:" + local.ToString());
}

void WordNetHelper::OnServerTimeFailed() {
  if (TesselFramework::Timer* timer = TesselFramework::Timer::S()) {
    timer->Post2Really(&RetryServerTime, 1.0f);
  }
}

void WordNetHelper::SetServerTimeHandler(std::function<void(const base::DateTime&)> handler) {
  State().handler = std::move(handler);
}

int WordNetHelper::serverTimeRetryCount() {
  return State().retryCount;
}

void WordNetHelper::ResetRunState() {
  State() = ServerTimeState();
  ResetVideoCache();
}

}  // namespace MainGame
