#pragma once
// The board's host in the running game: the level in play and its saving writes
// (GameProgressMgr), the game manager's input flag, the player's block skin and the A/B switches
// (GameUtility), the theme colour, the bonus words (ExtraWordMgr), analytics, the crash
// reporter, sounds and screen effects. The composition root wires it.
#include "puzzle/board/BoardHost.h"

namespace MainGame {

class GameBoardHost : public UI::Board::BoardHost {
 public:
  Model::LevelProgress* LevelProgress() override;
  void SetLevelProgress(std::shared_ptr<Model::LevelProgress> progress) override;
  void SetBoardCellValue(int32_t row, int32_t col, char16_t letter) override;
  int32_t CurrentLevelNum() override;
  bool ReadyToClick() const override;
  void SetReadyToClick(bool value) override;
  int32_t CurBlockSkinId() const override;
  bool IsShowSkin() const override;
  engine::Vector2 BlockSkinPivot(int32_t id) const override;
  engine::Vector2 BlockSkinRectOffset(int32_t id) const override;
  engine::Color BlockSkinTextColor(int32_t id) const override;
  engine::Vector2 BlockSkinWordOffset(int32_t id) const override;
  int32_t ThemeColor() const override;
  // The committed pictures "Art/tinted/<name><colour>".
  std::shared_ptr<engine::Sprite> GetThemeSprite(const std::string& name) override;
  // The board's pictures "Art/<folder>/<name>".
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) override;
  bool IsTestTopicBlockSkin() const override;
  bool IsStartPageNewAnim() const override;
  bool TestHomeAndGamePanelAnim() const override;
  bool IsExtraWord(const std::string& word) const override;
  void ReportEvent(const std::string& eventName,
                   const std::vector<EventParameter>& parameters) override;
  void ReportException(const std::exception& e) override;
  void PlaySound(const std::string& name) override;
  // Nothing yet: the shared currency bar is not opened over the level screen.
  void OpenTopBarPanel() override;
  engine::GameObject* ShowUIEffect(const std::string& name, engine::Vector3 worldPos,
                                   float lifeTime, engine::Transform* root,
                                   int sortingOrder) override;
};

}  // namespace MainGame
