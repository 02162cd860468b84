#include "presentation/panels/Dialogs.h"

#include "base/DebugLog.h"
#include "engine/Time.h"
#include "presentation/panels/UIMgr.h"

namespace TesselFramework {
namespace {

// Answers older than this (frames after the close) are nobody's any more: their routine was
// stopped, or the Show was never awaited.
constexpr int64_t kUntakenFrames = 2;

uint64_t& NextEntry() {
  static uint64_t next = 0;
  return next;
}

}  // namespace

std::map<uint64_t, Dialogs::Entry>& Dialogs::Entries() {
  static std::map<uint64_t, Entry> entries;
  return entries;
}

size_t Dialogs::pending() {
  return Entries().size();
}

void Dialogs::Finish(uint64_t id) {
  auto it = Entries().find(id);
  if (it == Entries().end() || it->second.done) return;
  Entry& entry = it->second;
  entry.done = true;
  entry.doneFrame = engine::Time::frameCount();
  if (!entry.receiver) return;
  // The callback form: hand the answer over and forget the entry.
  auto done = std::move(entry.receiver);
  const bool shown = entry.shown;
  PanelArgs result = std::move(entry.result);
  Entries().erase(it);
  done(shown, result);
}

uint64_t Dialogs::Open(std::optional<int32_t> uiID, PanelArgs args,
                       std::function<void(bool shown, const PanelArgs& result)> done) {
  std::map<uint64_t, Entry>& entries = Entries();
  const int64_t now = engine::Time::frameCount();
  // Also gone: an answer whose dialog was destroyed without closing, while nobody waited.
  std::erase_if(entries, [now](const auto& e) {
    const Entry& entry = e.second;
    return (entry.done && now - entry.doneFrame > kUntakenFrames) ||
           (entry.shown && !entry.panel.get() && !entry.receiver);
  });
  const uint64_t id = ++NextEntry();
  entries[id].receiver = std::move(done);
  UIMgr* mgr = UIMgr::S();
  if (!mgr || !uiID) {
    if (!uiID) base::DebugLogError("Dialogs::Show: a dialog class without a UI id");
    Finish(id);
    return id;
  }
  mgr->QueueDialog(
      *uiID, std::move(args),
      [id](AbstractPanel* panel) {
        auto it = Entries().find(id);
        if (it == Entries().end() || !panel) return;
        it->second.shown = true;
        it->second.panel = panel;
        engine::Ref<AbstractPanel> ref(panel);
        panel->RegisterCloseAction([id, ref] {
          auto found = Entries().find(id);
          if (found == Entries().end()) return;
          if (AbstractPanel* closing = ref.get()) found->second.result = closing->TakeResult();
          Finish(id);
        });
      },
      [id] { Finish(id); });
  return id;
}

bool Dialogs::IsOver(uint64_t entry) {
  auto it = Entries().find(entry);
  if (it == Entries().end()) return true;
  Entry& e = it->second;
  // Destroyed without its close step (the scene went away): over, without an answer.
  if (!e.done && e.shown && !e.panel.get()) Finish(entry);
  return e.done;
}

bool Dialogs::Take(uint64_t entry, PanelArgs* result) {
  auto it = Entries().find(entry);
  if (it == Entries().end()) return false;
  const bool shown = it->second.shown;
  *result = std::move(it->second.result);
  Entries().erase(it);
  return shown;
}

}  // namespace TesselFramework
