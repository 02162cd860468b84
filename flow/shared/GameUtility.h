#pragma once
// The shared game predicates and helpers that nearly every subsystem calls. Features never read
// an A/B group of the player record directly: they ask a predicate here, so a feature can be
// switched by changing a stored group.
//
//   if (GameUtility::IsTestDictionary()) ...
//   int coins = GameUtility::GetVaultDrawNeed();
//
// Sections (and the source file of each):
//   1. fixed switches, A/B group tests, player-state predicates     GameUtility_Predicates.cpp
//   2. rewards, prices, skins and sprite names, the coin vault      GameUtility_Rewards.cpp
//   3. show-once prompts, the dictionary entry, sharing, ad layers  GameUtility_Prompts.cpp
//   4. dates and weeks                                              GameUtility_Dates.cpp
//   5. board words, word-search grids, texts, tile-grid cells       GameUtility_Words.cpp
//
// A/B groups are 32-bit fields of GameData, -1 until drawn; 0 is usually the control group. A
// test on "> 0" treats an undrawn group like the control group. Language tests follow the
// current game language (FlowHost): IsEn also holds for Vietnamese, Thai and an unknown
// language. An Indonesian or Malay player below is one whose game language is one of these two.
//
// Show-once prompts keep integer flags in the platform's preference store ("review_showed",
// "dc_unlock_showed1", "dc_unlocked_key", "surprise_gift_showed", "vault_first",
// "hasShowUnlockPropBeePanel", "hasShowNewBeeRewards", "hasShowThemeLevelGuide"; 0 when
// absent); they outlive the app and nothing here resets them.
//
// Everything is static and runs on the main thread; the predicates have no side effects. The
// panels, systems and managers that some helpers reach are asked through FlowHost.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "playerdata/Define.h"
#include "playerdata/PropItem.h"
#include "puzzle/model/BoardData.h"
#include "puzzle/model/SelectableWord.h"

namespace engine {
class GameObject;
}
namespace SdkAdapter {
struct AdKorvelLayerConfigs;
}

namespace MainGame {

class FlowHost;
class GameData;

class GameUtility {
 public:
  // ===== 1. Predicates =====

  // Fixed switches: their callers hold both variants; the constant picks the one in force.
  static constexpr bool IsDailyTask() { return true; }
  static constexpr bool IsTestStamp() { return true; }
  static constexpr bool IsTestNetSaveData() { return true; }
  static constexpr bool IsTestMissionLoopBadge() { return true; }
  static constexpr bool IsTestHomePanel() { return true; }  // levels end on the home screen
  static constexpr bool TestToolEffect() { return true; }
  static constexpr bool TestHomeAndGamePanelAnim() { return true; }
  static constexpr bool TestBadgeCollect() { return true; }
  static constexpr bool TestPropFreeTime() { return true; }
  static constexpr bool IsTestDailyTaskNoti() { return true; }
  static constexpr bool IsNewBeePropTest() { return true; }
  static constexpr bool IsNewBeePropTest1() { return true; }
  static constexpr bool IsNewBeeBonusTest() { return true; }
  static constexpr bool IsTestDailyTaskStar() { return true; }
  static constexpr bool IsTestPsLvCoin() { return true; }
  static constexpr bool IsNewTourney() { return true; }
  static constexpr bool IsTestGameEffect() { return true; }
  static constexpr bool IsTestAdRetry() { return true; }
  static constexpr bool IsNewMissionRewardEnable() { return false; }  // word missions stay off
  static constexpr bool IsTestShare() { return false; }  // no share button after a level

  // A/B group tests.
  static bool IsTestAchieveTogether();     // achieveTestGroup > 0
  static bool IsTestNewAchieveTogether();  // achieveTestGroup = 2
  static bool IsOldCoinGroup();            // coinValueTestGroup <= 0
  static bool IsCoinTestGroup1();          // coinValueTestGroup = 1
  static bool IsCoinTestGroup2();          // coinValueTestGroup = 2
  static bool IsTestMsFixBoard();          // msWordListTestGroup = 1, Malay
  static bool TestClassifyPlayer();        // Indonesian or Spanish, testClassifyPlayerGroup = 1
  // (Indonesian, testClassifyPlayer = 0) or (Spanish, testClassifyPlayer = 1).
  static bool IsClassifyPlayerTest();
  static bool IsTestStampPeriod();    // stampPeriodTestGroup = 1
  static bool IsTestBettaES();        // testBattaESGroup = 1
  static bool IsTestBettaDE();        // testBattaDeGroup = 1
  static bool IsTestDictionary();     // dictionaryTestGroup = 1
  static bool IsTestNewThemeTopic();  // oldUserThemeLevelTestGroup = 1, or ouTopicSkinTestGroup
                                      // = 1 in English, Spanish or Portuguese
  // (levelThemeTestGroup = 1 or oldUserThemeLevelTestGroup = 1) in English, Spanish or
  // Portuguese.
  static bool IsTestLevelTheme();
  static bool IsTestTopicBlockSkin();  // ouTopicSkinTestGroup = 1 in English, Spanish, Portuguese
  // testSuitForAgingGroup 1 or 2, homeUIAndAnimTestGroup 1 or 2, suitForAgeGroup2 >= 0, or
  // oldUserSuitForAgeGroup = 1.
  static bool IsTestElderlyHome();
  // testSuitForAgingGroup = 2, homeUIAndAnimTestGroup = 2, or suitForAgeGroup2 = 1.
  static bool IsTestElderlyAnimation();
  static bool IsTestNewHomeAnim();   // homeUIAndAnimTestGroup = 2 or suitForAgeGroup2 = 1
  static bool IsTestDcPlayOldDay();  // dcPlayOldDayTestGroup = 1
  static bool IsEsAlNotA_C();        // esAlSplitUserGroup neither 1 nor 3
  static bool IsNewBackKey();        // backKeyGroup > 0
  static bool IsNewExit();           // exitGroup > 0
  // Any of coinRewardNewGroup, ouCoinRewardNewGroup, coinRewardPosGroup2,
  // ou_coinRewardPosGroup2 above 0.
  static bool IsGameCoinReward();
  static bool IsTestBgmClose();        // bgmOpenGroup = 1
  static bool IsTestBgmHome();         // bgmOpenGroup = 2
  static bool IsTestWordPass();        // ou_wordPassTestGroup > 0
  static bool IsTestWordPassConfig();  // ou_wordPassTestGroup > 1
  static bool IsTestHiddenTemple();    // ou_hiddentempleTestGroup > 0 or ..._TestGroup1 > 0
  static bool IsTestHangMan();         // ou_hangmanTestGroup > 0
  static bool IsTestXmas();            // ou_xmasPetTestGroup > 0
  static bool IsTestXmasConfig2();     // ou_xmasPetTestGroup = 2
  static bool IsTestSearchGame();      // searchTestGroup = 1 or ou_searchTestGroup = 1
  // interRuleTestGroup = 1 (2), or in the US interRuleTestGroup_us = 1 (2).
  static bool IsTestInterRule1();
  static bool IsTestInterRule2();
  static bool IsTestInNoHotInter();  // inHotInterTestGroup = 1
  // comboTestGroup > 0, or undrawn (< 0) for a Spanish player.
  static bool IsTestCombo();
  static bool IsTestRewShow();  // ou_rewShowTestGroup > 0

  // Player state.
  static bool IsTournamentUnlocked();
  static bool IsInTournament();
  static bool IsDailyTaskUnlock();
  static bool IsStampUnlock();
  static bool IsBeeUnlocked();       // propsBeeProgress is not -1
  static bool IsNoviceLevel();       // the first-level guide not shown and no level won
  static bool IsHasExtraWord();      // the bonus-word list is loaded
  static bool IsTestSearchFly();     // playCount > 10
  static bool CanShowBonusTip();     // the bonus-word tip not shown yet
  static bool IsTestDcNoMission();   // a daily-challenge level is played
  static bool IsStartPageNewAnim();  // no daily-challenge level is played
  // The booster the tutorial is teaching costs nothing.
  static bool IsPropFree(Define::PropType propType);
  static bool IsGuideFree(Define::PropType propType) { return IsPropFree(propType); }
  // English, Spanish, Indonesian, Portuguese or French (by the language itself, not IsEn).
  static bool IsHaveDictionary();
  // offlineNoPlayTestGroup = 1, three launches in a row played offline and offline now.
  static bool IsOfflineNoPlay();
  // The daily challenge may be offered: with showDcTimeTestGroup = 1 after its unlock popup
  // ("dc_unlock_showed1") and 8 levels; otherwise after 5 levels and not on the install day;
  // in both cases only with this month's challenge loaded.
  static bool IsDcReady();

  // ===== 2. Rewards, prices, skins, the coin vault =====

  // The order of rewards in the common reward dialog, by prop id: Star, Coin, Shuffle, Tip,
  // Search, Bee, Head, Gems, Ticket, Diamond, SunLight, Sticker.
  static const std::vector<int32_t> m_SortRewardIndex;
  // The prop's place in that order; -1 when it is not in it.
  static int32_t GetRewardSortIndex(PropEnum prop);
  // Sorted by place, props outside the order first; equal places keep their order.
  static void SortRewards(std::vector<PropItem>& rewards);
  // The rows of the common reward dialog: the rewards sorted, in one row when fewer than 4,
  // else ceil(count / 2) in the first row and the rest in the second.
  static std::vector<std::vector<PropItem>> GetRewardRows(std::vector<PropItem> rewards);
  // The common reward dialog on top with the tile skin (BlockSkin, count = the skin id),
  // granted by the screen `from`.
  static void GetSkinReward(int32_t skinId, int32_t from);
  // Place below 6 (Star .. Bee) or not in the order.
  static bool IsRewardGroup1(PropEnum prop);
  // Place below 2 (Star, Coin) or not in the order.
  static bool IsStarOrCoin(PropEnum prop);

  static constexpr int32_t GetUsePropTipsCoins() { return 100; }
  static constexpr int32_t GetUsePropSearchCoins() { return 70; }
  static constexpr int32_t GetUsePropShuffleCoins() { return 40; }
  // Bonus words for the next bee: 20 after the first bonus bee, else 10.
  static int32_t GetNeedBonusWords();
  static constexpr int32_t GetInterAdCap() { return 50; }
  // A leaderboard chest: (index + 1) x 200 for Indonesian or Malay players, x 100 otherwise,
  // for index 0 .. 2; 10 for any other index.
  static int32_t GetRankBoxRewardCoins(int32_t index);
  // Vertical offset of the in-level coin reward, by its position and reward groups.
  static float GetGameCoinRewardGetPosY();
  static constexpr float GetNewVolume(bool /*isBgm*/) { return 1.0f; }
  static constexpr float GetNewBgVoiceSound() { return 1.0f; }
  static constexpr float GetNewVoiceSound() { return 1.0f; }
  static std::string GetDayBGM() { return "day_bgm1"; }
  static std::string GetNightBGM() { return "night_bgm"; }

  // The coin vault: Indonesian and Malay players / the others.
  static int32_t VaultUnlockNeedCoin();   // 800 / 600 coins held before the first offer
  static int32_t VaultCostCoin();         // 600 / 400 to open it
  static int32_t VaultLevelRewardCoin();  // 15 / 10 per passed level
  // base + 20 x (vaultDrawCount / 3), at most the cap: 75 and 225 / 50 and 150.
  static int32_t GetVaultDrawNeed();
  static bool IsGotVault();
  // Offered, not taken, and at least 2 days since the offer.
  static bool IsVaultTimeOut();
  // The first offer, once per install, in the vault group with enough coins: opens the vault
  // dialog, records the offer time and answers true.
  static bool TryShowVaultFirstPop();

  // Tile skins (SkinsSystem); a negative id counts as 0 where noted.
  static std::string GetSkinName(int32_t id);  // negative -> 0
  static engine::Color GetBlockSkinTextColor(int32_t id);
  // The letter offset on a tile: (0, -12) for the plain tile (id 0 or less).
  static engine::Vector2 GetBlockWordLocalPos(int32_t id);
  static engine::Vector2 GetBlockSkinRectOffset(int32_t id);
  static engine::Vector2 GetBlockSkinPivot(int32_t id);
  static int32_t GetBuyBlockSkinCostSticker(int32_t id);  // negative -> 0
  // The worn skin; else the special topic's chosen skin; else -1.
  static int32_t GetCurBlockSkinId();

  // Sprite names (the sprites come from the sprite loader by these names).
  // "_block_<theme colour>" for id 0 or less; else "block_skin_<id>" ("..._on" when lit).
  static std::string GetTopicBlockSpriteName(int32_t id, bool light);
  static std::string GetTaskBoxSpriteName(int32_t boxId, bool open);  // "img_box_open_3"
  // 2 "ic_candy", 3 "reward_santa_hat", 4 "reward_coin", 5 "reward_ruby"; none otherwise.
  static std::optional<std::string> GetWordLineSpriteName(int32_t type);
  static std::string GetBoardSpriteName(int32_t level);    // stamp frame by rarity
  static std::string GetStampBgSpriteName(int32_t level);  // "stamp_bg1" .. "stamp_bg3"
  // Rubies for a duplicate stamp of the rarity, from its stamp theme (goldToDiamond,
  // sliver_convert, copperToDiamond).
  template <class StampThemeConfig>
  static int32_t GetStampToDiamonds(const StampThemeConfig& config, int32_t level) {
    if (level == 3) return config.goldToDiamond;
    if (level == 2) return config.sliver_convert;
    return config.copperToDiamond;
  }
  static int32_t GetThemeIdByStampId(int32_t stampId);  // > 3000: 3; <= 2000: 1; else 2
  static std::string GetAchieveRewardHeadBoard(int32_t id);
  static std::string GetRomanNum(int32_t num);        // "II" .. "VI" for 2 .. 6, else "I"
  static std::string GetDailyTaskType(int32_t type);  // "A" .. "H" for 1 .. 8, else "empty"

  // ===== 3. Show-once prompts, the dictionary entry, sharing =====

  // Level start: the review prompt at the level after interAdTestLevel - 1 wins, once.
  static void TryShowReview();
  // Level-complete screen: records the daily challenge's unlock (for the challenge group)
  // and answers true at the first call of a later run: the unlock popup is due.
  static bool TryShowDcUnlock();
  // Level win: the surprise gift when the fourth level is won, once, in coin groups 1 and 2;
  // `onClose` runs when its popup closes.
  static bool CheckShowSurpriseGifts(std::function<void()> onClose);
  // Level start: the lightning booster's unlock dialog after 23 wins in its group.
  static void TryUnlockSplashTool();
  // After a level: the tournament unlocks from level 20.
  static void TryUnlockTournament();
  // Level start: the daily tasks unlock at their level, with the task-button guide.
  static void CheckDailyTaskFirstUnlock();
  static void CheckNewMissionFirstUnlock() {}          // the word missions stay off
  static bool CheckShowPropBeeUnlockDialogPanel();     // once, from 44 wins
  static bool CheckShowPropNewBeeUnlockDialogPanel();  // once
  static bool CheckShowBeeReward();                    // once, from 45 wins
  static bool CheckShowWatchAdForBee();                // from 50 wins, not in a new topic level
  static bool HasShowThemeLevelGuide();
  static void ShowThemeLevelGuide();

  // A tap on a found word (scene 1) or a bonus word (scene 2): its definition, when the
  // dictionary group, the network and the language allow.
  static void TryShowDictionaryInfo(int32_t scene, const std::string& word);
  // The share buttons: the share reward dialog, OnDoShare, and the share sheet with the
  // localised "share_text" and the store page link.
  static void DoShare();
  // The special-topic panels: the new one under IsTestNewThemeTopic, else the old one.
  static void OpenLeveThemePanel(const std::vector<std::any>& args);
  static void CloseLeveThemePanel();
  // The ad-layer strategy of a layer group: the remote value "korvel_layer<group>" read as JSON;
  // none when the value is missing, empty or not such a record. Kept for switching the layered
  // strategy on; nothing in the game asks for it yet.
  static std::optional<SdkAdapter::AdKorvelLayerConfigs> GetAdKorvelConfig(int32_t group);
  // A new run of the app for the prompts' run-only state (TryShowDcUnlock); for tests.
  static void ResetRunState() { m_ThisTimeUnlock = false; }

  // ===== 4. Dates and weeks =====
  // Server time is FlowHost::ServerTime; local now is the device's clock. The install instant
  // is GameData.installTimeStamp, taken to local time by the framework's stamp rule.

  static bool IsFirstDay();       // the install date is the server date
  static bool IsFirstThreeDay();  // the server date is the install date or one of the next two
  static bool IsToday(const base::DateTime& d);  // the date of d is the server date
  static double GetHoursFromInstall();           // to local now, with fraction
  static double GetSecondsFromInstall() { return GetHoursFromInstall() * 3600.0; }
  static bool IsWeekend(const base::DateTime& d);  // Friday, Saturday or Sunday
  // 7 minus the weekday (Sunday 0): Monday 6 ... Saturday 1; Sunday 0.
  static int32_t GetLeftDayOfWeek(const base::DateTime& d);
  // Same year and the same week of the year (weeks from 1 January, starting on Monday).
  static bool IsInSameWeek(const base::DateTime& a, const base::DateTime& b);
  // The week of the current tournament season at d: 0 at its start, 1 through its first
  // seven days, 2 from then on ...; 1 without a season start.
  static int32_t GetWeekRankLoop(const base::DateTime& d);
  // Seconds from 1970-01-01 00:00 to d, and back, without any zone conversion.
  static double GetUnixTotalSeconds(const base::DateTime& d);
  static base::DateTime GetDateTimeFromUnixTotalSeconds(double seconds);
  static std::string DcYearMonth();  // local now as "yyyyMM"
  // Local today at 00:00 in the invariant general form: "03/05/2024 00:00:00".
  static std::string GetTodayDate();
  static bool IsTodayByDate(const std::string& text) { return text == GetTodayDate(); }
  // The text parsed exactly with the format; the smallest date-time (with the error log
  // "Failed to convert string to DateTime.") when it does not parse.
  static base::DateTime GetDateByString(const std::string& format, const std::string& text);

  // The tournament robots' crown numbers: 1 .. 5, 6 .. 15, 16 .. 35.
  static const std::vector<int32_t> num1_5;
  static const std::vector<int32_t> num6_15;
  static const std::vector<int32_t> num16_35;

  // ===== 5. Words, grids, texts and cells =====

  // Board words (rows count upward from the bottom): `length` cells from (row, col) stepping by
  // (dRow, dCol); none when the run leaves the board or crosses an empty cell.
  static std::optional<std::string> GetWordInboard(const Model::Board::BoardData& board,
                                                   int32_t row, int32_t col, int32_t dRow,
                                                   int32_t dCol, int32_t length);
  // The word read from (row, col) rightwards, leftwards, downwards or upwards, the first match.
  static std::optional<Model::Board::SelectableWord> CheckFindWord(
      const Model::Board::BoardData& board, const std::string& word, int32_t row, int32_t col);
  // The first match over the cells row by row, each row from column 0.
  static std::optional<Model::Board::SelectableWord> CheckWordSelectable(
      const std::string& word, const Model::Board::BoardData& board);
  static int32_t GetSelectableWordsNum(const std::vector<std::string>& words,
                                       const Model::Board::BoardData& board);
  // The words that are selectable, in order. The list is shared and refilled by every call:
  // use it at once.
  static const std::vector<Model::Board::SelectableWord>& GetSelectableWords(
      const std::vector<std::string>& words, const Model::Board::BoardData& board);
  // Every start cell and direction of every word counts: right and left to `horizon`, down and
  // up to `vertical`.
  static void CalcHorizonVerticalWordCount(const std::vector<Model::Board::SelectableWord>& words,
                                           const Model::Board::BoardData& board, int32_t& horizon,
                                           int32_t& vertical);

  // Some character occurs twice (case-sensitive); false below two characters.
  static bool HasDuplicateChar(const std::string& text);

  // Word-search grids: rows of one-letter texts; positions are {x = row, y = column}.
  using LetterMap = std::vector<std::vector<std::string>>;
  struct Point {
    int32_t x = 0;  // row
    int32_t y = 0;  // column
    friend bool operator==(const Point&, const Point&) = default;
  };
  // "ab, cd" -> [A, B], [C, D]: spaces removed, split at ",", one upper-case letter a cell.
  static LetterMap FormatLevelMap(const std::string& answers);
  // Equal without spaces, read forwards or backwards.
  static bool EqualsWord(const std::string& word, const std::string& target);
  // The text reversed (characters, not bytes).
  static std::string OverturnString(const std::string& word);
  // The word read from p stepping by (dx, dy): [p, end] when it matches (either way), else
  // empty.
  static std::vector<Point> CheckWordWithDirection(const LetterMap& map, const std::string& word,
                                                   Point p, int32_t dx, int32_t dy);
  // From p, whose letter is c: empty unless the word starts or ends with c; else the first of
  // the eight directions that matches.
  static std::vector<Point> GetWordLocation(const LetterMap& map, const std::string& word,
                                            const std::string& c, Point p);
  // The word anywhere on the grid: [start, end] as read in the found direction; empty when it
  // is not there.
  static std::vector<Point> GetWordLocation(const LetterMap& map, const std::string& word);
  // The `length` cells from start towards end (each step moves x and y by the sign of their
  // difference).
  template <class Cell>
  static std::vector<Cell> GetCharacterWithPoint(const std::vector<std::vector<Cell>>& map,
                                                 Point start, Point end, int32_t length) {
    const int32_t sx = (end.x > start.x) - (end.x < start.x);
    const int32_t sy = (end.y > start.y) - (end.y < start.y);
    std::vector<Cell> cells;
    for (int32_t i = 0; i < length; ++i) {
      const int32_t x = start.x + sx * i;
      const int32_t y = start.y + sy * i;
      if (x < 0 || y < 0 || static_cast<size_t>(x) >= map.size() ||
          static_cast<size_t>(y) >= map[static_cast<size_t>(x)].size()) {
        break;
      }
      cells.push_back(map[static_cast<size_t>(x)][static_cast<size_t>(y)]);
    }
    return cells;
  }
  // An HTML colour ("#RRGGBB", "#RRGGBBAA" or a name), or the fallback.
  static engine::Color ParseColor(const std::string& text, const engine::Color& fallback);

  // First character upper-case, the rest lower-case.
  static std::string GetTextStyle(const std::string& content);
  // One domain label and one of com, net, org, edu, mil, tv, biz, info.
  static bool IsEmail(const std::string& email);
  // Local position zero, scale one, no rotation.
  static void InitGO(engine::GameObject& go);

  // Tile-grid cells (rows of cells with an `isBlank` flag): the first or last cell of a row
  // that is not blank, and the last such cell of the whole grid; null when there is none.
  template <class Cell>
  static Cell* GetFirstCell(const std::vector<std::vector<Cell*>>& grid, int32_t row) {
    if (row < 0 || static_cast<size_t>(row) >= grid.size()) return nullptr;
    for (Cell* cell : grid[static_cast<size_t>(row)])
      if (cell && !cell->isBlank) return cell;
    return nullptr;
  }
  template <class Cell>
  static Cell* GetLastCell(const std::vector<std::vector<Cell*>>& grid, int32_t row) {
    if (row < 0 || static_cast<size_t>(row) >= grid.size()) return nullptr;
    const auto& cells = grid[static_cast<size_t>(row)];
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
      if (*it && !(*it)->isBlank) return *it;
    return nullptr;
  }
  template <class Cell>
  static Cell* GetGridLastCell(const std::vector<std::vector<Cell*>>& grid) {
    Cell* last = nullptr;
    for (int32_t row = 0; static_cast<size_t>(row) < grid.size(); ++row)
      if (Cell* cell = GetLastCell(grid, row)) last = cell;
    return last;
  }

 private:
  // The player record and the game-flow host, as every section reads them.
  static GameData& Data();
  static FlowHost& Host();

  static std::vector<Model::Board::SelectableWord> m_SelectableTemp;
  static bool m_ThisTimeUnlock;
};

}  // namespace MainGame
