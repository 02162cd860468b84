// Sections: country; language variants; start-up and geolocation. The language packs are in
// LocationMgr_Packs.cpp.
#include "presentation/localisation/LocationMgr.h"

#include <algorithm>

#include "base/CaseMap.h"
#include "engine/Behaviour.h"
#include "framework/app/TMonoSingleton.h"
#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"
#include "framework/net/HalvarWebRequest.h"
#include "framework/net/NetHelper.h"
#include "framework/storage/JsonHelper.h"
#include "platform/Preferences.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LocationSettings.h"
#include "presentation/localisation/UniversalTest.h"

namespace TesselFramework {
namespace {

// Runs the geolocation retries, so they go on over frames whoever awaited the first query.
class LocationRoutines : public TMonoSingleton<LocationRoutines> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/LocationMgr";
};

// The sources return codes in whatever case they use, while the checks below compare with
// upper-case literals.
std::string UpperCountry(LocationMgr& mgr) {
  return base::ToUpperInvariant(mgr.GetCountryCode());
}

}  // namespace

// --- country ---------------------------------------------------------------------------------

const std::optional<LocationMgr::IpInfo>& LocationMgr::ipInfo() {
  // The flag limits the preference read to one attempt, even when nothing was saved or the text
  // could not be parsed. A later successful query fills m_IpInfo directly in OnLocationText.
  if (!m_IpInfo && !m_IpInfoRead) {
    m_IpInfoRead = true;
    const std::string saved = platform::Preferences::S().GetString(m_IpInfoKey);
    if (!saved.empty()) m_IpInfo = JsonHelper::ToObject<IpInfo>(saved);
  }
  return m_IpInfo;
}

// The first source with a non-empty code wins: the geolocation answer, saved or fresh, then the
// SIM card, then the locale. The code is returned in the source's own case, and is empty when none
// of them knows a country.
std::string LocationMgr::GetCountryCode() {
  if (const auto& info = ipInfo(); info && !info->countryCode.empty()) {
    Log::i("GetCountryCode ip:" + info->countryCode, Log::Game);
    return info->countryCode;
  }
  AndroidNativeHelper& native = AndroidNativeHelper::S();
  if (std::string sim = native.GetCountryFromSim(); !sim.empty()) {
    Log::i("GetCountryCode sim card:" + sim, Log::Game);
    return sim;
  }
  // The locale's country is also the system region on this platform, so it is the last source.
  if (std::string locale = native.GetCountryFormResources(); !locale.empty()) {
    Log::i("GetCountryCode resource:" + locale, Log::Game);
    return locale;
  }
  return {};
}

// The number in UniversalTest::country is an alternative to the real country, not a replacement:
// with country 2 on a device in "BR", both this check and CheckIsMexico are true.
bool LocationMgr::CheckIsBrazil() {
  return UpperCountry(*this) == "BR" || MainGame::UniversalTest::country == 1;
}
bool LocationMgr::CheckIsMexico() {
  return UpperCountry(*this) == "MX" || MainGame::UniversalTest::country == 2;
}
bool LocationMgr::CheckIsIndonesia() {
  return UpperCountry(*this) == "ID" || MainGame::UniversalTest::country == 3;
}
bool LocationMgr::CheckIsAmerica() {
  return UpperCountry(*this) == "US" || MainGame::UniversalTest::country == 4;
}
// UniversalTest::country plays no part here or in the next check; only the detected code counts.
bool LocationMgr::CheckIsSpainAndChile() {
  const std::string code = UpperCountry(*this);
  return code == "ES" || code == "CL";
}
bool LocationMgr::CheckIsSpainAndAmericaAndFrench() {
  const std::string code = UpperCountry(*this);
  return code == "ES" || code == "US" || code == "FR";
}

// An empty list means no restriction. Entries must be upper case, since only the detected code is
// converted: "BR" can match, "br" cannot. With no known country the code is empty, and a normal
// list gives false.
bool LocationMgr::IsContain(const std::vector<std::string>& countries) {
  if (countries.empty()) return true;
  return std::find(countries.begin(), countries.end(), UpperCountry(*this)) != countries.end();
}

// Compares language codes, not countries, under the same rules as IsContain. The codes come from
// GetLanCode, so Indonesian is matched by "IN" and not by "ID".
bool LocationMgr::IsLan(const std::vector<std::string>& lans) {
  if (lans.empty()) return true;
  const std::string code = base::ToUpperInvariant(I18NMgr::GetLanCode(I18NMgr::S().language()));
  return std::find(lans.begin(), lans.end(), code) != lans.end();
}

// Fills only the country and returns a separate record; m_IpInfo and the preferences are not
// written with it.
LocationMgr::IpInfo LocationMgr::InitDefaultIpInfo() {
  IpInfo info;
  info.countryCode = GetCountryCode();
  Log::i("location default info:" + info.countryCode, Log::Framework);
  return info;
}

// The range is that of the language codes in I18NMgr. Vietnamese and Thai have codes there but are
// refused here, so Init moves a player with either of them to English.
bool LocationMgr::CheckHasLanguage(AllLanguage lan) {
  const auto value = static_cast<int32_t>(lan);
  return value >= 1 && value <= 16 && lan != AllLanguage::Vietnamese && lan != AllLanguage::Thai;
}

// --- language variants -----------------------------------------------------------------------

namespace {
// Asks the manager on each call, so the checks below follow a language switch at once.
bool Current(AllLanguage lan) {
  return I18NMgr::S().language() == lan;
}
}  // namespace

bool LocationMgr::IsPt() {
  return Current(AllLanguage::Portuguese);
}
bool LocationMgr::IsEs() {
  return Current(AllLanguage::Spanish);
}
bool LocationMgr::IsIn() {
  return Current(AllLanguage::Indonesian);
}
bool LocationMgr::IsFr() {
  return Current(AllLanguage::French);
}
bool LocationMgr::IsMs() {
  return Current(AllLanguage::Malaysia);
}
bool LocationMgr::IsTr() {
  return Current(AllLanguage::Turkish);
}
bool LocationMgr::IsRu() {
  return Current(AllLanguage::Russian);
}
bool LocationMgr::IsPl() {
  return Current(AllLanguage::Polish);
}
bool LocationMgr::IsUk() {
  return Current(AllLanguage::Ukrainian);
}
bool LocationMgr::IsDe() {
  return Current(AllLanguage::German);
}
bool LocationMgr::IsRo() {
  return Current(AllLanguage::Romanian);
}
bool LocationMgr::IsBg() {
  return Current(AllLanguage::Bulgarian);
}
bool LocationMgr::IsIt() {
  return Current(AllLanguage::Italian);
}
// True for whatever has no check of its own, so Vietnamese, Thai and an unknown value count as
// English too. A new language check has to be added to this list, or its language would be taken
// for English as well.
bool LocationMgr::IsEn() {
  return !IsPt() && !IsEs() && !IsIn() && !IsFr() && !IsMs() && !IsRu() && !IsTr() && !IsPl() &&
         !IsUk() && !IsDe() && !IsRo() && !IsBg() && !IsIt();
}

// --- start-up and geolocation ----------------------------------------------------------------

engine::Routine LocationMgr::Init() {
  // Gives each Init a fresh allowance of retries; OnLocationFailed counts them.
  m_ReLoadTimes = 0;
  I18NMgr& i18n = I18NMgr::S();
  // Done before the first wait, so code that runs in the following frames already sees a supported
  // language. This only stores and saves the choice: no table is loaded and no language event is
  // sent.
  if (!CheckHasLanguage(i18n.language())) i18n.set_language(AllLanguage::English);
  co_await engine::WaitFrame();
  // Comes before the geolocation query, so the language packs do not wait for its answer.
  InitNetLanInfos();
  co_await GetLocation(kFirstQueryTimeOut);
}

std::string LocationMgr::QueryUrl() {
  return LocationSettings::QueryUrl();
}

// Makes one attempt. A failure leads to OnLocationFailed, which may start this routine again with
// the retry time-out; the awaiting caller waits only for its own attempt.
engine::Routine LocationMgr::GetLocation(int timeOut) {
  const std::string url = QueryUrl();
  if (url.empty()) co_return;  // not configured: the device's country serves
  // Sent without the web request helpers' logging: in the test app mode they log whole
  // addresses, and this one carries the service key.
  std::shared_ptr<HalvarWebRequest> web = NetHelper::GetHalvarWebRequest(url, timeOut);
  // The local shared pointer keeps the request alive across the wait, because its result is read
  // afterwards.
  engine::AsyncOperation sent = web->SendWebRequest();
  co_await sent;
  if (web->succeeded()) {
    OnLocationText(web->text());
  } else {
    Log::ErrorLog_Net("location web error:" + web->error() +
                      ",code=" + std::to_string(web->responseCode()));
    OnLocationFailed();
  }
  Log::i("location init", Log::Net);
}

// A delivered answer can still be useless: one that cannot be parsed, or whose status is not
// "success", is handled like a failed request.
void LocationMgr::OnLocationText(const std::string& text) {
  std::optional<IpInfo> info = JsonHelper::ToObject<IpInfo>(text);
  Log::i("net location info:" + (info ? info->status + "," + info->countryCode : "unreadable"),
         Log::Net);
  if (info && info->status == "success") {
    m_IpInfo = std::move(info);
    // Saves the text as received, because ipInfo parses it again with the same type on a later
    // run. Only a successful answer gets this far, so a failure never overwrites a saved country.
    platform::Preferences::S().SetString(m_IpInfoKey, text);
    return;
  }
  OnLocationFailed();
}

void LocationMgr::OnLocationFailed() {
  // The counter passes at 0, 1 and 2, so the first query can be followed by three retries, four
  // requests in all, and the fourth failure ends here.
  if (m_ReLoadTimes > 2) return;
  ++m_ReLoadTimes;
  // Known information, including that saved by an earlier run, makes a retry needless.
  if (ipInfo()) return;
  // Without a host object no retry is started and the chain ends; GetCountryCode then goes on with
  // the SIM card and the locale.
  if (LocationRoutines* host = LocationRoutines::S()) {
    host->StartCoroutine(GetLocation(kRetryQueryTimeOut));
  }
}

}  // namespace TesselFramework
