/*
 * Loads the name lists once, fills in a missing name or avatar on the saved account, and answers
 * lookups about avatars, frames and avatar backgrounds. The random pickers read the lists that
 * Init loaded, so Init must come before them. Background lookups are static: they work from the
 * avatar table or the id alone and end in a sprite fetched by name.
 */
#include "collections/profile/AccountMgr.h"

#include <algorithm>

#include "base/Random.h"
#include "config/SkinAndAvatarTables.h"
#include "config/TableMgr.h"
#include "flow/shared/GameUtility.h"
#include "framework/logging/Log.h"
#include "framework/storage/JsonHelper.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/AccountData.h"
#include "presentation/localisation/BuiltInText.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/resources/SpriteLoader.h"

namespace MainGame {

// The lists are read before the account is checked, since GetRandomName draws from them. Text that
// is missing or does not parse leaves its language without an entry.
void AccountMgr::Init() {
  m_FakeNames.clear();
  for (AllLanguage language : kFakeNameLanguages) {
    const std::string path = kFakeNameFolder + TesselFramework::I18NMgr::GetLanCode(language);
    std::optional<std::string> text = TesselFramework::LoadBuiltInText(path);
    if (!text) continue;
    if (auto names = TesselFramework::JsonHelper::ToObject<std::vector<std::string>>(*text)) {
      // An empty entry would show as no name at all.
      std::erase(*names, std::string());
      m_FakeNames[language] = std::move(*names);
    }
  }
  AccountData& account = SaveDataMgr::S().GetAccountData();
  if (!account.name || account.name->empty()) account.SetName(GetRandomName());
  if (!account.headImg) account.SetHeadImg(GetRandomHeads());
}

std::string AccountMgr::GetRandomName() const {
  return GetRandomNameByLan(TesselFramework::I18NMgr::S().language());
}

// A missing list and an empty one are treated alike, so the English list is checked for both again
// before use. Range must exclude its upper bound here: with 10 names the valid indexes are 0 to 9.
std::string AccountMgr::GetRandomNameByLan(AllLanguage language) const {
  auto list = m_FakeNames.find(language);
  if (list == m_FakeNames.end() || list->second.empty())
    list = m_FakeNames.find(AllLanguage::English);
  if (list == m_FakeNames.end() || list->second.empty()) return kLastResortName;
  const auto& names = list->second;
  return names[static_cast<size_t>(
      base::Random::Global().Range(0, static_cast<int>(names.size())))];
}

std::string AccountMgr::GetRandomHeads() const {
  if (GameUtility::IsTestStampPeriod() || GameUtility::IsTestAchieveTogether())
    return m_Heads[static_cast<size_t>(base::Random::Global().Range(0, 3))];
  return m_FreeHeads[static_cast<size_t>(base::Random::Global().Range(0, 4))];
}

// Filled on the first call and left unchanged afterwards, so the returned reference stays valid
// between calls.
const std::vector<HeadImgConfig>& AccountMgr::GetAllHeads() {
  if (m_AllHeadsConfig.empty()) {
    for (const std::string& name : m_FreeHeads)
      m_AllHeadsConfig.push_back({name});
    for (const std::string& name : m_ChristmasHeads)
      m_AllHeadsConfig.push_back({name});
  }
  return m_AllHeadsConfig;
}

const std::vector<HeadBoardConfig>& AccountMgr::GetHeadBoardConfigs() {
  if (m_HeadBoardConfigs.empty()) {
    for (const std::string& name : m_HeadBoards)
      m_HeadBoardConfigs.push_back({name});
  }
  return m_HeadBoardConfigs;
}

// The remainder drops the thousands: 1005 gives 5 and "head_bg2", 2008 gives 8 and "head_bg3",
// 1010 gives 10 and the default. Id 1000 itself is not above the limit and goes to the table.
std::string AccountMgr::GetHeadBgNameById(int32_t id) {
  if (id > 1000) {
    const int32_t n = id % 1000;
    if (n >= 4 && n <= 6) return "head_bg2";
    if (n >= 7 && n <= 9) return "head_bg3";
    return kDefaultHeadBg;
  }
  const auto table = TableMgr::GetDataConfig<HeadDataConfig>();
  if (const HeadDataConfigClass* row = table ? table->Get(id) : nullptr) return row->bg;
  return kDefaultHeadBg;
}

// The loop does not stop at a match, so a later row with the same name replaces an earlier one.
std::string AccountMgr::GetHeadBgNameByHeadStr(const std::string& headStr) {
  std::string bg = kDefaultHeadBg;
  if (const auto table = TableMgr::GetDataConfig<HeadDataConfig>()) {
    for (const auto& [id, row] : table->data()) {
      if (row.name == headStr) bg = row.bg;
    }
  }
  return bg;
}

namespace {

// A table row may carry an empty background, which yields no sprite instead of a lookup by an
// empty name.
std::shared_ptr<engine::Sprite> HeadBgSprite(const std::string& name) {
  if (name.empty()) return nullptr;
  return TesselFramework::SpriteLoader::S().GetSpriteByName(name);
}

}  // namespace

std::shared_ptr<engine::Sprite> AccountMgr::GetHeadBgById(int32_t id) {
  return HeadBgSprite(GetHeadBgNameById(id));
}

std::shared_ptr<engine::Sprite> AccountMgr::GetHeadBgByHeadStr(const std::string& headStr) {
  return HeadBgSprite(GetHeadBgNameByHeadStr(headStr));
}

// Compares with m_Heads only, so a player wearing "free_head1" gets false, as does one with no
// avatar set.
bool AccountMgr::IsDefaultHead() const {
  const AccountData& account = SaveDataMgr::S().GetAccountData();
  return account.headImg &&
         std::find(m_Heads.begin(), m_Heads.end(), *account.headImg) != m_Heads.end();
}

}  // namespace MainGame
