/*
 * Draws one topic card and carries out a tap on it. Init stores the topic id and its row and calls
 * UpdateUI, which has TopicRules work out the card's state from the save record and then fills the
 * view. ItemClick asks TopicRules again, with the current coin count, and starts the level,
 * unlocks the topic or reports the shortage. UpdateUI also caches the level that a later tap
 * starts, so it has to run again after the record changes.
 */
#include "home/topics/LevelThemeNewItem.h"

#include "config/SkinAndAvatarTables.h"
#include "config/TableMgr.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/shared/GameUtility.h"
#include "home/topics/TopicRules.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "puzzle/board/BlockSkin.h"
#include "services/EventReportMgr.h"

namespace MainGame {

void LevelThemeNewItem::DescribeView(engine::ViewFields<LevelThemeNewItem>& v) {
  v.Bind<&LevelThemeNewItem::itemBtn>("").OnClick<&LevelThemeNewItem::ItemClick>();
  v.Bind<&LevelThemeNewItem::icon>("+icon");
  // Same node as the icon above: the Image and the BlockSkin are two components of one object, and
  // UpdateUI drives one or the other.
  v.Bind<&LevelThemeNewItem::iconSkin>("+icon");
  v.Bind<&LevelThemeNewItem::title>("+title");
  v.Bind<&LevelThemeNewItem::progress>("+progress");
  v.Bind<&LevelThemeNewItem::finishIcon>("+finishIcon");
  v.Bind<&LevelThemeNewItem::lockBg>("+lockBg");
  v.Bind<&LevelThemeNewItem::costIcon>("+lockBg/+costIcon");
  v.Bind<&LevelThemeNewItem::price>("+lockBg/+price");
}

void LevelThemeNewItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

ThemeSaveData* LevelThemeNewItem::GetLevelData() {
  return SaveDataMgr::S().GetThemeLevelData();
}

void LevelThemeNewItem::Init(int32_t configIndex, int32_t topicId) {
  _id = topicId;
  const auto& rows = LevelConfigMgr::S().themeLevelConfigs();
  // The sign is tested before the cast, since a negative index would become a huge size_t. An
  // index out of range leaves _config as it was.
  if (configIndex >= 0 && static_cast<size_t>(configIndex) < rows.size()) {
    _config = rows[static_cast<size_t>(configIndex)];
  }
  UpdateUI();
}

bool LevelThemeNewItem::IsUnlock() const {
  const ThemeSaveData* record = GetLevelData();
  return record && record->IsThemeUnlocked(_id);
}

bool LevelThemeNewItem::IsFinished() const {
  const ThemeSaveData* record = GetLevelData();
  return record && record->IsThemeFinished(_id);
}

void LevelThemeNewItem::UpdateUI() {
  const TopicRules::Card card = TopicRules::NewCard(_config, GetLevelData());
  if (engine::Text* t = title.get()) t->set_text(_config.category);
  if (engine::GameObject* lock = lockBg.get()) lock->SetActive(!card.unlocked);
  if (engine::Text* p = price.get()) p->set_text(std::to_string(_config.needCoin));
  _level = card.level;
  engine::Text* text = progress.get();
  if (text) {
    text->set_text(card.progress);
    // Two switches work on this text: the object is active while the topic is unlocked, and the
    // component is disabled below for a finished topic in the skin group.
    text->gameObject()->SetActive(card.unlocked);
  }
  if (GameUtility::IsTestTopicBlockSkin()) {
    if (UI::Board::BlockSkin* skin = iconSkin.get()) skin->Refresh(_id);
    if (engine::GameObject* done = finishIcon.get()) done->SetActive(card.finished);
    if (text) text->set_enabled(!card.finished);
    return;
  }
  if (engine::GameObject* done = finishIcon.get()) done->SetActive(false);
  // Cards are reused, so this undoes a disabled text left by an earlier refresh in the skin
  // branch.
  if (text) text->set_enabled(true);
  const auto table = TableMgr::GetDataConfig<ThemeLevelDataConfig>();
  const ThemeLevelDataConfigClass* row = table ? table->Get(_id) : nullptr;
  if (!row) return;  // no icon row: the template's icon stays
  if (auto sprite = TesselFramework::SpriteLoader::S().GetSpriteByName(row->iconName)) {
    if (engine::Image* image = icon.get()) image->set_sprite(sprite);
  }
}

void LevelThemeNewItem::ItemClick() {
  PropMgr& props = PropMgr::S();
  switch (TopicRules::Tap(_config, GetLevelData(), props.GetPropCount(PropEnum::Coin))) {
    case TopicRules::TapAction::Nothing:
      return;
    case TopicRules::TapAction::Play:
      // _level comes from the last UpdateUI, whereas the decision to play was just made from the
      // record.
      GameMgr::S().TryStartThemeLevel(_id, _level);
      return;
    case TopicRules::TapAction::UnlockFree:
      OnUnlock();
      return;
    case TopicRules::TapAction::UnlockPaid:
      props.CostProp(PropEnum::Coin, _config.needCoin, true);
      OnUnlock();
      EventReportMgr::S().ReportEvent("buy_block_theme_topic", "type", _id);
      return;
    case TopicRules::TapAction::TooFewCoins:
      EventReportMgr::S().ReportEventByConfig("insufficient_coin");
      return;
  }
}

void LevelThemeNewItem::OnUnlock() {
  // The record changes first, so the redraw drops the lock and picks up the level for the next
  // tap.
  if (ThemeSaveData* record = GetLevelData()) record->AddUnlockedTheme(_id);
  UpdateUI();
}

}  // namespace MainGame
