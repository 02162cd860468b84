#pragma once
// GridLetterTile: one board cell's letter tile. The grid sets it up, selects, hints, moves and
// removes it; the entry animation plays its intros. Tiles are pooled copies of the template
// "UI/Board/GridLetterTile" in the pool "letterTilePool" (LetterTilePool).
//
// Looks (SetSelected, ShowHint, HideHint): "on" is selected or hinted: the selected background
// and letter colour; a hinted tile keeps that look when deselected but loses its star effect.
// The normal background is the theme's "_block_<colour>" sprite once SetColors has run.
//
// Life: out of the pool uninitialised; the first Setup applies colours and the block skin; a
// Setup also clears hint and selection; Remove scales to 0 over 0.2 s and calls its callback
// once (a second Remove before the end replaces the callback); Reset stops everything and
// returns the tile to the pool. Every tween and routine of a tile targets or runs on it, so
// nothing touches a tile after it is destroyed or pooled.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "puzzle/board/LetterTile.h"

namespace engine {
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Sprite;
class Text;
}  // namespace engine

namespace UI::Board {

class BlockSkin;

// The theme-change listener; theme changes reach the tiles through the grid.
class IThemeChange {
 public:
  virtual ~IThemeChange() = default;
  virtual void OnThemeChanged() = 0;
};

class GridLetterTile : public engine::Cloneable<GridLetterTile, LetterTile>, public IThemeChange {
 public:
  static constexpr std::string_view kComponentName = "GridLetterTile";
  static constexpr const char* kPoolName = "letterTilePool";

  using FinishAction = std::function<void(engine::GameObject*)>;

  // --- template fields, in their order ---
  std::shared_ptr<engine::Sprite> normalBgSprite, selectBgSprite;
  engine::Color normalLetterColor = engine::Color::white();
  engine::Color selectedLetterColor = engine::Color::white();
  int shakeAmount = 4;
  float shakeForce = 14, shakeAnimDuration = 0.05f;
  int twistAmount = 2;
  float twistForce = 10, twistAnimDuration = 0.06f;
  int pulseAmount = 1;
  float pulseForce = 1.12f, pulseAnimDuration = 0.16f;
  float moveAnimDuration = 0.2f;  // seconds of a drop, shift or shuffle move
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  engine::Ref<engine::Text> skeletonWord;
  engine::Ref<engine::RectTransform> skeletonRect, baseRect;
  engine::Ref<BlockSkin> blockSkin;
  engine::Ref<engine::GameObject> oldGroup;
  // The green outline shown while a hint is revealed (the look's hint mark); optional.
  engine::Ref<engine::GameObject> hintOutline;
  float defaultWidth = 156;
  float defaultScale = 1.3f;

  // --- state ---
  engine::Vector3 StartPos() const { return m_StartPos; }
  bool IsHintDisplayed() const { return m_IsHintDisplayed; }
  bool initialized() const { return m_Initialized; }
  engine::Vector2 anchoredRestPos() const { return m_AnchoredPos; }
  engine::GameObject* tipStarEffect() const { return m_TipStarEffect.get(); }

  void Setup(char16_t letter, engine::Vector2 scale) override;
  void Initialize();
  void SetSelected(bool isSelected, bool justSelected);
  void ShowHint(bool animate);
  void HideHint(bool animate);
  void SetColors();
  void OnThemeChanged() override { SetColors(); }
  bool IsShowSkin() const;
  void SetBlockSkin(const std::string& text);
  // The tile's rectangle for sizing the grid, grown by the block skin's offset when one shows.
  engine::Rect GetRect() const;

  // Animated move to an anchored position (x and y over moveAnimDuration, linear); animFinished
  // runs when the y move ends. The resting position changes at once.
  void Move(engine::Vector2 toPos, FinishAction animFinished);
  void Remove(FinishAction animFinished);
  void Reset();
  void StopAllAnim();
  void Shake(int axis);
  void Twist();
  void HideTipEffect();
  void SetTipStarEffect(engine::GameObject* effect);

  // --- entry motions ---
  void EnterScaleAnim(float delay);
  // Lowers the local y by yOffset and tweens it back up over time (negative: falls from above).
  void DropAnim(engine::Vector3 targetPos, float yOffset, float time);
  // Assembles the tile from its fragments (skeleton animation "Red"); the letter shows at its
  // event "alpha".
  void RotationAnim();

  void NoviceSetAnchoredPos(engine::Vector2 pos) { m_AnchoredPos = pos; }
  // The skeleton's scale: baseRect width / defaultWidth x defaultScale.
  void UpdateScale();
  // The skeleton's fragments in the theme colour.
  void ChangeBg();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ApplyLook(bool on);
  void DoPulse();

  bool m_Initialized = false;
  engine::Vector2 m_Scale{1, 1};
  engine::Vector2 m_AnchoredPos;
  engine::Vector3 m_StartPos;
  bool m_IsHintDisplayed = false;
  engine::Ref<engine::GameObject> m_TipStarEffect;
  FinishAction m_AnimFinishAction;
};

}  // namespace UI::Board
