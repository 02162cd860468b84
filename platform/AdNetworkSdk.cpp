/*
 * Plays an ad network inside the process: loads, impressions, payments, rewards and closings are
 * drawn from settings and told by callbacks. The public calls change state under one mutex and
 * queue timed notices with PostLocked; a single background thread runs these when the platform
 * clock reaches their time. Handlers therefore run on that thread, with the mutex free, so that
 * they may call back into the SDK. A full-screen ad goes from Load to Show, then earns its reward
 * once its view time has passed, and ends by closing itself or through Close. SettleDue lets a
 * caller wait for the due notices, and Reset drops all that is pending or showing.
 */
#include "platform/AdNetworkSdk.h"

#include <chrono>
#include <condition_variable>
#include <thread>
#include <utility>

#include "base/NumberText.h"
#include "base/Random.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace platform {
namespace {

using Format = AdNetworkSdk::Format;

constexpr int64_t kNsPerSecond = 1'000'000'000;
// How often the network's thread looks at the clock while a notice waits: a headless run moves
// the clock by its frames, not by the wall.
constexpr auto kPollInterval = std::chrono::milliseconds(2);
constexpr auto kIdleInterval = std::chrono::milliseconds(50);

bool IsOnText(std::string_view value) {
  return value == "1" || value == "true" || value == "on" || value == "yes";
}

// Missing, unparsable and NaN settings all count as absent, so the caller moves on to its next key
// or keeps its default.
std::optional<double> Number(const std::string& key) {
  const std::optional<std::string> text = Settings::Get(key);
  if (!text) return std::nullopt;
  const std::optional<double> value = base::ParseDouble(base::Trim(*text));
  if (!value || *value != *value) return std::nullopt;  // NaN
  return value;
}

double Clamp01(double value) {
  return value < 0 ? 0 : (value > 1 ? 1 : value);
}

// The simulated network: its thread, its timed notices, its generator and what it shows.
class Network {
 public:
  // An impression needs the banner both loaded and shown, in whichever order these come.
  // `impressed` limits it to one per filled load, so hiding and showing again doesn't count twice.
  struct BannerState {
    bool loaded = false;
    bool shown = false;
    bool impressed = false;
    bool collapsible = false;
    uint64_t loadSeq = 0;  // answers of an older load are dropped
    int32_t heightPx = 0;
    std::string unit;
  };
  // `shown` stays set after the ad closes: one loaded ad can be shown once.
  struct AdState {
    bool loaded = false;
    bool shown = false;
    bool destroyed = false;
  };
  // An entry lives from a successful Show until the ad closes, and its `ad` reference keeps the
  // object alive meanwhile. Whoever removes the entry is the one that tells of the closing.
  struct Shown {
    Format format = Format::Interstitial;
    std::string unit;
    int64_t endNs = 0;  // the end of its view time
    bool watched = false;
    std::shared_ptr<AdNetworkSdk::FullScreenAd> ad;
    std::function<void()> earned;  // a rewarded ad's, until it has run
  };

  // The queued closures are moved out under the lock but destroyed only after the join, with the
  // lock released, because the end of an ad they hold takes the mutex.
  ~Network() {
    decltype(tasks) dropped;
    {
      std::lock_guard lock(mutex);
      stop = true;
      dropped.swap(tasks);
    }
    cv.notify_all();
    if (thread.joinable()) thread.join();
  }

  // Runs `run` on the network's thread `seconds` from now on the platform clock.
  void PostLocked(double seconds, std::function<void()> run) {
    // 1.5 seconds become 1'500'000'000 ns on top of the current reading. The sequence number keeps
    // notices with the same due time in posting order, which Show relies on to tell of the
    // impression before the closing.
    const int64_t due = Clock::MonotonicNs() + static_cast<int64_t>(seconds * kNsPerSecond);
    tasks.emplace(std::make_pair(due, nextSeq++), std::move(run));
    // The thread starts with the first notice, so a process that never uses ads has none.
    if (!thread.joinable()) thread = std::thread([this] { Loop(); });
    cv.notify_all();
  }

  // Made at the first draw that needs it, with seed 1 when none is set, so the same calls give the
  // same outcomes from run to run. Reset drops it, and the next draw reads the seed again.
  base::Random& RandomLocked() {
    if (!random) {
      const std::optional<double> seed = Number("ads.seed");
      random = std::make_unique<base::Random>(seed ? static_cast<uint64_t>(*seed) : 1);
    }
    return *random;
  }

  // Chances of 0 and 1 are settled without a draw, so an outcome set as certain doesn't shift the
  // sequence for the others.
  bool DrawLocked(double chance) {
    const double p = Clamp01(chance);
    if (p <= 0) return false;
    if (p >= 1) return true;
    return RandomLocked().NextDouble() < p;
  }

  // Guards all the state below. It isn't recursive: methods ending in Locked expect the caller to
  // hold it, and handlers or the last reference to an ad must not be run or dropped under it.
  std::mutex mutex;
  std::condition_variable cv;
  std::condition_variable settled;  // a notice has run
  std::thread thread;
  bool stop = false;
  bool running = false;  // the thread runs a notice, unlocked
  bool selfClose = true;
  // Keyed by (due time, sequence), so the first entry is always the next to run.
  std::map<std::pair<int64_t, uint64_t>, std::function<void()>> tasks;
  uint64_t nextSeq = 1;
  uint64_t nextId = 1;
  std::unique_ptr<base::Random> random;
  std::map<uint64_t, BannerState> banners;
  std::map<uint64_t, AdState> ads;
  std::map<uint64_t, Shown> onScreen;

 private:
  // The wait is a short poll rather than a sleep until the due time, because the platform clock
  // may jump ahead without waking this thread. Each wake goes back to the top and looks at `stop`,
  // the queue and the clock afresh.
  void Loop() {
    std::unique_lock lock(mutex);
    while (!stop) {
      if (tasks.empty()) {
        cv.wait_for(lock, kIdleInterval);
        continue;
      }
      auto first = tasks.begin();
      if (first->first.first > Clock::MonotonicNs()) {
        cv.wait_for(lock, kPollInterval);
        continue;
      }
      std::function<void()> run = std::move(first->second);
      tasks.erase(first);
      // The notice has left the queue but not finished; without this flag SettledLocked would
      // report it done while its handler still runs.
      running = true;
      lock.unlock();
      run();
      // Dropped unlocked: it may hold the last reference to an ad, whose end takes the lock.
      run = nullptr;
      lock.lock();
      running = false;
      settled.notify_all();
    }
  }

 public:
  // True when no notice due at nowNs waits or runs.
  bool SettledLocked(int64_t nowNs) const {
    return stop || (!running && (tasks.empty() || tasks.begin()->first.first > nowNs));
  }
};

// Made on first use, so code running during static initialisation can call in as well.
Network& Net() {
  static Network network;
  return network;
}

// Reads a handler under the network's lock and calls it outside.
template <class Handler, class... Args>
void Fire(const Handler& handler, Args&&... args) {
  // The copy stays valid if the handler is replaced during the call, and calling it after the lock
  // is released lets it use the SDK without deadlock.
  Handler copy;
  {
    std::lock_guard lock(Net().mutex);
    copy = handler;
  }
  if (copy) copy(std::forward<Args>(args)...);
}

AdNetworkSdk::AdValue PaidValue(const AdNetworkSdk::Outcomes& outcomes) {
  AdNetworkSdk::AdValue value;
  value.Value = outcomes.revenueMicros;
  value.CurrencyCode = outcomes.currency;
  value.Precision = AdNetworkSdk::PrecisionType::Precise;
  return value;
}

}  // namespace

const char* AdNetworkSdk::PrecisionName(PrecisionType precision) {
  switch (precision) {
    case PrecisionType::Unknown:
      return "Unknown";
    case PrecisionType::Estimated:
      return "Estimated";
    case PrecisionType::PublisherProvided:
      return "PublisherProvided";
    case PrecisionType::Precise:
      return "Precise";
  }
  return "Unknown";
}

// These names are also part of the settings keys built in OutcomesFor; changing one would stop
// existing settings from being found.
const char* AdNetworkSdk::FormatName(Format format) {
  switch (format) {
    case Format::Banner:
      return "banner";
    case Format::Interstitial:
      return "interstitial";
    case Format::Rewarded:
      return "rewarded";
  }
  return "banner";
}

// Reads how a request will turn out. The most specific key wins: for an interstitial unit "u1",
// noAnswer is looked up as ads.units.u1.noAnswer, then ads.interstitial.noAnswer, then
// ads.noAnswer, and else keeps the struct's default.
AdNetworkSdk::Outcomes AdNetworkSdk::OutcomesFor(Format format, std::string_view unit) {
  const std::string formatKey = std::string("ads.") + FormatName(format) + ".";
  const std::string unitKey = "ads.units." + std::string(unit) + ".";
  auto read = [&](const char* key) -> std::optional<double> {
    if (auto v = Number(unitKey + key)) return v;
    if (auto v = Number(formatKey + key)) return v;
    return Number(std::string("ads.") + key);
  };
  Outcomes outcomes;
  const std::optional<std::string> testAd = Settings::Get(kTestAdSetting);
  // The test switch only sets the default: on fills each request, off fills none. A "fill" setting
  // found below overrides either.
  outcomes.fill = testAd && IsOnText(base::Trim(*testAd)) ? 1 : 0;
  // Millionths of the currency unit: 1500 is 0.0015 per banner impression.
  outcomes.revenueMicros =
      format == Format::Banner ? 1500 : (format == Format::Interstitial ? 12000 : 20000);
  if (auto v = read("fill")) outcomes.fill = Clamp01(*v);
  if (auto v = read("delay")) outcomes.delaySeconds = *v < 0 ? 0 : *v;
  if (auto v = read("noAnswer")) outcomes.noAnswer = Clamp01(*v);
  if (auto v = read("showFailure")) outcomes.showFailure = Clamp01(*v);
  if (auto v = read("revenueMicros")) outcomes.revenueMicros = static_cast<int64_t>(*v);
  if (auto v = read("viewSeconds")) outcomes.viewSeconds = *v < 0 ? 0 : *v;
  for (const std::string& key :
       {unitKey + "currency", formatKey + "currency", std::string("ads.currency")}) {
    if (auto text = Settings::Get(key)) {
      outcomes.currency = base::Trim(*text);
      break;
    }
  }
  return outcomes;
}

// `done` runs on the network's thread, not inside this call, and may be empty.
void AdNetworkSdk::Initialize(std::function<void(const std::map<std::string, int32_t>&)> done) {
  std::lock_guard lock(Net().mutex);
  Net().PostLocked(0, [done = std::move(done)] {
    if (done) done({{kAdapterClassName, 1}});
  });
}

// Show copies the value, so a change affects ads shown later and not one already on screen.
void AdNetworkSdk::SetSelfClose(bool selfClose) {
  std::lock_guard lock(Net().mutex);
  Net().selfClose = selfClose;
}

// Waits until each notice due at the moment of the call has run, or `bound` has passed. Called
// from within a notice it can only time out, since that notice itself counts as running.
void AdNetworkSdk::SettleDue(std::chrono::milliseconds bound) {
  Network& net = Net();
  std::unique_lock lock(net.mutex);
  // Read once: if the clock moves on during the wait, notices falling due later don't prolong it.
  // A follow-up posted at this same reading still counts.
  const int64_t now = Clock::MonotonicNs();
  if (net.SettledLocked(now)) return;
  net.cv.notify_all();  // out of its poll wait at once
  net.settled.wait_for(lock, bound, [&net, now] { return net.SettledLocked(now); });
}

// A snapshot, banners first and then full-screen ads, each in id order. A banner needs to be both
// shown and loaded to appear.
std::vector<AdNetworkSdk::OnScreenAd> AdNetworkSdk::OnScreen() {
  std::lock_guard lock(Net().mutex);
  Network& net = Net();
  std::vector<OnScreenAd> list;
  for (const auto& [id, banner] : net.banners) {
    if (!banner.shown || !banner.loaded) continue;
    OnScreenAd ad;
    ad.id = id;
    ad.format = Format::Banner;
    ad.unit = banner.unit;
    ad.heightPx = banner.heightPx;
    list.push_back(std::move(ad));
  }
  const int64_t now = Clock::MonotonicNs();
  for (const auto& [id, shown] : net.onScreen) {
    OnScreenAd ad;
    ad.id = id;
    ad.format = shown.format;
    ad.unit = shown.unit;
    ad.secondsLeft = shown.endNs > now ? static_cast<double>(shown.endNs - now) / kNsPerSecond : 0;
    list.push_back(std::move(ad));
  }
  return list;
}

// Takes ids of full-screen ads only; a banner's id, an unknown one or a second Close does nothing.
// Closing before the end of the view time drops the reward: with a view time of 5 seconds, a Close
// at 4 tells only of the closing, one at 5 runs `earned` first.
void AdNetworkSdk::Close(uint64_t id) {
  std::lock_guard lock(Net().mutex);
  Network& net = Net();
  auto it = net.onScreen.find(id);
  if (it == net.onScreen.end()) return;
  std::shared_ptr<FullScreenAd> ad = it->second.ad;
  // Watched by the clock, whether or not the network's thread has told of it yet.
  std::function<void()> earned;
  // `watched` set means the timed notice has already taken the reward, so it isn't run twice.
  if (!it->second.watched && Clock::MonotonicNs() >= it->second.endNs)
    earned = std::move(it->second.earned);
  net.onScreen.erase(it);
  // The closure holds a reference to the ad, so the local one released at the end of this
  // function, still under the lock, isn't the last.
  net.PostLocked(0, [ad, earned = std::move(earned)] {
    if (earned) earned();
    Fire(ad->OnAdFullScreenContentClosed);
  });
}

void AdNetworkSdk::Reset() {
  // What holds ads is dropped after the lock: an ad's end takes it.
  decltype(Network::tasks) tasks;
  decltype(Network::onScreen) onScreen;
  {
    std::lock_guard lock(Net().mutex);
    Network& net = Net();
    tasks.swap(net.tasks);
    onScreen.swap(net.onScreen);
    // Entries are reset in place, as their objects still exist and look themselves up by id. Ads
    // become unshowable for good, while a banner can load again.
    for (auto& [id, state] : net.ads)
      state = Network::AdState{.destroyed = true};
    // The raised sequence number makes a load answer that is already running find itself outdated.
    for (auto& [id, banner] : net.banners)
      banner = Network::BannerState{
          .loadSeq = banner.loadSeq + 1, .heightPx = banner.heightPx, .unit = banner.unit};
    net.random.reset();
    net.selfClose = true;
  }
}

// ----- banner ------------------------------------------------------------------------------------

AdNetworkSdk::BannerView::BannerView(std::string unit, int32_t heightPx)
    : m_Unit(std::move(unit)), m_HeightPx(heightPx) {
  std::lock_guard lock(Net().mutex);
  // Banners and full-screen ads share one counter, so an id from OnScreen names a single ad.
  m_Id = Net().nextId++;
  Network::BannerState& state = Net().banners[m_Id];
  state.unit = m_Unit;
  state.heightPx = heightPx;
}

AdNetworkSdk::BannerView::~BannerView() {
  std::lock_guard lock(Net().mutex);
  Net().banners.erase(m_Id);
}

// The outcome is drawn here and only told after the delay. The view must be owned by a shared_ptr;
// the notice holds it weakly, so a view that is gone by then gets no answer.
void AdNetworkSdk::BannerView::LoadAd(const std::map<std::string, std::string>& extras) {
  const Outcomes outcomes = OutcomesFor(Format::Banner, m_Unit);
  const bool collapsible = extras.count("collapsible") > 0;
  std::lock_guard lock(Net().mutex);
  Network& net = Net();
  auto it = net.banners.find(m_Id);
  if (it == net.banners.end()) return;
  // Raised before the no-answer draw, so a new load outdates the previous one even when it never
  // gets an answer itself.
  const uint64_t seq = ++it->second.loadSeq;
  if (net.DrawLocked(outcomes.noAnswer)) return;
  const bool filled = net.DrawLocked(outcomes.fill);
  std::weak_ptr<BannerView> weak = weak_from_this();
  net.PostLocked(outcomes.delaySeconds, [weak, seq, filled, collapsible, outcomes] {
    std::shared_ptr<BannerView> view = weak.lock();
    if (!view) return;
    bool impress = false;
    {
      std::lock_guard inner(Net().mutex);
      auto found = Net().banners.find(view->m_Id);
      if (found == Net().banners.end() || found->second.loadSeq != seq) return;
      // An unfilled answer leaves the state alone: a banner loaded earlier stays up.
      if (filled) {
        found->second.loaded = true;
        found->second.collapsible = collapsible;
        found->second.impressed = false;
        // Already shown while the load was under way, so the impression is due now; otherwise Show
        // records it.
        impress = found->second.shown;
        if (impress) found->second.impressed = true;
      }
    }
    if (!filled) {
      Fire(view->OnBannerAdLoadFailed, AdError{"No fill.", kErrorNoFill});
      return;
    }
    Fire(view->OnBannerAdLoaded);
    if (impress) {
      Fire(view->OnAdImpressionRecorded);
      Fire(view->OnAdPaid, PaidValue(outcomes));
    }
  });
}

// May come before the load has finished; then it only marks the banner as shown, and the load's
// answer records the impression.
void AdNetworkSdk::BannerView::Show() {
  const Outcomes outcomes = OutcomesFor(Format::Banner, m_Unit);
  std::lock_guard lock(Net().mutex);
  auto it = Net().banners.find(m_Id);
  if (it == Net().banners.end()) return;
  it->second.shown = true;
  if (!it->second.loaded || it->second.impressed) return;
  it->second.impressed = true;
  std::weak_ptr<BannerView> weak = weak_from_this();
  Net().PostLocked(0, [weak, outcomes] {
    if (std::shared_ptr<BannerView> view = weak.lock()) {
      Fire(view->OnAdImpressionRecorded);
      Fire(view->OnAdPaid, PaidValue(outcomes));
    }
  });
}

void AdNetworkSdk::BannerView::Hide() {
  std::lock_guard lock(Net().mutex);
  auto it = Net().banners.find(m_Id);
  if (it != Net().banners.end()) it->second.shown = false;
}

// The entry itself stays, with its unit and height, so LoadAd can be called on the same view
// again; only the destructor removes it.
void AdNetworkSdk::BannerView::Destroy() {
  std::lock_guard lock(Net().mutex);
  auto it = Net().banners.find(m_Id);
  if (it == Net().banners.end()) return;
  it->second = Network::BannerState{};
  it->second.unit = m_Unit;
  it->second.heightPx = m_HeightPx;
  it->second.loadSeq = 1u << 30;  // drops the answer of a load in flight
}

bool AdNetworkSdk::BannerView::IsCollapsible() const {
  std::lock_guard lock(Net().mutex);
  auto it = Net().banners.find(m_Id);
  return it != Net().banners.end() && it->second.collapsible;
}

std::string AdNetworkSdk::BannerView::MediationAdapterClassName() const {
  return kAdapterClassName;
}

// ----- full-screen ads ---------------------------------------------------------------------------

AdNetworkSdk::FullScreenAd::FullScreenAd(Format format, std::string unit)
    : m_Format(format), m_Unit(std::move(unit)) {
  std::lock_guard lock(Net().mutex);
  m_Id = Net().nextId++;
  Net().ads[m_Id];
}

AdNetworkSdk::FullScreenAd::~FullScreenAd() {
  std::lock_guard lock(Net().mutex);
  Net().ads.erase(m_Id);
}

// `done` gets either the ad or an error, on the network's thread, or is never called when the
// no-answer draw hits, so a caller that needs an end must keep its own timeout.
void AdNetworkSdk::FullScreenAd::Load(Format format, std::string unit, LoadCallback done) {
  const Outcomes outcomes = OutcomesFor(format, unit);
  // Made before the lock is taken because the constructor takes it too. On the early return below,
  // the lock is released first and the ad ends after it, as its destructor requires.
  auto ad = std::make_shared<FullScreenAd>(format, std::move(unit));
  std::lock_guard lock(Net().mutex);
  Network& net = Net();
  if (net.DrawLocked(outcomes.noAnswer)) return;
  const bool filled = net.DrawLocked(outcomes.fill);
  net.PostLocked(outcomes.delaySeconds, [ad, filled, done = std::move(done)] {
    if (!filled) {
      if (done) done(nullptr, AdError{"No fill.", kErrorNoFill});
      return;
    }
    {
      std::lock_guard inner(Net().mutex);
      Net().ads[ad->m_Id].loaded = true;
    }
    if (done) done(ad, std::nullopt);
  });
}

bool AdNetworkSdk::FullScreenAd::CanShowAd() const {
  std::lock_guard lock(Net().mutex);
  auto it = Net().ads.find(m_Id);
  return it != Net().ads.end() && it->second.loaded && !it->second.shown && !it->second.destroyed;
}

// `earned` runs at most once, and only if the ad is still on screen when its view time is over.
// The ad must be owned by a shared_ptr, since the notices hold it through shared_from_this.
void AdNetworkSdk::FullScreenAd::Show(std::function<void()> earned) {
  const Outcomes outcomes = OutcomesFor(m_Format, m_Unit);
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  std::lock_guard lock(Net().mutex);
  Network& net = Net();
  auto it = net.ads.find(m_Id);
  const bool ready =
      it != net.ads.end() && it->second.loaded && !it->second.shown && !it->second.destroyed;
  // An ad that isn't ready skips the draw. A drawn failure leaves `shown` unset, so the same ad
  // can be tried again, whereas a second Show after a success reports that it is not ready.
  if (!ready || net.DrawLocked(outcomes.showFailure)) {
    const std::string message = ready ? "The ad failed to show." : "The ad is not ready.";
    net.PostLocked(0, [self, message] {
      Fire(self->OnAdFullScreenContentFailed, AdError{message, kErrorInternal});
    });
    return;
  }
  it->second.shown = true;
  Network::Shown& shown = net.onScreen[m_Id];
  shown.format = m_Format;
  shown.unit = m_Unit;
  shown.endNs = Clock::MonotonicNs() + static_cast<int64_t>(outcomes.viewSeconds * kNsPerSecond);
  shown.ad = self;
  shown.earned = std::move(earned);
  net.PostLocked(0, [self, outcomes] {
    Fire(self->OnAdImpressionRecorded);
    if (outcomes.revenueMicros > 0) Fire(self->OnAdPaid, PaidValue(outcomes));
  });
  // Watched once the view time has passed while it still shows; then, headless, it closes.
  const bool selfClose = net.selfClose;
  const uint64_t id = m_Id;
  net.PostLocked(outcomes.viewSeconds, [self, id, selfClose] {
    std::function<void()> watched;
    {
      std::lock_guard inner(Net().mutex);
      auto shownIt = Net().onScreen.find(id);
      // Close or Reset took the ad off the screen first; Close has then dealt with the reward and
      // the closing itself.
      if (shownIt == Net().onScreen.end()) return;
      shownIt->second.watched = true;
      watched = std::move(shownIt->second.earned);
    }
    if (watched) watched();
    if (!selfClose) return;
    {
      std::lock_guard inner(Net().mutex);
      // The reward handler just run may have called Close, which tells of the closing on its own;
      // stopping here avoids a second notice.
      if (Net().onScreen.erase(id) == 0) return;
    }
    Fire(self->OnAdFullScreenContentClosed);
  });
}

// Bars a later Show but doesn't take an ad off the screen: one already showing still runs to its
// end.
void AdNetworkSdk::FullScreenAd::Destroy() {
  std::lock_guard lock(Net().mutex);
  auto it = Net().ads.find(m_Id);
  if (it != Net().ads.end()) it->second.destroyed = true;
}

std::string AdNetworkSdk::FullScreenAd::MediationAdapterClassName() const {
  return kAdapterClassName;
}

}  // namespace platform
