#pragma once
// One entry of the back-end's definition reply ("/paraphrase/"), as the dictionary keeps it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace MainGame {

struct ExplainInfo {
  std::string partOfSpeech;
  std::string definition;

  static void DescribeJson(base::JsonFields<ExplainInfo>& f) {
    f.Field("partOfSpeech", &ExplainInfo::partOfSpeech);
    f.Field("definition", &ExplainInfo::definition);
  }
};

struct WordsDicNetInfo {
  std::string word;
  int32_t exist = 0;        // above 0: the back-end knows the word
  int32_t existGender = 0;  // 1 masculine, 0 feminine, other values none
  std::string language;
  std::vector<ExplainInfo> content;

  static void DescribeJson(base::JsonFields<WordsDicNetInfo>& f) {
    f.Field("word", &WordsDicNetInfo::word);
    f.Field("exist", &WordsDicNetInfo::exist);
    f.Field("existGender", &WordsDicNetInfo::existGender);
    f.Field("language", &WordsDicNetInfo::language);
    f.Field("content", &WordsDicNetInfo::content);
  }
};

}  // namespace MainGame
