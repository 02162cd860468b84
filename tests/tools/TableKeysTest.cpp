// Every localisation key that a configuration table names has a text in the English table (and
// so, by the string-table check, in every language): a player never sees "no_" + key.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/AchievementTables.h"
#include "config/PetTables.h"
#include "config/PromotionAndTipTables.h"
#include "config/PropDataConfig.h"
#include "config/SkinAndAvatarTables.h"
#include "config/TournamentTables.h"
#include "tools/stringcheck/StringCheck.h"

namespace {

std::set<std::string> EnglishKeys() {
  const std::string file = WORDGAME_SOURCE_DIR "/content/Localization/English/strings.json";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<stringcheck::Problem> problems;
  std::set<std::string> keys;
  for (const stringcheck::Entry& entry : stringcheck::ParseTable(text.str(), file, problems)) {
    keys.insert(entry.key);
  }
  EXPECT_TRUE(problems.empty()) << file;
  return keys;
}

class TableKeysTest : public ::testing::Test {
 protected:
  void ExpectKey(const std::string& table, const std::string& row, const std::string& key) {
    EXPECT_TRUE(keys_.count(key)) << table << " row " << row << ": key \"" << key
                                  << "\" has no text";
  }
  const std::set<std::string> keys_ = EnglishKeys();
};

TEST_F(TableKeysTest, PropNames) {
  // The table gives TimeBee (48), Pickaxes (49) and GingerBread (52) the empty name key; the
  // texts for their names wait under "timeBee", "pickaxes" and "gingerBread".
  const std::set<int32_t> unnamed = {48, 49, 52};
  for (const auto& [id, row] : MainGame::PropDataConfig::GetData()) {
    if (unnamed.count(id) && row.propName.empty()) continue;
    ExpectKey("PropDataConfig", std::to_string(id), row.propName);
  }
  for (const char* key : {"timeBee", "pickaxes", "gingerBread"}) {
    ExpectKey("PropDataConfig", "-", key);
  }
}

TEST_F(TableKeysTest, SkinPetAvatarSetAndSeasonNames) {
  for (const auto& [id, row] : MainGame::SkinsDataConfig::GetData()) {
    ExpectKey("SkinsDataConfig", std::to_string(id), row.name);
  }
  for (const auto& [id, row] : MainGame::PetDataConfig::GetData()) {
    ExpectKey("PetDataConfig", std::to_string(static_cast<int>(id)), row.name);
  }
  for (const auto& [id, row] : MainGame::ActivityHeadConfig::GetData()) {
    ExpectKey("ActivityHeadConfig", std::to_string(id), row.title);
    ExpectKey("ActivityHeadConfig", std::to_string(id), row.toast);
  }
  for (const auto& [id, row] : MainGame::TournamentDataConfig::GetData()) {
    ExpectKey("TournamentDataConfig", std::to_string(id), row.seasonName);
  }
}

TEST_F(TableKeysTest, AchievementTipAndPromotionTexts) {
  for (const auto& [id, row] : MainGame::AchieveDataConfig::GetData()) {
    ExpectKey("AchieveDataConfig", std::to_string(id), row.desciption);
  }
  for (const auto& [id, row] : MainGame::NewAchieveConfig::GetData()) {
    ExpectKey("NewAchieveConfig", std::to_string(id), row.name);
    ExpectKey("NewAchieveConfig", std::to_string(id), row.desciption);
  }
  for (const auto& [id, row] : MainGame::OpenScreenTipDataConfig::GetData()) {
    for (const std::string& tip : row.tips)
      ExpectKey("OpenScreenTipDataConfig", "0", tip);
  }
  for (const auto& [id, row] : MainGame::BrindleWordConfig::GetData()) {
    if (id == 0) continue;  // the publisher's own entry shows its name as it stands
    ExpectKey("BrindleWordConfig", std::to_string(id), row.name);
  }
}

}  // namespace
