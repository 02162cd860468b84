#pragma once
// What the board's view (the grid, the tiles and the entry animation) needs of the game around
// it that sits above the puzzle folder or is not built yet: the level in play and its saving
// writes, the game manager's input flag, the player's block skin, the theme colour and its
// sprites, the A/B switches of the intros, the bonus-word test, analytics and the crash
// reporter, sounds and screen effects. The game connects its own host at start-up (Install);
// until then this base class answers with stand-ins, so the board works on its own:
//
//   level in play       the progress given to SetLevelProgress (none at first); a cell write
//                       changes its board and saves nothing
//   readyToClick        a flag of the host, true at first
//   block skin, theme   no block skin; theme colour 1; theme sprites are the committed pictures
//                       "Art/tinted/<name><colour>" and other sprites "Art/<folder>/<name>"
//   switches            the new page intro (no daily challenge), no topic block-skin test
//   bonus words         none
//   analytics           the event name to the main analytics service (without its
//                       parameters: the analytics entry takes one parameter an event)
//   sounds, top bar     nothing plays; no top bar opens
//   effects             shown through the effect manager (EffectMgr.ShowUIEffectInPanel)
//
//   if (BoardHost::Current().ReadyToClick()) ...;
//   BoardHost::Install(std::make_shared<MyHost>());   // the game, or a test
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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

  // The host in use: the installed one, else the stand-in.
  static BoardHost& Current();
  // Replaces the host (null puts a fresh stand-in back).
  static void Install(std::shared_ptr<BoardHost> host);

  // --- The level in play (GameProgressMgr) ---

  // The progress of the level in play; null when no level is loaded.
  virtual Model::LevelProgress* LevelProgress() { return m_Progress.get(); }
  virtual void SetLevelProgress(std::shared_ptr<Model::LevelProgress> progress) {
    m_Progress = std::move(progress);
  }
  // GameProgressMgr.SetBoardCellValue: writes one model cell and saves the progress. The
  // stand-in writes the cell (inside the stored rows only) and saves nothing.
  virtual void SetBoardCellValue(int32_t row, int32_t col, char16_t letter);
  // The current level number, for analytics; the stand-in reads the progress (0 without one).
  virtual int32_t CurrentLevelNum();

  // --- The game manager ---

  // GameMgr.readyToClick: play input is let through.
  virtual bool ReadyToClick() const { return m_ReadyToClick; }
  virtual void SetReadyToClick(bool value) { m_ReadyToClick = value; }

  // --- Skins and themes ---

  // GameUtility.GetCurBlockSkinId: the block skin in use (0 or less: the plain tiles).
  virtual int32_t CurBlockSkinId() const { return 0; }
  // GridLetterTile.IsShowSkin: the player's record has a block skin, or the topic block-skin
  // test shows the topic's skin. The stand-in: a block skin is in use.
  virtual bool IsShowSkin() const { return CurBlockSkinId() > 0; }
  virtual engine::Vector2 BlockSkinPivot(int32_t /*id*/) const { return {0.5f, 0.5f}; }
  virtual engine::Vector2 BlockSkinRectOffset(int32_t /*id*/) const { return {}; }
  virtual engine::Color BlockSkinTextColor(int32_t /*id*/) const { return engine::Color::white(); }
  virtual engine::Vector2 BlockSkinWordOffset(int32_t /*id*/) const { return {}; }
  // ThemeMgr.m_CurrentTheme.color (1 .. 7; an unset colour counts as 1).
  virtual int32_t ThemeColor() const { return 1; }
  // ThemeMgr.GetThemeSpriteName: name followed by the theme colour number.
  std::string GetThemeSpriteName(const std::string& name) const;
  // ThemeMgr.GetThemeSprite: the sprite of GetThemeSpriteName; an empty name logs "theme sprite
  // name is null" and gives none.
  virtual std::shared_ptr<engine::Sprite> GetThemeSprite(const std::string& name);
  // A sprite by its bare name from the board's pictures; none (logged) when missing.
  virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);

  // --- A/B switches (GameUtility) ---

  virtual bool IsTestTopicBlockSkin() const { return false; }
  // Any level but a daily-challenge level.
  virtual bool IsStartPageNewAnim() const { return true; }
  // The home and level screens' entry motions; always on.
  virtual bool TestHomeAndGamePanelAnim() const { return true; }

  // --- Words ---

  // ExtraWordMgr.IsExtraWord: a bonus word of the current language.
  virtual bool IsExtraWord(const std::string& /*word*/) const { return false; }

  // --- Outside services ---

  using EventParameter = std::pair<std::string, std::variant<int32_t, std::string>>;
  // An analytics event with its parameters, to the main analytics service.
  virtual void ReportEvent(const std::string& eventName,
                           const std::vector<EventParameter>& parameters);
  // A caught fault for the crash reporter (a non-fatal report).
  virtual void ReportException(const std::exception& e);

  // --- Presentation ---

  // AudioMgr.PlaySoundShoot.
  virtual void PlaySound(const std::string& /*name*/) {}
  // MainGamePanel.OpenTopBarPanel, then TopBarPanel.DoAnim once the top bar is open.
  virtual void OpenTopBarPanel() {}
  // EffectMgr.ShowUIEffectInPanel: a copy of the named effect at the world position under
  // root, sorted at sortingOrder, removed after lifeTime seconds (-1: kept); null when none.
  virtual engine::GameObject* ShowUIEffect(const std::string& name, engine::Vector3 worldPos,
                                           float lifeTime, engine::Transform* root,
                                           int sortingOrder);

 private:
  std::shared_ptr<Model::LevelProgress> m_Progress;
  bool m_ReadyToClick = true;
};

}  // namespace UI::Board
