#pragma once
// The running program as the scene sees it: frame-rate target, pause and focus, quitting.
//
// Pause: the window is minimised or loses focus → paused true; back → false (only changes are
// reported). Every enabled behaviour gets OnApplicationPause / OnApplicationFocus /
// OnApplicationQuit; code without a behaviour can add a listener here instead. Listeners run after
// the behaviours, in the order they were added.
#include <functional>

#include "platform/NetworkReachability.h"

namespace engine {

class Application {
 public:
  // Frames per second the runner aims at in a window; -1 (the default) means 60.
  static int targetFrameRate();
  static void set_targetFrameRate(int value);

  static bool isPaused();
  static bool isFocused();
  // True from the start of the quit sequence (OnApplicationQuit) to the end of the run.
  static bool isQuitting();
  // Asks the runner to stop after the current frame.
  static void Quit();
  static bool quitRequested();
  // How the network can be reached now (platform/NetworkReachability.h; a setting fixes it).
  static platform::NetworkReachability internetReachability() {
    return platform::Network::reachability();
  }

  using ListenerId = int;
  static ListenerId AddPauseListener(std::function<void(bool paused)> listener);
  static ListenerId AddFocusListener(std::function<void(bool focused)> listener);
  static ListenerId AddQuitListener(std::function<void()> listener);
  static void RemoveListener(ListenerId id);

 private:
  friend class Engine;
  static void Reset();
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuitStarted();
  static void NotifyQuit();
};

}  // namespace engine
