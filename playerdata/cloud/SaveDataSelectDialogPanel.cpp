/*
 * Lets the player choose between the progress on the device and the progress in the cloud. On
 * opening, the figures of both sides are gathered into the same structure and written to two
 * matching columns, with the cloud side preselected. Select keeps the choice in m_IsCloud and
 * recolours the columns, and the use button acts on that flag by either restoring the cloud data
 * or keeping the local data.
 */
#include "playerdata/cloud/SaveDataSelectDialogPanel.h"

#include "config/PropEnum.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/SaveProgressData.h"
#include "playerdata/records/StampSaveData.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"

namespace MainGame {

namespace {

// The order here is the index order of Figures::values and of both text lists. Moving a name means
// moving the matching assignments in LocalFigures and CloudFigures, or a count would appear under
// the wrong icon.
constexpr const char* kFigureNames[] = {"coin",   "tip",    "search", "shuffle", "stamp",
                                        "ticket", "redgem", "crown",  "bluegem"};

std::vector<std::string> FigurePaths(const std::string& content, const std::string& side) {
  std::vector<std::string> paths;
  for (int i = 0; i < 9; ++i) {
    // Image numbers start at 1 while the names start at 0. For "+curContent" and "cur", i = 0
    // gives "animRoot/safeArea/+curContent/Img (1)/+curText_coin".
    paths.push_back("animRoot/safeArea/" + content + "/Img (" + std::to_string(i + 1) + ")/+" +
                    side + "Text_" + kFigureNames[i]);
  }
  return paths;
}

std::string LevelLine(int32_t level) {
  std::string word = TesselFramework::I18NMgr::S().GetCurrentLanguageStr("level_text");
  // The first letter upper-cased; the level words of every language start with a Latin or
  // Cyrillic letter whose capital the text helper knows.
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
  return word + " " + std::to_string(level);
}

}  // namespace

void SaveDataSelectDialogPanel::DescribeView(engine::ViewFields<SaveDataSelectDialogPanel>& v) {
  using P = SaveDataSelectDialogPanel;
  v.Include<BaseDialogPanel>();
  v.Bind<&P::animRoot>("animRoot");
  v.Bind<&P::closeBtn_Button>("animRoot/safeArea/+closeBtn").OnClick<&P::OnClickClose>();
  v.Bind<&P::useBtn_Button>("animRoot/safeArea/+useBtn").OnClick<&P::OnUseBtnClick>();
  v.Bind<&P::currentTitle>("animRoot/safeArea/+currentTitle");
  v.Bind<&P::curContent>("animRoot/safeArea/+curContent");
  v.Bind<&P::curLevelImg>("animRoot/safeArea/+curContent/+curLevelImg");
  v.Bind<&P::curLevelText>("animRoot/safeArea/+curContent/+curLevelImg/+curLevelText");
  v.Bind<&P::curSelectImg>("animRoot/safeArea/+curContent/+curSelectImg");
  v.Bind<&P::curSelectBtn_Button>("animRoot/safeArea/+curContent/+curSelectBtn")
      .OnClick<&P::OnCurSelect>();
  v.Bind<&P::cloudTitle>("animRoot/safeArea/+cloudTitle");
  v.Bind<&P::cloudContent>("animRoot/safeArea/+cloudContent");
  v.Bind<&P::cloudLevelImg>("animRoot/safeArea/+cloudContent/+cloudLevelImg");
  v.Bind<&P::cloudLevelText>("animRoot/safeArea/+cloudContent/+cloudLevelImg/+cloudLevelText");
  v.Bind<&P::cloudSelectImg>("animRoot/safeArea/+cloudContent/+cloudSelectImg");
  v.Bind<&P::cloudSelectBtn_Button>("animRoot/safeArea/+cloudContent/+cloudSelectBtn")
      .OnClick<&P::OnCloudSelect>();
  // Static, so the paths are built on the first call and outlive it. Both lists hold nine entries,
  // which the fixed indices below rely on.
  static const std::vector<std::string> cur = FigurePaths("+curContent", "cur");
  static const std::vector<std::string> cloud = FigurePaths("+cloudContent", "cloud");
  v.Bind<&P::curTexts>({cur[0], cur[1], cur[2], cur[3], cur[4], cur[5], cur[6], cur[7], cur[8]});
  v.Bind<&P::cloudTexts>(
      {cloud[0], cloud[1], cloud[2], cloud[3], cloud[4], cloud[5], cloud[6], cloud[7], cloud[8]});
}

// Gives the position, counted from 1, of the last need that the season's gems reach. With needs
// {10, 20, 30} and 25 gems, 10 and 20 are reached and the result is 2. It equals the number of
// crowns earned only if the needs are in ascending order, because the loop does not stop at the
// first need that is missed. A season without an entry, or with zero or fewer gems, gives 0.
int32_t SaveDataSelectDialogPanel::GetCrownCount(const std::map<int32_t, int32_t>& seasonGems,
                                                 int32_t seasonId,
                                                 const std::vector<int32_t>& crownNeeds) {
  auto it = seasonGems.find(seasonId);
  if (it == seasonGems.end() || it->second <= 0) return 0;
  int32_t count = 0;
  for (size_t i = 0; i < crownNeeds.size(); ++i) {
    if (crownNeeds[i] <= it->second) count = static_cast<int32_t>(i) + 1;
  }
  return count;
}

SaveDataSelectDialogPanel::Figures SaveDataSelectDialogPanel::LocalFigures() {
  const SaveDataMgr& registry = SaveDataMgr::S();
  const PropMgr& props = PropMgr::S();
  const StampSaveData& stamps = registry.GetStampSaveData();
  Figures f;
  f.level = registry.GetLevelData().levelNum;
  f.values[0] = props.GetPropCount(PropEnum::Coin);
  f.values[1] = props.GetPropCount(PropEnum::Tip);
  f.values[2] = props.GetPropCount(PropEnum::Search);
  f.values[3] = props.GetPropCount(PropEnum::Shuffle);
  // While the stamp feature is locked on this device, stamps and tickets both show 0, whatever the
  // records hold.
  f.values[4] = stamps.unlocked ? static_cast<int32_t>(stamps.unlockStamps.size()) : 0;
  f.values[5] = stamps.unlocked ? props.GetPropCount(PropEnum::Ticket) : 0;
  f.values[6] = props.GetPropCount(PropEnum::Diamond);
  // Crowns and season gems come from the tournament's season configuration, which this build
  // does not have yet: both sides show 0.
  return f;
}

SaveDataSelectDialogPanel::Figures SaveDataSelectDialogPanel::CloudFigures() {
  // Fills the same slots as LocalFigures from the cloud copy that NetSaveDataMgr holds, so that
  // copy should be loaded before the panel opens.
  const NetSaveDataMgr& net = NetSaveDataMgr::S();
  Figures f;
  f.level = net.GetCloudLevelNum();
  f.values[0] = net.GetCloudPropData(static_cast<int32_t>(PropEnum::Coin));
  f.values[1] = net.GetCloudPropData(static_cast<int32_t>(PropEnum::Tip));
  f.values[2] = net.GetCloudPropData(static_cast<int32_t>(PropEnum::Search));
  f.values[3] = net.GetCloudPropData(static_cast<int32_t>(PropEnum::Shuffle));
  // The cloud copy may have no stamp record, in which case the pointer is null and the count is 0.
  std::shared_ptr<StampSaveData> stamps = net.GetCloudStampData();
  f.values[4] = stamps ? static_cast<int32_t>(stamps->unlockStamps.size()) : 0;
  f.values[5] = net.GetCloudPropData(static_cast<int32_t>(PropEnum::Ticket));
  f.values[6] = net.GetCloudPropData(static_cast<int32_t>(PropEnum::Diamond));
  return f;
}

void SaveDataSelectDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The back key only closes the panel. It makes no choice, so neither the restore nor
  // UseLocalNoRestore is started from here.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<SaveDataSelectDialogPanel>(this)] {
                                              if (auto* dialog = self.get())
                                                dialog->CloseSelfPanel();
                                            });
}

void SaveDataSelectDialogPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  if (base::Service<PlayerDataHost>::IsWired())
    PlayerDataHost::Current().Report("data_sycn_popup_show");
  // Both sides are read again at every opening, so a reopened panel shows current counts.
  Show(LocalFigures(), curLevelText.get(), curTexts);
  Show(CloudFigures(), cloudLevelText.get(), cloudTexts);
  // Sets the starting choice through the same path as a click, which also clears a choice left
  // over from an earlier opening.
  OnCloudSelect();
}

void SaveDataSelectDialogPanel::Show(
    const Figures& figures, TesselFramework::MyText* level,
    const std::vector<engine::Ref<TesselFramework::MyText>>& texts) {
  if (level) level->set_text(LevelLine(figures.level));
  // Bounded by both lists, so a column with fewer texts than figures, or the reverse, is filled as
  // far as the two match.
  for (size_t i = 0; i < texts.size() && i < figures.values.size(); ++i) {
    if (auto* text = texts[i].get()) text->set_text(std::to_string(figures.values[i]));
  }
}

void SaveDataSelectDialogPanel::Select(bool cloud) {
  // OnUseBtnClick reads this flag and nothing else to tell the sides apart, so the flag and the
  // colours below have to change together.
  m_IsCloud = cloud;
  const engine::Color on{1, 1, 1, 1};
  // The side not chosen is tinted a greyish blue at full opacity, so its figures stay readable for
  // comparison.
  const engine::Color off{0.72f, 0.74f, 0.78f, 1};
  for (engine::Image* image : {currentTitle.get(), curContent.get(), curLevelImg.get()})
    if (image) image->set_color(cloud ? off : on);
  for (engine::Image* image : {cloudTitle.get(), cloudContent.get(), cloudLevelImg.get()})
    if (image) image->set_color(cloud ? on : off);
  // Exactly one of the two marks is meant to show, so they get opposite values of the same flag.
  if (auto* mark = curSelectImg.get()) mark->gameObject()->SetActive(!cloud);
  if (auto* mark = cloudSelectImg.get()) mark->gameObject()->SetActive(cloud);
}

void SaveDataSelectDialogPanel::OnCurSelect() {
  Select(false);
}

void SaveDataSelectDialogPanel::OnCloudSelect() {
  Select(true);
}

void SaveDataSelectDialogPanel::OnUseBtnClick() {
  if (base::Service<PlayerDataHost>::IsWired())
    PlayerDataHost::Current().Report("click_sycn_popup_use_this_save", "type", m_IsCloud ? 1 : 0);
  if (m_IsCloud) {
    // The restore is started once: a further press while m_IsUsing is set returns before a second
    // one can begin.
    if (m_IsUsing) return;
    m_IsUsing = true;
    NetSaveDataMgr::Run(NetSaveDataMgr::S().RestoreNetData());
    CloseSelfPanel();
  } else {
    CloseSelfPanel();
    // This goes to the manager and needs nothing from the panel, which has already been told to
    // close.
    NetSaveDataMgr::S().UseLocalNoRestore();
  }
}

}  // namespace MainGame
