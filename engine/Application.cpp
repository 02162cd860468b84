/*
 * Keeps the program's pause, focus and quit state in one process-wide object and tells listeners
 * about it. NotifyPause() and NotifyFocus() store the new value before calling the listeners, so a
 * listener that asks for the state gets the new one. Quitting runs in steps: Quit() only raises a
 * request, NotifyQuitStarted() sets the quitting flag and NotifyQuit() calls the listeners.
 */
#include "engine/Application.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Listener {
  Application::ListenerId id;
  int kind;  // 0 pause, 1 focus, 2 quit
  // Quit listeners fill plain, the other two kinds withFlag; the unused one stays empty and is
  // skipped in Notify().
  std::function<void(bool)> withFlag;
  std::function<void()> plain;
};

struct State {
  int targetFrameRate = -1;
  bool paused = false;
  bool focused = true;
  bool quitting = false;
  bool quitRequested = false;
  int nextId = 1;
  std::vector<Listener> listeners;
};

State& S() {
  static State s;
  return s;
}

void Notify(int kind, bool flag) {
  // Copy: a listener may add or remove listeners.
  std::vector<Listener> listeners = S().listeners;
  for (const Listener& l : listeners) {
    if (l.kind != kind) continue;
    auto& live = S().listeners;
    // Checked against the live list before each call: if listener 1 removes listener 2, 2 is no
    // longer called. One added meanwhile is not in the copy and waits for the next notification.
    bool stillThere = std::any_of(live.begin(), live.end(),
                                  [&](const Listener& other) { return other.id == l.id; });
    if (!stillThere) continue;
    if (l.withFlag) l.withFlag(flag);
    if (l.plain) l.plain();
  }
}

}  // namespace

int Application::targetFrameRate() {
  return S().targetFrameRate;
}

void Application::set_targetFrameRate(int value) {
  S().targetFrameRate = value;
}

bool Application::isPaused() {
  return S().paused;
}

bool Application::isFocused() {
  return S().focused;
}

bool Application::isQuitting() {
  return S().quitting;
}

void Application::Quit() {
  S().quitRequested = true;
}

bool Application::quitRequested() {
  return S().quitRequested;
}

Application::ListenerId Application::AddPauseListener(std::function<void(bool)> listener) {
  // One counter serves all three kinds, so an id alone tells RemoveListener() which entry to drop.
  ListenerId id = S().nextId++;
  S().listeners.push_back({id, 0, std::move(listener), nullptr});
  return id;
}

Application::ListenerId Application::AddFocusListener(std::function<void(bool)> listener) {
  ListenerId id = S().nextId++;
  S().listeners.push_back({id, 1, std::move(listener), nullptr});
  return id;
}

Application::ListenerId Application::AddQuitListener(std::function<void()> listener) {
  ListenerId id = S().nextId++;
  S().listeners.push_back({id, 2, nullptr, std::move(listener)});
  return id;
}

void Application::RemoveListener(ListenerId id) {
  auto& l = S().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const Listener& x) { return x.id == id; }),
          l.end());
}

void Application::Reset() {
  // Also drops every listener and starts the ids at 1 again, so an id kept from before may match a
  // new listener.
  S() = State{};
}

void Application::NotifyPause(bool paused) {
  S().paused = paused;
  Notify(0, paused);
}

void Application::NotifyFocus(bool focused) {
  S().focused = focused;
  Notify(1, focused);
}

void Application::NotifyQuitStarted() {
  S().quitting = true;
}

void Application::NotifyQuit() {
  Notify(2, false);
}

}  // namespace engine
