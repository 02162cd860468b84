#pragma once
// AccountMgr: the player profile's manager. At start-up it reads the made-up player names of
// every language and gives a new player a random name and a random default avatar; it holds the
// fixed lists of default, free and Christmas avatars and of the older profile screen's frames,
// and picks the background drawn behind an avatar.
//
//   AccountMgr::S().Init();                              // once, in the start-up sequence
//   std::string name = AccountMgr::S().GetRandomName();  // the current language's list
//   std::string bg = AccountMgr::GetHeadBgNameById(1004);   // "head_bg2"
//
// Names: "FakeName/<code>" (a JSON array of strings) for the fourteen languages of
// kFakeNameLanguages; Vietnamese and Thai have none and, like a language whose list is missing,
// unreadable or empty, draw from the English list, so a caller always gets a name (the fixed
// kLastResortName only when even that list is missing).
// Avatars and frames are sprite names. The lists are built once and shared; callers must not
// change them. The profile record is AccountData; every change of it goes through its setters.
// Main thread only; GetRandomName needs Init first.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/TSingleton.h"
#include "presentation/localisation/AllLanguage.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace MainGame {

// One avatar cell of the older profile grid.
struct HeadImgConfig {
  std::string headStr;  // the avatar's sprite name
};

// One frame cell of the older profile grid; "" is no frame.
struct HeadBoardConfig {
  std::string headBoardStr;
};

class AccountMgr : public TesselFramework::TSingleton<AccountMgr> {
 public:
  static constexpr const char* leafbud = "head_leafbud";
  static constexpr const char* moon = "head_moon";
  static constexpr const char* sun = "head_sun";
  static constexpr const char* kDefaultHeadBg = "head_bg1";
  static constexpr const char* kLastResortName = "Player";
  static constexpr const char* kFakeNameFolder = "FakeName/";
  // The languages with a name list, in the order they are read.
  static constexpr std::array<AllLanguage, 14> kFakeNameLanguages = {
      AllLanguage::English, AllLanguage::Spanish,  AllLanguage::Portuguese, AllLanguage::Indonesian,
      AllLanguage::French,  AllLanguage::Malaysia, AllLanguage::Bulgarian,  AllLanguage::German,
      AllLanguage::Italian, AllLanguage::Polish,   AllLanguage::Romanian,   AllLanguage::Russian,
      AllLanguage::Turkish, AllLanguage::Ukrainian};

  // Reads the name lists; a new player (no or an empty name) gets a random one through the
  // record's setter, a player without an avatar (an empty one stays) a random default avatar.
  void Init();

  std::string GetRandomName() const;
  std::string GetRandomNameByLan(AllLanguage language) const;
  // One of the three default avatars in the stamp-period and achieve-together groups, else one
  // of the four free avatars.
  std::string GetRandomHeads() const;

  const std::array<std::string, 3>& head() const { return m_Heads; }
  const std::array<std::string, 4>& GetFreeHeads() const { return m_FreeHeads; }
  const std::array<std::string, 4>& GetChristmasHeads() const { return m_ChristmasHeads; }
  const std::array<std::string, 4>& GetHeadBoard() const { return m_HeadBoards; }
  // The free avatars, then the Christmas ones.
  const std::vector<HeadImgConfig>& GetAllHeads();
  // The frames in GetHeadBoard's order, the empty one first.
  const std::vector<HeadBoardConfig>& GetHeadBoardConfigs();

  // The background behind an avatar by id: a stamp avatar (above 1000) by its stamp number
  // (1-3 "head_bg1", 4-6 "head_bg2", 7-9 "head_bg3", else "head_bg1"); otherwise the avatar
  // table row's `bg` as it is (also empty), "head_bg1" without a row.
  static std::string GetHeadBgNameById(int32_t id);
  // By name: the last avatar table row of that name gives its `bg`; "head_bg1" without one.
  static std::string GetHeadBgNameByHeadStr(const std::string& headStr);
  // The same as sprites; an empty name gives none.
  static std::shared_ptr<engine::Sprite> GetHeadBgById(int32_t id);
  static std::shared_ptr<engine::Sprite> GetHeadBgByHeadStr(const std::string& headStr);
  // Whether the worn avatar is one of the three default avatars.
  bool IsDefaultHead() const;

  const std::map<AllLanguage, std::vector<std::string>>& fakeNames() const { return m_FakeNames; }

 private:
  std::map<AllLanguage, std::vector<std::string>> m_FakeNames;
  std::array<std::string, 3> m_Heads = {leafbud, moon, sun};
  std::array<std::string, 4> m_FreeHeads = {"free_head1", "free_head2", "free_head3", "free_head4"};
  std::array<std::string, 4> m_ChristmasHeads = {"xmas_head1", "xmas_head2", "xmas_head3",
                                                 "xmas_head4"};
  std::array<std::string, 4> m_HeadBoards = {"", "head_board1", "head_board2", "head_board3"};
  std::vector<HeadImgConfig> m_AllHeadsConfig;
  std::vector<HeadBoardConfig> m_HeadBoardConfigs;
};

}  // namespace MainGame
