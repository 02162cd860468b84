#pragma once
// Engine tests with the tween runner reset around each one.
#include "engine/tween/Tweens.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {

class TweenFixture : public EngineFixture {
 protected:
  TweenFixture() { engine::Tweens::Reset(); }
  ~TweenFixture() override { engine::Tweens::Reset(); }
};

}  // namespace enginetest
