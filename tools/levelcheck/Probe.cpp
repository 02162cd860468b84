/*
 * Answers whether each input level gets a board within the draw budget, by running the generator
 * once per probe seed. One failing seed makes the level "over".
 */
#include "tools/levelcheck/Probe.h"

#include <chrono>
#include <iostream>

#include "base/Text.h"
#include "tools/levelcheck/BudgetBoard.h"

namespace levelcheck {

// Blank pieces are dropped after trimming, so "cat, ,dog" gives two words.
std::vector<std::string> SplitLevel(const std::string& line) {
  std::vector<std::string> words;
  for (const std::string& piece : base::Split(line, ',')) {
    std::string word = base::Trim(piece);
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

int RunProbe(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> words = SplitLevel(line);
    int64_t most = 0;
    bool ok = true;
    const auto start = std::chrono::steady_clock::now();
    // The loop goes on after a failure, so the draw maximum and the time cover every seed.
    for (uint64_t seed : kProbeSeeds) {
      const BudgetResult result = GenerateWithin(words, seed, kDrawBudget);
      most = std::max(most, result.draws);
      ok = ok && result.board.has_value();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    out << (ok ? "ok " : "over ") << most << ' ' << ms << '\n';
  }
  return 0;
}

}  // namespace levelcheck
