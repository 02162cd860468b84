// Board generation for level-sized word lists: a few hundred levels of 3 to 9 words of 3 to 8
// letters drawn from the system dictionary. Reports the median and the worst time per board and
// labels the run with the slowest list. A list's time depends on the draws before it, so
// one list can be quick on one pass over the levels and slow on the next.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "platform/Clock.h"
#include "puzzle/model/BoardCreator.h"

namespace {

constexpr const char* kDictionary = "/usr/share/dict/words";
constexpr int kLevels = 400;

std::vector<std::string> DictionaryWords() {
  std::vector<std::string> words;
  std::ifstream in(kDictionary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 3 || line.size() > 8) continue;
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      continue;
    }
    for (char& c : line)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    words.push_back(line);
  }
  return words;
}

// The same levels on every run.
std::vector<std::vector<std::string>> MakeLevels(const std::vector<std::string>& dictionary) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> count(3, 9);
  std::uniform_int_distribution<size_t> pick(0, dictionary.size() - 1);
  std::vector<std::vector<std::string>> levels;
  for (int i = 0; i < kLevels; ++i) {
    std::set<std::string> seen;
    std::vector<std::string> words;
    for (int n = count(rng); static_cast<int>(words.size()) < n;) {
      const std::string& word = dictionary[pick(rng)];
      if (seen.insert(word).second) words.push_back(word);
    }
    levels.push_back(std::move(words));
  }
  return levels;
}

void BM_CreateLevelBoard(benchmark::State& state) {
  const std::vector<std::string> dictionary = DictionaryWords();
  if (dictionary.empty()) {
    state.SkipWithError("no dictionary at /usr/share/dict/words");
    return;
  }
  const auto levels = MakeLevels(dictionary);
  // The shared source always starts from the same seed; fixing the coin too makes a run repeatable.
  base::ScopedGlobalRandom coin(std::make_shared<base::Random>(1));
  std::vector<double> times;
  double worst = 0;
  size_t worstLevel = 0;
  size_t next = 0;
  for (auto _ : state) {
    const auto& words = levels[next];
    size_t longest = 0;
    for (const auto& w : words)
      longest = std::max(longest, w.size());
    const auto rows = static_cast<int32_t>(std::max(longest + 2, words.size()));
    const int64_t startNs = platform::Clock::MonotonicNs();
    auto board =
        Utility::BoardCreator::Create(false, words, rows, static_cast<int32_t>(longest), 0);
    const double ms = static_cast<double>(platform::Clock::MonotonicNs() - startNs) / 1e6;
    benchmark::DoNotOptimize(board);
    times.push_back(ms);
    if (ms > worst) worst = ms, worstLevel = next;
    next = (next + 1) % levels.size();
  }
  if (times.empty()) return;
  const auto over50 = std::count_if(times.begin(), times.end(), [](double t) { return t > 50; });
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = worst;
  // Boards that took longer than 50 ms, out of all generated.
  state.counters["over_50ms"] = static_cast<double>(over50);
  std::string label = "slowest:";
  for (const auto& w : levels[worstLevel])
    label += " " + w;
  state.SetLabel(label);
}
BENCHMARK(BM_CreateLevelBoard)->Iterations(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
