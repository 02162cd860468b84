#pragma once
// The older topic list's three cards (LevelThemePanel), on the common base LevelThemeItem, which
// keeps the row and the list and writes the title:
//   LevelThemeItemLocked    the price ("Free" when needCoin <= 0); a tap spends the coins (short
//                           of them: "insufficient_coin" by configuration, nothing else), unlocks,
//                           plays the lock's animation and "unlock_topic", and after the
//                           animation the list rebuilds; taps during the animation are ignored.
//                           This path sends no "buy_block_theme_topic".
//   LevelThemeItemUnlocked  the bar (level - 1) / levelNums and "({0}/{1})", the level at most
//                           levelNums; a tap starts that level. The card of the topic played
//                           last (GameMgr.playingThemeId, consumed) gets the highlight 0.4 s
//                           after it is made.
//   LevelThemeItemComplete  the check animation once, for the topic finished last
//                           (GameMgr.completeThemeId, consumed).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"
#include "flow/levels/FixBoardNetData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class LevelThemePanel;
struct ThemeLevelData;

class LevelThemeItem : public engine::Behaviour {
 public:
  // The card states, as the older list's `State`.
  static constexpr int32_t kLocked = 0;
  static constexpr int32_t kUnlocked = 1;
  static constexpr int32_t kComplete = 2;

  engine::Ref<engine::Text> title;
  int32_t State = kLocked;

  virtual void Init(const LevelThemeConfig& config, LevelThemePanel* panel);
  const LevelThemeConfig& config() const { return _config; }

 protected:
  LevelThemeConfig _config;
  engine::Ref<LevelThemePanel> _parent;
};

class LevelThemeItemLocked : public engine::Cloneable<LevelThemeItemLocked, LevelThemeItem> {
 public:
  static constexpr std::string_view kComponentName = "LevelThemeItemLocked";
  // The lock's opening: it grows and fades over this many seconds (its clip's length).
  static constexpr float kLockAnimSeconds = 0.4f;
  static void DescribeView(engine::ViewFields<LevelThemeItemLocked>& v);

  engine::Ref<engine::GameObject> Coin;
  engine::Ref<engine::GameObject> Free;
  engine::Ref<engine::Text> CoinNums;
  engine::Ref<engine::Button> unlockBtn;
  engine::Ref<engine::Transform> lockAnimation;

  void Init(const LevelThemeConfig& config, LevelThemePanel* panel) override;
  void OnClickUnlock();
  void OnUnlock();
  bool inUnlockAnimation() const { return _inUnlockAnimation; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine UnlockRoutine();
  bool _inUnlockAnimation = false;
};

class LevelThemeItemUnlocked : public engine::Cloneable<LevelThemeItemUnlocked, LevelThemeItem> {
 public:
  static constexpr std::string_view kComponentName = "LevelThemeItemUnlocked";
  static constexpr float kHighlightWait = 0.4f;  // s
  static void DescribeView(engine::ViewFields<LevelThemeItemUnlocked>& v);

  engine::Ref<engine::Image> Progess;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Button> ClickBtn;

  void Init(const LevelThemeConfig& config, LevelThemePanel* panel) override;
  void InitProgress(const std::shared_ptr<ThemeLevelData>& levelData,
                    engine::GameObject* effectObj);
  void OnClickPlay();
  int32_t level() const { return _level; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine Highlight(engine::Ref<engine::GameObject> effect);
  int32_t _level = 1;
};

class LevelThemeItemComplete : public engine::Cloneable<LevelThemeItemComplete, LevelThemeItem> {
 public:
  static constexpr std::string_view kComponentName = "LevelThemeItemComplete";
  static constexpr float kCheckSeconds = 0.33f;  // the check's pop
  static void DescribeView(engine::ViewFields<LevelThemeItemComplete>& v);

  engine::Ref<engine::Transform> checkAnimation;

  void Init(const LevelThemeConfig& config, LevelThemePanel* panel) override;
  bool checkPlayed() const { return _checkPlayed; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool _checkPlayed = false;
};

}  // namespace MainGame
