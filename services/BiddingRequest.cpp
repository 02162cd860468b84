/*
 * Carries one bid from the HTTP post to a loaded ad. RequestBidding posts the body, the reply is
 * parsed into plain records, and DoBidSuccess stores price and markup before running the stand
 * check and then the present check. The outcome lives in standWinnerState, presentWinnerState,
 * bidCurrentCount and bidWin, which ResetState clears together. A passed stand check blocks new
 * requests until that reset. Loading and readiness go through FBAdMgr, whose flags are shared with
 * this class.
 */
#include "services/BiddingRequest.h"

#include <cctype>
#include <exception>
#include <utility>

#include "base/Format.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/HttpClient.h"
#include "services/AdsHost.h"
#include "services/EventReportMgr.h"
#include "services/FBAdMgr.h"
#include "services/InHouseBiddingMgr.h"
#include "services/NewAdMgr.h"

namespace SdkAdapter {
namespace {

using Log = TesselFramework::Log;
using MainGame::EventParameter;

// The text is taken by value and changed in place; the unsigned char cast keeps tolower defined
// for bytes above 127.
std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A copy of the JSON whose object members are renamed to lower case, so that "seatbid" and
// "seatBid" read alike.
base::Json LowerKeys(const base::Json& json) {
  if (json.is_array()) {
    base::Json list = base::Json::array();
    for (const base::Json& item : json)
      list.push_back(LowerKeys(item));
    return list;
  }
  if (!json.is_object()) return json;
  base::Json object = base::Json::object();
  // Only the names change, at every depth; string values such as the markup keep their case. If
  // two names differ only by case, the one visited later replaces the other.
  for (auto it = json.begin(); it != json.end(); ++it)
    object[Lower(it.key())] = LowerKeys(it.value());
  return object;
}

void Report(const char* name, std::vector<EventParameter> params = {}) {
  MainGame::EventReportMgr::S().ReportEvent(name, params);
}

}  // namespace

// Returns nothing only when the text is not a JSON object. An object without a "seatbid" array
// gives an empty reply instead, which DoBidSuccess then rejects with an exception, so the two
// cases are reported differently.
std::optional<BidRespondData> BidRespondData::Parse(const std::string& text) {
  std::optional<base::Json> json = base::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  const base::Json lower = LowerKeys(*json);
  BidRespondData reply;
  const auto seats = lower.find("seatbid");
  if (seats == lower.end() || !seats->is_array()) return reply;
  for (const base::Json& seat : *seats) {
    // Entries of the wrong type are skipped, and a member of the wrong type keeps its default.
    // Skipping moves later entries forward, so the "first" bid is the first one that is an object.
    if (!seat.is_object()) continue;
    SeatBid s;
    if (seat.contains("seat") && seat["seat"].is_string()) s.seat = seat["seat"];
    if (seat.contains("bid") && seat["bid"].is_array()) {
      for (const base::Json& bid : seat["bid"]) {
        if (!bid.is_object()) continue;
        BidBody b;
        // A price sent as text, such as "12", is not a number here and leaves the price at 0.
        if (bid.contains("price") && bid["price"].is_number()) b.price = bid["price"];
        if (bid.contains("adm") && bid["adm"].is_string()) b.adm = bid["adm"];
        s.bid.push_back(std::move(b));
      }
    }
    reply.seatBid.push_back(std::move(s));
  }
  return reply;
}

const char* BiddingRequest::FormatName() const {
  return AdTypeName(requestAdType);
}

// Counts from the last request that was sent, so the time reported by a repeated present check
// includes the wait since then and not just the reply time.
double BiddingRequest::Seconds() const {
  return (base::DateTime::Now() - m_RequestTime).TotalSeconds();
}

void BiddingRequest::RequestBidding() {
  // One request runs at a time, and none starts while a bid that passed the stand check is still
  // held. ResetState brings the state back to 0 and so opens the way for the next request.
  if (m_IsBidding || standWinnerState > 0) return;
  const std::string url = InHouseBiddingMgr::AuctionUrl();
  std::optional<std::string> body = InHouseBiddingMgr::S().GetRequestStr(requestAdType);
  // This return comes before m_IsBidding is set, so a later call can try again once the address
  // and the body are available.
  if (url.empty() || !body) {
    Log::i(std::string(InHouseBiddingMgr::TAG) + "no auction host", Log::AD);
    return;
  }
  // Set before the post starts and cleared by both reply handlers. The handlers use this object
  // through a captured pointer, so it has to outlive the request.
  m_IsBidding = true;
  platform::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.body = std::move(*body);
  request.contentType = "application/json;charset=UTF-8";
  request.connectTimeoutMs = 3000;
  request.timeoutMs = 20000;
  // The reply is read on the worker and decided on the main thread.
  platform::HttpClient::S().StartPooled(std::move(request), [this](platform::HttpResponse r) {
    TesselFramework::ThreadMgr::RunOnHalvarThread([this, r = std::move(r)] {
      if (r.ok && r.status >= 200 && r.status < 300)
        OnRequestSuccess(std::string(r.body.begin(), r.body.end()));
      else
        OnRequestFailed();
    });
  });
  m_RequestTime = base::DateTime::Now();
  Report("Prebid_Request", {{"format", std::string(FormatName())}});
  Log::i(std::string(InHouseBiddingMgr::TAG) + "RequestBidding:" + FormatName(), Log::AD);
}

void BiddingRequest::OnRequestSuccess(const std::string& reply) {
  Report("Prebid_Response",
         {{"format", std::string(FormatName())}, {"time", Seconds()}, {"code", 1}});
  // Cleared before parsing, so a reply that cannot be read does not block later requests.
  m_IsBidding = false;
  Log::i(std::string(InHouseBiddingMgr::TAG) + base::Format("{0} OnRequestSuccess:", FormatName()) +
             reply,
         Log::AD);
  std::optional<BidRespondData> parsed = BidRespondData::Parse(reply);
  if (!parsed) return;
  try {
    DoBidSuccess(*parsed);
  } catch (const std::exception& e) {
    // An exception for a reply without a bid is thrown before any bid member changes, so
    // standWinnerState is left as it was and a new request may follow.
    Log::e(std::string("bid handle err:") + e.what());
    Report("Prebid_server_fail", {{"err", std::string(e.what())}});
  }
}

void BiddingRequest::OnRequestFailed() {
  Report("Prebid_Response",
         {{"format", std::string(FormatName())}, {"time", Seconds()}, {"code", 0}});
  m_IsBidding = false;
  Log::i(std::string(InHouseBiddingMgr::TAG) + "OnRequestFailed:" + FormatName());
}

void BiddingRequest::DoBidSuccess(const BidRespondData& reply) {
  if (reply.seatBid.empty() || reply.seatBid[0].bid.empty())
    throw std::runtime_error("no bid in the reply");
  const BidBody& bid = reply.seatBid[0].bid[0];
  payLoad = bid.adm;
  // The price covers 1000 ads, so 12000 gives an ecpm of 12.
  ecpm = bid.price / 1000;
  Log::i(std::string(InHouseBiddingMgr::TAG) + base::Format("{0} ecpm:", FormatName()) +
             base::Format("{0}", ecpm),
         Log::AD);
  // The order matters: the present check relies on the state that the stand check sets. When the
  // stand check fails, the second call finds 0 and ends at once.
  CheckStandEcpm();
  CheckCurrentEcpm();
  // Reached when the banner bid failed either check; the banner is then changed on the main thread
  // without a winning bid.
  if (requestAdType == AdType::Banner && !bidWin)
    TesselFramework::ThreadMgr::RunOnHalvarThread([] { FBAdMgr::S()->ChangeBanner(false); });
}

void BiddingRequest::CheckStandEcpm() {
  const float stand = InHouseBiddingMgr::GetStandEcpm(requestAdType);
  const char* event = nullptr;
  if (ecpm > stand) {
    standWinnerState = 1;
    event = "stand_price_winner1";
  } else if (ecpm > 0.6f * stand) {
    standWinnerState = 2;
    event = "stand_price_winner2";
  } else if (ecpm > 0.5f * stand) {
    standWinnerState = -1;
    event = "stand_price_loser1";
  } else {
    standWinnerState = -2;
    event = "stand_price_loser2";
  }
  InHouseBiddingMgr& mgr = InHouseBiddingMgr::S();
  Report(event);
  Report("Bid_Standard_Price_Count",
         {{"format", std::string(FormatName())},
          {"time", Seconds()},
          {"source", mgr.isDefaultStandEcpm[static_cast<size_t>(requestAdType)] ? 0 : 1},
          {"bid_request", std::string(event)},
          {"country", mgr.CurrentCountryEcpm().countryCode}});
  Log::i(std::string(InHouseBiddingMgr::TAG) +
             base::Format("{0} check stand state={1}", FormatName(), standWinnerState),
         Log::AD);
  // The event and the log come first because ResetState sets the state back to 0, so -1 and -2 are
  // not seen after this method. A pass starts loading before the present check has been won.
  if (standWinnerState <= 0)
    ResetState();
  else
    LoadAd();
}

// May run many times for one bid. Each call that reaches the comparison uses up one of the allowed
// checks, and a bid that has won is not compared again until it is reset.
void BiddingRequest::CheckCurrentEcpm() {
  Log::i(std::string(InHouseBiddingMgr::TAG) +
             base::Format("{0} check current stand state before ={1},present state={2},bidwin={3}",
                          FormatName(), standWinnerState, presentWinnerState, BoolText(bidWin)),
         Log::AD);
  if (standWinnerState <= 0) {
    ResetState();
    return;
  }
  if (bidWin) return;
  // After a near win (state 2), two checks may fail and the third call resets here without
  // comparing. After a clear win, the sixth failure already resets at the end of this method.
  if ((standWinnerState == 1 && bidCurrentCount >= 6) ||
      (standWinnerState == 2 && bidCurrentCount >= 2)) {
    ResetState();
    return;
  }
  bidCurrentCount += 1;
  const float current = InHouseBiddingMgr::GetCurrentEcpm(requestAdType);
  const char* event = nullptr;
  if (ecpm > current) {
    presentWinnerState = standWinnerState;
    event = standWinnerState == 1 ? "present_price_winner1" : "present_price_winner2";
    // bidWin has to be set before LoadAd, since DoLoadAd loads a banner only for a won bid. Other
    // formats may already be loaded from the stand check, hence the test for readiness.
    bidWin = true;
    if (!IsAdReady()) LoadAd();
  } else {
    presentWinnerState = standWinnerState == 1 ? -1 : -2;
    event = standWinnerState == 1 ? "present_price_loser1" : "present_price_loser2";
  }
  Report(event);
  InHouseBiddingMgr& mgr = InHouseBiddingMgr::S();
  Report("Bid_Present_Price_Count",
         {{"format", std::string(FormatName())},
          {"time", Seconds()},
          {"bid_request", std::string(event)},
          {"source", mgr.isDefaultCurrentEcmp[static_cast<size_t>(requestAdType)]},
          {"country", mgr.CurrentCountryEcpm().countryCode}});
  Log::i(std::string(InHouseBiddingMgr::TAG) +
             base::Format("{0} check current count:{1} stand state after ={2},present "
                          "state={3},bidwin={4},adReady={5}",
                          FormatName(), bidCurrentCount, standWinnerState, presentWinnerState,
                          BoolText(bidWin), BoolText(IsAdReady())),
         Log::AD);
  // Only a clear win can reach six checks. The log above is written first, while the states still
  // hold their values.
  if (bidCurrentCount >= 6 && !bidWin) {
    ResetState();
    Report("Prebid_cur_price_fail_max", {{"format", std::string(FormatName())}});
  }
}

// Drops the bid and also tells the network to forget the load for this format. The bid's own
// members are cleared even when there is no network object. It does not start a new request.
void BiddingRequest::ResetState() {
  ecpm = 0;
  payLoad.clear();
  standWinnerState = presentWinnerState = bidCurrentCount = 0;
  bidWin = false;
  FBAdMgr* network = FBAdMgr::S();
  if (!network) return;
  if (requestAdType == AdType::Interstitial)
    network->ResetInterLoad();
  else if (requestAdType == AdType::Reward)
    network->ResetRewardLoad();
  else
    network->ResetBannerLoad();
}

void BiddingRequest::LoadAd() {
  Log::i(std::string(InHouseBiddingMgr::TAG) + "call load ad", Log::AD);
  // The markup is read when DoLoadAd runs and is not captured here, so a reset in between leaves
  // it with an empty payLoad.
  TesselFramework::ThreadMgr::RunOnHalvarThread([this] { DoLoadAd(); });
}

void BiddingRequest::DoLoadAd() {
  Log::i(std::string(InHouseBiddingMgr::TAG) + "bid load ad:" + FormatName(), Log::AD);
  FBAdMgr* network = FBAdMgr::S();
  if (!network) return;
  // Interstitial and reward ads load as soon as the stand check passes. A banner also needs a won
  // present check and a host that wants a banner.
  if (requestAdType == AdType::Interstitial)
    network->LoadInter(payLoad);
  else if (requestAdType == AdType::Reward)
    network->LoadReward(payLoad);
  else if (bidWin && AdsHost::Current().BannerWanted())
    network->LoadBanner(payLoad);
}

// Reads the network's loaded flag for the format, which says nothing about whether this bid won.
// Without a network object, and for native ads, the answer is false.
bool BiddingRequest::IsAdReady() const {
  FBAdMgr* network = FBAdMgr::S();
  if (!network) return false;
  switch (requestAdType) {
    case AdType::Banner:
      return network->m_BannerLoaded;
    case AdType::Interstitial:
      return network->m_InterLoaded;
    case AdType::Reward:
      return network->m_RewardLoaded;
    case AdType::NativeAd:
      return false;
  }
  return false;
}

// Both parts are needed: an interstitial can be loaded after the stand check while its present
// check is still lost, and a won bid may still be loading.
bool BiddingRequest::readyShow() const {
  const bool ready = IsAdReady();
  Log::i(
      std::string(InHouseBiddingMgr::TAG) +
          base::Format("{0} bidwin:{1},ready:{2}", FormatName(), BoolText(bidWin), BoolText(ready)),
      Log::AD);
  return bidWin && ready;
}

}  // namespace SdkAdapter
