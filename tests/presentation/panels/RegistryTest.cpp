// The panel registry: the name hash, the start-up entries and the registration rules.
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "framework/logging/Log.h"
#include "presentation/panels/TipDialogPanel.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIInfoConfig.h"
#include "presentation/panels/UIRegister.h"
#include "presentation/panels/WaitingPanel.h"

namespace paneltest {
namespace {

using namespace TesselFramework;

// The ids are written out rather than computed, so a change to the hash shows up here. For "a" the
// first half is (5381 * 33) ^ 97 = 177604; adding 5381 * 1566083941 and keeping 32 bits gives
// 372029373. The empty name leaves both halves at 5381 and still gets a nonzero id.
TEST(UIHashTest, EveryDeclaredNameHashesToItsFixedId) {
  const std::pair<const char*, int32_t> cases[] = {
      {"abc", 1099313834},
      {"", 371857150},
      {"a", 372029373},
      {"AvatarRewardDialogPanel", 562323850},
      {"ChristmasAdventureDialogPanel", -1529552964},
      {"CongratulationDialogPanel", 339384414},
      {"DeleteAccountPanel", -1202933010},
      {"DeleteAccountStepPanel", -544680776},
      {"DictionaryDialogPanel", -1887837636},
      {"FBSaveDataDialogPanel", -278383577},
      {"FeedBackPanel", 1567140871},
      {"GameThemePanel", 225231245},
      {"GardenMissionPanel", -390313195},
      {"GardenMissionStartDialogPanel", -1565126727},
      {"GardenTipDialogPanel", -532288718},
      {"HangmanGamePanel", -1977863070},
      {"HangmanHomePanel", 251309815},
      {"HiddenBlockGuidePanel", 578557767},
      {"HiddenTempleGuidePanel", 1962156959},
      {"HiddenTemplePanel", -1156758011},
      {"HomePanel", -137618487},
      {"LogoPanel", 1408368929},
      {"MainGamePanel", 282255499},
      {"NotiPrePermissionPanel", 1621193494},
      {"PetGuideDialogPanel", 2081857929},
      {"PetHatchPanel", 1620553121},
      {"PetInfoDialogPanel", -349206951},
      {"PetMainPanel", 1432946776},
      {"PetSwapDialogPanel", 1436129426},
      {"PushActivityDialogPanel", 987277373},
      {"RewardCommonDialogPanel", -769558762},
      {"RewardDialogPanel", 1997961369},
      {"SaveDataSelectDialogPanel", -1091710573},
      {"SearchGamePanel", 96327886},
      {"SearchHomePanel", 46811751},
      {"SearchLevelFinishPanel", -1648270035},
      {"SunlightBoosterDialogPanel", -1816175142},
      {"SunlightTipDialogPanel", -1488221135},
      {"TipDialogPanel", -2044136053},
      {"TopBarPanel", -364351800},
      {"TournamentPanel", -1846341929},
      {"WaitingPanel", -309547443},
      {"WordCheckerDialogPanel", -215658671},
      {"WordPassPanel", -881336215},
      {"WordPassSkinDialogPanel", -605548164},
      {"XmasPetPanel", -1335722472},
      {"XmasPetTipDialogPanel", 1105043413},
  };
  for (const auto& [name, id] : cases)
    EXPECT_EQ(UIHash(name), id) << name;
}

// The hash keeps two halves that both start at 5381. Units go to them in turn, and the result is
// the first half plus the second times 1566083941, with 32-bit wraparound.
TEST(UIHashTest, CountsUtf16UnitsAndStopsAtAZeroUnit) {
  // "é" is one UTF-16 unit (0xE9); "😀" is two (a surrogate pair).
  uint32_t h1 = 5381;
  // 177573 ^ 0xE9 = 177484. The single unit reaches only the first half, so the second is still
  // 5381 in the expected value below. Hashing the two UTF-8 bytes instead would change both
  // halves.
  h1 = (h1 * 33u) ^ 0xE9u;
  EXPECT_EQ(UIHash("\xC3\xA9"), static_cast<int32_t>(h1 + 5381u * 1566083941u));
  // The high surrogate goes to the first half and the low one to the second, so each half takes
  // exactly one step.
  uint32_t a = (5381u * 33u) ^ 0xD83Du;
  uint32_t b = (5381u * 33u) ^ 0xDE00u;
  EXPECT_EQ(UIHash("\xF0\x9F\x98\x80"), static_cast<int32_t>(a + b * 1566083941u));
  // The explicit length keeps the zero and "cd" inside the view; built from the bare literal, the
  // view would end at the zero and prove nothing about the hash.
  EXPECT_EQ(UIHash(std::string_view("ab\0cd", 5)), UIHash("ab"));
  static_assert(UIHash("TipDialogPanel") == -2044136053, "the hash is a compile-time constant");
}

TEST(UIDataTableTest, StartUpRegistersTheFrameworkPanelsAndEveryUIIDMember) {
  UIRegister::Register();
  ASSERT_NE(UIDataTable::Get(EngineUI::FloatMessagePanel), nullptr);
  EXPECT_EQ(UIDataTable::Get(EngineUI::MaskPanel)->name(), "MaskPanel");
  // Having an EngineUI value is not enough to be registered: these two have one but get no entry.
  EXPECT_EQ(UIDataTable::Get(EngineUI::LogoPanel), nullptr);
  EXPECT_EQ(UIDataTable::Get(EngineUI::TransitionPanel), nullptr);
  // The loop follows the enum itself, so a member added to UIID without a registration fails here
  // by name. Such entries carry no panel class.
  for (const auto& entry : EnumNames(UIID{})) {
    UIData* data = UIDataTable::Get(entry.value);
    ASSERT_NE(data, nullptr) << entry.name;
    EXPECT_EQ(data->name(), entry.name);
    EXPECT_TRUE(data->isSingleton());
    EXPECT_EQ(data->panelClassType(), nullptr);
  }
  // The same pointer comes back for the enum member and for its number, so both forms reach one
  // entry.
  EXPECT_EQ(UIDataTable::Get(UIID::StampPanel), UIDataTable::Get(34));
  EXPECT_EQ(UIDataTable::Get(UIID::StorePanel)->name(), "StorePanel");
  EXPECT_EQ(UIDataTable::Get(UIID::LevelPassPanel)->cacheCount(), 1);
  EXPECT_EQ(UIDataTable::Get(UIID::OfflineVideoPanel)->cacheCount(), 1);
  EXPECT_EQ(UIDataTable::Get(14), nullptr);  // a gap in the numbering
}

TEST(UIDataTableTest, ASecondRegistrationKeepsTheFirstAndLogsTheId) {
  // The table is static and keeps this entry after the test, so the id must be one that no other
  // registration uses.
  UIDataTable::AddPanelData(800001, "First", nullptr, true, 3);
  // The log flags are global. They are opened fully so the message cannot be filtered out, and put
  // back before the checks.
  const Log::LogFlag flags = Log::CurLogFlag();
  Log::set_CurLogFlag(Log::ALL);
  base::ScopedLogCapture capture;
  UIDataTable::AddPanelData(800001, "Second", nullptr, false, 0);
  UIDataTable::AddPanelData(800001, "Third", nullptr, false, 0);
  Log::set_CurLogFlag(flags);
  EXPECT_EQ(UIDataTable::Get(800001)->name(), "First");
  EXPECT_EQ(UIDataTable::Get(800001)->cacheCount(), 3);
  const std::string text = capture.Text();
  size_t lines = 0;
  // Counts the matches, since Contains could not tell one message from two. Both refused calls
  // must log, not just the first.
  for (size_t at = text.find("Already Add UIData:800001"); at != std::string::npos;
       at = text.find("Already Add UIData:800001", at + 1))
    ++lines;
  EXPECT_EQ(lines, 2u);
}

TEST(UIDataTableTest, AClassRegistersItsOwnEntryOnFirstUse) {
  // This call has to come before the lookup, because asking for the id is what adds the class's
  // entry under the hash of its name.
  const std::optional<int32_t> id = UIHashIDOf<TipDialogPanel>();
  ASSERT_TRUE(id);
  EXPECT_EQ(*id, -2044136053);
  ASSERT_NE(UIDataTable::Get(*id), nullptr);
  EXPECT_EQ(UIDataTable::Get(*id)->name(), "TipDialogPanel");
  // WaitingPanel keeps both entries: its UIID member and its hash.
  UIRegister::Register();
  EXPECT_EQ(*UIHashIDOf<WaitingPanel>(), -309547443);
  // Different entries are expected even though the names agree. The lookup by hash relies on the
  // UIHashIDOf call above having added that entry.
  EXPECT_NE(UIDataTable::Get(UIID::WaitingPanel), UIDataTable::Get(-309547443));
  EXPECT_EQ(UIDataTable::Get(-309547443)->name(), "WaitingPanel");
}

}  // namespace
}  // namespace paneltest
