#pragma once
// The flow fixture with fresh level managers, a temporary content folder for level files made by
// the game's own codec and cipher, a game-flow host with the level modes, and a scripted random
// source.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Service.h"
#include "flow/backend/BackendSettings.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/features/FunctionMgr.h"
#include "flow/features/WordFeatureHost.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/levels/GameScriptableData.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/levels/SingleLevelDownLoader.h"
#include "flow/levels/ZipHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Paths.h"
#include "tests/fixtures/flow/WordGameHost.h"
#include "tests/flow/shared/FlowFixture.h"
#include "tests/support/TempDir.h"

namespace MainGame::testing {

class LevelTestHost : public FlowTestHost {
 public:
  bool oldLevelMode = false;
  bool functionLevelMode = false;
  int32_t functionMode = 0;
  int32_t christmasCount = 2;

  bool IsOldLevelMode() const override { return oldLevelMode; }
  bool IsFunctionLevelMode() const override { return functionLevelMode; }
  int32_t FunctionLevelMode() const override { return functionMode; }
  int32_t GetChristmasCount() const override { return christmasCount; }
  void OpenCongratulationDialog(const std::vector<PropItem>& rewards) override {
    std::string text = "congratulation";
    for (const PropItem& item : rewards)
      text += " " + std::to_string(static_cast<int32_t>(item.propEnum)) + "x" +
              std::to_string(item.count);
    calls.push_back(text);
  }
  void PlayUpAnim(PropEnum prop, int32_t count, engine::GameObject*) override {
    calls.push_back("up anim " + std::to_string(static_cast<int32_t>(prop)) + "x" +
                    std::to_string(count));
  }
};

// Draws scripted values first, then those of a fixed seed.
class ScriptedRandom : public base::Random {
 public:
  ScriptedRandom() : base::Random(5) {}
  std::deque<double> doubles;  // NextDouble and Value
  std::deque<int> ints;        // Range(int, int), taken modulo the range

  double NextDouble() override {
    return Take(doubles, [&] { return Random::NextDouble(); });
  }
  float Value() override {
    return static_cast<float>(Take(doubles, [&] { return static_cast<double>(Random::Value()); }));
  }
  using base::Random::Range;
  int Range(int minInclusive, int maxExclusive) override {
    if (ints.empty() || maxExclusive <= minInclusive) {
      return Random::Range(minInclusive, maxExclusive);
    }
    const int value = ints.front();
    ints.pop_front();
    return minInclusive + value % (maxExclusive - minInclusive);
  }

 private:
  template <class F>
  static double Take(std::deque<double>& queue, F fallback) {
    if (queue.empty()) return fallback();
    const double value = queue.front();
    queue.pop_front();
    return value;
  }
};

class LevelFixture : public FlowFixture {
 protected:
  LevelFixture() {
    BackendSettings::Content();  // the real content key, read once per run
    shipped_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(content_.path());
    WireFlow(host);
    GameScriptableData::SetRunNoAdRatio(std::nullopt);
    SingleLevelDownLoader::ResetStore();
    LevelConfigMgr::ResetInstance();
    GameProgressMgr::ResetInstance();
    FunctionMgr::ResetInstance();
    TesselFramework::ThreadMgr::S();  // runs the main-thread queue every frame
  }
  ~LevelFixture() override {
    GameScriptableData::SetRunNoAdRatio(std::nullopt);
    SingleLevelDownLoader::ResetStore();
  }

  // Levels numbered from `first`, each with its own words ("W<level>A", "W<level>B").
  static std::vector<Model::LevelInfo> Levels(int count, int first = 1) {
    std::vector<Model::LevelInfo> levels;
    for (int i = 0; i < count; ++i) {
      Model::LevelInfo& info = levels.emplace_back();
      info.levelNumber = first + i;
      info.title = "T" + std::to_string(first + i);
      info.words = {"W" + std::to_string(first + i) + "A", "W" + std::to_string(first + i) + "B"};
    }
    return levels;
  }
  static std::vector<NetLevelInfo> ToNet(const std::vector<Model::LevelInfo>& levels) {
    std::vector<NetLevelInfo> net;
    for (const Model::LevelInfo& info : levels) {
      NetLevelInfo& row = net.emplace_back();
      row.levelNumber = info.levelNumber;
      row.title = info.title;
      for (const std::string& word : info.words)
        row.words += (row.words.empty() ? "" : ",") + word;
    }
    return net;
  }
  // The enciphered list text under a key (the content key for built-in files).
  static std::string EncipheredText(const std::vector<Model::LevelInfo>& levels,
                                    const std::string& key, const std::string& iv) {
    NetLevelInfoResult result;
    result.data_ver = "v1";
    result.chapters = ToNet(levels);
    return WordNetHelper::EncryptLevelInfo(base::ToJson(result), key, iv).value();
  }

  void WriteContent(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = content_.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // A built-in file of the language folder in the plain, enciphered or board form.
  void WritePlain(const std::string& folder, const std::string& file,
                  const std::vector<Model::LevelInfo>& levels) {
    WriteContent("Localization/" + folder + "/" + file,
                 ZipHelper::ZipStr(base::ToJson(ToNet(levels))));
  }
  void WriteEnciphered(const std::string& folder, const std::string& file,
                       const std::vector<Model::LevelInfo>& levels) {
    const ContentKey& key = BackendSettings::Content();
    WriteContent("Localization/" + folder + "/" + file,
                 ZipHelper::ZipStr(EncipheredText(levels, key.key, key.iv)));
  }
  void WriteBoards(const std::string& folder, const std::string& file,
                   const std::vector<Model::Board::BoardData>& boards) {
    WriteContent("Localization/" + folder + "/" + file, ZipHelper::ZipStr(base::ToJson(boards)));
  }
  // A one-row board spelling the text.
  static Model::Board::BoardData Row(const std::u16string& text) {
    Model::Board::BoardData board;
    board.rows = 1;
    board.cols = static_cast<int32_t>(text.size());
    board.board.emplace_back(text.begin(), text.end());
    return board;
  }

  // Reads the content that ships with the game instead of the test's files.
  void UseShippedContent() { platform::Paths::SetContentDir(shipped_); }

  SaveProgressData& Record() { return SaveDataMgr::S().GetLevelData(); }
  GameData& Data() { return SaveDataMgr::S().GetGameData(); }
  GameProgressMgr& Progress() { return GameProgressMgr::S(); }
  void SetMainList(std::optional<std::vector<Model::LevelInfo>> levels) {
    LevelConfigMgr::S().SetLevelInfos(std::move(levels));
  }
  // A main level started afresh at `level`, nothing of it saved, `unlock` the newest reached.
  void StartNewMainLevel(int32_t level, int32_t unlock) {
    Record().unlockLevel = unlock;
    Record().levelNum = level;
    Record().realLevelNum = level;
    Record().saveLevelProgress.reset();
    Progress().SetCurrentLevelProgress(nullptr);
    Progress().SetLevelNum();
    Progress().InitGameLevel();
  }
  // The record's position, then the level choice.
  const Model::LevelInfo& Choose(int32_t level, int32_t realLevel) {
    Record().levelNum = level;
    Record().realLevelNum = realLevel;
    Progress().SetLevelNum();
    Progress().InitLevelInfo();
    EXPECT_TRUE(Progress().CurrentLevelInfo().has_value());
    static const Model::LevelInfo kNone;
    return Progress().CurrentLevelInfo() ? *Progress().CurrentLevelInfo() : kNone;
  }

  std::shared_ptr<LevelTestHost> host = std::make_shared<LevelTestHost>();
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
  base::ScopedGlobalRandom scopedRandom{random};

  // The bonus words' host of the game (the level manager's word list and dictionary use it).
  base::ScopedService<WordFeatureHost> wordHost_{std::make_shared<NoDailyTasksWordHost>()};

 private:
  testsupport::TempDir content_;
  std::filesystem::path shipped_;
};

}  // namespace MainGame::testing
