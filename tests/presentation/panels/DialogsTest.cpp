// Dialogs as waits of their opener: each opener resumes with its own dialog's answer, and a
// dialog that cannot open answers "not shown" at once.
#include "presentation/panels/Dialogs.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Time.h"
#include "presentation/panels/PanelRegistry.h"
#include "tests/presentation/panels/PanelFixture.h"

namespace paneltest {
namespace {

struct AskArgs {
  std::string question{};
};
struct AskResult {
  std::string answer{};
};

// A dialog that answers its question back when it is told to close.
class AskDialog : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "AskDialog";
  static constexpr UIInfoConfigAttribute kUIInfo{"AskDialog", 1, 0};
  using Args = AskArgs;
  using Result = AskResult;
  static void DescribeView(engine::ViewFields<AskDialog>& v) { v.Include<AbstractPanel>(); }

  std::string question;
  void Answer(const std::string& answer) {
    SetResult(AskResult{answer + " to " + question});
    CloseSelfPanel();
  }

 protected:
  void OnPanelOpen(const PanelArgs& args) override { question = args.As<AskArgs>(this).question; }
};

// A dialog of the registry whose template is missing.
class MissingDialog : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "MissingDialog";
  static constexpr UIInfoConfigAttribute kUIInfo{"MissingDialog", 1, 0};
  static void DescribeView(engine::ViewFields<MissingDialog>& v) { v.Include<AbstractPanel>(); }
};

// An opener: asks, and writes down what came back and in which frame.
class Asker : public engine::Cloneable<Asker> {
 public:
  static constexpr std::string_view kComponentName = "Asker";
  std::vector<std::string> log;

  engine::Routine Ask(std::string question) {
    const AskArgs args{question};  // by name: it owns its text (Dialogs.h)
    DialogOutcome<AskResult> got = co_await Dialogs::Show<AskDialog>(args);
    log.push_back(got.shown ? got.result.answer : "not shown");
  }
  engine::Routine AskMissing() {
    const int64_t frame = engine::Time::frameCount();
    DialogOutcome<NoResult> got = co_await Dialogs::Show<MissingDialog>();
    log.push_back(std::string(got.shown ? "shown" : "not shown") +
                  (engine::Time::frameCount() == frame ? " at once" : " later"));
  }
};

class DialogsTest : public PanelFixture {
 protected:
  DialogsTest() {
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterPanel<AskDialog>();
      RegisterPanel<MissingDialog>();
    });
    source->texts["UI/Panels/AskDialog"] =
        R"({"root": {"name": "AskDialog", "rect": {}, "components": [{"component": "Canvas"},
                                                                     {"component": "AskDialog"}]}})";
  }
  Asker* NewAsker(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Asker>();
  }
  AskDialog* Showing() { return mgr().FindPanel<AskDialog>(); }
};

TEST_F(DialogsTest, ADialogThatCannotOpenAnswersNotShownAtOnceAndTheOpenerGoesOn) {
  base::ScopedLogCapture capture;  // the missing template is logged
  Asker* asker = NewAsker("asker");
  asker->StartCoroutine(asker->AskMissing());
  EXPECT_EQ(asker->log, (std::vector<std::string>{"not shown at once"}));
  // Nothing is held up by it.
  asker->StartCoroutine(asker->Ask("lunch"));
  Frame();
  ASSERT_NE(Showing(), nullptr);
  EXPECT_EQ(Showing()->question, "lunch");
}

TEST_F(DialogsTest, TwoOpenersOfOneDialogEachResumeWithTheirOwnAnswer) {
  const size_t pending = Dialogs::pending();
  Asker* first = NewAsker("first");
  Asker* second = NewAsker("second");
  first->StartCoroutine(first->Ask("tea"));
  second->StartCoroutine(second->Ask("coffee"));
  Frame();
  ASSERT_NE(Showing(), nullptr);
  EXPECT_EQ(Showing()->question, "tea");  // the second waits for the first to close
  Showing()->Answer("yes");
  Frames(2);
  EXPECT_EQ(first->log, (std::vector<std::string>{"yes to tea"}));
  EXPECT_TRUE(second->log.empty());
  ASSERT_NE(Showing(), nullptr);
  EXPECT_EQ(Showing()->question, "coffee");
  Showing()->Answer("no");
  Frames(2);
  EXPECT_EQ(first->log, (std::vector<std::string>{"yes to tea"}));
  EXPECT_EQ(second->log, (std::vector<std::string>{"no to coffee"}));
  EXPECT_LE(Dialogs::pending(), pending);  // both answers were taken
}

TEST_F(DialogsTest, AnOpenerDestroyedWhileItWaitsNeverResumesAndTheDialogGoesOn) {
  Asker* gone = NewAsker("gone");
  gone->StartCoroutine(gone->Ask("cake"));
  Frame();
  ASSERT_NE(Showing(), nullptr);
  engine::Destroy(gone->gameObject());
  Frame();
  Showing()->Answer("yes");
  Frames(4);
  EXPECT_EQ(Showing(), nullptr);
}

TEST_F(DialogsTest, AReceiversDialogDestroyedWithoutClosingHoldsUpNoLaterOpening) {
  int told = 0;
  Dialogs::Show<AskDialog>(AskArgs{"soup"}, [&](DialogOutcome<AskResult>) { ++told; });
  Asker* asker = NewAsker("asker");
  asker->StartCoroutine(asker->Ask("bread"));
  Frame();
  ASSERT_NE(Showing(), nullptr);
  EXPECT_EQ(Showing()->question, "soup");
  engine::Destroy(Showing()->gameObject());  // the scene goes away under it
  Frames(2);
  ASSERT_NE(Showing(), nullptr);
  EXPECT_EQ(Showing()->question, "bread");
  Showing()->Answer("yes");
  Frames(2);
  EXPECT_EQ(asker->log, (std::vector<std::string>{"yes to bread"}));
  EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace paneltest
