// Board generation for level-sized word lists: levels of 3 to 9 words of 3 to 8 letters drawn
// from the system dictionary, generated at the size a new level starts with.
//
//  - BM_CreateLevelBoard: 4,000 boards over 400 levels, as the game makes them; median, 99th
//    percentile and worst time per board, labelled with the slowest list.
//  - BM_PlacementsPerSize: a large sample searched without a budget, to calibrate
//    BoardCreator::kPlacementBudget on placement counts (which do not depend on the machine's
//    load): the percentiles of the placements one size needed, and how many lists the budget
//    would have cut.
//  - BM_BudgetedWorstCase: the same sample with the budget, the worst time and placements of
//    any list and how many lists spent the budget at some size.
// A list's search depends on the draws before it, so one list can be quick on one pass over the
// levels and slow on the next.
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

using Utility::BoardCreator;

constexpr const char* kDictionary = "/usr/share/dict/words";
constexpr int kLevels = 400;
constexpr int kSample = 20000;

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
std::vector<std::vector<std::string>> MakeLevels(const std::vector<std::string>& dictionary,
                                                 int levelCount, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> count(3, 9);
  std::uniform_int_distribution<size_t> pick(0, dictionary.size() - 1);
  std::vector<std::vector<std::string>> levels;
  for (int i = 0; i < levelCount; ++i) {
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

struct LevelSize {
  int32_t rows;
  int32_t cols;
};

// The size a new level starts with.
LevelSize StartSize(const std::vector<std::string>& words) {
  size_t longest = 0;
  for (const auto& w : words)
    longest = std::max(longest, w.size());
  return {static_cast<int32_t>(std::max(longest + 2, words.size())), static_cast<int32_t>(longest)};
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words)
    text += (text.empty() ? "" : ",") + w;
  return text;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[at];
}

// One board; its time in ms.
double Generate(const std::vector<std::string>& words, int64_t budget,
                BoardCreator::SearchStats* stats) {
  const LevelSize size = StartSize(words);
  const int64_t startNs = platform::Clock::MonotonicNs();
  auto board = BoardCreator::CreateWithBudget(false, words, size.rows, size.cols, 0, budget, stats);
  benchmark::DoNotOptimize(board);
  return static_cast<double>(platform::Clock::MonotonicNs() - startNs) / 1e6;
}

void BM_CreateLevelBoard(benchmark::State& state) {
  const std::vector<std::string> dictionary = DictionaryWords();
  if (dictionary.empty()) {
    state.SkipWithError("no dictionary at /usr/share/dict/words");
    return;
  }
  const auto levels = MakeLevels(dictionary, kLevels, 12345);
  // The shared source starts from its seed and the coin is fixed, so a run repeats exactly.
  BoardCreator::SharedRandom() = base::Random(99);
  base::ScopedGlobalRandom coin(std::make_shared<base::Random>(1));
  std::vector<double> times;
  double worst = 0;
  size_t worstLevel = 0;
  size_t next = 0;
  for (auto _ : state) {
    const double ms = Generate(levels[next], BoardCreator::kPlacementBudget, nullptr);
    times.push_back(ms);
    if (ms > worst) worst = ms, worstLevel = next;
    next = (next + 1) % levels.size();
  }
  if (times.empty()) return;
  const auto over50 = std::count_if(times.begin(), times.end(), [](double t) { return t > 50; });
  state.counters["median_ms"] = Percentile(times, 0.5);
  state.counters["p99_ms"] = Percentile(times, 0.99);
  state.counters["worst_ms"] = worst;
  // Boards that took longer than 50 ms, out of all generated.
  state.counters["over_50ms"] = static_cast<double>(over50);
  state.SetLabel("slowest: " + Joined(levels[worstLevel]));
}
BENCHMARK(BM_CreateLevelBoard)->Iterations(4000)->Unit(benchmark::kMicrosecond);

void RunSample(benchmark::State& state, int64_t budget) {
  const std::vector<std::string> dictionary = DictionaryWords();
  if (dictionary.empty()) {
    state.SkipWithError("no dictionary at /usr/share/dict/words");
    return;
  }
  const auto levels = MakeLevels(dictionary, kSample, 777);
  BoardCreator::SharedRandom() = base::Random(99);
  base::ScopedGlobalRandom coin(std::make_shared<base::Random>(1));
  std::vector<double> perSize;  // the most placements one size needed, per list
  std::vector<double> times;
  int64_t worstPlacements = 0;
  double worstMs = 0;
  size_t worstList = 0;
  int cut = 0;
  int extraSizes = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < levels.size(); ++i) {
      BoardCreator::SearchStats stats;
      const double ms = Generate(levels[i], budget, &stats);
      perSize.push_back(static_cast<double>(stats.maxPlacements));
      times.push_back(ms);
      worstPlacements = std::max(worstPlacements, stats.placements);
      if (ms > worstMs) worstMs = ms, worstList = i;
      cut += stats.budgetSpent > 0 ? 1 : 0;
      extraSizes += stats.attempts - 1;
    }
  }
  state.counters["lists"] = static_cast<double>(times.size());
  state.counters["size_p50"] = Percentile(perSize, 0.5);
  state.counters["size_p99"] = Percentile(perSize, 0.99);
  state.counters["size_p999"] = Percentile(perSize, 0.999);
  state.counters["size_max"] = Percentile(perSize, 1.0);
  state.counters["list_max"] = static_cast<double>(worstPlacements);
  state.counters["median_ms"] = Percentile(times, 0.5);
  state.counters["p999_ms"] = Percentile(times, 0.999);
  state.counters["worst_ms"] = worstMs;
  state.counters["extra_sizes"] = extraSizes;
  if (budget != INT64_MAX) {
    state.counters["budget_spent"] = cut;
  } else {
    // How many lists each budget would cut (one size needing more placements than it).
    for (int64_t b : {5000, 10000, 20000, 50000, 100000}) {
      const auto over = std::count_if(perSize.begin(), perSize.end(),
                                      [b](double p) { return p > static_cast<double>(b); });
      state.counters["over_" + std::to_string(b / 1000) + "k"] = static_cast<double>(over);
    }
  }
  state.SetLabel("slowest: " + Joined(levels[worstList]));
}

void BM_PlacementsPerSize(benchmark::State& state) {
  RunSample(state, INT64_MAX);
}
BENCHMARK(BM_PlacementsPerSize)->Iterations(1)->Unit(benchmark::kMillisecond);

// The argument is the budget; 0 stands for BoardCreator::kPlacementBudget.
void BM_BudgetedWorstCase(benchmark::State& state) {
  RunSample(state, state.range(0) == 0 ? BoardCreator::kPlacementBudget : state.range(0));
}
BENCHMARK(BM_BudgetedWorstCase)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
