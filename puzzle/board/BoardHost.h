#pragma once
// What the board's view (the grid, the tiles and the entry animation) needs of the game around
// it that sits above the puzzle folder: the level in play and its saving writes, the game
// manager's input flag, the player's block skin, the theme colour and its sprites, the A/B
// switches of the intros, the bonus-word test, analytics and the crash reporter, sounds and
// screen effects. An interface: the program wires the game's implementation in its composition
// root, the template viewer its preview answers, a test its stand-in.
//
//   if (BoardHost::Current().ReadyToClick()) ...;
//   base::Service<BoardHost>::Wire(std::make_shared<MyHost>());   // the composition root
//
// Main thread only.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/Service.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "puzzle/model/LevelProgress.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace UI::Board {

class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // The wired host; throws base::ServiceNotWired when there is none.
  static BoardHost& Current() { return base::Service<BoardHost>::Get(); }

  // --- The level in play (GameProgressMgr) ---

  // The progress of the level in play; null when no level is loaded.
  virtual Model::LevelProgress* LevelProgress() = 0;
  virtual void SetLevelProgress(std::shared_ptr<Model::LevelProgress> progress) = 0;
  // GameProgressMgr.SetBoardCellValue: writes one model cell (inside the stored rows only) and
  // saves the progress.
  virtual void SetBoardCellValue(int32_t row, int32_t col, char16_t letter) = 0;
  // The current level number, for analytics (0 without a level).
  virtual int32_t CurrentLevelNum() = 0;

  // --- The game manager ---

  // GameMgr.readyToClick: play input is let through.
  virtual bool ReadyToClick() const = 0;
  virtual void SetReadyToClick(bool value) = 0;

  // --- Skins and themes ---

  // GameUtility.GetCurBlockSkinId: the block skin in use (0 or less: the plain tiles).
  virtual int32_t CurBlockSkinId() const = 0;
  // GridLetterTile.IsShowSkin: the player's record has a block skin, or the topic block-skin
  // test shows the topic's skin.
  virtual bool IsShowSkin() const = 0;
  virtual engine::Vector2 BlockSkinPivot(int32_t id) const = 0;
  virtual engine::Vector2 BlockSkinRectOffset(int32_t id) const = 0;
  virtual engine::Color BlockSkinTextColor(int32_t id) const = 0;
  virtual engine::Vector2 BlockSkinWordOffset(int32_t id) const = 0;
  // ThemeMgr.m_CurrentTheme.color (1 .. 7; an unset colour counts as 1).
  virtual int32_t ThemeColor() const = 0;
  // ThemeMgr.GetThemeSpriteName: name followed by the theme colour number.
  std::string GetThemeSpriteName(const std::string& name) const {
    const int32_t color = ThemeColor();
    return name + std::to_string(color > 0 ? color : 1);
  }
  // ThemeMgr.GetThemeSprite: the sprite of GetThemeSpriteName; an empty name logs "theme sprite
  // name is null" and gives none.
  virtual std::shared_ptr<engine::Sprite> GetThemeSprite(const std::string& name) = 0;
  // A sprite by its bare name from the board's pictures; none (logged) when missing.
  virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) = 0;

  // --- A/B switches (GameUtility) ---

  virtual bool IsTestTopicBlockSkin() const = 0;
  // Any level but a daily-challenge level.
  virtual bool IsStartPageNewAnim() const = 0;
  // The home and level screens' entry motions.
  virtual bool TestHomeAndGamePanelAnim() const = 0;

  // --- Words ---

  // ExtraWordMgr.IsExtraWord: a bonus word of the current language.
  virtual bool IsExtraWord(const std::string& word) const = 0;

  // --- Outside services ---

  using EventParameter = std::pair<std::string, std::variant<int32_t, std::string>>;
  // An analytics event with its parameters, to the main analytics service.
  virtual void ReportEvent(const std::string& eventName,
                           const std::vector<EventParameter>& parameters) = 0;
  // A caught fault for the crash reporter (a non-fatal report).
  virtual void ReportException(const std::exception& e) = 0;

  // --- Presentation ---

  // AudioMgr.PlaySoundShoot.
  virtual void PlaySound(const std::string& name) = 0;
  // MainGamePanel.OpenTopBarPanel, then TopBarPanel.DoAnim once the top bar is open.
  virtual void OpenTopBarPanel() = 0;
  // EffectMgr.ShowUIEffectInPanel: a copy of the named effect at the world position under
  // root, sorted at sortingOrder, removed after lifeTime seconds (-1: kept); null when none.
  virtual engine::GameObject* ShowUIEffect(const std::string& name, engine::Vector3 worldPos,
                                           float lifeTime, engine::Transform* root,
                                           int sortingOrder) = 0;
};

}  // namespace UI::Board
