/*
 * Renders the skin and effect cells of the theme page and turns their taps into save-data changes
 * and events. A skin cell keeps only its id: whether it is worn, owned or won is read from
 * GameData on each refresh, so a change must be stored before the cell refreshes or the event goes
 * out. RefreshState is the entry for both skin cells and leads to the icon, the mark and
 * SkinCellLook, which greys or restores the tile. Effect cells are filled through Init instead and
 * report taps by index.
 */
#include "home/themes/SkinCells.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewBinding.h"
#include "flow/shared/GameUtility.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "home/themes/StickerTipDialogPanel.h"
#include "home/themes/ThemePageHost.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "puzzle/board/BlockSkin.h"
#include "services/EventReportMgr.h"
#include "services/GameReportEvents.h"

namespace MainGame {

namespace {

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void PlayClick() {
  if (auto* audio = TesselFramework::AudioMgr::S()) audio->PlaySoundShoot("btn_click");
}

// Ids above 0 have a sprite of their own, looked up by name; for 0 or less the icon is left alone
// here, so the cell must still call BlockSkin::Refresh.
void ShowIcon(engine::Image* icon, int32_t id) {
  if (!icon) return;
  // The plain block is the tile of the theme's colour, which BlockSkin::Refresh sets.
  if (id <= 0) return;
  if (auto sprite = TesselFramework::SpriteLoader::S().GetSpriteByName(
          GameUtility::GetTopicBlockSpriteName(id, false)))
    icon->set_sprite(sprite);
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* o = obj.get()) o->SetActive(on);
}

void SendSkinChange(int32_t id) {
  TesselFramework::EnumEventSystem::S().Send(EventID::OnBlockSkinChange,
                                             TesselFramework::EventArgs{id});
}

// The letter's colour with its alpha replaced (the greyed look keeps the letter's colour).
void SetLetterAlpha(UI::Board::BlockSkin* skin, float alpha) {
  engine::Text* letter = skin ? skin->skinText.get() : nullptr;
  if (!letter) return;
  engine::Color c = letter->color();
  c.a = alpha;
  letter->set_color(c);
}

}  // namespace

// Needs the icon for the grey material, but accepts a null skin, in which case the letter keeps
// its alpha.
void SkinCellLook::Gray(engine::Image* icon, UI::Board::BlockSkin* skin, engine::Color grayColor) {
  SetLetterAlpha(skin, 0.5f);
  if (!icon) return;
  icon->set_color({1, 1, 1, 0.5f});
  // The copy is made once per cell, from the material the icon has at that moment, and reused by
  // later calls. Setting the grey flag on the original would grey whatever else draws with it.
  if (!own) own = std::make_shared<engine::Material>(*icon->material());
  own->SetColor("_GrayColor", grayColor);
  own->SetFloat("_UseUIGrayScale", 1);
  icon->set_material(own);
}

void SkinCellLook::Full(engine::Image* icon, UI::Board::BlockSkin* skin) {
  SetLetterAlpha(skin, 1.0f);
  if (!icon) return;
  icon->set_color({1, 1, 1, 1});
  // The cell's own material stays on the icon and only its grey flag is cleared. Without one the
  // cell was never greyed, so there is no flag to undo.
  if (own) own->SetFloat("_UseUIGrayScale", 0);
}

void SkinCellLook::OnCloned(engine::Image* icon) {
  // The copied icon shares the source's material; a cell greys only its own.
  if (!own) return;
  own = std::make_shared<engine::Material>(*own);
  if (icon) icon->set_material(own);
}

// --- BlockSkinItem -------------------------------------------------------------------------------

void BlockSkinItem::DescribeView(engine::ViewFields<BlockSkinItem>& v) {
  v.Bind<&BlockSkinItem::nameText>("+nameText");
  // The same "+icon" object is bound twice, once for its Image and once for its BlockSkin
  // component.
  v.Bind<&BlockSkinItem::icon_Image>("+icon");
  v.Bind<&BlockSkinItem::icon_BlockSkin>("+icon");
  v.Bind<&BlockSkinItem::getObj>("+getObj");
  v.Bind<&BlockSkinItem::progress>("+getObj/+progress");
  v.Bind<&BlockSkinItem::LockImg>("+LockImg");
  v.Bind<&BlockSkinItem::equiped>("+equiped");
  v.Bind<&BlockSkinItem::btn_Button>("+btn").OnClick<&BlockSkinItem::OnClick>();
  v.Bind<&BlockSkinItem::buyBtn>("+buyBtn").OnClick<&BlockSkinItem::OnClickBuy>();
  v.Bind<&BlockSkinItem::costIcon>("+buyBtn/+costIcon");
  v.Bind<&BlockSkinItem::costText>("+buyBtn/+costText");
}

void BlockSkinItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  // DescribeView doesn't bind blockSkin, so RemapView can't be relied on for it and it is remapped
  // by hand. The look comes last because it needs icon_Image to point at the clone's icon already.
  blockSkin = map.Remap(blockSkin);
  m_Look.OnCloned(icon_Image.get());
}

void BlockSkinItem::Init() {
  if (m_Inited) return;
  m_Inited = true;
  // Creates the cell's own material on the first render. For an owned skin the grey doesn't last:
  // RefreshProgress calls Full later in the same RefreshState.
  m_Look.Gray(icon_Image.get(), nullptr, grayColor);
}

void BlockSkinItem::RefreshState(int32_t id) {
  Init();
  m_Id = id;
  RefreshCell();
}

// The order matters for the look: RefreshUI greys a skin that isn't owned, and RefreshProgress
// gives the full colour back to an owned one, which RefreshUI leaves untouched.
void BlockSkinItem::RefreshCell() {
  RefreshUI();
  RefreshSelect();
  RefreshProgress();
  SetSelectCell();
}

bool BlockSkinItem::IsUnlock() const {
  // Ids of 0 or less are the plain block, owned without being in gotBlockSkins.
  return m_Id <= 0 || Contains(Data().gotBlockSkins, m_Id);
}

bool BlockSkinItem::IsSelect() const {
  return Data().blockSkinId == m_Id;
}

void BlockSkinItem::RefreshUI() {
  const bool owned = IsUnlock();
  if (engine::Button* buy = buyBtn.get()) buy->gameObject()->SetActive(!owned);
  // Kept in the cell because OnClickBuy checks and charges this same amount, so the player pays
  // the price shown.
  m_BuyCost = GameUtility::GetBuyBlockSkinCostSticker(m_Id);
  if (engine::Text* cost = costText.get()) cost->set_text(std::to_string(m_BuyCost));
  ShowIcon(icon_Image.get(), m_Id);
  UI::Board::BlockSkin* skin = blockSkin.get();
  if (m_Id <= 0) {
    if (skin) skin->Refresh(m_Id);
    SetActive(getObj, false);
    if (engine::Text* name = nameText.get()) {
      name->gameObject()->SetActive(true);
      name->set_text(GameUtility::GetSkinName(0));
    }
    SetActive(LockImg, false);
    return;
  }
  if (skin) skin->Refresh(m_Id);
  SetActive(LockImg, !owned);
  if (engine::Text* name = nameText.get()) name->set_text(GameUtility::GetSkinName(m_Id));
  if (!owned) m_Look.Gray(icon_Image.get(), skin, grayColor);
  SetActive(getObj, false);
  // The name shows only on owned skins; the others show the price button, switched the opposite
  // way above.
  if (engine::Text* name = nameText.get()) name->gameObject()->SetActive(owned);
}

void BlockSkinItem::RefreshSelect() {
  SetActive(equiped, IsSelect());
}

void BlockSkinItem::RefreshProgress() {
  if (IsUnlock()) m_Look.Full(icon_Image.get(), blockSkin.get());
}

void BlockSkinItem::SetSelectCell() {
  if (IsSelect()) {
    // False because this is a render, not a tap: the event is sent, but nothing is stored or
    // reported as equipped.
    OnSelected(false);
  } else {
    UnSelect();
  }
}

void BlockSkinItem::OnClick() {
  PlayClick();
  OnSelected(true);
}

void BlockSkinItem::OnSelected(bool byClick) {
  // A tap on a skin that isn't owned ends here, with only the click sound played.
  if (!IsUnlock()) return;
  if (byClick) {
    // Stored before the event goes out, so that listeners calling IsSelect compare against the new
    // id.
    Data().SetBlockSkinId(m_Id);
    ReportEquipEvent();
  }
  SendSkinChange(m_Id);
  SetActive(equiped, true);
}

void BlockSkinItem::UnSelect() {
  SetActive(equiped, false);
}

void BlockSkinItem::OnClickBuy() {
  // Reported before the balance check, so taps without enough stickers count too; ReportBuyEvent
  // runs only after a purchase.
  EventReportMgr::S().ReportEventByConfig("click_buy_block_theme");
  // The exact price is enough: at a cost of 5, a player with 5 stickers buys and one with 4 gets
  // the dialog.
  if (PropMgr::S().GetPropCount(PropEnum::Sticker) < m_BuyCost) {
    TesselFramework::UIMgr::S()->OpenDialogPanel<StickerTipDialogPanel>();
    return;
  }
  PropMgr::S().CostProp(PropEnum::Sticker, m_BuyCost, true);
  Data().AddBlockSkin(m_Id);
  GameUtility::GetSkinReward(m_Id, 3);
  ReportBuyEvent();
  // Runs after the skin was added, so IsUnlock can now hide the price button and lock, show the
  // name and restore the colour.
  RefreshCell();
}

void BlockSkinItem::ReportBuyEvent() const {
  EventReportMgr::S().ReportEvent("buy_block_theme", "id", m_Id);
}

void BlockSkinItem::ReportEquipEvent() const {
  EventReportMgr::S().ReportEvent("equip_block_theme", "id", m_Id);
}

// --- ActivitySkinItem ----------------------------------------------------------------------------

void ActivitySkinItem::DescribeView(engine::ViewFields<ActivitySkinItem>& v) {
  v.Bind<&ActivitySkinItem::nameText>("+nameText");
  v.Bind<&ActivitySkinItem::icon_Image>("+icon");
  v.Bind<&ActivitySkinItem::icon_BlockSkin>("+icon");
  v.Bind<&ActivitySkinItem::equiped>("+equiped");
  v.Bind<&ActivitySkinItem::btn_Button>("+btn").OnClick<&ActivitySkinItem::OnClick>();
}

void ActivitySkinItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  blockSkin = map.Remap(blockSkin);
  // Like blockSkin, lockImg is missing from DescribeView and needs its own remap.
  lockImg = map.Remap(lockImg);
  m_Look.OnCloned(icon_Image.get());
}

void ActivitySkinItem::Init() {
  m_Inited = true;
}

void ActivitySkinItem::RefreshState(int32_t id) {
  m_SkinId = id;
  Init();
  ShowIcon(icon_Image.get(), id);
  // A worn skin announces itself again when rendered; false keeps the save data as it is.
  if (IsSelect()) OnSelected(false);
  RefreshUI();
}

bool ActivitySkinItem::IsSelect() const {
  return Data().blockSkinId == m_SkinId;
}

bool ActivitySkinItem::IsWon() const {
  return Contains(Data().gotActivityBlockSkins, m_SkinId);
}

void ActivitySkinItem::RefreshUI() {
  // A worn skin shows its mark in place of its name, so the name is emptied here and UnSelect
  // writes it back.
  const bool worn = IsSelect();
  SetActive(equiped, worn);
  UI::Board::BlockSkin* skin = blockSkin.get();
  if (skin) skin->Refresh(m_SkinId);
  if (engine::Text* name = nameText.get())
    name->set_text(worn ? std::string() : GameUtility::GetSkinName(m_SkinId));
  SetActive(lockImg, !IsWon());
  // A recycled cell that showed a skin not won gets its full colour back for a won one.
  if (IsWon()) {
    m_Look.Full(icon_Image.get(), skin);
  } else {
    m_Look.Gray(icon_Image.get(), skin, grayColor);
  }
}

void ActivitySkinItem::OnClick() {
  PlayClick();
  if (IsWon()) {
    // The second argument tells a tap on a won skin (1) from one on a locked skin (0). Tapping 36
    // before it is won shows the toast and sends "search" with 0; afterwards it sends 1 and wears
    // the skin.
    if (m_SkinId == 35) GameReportEvents::ClickEventBlockSkin("ChristmasPet", 1);
    if (m_SkinId == 36 || m_SkinId == 37) GameReportEvents::ClickEventBlockSkin("search", 1);
    OnSelected(true);
    return;
  }
  auto& i18n = TesselFramework::I18NMgr::S();
  switch (m_SkinId) {
    case 32:
      ThemePageHost::Current().QueueWordPassSkinDialog();
      break;
    case 33:
      ThemePageHost::Current().OpenHiddenBlockGuide();
      break;
    case 35:
      TesselFramework::FloatMessagePanel::ShowFloatMsg(
          i18n.GetCurrentLanguageStr("ChristmasPet_click_locked_block"));
      GameReportEvents::ClickEventBlockSkin("ChristmasPet", 0);
      break;
    case 36:
    case 37:
      TesselFramework::FloatMessagePanel::ShowFloatMsg(
          i18n.GetCurrentLanguageStr("Theme_block_unlock_toast"));
      GameReportEvents::ClickEventBlockSkin("search", 0);
      break;
    default:  // 18 and 34 (hangman) point nowhere
      break;
  }
}

void ActivitySkinItem::OnSelected(bool byClick) {
  // There is no IsWon check here: OnClick makes it before passing true. The id is stored first
  // because RefreshUI derives the mark and name from it.
  if (byClick) Data().SetBlockSkinId(m_SkinId);
  SendSkinChange(m_SkinId);
  RefreshUI();
}

void ActivitySkinItem::UnSelect() {
  SetActive(equiped, false);
  if (engine::Text* name = nameText.get()) name->set_text(GameUtility::GetSkinName(m_SkinId));
}

// --- EffectGroupItem -----------------------------------------------------------------------------

void EffectGroupItem::DescribeView(engine::ViewFields<EffectGroupItem>& v) {
  v.Bind<&EffectGroupItem::itemBg>("+itemBg").OnClick<&EffectGroupItem::OnClick>();
  v.Bind<&EffectGroupItem::icon>("+itemBg/+icon");
}

void EffectGroupItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// Does the work RefreshState does in the skin cells, since this class overrides that with an empty
// body. It must run again when the cell is reused, or a tap would send the old index.
void EffectGroupItem::Init(int32_t cellIndex, PropEnum effect) {
  propEnum = effect;
  if (engine::Image* image = icon.get())
    if (auto sprite = PropMgr::S().GetPropSprite(static_cast<int32_t>(effect)))
      image->set_sprite(sprite);
  index = cellIndex;
}

void EffectGroupItem::OnClick() {
  PlayClick();
  // Sends the position, not the effect, so the index has to match the order of the list the
  // receiver looks it up in.
  TesselFramework::EnumEventSystem::S().Send(EventID::OnClickEffectGroupItem,
                                             TesselFramework::EventArgs{index});
}

}  // namespace MainGame
