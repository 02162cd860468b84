#pragma once
// LevelThemeNewItem: one card of the special-topic list (LevelThemeNewPanel): the topic's title,
// its price while locked, how many of its levels are done, and its picture: the topic's tile
// skin in the topic-skin group (with a done mark once finished), else its icon of
// ThemeLevelDataConfig (a topic without an icon row keeps the template's icon).
//
// Rules (TopicRules): the card starts the record's next level of the topic, 1 without one, at
// most levelNums + 1; its text is "{0}/{1}" with that level - 1 and levelNums. A tap:
//   finished                nothing
//   unlocked                GameMgr.TryStartThemeLevel(id, level) (the list closes)
//   locked, needCoin <= 0   unlocked at once
//   locked, enough coins    needCoin coins spent, unlocked, "buy_block_theme_topic" {type: id}
//   locked, too few coins   "insufficient_coin" by configuration; stays locked
// The card reads the record of the current language at every look, so a language change or a
// win shows at the next refresh. Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "flow/levels/FixBoardNetData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace UI::Board {
class BlockSkin;
}

namespace MainGame {

class ThemeSaveData;

class LevelThemeNewItem : public engine::Cloneable<LevelThemeNewItem> {
 public:
  static constexpr std::string_view kComponentName = "LevelThemeNewItem";
  static void DescribeView(engine::ViewFields<LevelThemeNewItem>& v);

  engine::Ref<engine::Button> itemBtn;
  engine::Ref<engine::GameObject> lockBg;
  engine::Ref<engine::Image> costIcon;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> icon;
  engine::Ref<UI::Board::BlockSkin> iconSkin;  // the icon's BlockSkin (topic-skin group)
  engine::Ref<engine::Text> progress;
  engine::Ref<engine::GameObject> finishIcon;

  // The card of row `configIndex` of the current topic rows, topic `topicId`.
  void Init(int32_t configIndex, int32_t topicId);
  void UpdateUI();
  void ItemClick();
  bool IsUnlock() const;
  bool IsFinished() const;
  void OnUnlock();
  // The record of the current language (null for a language without topics).
  static ThemeSaveData* GetLevelData();

  int32_t id() const { return _id; }
  int32_t level() const { return _level; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int32_t _id = 0;
  int32_t _level = 1;
  LevelThemeConfig _config;
};

}  // namespace MainGame
