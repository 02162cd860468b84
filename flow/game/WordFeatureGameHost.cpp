/*
 * Answers the word features' questions by forwarding them to the game's singletons, and reads word
 * lists from disk. It holds no copy of language, counters or level data, so each answer reflects
 * the state at the moment of the call. The two bonus-word counters are read from and changed on
 * the same saved level record.
 */
#include "flow/game/WordFeatureGameHost.h"

#include <fstream>
#include <iterator>

#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/GameUtility.h"
#include "platform/Paths.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/SaveProgressData.h"
#include "presentation/localisation/I18NMgr.h"

namespace MainGame {
namespace {

AllLanguage Language() {
  return TesselFramework::I18NMgr::S().language();
}

SaveProgressData& LevelRecord() {
  return SaveDataMgr::S().GetLevelData();
}

}  // namespace

std::string WordFeatureGameHost::LanCode() const {
  // An unknown language gives an empty code, so GetLanCode is asked only about a known one.
  if (Language() == AllLanguage::Unknown) return {};
  return TesselFramework::I18NMgr::GetLanCode(Language());
}

std::string WordFeatureGameHost::LanName() const {
  const char* name = EnumMemberName(Language());
  // The null check matters because a std::string must not be built from a null pointer.
  return name ? name : "Unknown";
}

std::optional<std::string> WordFeatureGameHost::LoadText(const std::string& name) const {
  // An unusable path and a file that cannot be opened both end as nullopt, while an empty file
  // gives an empty string.
  std::optional<std::filesystem::path> file =
      platform::Paths::JoinSafe(platform::Paths::ContentDir(), name + ".txt");
  if (!file) return std::nullopt;
  // Binary mode keeps the bytes as stored, with no line-ending translation on Windows, so callers
  // may meet carriage returns.
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WordFeatureGameHost::IsTestDictionary() const {
  return GameUtility::IsTestDictionary();
}
int WordFeatureGameHost::GetNeedBonusWords() const {
  return GameUtility::GetNeedBonusWords();
}
int WordFeatureGameHost::findExtraWordCount() const {
  return LevelRecord().findExtraWordCount;
}
int WordFeatureGameHost::useExtraWordCount() const {
  return LevelRecord().useExtraWordCount;
}
void WordFeatureGameHost::UpdateFindExtraWordCount(int delta) {
  LevelRecord().UpdateFindExtraWordCount(delta);
}
void WordFeatureGameHost::UpdateUseExtraWordCount(int delta) {
  LevelRecord().UpdateUseExtraWordCount(delta);
}

std::vector<std::string> WordFeatureGameHost::LevelWords() const {
  // LevelProgress picks the record by play mode, so in a daily challenge these are the challenge's
  // words. Without a record the list is empty.
  const auto progress = GameProgressMgr::S().LevelProgress();
  return progress ? progress->words : std::vector<std::string>{};
}
std::vector<std::string> WordFeatureGameHost::SavedBonusWords() const {
  const auto progress = GameProgressMgr::S().LevelProgress();
  return progress ? progress->findExtraWords : std::vector<std::string>{};
}
int WordFeatureGameHost::CurrentLevelNum() const {
  return GameProgressMgr::S().CurrentLevelNum();
}
std::string WordFeatureGameHost::WordListTag() const {
  return std::to_string(GameProgressMgr::S().wordListTag);
}

}  // namespace MainGame
