// Haptic patterns: pulses, their spacing, and the switch read by each pulse as it fires.
#include "presentation/tweens/VibrationMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/Text.h"
#include "tests/engine/EngineFixture.h"

namespace presentationtest {
namespace {

using TesselFramework::VibrationComponent;
using TesselFramework::VibrationMgr;
using Kind = VibrationMgr::VibrationEnum;

// The manager is one shared object, so its switch has to be set to a known state before each test
// and put back after it.
class VibrationMgrTest : public enginetest::EngineFixture {
 protected:
  VibrationMgrTest() {
    VibrationMgr::ConnectSwitch({}, {});
    mgr.set_vibrationEnable(true);
  }
  ~VibrationMgrTest() override {
    // Disconnect before setting the switch. A test may have connected lambdas that hold its local
    // variables by reference, and those are gone by now; setting the switch first would write
    // through them.
    VibrationMgr::ConnectSwitch({}, {});
    mgr.set_vibrationEnable(true);
  }

  // The pulses the platform was asked for so far ("50 ms, amplitude 70"), and forgets them.
  std::vector<std::string> Pulses() {
    // The pulses are read from the log: the line "haptic: 50 ms, amplitude 70" loses its first 8
    // characters. Clearing the capture makes each call report only what came since the last one.
    std::vector<std::string> out;
    for (const std::string& line : base::Split(capture.Text(), '\n')) {
      if (line.starts_with("haptic: ")) out.push_back(line.substr(8));
    }
    capture.Clear();
    return out;
  }

  VibrationMgr& mgr = VibrationMgr::S();
  base::ScopedLogCapture capture;
};

TEST_F(VibrationMgrTest, EachKindPlaysItsPattern) {
  struct Case {
    Kind kind;
    std::vector<std::string> pulses;
  };
  const Case cases[] = {
      {Kind::Click, {"50 ms, amplitude 50"}},
      {Kind::Right, {"50 ms, amplitude 100"}},
      {Kind::Wrong, {"50 ms, amplitude 70", "50 ms, amplitude 70"}},
      {Kind::Repeat, {"50 ms, amplitude 70", "50 ms, amplitude 70"}},
      {Kind::None, {}},
  };
  for (const Case& c : cases) {
    mgr.Haptic(c.kind);
    EXPECT_TRUE(Pulses().empty()) << "a pulse never fires inside the call";
    Frames(10, 0.05);
    EXPECT_EQ(Pulses(), c.pulses) << base::EnumText(c.kind);
  }
}

TEST_F(VibrationMgrTest, TheSecondPulseOfWrongComesATenthOfASecondAfterTheCall) {
  mgr.Haptic(Kind::Wrong);
  Frame(0.02);
  // The first pulse comes with the first frame after the call, the second at 0.1 s. Since Pulses
  // forgets what it returned, each check counts one pulse by itself.
  EXPECT_EQ(Pulses().size(), 1u);
  Frames(3, 0.02);  // 0.08 s
  EXPECT_TRUE(Pulses().empty());
  Frame(0.02);  // 0.1 s
  EXPECT_EQ(Pulses().size(), 1u);
}

TEST_F(VibrationMgrTest, SwitchingOffBetweenThePulsesSilencesTheRest) {
  mgr.Haptic(Kind::Wrong);
  Frame(0.05);
  EXPECT_EQ(Pulses().size(), 1u);
  // Wrong has its second pulse due at 0.1 s. Switching off at 0.05 s silences it, so the switch is
  // read when a pulse fires and not when the pattern starts.
  mgr.set_vibrationEnable(false);
  Frames(4, 0.05);
  EXPECT_TRUE(Pulses().empty());

  // Off from the start: the pattern runs, every pulse does nothing.
  mgr.Haptic(Kind::Click);
  mgr.Haptic(20, 255);
  Frames(2, 0.05);
  EXPECT_TRUE(Pulses().empty());
}

TEST_F(VibrationMgrTest, APulseOfItsOwnPlaysAtOnce) {
  // No frame is stepped: unlike a pattern, a pulse given by length and amplitude fires inside the
  // call.
  mgr.Haptic(30, 90);
  EXPECT_EQ(Pulses(), std::vector<std::string>{"30 ms, amplitude 90"});
}

TEST_F(VibrationMgrTest, TheSwitchReadsAndWritesThroughTheConnectedRecord) {
  mgr.set_vibrationEnable(false);
  EXPECT_FALSE(mgr.vibrationEnable());

  bool stored = true;
  int writes = 0;
  // The manager's own switch is off and the record says on. Reading true afterwards shows that the
  // connected record takes over completely, and a write goes to it exactly once.
  VibrationMgr::ConnectSwitch([&] { return stored; },
                              [&](bool v) {
                                stored = v;
                                ++writes;
                              });
  EXPECT_TRUE(mgr.vibrationEnable());
  mgr.set_vibrationEnable(false);
  EXPECT_FALSE(stored);
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(mgr.vibrationEnable());
}

TEST_F(VibrationMgrTest, TheTemplateComponentPlaysNothing) {
  engine::GameObject* go = engine::GameObject::Create("Button");
  auto* c = go->AddComponent<VibrationComponent>();
  c->vibrationEnum = Kind::Wrong;
  c->VibrationHaptic();
  // 0.25 s would be enough for both pulses of Wrong, so silence here means that nothing was
  // started.
  Frames(5, 0.05);
  EXPECT_TRUE(Pulses().empty());
}

}  // namespace
}  // namespace presentationtest
