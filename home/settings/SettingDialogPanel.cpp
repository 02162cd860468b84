/*
 * Runs the settings dialog: switches for sound, music, vibration and notifications, a language
 * chooser, and links to other panels. Each switch changes its manager's state first and then
 * redraws its icon from that state. The confirmation and the chooser are overlays in the same
 * view, shown and hidden through their canvas groups. Tapping a language applies it at once as a
 * preview; m_OldLan holds the language at opening, and closing returns to it unless the choice was
 * confirmed. Confirming reloads the language-dependent data over several frames and then closes
 * the dialog.
 */
#include "home/settings/SettingDialogPanel.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/levels/SingleLevelDownLoader.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "home/dialogs/FeedBackPanel.h"
#include "home/themes/ThemeMgr.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/WaitingPanel.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/tweens/VibrationMgr.h"
#include "services/EventReportMgr.h"
#include "services/NotificationMgr.h"

namespace MainGame {

using TesselFramework::EventArgs;
using TesselFramework::GlideHelper;
using TesselFramework::I18NMgr;
using TesselFramework::OnEvent;
using TesselFramework::PanelArgs;

namespace {

// The position in this table is the button index, so it must keep the order of the lanBtn,
// lanTexts and lanSelectedImg paths in DescribeView. Index 3, for instance, is Indonesian here and
// lan_in there; moving an entry in one list alone would make a button select another language.
constexpr std::array<AllLanguage, SettingDialogPanel::kLanguageButtons> kButtonLanguages = {
    AllLanguage::English,    AllLanguage::Spanish, AllLanguage::Portuguese,
    AllLanguage::Indonesian, AllLanguage::French,  AllLanguage::Malaysia,
    AllLanguage::Russian,    AllLanguage::Turkish, AllLanguage::Polish,
    AllLanguage::Ukrainian,  AllLanguage::German,  AllLanguage::Romanian,
    AllLanguage::Bulgarian,  AllLanguage::Italian};

constexpr float kPopTime = 0.33f;  // seconds, the chooser's and the confirmation's pop

void Report(std::string_view name) {
  EventReportMgr::S().ReportEvent(name);
}

// When the sprite can't be loaded the error is logged and the image keeps the sprite it had.
void SetSprite(engine::Image* image, const std::string& name) {
  if (!image) return;
  std::string error;
  if (auto sprite = engine::AssetSource::current().LoadSprite(name, &error))
    image->set_sprite(sprite);
  else
    TesselFramework::Log::e("settings: " + error);
}

// Visibility and input are set separately so that an overlay can be visible while it pops in
// (alpha 1, input false) and take taps only once the animation is done.
void SetGroup(engine::CanvasGroup* group, float alpha, bool input) {
  if (!group) return;
  group->set_alpha(alpha);
  group->set_blocksRaycasts(input);
  group->set_interactable(input);
}

}  // namespace

// An index outside the table gives Unknown, which OnLanBtnClick does not pass on to
// ChangeLanguage.
AllLanguage SettingDialogPanel::LanguageOfButton(int index) {
  if (index < 0 || index >= kLanguageButtons) return AllLanguage::Unknown;
  return kButtonLanguages[static_cast<size_t>(index)];
}

// The reverse of LanguageOfButton. A language without a button gives 0, the English button, so the
// result is a valid index in every case.
int SettingDialogPanel::ButtonOfLanguage(AllLanguage lan) {
  auto it = std::find(kButtonLanguages.begin(), kButtonLanguages.end(), lan);
  return it == kButtonLanguages.end() ? 0 : static_cast<int>(it - kButtonLanguages.begin());
}

// --- The view, creation and open ----------------------------------------------------------------

void SettingDialogPanel::DescribeView(engine::ViewFields<SettingDialogPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&SettingDialogPanel::animRoot>("newBg");
  v.Bind<&SettingDialogPanel::bgCloseBtn>("bgCloseBtn")
      .OnClick<&SettingDialogPanel::OnClickClose>();
  v.Bind<&SettingDialogPanel::closeBtn>("newBg/closeBtn")
      .OnClick<&SettingDialogPanel::OnClickClose>();
  v.Bind<&SettingDialogPanel::oldBg>("oldBg");
  v.Bind<&SettingDialogPanel::newBg>("newBg");
  v.Bind<&SettingDialogPanel::soundBtn>("newBg/soundBtn")
      .OnClick<&SettingDialogPanel::OnSoundClick>();
  v.Bind<&SettingDialogPanel::newSoundImg>("newBg/soundBtn/icon");
  v.Bind<&SettingDialogPanel::musicBtn>("newBg/musicBtn")
      .OnClick<&SettingDialogPanel::OnMusicClick>();
  v.Bind<&SettingDialogPanel::newMusicImg>("newBg/musicBtn/icon");
  v.Bind<&SettingDialogPanel::vibrationBtn>("newBg/vibrationBtn")
      .OnClick<&SettingDialogPanel::OnVibrationClick>();
  v.Bind<&SettingDialogPanel::vibrationIcon>("newBg/vibrationBtn/icon");
  v.Bind<&SettingDialogPanel::notificationBtn>("newBg/notificationBtn")
      .OnClick<&SettingDialogPanel::OnNotificationBtnClick>();
  v.Bind<&SettingDialogPanel::newNotiImage>("newBg/notificationBtn/icon");
  v.Bind<&SettingDialogPanel::confirmGroup>("confirmGroup");
  v.Bind<&SettingDialogPanel::confirmAnimRoot>("confirmGroup/confirmAnimRoot");
  v.Bind<&SettingDialogPanel::confirmTipText>("confirmGroup/confirmAnimRoot/confirmTipText");
  v.Bind<&SettingDialogPanel::okBtn>("confirmGroup/confirmAnimRoot/okBtn")
      .OnClick<&SettingDialogPanel::OnConfirmOkBtnClick>();
  v.Bind<&SettingDialogPanel::noBtn>("confirmGroup/confirmAnimRoot/noBtn")
      .OnClick<&SettingDialogPanel::OnConfirmNoBtnClick>();
  v.Bind<&SettingDialogPanel::confirmCloseBtn>("confirmGroup/confirmAnimRoot/confirmCloseBtn")
      .OnClick<&SettingDialogPanel::OnConfirmCloseBtnClick>();
  v.Bind<&SettingDialogPanel::languageBtn>("newBg/languageBtn")
      .OnClick<&SettingDialogPanel::OnClickLanguageBtn>();
  v.Bind<&SettingDialogPanel::lanSelectGroup>("lanSelectGroup");
  v.Bind<&SettingDialogPanel::lanAnimRoot>("lanSelectGroup/lanAnimRoot");
  v.Bind<&SettingDialogPanel::lanMask>("lanSelectGroup/lanMask");
  // The position in this list is the index OnLanBtnClick receives. The two lists below are read
  // with the same index, so a new language needs an entry at the same place in all three and in
  // kButtonLanguages.
  v.Bind<&SettingDialogPanel::lanBtn>(
       {"lanSelectGroup/lanAnimRoot/lan_en", "lanSelectGroup/lanAnimRoot/lan_es",
        "lanSelectGroup/lanAnimRoot/lan_pt", "lanSelectGroup/lanAnimRoot/lan_in",
        "lanSelectGroup/lanAnimRoot/lan_fr", "lanSelectGroup/lanAnimRoot/lan_ms",
        "lanSelectGroup/lanAnimRoot/lan_ru", "lanSelectGroup/lanAnimRoot/lan_tr",
        "lanSelectGroup/lanAnimRoot/lan_pl", "lanSelectGroup/lanAnimRoot/lan_uk",
        "lanSelectGroup/lanAnimRoot/lan_de", "lanSelectGroup/lanAnimRoot/lan_ro",
        "lanSelectGroup/lanAnimRoot/lan_bg", "lanSelectGroup/lanAnimRoot/lan_it"})
      .OnClick<&SettingDialogPanel::OnLanBtnClick>();
  v.Bind<&SettingDialogPanel::lanTexts>(
      {"lanSelectGroup/lanAnimRoot/lan_en/Label", "lanSelectGroup/lanAnimRoot/lan_es/Label",
       "lanSelectGroup/lanAnimRoot/lan_pt/Label", "lanSelectGroup/lanAnimRoot/lan_in/Label",
       "lanSelectGroup/lanAnimRoot/lan_fr/Label", "lanSelectGroup/lanAnimRoot/lan_ms/Label",
       "lanSelectGroup/lanAnimRoot/lan_ru/Label", "lanSelectGroup/lanAnimRoot/lan_tr/Label",
       "lanSelectGroup/lanAnimRoot/lan_pl/Label", "lanSelectGroup/lanAnimRoot/lan_uk/Label",
       "lanSelectGroup/lanAnimRoot/lan_de/Label", "lanSelectGroup/lanAnimRoot/lan_ro/Label",
       "lanSelectGroup/lanAnimRoot/lan_bg/Label", "lanSelectGroup/lanAnimRoot/lan_it/Label"});
  v.Bind<&SettingDialogPanel::lanSelectedImg>(
      {"lanSelectGroup/lanAnimRoot/lan_en/selected", "lanSelectGroup/lanAnimRoot/lan_es/selected",
       "lanSelectGroup/lanAnimRoot/lan_pt/selected", "lanSelectGroup/lanAnimRoot/lan_in/selected",
       "lanSelectGroup/lanAnimRoot/lan_fr/selected", "lanSelectGroup/lanAnimRoot/lan_ms/selected",
       "lanSelectGroup/lanAnimRoot/lan_ru/selected", "lanSelectGroup/lanAnimRoot/lan_tr/selected",
       "lanSelectGroup/lanAnimRoot/lan_pl/selected", "lanSelectGroup/lanAnimRoot/lan_uk/selected",
       "lanSelectGroup/lanAnimRoot/lan_de/selected", "lanSelectGroup/lanAnimRoot/lan_ro/selected",
       "lanSelectGroup/lanAnimRoot/lan_bg/selected", "lanSelectGroup/lanAnimRoot/lan_it/selected"});
  v.Bind<&SettingDialogPanel::lanConfirmBtn>("lanSelectGroup/lanAnimRoot/lanConfirmBtn")
      .OnClick<&SettingDialogPanel::OnConfirmLanChange>();
  v.Bind<&SettingDialogPanel::closeLanBtn>("lanSelectGroup/lanAnimRoot/closeLanBtn")
      .OnClick<&SettingDialogPanel::OnCloseLanBtnClick>();
  v.Bind<&SettingDialogPanel::bgLanCloseBtn>("lanSelectGroup/bgLanCloseBtn")
      .OnClick<&SettingDialogPanel::OnCloseLanBtnClick>();
  v.Bind<&SettingDialogPanel::feedBackBtn>("newBg/feedBackBtn")
      .OnClick<&SettingDialogPanel::OnClickFeedBackBtn>();
  // This node and signOutBtn are each bound twice: here as the object RefreshSaveDataUI shows or
  // hides, and further down as the button that takes the click.
  v.Bind<&SettingDialogPanel::saveprogressBtn>("newBg/saveprogressBtn");
  v.Bind<&SettingDialogPanel::signOutBtn>("newBg/signOutBtn");
  v.Bind<&SettingDialogPanel::cmpRestBtn>("newBg/cmpRestBtn");
  v.Bind<&SettingDialogPanel::deleteBtn>("newBg/deleteBtn")
      .OnClick<&SettingDialogPanel::OnClickDelete>();
  v.Bind<&SettingDialogPanel::deleteText>("newBg/deleteBtn/deleteText");
  v.Bind<&SettingDialogPanel::deleteTextLineImg>("newBg/deleteBtn/deleteTextLineImg");
  v.Bind<&SettingDialogPanel::saveprogressButton>("newBg/saveprogressBtn")
      .OnClick<&SettingDialogPanel::OnClickSaveProgress>();
  v.Bind<&SettingDialogPanel::signOutButton>("newBg/signOutBtn")
      .OnClick<&SettingDialogPanel::OnClickSignOut>();
}

void SettingDialogPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  // The back key takes the same way out as the close buttons, so an unconfirmed language is
  // reverted in OnClose here too. The Ref is checked because the call may come when the dialog is
  // gone.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<SettingDialogPanel>(this)] {
                                              if (SettingDialogPanel* d = self.get())
                                                d->OnClickClose();
                                            });
}

void SettingDialogPanel::OnPanelOpen(const PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  for (EventID id : {EventID::OnFbSignIn, EventID::OnFbSignOut, EventID::OnFbNetIdGet,
                     EventID::OnChangeGameLanguage, EventID::OnCmpShow, EventID::OnCmpFailed}) {
    RegisterEvent(id, OnEvent(this, &SettingDialogPanel::HandleEvent));
  }
  // Added at each open and removed in OnClose with the same object and method; the two must stay
  // paired, or the listener would outlast the open dialog.
  TesselFramework::HalvarBehaviour::S()->AddAppPauseListener(
      {this, &SettingDialogPanel::OnAppPause});
  UpdateSoundImage();
  UpdateMusicImage();
  UpdateVibration();
  RefreshNotification();
  // Both overlays are put into their hidden state without animation, so the dialog starts on the
  // settings card whatever was showing before.
  HideNotiConfirmDialog();
  SetGroup(lanSelectGroup.get(), 0, false);
  if (auto* mask = lanMask.get()) mask->SetActive(false);
  RefreshUI();
  // The reference for the whole visit: RevertUnconfirmedLanguage, CheckLanChange and the click
  // report compare against it. It must be taken before the chooser can change the live language.
  m_OldLan = I18NMgr::S().language();
  m_LanConfirmed = false;
  Report("game_setting_dialog");
}

void SettingDialogPanel::OnClose() {
  TesselFramework::HalvarBehaviour::S()->RemoveAppPauseListener(
      {this, &SettingDialogPanel::OnAppPause});
  RevertUnconfirmedLanguage();
  BaseDialogPanel::OnClose();
}

// Opened in English, French tapped, then closed: the language goes back to English and the home
// page is told to redraw. After a confirmation, or when the live language is the opening one,
// nothing happens.
void SettingDialogPanel::RevertUnconfirmedLanguage() {
  if (m_LanConfirmed || I18NMgr::S().language() == m_OldLan) return;
  I18NMgr::S().ChangeLanguage(m_OldLan);
  TesselFramework::EnumEventSystem::S().Send(EventID::HomeRefreshUI);
}

void SettingDialogPanel::OnAppPause(bool paused) {
  // On return to the game the icon is drawn again, since the notification state may have been
  // changed outside it in the meantime.
  if (!paused) RefreshNotification();
}

void SettingDialogPanel::HandleEvent(int32_t id, EventArgs&) {
  switch (static_cast<EventID>(id)) {
    case EventID::OnFbSignIn:
    case EventID::OnFbSignOut:
    case EventID::OnFbNetIdGet:
      RefreshSaveDataUI();
      break;
    // Either outcome of the consent form, shown or failed, ends the wait, so the waiting panel is
    // taken down in both cases.
    case EventID::OnCmpShow:
    case EventID::OnCmpFailed:
      TesselFramework::UIMgr::S()->ClosePanel<TesselFramework::WaitingPanel>();
      break;
    default:
      break;  // 31: the consent text's underline; its button never shows
  }
}

void SettingDialogPanel::RefreshUI() {
  if (auto* old = oldBg.get()) old->SetActive(false);
  if (auto* bg = newBg.get()) bg->gameObject()->SetActive(true);
  // Must come before RefreshBgSize, which picks the card's height from m_ShowSaveBtn.
  if (RefreshSaveDataUI()) m_ShowSaveBtn = true;
  if (auto* cmp = cmpRestBtn.get()) cmp->SetActive(false);
  RefreshBgSize();
}

// Shows one of the two account buttons: sign-out when a network id is stored, save-progress when
// there is none. An id that is present but empty counts as signed out.
bool SettingDialogPanel::RefreshSaveDataUI() {
  const auto& id = SaveDataMgr::S().GetGameData().fbNetId;
  const bool signedIn = id && !id->empty();
  if (auto* save = saveprogressBtn.get()) save->SetActive(!signedIn);
  if (auto* signOut = signOutBtn.get()) signOut->SetActive(signedIn);
  return true;  // the cloud-save group holds for every player
}

// The card is 1581 high with the save group and 1346 without it, plus 80 for the consent button,
// so 1661 with both. The underline takes its width from the delete label's preferred width, so it
// follows the length of the translated text.
void SettingDialogPanel::RefreshBgSize() {
  if (auto* bg = newBg.get()) {
    float height = m_ShowSaveBtn ? 1581.f : 1346.f;
    if (m_ShowCmpBtn) height += 80;
    bg->set_sizeDelta({947, height});
  }
  if (auto* line = deleteTextLineImg.get(); line && deleteText)
    line->set_sizeDelta({deleteText->preferredWidth(), 4});
}

// --- Switches ----------------------------------------------------------------------------------

void SettingDialogPanel::OnSoundClick() {
  // The state is read again after the change, so both the icon and the report carry the new value:
  // switching sound off reports 0. Music works the same way.
  auto* audio = TesselFramework::AudioMgr::S();
  audio->set_isSoundEnable(!audio->isSoundEnable());
  UpdateSoundImage();
  EventReportMgr::S().ReportEvent("click_game_settings_sound", "state",
                                  audio->isSoundEnable() ? 1 : 0);
}

void SettingDialogPanel::OnMusicClick() {
  auto* audio = TesselFramework::AudioMgr::S();
  audio->set_isMusicEnable(!audio->isMusicEnable());
  UpdateMusicImage();
  EventReportMgr::S().ReportEvent("click_game_settings_music", "state",
                                  audio->isMusicEnable() ? 1 : 0);
}

void SettingDialogPanel::OnVibrationClick() {
  auto& vibration = TesselFramework::VibrationMgr::S();
  vibration.set_vibrationEnable(!vibration.vibrationEnable());
  UpdateVibration();
}

void SettingDialogPanel::UpdateSoundImage() {
  SetSprite(newSoundImg.get(),
            TesselFramework::AudioMgr::S()->isSoundEnable() ? "ic_sound_on" : "ic_sound_off");
}

void SettingDialogPanel::UpdateMusicImage() {
  SetSprite(newMusicImg.get(),
            TesselFramework::AudioMgr::S()->isMusicEnable() ? "ic_music_on" : "ic_music_off");
}

void SettingDialogPanel::UpdateVibration() {
  SetSprite(vibrationIcon.get(), TesselFramework::VibrationMgr::S().vibrationEnable()
                                     ? "ic_vibrate_on"
                                     : "ic_vibrate_off");
}

// --- Notifications -----------------------------------------------------------------------------

bool SettingDialogPanel::IsNotiOpen() const {
  // Both must hold: the player's saved choice and the notification manager's own state. With the
  // choice on but the manager's state off, the icon shows off and a tap takes the switching-on
  // branch.
  return SaveDataMgr::S().GetGameData().isNotiOpen &&
         SdkAdapter::NotificationMgr::S().IsNotiStateOpen();
}

void SettingDialogPanel::RefreshNotification() {
  SetSprite(newNotiImage.get(), IsNotiOpen() ? "ic_notice_on" : "ic_notice_off");
}

void SettingDialogPanel::OnNotificationBtnClick() {
  // Switching off asks for confirmation first, while switching on takes effect at once. The icon
  // is then drawn from IsNotiOpen rather than assumed to be on, so it stays off if the manager's
  // state is still off.
  if (IsNotiOpen()) {
    Report("push_off_click");
    ShowConfirm(true);
  } else {
    Report("push_on_click");
    SdkAdapter::NotificationMgr::S().SetNotiState(true);
    RefreshNotification();
  }
}

void SettingDialogPanel::OnConfirmOkBtnClick() {
  // Has to come before ShowConfirm(false), which redraws the notification icon from the current
  // state.
  SdkAdapter::NotificationMgr::S().SetNotiState(false);
  Report("push_off_click_sure");
  ShowConfirm(false);
}

void SettingDialogPanel::HideNotiConfirmDialog() {
  m_ConfirmShown = false;
  SetGroup(confirmGroup.get(), 0, false);
}

// Showing makes the group visible without input, and the callback turns input on after the pop of
// 0.33 s. Hiding redraws the icon first and clears the group once the pop is over, so the card can
// be seen leaving. The callbacks hold a Ref and check it because the dialog may be gone by then.
void SettingDialogPanel::ShowConfirm(bool show) {
  engine::Ref<SettingDialogPanel> self(this);
  if (show) {
    m_ConfirmShown = true;
    SetGroup(confirmGroup.get(), 1, false);
    if (auto* tip = confirmTipText.get()) {
      tip->set_text(I18NMgr::S().GetCurrentLanguageStr(
          SaveDataMgr::S().GetGameData().isNotiOpen ? m_OffTipKey : m_OpenTipKey));
    }
    GlideHelper::DoPopAnim(confirmAnimRoot.get(), true, kPopTime, [self] {
      if (auto* d = self.get()) SetGroup(d->confirmGroup.get(), 1, true);
    });
  } else {
    RefreshNotification();
    GlideHelper::DoPopAnim(confirmAnimRoot.get(), false, kPopTime, [self] {
      if (auto* d = self.get()) d->HideNotiConfirmDialog();
    });
  }
}

// --- Language ----------------------------------------------------------------------------------

void SettingDialogPanel::OnClickLanguageBtn() {
  Report("click_language_switch");
  ShowLanguageSelect(true);
}

void SettingDialogPanel::ShowLanguageSelect(bool show) {
  // Marks the button of the live language before the card moves, on hiding as well as on showing.
  // OnCloseLanBtnClick has restored the old language by then, so the mark returns to it.
  RefreshLanSelect();
  engine::Ref<SettingDialogPanel> self(this);
  // Stays set until the pop's callback. Meanwhile OnCloseLanBtnClick and OnConfirmLanChange ignore
  // taps, so a second animation can't start over the first.
  m_IsLanAnim = true;
  if (show) {
    SetGroup(lanSelectGroup.get(), 1, false);
    if (auto* mask = lanMask.get()) mask->SetActive(true);
    GlideHelper::DoPopAnim(lanAnimRoot.get(), true, kPopTime, [self] {
      if (auto* d = self.get()) {
        d->m_IsLanAnim = false;
        SetGroup(d->lanSelectGroup.get(), 1, true);
        // The chooser's card is as large as the settings card and, like every day card, not
        // quite opaque: the settings beneath would show through it as ghost text.
        if (auto* bg = d->newBg.get()) bg->gameObject()->SetActive(false);
      }
    });
  } else {
    // The settings card was hidden at the end of the opening pop, so it has to be back before the
    // chooser shrinks and uncovers it.
    if (auto* bg = newBg.get()) bg->gameObject()->SetActive(true);
    if (auto* mask = lanMask.get()) mask->SetActive(false);
    GlideHelper::DoPopAnim(lanAnimRoot.get(), false, kPopTime, [self] {
      if (auto* d = self.get()) {
        SetGroup(d->lanSelectGroup.get(), 0, false);
        d->m_IsLanAnim = false;
      }
    });
  }
}

// Goes through the click handler to set the marks, so it also applies the language again and sends
// HomeRefreshUI. When the live language is still the opening one, no click is reported.
void SettingDialogPanel::RefreshLanSelect() {
  OnLanBtnClick(ButtonOfLanguage(I18NMgr::S().language()));
}

// Selects a button and previews its language throughout the game. Index 4, for example, turns the
// French label white, shows its selected mark, switches to French, and then UnSelectExcept clears
// the other thirteen. Nothing is final until OnConfirmLanChange.
void SettingDialogPanel::OnLanBtnClick(int index) {
  const AllLanguage lan = LanguageOfButton(index);
  if (index >= 0 && static_cast<size_t>(index) < lanTexts.size()) {
    if (auto* text = lanTexts[static_cast<size_t>(index)].get())
      text->set_color(engine::Color(1, 1, 1, 1));
  }
  if (index >= 0 && static_cast<size_t>(index) < lanSelectedImg.size()) {
    if (auto* img = lanSelectedImg[static_cast<size_t>(index)].get()) img->SetActive(true);
  }
  if (lan != AllLanguage::Unknown) I18NMgr::S().ChangeLanguage(lan);
  TesselFramework::EnumEventSystem::S().Send(EventID::HomeRefreshUI);
  UnSelectExcept(index);
  // A tap on the language the dialog was opened with is not reported as a change.
  if (lan != m_OldLan) {
    EventReportMgr::S().ReportEvent("click_another_language", "language", I18NMgr::GetLanCode(lan));
  }
}

// Visits every label except the one at index and resets its color and mark. The mark list has its
// own bounds check, so it may be shorter than the label list.
void SettingDialogPanel::UnSelectExcept(int index) {
  for (size_t i = 0; i < lanTexts.size(); ++i) {
    if (static_cast<int>(i) == index) continue;
    if (auto* text = lanTexts[i].get()) text->set_color(lanTextColor);
    if (i < lanSelectedImg.size())
      if (auto* img = lanSelectedImg[i].get()) img->SetActive(false);
  }
}

// Compares with the opening language, not the last tap: English, then French, then English again
// is no change.
bool SettingDialogPanel::CheckLanChange() const {
  return I18NMgr::S().language() != m_OldLan;
}

void SettingDialogPanel::OnCloseLanBtnClick() {
  if (m_IsLanAnim) return;
  // The old language is restored before the chooser hides, because ShowLanguageSelect marks
  // whichever language is live at that moment.
  I18NMgr::S().ChangeLanguage(m_OldLan);
  TesselFramework::EnumEventSystem::S().Send(EventID::HomeRefreshUI);
  ShowLanguageSelect(false);
}

void SettingDialogPanel::OnConfirmLanChange() {
  if (m_IsLanAnim) return;
  // Confirming the language already in use needs no reload, so the whole dialog closes, not just
  // the chooser.
  if (!CheckLanChange()) {
    OnClickClose();
    return;
  }
  EventReportMgr::S().ReportEvent("click_another_language_confirm", "language",
                                  I18NMgr::GetLanCode(I18NMgr::S().language()));
  // A reload already under way is left to finish; a second tap on confirm does not start another
  // beside it.
  if (m_ChangeLanResumant.IsRunning()) return;
  // Set before the reload starts, so that closing the dialog, during the reload or at its end,
  // keeps the new language instead of reverting it in OnClose.
  m_LanConfirmed = true;
  m_ChangeLanResumant = StartCoroutine(ChangeLanStartGame());
}

// Loads the data that depends on the language step by step, giving up a frame between most steps
// so the work doesn't fall into a single one. The language is read once at the start, so the level
// and side mode configurations are loaded for the same one.
engine::Routine SettingDialogPanel::ChangeLanStartGame() {
  const AllLanguage lan = I18NMgr::S().language();
  LevelConfigMgr::S().InitLevelInfo(lan);
  co_await engine::WaitFrame{};
  SideModesHost::Current().LoadDcConfig(lan);
  co_await engine::WaitFrame{};
  // Waits until the progress controller has finished its set-up before the single levels are
  // refreshed.
  co_await GameProgressMgr::S().InitController();
  std::make_shared<SingleLevelDownLoader>()->TryRefreshSingleLevelsOnChangeLan();
  co_await engine::WaitFrame{};
  ThemeMgr::S().ChangeThemeByLan();
  co_await engine::WaitFrame{};
  ExtraWordMgr::S().LoadExtraWords();
  // Sent after the loading steps above, so listeners run when the levels, theme and extra words
  // have been handled. The dialog closes last, as this routine runs on it.
  TesselFramework::EnumEventSystem::S().Send(EventID::OnChangeGameLanguage);
  CloseSelfPanel();
}

// --- Links -------------------------------------------------------------------------------------

void SettingDialogPanel::OnClickClose() {
  CloseSelfPanel();
}

void SettingDialogPanel::OnClickFeedBackBtn() {
  Report("click_setting_feedback");
  // The feedback panel opens on top and this dialog is not closed here.
  TesselFramework::UIMgr::S()->OpenTopPanel<FeedBackPanel>();
}

void SettingDialogPanel::OnClickSaveProgress() {
  EventReportMgr::S().ReportEvent("click_save_progress", "level",
                                  GameProgressMgr::S().CurrentLevelNum());
  // Saving and signing out share one dialog and differ in the mode they pass: 1 here, 2 in
  // OnClickSignOut.
  TesselFramework::UIMgr::S()->TryOpenDialogPanelByName(
      "FBSaveDataDialogPanel", TesselFramework::UIMgr::DialogShowType::ShowNew, true, {},
      TesselFramework::PanelArgs(SaveDataDialogArgs{.mode = 1}));
}

void SettingDialogPanel::OnClickSignOut() {
  EventReportMgr::S().ReportEvent("click_sign_out", "level",
                                  GameProgressMgr::S().CurrentLevelNum());
  TesselFramework::UIMgr::S()->TryOpenDialogPanelByName(
      "FBSaveDataDialogPanel", TesselFramework::UIMgr::DialogShowType::ShowNew, true, {},
      TesselFramework::PanelArgs(SaveDataDialogArgs{.mode = 2}));
}

void SettingDialogPanel::OnClickDelete() {
  // This only opens the panel; no account data is touched here.
  TesselFramework::UIMgr::S()->TryOpenPanelByUIID("DeleteAccountPanel",
                                                  TesselFramework::PanelType::Top, {}, {});
}

}  // namespace MainGame
