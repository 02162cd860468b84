/*
 * Drives the bidding adapter by hand, with the button index choosing the action in Click. adType
 * is the shared state: the request, the show and the status text read it, and button 7 moves it
 * on. An auction reply is parsed on a worker and handed to the main thread before it reaches the
 * overlay or the adapter. The revenue buttons write records, have the floors recalculated and then
 * redraw the text that shows them.
 */
#include "debug/BiddingTest.h"

#include <memory>

#include "base/DateTime.h"
#include "base/DebugLog.h"
#include "base/NumberText.h"
#include "base/Text.h"
#include "debug/OverlayParts.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "flow/backend/CustomHttpRequest.h"
#include "framework/storage/JsonHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Clipboard.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/BidAdData.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "services/BidCloudData.h"
#include "services/BiddingRequest.h"
#include "services/FBAdMgr.h"
#include "services/InHouseBiddingMgr.h"
#include "services/NativeMgr.h"

namespace MainGame {

using SdkAdapter::AdType;
using SdkAdapter::FBAdMgr;
using SdkAdapter::InHouseBiddingMgr;

namespace {

// adType counts from 1 and the enum values from 0, so 1 becomes 0 and 3 becomes 2. There is no
// range check; button 7 keeps the field within 1 to 3.
AdType TypeOf(int32_t adType) {
  return static_cast<AdType>(adType - 1);
}

void CopyToClipboard(const std::string& text) {
  platform::Clipboard::SetText(text);
  TesselFramework::FloatMessagePanel::ShowFloatMsg("已经复制到剪切板");
}

}  // namespace

std::string BiddingTest::MaskedBody(const std::string& body, const std::string& adId) {
  // With an empty id there is nothing to look for, so the body is returned as it is.
  return adId.empty() ? body : base::Replace(body, adId, "***");
}

void BiddingTest::Awake() {
  for (int i = 0; i < kButtons; ++i) {
    buttons[static_cast<size_t>(i)] =
        FindPart<engine::Button>(transform(), "Canvas/ABObj/buttons/" + std::to_string(i));
  }
}

void BiddingTest::OnStart() {
  base::DebugLogInfo(TesselFramework::JsonHelper::ToJson(SdkAdapter::BidCloudData()));
  // The flag is static and this class does not clear it again, so it outlasts the overlay.
  InHouseBiddingMgr::dontRefreshCurrentEcpm = true;
  for (int i = 0; i < kButtons; ++i) {
    if (engine::Button* b = buttons[static_cast<size_t>(i)].get()) {
      // The index is captured by value, so each listener keeps its own button number.
      b->onClick().AddListener([this, i] { Click(i); });
    }
  }
}

void BiddingTest::Click(int index) {
  switch (index) {
    case 0:
      CopyToClipboard(SdkAdapter::NativeMgr::S().GetAdId().value_or(""));
      break;
    case 1:
      if (FBAdMgr* fb = FBAdMgr::S()) CopyToClipboard(fb->GetFbToken());
      break;
    case 2:
      RequestAuction();
      break;
    case 3:
    case 4:
    case 5:
      // The adapter may be absent, so its pointer is tested before use; the three resets share one
      // test and then pick by index.
      if (FBAdMgr* fb = FBAdMgr::S()) {
        if (index == 3) fb->ResetBannerLoad();
        if (index == 4) fb->ResetInterLoad();
        if (index == 5) fb->ResetRewardLoad();
      }
      break;
    case 6:
      if (FBAdMgr* fb = FBAdMgr::S()) {
        if (adType == 3) {
          fb->ShowReward([](const std::string&, bool earned) {
            base::DebugLogInfo(std::string("show fb reward:") + (earned ? "True" : "False"));
          });
        } else if (adType == 2) {
          fb->ShowInter();
        } else {
          // Anything other than 2 or 3 is shown as a banner.
          fb->ShowBanner();
        }
      }
      break;
    case 7:
      // 1 % 3 + 1 gives 2, 2 % 3 + 1 gives 3, and 3 % 3 + 1 returns to 1.
      adType = adType % 3 + 1;
      RefreshABText();
      break;
    case 8:
    case 9:
    case 13:
      // The button number is passed on, since FakeRevenue uses it to tell the three data sets
      // apart.
      FakeRevenue(index);
      RefreshABText();
      break;
    case 10:
    case 11:
      SaveDataMgr::S().GetGameData().SetBrBiddingGroup(index - 10);
      RefreshABText();
      break;
    case 12:
      InHouseBiddingMgr::test = InHouseBiddingMgr::test == 0 ? 1 : 0;
      RefreshABText();
      break;
    default:
      break;
  }
}

void BiddingTest::RequestAuction() {
  InHouseBiddingMgr& bidding = InHouseBiddingMgr::S();
  std::optional<std::string> body = bidding.GetRequestStr(TypeOf(adType));
  // Without a body for this format nothing is logged or sent.
  if (!body || body->empty()) return;
  base::DebugLogInfo("[bid]:body:" + MaskedBody(*body, bidding.m_Ifa));
  const std::string url = InHouseBiddingMgr::AuctionUrl();
  // The overlay may be destroyed while the request is under way; the Ref then yields null, where a
  // captured this would dangle.
  engine::Ref<BiddingTest> self(this);
  // Copied now because button 7 can change adType before the reply comes; a banner reply must
  // still be loaded as a banner.
  const int32_t type = adType;
  auto request = CustomHttpRequest::Build(
      url, CustomHttpRequest::POST,
      [self, type](const std::vector<uint8_t>& bytes) {
        // A worker task: only the parse happens here; the overlay and the adapter are touched
        // on the main thread.
        std::string text(bytes.begin(), bytes.end());
        base::DebugLogInfo("[bid] post success:" + text);
        std::optional<SdkAdapter::BidRespondData> reply = SdkAdapter::BidRespondData::Parse(text);
        // Both lists are checked before front() is called on them, as front() on an empty vector
        // is undefined.
        if (!reply || reply->seatBid.empty() || reply->seatBid.front().bid.empty()) return;
        std::string payload = reply->seatBid.front().bid.front().adm;
        // The payload is captured by value, because the parsed reply is gone once the worker's
        // callback returns.
        TesselFramework::ThreadMgr::RunOnHalvarThread([self, type, payload] {
          // If the overlay is gone only m_Payload is skipped; the adapter still gets the markup.
          if (BiddingTest* overlay = self.get()) overlay->m_Payload = payload;
          FBAdMgr* fb = FBAdMgr::S();
          if (!fb) return;
          if (type == 1) fb->LoadBanner(payload);
          if (type == 2) fb->LoadInter(payload);
          if (type == 3) fb->LoadReward(payload);
        });
      },
      [] { base::DebugLogError("bid post err"); });
  // The time-out and the body have to be in place before StartRequest sends the request.
  request->webRequest.timeOut = kAuctionTimeoutMs;
  request->SetPostBody(*body)->StartRequest();
}

void BiddingTest::FakeRevenue(int button) {
  BidAdData& data = SaveDataMgr::S().GetBidAdData();
  const base::DateTime now = base::DateTime::Now();
  const base::DateTime yesterday = now.AddDays(-1);
  // The amounts pass through single precision, as the stored revenues do.
  auto add = [&data](const base::DateTime& when, int times, float banner, float inter,
                     float reward) {
    // Each round adds one entry per format. For button 8 the banner gets 2 entries of 1 for today
    // and 6 entries of 1 for yesterday.
    for (int i = 0; i < times; ++i) {
      data.AddBannerRevenue(when, static_cast<double>(banner));
      data.AddInterRevenue(when, static_cast<double>(inter));
      data.AddRewardRevenue(when, static_cast<double>(reward));
    }
  };
  if (button == 8) {
    data.ClearAllData();
    add(now, 2, 1, 2, 3);
    add(yesterday, 6, 1, 2, 3);
  } else if (button == 9) {
    data.ClearAllData();
    add(now, 2, 0.00001f, 0.00002f, 0.00003f);
    add(yesterday, 7, 0.00001f, 0.00002f, 0.00003f);
  } else {
    // Only yesterday is cleared, so today's revenue survives, unlike with buttons 8 and 9.
    data.ClearDayData(yesterday);
    add(yesterday, 6, 0.00001f, 0.00002f, 0.00003f);
  }
  // Runs after the writes so that the floors reflect the new records; Click redraws the text
  // afterwards.
  InHouseBiddingMgr::S().ReCalcEcpm();
}

void BiddingTest::RefreshABText() {
  const GameData& data = SaveDataMgr::S().GetGameData();
  // Takes the getter as a function pointer, so the stand and the present floors share one format.
  auto floors = [](float (*get)(AdType)) {
    return "banner=" + base::ToGeneralText(get(AdType::Banner)) +
           ",inter=" + base::ToGeneralText(get(AdType::Interstitial)) +
           ",reward=" + base::ToGeneralText(get(AdType::Reward));
  };
  // Replaces the whole text, so repeated refreshes do not pile up.
  set_text("bid test" + std::to_string(InHouseBiddingMgr::test) + "\r\n" + "bid ab:" +
           std::to_string(data.br_BiddingGroup3) + "\r\n" + "adtype:" + std::to_string(adType) +
           "\r\n" + "bid stand ecpm:" + floors(&InHouseBiddingMgr::GetStandEcpm) + "\r\n" +
           "bid present ecpm:" + floors(&InHouseBiddingMgr::GetCurrentEcpm) + "\r\n");
}

}  // namespace MainGame
