#pragma once
// The feedback the player sends from the game's dialogs, posted to the back end in the
// background:
//   "/user/feedback/"     {"name", "email", "content", "version"}      the rating dialog's own form
//   "/user/feedback-v2/"  {"language", "version", "functions", "content", "deviceType"}
//                                                                       the feedback form
//   "/misspelled-words/"  {"language", "version", "level", "words", "wordListTag", "deviceType"}
//                                                                       the word report
// Each is a JSON POST with a 5 s time-out; the reply is not read. Bodies are built when the
// routine is made (before the dialog that sends them closes), and never logged.
//
//   TesselFramework::HalvarBehaviour::S()->StartCoroutine(
//       FeedbackPost::Send(WordNetHelper::feedApiV2, FeedbackPost::FormBody(tags, text), done));
//
// Without a back-end address (the game offline) nothing is sent and `done(false, "")` runs at once.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace MainGame {

class FeedbackPost {
 public:
  static constexpr int kTimeOutSeconds = 5;
  // The longest text the form sends, in UTF-16 code units.
  static constexpr size_t kMaxFormContent = 1000;

  // The rating dialog's form.
  static std::string FeedBody(const std::string& name, const std::string& email,
                              const std::string& content);
  // The feedback form: `functions` the ticked topics' tags each followed by ";", `content` cut
  // to kMaxFormContent units without splitting a character.
  static std::string FormBody(const std::string& functions, const std::string& content);
  // The word report of `level`.
  static std::string WordsBody(int32_t level, const std::vector<std::string>& words,
                               int32_t wordListTag);

  // The outcome: whether the transfer succeeded, and the reply's text when it did.
  using Done = std::function<void(bool ok, const std::string& reply)>;
  // POSTs `body` to the signed address of `api`; `done(true, reply)` when the transfer succeeded.
  static engine::Routine Send(std::string api, std::string body, Done done = nullptr);
};

}  // namespace MainGame
