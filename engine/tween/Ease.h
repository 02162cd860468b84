#pragma once
// Eases: how a tween's linear progress (0..1 of its duration) turns into the progress applied to
// its value. A table of pure functions, indexed by Ease.
//
//   float p = EvaluateEase(Ease::OutBack, 0.5f);                   // default overshoot 1.70158
//   float q = EvaluateEase(Ease::OutElastic, 0.5f, 0.1f, 0.3f);   // amplitude, period
//
// Back eases take an overshoot (1.70158 by default); Elastic eases take an amplitude (1 by
// default; values below 1 count as 1) and a period (0, the default, picks 0.3, or 0.45 for
// InOutElastic). The other eases ignore both. Every ease gives 0
// at 0 and 1 at 1; Back and Elastic go beyond [0, 1] in between.
#include "base/EnumNames.h"

namespace engine {

enum class Ease : int {
  Unset = 0,  // the tween takes the default ease (Tweens::defaultEase(), OutQuad unless changed)
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Custom = 32,  // a curve or function given to the tween (SetEase with a curve)
};

// The overshoot of Back eases and the amplitude of Elastic eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultAmplitude = 1.0f;

// The eased progress at t (0..1), with the family's default parameters. Unset evaluates as
// OutQuad and Custom as Linear: a tween resolves both before it gets here.
float EvaluateEase(Ease ease, float t);
// The same with an overshoot (Back) or amplitude (Elastic) and a period (Elastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period);
// The default overshoot or amplitude of the ease's family.
float DefaultEaseParameter(Ease ease);

// The enumerators' names ("OutBack"), for base::EnumName and base::EnumFromName.
constexpr auto EnumNames(Ease) {
  using enum Ease;
  return base::EnumTable<Ease>({{Unset, "Unset"},           {Linear, "Linear"},
                                {InSine, "InSine"},         {OutSine, "OutSine"},
                                {InOutSine, "InOutSine"},   {InQuad, "InQuad"},
                                {OutQuad, "OutQuad"},       {InOutQuad, "InOutQuad"},
                                {InCubic, "InCubic"},       {OutCubic, "OutCubic"},
                                {InOutCubic, "InOutCubic"}, {InQuart, "InQuart"},
                                {OutQuart, "OutQuart"},     {InOutQuart, "InOutQuart"},
                                {InQuint, "InQuint"},       {OutQuint, "OutQuint"},
                                {InOutQuint, "InOutQuint"}, {InExpo, "InExpo"},
                                {OutExpo, "OutExpo"},       {InOutExpo, "InOutExpo"},
                                {InCirc, "InCirc"},         {OutCirc, "OutCirc"},
                                {InOutCirc, "InOutCirc"},   {InElastic, "InElastic"},
                                {OutElastic, "OutElastic"}, {InOutElastic, "InOutElastic"},
                                {InBack, "InBack"},         {OutBack, "OutBack"},
                                {InOutBack, "InOutBack"},   {InBounce, "InBounce"},
                                {OutBounce, "OutBounce"},   {InOutBounce, "InOutBounce"},
                                {Custom, "Custom"}});
}

}  // namespace engine
