/*
 * Stands in for five hosts of the game flow: each constructor reports a name to
 * base::ServicePlaceholders as wired, and nearly every method reports a use before it gives a
 * fixed answer. A callback passed in runs inside the call itself, so code that waits for a panel
 * or an animation continues at once. Two methods also change the game's state: the tournament
 * unlock writes the player record, and the congratulation dialog grants its rewards and sends an
 * event. The two stamp methods report nothing, because they pass the question on to
 * GameCollections.
 */
#include "app/services/placeholders/FlowPlaceholders.h"

#include <utility>

#include "base/ServicePlaceholders.h"
#include "collections/stamps/GameCollections.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"

namespace app::placeholders {
namespace {

using base::ServicePlaceholders;

// Each of these four names goes to Wired and Used alike, so both reports carry the same text.
constexpr const char* kTournament = "TournamentMgr";
constexpr const char* kTaskIcon = "TaskProgressIcon";
constexpr const char* kChristmas = "ChristmasMgr";
constexpr const char* kWordSearch = "SearchGameSystem";

// The panels not built yet.
constexpr const char* kMissionTip = "NewMissionFinishTipPanel";
// A built panel whose call reached the placeholder: the game's panels open those themselves.
constexpr const char* kUnwiredPanel = "FlowPanels";
// The same for the level-complete screen's built parts.
constexpr const char* kUnwiredLevelPass = "LevelPassHost";

}  // namespace

TournamentPlaceholder::TournamentPlaceholder() {
  ServicePlaceholders::Wired(kTournament);
}
bool TournamentPlaceholder::IsTournamentActive() const {
  ServicePlaceholders::Used(kTournament);
  return false;
}
void TournamentPlaceholder::TournamentOnUnlock() {
  ServicePlaceholders::Used(kTournament);
  // The flag lives in the saved game data, not in this object, which keeps no state of its own.
  MainGame::SaveDataMgr::S().GetGameData().SetTournamentUnlock();
}
int32_t TournamentPlaceholder::GetCurSeasonId() const {
  ServicePlaceholders::Used(kTournament);
  // Negative, so it differs from season 0 and from any positive id.
  return -1;
}
base::DateTime TournamentPlaceholder::GetSeasonStartTime(int32_t) const {
  ServicePlaceholders::Used(kTournament);
  // The earliest date for any season id. A test for "has the season started" against it comes out
  // true, so IsTournamentActive has to be asked first.
  return base::DateTime::MinValue();
}
void TournamentPlaceholder::UpNewTour() {
  ServicePlaceholders::Used(kTournament);
}

SeasonalEventsPlaceholder::SeasonalEventsPlaceholder() {
  ServicePlaceholders::Wired(kChristmas);
}
int32_t SeasonalEventsPlaceholder::GetChristmasCount() const {
  ServicePlaceholders::Used(kChristmas);
  return 2;
}
int32_t SeasonalEventsPlaceholder::CreateStampTicketCount() const {
  return MainGame::GameCollections::CreateStampTicketCount();
}
bool SeasonalEventsPlaceholder::IsStampActivityGmOpen() const {
  return MainGame::GameCollections::IsStampActivityGmOpen();
}

SideModesPlaceholder::SideModesPlaceholder() {
  ServicePlaceholders::Wired(kWordSearch);
}
void SideModesPlaceholder::OnSearchGameUnlock() {
  ServicePlaceholders::Used(kWordSearch);
}

PanelsPlaceholder::PanelsPlaceholder() {
  // Announces the mission tip alone. kUnwiredPanel appears in the reports only once a call really
  // arrives here, which is the sign that a built panel was not overridden.
  ServicePlaceholders::Wired(kMissionTip);
}
void PanelsPlaceholder::OpenReviewPanel() {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::QueueSurpriseGiftsPanel(std::function<void()> onClose) {
  ServicePlaceholders::Used(kUnwiredPanel);
  // Nothing is queued: the callback runs on the caller's stack before this method returns, so the
  // caller must have finished its own state changes before the call.
  if (onClose) onClose();
}
void PanelsPlaceholder::QueueSplashUnlockDialog() {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::OpenVaultShopDialog() {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::OpenRewardCommonDialog(const std::vector<MainGame::PropItem>&, int32_t,
                                               bool) {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::QueueDictionaryDialog(int32_t, const std::string&) {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::QueueWordCheckerDialog(int32_t) {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::OpenNewMissionFinishTipPanel() {
  ServicePlaceholders::Used(kMissionTip);
}
void PanelsPlaceholder::OpenCongratulationDialog(const std::vector<MainGame::PropItem>& rewards) {
  ServicePlaceholders::Used(kUnwiredPanel);
  // The props are added before the event goes out, so a listener to AllFlyFinish that reads the
  // player's props finds the rewards already counted. An override that grants the rewards itself
  // must not call this version as well, or they are added twice.
  MainGame::PropMgr::S().AddProp(rewards, true);
  TesselFramework::EnumEventSystem::S().Send(MainGame::EventID::AllFlyFinish);
}
void PanelsPlaceholder::ShowFloatMsg(const std::string&) {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::OpenLevelThemePanel(bool, const std::vector<std::any>&) {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::CloseLevelThemePanel(bool) {
  ServicePlaceholders::Used(kUnwiredPanel);
}
void PanelsPlaceholder::PlayUpAnim(MainGame::PropEnum, int32_t, engine::GameObject*) {
  ServicePlaceholders::Used(kUnwiredPanel);
}

LevelPassPlaceholder::LevelPassPlaceholder() {
  // Only the star icon is announced; the other parts report under kUnwiredLevelPass when a call
  // reaches them.
  ServicePlaceholders::Wired(kTaskIcon);
}
engine::Routine LevelPassPlaceholder::InitThemes() {
  ServicePlaceholders::Used(kUnwiredLevelPass);
  // With nothing awaited, co_return makes this a coroutine that ends on its first run, so a caller
  // that waits for the themes goes on and finds Themes() empty.
  co_return;
}
std::vector<Model::ThemeConfig> LevelPassPlaceholder::Themes() const {
  ServicePlaceholders::Used(kUnwiredLevelPass);
  // A loop over the list does nothing; code that picks a single entry has to check the size first.
  return {};
}
std::shared_ptr<engine::Sprite> LevelPassPlaceholder::ThemeBackground(const Model::ThemeConfig&) {
  ServicePlaceholders::Used(kUnwiredLevelPass);
  // Null for every theme, so the result needs a test before it is dereferenced.
  return nullptr;
}
void LevelPassPlaceholder::UpdateTheme(const Model::ThemeConfig&) {
  ServicePlaceholders::Used(kUnwiredLevelPass);
}
void LevelPassPlaceholder::StartNextLevel() {
  ServicePlaceholders::Used(kUnwiredLevelPass);
}
void LevelPassPlaceholder::ShowReward(std::function<void(bool rewarded)> done) {
  ServicePlaceholders::Used(kUnwiredLevelPass);
  // Answers "not rewarded" before ShowReward returns; a caller that continues from this callback
  // would otherwise wait for ever.
  if (done) done(false);
}
void LevelPassPlaceholder::CompleteStarTask(int32_t) {
  ServicePlaceholders::Used(kUnwiredLevelPass);
}
void LevelPassPlaceholder::ShowTaskStars(bool) {
  ServicePlaceholders::Used(kTaskIcon);
}
void LevelPassPlaceholder::VaultIconOpen() {
  ServicePlaceholders::Used(kUnwiredLevelPass);
}
void LevelPassPlaceholder::VaultIconClose() {
  ServicePlaceholders::Used(kUnwiredLevelPass);
}
void LevelPassPlaceholder::PlayVaultCoinAnim(std::function<void()> arrived) {
  ServicePlaceholders::Used(kUnwiredLevelPass);
  // No coins fly, so their arrival is reported at once, inside the call.
  if (arrived) arrived();
}
void LevelPassPlaceholder::ShowToast(const std::string&) {
  ServicePlaceholders::Used(kUnwiredLevelPass);
}

}  // namespace app::placeholders
