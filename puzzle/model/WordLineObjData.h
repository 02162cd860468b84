#pragma once
// A collectible placed on one letter of a listed word; saved with the level progress.
#include <cstdint>
#include <string>

#include "base/Json.h"

namespace MainGame {

struct WordLineObjData {
  int32_t type = 0;   // 3 Christmas item, 4 coin, 5 ruby
  std::string word;   // the listed word that carries the object
  int32_t index = 0;  // letter position in that word, from 0

  // For log lines: "wordLine data:{word},{index}".
  std::string ToString() const { return "wordLine data:" + word + "," + std::to_string(index); }

  static void DescribeJson(base::JsonFields<WordLineObjData>& f) {
    f.Field("type", &WordLineObjData::type);
    f.Field("word", &WordLineObjData::word);
    f.Field("index", &WordLineObjData::index);
  }

  friend bool operator==(const WordLineObjData&, const WordLineObjData&) = default;
};

}  // namespace MainGame
