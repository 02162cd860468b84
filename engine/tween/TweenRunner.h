#pragma once
// The runner behind Tweens: the list of top-level tweens, the frame hook, recycling, settings.
// An engine system (EngineSystem.h): each Engine has its own, and its tweens end, without
// callbacks, when the engine goes.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/HookHandle.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Engine;
}

namespace engine::detail {

// Writes a line when the log level lets it through (Error, Warning or Verbose notes).
void TweenLog(TweenLogLevel level, std::string_view message);

class TweenRunner : public EngineSystem {
 public:
  explicit TweenRunner(Engine& engine);
  ~TweenRunner() override;

  // The current engine's runner; std::logic_error without an engine.
  static TweenRunner& Get();
  // The current engine's runner, or null without an engine.
  static TweenRunner* Find();

  // A new top-level tween of kind C (recycled storage when there is some), with the defaults.
  template <class C>
  std::shared_ptr<C> Make() {
    std::shared_ptr<C> core;
    auto& free = pool_[std::type_index(typeid(C))];
    if (!free.empty()) {
      core = std::static_pointer_cast<C>(free.back());
      free.pop_back();
    } else {
      core = std::make_shared<C>();
    }
    Register(core);
    return core;
  }

  void Update(float deltaTime, float unscaledDeltaTime);
  // Kills a top-level tween (OnKill unless quiet) and takes it out of the list.
  void Kill(TweenCore& core, bool quiet);
  // Completes it, then kills it when it auto-kills.
  void Complete(TweenCore& core);
  // Every active top-level tween, for the look-ups.
  template <class F>
  int ForEach(F&& match) {
    std::vector<std::shared_ptr<TweenCore>> snapshot = active_;
    int n = 0;
    for (auto& core : snapshot) {
      if (!core->registered || core->killed) continue;
      if (match(*core)) ++n;
    }
    Compact();
    return n;
  }
  int TotalActive() const;
  int TotalPlaying() const;
  void Reset(bool settingsToo);

  // --- settings
  bool safeMode = true;
  TweenLogLevel logLevel = TweenLogLevel::Warnings;
  bool defaultRecyclable = false;
  bool defaultAutoKill = true;
  Ease defaultEase = Ease::OutQuad;
  float timeScale = 1;

 private:
  void Register(const std::shared_ptr<TweenCore>& core);
  void UpdateOne(TweenCore& core, float deltaTime, float unscaledDeltaTime);
  void Compact();
  void Recycle(const std::shared_ptr<TweenCore>& core);

  Engine& engine_;
  std::vector<std::shared_ptr<TweenCore>> active_;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<TweenCore>>> pool_;
  int updating_ = 0;
  HookHandle hook_;
};

}  // namespace engine::detail
