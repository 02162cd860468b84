#pragma once
// Single levels served by the back-end ahead of the player, each in weighted variants. A
// downloaded level replaces, for its level number, every other source of words and board.
//
//   std::make_shared<SingleLevelDownLoader>()->FetchSingleLevels(12, 22, AllLanguage::English);
//   int group; std::optional<std::string> key;
//   auto info = SingleLevelDownLoader::GetSingleLevelInfo(lan, 12, group, key);  // draws a variant
//
// Every fetch is a new loader (held by its own callbacks until the fetch and its retries end):
// "/SingleLevelQuestionBank/" with "language", "startLevel" and "endLevel", a pooled request of
// 15000 ms. A failed request, or a reply with a variant that does not decipher or parse, is
// retried 3 s of game time later, three times per loader; an error code is logged and not
// retried. A reply with code 0 records the range (under the language asked for) and, when it has
// levels, replaces the whole entry of the language the reply names.
//
// Drawing a variant (GetLevelInfo): r uniform in [0, 1) from base::Random::Global(); the first
// variant whose running sum of ratio / 100 exceeds r; when none does, the earlier draw stays
// (variant 0 and no key at first). Each choice of the level's words draws afresh.
//
// Threads: replies are parsed and deciphered on the worker; the maps, the records, the fetching
// flag and the retry timer change on the main thread only. The stored levels live for the run.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "presentation/localisation/AllLanguage.h"
#include "puzzle/model/BoardData.h"
#include "puzzle/model/LevelInfo.h"

namespace MainGame {

// One variant of a level: its words and board, enciphered as payloads.
class SingleLevel {
 public:
  std::string key;
  int32_t ratio = 0;  // weight in percent
  std::string bank;   // cipher text of one NetLevelInfo (plain words)
  std::string board;  // cipher text of one BoardData

  // Deciphers both with the payload key; throws when either does not decipher or parse.
  void DecodeData(int32_t levelNum);
  float GetRatio() const { return static_cast<float>(ratio) / 100.0f; }
  const Model::LevelInfo& GetLevelInfo() const { return m_LevelInfo; }
  const Model::Board::BoardData& GetBoard() const { return m_BoardData; }

  static void DescribeJson(base::JsonFields<SingleLevel>& f) {
    f.Field("key", &SingleLevel::key);
    f.Field("ratio", &SingleLevel::ratio);
    f.Field("bank", &SingleLevel::bank);
    f.Field("board", &SingleLevel::board);
  }

 private:
  Model::LevelInfo m_LevelInfo;
  Model::Board::BoardData m_BoardData;
};

class SingleLevelConfig {
 public:
  int32_t level = 0;
  std::vector<SingleLevel> config;

  // Overrides the drawn variant when 0 or more; nothing in the game sets it.
  static inline int32_t group = -1;

  void DecodeData();
  void CalcRatio();
  int32_t GetGroup() const { return group >= 0 ? group : m_Group; }
  const std::optional<std::string>& GetKey() const { return m_Key; }
  // Draws a variant and gives its words; none without variants.
  std::optional<Model::LevelInfo> GetLevelInfo();
  // The drawn variant's board; none (with "should call level first") before a draw.
  std::optional<Model::Board::BoardData> GetBoardData() const;

  static void DescribeJson(base::JsonFields<SingleLevelConfig>& f) {
    f.Field("level", &SingleLevelConfig::level);
    f.Field("config", &SingleLevelConfig::config);
  }

 private:
  const SingleLevel* Variant() const;

  float m_Ratio = -1.0f;
  int32_t m_Group = 0;
  std::optional<std::string> m_Key;
};

struct SingleLevelNetData {
  std::string language;  // two-letter code
  std::vector<SingleLevelConfig> data;

  static void DescribeJson(base::JsonFields<SingleLevelNetData>& f) {
    f.Field("language", &SingleLevelNetData::language);
    f.Field("data", &SingleLevelNetData::data);
  }
};

struct SingleLevelDownRecord {
  int32_t startLevel = 0;
  int32_t endLevel = 0;
};

class SingleLevelDownLoader : public std::enable_shared_from_this<SingleLevelDownLoader> {
 public:
  static constexpr const char* TAG = "[SingleLevelDownLoader]";
  static constexpr int32_t LevelCount = 10;
  static constexpr int32_t kRetries = 3;
  static constexpr int kTimeOut = 15000;      // ms
  static constexpr float kRetryDelay = 3.0f;  // s of game time

  void FetchSingleLevels(int32_t start, int32_t end, AllLanguage lan);
  void TryRefreshSingleLevelsOnLevelFinish(AllLanguage lan, int32_t level);
  // The current language and level (GameProgressMgr).
  void TryRefreshSingleLevelsOnChangeLan();

  static std::optional<Model::LevelInfo> GetSingleLevelInfo(AllLanguage lan, int32_t level,
                                                            int32_t& group,
                                                            std::optional<std::string>& key);
  static std::optional<Model::Board::BoardData> GetSingleLevelBoard(AllLanguage lan, int32_t level);
  static int32_t GetSingleLevelStartLevel(AllLanguage lan);
  static int32_t GetSingleLevelEndLevel(AllLanguage lan);
  // The greatest end among the language's records; 0 for an empty list, -1 without one.
  static int32_t GetDownRecordMaxLevel(AllLanguage lan);
  static bool HasDownRecord(AllLanguage lan, int32_t level);
  // Forgets every stored level and record (a new run; tests).
  static void ResetStore();

  // Reply handlers, on the main thread.
  void OnSingleLevelGetFailed();
  void OnRetryTimer(int count);

  bool isFetching() const { return m_IsFetchingSingleLevel; }
  int32_t retriesLeft() const { return m_SingleLevelRetryLeft; }

 private:
  // What the worker made of a reply.
  struct Reply {
    bool parsed = false;
    int32_t code = 0;
    bool hasResults = false;
    std::string language;
    std::optional<std::vector<SingleLevelConfig>> levels;  // none: a variant did not decode
    size_t levelCount = 0;
  };
  static Reply ParseReply(const std::vector<uint8_t>& data);
  void OnSingleLevelGetSuccess(const Reply& reply);

  int32_t startSingleLevelLoading = 0;
  int32_t endSingleLevelLoading = 0;
  AllLanguage loadingLan = AllLanguage::Unknown;
  bool m_IsFetchingSingleLevel = false;
  int32_t m_RetryTimerId = -1;
  int32_t m_SingleLevelRetryLeft = kRetries;
};

}  // namespace MainGame
