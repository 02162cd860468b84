/*
 * Builds a JSON snapshot of the topics from two sources: the saved record and progress held by the
 * managers, and whatever the topic panels show at this moment. TopicStateJson starts the object,
 * passes it through RecordJson for the saved part, then adds the level in play, the list, the pass
 * popup and the level browser. Nothing is changed on the way. Closed panels and a missing record
 * still yield their keys, with default values, so a reader can rely on the sections being there.
 */
#include "home/topics/TopicStateDump.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "home/topics/LevelSelectPanel.h"
#include "home/topics/LevelThemeItems.h"
#include "home/topics/LevelThemeNewItem.h"
#include "home/topics/LevelThemeNewPanel.h"
#include "home/topics/LevelThemePanel.h"
#include "home/topics/TopicLevelPassPanel.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

namespace {

using nlohmann::json;

// Takes the object by value and hands it back, so the caller moves it in and assigns the result.
// The record's keys end up at the top level beside "language", not in an object of their own.
json RecordJson(json out) {
  const ThemeSaveData* record = SaveDataMgr::S().GetThemeLevelData();
  out["hasRecord"] = record != nullptr;
  out["unlocked"] = record ? json(record->unlockedThemes) : json::array();
  out["finished"] = record ? json(record->finishedThemes) : json::array();
  out["selectTopicSkinId"] = record ? record->selectTopicSkinId : 0;
  json entries = json::array();
  if (record) {
    for (const auto& entry : record->playingLevelDatas) {
      // Empty slots in the saved list are left out, so the array can be shorter than the list.
      if (!entry) continue;
      entries.push_back({{"themeId", entry->themeId},
                         {"level", entry->level},
                         {"inPlay", entry->levelProgress != nullptr}});
    }
  }
  out["entries"] = std::move(entries);
  return out;
}

// Describes one list at most: the older panel is looked up only when the new one is not found.
// Without a UI manager or an open list the defaults are returned, with "open" false and no cards.
json ListJson(TesselFramework::UIMgr* ui) {
  json list = {{"open", false}, {"kind", ""}, {"cards", json::array()}};
  if (!ui) return list;
  if (LevelThemeNewPanel* panel = ui->FindPanel<LevelThemeNewPanel>()) {
    list["open"] = true;
    list["kind"] = "new";
    for (const auto& ref : panel->items()) {
      LevelThemeNewItem* item = ref.get();
      if (!item) continue;
      list["cards"].push_back({{"id", item->id()},
                               {"level", item->level()},
                               {"progress", item->progress.get() ? item->progress->text() : ""},
                               {"unlocked", item->IsUnlock()},
                               {"finished", item->IsFinished()},
                               {"shown", item->gameObject()->activeSelf()}});
    }
  } else if (LevelThemePanel* old = ui->FindPanel<LevelThemePanel>()) {
    list["open"] = true;
    list["kind"] = "old";
    for (LevelThemeItem* item : old->Items()) {
      // The older item keeps its condition in State, so both flags are derived from it: a complete
      // topic reports unlocked and finished, a locked one neither.
      json card = {{"id", item->config().id},
                   {"level", 0},
                   {"progress", ""},
                   {"unlocked", item->State != LevelThemeItem::kLocked},
                   {"finished", item->State == LevelThemeItem::kComplete}};
      // Only this item type carries a level and a progress text; other cards keep level 0 and an
      // empty text.
      if (auto* unlocked = dynamic_cast<LevelThemeItemUnlocked*>(item)) {
        card["level"] = unlocked->level();
        if (unlocked->ProgressText.get()) card["progress"] = unlocked->ProgressText->text();
      }
      list["cards"].push_back(std::move(card));
    }
  }
  return list;
}

}  // namespace

json TopicStateJson() {
  const GameMgr& game = GameMgr::S();
  const GameProgressMgr& progress = GameProgressMgr::S();
  json out = {{"language",
               std::string(MainGame::EnumMemberName(TesselFramework::I18NMgr::S().language()))}};
  out = RecordJson(std::move(out));
  json playing = {{"themeId", -1}, {"level", 0}};
  // Outside a topic level the progress manager is not asked, and -1 and 0 stay.
  if (game.isInThemeLevel) {
    playing["themeId"] = progress.CurrentLevelThemeId();
    const auto play = progress.CurrentThemeProgress();
    playing["level"] = play ? play->level : 0;
  }
  out["playing"] = std::move(playing);
  TesselFramework::UIMgr* ui = TesselFramework::UIMgr::S();
  out["list"] = ListJson(ui);
  json pass = {{"open", false}};
  // A null UI manager is treated like a closed panel, here and for the browser below.
  if (TopicLevelPassPanel* panel = ui ? ui->FindPanel<TopicLevelPassPanel>() : nullptr) {
    // The fill is read from the image itself, so during the opening animation it lies between the
    // start and end values.
    pass = {{"open", true},
            {"themeId", panel->themeId()},
            {"level", panel->level()},
            {"text", panel->progressText.get() ? panel->progressText->text() : ""},
            {"fill", panel->progressImg.get() ? panel->progressImg->fillAmount() : 0.0f}};
  }
  out["pass"] = std::move(pass);
  json browser = {{"open", false}};
  if (LevelSelectPanel* panel = ui ? ui->FindPanel<LevelSelectPanel>() : nullptr) {
    browser = {
        {"open", true}, {"chapters", panel->chapterCount()}, {"target", panel->targetChapter()}};
  }
  out["browser"] = std::move(browser);
  return out;
}

}  // namespace MainGame
