/*
 * Hides the prize views, then picks one of three ways to show a prize. SetSpin makes that choice
 * and is the entry point that clears the previous prize; the two show methods just switch views
 * on. Unassigned views and texts are skipped.
 */
#include "presentation/widgets/SpinReward.h"

#include <string>

#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace TesselFramework {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetCount(const engine::Ref<engine::Text>& text, int32_t count) {
  if (text) text->set_text(base::Format("+{0}", count));
}

}  // namespace

void SpinReward::OnCloned(const engine::CloneMap& map) {
  // The loop goes over member addresses so that the remapped references land in the fields
  // themselves.
  for (auto* object : {&coins, &tips, &search, &shuffle, &pack, &single})
    *object = map.Remap(*object);
  for (auto* text : {&coinsText, &tipsText, &searchText, &shuffleText, &singleText})
    *text = map.Remap(*text);
  singleImage = map.Remap(singleImage);
}

void SpinReward::SetSpin(const SpinItem& spin) {
  for (const auto* object : {&coins, &tips, &search, &shuffle, &pack, &single})
    Show(*object, false);
  // A pack takes precedence: counts given along with it are not shown.
  if (spin.pack == 1) {
    Show(pack, true);
    return;
  }
  if (IsSingle(spin)) {
    ShowSingleSpin(spin);
  } else {
    ShowSpin(spin);
  }
}

bool SpinReward::IsSingle(const SpinItem& spin) {
  int positive = 0, zero = 0;
  for (int32_t count : {spin.coins, spin.tips, spin.search, spin.shuffle}) {
    if (count > 0) ++positive;
    if (count == 0) ++zero;
  }
  // Coins 50 with the rest 0 is single. Coins 50 with tips -1 is not, since just two counts are 0;
  // it goes to ShowSpin, which shows the coins alone.
  return positive == 1 && zero == 3;
}

void SpinReward::ShowSingleSpin(const SpinItem& spin) {
  Show(single, true);
  const struct {
    int32_t count;
    const std::shared_ptr<engine::Sprite>& sprite;
  } prizes[] = {{spin.coins, coinsSprite},
                {spin.tips, tipsSprite},
                {spin.search, searchSprite},
                {spin.shuffle, shuffleSprite}};
  // The first positive count in table order wins, so a direct call with several prizes shows one.
  for (const auto& prize : prizes) {
    if (prize.count <= 0) continue;
    if (singleImage) singleImage->set_sprite(prize.sprite);
    SetCount(singleText, prize.count);
    return;
  }
}

void SpinReward::ShowSpin(const SpinItem& spin) {
  const struct {
    int32_t count;
    const engine::Ref<engine::GameObject>& object;
    const engine::Ref<engine::Text>& text;
  } prizes[] = {{spin.coins, coins, coinsText},
                {spin.tips, tips, tipsText},
                {spin.search, search, searchText},
                {spin.shuffle, shuffle, shuffleText}};
  for (const auto& prize : prizes) {
    // A prize without positive counts leaves every view hidden after SetSpin.
    if (prize.count <= 0) continue;
    Show(prize.object, true);
    SetCount(prize.text, prize.count);
  }
}

}  // namespace TesselFramework
