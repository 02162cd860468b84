#pragma once
// A player's report of a wrong word, sent to "/misspelled-words/" from the dictionary dialog.
//
//   behaviour->StartCoroutine(WordReport::Send(word));
//
// The routine POSTs the JSON object {"language", "version", "level", "words": [word],
// "wordListTag", "deviceType": 1} (language, level and tag from the WordFeatureHost, the app's
// version name) with a 5 s time-out and ends with the reply. The outcome is only logged: "新版反馈
// 提交成功" (Net) or "新版反馈提交失败" (Net_ERROR). Whether a word was already reported for the
// level is the caller's to check.
//
// Main thread only; the request is abandoned when its behaviour goes.
#include <string>

#include "engine/Routine.h"

namespace MainGame {

class WordReport {
 public:
  static engine::Routine Send(std::string word);
  // The request body for the word.
  static std::string Body(const std::string& word);
};

}  // namespace MainGame
