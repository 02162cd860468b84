#pragma once
// Dialogs whose answer goes back to the one that opened them, as a wait of the opener's routine.
//
//   engine::Routine LevelPassPanel::HandOutRewards() {
//     const RewardArgs gift{.rewards = gifts};
//     DialogOutcome<RewardResult> got = co_await Dialogs::Show<RewardCommonDialogPanel>(gift);
//     if (!got.shown) ...            // it could not open: go on without it, at once
//     if (got.result.doubled) ...    // what it answered when it closed
//   }
//
// Show opens the dialog at once on top of the other panels (as OpenTopPanel) with the class's own
// argument (PanelArgs.h) and resumes the routine:
//   - in the frame the dialog closes, with shown and the dialog's Result (the value it set with
//     SetResult before closing; a default one when it set none, or was destroyed without
//     closing);
//   - at once (no frame passes) with shown false when it cannot open: no panel manager, a class
//     without a UI id, no template, a view that does not match, the dialog already open by
//     another way than Show.
// Two openers of the same dialog each get their own opening's answer: the second opening waits
// until the first has closed (the openings of one dialog keep the order of the Shows), whatever
// the dialog queue holds. Nobody else's close is taken as one's own. The events that a dialog
// sends when it closes are still sent, for their own listeners.
//
// A dialog class answers with its Result (NoResult without one):
//   class RewardCommonDialogPanel : public AbstractPanel {
//    public:
//     using Args = RewardArgs;
//     using Result = RewardResult;
//     ...  SetResult(RewardResult{.claimed = true});  CloseSelfPanel();
//   };
// GCC 12 destroys the temporaries of a co_await expression twice (Routine.h): an argument that
// owns memory (a list, a text) is passed by name, as above, never as a temporary built inside
// the co_await.
//
// The wait belongs to the routine: a routine stopped while it waits (its behaviour destroyed)
// never resumes, and the dialog goes on without it. Await the Show where it is made: an answer
// left untaken for two frames after the dialog closed is forgotten. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/PanelArgs.h"
#include "presentation/panels/UIInfoConfig.h"

namespace TesselFramework {

// The result type of a dialog that answers nothing.
struct NoResult {};

template <class T>
struct DialogResultTypeOf {
  using type = NoResult;
};
template <class T>
requires requires {
  typename T::Result;
}
struct DialogResultTypeOf<T> {
  using type = typename T::Result;
};
template <class T>
using DialogResultOf = typename DialogResultTypeOf<T>::type;

template <class Result>
struct DialogOutcome {
  bool shown = false;  // false: the dialog could not open (see the top of the file)
  Result result{};     // its answer when it closed
};

class Dialogs {
 public:
  // The state of one Show, kept here by number so that the wait holds nothing it owns (a
  // co_await's temporaries must not own, Routine.h).
  struct Entry {
    int32_t uiID = 0;
    PanelArgs args;          // until it opens
    bool launched = false;   // its opening was asked of the manager
    bool launching = false;  // inside that ask: the panel is not known yet
    bool done = false;
    int64_t doneFrame = 0;
    bool shown = false;
    engine::Ref<AbstractPanel> panel;  // the dialog once it opened
    PanelArgs result;
    // The callback form's receiver; the entry ends when it has run.
    std::function<void(bool shown, const PanelArgs& result)> receiver;
  };

  template <class Result>
  struct Wait : engine::WaitUntil {
    explicit Wait(uint64_t entry)
        : engine::WaitUntil([entry] { return Dialogs::IsOver(entry); }), id(entry) {}
    DialogOutcome<Result> await_resume() const {
      DialogOutcome<Result> outcome;
      PanelArgs result;
      outcome.shown = Dialogs::Take(id, &result);
      if (const Result* value = result.Find<Result>()) outcome.result = *value;
      return outcome;
    }
    uint64_t id;
  };

  template <PanelClass T>
  static Wait<DialogResultOf<T>> Show(PanelArgsOf<T> args = {}) {
    return Wait<DialogResultOf<T>>(Open(PanelIdOf<T>(), ToPanelArgs(std::move(args)), {}));
  }
  // The same for code that runs no routine (a manager): done gets the outcome when the dialog
  // closes, or inside this call when it cannot open (never, when the scene goes away under it;
  // the next opening of the dialog is not held up by it).
  template <PanelClass T>
  static void Show(PanelArgsOf<T> args,
                   std::function<void(DialogOutcome<DialogResultOf<T>>)> done) {
    using Result = DialogResultOf<T>;
    Open(PanelIdOf<T>(), ToPanelArgs(std::move(args)),
         [done = std::move(done)](bool shown, const PanelArgs& result) {
           DialogOutcome<Result> outcome;
           outcome.shown = shown;
           if (const Result* value = result.Find<Result>()) outcome.result = *value;
           if (done) done(std::move(outcome));
         });
  }

  // The number of Shows whose answer nobody has taken yet (tests).
  static size_t pending();

 private:
  // Opens the dialog, or lines it up behind an opening of the same dialog; the entry's number.
  static uint64_t Open(std::optional<int32_t> uiID, PanelArgs args,
                       std::function<void(bool shown, const PanelArgs& result)> done);
  static void Finish(uint64_t entry);
  static void Launch(uint64_t entry);
  // The next opening of the dialog that waits, when none of it is open.
  static void LaunchNext(int32_t uiID);
  // The dialog closed, could not open, or was destroyed without closing.
  static bool IsOver(uint64_t entry);
  // Its dialog was destroyed without closing, and nobody has noticed yet.
  static bool IsLost(const Entry& entry);
  // shown, and the result, of a finished entry; forgets it.
  static bool Take(uint64_t entry, PanelArgs* result);
  static std::map<uint64_t, Entry>& Entries();
};

}  // namespace TesselFramework
