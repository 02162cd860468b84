// The program itself, headless, on a returning player's data folder with the pets unlocked and
// 300 SunLight: the home pet button opens the pet page, the incubator hatches the first egg on
// screen, and closing the hatch screen makes the hamster the current pet, waiting to be fed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "playerdata/records/FunctionData.h"
#include "tests/app/DumpedRun.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

constexpr const char* kPetPage = "UIRoot/PanelRoot/PetMainPanel/";

class PetJourneyTest : public ::testing::Test {
 protected:
  PetJourneyTest() {
    RunDumping(dir_.path(), data_, "quit\n");
    EditRecord<MainGame::GameData>("GameData", [](MainGame::GameData& game) {
      game.playCount = 30;
      game.propsData[38].count = 300;  // SunLight
    });
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    EditRecord<MainGame::FunctionData>("FunctionData", [now](MainGame::FunctionData& functions) {
      functions.UnlockFunction(8, now, -1);  // the pets, for good
      functions.RemoveFunctionNewState(8);   // their unlock guide was seen
    });
  }

  // A record of the data folder (kept for every language), changed by `edit` and written back.
  template <class T>
  void EditRecord(const std::string& recordClass, const std::function<void(T&)>& edit) {
    using TesselFramework::SerializeHelper;
    const MainGame::SaveRecordInfo* info = nullptr;
    for (const MainGame::SaveRecordInfo& row : MainGame::SaveRecordCatalogue::Records())
      if (row.recordClass == recordClass && row.language == MainGame::AllLanguage::Unknown)
        info = &row;
    ASSERT_NE(info, nullptr) << recordClass;
    const std::filesystem::path file = data_ / "cache" / info->savedName;
    std::shared_ptr<T> record = SerializeHelper::DeserializeJson<T>(file.string(), info->encry);
    if (!record) record = std::make_shared<T>();
    edit(*record);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << SerializeHelper::MakeBody(*record, info->encry);
  }

  testsupport::TempDir dir_;
  std::filesystem::path data_ = dir_.path() / "data";
};

TEST_F(PetJourneyTest, TheFirstEggHatchesAHamsterThatBecomesTheCurrentPet) {
  const std::string list =
      std::string(kPetPage) + "safeArea/ScrollView/Viewport/++panelContent/PetList/++petContent/";
  const std::vector<json> states =
      RunDumping(dir_.path(), data_,
                 "wait 2\n"
                 "click UIRoot/PanelRoot/HomePanel/SafeArea/Bottom/BottomMid/petBtn\n"
                 "wait 1\n"
                 "DUMP\n"
                 "click " +
                     list +
                     "+incubatorBtn\n"
                     "wait 4\n"
                     "DUMP\n"
                     "click UIRoot/PanelRoot/PetHatchPanel/+bgBtn\n"
                     "wait 1\n"
                     "DUMP\n");
  ASSERT_EQ(states.size(), 3u);
  const json& page = states[0]["pets"];
  ASSERT_TRUE(page["page"].is_object()) << states[0]["panels"].dump();
  EXPECT_EQ(page["sunLight"], 300);
  EXPECT_FALSE(page["page"]["petShown"].get<bool>());
  ASSERT_EQ(page["page"]["cards"].size(), 6u);  // no reindeer before Christmas
  for (const json& card : page["page"]["cards"])
    EXPECT_EQ(card["face"], "locked") << card;

  const json& hatch = states[1]["pets"]["hatch"];
  ASSERT_TRUE(hatch.is_object()) << states[1]["panels"].dump();
  EXPECT_EQ(hatch["pet"], "Hamster");
  EXPECT_TRUE(hatch["petShown"].get<bool>());
  EXPECT_TRUE(hatch["claim"].get<bool>());
  EXPECT_TRUE(hatch["canClose"].get<bool>());
  EXPECT_EQ(states[1]["pets"]["sunLight"], 0);

  const json& after = states[2]["pets"];
  EXPECT_TRUE(after["hatch"].is_null());
  EXPECT_EQ(after["current"], "Hamster");
  EXPECT_EQ(after["state"], "NeedFeed");
  EXPECT_EQ(after["copies"]["Hamster"], 1);
  EXPECT_EQ(after["sunLight"], 0);
  EXPECT_EQ(after["page"]["pet"], "Hamster");
  EXPECT_TRUE(after["page"]["petShown"].get<bool>());
}

}  // namespace
}  // namespace apptest
