/*
 * Checks easing functions and keyframe curves as plain functions of time; no tween or frame is
 * involved. EvaluateEase is compared with a table of values, then tested at both ends and with its
 * two optional shape parameters. Ease names are taken through the enum lookup and back. The curve
 * test builds AnimationCurve objects in four ways and reads them between keys, on a key and
 * outside the key range. The tests share no state and can run in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/shared/AnimationCurve.h"

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, ValuesAtChosenTimes) {
  // Many rows are tied together. An In value is 1 minus the Out value at the mirrored time:
  // InBounce at 0.5 is 1 - 0.765625 = 0.234375. InOutBounce at 0.25 is half of that, 0.1171875.
  // InOutBack does not follow the halving, as its overshoot is larger.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},  {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::OutCirc, 0.5f, 0.86602540f},
      {Ease::InBack, 0.5f, -0.08769750f},  {Ease::OutBack, 0.5f, 1.08769750f},
      {Ease::OutBack, 0.25f, 0.81740969f}, {Ease::InOutBack, 0.25f, -0.09968184f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.9f, 0.988125f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::Unset, 0.5f, 0.75f},  // the default, OutQuad
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(engine::EvaluateEase(c.ease, c.t), c.expected, 2e-6)
        << base::EnumName(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EndsAreFixedAndParametersShapeBackAndElastic) {
  // Casts plain numbers to the enum, so its values must stay without gaps. A new ease means
  // widening this range and the one in the names test.
  for (int i = 1; i <= 31; ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(engine::EvaluateEase(ease, 0), 0, 1e-6) << base::EnumName(ease);
    EXPECT_NEAR(engine::EvaluateEase(ease, 1), 1, 1e-6) << base::EnumName(ease);
  }
  // Amplitude 0.1 counts as 1; period 0.3: a quarter period of shift.
  EXPECT_NEAR(engine::EvaluateEase(Ease::OutElastic, 0.5f, 0.1f, 0.3f), 1.015625f, 2e-6);
  // At 0.1 the decay is 2^-1 = 0.5, and the shift is 0.3 / 4 = 0.075. The sine of (0.025 / 0.3) of
  // a turn, 30 degrees, is 0.5, so the result is 0.5 * 0.5 + 1 = 1.25.
  EXPECT_NEAR(engine::EvaluateEase(Ease::OutElastic, 0.1f, 0.1f, 0.3f), 1.25f, 2e-6);
  // A larger amplitude moves the phase: asin(1 / 2) / (2 pi) of a period.
  EXPECT_NEAR(engine::EvaluateEase(Ease::OutElastic, 0.5f, 2.0f, 0.3f),
              2 * 0.03125 * std::sin((0.5 - 0.3 / 12) * 2 * 3.14159265358979 / 0.3) + 1, 2e-6);
  // Overshoot 0 makes OutBack an OutCubic.
  EXPECT_NEAR(engine::EvaluateEase(Ease::OutBack, 0.5f, 0.0f, 0.0f), 0.875f, 1e-6);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
  for (int i = 0; i <= 32; ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_EQ(base::EnumFromName<Ease>(base::EnumName(ease)), ease);
  }
  // Lookup minds the case, and a name it does not know gives no value instead of falling back to
  // Unset.
  EXPECT_FALSE(base::EnumFromName<Ease>("outback").has_value());
  EXPECT_FALSE(base::EnumFromName<Ease>("").has_value());
}

TEST(AnimationCurveTest, HermiteStepsAndClamping) {
  engine::AnimationCurve line = engine::AnimationCurve::Linear(0, 0, 2, 4);
  // The slope is 4 / 2 = 2, so 0.5 gives 1. Outside the keys the curve stays at its end values.
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(line.Evaluate(3), 4);

  engine::AnimationCurve smooth = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // The midpoint alone could not tell this curve from a straight line; a quarter in, 0.1875 -
  // 0.03125 = 0.15625 does.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6);  // 3s^2 - 2s^3

  // The first key holds its value for the whole stretch; at exactly 1 the next key already counts.
  engine::AnimationCurve stepped({{0, 1, 0, engine::AnimationCurve::kStepped}, {1, 5}, {2, 7}});
  EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1);
  EXPECT_FLOAT_EQ(stepped.Evaluate(1), 5);

  // Each stretch is straight with its own slope, 2 before the corner and -1 after it.
  engine::AnimationCurve poly = engine::AnimationCurve::Polyline({{0, 0}, {1, 2}, {3, 0}});
  EXPECT_FLOAT_EQ(poly.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(poly.Evaluate(2), 1);
}

}  // namespace
