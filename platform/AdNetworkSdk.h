#pragma once
// The ad mediation network on this desktop: a simulated network with the calls and notices of a
// real one, whose answers come from the settings instead of a server.
//
//   AdNetworkSdk::Initialize([](const auto& adapters) { ... });        // once
//   auto banner = std::make_shared<AdNetworkSdk::BannerView>("unit", 131);
//   banner->OnBannerAdLoaded = [] { ... };                             // set before LoadAd
//   banner->LoadAd({});  banner->Show();
//   AdNetworkSdk::FullScreenAd::Load(Format::Rewarded, "unit", [](auto ad, auto error) { ... });
//   ad->OnAdFullScreenContentClosed = [] { ... };  ad->Show([] { /* earned */ });
//
// Outcomes, per format or per unit, from the settings (the most specific key wins):
//   "ads.units.<unit>.<key>", "ads.<banner|interstitial|rewarded>.<key>", "ads.<key>"
// with the keys
//   fill           chance 0 .. 1 that a load fills (default 1 with "ads.testAd" on, else 0:
//                  without ad settings nothing ever fills);
//   delay          seconds from a load to its answer (default 0.5);
//   noAnswer       chance 0 .. 1 that a load never answers (default 0);
//   showFailure    chance 0 .. 1 that a show fails (default 0);
//   revenueMicros  the paid value of one impression, in micros of the currency (defaults 1500
//                  banner, 12000 interstitial, 20000 rewarded; 0 pays nothing);
//   currency       the currency code (default "USD");
//   viewSeconds    how long a full-screen ad shows before it has been watched (default 2).
// "ads.seed" seeds the network's own generator (default 1), so a run's outcomes repeat: each load
// and show draws at its call, in call order.
//
// Notices. Every notice (loaded, load failed {message, code}, impression, paid {micros, currency,
// precision}, show failed, closed, reward earned) runs on the network's own thread, "AdNetwork",
// at its time on the platform clock (so a headless run's frames move it); the receiver hands
// them to its main thread. A notice handler is read when the notice fires: set handlers before the
// call that leads to them. Error codes: 0 internal, 1 invalid request, 2 network, 3 no fill.
//
// Presentation. A shown banner that has loaded is on screen; a shown full-screen ad is on screen
// from its show until it closes. OnScreen() lists them for the view that draws them. With
// SetSelfClose(true) (headless runs, the default) a full-screen ad closes itself after its view
// time; otherwise the player closes it (Close, the view's close button). A rewarded ad earns its
// reward once its view time has passed while it shows.
//
// Every call is safe on any thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AdNetworkSdk {
 public:
  enum class Format : int32_t { Banner = 0, Interstitial = 1, Rewarded = 2 };
  // The network's precision types of a paid value.
  enum class PrecisionType : int32_t {
    Unknown = 0,
    Estimated = 1,
    PublisherProvided = 2,
    Precise = 3
  };
  static const char* PrecisionName(PrecisionType precision);
  static const char* FormatName(Format format);  // "banner", "interstitial", "rewarded"

  static constexpr int32_t kErrorInternal = 0;
  static constexpr int32_t kErrorInvalidRequest = 1;
  static constexpr int32_t kErrorNetwork = 2;
  static constexpr int32_t kErrorNoFill = 3;
  // The class name of the mediation adapter that serves every ad of the simulated network.
  static constexpr const char* kAdapterClassName = "DesktopAdNetworkAdapter";
  static constexpr const char* kTestAdSetting = "ads.testAd";

  struct AdValue {
    int64_t Value = 0;  // micros of the currency
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Precise;
  };
  struct AdError {
    std::string message;
    int32_t code = kErrorInternal;
  };
  // What the settings give for a unit of a format.
  struct Outcomes {
    double fill = 0;
    double delaySeconds = 0.5;
    double noAnswer = 0;
    double showFailure = 0;
    int64_t revenueMicros = 0;
    std::string currency = "USD";
    double viewSeconds = 2;
  };
  static Outcomes OutcomesFor(Format format, std::string_view unit);

  // Starts the network; `done` runs on the network's thread with each mediation adapter's state
  // (0 not ready, 1 ready).
  static void Initialize(std::function<void(const std::map<std::string, int32_t>&)> done);
  // Headless runs: full-screen ads close themselves after their view time.
  static void SetSelfClose(bool selfClose);
  // Headless runs, before each frame: waits (at most `bound` of real time) until the network's
  // thread has run every notice due at the clock's reading. A headless run moves the clock by
  // its frames, not by the wall, so without the wait a busy machine's network thread would tell
  // of a load or an ad's end some frames later than the clock says, and a run would not repeat.
  static void SettleDue(std::chrono::milliseconds bound);

  // An ad on screen, for the view that draws it.
  struct OnScreenAd {
    uint64_t id = 0;
    Format format = Format::Banner;
    std::string unit;
    int32_t heightPx = 0;    // banners
    double secondsLeft = 0;  // full-screen: of the view time, 0 once watched
    bool closable = true;    // full-screen: the player may close it now
  };
  static std::vector<OnScreenAd> OnScreen();
  // The player closes the full-screen ad with this id (the view's close button).
  static void Close(uint64_t id);

  // Forgets every ad and pending notice and reads the settings again (tests, between runs). The
  // generator starts again from its seed.
  static void Reset();

  // A banner view anchored at the bottom of the screen, created hidden.
  class BannerView : public std::enable_shared_from_this<BannerView> {
   public:
    BannerView(std::string unit, int32_t heightPx);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Text extras ride on the request ("collapsible" = "bottom" asks for a collapsible banner).
    void LoadAd(const std::map<std::string, std::string>& extras);
    void Show();
    void Hide();
    void Destroy();
    bool IsCollapsible() const;
    std::string MediationAdapterClassName() const;
    const std::string& unit() const { return m_Unit; }

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;

   private:
    friend class AdNetworkSdk;
    std::string m_Unit;
    int32_t m_HeightPx;
    uint64_t m_Id;
  };

  // An interstitial or rewarded ad, loaded through Load.
  class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
   public:
    using LoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;
    // The answer arrives on the network's thread: the ad, or the error.
    static void Load(Format format, std::string unit, LoadCallback done);

    explicit FullScreenAd(Format format, std::string unit);
    ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    bool CanShowAd() const;
    // Shows it once; a rewarded ad calls `earned` (network thread) once it has been watched.
    void Show(std::function<void()> earned = {});
    void Destroy();
    std::string MediationAdapterClassName() const;
    Format format() const { return m_Format; }
    const std::string& unit() const { return m_Unit; }

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentClosed;

   private:
    friend class AdNetworkSdk;
    Format m_Format;
    std::string m_Unit;
    uint64_t m_Id;
  };
};

}  // namespace platform
