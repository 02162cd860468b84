#pragma once
// A WordFeatureHost that the tests set up: its language, resources, group, target, counters and
// level, and what it was asked to count.
#include <map>
#include <memory>

#include "flow/features/WordFeatureHost.h"

namespace MainGame::testing {

class WordTestHost : public WordFeatureHost {
 public:
  std::string code = "en";
  std::map<std::string, std::string> resources;  // name -> text
  bool dictionary = true;
  int target = 10;
  int found = 0;
  int used = 0;
  int counted = 0;  // bonus words handed to the daily tasks
  std::vector<std::string> levelWords;
  std::vector<std::string> bonusWords;
  int level = 12;
  std::string tag = "2";

  std::string LanCode() const override { return code; }
  std::string LanName() const override { return code.empty() ? "Unknown" : code; }
  std::optional<std::string> LoadText(const std::string& name) const override {
    auto it = resources.find(name);
    if (it == resources.end()) return std::nullopt;
    return it->second;
  }
  bool IsTestDictionary() const override { return dictionary; }
  int GetNeedBonusWords() const override { return target; }
  int findExtraWordCount() const override { return found; }
  int useExtraWordCount() const override { return used; }
  void UpdateFindExtraWordCount(int delta) override { found += delta; }
  void UpdateUseExtraWordCount(int delta) override { used += delta; }
  void OnBonusWordCounted() override { ++counted; }
  std::vector<std::string> LevelWords() const override { return levelWords; }
  std::vector<std::string> SavedBonusWords() const override { return bonusWords; }
  int CurrentLevelNum() const override { return level; }
  std::string WordListTag() const override { return tag; }
};

// Wires a fresh host for one scope and puts back what was wired before.
class ScopedWordHost {
 public:
  ScopedWordHost() : host_(std::make_shared<WordTestHost>()), wired_(host_) {}
  WordTestHost* operator->() { return host_.get(); }
  WordTestHost& operator*() { return *host_; }

 private:
  std::shared_ptr<WordTestHost> host_;
  base::ScopedService<WordFeatureHost> wired_;
};

}  // namespace MainGame::testing
