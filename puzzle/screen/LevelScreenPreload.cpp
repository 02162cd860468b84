/*
 * Warms the level screen by boiling the words down to their distinct characters and passing these
 * to every text and tutorial guide below the screen.
 */
#include "puzzle/screen/LevelScreenPreload.h"

#include <set>

#include "base/CaseMap.h"
#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/EffectMgr.h"
#include "puzzle/screen/NoviceGuide.h"

namespace MainGame {

std::string LevelScreenPreload::LetterSet(const std::vector<std::string>& words) {
  std::string all;
  for (const std::string& word : words)
    all += word;
  // The right side is built in full before the append, so both mappings see only the words as
  // written.
  all += base::ToUpperInvariant(all) + base::ToLowerInvariant(all);
  std::set<char32_t> seen;
  std::u32string unique;
  for (char32_t c : base::ToUtf32(all)) {
    if (seen.insert(c).second) unique.push_back(c);
  }
  return base::ToUtf8(unique);
}

void LevelScreenPreload::Run(engine::GameObject* screen, const std::vector<std::string>& words) {
  TesselFramework::EffectRegister::Register();
  // A null screen still gets its effect pools; only the glyph work is left out.
  if (!screen) return;
  const std::string letters = LetterSet(words);
  for (engine::Text* text : screen->GetComponentsInChildren<engine::Text>(true))
    text->PrepareGlyphs(letters + text->text());
  for (NoviceGuide* guide : screen->GetComponentsInChildren<NoviceGuide>(true))
    guide->PrepareGlyphs(letters);
}

}  // namespace MainGame
