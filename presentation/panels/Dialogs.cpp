#include "presentation/panels/Dialogs.h"

#include "base/DebugLog.h"
#include "engine/Time.h"
#include "presentation/panels/UIDataTable.h"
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

std::string DialogName(int32_t uiID) {
  UIData* data = UIDataTable::Get(uiID);
  return data ? data->name() : std::to_string(uiID);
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
  const int32_t uiID = entry.uiID;
  const bool wasOpen = entry.launched;
  if (entry.receiver) {
    // The callback form: hand the answer over and forget the entry.
    auto receiver = std::move(entry.receiver);
    const bool shown = entry.shown;
    PanelArgs result = std::move(entry.result);
    Entries().erase(it);
    receiver(shown, result);
  }
  if (wasOpen) LaunchNext(uiID);
}

void Dialogs::Launch(uint64_t id) {
  auto it = Entries().find(id);
  if (it == Entries().end()) return;
  Entry& entry = it->second;
  entry.launched = true;
  entry.launching = true;
  UIMgr* mgr = UIMgr::S();
  const int32_t uiID = entry.uiID;
  AbstractPanel* panel = mgr ? mgr->OpenPanelById(
                                   uiID, PanelType::Top,
                                   [id](AbstractPanel* opened) {
                                     auto found = Entries().find(id);
                                     if (found == Entries().end() || !opened) return;
                                     found->second.shown = true;
                                     engine::Ref<AbstractPanel> ref(opened);
                                     opened->RegisterCloseAction([id, ref] {
                                       auto closing = Entries().find(id);
                                       if (closing == Entries().end()) return;
                                       if (AbstractPanel* p = ref.get())
                                         closing->second.result = p->TakeResult();
                                       Finish(id);
                                     });
                                   },
                                   std::move(entry.args))
                             : nullptr;
  it = Entries().find(id);
  if (it == Entries().end()) return;
  it->second.launching = false;
  if (panel && panel->hasOpen()) {
    // Open already, by another way: its close is somebody else's.
    base::DebugLogError("Dialogs::Show: " + DialogName(uiID) + " is open already");
    panel = nullptr;
  }
  if (!panel) {
    Finish(id);
    return;
  }
  it->second.panel = panel;
}

bool Dialogs::IsLost(const Entry& entry) {
  return entry.launched && !entry.launching && !entry.done && !entry.panel.get();
}

void Dialogs::LaunchNext(int32_t uiID) {
  uint64_t next = 0;
  for (const auto& [id, entry] : Entries()) {
    if (entry.uiID != uiID || entry.done || IsLost(entry)) continue;
    if (entry.launched) return;  // one of it is open
    if (!next) next = id;
  }
  if (next) Launch(next);
}

uint64_t Dialogs::Open(std::optional<int32_t> uiID, PanelArgs args,
                       std::function<void(bool shown, const PanelArgs& result)> done) {
  std::map<uint64_t, Entry>& entries = Entries();
  const int64_t now = engine::Time::frameCount();
  // Also gone: an opening whose dialog was destroyed without closing (a routine still waiting
  // resumes with "not shown"; a receiver is told nothing).
  std::erase_if(entries, [now](const auto& e) {
    const Entry& entry = e.second;
    return (entry.done && now - entry.doneFrame > kUntakenFrames) || IsLost(entry);
  });
  const uint64_t id = ++NextEntry();
  Entry& entry = entries[id];
  entry.receiver = std::move(done);
  entry.args = std::move(args);
  if (!uiID) {
    base::DebugLogError("Dialogs::Show: a dialog class without a UI id");
    Finish(id);
    return id;
  }
  entry.uiID = *uiID;
  LaunchNext(*uiID);
  return id;
}

bool Dialogs::IsOver(uint64_t entry) {
  auto it = Entries().find(entry);
  if (it == Entries().end()) return true;
  if (IsLost(it->second)) {
    // Destroyed without its close step (the scene went away): over, without an answer.
    Finish(entry);
  } else if (!it->second.launched && !it->second.done) {
    // Waiting behind an opening of the dialog that was lost the same way (a receiver's, which
    // no routine watches): it opens now.
    LaunchNext(it->second.uiID);
  }
  it = Entries().find(entry);
  return it == Entries().end() || it->second.done;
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
