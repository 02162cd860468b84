#pragma once
// SettingDialogPanel: sound, music, vibration, notifications and the game language, with links
// to feedback, the cloud save and the account deletion (the last two open their own panels when
// the game has them). A queued dialog, opened with no arguments.
//
// The language chooser switches the game language live as the player taps a language (every
// localised text changes at once and the home screen redraws). Confirm makes it final: one step
// per frame the level list, the level in play, the single-level cache, the theme and the bonus
// words of the new language are loaded, OnChangeGameLanguage (31) is sent and the dialog closes.
// Every other way out (the chooser's close buttons, the dialog's close buttons, the back key)
// returns to the language in force when the chooser opened.
//
// Switches are stored where they live: AudioMgr ("sound_state_key_1087", "music_state_key_1088"),
// VibrationMgr (the player record), GameData.isNotiOpen; the language as "save_lan".
// Main thread only.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "playerdata/cloud/FBSaveDataDialogPanel.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace TesselFramework {
class MyText;
}

namespace MainGame {

// FBSaveDataDialogPanel's argument: 1 from the save-progress button, 2 from sign-out.
using SaveDataDialogArgs = FBSaveDataDialogArgs;

class SettingDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "SettingDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::SettingDialogPanel;
  static constexpr int kLanguageButtons = 14;
  static constexpr const char* m_OpenTipKey = "open_noti_tip";
  static constexpr const char* m_OffTipKey = "off_noti_tip";

  // The chooser's buttons in order; a language without a button (and Unknown) is button 0, an
  // index outside the table is Unknown.
  static AllLanguage LanguageOfButton(int index);
  static int ButtonOfLanguage(AllLanguage lan);

  static void DescribeView(engine::ViewFields<SettingDialogPanel>& v);

  // --- The view
  engine::Ref<engine::Button> bgCloseBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> oldBg;
  engine::Ref<engine::RectTransform> newBg;
  engine::Ref<engine::Button> soundBtn;
  engine::Ref<engine::Image> newSoundImg;
  engine::Ref<engine::Button> musicBtn;
  engine::Ref<engine::Image> newMusicImg;
  engine::Ref<engine::Button> vibrationBtn;
  engine::Ref<engine::Image> vibrationIcon;
  engine::Ref<engine::Button> notificationBtn;
  engine::Ref<engine::Image> newNotiImage;
  engine::Ref<engine::CanvasGroup> confirmGroup;
  engine::Ref<engine::Transform> confirmAnimRoot;
  engine::Ref<TesselFramework::MyText> confirmTipText;
  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Button> noBtn;
  engine::Ref<engine::Button> confirmCloseBtn;
  engine::Ref<engine::Button> languageBtn;
  engine::Ref<engine::CanvasGroup> lanSelectGroup;
  engine::Ref<engine::Transform> lanAnimRoot;
  engine::Ref<engine::GameObject> lanMask;
  std::vector<engine::Ref<engine::Button>> lanBtn;
  std::vector<engine::Ref<engine::Text>> lanTexts;
  std::vector<engine::Ref<engine::GameObject>> lanSelectedImg;
  engine::Color lanTextColor{0.137f, 0.188f, 0.267f, 1};  // template field
  engine::Ref<engine::Button> lanConfirmBtn;
  engine::Ref<engine::Button> closeLanBtn;
  engine::Ref<engine::Button> bgLanCloseBtn;
  engine::Ref<engine::Button> feedBackBtn;
  engine::Ref<engine::GameObject> saveprogressBtn;
  engine::Ref<engine::Button> saveprogressButton;
  engine::Ref<engine::GameObject> signOutBtn;
  engine::Ref<engine::Button> signOutButton;
  engine::Ref<engine::GameObject> cmpRestBtn;
  engine::Ref<engine::Button> deleteBtn;
  engine::Ref<engine::Text> deleteText;
  engine::Ref<engine::RectTransform> deleteTextLineImg;

  // --- Handlers
  void OnClickClose();
  void OnSoundClick();
  void OnMusicClick();
  void OnVibrationClick();
  void OnNotificationBtnClick();
  void OnConfirmOkBtnClick();
  void OnConfirmNoBtnClick() { ShowConfirm(false); }
  void OnConfirmCloseBtnClick() { ShowConfirm(false); }
  void OnClickLanguageBtn();
  void OnLanBtnClick(int index);
  void OnConfirmLanChange();
  void OnCloseLanBtnClick();
  void OnClickFeedBackBtn();
  void OnClickSaveProgress();
  void OnClickSignOut();
  void OnClickDelete();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);

  bool IsNotiOpen() const;
  bool isLanAnim() const { return m_IsLanAnim; }
  bool isReloading() const { return m_ChangeLanResumant.IsRunning(); }
  bool isConfirmShown() const { return m_ConfirmShown; }
  AllLanguage oldLan() const { return m_OldLan; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void RefreshUI();
  bool RefreshSaveDataUI();
  void RefreshBgSize();
  void RefreshNotification();
  void UpdateSoundImage();
  void UpdateMusicImage();
  void UpdateVibration();
  void HideNotiConfirmDialog();
  void ShowConfirm(bool show);
  void ShowLanguageSelect(bool show);
  void RefreshLanSelect();
  void UnSelectExcept(int index);
  bool CheckLanChange() const;
  void OnAppPause(bool paused);
  // Back to the language of the chooser's opening unless the confirm made the new one final.
  void RevertUnconfirmedLanguage();
  engine::Routine ChangeLanStartGame();

  bool m_IsLanAnim = false;
  bool m_ShowSaveBtn = false;
  bool m_ShowCmpBtn = false;  // the consent-reset button never shows
  bool m_ConfirmShown = false;
  bool m_LanConfirmed = false;
  AllLanguage m_OldLan = AllLanguage::English;
  engine::RoutineHandle m_ChangeLanResumant;
};

}  // namespace MainGame
