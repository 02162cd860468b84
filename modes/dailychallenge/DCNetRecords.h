#pragma once
// A month of the daily challenge as the back-end sends it and as its cache file keeps it: the
// month's levels, one a day, and its milestone rewards. Field names are the wire's, written in
// this order; reading is tolerant (base/Json.h).
//
// The answer words of a day travel enciphered (`words`, the back-end's payload cipher of the
// comma-joined words); DeCryptWords fills the in-memory list, which is never written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"

namespace MainGame {

struct DcReward {
  int32_t needFinish = 0;   // finished days of the month that earn it
  int32_t rewardType = 0;   // 0 the month background, 1 coins; anything else grants nothing
  int32_t rewardValue = 0;  // coins for type 1

  static void DescribeJson(base::JsonFields<DcReward>& f) {
    f.Field("needFinish", &DcReward::needFinish);
    f.Field("rewardType", &DcReward::rewardType);
    f.Field("rewardValue", &DcReward::rewardValue);
  }
};

struct DCNetLevelConfig {
  std::string yearMonthDay;                 // "yyyyMMdd"
  std::string topic;                        // not read
  std::string dcTopic;                      // the title, words separated by single spaces
  std::string topicWord;                    // the title's key word, also a word to find
  std::vector<std::string> hintWords;       // shown as found from the start
  std::string words;                        // the other answer words, enciphered
  std::vector<std::string> m_DecryptWords;  // in memory only

  // Deciphers `words` with the key and IV (trimmed, split on ","); an unreadable or empty text
  // leaves no words.
  void DeCryptWords(std::string_view key, std::string_view iv);
  const std::vector<std::string>& GetWords() const { return m_DecryptWords; }
  // The level's date at midnight; today at midnight when `yearMonthDay` is no date.
  base::DateTime GetDate() const;

  static void DescribeJson(base::JsonFields<DCNetLevelConfig>& f) {
    f.Field("yearMonthDay", &DCNetLevelConfig::yearMonthDay);
    f.Field("topic", &DCNetLevelConfig::topic);
    f.Field("dcTopic", &DCNetLevelConfig::dcTopic);
    f.Field("topicWord", &DCNetLevelConfig::topicWord);
    f.Field("hintWords", &DCNetLevelConfig::hintWords);
    f.Field("words", &DCNetLevelConfig::words);
  }
};

struct DCNetInfoResult {
  std::string dataEdition;  // the month data's version
  std::string yearMonth;    // "yyyyMM", the key of every look-up
  std::string language;     // not read
  std::string imgUrl;       // the month picture's address; empty: none
  std::string imgMd5;       // not read
  std::string themeName;    // the picture's file name and the month theme's background
  int32_t themeColor = 0;
  int32_t wordListColor = 0;
  std::vector<DCNetLevelConfig> dayData;
  std::vector<DcReward> rewards;

  void DecryptDayDatas(std::string_view key, std::string_view iv);
  // `themeName` can name a file: not empty, no path separator, no "..", no NUL.
  bool HasPlainThemeName() const;

  static void DescribeJson(base::JsonFields<DCNetInfoResult>& f) {
    f.Field("dataEdition", &DCNetInfoResult::dataEdition);
    f.Field("yearMonth", &DCNetInfoResult::yearMonth);
    f.Field("language", &DCNetInfoResult::language);
    f.Field("imgUrl", &DCNetInfoResult::imgUrl);
    f.Field("imgMd5", &DCNetInfoResult::imgMd5);
    f.Field("themeName", &DCNetInfoResult::themeName);
    f.Field("themeColor", &DCNetInfoResult::themeColor);
    f.Field("wordListColor", &DCNetInfoResult::wordListColor);
    f.Field("dayData", &DCNetInfoResult::dayData);
    f.Field("rewards", &DCNetInfoResult::rewards);
  }
};

}  // namespace MainGame
