#include "flow/shared/FlowHost.h"

#include "base/CaseMap.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/LocationMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {
namespace {

std::shared_ptr<FlowHost>& Installed() {
  static std::shared_ptr<FlowHost> host;
  return host;
}

}  // namespace

FlowHost& FlowHost::Current() {
  static FlowHost standIn;
  return Installed() ? *Installed() : standIn;
}

void FlowHost::Install(std::shared_ptr<FlowHost> host) {
  Installed() = std::move(host);
}

AllLanguage FlowHost::CurrentLanguage() const {
  return PlayerDataHost::Current().CurrentLanguage();
}

std::string FlowHost::Localise(const std::string& key) const {
  return PlayerDataHost::Current().Localise(key);
}

bool FlowHost::IsEn() const {
  switch (CurrentLanguage()) {
    case AllLanguage::Spanish:
    case AllLanguage::Indonesian:
    case AllLanguage::Portuguese:
    case AllLanguage::French:
    case AllLanguage::Malaysia:
    case AllLanguage::Turkish:
    case AllLanguage::Russian:
    case AllLanguage::Polish:
    case AllLanguage::Ukrainian:
    case AllLanguage::German:
    case AllLanguage::Romanian:
    case AllLanguage::Bulgarian:
    case AllLanguage::Italian:
      return false;
    default:
      return true;
  }
}

std::string FlowHost::CountryCode() const {
  return base::ToUpperInvariant(TesselFramework::LocationMgr::S().GetCountryCode());
}

bool FlowHost::CheckIsSpainAndChile() const {
  const std::string country = CountryCode();
  return country == "ES" || country == "CL";
}

base::DateTime FlowHost::ServerTime() const {
  return PlayerDataHost::Current().ServerTime();
}

std::string FlowHost::RemoteConfigValue(const std::string& key) const {
  return RemoteConfigDefault(key);
}

std::string FlowHost::RemoteConfigDefault(const std::string& key) {
  if (key == "level_clean_coins_config") {
    return R"([{"end":15,"coins":25},{"end":40,"coins":20},{"end":100,"coins":15},)"
           R"({"end":200,"coins":10},{"end":500,"coins":5}])";
  }
  return {};
}

void FlowHost::ReportEventByConfig(const std::string& eventName, bool single, bool /*isLog*/) {
  EventReportMgr::S().ReportEvent(eventName, EventPlatform::Firebase, single);
}

void FlowHost::ReportEvent(const std::string& eventName,
                           const std::vector<EventParameter>& parameters) {
  EventReportMgr::S().ReportEvent(eventName, parameters, EventPlatform::Firebase, false);
}

int32_t FlowHost::CurrentLevelNum() const {
  return SaveDataMgr::S().GetLevelData().levelNum;
}

int32_t FlowHost::CurrentThemeColor() const {
  const auto& theme = SaveDataMgr::S().GetLevelData().currentTheme;
  return theme && theme->color > 0 ? theme->color : 1;
}

void FlowHost::TournamentOnUnlock() {
  SaveDataMgr::S().GetGameData().SetTournamentUnlock();
}

void FlowHost::QueueSurpriseGiftsPanel(std::function<void()> onClose) {
  if (onClose) onClose();
}

}  // namespace MainGame
