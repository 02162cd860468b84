// The rating dialog, the feedback form and the word report on the game's own templates, with
// their posts going to the local back-end: each answer's next step, the submit rules, the word
// rows and what reaches the back end.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "home/dialogs/FeedBackPanel.h"
#include "home/dialogs/FeedbackPost.h"
#include "home/dialogs/InAppReview.h"
#include "home/dialogs/ShareDialogPanel.h"
#include "home/dialogs/TopRatePanel.h"
#include "home/dialogs/WordCheckerDialogPanel.h"
#include "platform/Device.h"
#include "platform/Toast.h"
#include "playerdata/SaveDataMgr.h"
#include "services/EventReportMgr.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/BackendTestSettings.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame::testing {
namespace {

// Shared set-up for the dialogs here: a local back end that the posts go to, and recorders in
// place of the event reporter and the toast handler, so a test can read what a click sent,
// reported or showed.
class SmallDialogsTest : public HomeFixture {
 protected:
  SmallDialogsTest() {
    TesselFramework::ThreadMgr::S();  // runs the main-thread queue every frame
    TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);  // the network lines too
    // The handlers are process-wide and these lambdas capture this fixture, so the previous ones
    // are kept and must be put back.
    previousReporter_ = EventReportMgr::SetReporter(
        [this](const EventReportMgr::Report& r) { reports_.push_back(r); });
    previousToast_ = platform::Toast::SetHandler(
        [this](const std::string& text, bool) { androidToasts_.push_back(text); });
  }
  ~SmallDialogsTest() override {
    // Done in the destructor's body, while the recording vectors still exist; members are
    // destroyed only afterwards.
    EventReportMgr::SetReporter(previousReporter_);
    platform::Toast::SetHandler(previousToast_);
  }

  // Frames until the condition holds, letting the back-end's answers arrive between them.
  bool FramesUntil(const std::function<bool()>& done) {
    // The limit is on the real clock, not in frames, because the answer comes over a real
    // connection while frames run as fast as they can.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      // An answer is handled by the main-thread queue, which only a frame runs; sleeping alone
      // would not bring it in.
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  TopRatePanel* OpenRating() {
    mgr().OpenPanel<TopRatePanel>();
    Frames(30);  // past the 0.33 s pop
    return mgr().FindPanel<TopRatePanel>();
  }
  FeedBackPanel* OpenForm() {
    mgr().OpenTopPanel<FeedBackPanel>();
    Frames(2);
    return mgr().FindPanel<FeedBackPanel>();
  }
  // A view that is missing counts as inactive, so a false result does not prove that the template
  // has it. Only the object's own flag is read, not its parents'.
  static bool Active(const engine::Ref<engine::GameObject>& view) {
    return view.get() && view->activeSelf();
  }
  // In the order sent, which the tests compare as well as the names.
  std::vector<std::string> ReportNames() const {
    std::vector<std::string> names;
    for (const auto& r : reports_)
      names.push_back(r.eventName);
    return names;
  }

  // Must stay above settings_, whose initialiser asks it for its url; members are built in the
  // order they are declared and destroyed in reverse.
  std::unique_ptr<fakebackend::FakeBackend> backend_ =
      std::make_unique<fakebackend::FakeBackend>(fakebackend::FakeBackend::Options{
          testsupport::FakeBackendKeys(), fakebackend::FakeBackend::DefaultFixtures(), 0});
  testsupport::ScopedBackendSettings settings_{backend_->url()};
  std::vector<EventReportMgr::Report> reports_;
  std::vector<std::string> androidToasts_;
  // The request counter is static and carries over from earlier tests, so the tests compare with
  // its value at the start and not with zero.
  const int reviewsBefore_ = InAppReview::requests();

 private:
  EventReportMgr::Reporter previousReporter_;
  platform::Toast::Handler previousToast_;
};

TEST_F(SmallDialogsTest, YesThenRateStartsTheReviewAtTheClickAndItOutlivesTheDialog) {
  TopRatePanel* rating = OpenRating();
  ASSERT_NE(rating, nullptr);
  EXPECT_TRUE(Active(rating->enjoy));
  EXPECT_FALSE(Active(rating->rate));
  EXPECT_FALSE(Active(rating->feed));

  rating->enjoyBtn->onClick().Invoke();
  Frames(30);  // the 0.2 s hide, then the review view pops up
  EXPECT_FALSE(Active(rating->enjoy));
  ASSERT_TRUE(Active(rating->rate));

  TesselFramework::Log::set_CurLogFlag(
      TesselFramework::Log::ALL);  // the review's end is an SDK line
  // Opened before the click, so that it holds both the line written at the start of the review and
  // the one written at its end.
  base::ScopedLogCapture capture;
  const int before = InAppReview::requests();
  rating->rateBtn->onClick().Invoke();
  // No frame has run since the click, so the request is made inside the handler and does not wait
  // for the hide.
  EXPECT_EQ(InAppReview::requests(), before + 1);       // at the click
  EXPECT_NE(mgr().FindPanel<TopRatePanel>(), nullptr);  // still hiding
  // 6 frames are 0.1 s, half of the hide; with the 12 that follow it is 0.3 s and the dialog has
  // gone. From then on the rating pointer must not be used.
  Frames(6);
  EXPECT_NE(mgr().FindPanel<TopRatePanel>(), nullptr);
  Frames(12);  // past 0.2 s
  EXPECT_EQ(mgr().FindPanel<TopRatePanel>(), nullptr);
  EXPECT_TRUE(capture.Contains("try do review"));
  EXPECT_TRUE(capture.Contains("open review over !"));  // the store's flow ran to its end
  // The flag is global, so it is narrowed again for whatever runs next.
  TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::Normal |
                                       TesselFramework::Log::Warning | TesselFramework::Log::Error);
  EXPECT_EQ(ReportNames(),
            (std::vector<std::string>{"Are_you_enjoy_yes_click", "Ask_reviews_sure_click"}));
}

TEST_F(SmallDialogsTest, NoThenFeedbackOpensTheFormAndClosesTheDialogInOneStep) {
  TopRatePanel* rating = OpenRating();
  ASSERT_NE(rating, nullptr);
  rating->noEnjoyBtn->onClick().Invoke();
  Frames(30);
  ASSERT_TRUE(Active(rating->feed));
  EXPECT_FALSE(Active(rating->rate));

  rating->canFeedBtn->onClick().Invoke();
  // Checked without a frame in between: one click both closes this dialog and opens the form, with
  // no hide to wait for.
  EXPECT_EQ(mgr().FindPanel<TopRatePanel>(), nullptr);
  EXPECT_NE(mgr().FindPanel<FeedBackPanel>(), nullptr);
  EXPECT_EQ(InAppReview::requests(), reviewsBefore_);
  Frames(30);  // the form's template loads
  EXPECT_NE(mgr().FindPanel<FeedBackPanel>(), nullptr);
  // The last name is reported by the form itself when it opens, the other two by the rating
  // dialog's buttons.
  EXPECT_EQ(ReportNames(),
            (std::vector<std::string>{"Are_you_enjoy_no_click", "Ask_feedback_sure_click",
                                      "Feedback_page_enter"}));
}

TEST_F(SmallDialogsTest, TheBackKeyAndEachNoCloseTheDialogWithoutAReview) {
  enum class Way { BackKey, NoReview, NoFeedback };
  for (Way way : {Way::BackKey, Way::NoReview, Way::NoFeedback}) {
    TopRatePanel* rating = OpenRating();
    ASSERT_NE(rating, nullptr);
    switch (way) {
      case Way::BackKey:
        TesselFramework::BackMgr::S().BackEvent();
        break;
      case Way::NoReview:
        rating->enjoyBtn->onClick().Invoke();
        // The first answer hides its view before the next one pops up, so the second button is
        // pressed only after both have ended.
        Frames(30);
        rating->noRateBtn->onClick().Invoke();
        Frames(30);  // the 0.2 s hide, then the close
        break;
      case Way::NoFeedback:
        rating->noEnjoyBtn->onClick().Invoke();
        Frames(30);
        // Unlike the refusal of a review, this one closes with no 0.2 s hide, so the two frames
        // below are enough.
        rating->noFeedBtn->onClick().Invoke();
        break;
    }
    Frames(2);
    EXPECT_EQ(mgr().FindPanel<TopRatePanel>(), nullptr) << static_cast<int>(way);
    EXPECT_EQ(mgr().FindPanel<FeedBackPanel>(), nullptr) << static_cast<int>(way);
  }
  EXPECT_EQ(InAppReview::requests(), reviewsBefore_);
  // The back key reports nothing: the four names are two from each of the other ways, in the order
  // of the loop.
  EXPECT_EQ(ReportNames(),
            (std::vector<std::string>{"Are_you_enjoy_yes_click", "Ask_reviews_no_click",
                                      "Are_you_enjoy_no_click", "Ask_feedback_no_click"}));
}

TEST_F(SmallDialogsTest, TheDialogsOwnFormChecksInOrderThenPosts) {
  struct Case {
    std::string name, email, feed;
    bool sent;
    const char* toast;  // "" for none
    const char* log;    // an error line expected, "" for none
  };
  // Each refused row breaks one rule and sits just past its limit where there is one: 101 for the
  // name, 248 + 7 = 255 for the email, 2000 for the text. The last row holds the longest name and
  // text that pass, 100 and 1999. An empty email is let through, as the 2000 row shows by reaching
  // the text's check.
  const std::vector<Case> cases = {
      {std::string(101, 'n'), "", "", false, "", "feed name >100"},
      {"", std::string(248, 'a') + "@ab.com", "", false, "", "feed email >254"},  // 255 long
      {"", "first.last@mail.com", "", false, "valid_email_toast", ""},  // a dot before "@"
      {"", "me@mail.co.uk", "", false, "valid_email_toast", ""},
      {"", "me@mail.de", "", false, "valid_email_toast", ""},
      {"", "", std::string(2000, 'f'), false, "valid_feed_toast", ""},
      {std::string(100, 'n'), "me@mail.com", std::string(1999, 'f'), true, "feed_received", ""},
  };
  TopRatePanel* rating = OpenRating();
  ASSERT_NE(rating, nullptr);
  for (const Case& c : cases) {
    // The toasts are emptied and a new capture is opened for each row, so one row's message cannot
    // satisfy the next.
    androidToasts_.clear();
    base::ScopedLogCapture capture;
    rating->m_Name = c.name;
    rating->m_Email = c.email;
    rating->m_Feed = c.feed;
    EXPECT_EQ(rating->DoFeed(), c.sent) << c.email;
    // The table holds keys, while the handler receives the text in the current language. An empty
    // key means that no toast at all may appear.
    const std::string toast =
        *c.toast ? TesselFramework::I18NMgr::S().GetCurrentLanguageStr(c.toast) : "";
    EXPECT_EQ(androidToasts_,
              toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{toast})
        << c.email;
    if (*c.log) {
      EXPECT_TRUE(capture.Contains(c.log)) << capture.Text();
    }
  }
  // Only the last row is sent, so the seven calls make one post.
  ASSERT_TRUE(FramesUntil([&] { return backend_->ReceivedCount() == 1; }));
  const auto received = backend_->Received();
  EXPECT_EQ(received[0].path, WordNetHelper::feedApi);
  EXPECT_EQ(received[0].verdict, "ok");
  // Compared as raw text, so the order of the keys is checked along with their values.
  EXPECT_EQ(received[0].body, R"({"name":")" + std::string(100, 'n') +
                                  R"(","email":"me@mail.com","content":")" +
                                  std::string(1999, 'f') + R"(","version":")" +
                                  platform::Device::versionName() + R"("})");
}

TEST_F(SmallDialogsTest, TheFormsSubmitNeedsATopicOrAText) {
  FeedBackPanel* form = OpenForm();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->tgs.size(), 5u);
  EXPECT_FALSE(form->submitBtn->interactable());

  // Ticking and unticking a topic: the label goes green and back to grey, the button follows.
  FeedBackTg* topic = form->tgs[2].get();
  // Setting the toggle from code runs the same listeners as a tap: the label, the button and the
  // report all follow at once, with no frame needed.
  topic->toggle->set_isOn(true);
  EXPECT_TRUE(form->submitBtn->interactable());
  EXPECT_EQ(topic->label->color(), topic->_greenColor);
  topic->toggle->set_isOn(false);
  EXPECT_FALSE(form->submitBtn->interactable());
  EXPECT_EQ(topic->label->color(), topic->_grayColor);
  // The first report is the form's own on opening, so the tick is at index 1 and the untick at 2.
  // The size is asserted first because the lines below index into the list.
  ASSERT_GE(reports_.size(), 3u);
  EXPECT_EQ(reports_[1].eventName, "pick_a_function");
  EXPECT_EQ(reports_[2].eventName, "cancel_a_function");
  EXPECT_EQ(reports_[2].argName, "id");
  EXPECT_EQ(reports_[2].argValue, std::to_string(topic->reportId));

  // A text alone enables it too.
  form->InputField_InputField->set_text("x");
  EXPECT_TRUE(form->submitBtn->interactable());
  // With no topic ticked, emptying the text takes away the last reason to submit, so the button
  // goes off again.
  form->InputField_InputField->set_text("");
  EXPECT_FALSE(form->submitBtn->interactable());
}

TEST_F(SmallDialogsTest, SubmitThanksClosesAndPostsTheTicksInOrder) {
  FeedBackPanel* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // Ticked in reverse on purpose: the tags are expected in the order of the form's list, not in
  // the order of the taps.
  form->tgs[3]->toggle->set_isOn(true);
  form->tgs[0]->toggle->set_isOn(true);
  // Every tag ends with a semicolon, the last one included.
  const std::string tags = form->tgs[0]->reportTag + ";" + form->tgs[3]->reportTag + ";";
  base::ScopedLogCapture capture;
  form->submitBtn->onClick().Invoke();
  // The form closes inside the click, before the post is answered, so its pointer is dead from
  // here until a new form is opened.
  EXPECT_EQ(mgr().FindPanel<FeedBackPanel>(), nullptr);
  ASSERT_TRUE(FramesUntil([&] { return capture.Contains("新版反馈提交成功"); }));
  const auto received = backend_->Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, WordNetHelper::feedApiV2);
  EXPECT_EQ(received[0].verdict, "ok");
  // A ticked topic is enough to submit, so the content goes out as an empty string and is not left
  // out.
  EXPECT_EQ(received[0].body, R"({"language":"en","version":")" + platform::Device::versionName() +
                                  R"(","functions":")" + tags +
                                  R"(","content":"","deviceType":1})");
  EXPECT_EQ(ReportNames().back(), "Feedback_page_submit");

  // A failed post is only logged.
  backend_->SetReply(WordNetHelper::feedApiV2, {500, "{}"});
  form = OpenForm();
  form->InputField_InputField->set_text("hello");
  form->submitBtn->onClick().Invoke();
  // The same capture still holds the success line of the first post; the failure has a line of its
  // own, so the old text cannot end this wait.
  EXPECT_TRUE(FramesUntil([&] { return capture.Contains("新版反馈提交失败"); }));
}

TEST(FeedbackPostBody, TheFormsTextIsCutTo1000UnitsWithoutSplittingACharacter) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  struct Case {
    std::string content;
    std::string sent;
  };
  // The emoji counts as two units. After 999 letters it would end at 1001, so it is dropped whole
  // and 999 remain; after 998 it ends exactly at 1000 and stays, and the "b" behind it is cut.
  const Case cases[] = {
      {std::string(1500, 'a'), std::string(1000, 'a')},
      {std::string(999, 'a') + emoji, std::string(999, 'a')},  // the pair would straddle 1000
      {std::string(998, 'a') + emoji + "b", std::string(998, 'a') + emoji},
      {"", ""},
  };
  for (const Case& c : cases) {
    const nlohmann::json body = nlohmann::json::parse(FeedbackPost::FormBody("A;", c.content));
    EXPECT_EQ(body["content"].get<std::string>(), c.sent) << c.content.size();
    // Measured in UTF-16 units and not in bytes: the third row's text is 998 + 4 = 1002 bytes long
    // yet exactly 1000 units.
    EXPECT_LE(base::Utf16Length(body["content"].get<std::string>()), 1000u);
  }
}

// --- The word report ---------------------------------------------------------------------------

class WordReportTest : public SmallDialogsTest {
 protected:
  // Puts a level in progress before any dialog opens. The found words are stored in another order
  // than the level's own, so a test can tell which of the two a list follows.
  WordReportTest() {
    auto progress = std::make_shared<Model::LevelProgress>();
    progress->level = 7;
    progress->words = {"CAT", "DOG", "OWL", "EMU"};
    progress->findWords = {"OWL", "CAT"};
    progress->findExtraWords = {"TAC", "GOD"};
    // Kept so that a test can still change the level after this point; the manager holds the same
    // object, so the change reaches a dialog opened later.
    progress_ = progress;
    GameProgressMgr::S().SetCurrentLevelProgress(progress);
    // The same number is the key under which reported words are recorded, and the level sent in
    // the post.
    GameProgressMgr::S().SetCurrentLevelNum(7);
  }
  WordCheckerDialogPanel* Open(int scene) {
    mgr().OpenDialogPanel<WordCheckerDialogPanel>(WordCheckerArgs{.scene = scene});
    Frames(30);
    return mgr().FindPanel<WordCheckerDialogPanel>();
  }
  // Reads the items in the order the dialog keeps them, so comparing the result checks the order
  // too.
  static std::vector<std::string> Shown(const WordCheckerDialogPanel* dialog) {
    std::vector<std::string> words;
    for (const auto& item : dialog->_wordItems)
      words.push_back(item->wordStr);
    return words;
  }
  std::shared_ptr<Model::LevelProgress> progress_;
};

TEST(WordReportLayout, RowsFillUpTo870AndAreCentred) {
  using Layout = WordCheckerDialogPanel::Layout;
  struct Case {
    std::vector<float> widths;
    std::vector<int> rows;
    std::vector<float> xs;
  };
  // Rows are 870 wide with 30 between boxes. Two of 400 take 830 and a third would need 1260, so
  // it wraps. Each row starts at half of what is left: (870 - 830) / 2 = 20, then 20 + 400 + 30 =
  // 450, and a single 400 starts at 235. Two of 420 take 420 + 30 + 420 = 870, which fits and
  // starts at 0.
  const Case cases[] = {
      {{400, 400, 400}, {0, 0, 1}, {20, 450, 235}},
      {{400, 400, 400, 400, 400}, {0, 0, 1, 1, 2}, {20, 450, 20, 450, 235}},
      {{860, 100}, {0, 1}, {5, 385}},  // a widest word takes a row of its own
      {{100, 860, 100}, {0, 1, 2}, {385, 5, 385}},
      {{420, 420}, {0, 0}, {0, 450}},  // 870 exactly still fits
  };
  for (const Case& c : cases) {
    std::vector<engine::Vector2> sizes;
    for (float w : c.widths)
      sizes.push_back({w, 96});
    const Layout layout = WordCheckerDialogPanel::LayoutRows(sizes);
    EXPECT_EQ(layout.rows, c.rows) << c.widths.size();
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_FLOAT_EQ(layout.positions[i].x, c.xs[i]) << i;
      // y runs downwards from a top margin of 32, with 96 + 29 = 125 from one row to the next:
      // -32, -157, -282.
      EXPECT_FLOAT_EQ(layout.positions[i].y, -(32 + c.rows[i] * (96 + 29))) << i;
    }
    const int rowCount = c.rows.back() + 1;
    // The gap of 29 counts only between rows, and a margin of 32 stands at both ends: one row is
    // 160 high, three are 410.
    EXPECT_FLOAT_EQ(layout.height, 32 + 96 + (rowCount - 1) * (96 + 29) + 32);
  }
  // With no words the height is 0, not the 64 of the two margins.
  EXPECT_FLOAT_EQ(WordCheckerDialogPanel::LayoutRows({}).height, 0);
}

TEST_F(WordReportTest, SceneOneListsTheFoundWordsInTheLevelsOrderAndSceneTwoTheBonusWords) {
  WordCheckerDialogPanel* dialog = Open(1);
  ASSERT_NE(dialog, nullptr);
  // The words were found as OWL, CAT but are listed as the level has them. EMU and DOG were not
  // found and are left out.
  EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"CAT", "OWL"}));
  EXPECT_FALSE(dialog->submitBtn->interactable());
  dialog->_wordItems[1]->toggle->set_isOn(true);
  EXPECT_TRUE(dialog->submitBtn->interactable());
  EXPECT_EQ(dialog->_wordItems[1]->word->color(), dialog->_wordItems[1]->_redColor);
  dialog->_wordItems[1]->toggle->set_isOn(false);
  EXPECT_FALSE(dialog->submitBtn->interactable());
  // A word's box is as wide as the word plus 70.
  const float width = dialog->_wordItems[0]->itemRect->sizeDelta().x;
  EXPECT_FLOAT_EQ(width, dialog->_wordItems[0]->word->preferredWidth() + 70);
  dialog->closeBtn->onClick().Invoke();
  // Lets the closed dialog go before the next one opens, so that FindPanel returns the new one.
  Frames(30);

  dialog = Open(2);
  ASSERT_NE(dialog, nullptr);
  // The bonus words are not among the level's words, so they appear in the order in which they are
  // stored.
  EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"TAC", "GOD"}));
}

TEST_F(WordReportTest, WithNoFoundWordThereIsNoItemAndNoSubmit) {
  // Only scene 1's list is emptied; the bonus words stay in place and must not show up in its
  // stead.
  progress_->findWords.clear();
  WordCheckerDialogPanel* dialog = Open(1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->_wordItems.empty());
  EXPECT_FALSE(dialog->submitBtn->interactable());
}

TEST_F(WordReportTest, TickedWordsAreRecordedBeforeThePostAndSentOncePerLevel) {
  GameData& data = SaveDataMgr::S().GetGameData();
  // One of the two listed words is recorded beforehand, so ticking both leaves only CAT to be
  // sent.
  data.ReportWord(7, "OWL");
  WordCheckerDialogPanel* dialog = Open(1);
  ASSERT_NE(dialog, nullptr);
  for (const auto& item : dialog->_wordItems)
    item->toggle->set_isOn(true);
  base::ScopedLogCapture capture;
  dialog->submitBtn->onClick().Invoke();
  // No frame has run since the click, so the record does not depend on the back end's answer.
  EXPECT_TRUE(data.IsReportWord(7, "CAT"));  // at the click
  ASSERT_TRUE(FramesUntil([&] { return capture.Contains("新版反馈提交成功"); }));
  auto received = backend_->Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, WordNetHelper::misspelled);
  EXPECT_EQ(received[0].verdict, "ok");
  nlohmann::json body = nlohmann::json::parse(received[0].body);
  EXPECT_EQ(body["level"], 7);
  EXPECT_EQ(body["words"], nlohmann::json::array({"CAT"}));
  EXPECT_TRUE(body["wordListTag"].is_string());

  // Every ticked word reported already: still posted, with no words; a failed post keeps the
  // words recorded.
  backend_->SetReply(WordNetHelper::misspelled, {500, "{}"});
  // Gives the first dialog time to go, so that the ticks below land on the new one's items.
  Frames(30);
  dialog = Open(1);
  ASSERT_NE(dialog, nullptr);
  for (const auto& item : dialog->_wordItems)
    item->toggle->set_isOn(true);
  dialog->submitBtn->onClick().Invoke();
  ASSERT_TRUE(FramesUntil([&] { return capture.Contains("新版反馈提交失败"); }));
  received = backend_->Received();
  ASSERT_EQ(received.size(), 2u);
  // The key must be there with an empty list: a missing one would read as null and fail this
  // comparison.
  EXPECT_EQ(nlohmann::json::parse(received[1].body)["words"], nlohmann::json::array());
  EXPECT_TRUE(data.IsReportWord(7, "CAT"));
  EXPECT_TRUE(data.IsReportWord(7, "OWL"));
}

TEST_F(WordReportTest, TheWordListTagIsThePlayersGroupForTheContentsTag) {
  GameData& data = SaveDataMgr::S().GetGameData();
  data.wordTestGroup = 3;
  data.fixBoardGroup = 4;
  // Tag 1 picks wordTestGroup and tag 2 fixBoardGroup. The groups are set to 3 and 4, so they
  // cannot be mistaken for the tags; 0 and 5 belong to neither and give 0.
  const int expected[][2] = {{0, 0}, {1, 3}, {2, 4}, {5, 0}};
  for (const auto& [tag, group] : expected)
    EXPECT_EQ(WordCheckerDialogPanel::WordListTag(tag), group) << tag;
}

// --- The share dialog --------------------------------------------------------------------------

// A generator that always draws the lowest or the highest value of a range.
class EndsRandom : public base::Random {
 public:
  explicit EndsRandom(bool high) : high_(high) {}
  using Random::Range;
  // Declaring one Range hides the base's others of that name, which the using line above brings
  // back.
  int Range(int minInclusive, int maxExclusive) override {
    // The upper bound is exclusive, so the highest draw is one below it: a range from 75 to 91
    // gives 75 or 90.
    return high_ ? maxExclusive - 1 : minInclusive;
  }

 private:
  bool high_;
};

TEST_F(SmallDialogsTest, TheShareDialogNamesTheWordsAndAPercentFrom75To90AndStaysOpenOnShare) {
  GameMgr::S().currentFinishLevelWordsCount = 6;
  for (const auto& [high, percent] : {std::pair{false, 75}, std::pair{true, 90}}) {
    // Lives for one pass of the loop, so each pass draws from its own end of the range.
    base::ScopedGlobalRandom random(std::make_shared<EndsRandom>(high));
    // The dialog makes a draw of its own when it opens. Since the generator gives the same end
    // every time, this extra draw does not change the percent shown.
    EXPECT_EQ(ShareDialogPanel::DrawPercent(), percent);
    mgr().OpenDialogPanel<ShareDialogPanel>();
    Frames(30);
    ShareDialogPanel* share = mgr().FindPanel<ShareDialogPanel>();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->shareDesText->text(),
              TesselFramework::I18NMgr::S().GetCurrentLanguageStr(
                  "share_des_text", {std::string("6"), std::to_string(percent)}));
    share->shareBtn->onClick().Invoke();
    Frames(2);
    // The same pointer and not merely some share dialog: sharing has neither closed it nor opened
    // it anew.
    EXPECT_EQ(mgr().FindPanel<ShareDialogPanel>(), share);
    share->closeBtn->onClick().Invoke();
    Frames(30);
    EXPECT_EQ(mgr().FindPanel<ShareDialogPanel>(), nullptr);
  }
  // Three reports for each of the two passes: the opening, the share and the close.
  EXPECT_EQ(ReportNames(), (std::vector<std::string>{"share_popup_show", "click_popup_share",
                                                     "turn_off_share_popup", "share_popup_show",
                                                     "click_popup_share", "turn_off_share_popup"}));
}

}  // namespace
}  // namespace MainGame::testing
