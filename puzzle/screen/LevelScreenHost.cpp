/*
 * A host that answers from memory: inventory, guides and reported words live in members, while
 * many actions just append a short line to m_Calls and analytics names go to m_Events. Slot owns
 * the current host, and Install puts the same object into the controller's slot so both sides
 * share one state. Some calls do reach the running game, through the open MainGamePanel, the panel
 * manager or the ads manager.
 */
#include "puzzle/screen/LevelScreenHost.h"

#include <algorithm>

#include "presentation/panels/UIMgr.h"
#include "puzzle/screen/MainGamePanel.h"
#include "services/AdsMgr.h"

namespace MainGame {
namespace {

// The default host is made on first use, even when that use is Install, which then replaces it in
// both slots.
std::shared_ptr<LevelScreenHost>& Slot() {
  // The first stand-in answers for the controller too, so that both see the same tutorial
  // level and player.
  static std::shared_ptr<LevelScreenHost> host = [] {
    auto made = std::make_shared<LevelScreenHost>();
    UI::LevelPlayHost::Install(made);
    return made;
  }();
  return host;
}

}  // namespace

LevelScreenHost& LevelScreenHost::Current() {
  return *Slot();
}

void LevelScreenHost::Install(std::shared_ptr<LevelScreenHost> host) {
  // Null brings in a fresh default instead of emptying the slot, so Current has an object to
  // dereference. References obtained from Current do not keep the replaced host alive.
  Slot() = host ? std::move(host) : std::make_shared<LevelScreenHost>();
  UI::LevelPlayHost::Install(Slot());
}

int32_t LevelScreenHost::PropCount(int32_t prop) const {
  auto it = m_Props.find(prop);
  // An unknown item counts as 0, and so does a negative stored count.
  return it == m_Props.end() ? 0 : std::max(0, it->second);
}

void LevelScreenHost::ReactionProp(int32_t prop, int32_t price) {
  ReportEventByConfig("insufficient_coin");
  m_Calls.push_back("reaction " + std::to_string(prop) + " " + std::to_string(price));
  OpenFreeCoinsDialog();
}

void LevelScreenHost::RefreshLightningPropCount(int32_t delta) {
  // Spending more than is held stops at zero: 1 with a delta of -3 gives 0.
  m_Lightning = std::max(0, m_Lightning + delta);
}

void LevelScreenHost::SetSplashUnlocked() {
  m_SplashUnlocked = true;
  // Assigned, not added: whatever count was there becomes 1.
  m_Lightning = 1;
}

// Flags are only ever raised here; any other booster type leaves all three as they were.
void LevelScreenHost::SetGuideShown(BoosterType type) {
  if (type == BoosterType::Search) m_Guides.search = true;
  if (type == BoosterType::Shuffle) m_Guides.shuffle = true;
  if (type == BoosterType::Tips) m_Guides.tips = true;
}

bool LevelScreenHost::IsReportWord(int32_t level, const std::string& word) const {
  // The key is the pair of level and word, so reporting a word in one level leaves it unreported
  // in another.
  return m_Reported.contains({level, word});
}

void LevelScreenHost::ReportWord(int32_t level, const std::string& word) {
  m_Reported.insert({level, word});
}

void LevelScreenHost::FinishNoviceLevel() {
  ++m_PlayCount;
  m_Calls.push_back("next level");
}

void LevelScreenHost::ShowReward(const std::string& scene, std::function<void(bool)> done) {
  m_Calls.push_back("reward " + scene);
  // The callback runs before this call returns and hears that the ad was not watched, so callers
  // must be ready for it at once.
  if (done) done(false);
}

void LevelScreenHost::TryShowDictionaryInfo(int32_t scene, const std::string& word) {
  m_Calls.push_back("dictionary " + std::to_string(scene) + " " + word);
}

std::optional<WordDefinitions> LevelScreenHost::FindDefinitions(const std::string&) const {
  return std::nullopt;
}

// Both parameters are taken by value so that the coroutine owns them however late it is run. It
// awaits nothing: done(false) is called and the routine ends.
engine::Routine LevelScreenHost::SendWordReport(std::string word, std::function<void(bool)> done) {
  m_Calls.push_back("report " + word);
  if (done) done(false);
  co_return;
}

void LevelScreenHost::OpenDialog(int32_t uiid, TesselFramework::PanelArgs args) {
  // Recorded first, so the call is noted even when there is no panel manager to open the dialog.
  m_Calls.push_back("dialog " + std::to_string(uiid));
  // A dialog the program has not registered is only logged by the panel manager.
  if (auto* mgr = TesselFramework::UIMgr::S())
    mgr->OpenDialogPanelById(uiid, TesselFramework::UIMgr::DialogShowType::Normal, true, {},
                             std::move(args));
}

void LevelScreenHost::UpdateFindExtra() {
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->RefreshFindExtra();
}

void LevelScreenHost::ShowFlySearch() {
  // Set before the bubble starts, and also when no screen is open.
  m_FlyIndex = 0;
  if (MainGamePanel* screen = MainGamePanel::Current()) screen->StartSearchFly();
}

void LevelScreenHost::ShowRewardFlyItem(int32_t item, engine::Vector3, engine::Vector3, int32_t) {
  m_Calls.push_back("fly " + std::to_string(item) + " to search");
}

bool LevelScreenHost::IsRewardAdReady() const {
  return SdkAdapter::AdsMgr::S().IsAdReady(SdkAdapter::AdType::Reward);
}

void LevelScreenHost::CollectLineObj(const std::vector<WordLineObjData>& objs,
                                     const LineObjPositions&) {
  // One entry per collectible, in list order; an empty list records nothing.
  for (const WordLineObjData& o : objs)
    m_Calls.push_back("collect " + o.ToString());
}

void LevelScreenHost::ReportEvent(const std::string& name, const std::vector<EventParameter>&) {
  // Only the name is kept; the parameters are dropped.
  m_Events.push_back(name);
}

}  // namespace MainGame
