#pragma once
// The feature-unlock registry: when each optional feature (side modes, seasonal events, pets,
// themes and skins, the word dictionary, the word pass) becomes available, how long it stays
// active, whether its introduction is still due ("new") and whether the player ever took part
// ("joined"). The state lives in the save record FunctionData; the rules in the table
// FunctionUnlockDataConfig (one row per feature, in the order the checks walk them).
//
//   FunctionMgr::S().Init();                                   // once, when the game starts
//   FunctionMgr::S().CheckFunction(FunctionUnlockType::Level);  // at the moments below
//   if (FunctionMgr::S().IsFunctionActive(FunctionMgr::FunctionEnum::Pet)) ...
//
// A feature is locked (no entry), then active (entry, time left above 0), then over (entry,
// no time left): over features stay unlocked and are never offered to the checks again. Only
// FunctionUnlock makes an entry; only FunctionRemove and ClearFunction take entries away.
//
// When the checks run: level progress builds a new main level (Level, then LevelLater); a found
// word once no tile flies (WordFind); the home screen opens (Level, LevelLater, LimitTime,
// PlayTime); the event FunctionUnlock (59) with a kind as its first argument.
//
// Every change sends the game event FunctionChange (58): an unlock, a removal, a clearing, and
// a feature's time running out, which is noticed by a check every second of real time (posted by
// Init) and announced once per feature when it passes from active to over. A feature already
// over when Init runs is not announced.
//
// Time: unlock instants are the server time (FlowHost::ServerTime) as Unix ms; keep windows are
// measured against the server time; fixed end dates and the Christmas windows against the
// device's local clock. The A/B gates are GameUtility's predicates.
//
// Main thread only. The registry lives for the whole run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "config/FunctionUnlockDataConfig.h"
#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"

namespace MainGame {

class FunctionData;
class FunctionLevelHandler;  // a feature that plays its own levels (flow/features)

class FunctionMgr : public TesselFramework::TSingleton<FunctionMgr> {
 public:
  // The optional features; 16 has no member. A feature without a table row is never unlocked
  // by the checks.
  enum class FunctionEnum : int32_t {
    Forever = -1,  // always unlocked and active
    None = 0,      // never unlocked, never active
    Thanksgiving = 1,
    WordSkin = 2,  // themes and skins
    DailySign = 3,
    Dictionary = 4,    // the in-level word dictionary
    Christmas = 5,     // the Christmas gift ladder and word-line objects
    ChristmasMap = 6,  // the Christmas adventure map, with its own levels
    GardenMission = 7,
    Pet = 8,
    Beanstalk = 9,
    SunLightBooster = 10,  // no row: unlocked through its special condition
    FlashEvent = 11,
    CoinBank = 12,
    WordPass = 13,
    HiddenTemple = 14,
    Hangman = 15,
    XMas = 17,  // the Christmas pet event
    SearchGame = 18,
  };
  using FunctionUnlockType = MainGame::FunctionUnlockType;

  // A fixed window, compared with the device's local time (both ends excluded).
  struct LimitTimeDefine {
    base::DateTime StartTime;
    base::DateTime EndTime;
  };
  static const LimitTimeDefine ChristmasTime;     // 2023-12-18 00:00 .. 2023-12-30 00:00
  static const LimitTimeDefine ChristmasMapTime;  // 2023-12-18 00:00 .. 2024-01-01 00:00

  // Makes the handler of a feature whose row has level mode, or none. The seasonal events
  // install theirs (the Christmas map's); until then no feature has a handler.
  using LevelHandlerFactory =
      std::function<std::shared_ptr<FunctionLevelHandler>(FunctionEnum feature)>;
  static void SetLevelHandlerFactory(LevelHandlerFactory factory);

  // Listens for FunctionUnlock, starts the one-second expiry check and makes the feature-level
  // handlers. A second call does nothing.
  void Init();

  // Tries every still-locked feature whose row lists `type`, in table order; an unlock in the
  // pass is visible to the features after it.
  void CheckFunction(FunctionUnlockType type);
  // The unlock decision: the conditions (or the feature's special ones), then the A/B gates.
  // True when the feature was unlocked. A feature without a row unlocks only through special
  // conditions (the sunlight booster's, added once the pet feature is active).
  bool TryUnlockFunction(int32_t id);
  // Unlocks unconditionally, with the feature's first-unlock actions and FunctionChange. The
  // checks only call it for locked features; a tester's tool may call it for any.
  void FunctionUnlock(FunctionEnum id);
  // Removes the feature's entry (FunctionChange twice: from the record and from here).
  void FunctionRemove(FunctionEnum id);
  // Every feature locked and new again (a tester's tool); FunctionChange.
  void ClearFunction();

  // Forever: true; None: false; else unlocked with time left.
  bool IsFunctionActive(FunctionEnum id) const;
  bool IsUnlock(FunctionEnum id) const { return IsFunctionActive(id); }
  // Forever: true; None: false; else has an entry, whether or not its time is over.
  bool IsFunctionUnlock(FunctionEnum id) const;
  // Active, and its introduction not yet shown.
  bool IsNewFunction(FunctionEnum id) const;
  // Ever unlocked.
  bool IsFunctionJoined(FunctionEnum id) const;
  // The row's conditions all hold now (false without a row).
  bool IsCanUnlockFunction(FunctionEnum id) const;

  // Whole seconds left: with a row end date, from local now to 00:00 of that date (0 once the
  // date is past, negative on the date itself); else from the server time to the end of the keep
  // window, 0 when it is over or starts in the future, 2147483647 for a keep time of -1; 0 for a
  // locked feature.
  int32_t GetLeftTime(FunctionEnum id) const;
  // When the feature ends: the row end date; else the end of the keep window; else (no end)
  // the largest date-time.
  base::DateTime GetEndTime(FunctionEnum id) const;
  // The end of the entry's keep window, or the largest date-time.
  base::DateTime GetActivityEndTime(FunctionEnum id) const;
  // The server time, local kind.
  base::DateTime GetFunctionCurTime() const;

  // Copies of the row's condition kinds and arguments; none without a row.
  std::optional<std::vector<int32_t>> GetUnlockType(int32_t id) const;
  std::optional<std::vector<int32_t>> GetUnlockArgs(int32_t id) const;
  // The row's keep time in hours; 0 without a row.
  int32_t GetKeepTime(int32_t id) const;
  // Features, in table order, that are locked and whose row lists `type`.
  std::vector<int32_t> GetFunctionEnumByUnlockType(FunctionUnlockType type) const;
  // Features, in table order, that are locked.
  std::vector<int32_t> GetAllUnLockFunctionId() const;
  // The first handler made for the feature, or null.
  std::shared_ptr<FunctionLevelHandler> GetFunctionLevelHandler(FunctionEnum id) const;

  // Moves the unlock instant so that the keep window ends at `end` (local time). A tester's tool.
  void TEST_SetFunctionEndTime(FunctionEnum id, const base::DateTime& end);

  // The expiry check that Init's timer runs every second: FunctionChange once for each feature
  // whose time ran out since the last check.
  void CheckExpiredFunctions();

 private:
  static FunctionData& Data();
  static LevelHandlerFactory& Factory();

  void FunctionUnlockByUnlockType(int32_t key, TesselFramework::EventArgs& args);
  void OnExpiryTimer(int count);
  void CreateFunctionLevelHandlers();
  // The special rule of the sunlight booster: not before the day after the pet feature's unlock.
  void TryAddSpecialUnlock(int32_t id);
  bool IsAllComplete(const std::vector<int32_t>& kinds, const std::vector<int32_t>& args) const;
  bool IsComplete(int32_t kind, int32_t arg) const;
  // The feature's conditions hold: its special ones when it has them, else the row's; false
  // without either.
  bool ConditionsHold(int32_t id) const;
  bool RowConditionsHold(int32_t id) const;
  // The feature's A/B gate is open.
  static bool IsABTest(FunctionEnum id);
  void OnFirstUnlock(FunctionEnum id);
  // The row's fixed end date, or the smallest date-time.
  base::DateTime GetRowEndTime(int32_t id) const;
  // The ids whose time is over now.
  std::set<int32_t> OverFunctions() const;

  bool m_Inited = false;
  int32_t m_ExpiryTimerId = 0;
  std::set<int32_t> m_OverFunctions;  // over at the last expiry check
  struct LevelHandlerEntry {
    FunctionEnum feature;
    std::shared_ptr<FunctionLevelHandler> handler;
  };
  std::vector<LevelHandlerEntry> m_FunctionLevelHandlerList;
};

// The features' names ("ChristmasMap"): the feature-level files are named after them.
constexpr auto EnumNames(FunctionMgr::FunctionEnum) {
  using enum FunctionMgr::FunctionEnum;
  return base::EnumTable<FunctionMgr::FunctionEnum>({{Forever, "Forever"},
                                                     {None, "None"},
                                                     {Thanksgiving, "Thanksgiving"},
                                                     {WordSkin, "WordSkin"},
                                                     {DailySign, "DailySign"},
                                                     {Dictionary, "Dictionary"},
                                                     {Christmas, "Christmas"},
                                                     {ChristmasMap, "ChristmasMap"},
                                                     {GardenMission, "GardenMission"},
                                                     {Pet, "Pet"},
                                                     {Beanstalk, "Beanstalk"},
                                                     {SunLightBooster, "SunLightBooster"},
                                                     {FlashEvent, "FlashEvent"},
                                                     {CoinBank, "CoinBank"},
                                                     {WordPass, "WordPass"},
                                                     {HiddenTemple, "HiddenTemple"},
                                                     {Hangman, "Hangman"},
                                                     {XMas, "XMas"},
                                                     {SearchGame, "SearchGame"}});
}

}  // namespace MainGame
