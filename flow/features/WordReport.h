#pragma once
// A player's report of a wrong word, sent to "/misspelled-words/" from the dictionary dialog.
//
//   behaviour->StartCoroutine(WordReport::Send(word, [](bool reached) { ... }));
//
// The routine POSTs the JSON object {"language", "version", "level", "words": [word],
// "wordListTag", "deviceType": 1} (language, level and tag from the WordFeatureHost, the app's
// version name) with a 5 s time-out and ends with the reply. The outcome is logged, "新版反馈
// 提交成功" (Net) or "新版反馈提交失败" (Net_ERROR), and handed to `done`: true only when the back
// end answered with success. Without a back-end address (the game offline) nothing is sent and
// the report fails at once. Whether a word was already reported for the level is the caller's to
// check.
//
// Main thread only; the request is abandoned, and `done` never called, when its behaviour goes.
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace MainGame {

class WordReport {
 public:
  static engine::Routine Send(std::string word, std::function<void(bool)> done = nullptr);
  // The request body for the word.
  static std::string Body(const std::string& word);
};

}  // namespace MainGame
