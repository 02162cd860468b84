/*
 * Animates decoration: clouds that drift across a rectangle on a wave, and star images that fade
 * in and out. CloudAnim picks a random path, moves along it in Update and picks another once it
 * leaves the rectangle. StarAnim either twinkles by itself from Start or flashes on request, once
 * or in a loop. Its sequences carry the star as their target, which is how Flash finds and stops
 * an earlier one.
 */
#include "presentation/widgets/DecorAnims.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/extensions/RandomHelper.h"

namespace TesselFramework {

// --- CloudAnim ----------------------------------------------------------------------------------

void CloudAnim::Awake() {
  m_OriPosition = transform()->localPosition();
  RandomPath(true);
}

// ori is true for the first path, which leaves the cloud where it was placed; later paths start at
// the right edge when moving left and at the left edge when moving right. The base height is
// always taken from the original position, so it does not drift from path to path.
void CloudAnim::RandomPath(bool ori) {
  const int32_t d = RandomHelper::Range(0, 10);
  // A limit of 30 or less gives exactly 30, so the random range is never upside down.
  const float v = m_SpeedX <= 30 ? 30.0f : RandomHelper::Range(30.0f, m_SpeedX);
  m_BaseY = m_OriPosition.y + static_cast<float>(RandomHelper::Range(10, 100));
  const auto speed = static_cast<float>(static_cast<int32_t>(v));
  if (d > 5) {
    m_CurrentSpeed = -speed;
    if (!ori) transform()->set_localPosition({m_Rect.x + m_Rect.width, m_BaseY, 0});
  } else {
    m_CurrentSpeed = speed;
    if (!ori) transform()->set_localPosition({m_Rect.x, m_BaseY, 0});
  }
  m_R = RandomHelper::Range(15.0f, m_Rect.height);
}

void CloudAnim::Update() {
  engine::Vector3 p = transform()->localPosition();
  const float x = p.x + m_CurrentSpeed * engine::Time::deltaTime();
  // The height follows x and not time, so one full wave spans about 209 units (2 pi / 0.03) at any
  // speed.
  transform()->set_localPosition({x, m_BaseY + m_R * std::sin(0.03f * x), p.z});
  // A cloud standing exactly on an edge is still inside, so one just placed there is not sent off
  // again.
  if (x < m_Rect.x || x > m_Rect.x + m_Rect.width) RandomPath(false);
}

// --- StarAnim -----------------------------------------------------------------------------------

void StarAnim::Awake() {
  // A list that is already filled is kept; otherwise the images below this object are used.
  if (!m_Stars.empty()) return;
  for (engine::Image* img : GetComponentsInChildren<engine::Image>(true))
    m_Stars.emplace_back(img);
}

void StarAnim::Start() {
  if (!m_IsAutoPlay) return;
  for (const auto& ref : m_Stars) {
    engine::Image* star = ref.get();
    if (!star) continue;
    // Each star draws its own times, so they do not twinkle in step.
    const float out = RandomHelper::Range(1.0f, 2.0f);
    const float in = RandomHelper::Range(0.5f, 2.0f);
    const float delay = RandomHelper::Range(1.0f, 4.0f);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::TweenFade(star, 0, out))
        .Append(engine::TweenFade(star, 1, in))
        .SetDelay(delay)
        .SetLoops(-1)
        .SetTarget(star)
        .SetLink(gameObject());
  }
}

void StarAnim::Flash(engine::Image* star, float wait, float in, float out) {
  // Stops fades already running on this star, which would otherwise compete for its alpha.
  engine::Tweens::Kill(star);
  engine::Sequence s = engine::Tweens::NewSequence();
  s.AppendInterval(wait)
      .Append(engine::TweenFade(star, 1, in))
      .Append(engine::TweenFade(star, 0, out))
      .SetTarget(star)
      .SetLink(gameObject());
}

void StarAnim::ShowOnce() {
  for (const auto& ref : m_Stars) {
    if (engine::Image* star = ref.get())
      Flash(star, 1, RandomHelper::Range(0.2f, 0.5f), RandomHelper::Range(0.5f, 1.0f));
  }
}

void StarAnim::ShowLoop() {
  StartCoroutine(LoopRoutine());
}

engine::Routine StarAnim::LoopRoutine() {
  while (true) {
    for (const auto& ref : m_Stars) {
      if (engine::Image* star = ref.get())
        Flash(star, 0.8f, RandomHelper::Range(0.2f, 0.3f), RandomHelper::Range(0.5f, 0.6f));
    }
    // The longest flash takes 0.8 + 0.3 + 0.6 = 1.7 seconds, so each one ends before the next
    // round kills it.
    co_await engine::WaitForSeconds(1.8f);
  }
}

void StarAnim::OnCloned(const engine::CloneMap& map) {
  // Points the copy at its own images, so it does not fade the original's stars.
  for (auto& star : m_Stars)
    star = map.Remap(star);
}

}  // namespace TesselFramework
