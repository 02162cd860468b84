/*
 * Runs the serial ad layer: it builds a list of ad units per format, has a load handler work
 * through each list, reloads them on timers and shows a unit that is ready. PreLoadAd starts it
 * all and later calls of it do nothing; until then the show and ready calls find no ad. The
 * manager owns the units while the handlers hold plain pointers to them, so both are replaced
 * together in BuildList. Rewarded ads have a second path, chosen by a test switch, which also
 * draws on interstitials and on AdsMgr.
 */
#include "services/NewAdMgr.h"

#include <utility>

#include "base/Json.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "presentation/localisation/BuiltInText.h"
#include "services/AdsMgr.h"

namespace SdkAdapter {
namespace {

using Log = TesselFramework::Log;

void KorvelLog(const std::string& text, Log::LogFlag flag = Log::AD) {
  Log::i(std::string(NewAdMgr::KORVEL_TAG) + text, flag);
}

// Returns exactly `count` ids: entries that are not text are skipped and surplus ones dropped. Two
// banner ids with a count of 4 are followed by "test-serial-banner-3" and "test-serial-banner-4".
std::vector<std::string> Units(const base::Json& config, const char* key, size_t count,
                               const char* fallbackPrefix) {
  std::vector<std::string> units;
  if (config.is_object()) {
    const auto list = config.find(key);
    if (list != config.end() && list->is_array()) {
      for (const base::Json& unit : *list)
        if (unit.is_string() && units.size() < count) units.push_back(unit.get<std::string>());
    }
  }
  // A list the configuration leaves short is filled with the desktop network's test units.
  while (units.size() < count)
    units.push_back(std::string(fallbackPrefix) + std::to_string(units.size() + 1));
  return units;
}

}  // namespace

NewAdMgr::NewAdMgr() {
  ReadUnits();
}

NewAdMgr::~NewAdMgr() {
  // Only a test replaces the layer; the timers of the old one go with it.
  if (!m_Timers.empty()) {
    // None while the app quits: its timers go with it.
    if (TesselFramework::Timer* timers = TesselFramework::Timer::S()) {
      // The timers are bound to this object, so a tick after its end would call into freed memory.
      // Ids of one-shot timers stay in the list after they have fired.
      for (int32_t id : m_Timers)
        timers->Cancel(id);
    }
  }
}

void NewAdMgr::ReadUnits() {
  // Stays null when the text is absent or does not parse; Units then fills all three lists with
  // test ids.
  base::Json config;
  if (const std::optional<std::string> text = TesselFramework::LoadBuiltInText(kUnitsConfig)) {
    if (std::optional<base::Json> json = base::ParseJson(*text)) config = std::move(*json);
  }
  m_SerialBannerAdUnits = Units(config, "banner", 4, "test-serial-banner-");
  m_SerialInterAdUnits = Units(config, "interstitial", 3, "test-serial-interstitial-");
  m_SerialRewardAdUnits = Units(config, "reward", 3, "test-serial-reward-");
}

void NewAdMgr::PreLoadAd() {
  if (m_Inited) return;
  m_Inited = true;
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  // 2. The three lists.
  BuildBannerList();
  BuildInterList();
  BuildRewardList();
  // 3. Banners refresh on the real clock, the first time one period from now.
  if (m_BannerTimerId < 0) {
    KorvelLog("start refresh banner");
    // The period is read once, when the timer is made, so a later change of bannerRefreshTime does
    // not reach the running timer.
    m_BannerTimerId = timers->Post2Really(
        {this, &NewAdMgr::OnBannerTick}, static_cast<float>(korvelCloudData.bannerRefreshTime), -1);
    m_Timers.push_back(m_BannerTimerId);
  }
  // 4 .. 5. Interstitials now; rewarded ads 10 s of game time later.
  InterLoad(1);
  m_Timers.push_back(timers->Post2Scale({this, &NewAdMgr::OnRewardStart}, kRewardStartSeconds));
}

// Runs 10 s after PreLoadAd. With the built-in 300 s period the interstitial checks come at about
// 310 s, 610 s and so on; the rewarded checks have the same period but start later by
// kRewardCheckOffsetSeconds, which shifts the two series against each other.
void NewAdMgr::OnRewardStart(int) {
  // 6 .. 8.
  RewardLoad(1);
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  const auto period = static_cast<float>(korvelCloudData.intAndRewRefreshTime);
  m_IntTimerId = timers->Post2Scale({this, &NewAdMgr::OnInterCheckTick}, period, -1);
  m_Timers.push_back(m_IntTimerId);
  m_Timers.push_back(
      timers->Post2Scale({this, &NewAdMgr::OnRewardCheckStart}, kRewardCheckOffsetSeconds));
  KorvelLog("new ad inited");
}

void NewAdMgr::OnRewardCheckStart(int) {
  const auto period = static_cast<float>(korvelCloudData.intAndRewRefreshTime);
  m_RewTimerId =
      TesselFramework::Timer::S()->Post2Scale({this, &NewAdMgr::OnRewardCheckTick}, period, -1);
  m_Timers.push_back(m_RewTimerId);
}

template <class T>
static void BuildList(std::vector<std::unique_ptr<T>>& units, const std::vector<std::string>& ids,
                      bool lastBannerLayerZero, AdType type,
                      std::unique_ptr<AdSerialLoadHandler<T>>& handler,
                      const KorvelCloudData* settings) {
  // Assigning the new handler destroys the old one, which must go before units.clear() frees the
  // units it points to.
  handler = std::make_unique<AdSerialLoadHandler<T>>(settings);
  units.clear();
  std::vector<T*> list;
  for (size_t i = 0; i < ids.size(); ++i) {
    auto unit = std::make_unique<T>();
    const bool last = i + 1 == ids.size();
    // Four banner ids get layers 1001, 1002, 1003 and 0; three interstitial or rewarded ids get
    // 1001 to 1003. loadId counts from 1 in each list.
    unit->layer = lastBannerLayerZero && last ? 0 : 1001 + static_cast<int32_t>(i);
    unit->loadId = static_cast<int32_t>(i) + 1;
    unit->Init(ids[i]);
    // The plain pointer is taken before the move; the unit keeps its address when its owner goes
    // into the vector.
    list.push_back(unit.get());
    units.push_back(std::move(unit));
  }
  handler->Init(type, std::move(list));
}

void NewAdMgr::BuildBannerList() {
  BuildList(m_Banners, m_SerialBannerAdUnits, true, AdType::Banner, m_BannerAdSerialLoadHandler,
            &korvelCloudData);
}

void NewAdMgr::BuildInterList() {
  BuildList(m_Inters, m_SerialInterAdUnits, false, AdType::Interstitial, m_InterAdSerialLoadHandler,
            &korvelCloudData);
}

void NewAdMgr::BuildRewardList() {
  BuildList(m_Rewards, m_SerialRewardAdUnits, false, AdType::Reward, m_RewardAdSerialLoadHandler,
            &korvelCloudData);
}

void NewAdMgr::OnBannerTick(int) {
  KorvelLog("refresh banner");
  BannerRefresh();
}

void NewAdMgr::BannerRefresh() {
  if (!m_BannerAdSerialLoadHandler) BuildBannerList();
  KorvelLog("load banner serial");
  for (auto& unit : m_Banners)
    unit->ResetBannerReady();
  m_BannerAdSerialLoadHandler->StartLoad();
}

// The scene is written to the units before StartLoad, so the loads of this round carry it: 1 for
// the first load, 4 for the periodic checks. RewardLoad does the same.
void NewAdMgr::InterLoad(int32_t sceneCode) {
  if (!m_InterAdSerialLoadHandler) BuildInterList();
  KorvelLog("load inter serial", Log::Normal);
  for (auto& unit : m_Inters)
    unit->scene = sceneCode;
  m_InterAdSerialLoadHandler->StartLoad();
}

void NewAdMgr::RewardLoad(int32_t sceneCode) {
  if (!m_RewardAdSerialLoadHandler) BuildRewardList();
  KorvelLog("load reward serial");
  for (auto& unit : m_Rewards)
    unit->scene = sceneCode;
  m_RewardAdSerialLoadHandler->StartLoad();
}

void NewAdMgr::OnInterCheckTick(int) {
  if (!m_Inited) return;
  KorvelLog("inter ad check tick", Log::Normal);
  // The reload counts are reset before the load so that each periodic check begins with a fresh
  // count.
  for (auto& unit : m_Inters)
    unit->ResetTryReloadCount();
  InterLoad(4);
}

void NewAdMgr::OnRewardCheckTick(int) {
  if (!m_Inited) return;
  KorvelLog("reward ad check tick", Log::Normal);
  for (auto& unit : m_Rewards)
    unit->ResetTryReloadCount();
  RewardLoad(4);
}

bool NewAdMgr::IsAdReady(AdType type) {
  if (!m_Inited) return false;
  switch (type) {
    case AdType::Reward:
      // Under the test switch ShowReward may use interstitials and the older path, so readiness
      // has to be judged over those sources too.
      if (AdsHost::Current().IsTestRewShow()) return IsRewardReady();
      return m_RewardAdSerialLoadHandler && m_RewardAdSerialLoadHandler->ReadyAd() != nullptr;
    case AdType::Interstitial:
      return m_InterAdSerialLoadHandler && m_InterAdSerialLoadHandler->ReadyAd() != nullptr;
    case AdType::Banner:
      return m_BannerAdSerialLoadHandler && m_BannerAdSerialLoadHandler->ReadyAd() != nullptr;
    case AdType::NativeAd:
      return false;
  }
  return false;
}

// Covers the same sources as ShowRewardNew; a source added to one must be added to the other, or
// the ready answer and the show would disagree.
bool NewAdMgr::IsRewardReady() {
  for (size_t i = 0; i < 3; ++i) {
    if (i < m_Rewards.size() && m_Rewards[i]->AdReady()) return true;
    if (i < m_Inters.size() && m_Inters[i]->AdReady()) return true;
  }
  AdsMgr& ads = AdsMgr::S();
  return ads.IsAdReadyNew(AdType::Reward) || ads.IsAdReadyNew(AdType::Interstitial);
}

void NewAdMgr::ShowBanner() {
  if (m_Inited) ShowSerialBanner();
}

bool NewAdMgr::ShowSerialBanner() {
  if (!m_BannerAdSerialLoadHandler) return false;
  AdmobBanner* ready = m_BannerAdSerialLoadHandler->ReadyAd();
  // With nothing ready the present banner stays up, since it is hidden only once a different unit
  // can take its place.
  if (!ready) return false;
  if (showingBanner && showingBanner != ready) showingBanner->HideAd();
  showingBanner = ready;
  ready->ShowAd();
  return true;
}

void NewAdMgr::HideBanner() {
  if (!m_Inited) return;
  if (showingBanner) showingBanner->HideAd();
  // Forgotten so that the next ShowSerialBanner does not hide this unit a second time.
  showingBanner = nullptr;
  KorvelLog("new ad hide banner", Log::Normal);
}

bool NewAdMgr::ShowInter(std::function<void()> callback, const std::string&) {
  KorvelLog(" try show inter", Log::Normal);
  if (!m_Inited || !m_InterAdSerialLoadHandler) return false;
  // When the handler shows nothing the callback is not run, so the caller has to continue by
  // itself on false.
  if (!m_InterAdSerialLoadHandler->ShowAd()) return false;
  // At the show request, not at the close.
  if (callback) callback();
  return true;
}

// Fits the caller's callback to the unit's close event: the unit pointer is dropped and the earned
// flag passed on. The callback is moved into the closure because it runs after ShowReward has
// returned.
static BaseAd::AdCloseAction CloseCallback(NewAdMgr::RewardCallback callback) {
  return BaseAd::AdCloseAction([callback = std::move(callback)](BaseAd*, bool earned) {
    if (callback) callback("", earned);
  });
}

bool NewAdMgr::ShowReward(RewardCallback callback) {
  if (!m_Inited) return false;
  KorvelLog("try show reward", Log::Normal);
  if (AdsHost::Current().IsTestRewShow()) return ShowRewardNew(std::move(callback));
  if (!m_RewardAdSerialLoadHandler) return false;
  AdmobReward* unit = m_RewardAdSerialLoadHandler->ReadyAd();
  if (!unit) return false;
  // Registered before ShowAd so that the close event finds it. True means only that the show was
  // requested; whether the reward was earned comes with the callback.
  unit->RegisterAdClose(CloseCallback(std::move(callback)));
  unit->ShowAd();
  return true;
}

// Position counts before format: with rewarded 1 not ready but interstitial 1 and rewarded 2
// ready, interstitial 1 is shown. AdsMgr is asked only when none of the serial units is ready.
bool NewAdMgr::ShowRewardNew(RewardCallback callback) {
  // Rewarded 1, interstitial 1, rewarded 2, interstitial 2, rewarded 3, interstitial 3.
  for (size_t i = 0; i < 3; ++i) {
    if (i < m_Rewards.size() && m_Rewards[i]->AdReady()) {
      // The move empties the callback, which is fine only because this branch returns and no later
      // round uses it.
      m_Rewards[i]->RegisterAdClose(CloseCallback(std::move(callback)));
      m_Rewards[i]->ShowAd();
      return true;
    }
    if (i < m_Inters.size() && m_Inters[i]->AdReady()) {
      // Set to 1 before the show wherever an interstitial stands in for a rewarded ad, here and on
      // the AdsMgr path below.
      rewFormat = 1;
      m_Inters[i]->ShowAd();
      // An interstitial in a rewarded ad's place grants at once.
      if (callback) callback("", true);
      return true;
    }
  }
  AdsMgr& ads = AdsMgr::S();
  if (ads.IsAdReadyNew(AdType::Reward)) {
    // The older path's own answer stands in for this one.
    return ads.ShowRewardNew("", std::move(callback));
  }
  if (ads.IsAdReadyNew(AdType::Interstitial)) {
    rewFormat = 1;
    ads.ShowInterNew(nullptr);
    if (callback) callback("", true);
    return true;
  }
  return false;
}

}  // namespace SdkAdapter
