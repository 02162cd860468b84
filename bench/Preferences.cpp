// Cost of the preference store's calls: every set is its own committed transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/Preferences.h"

namespace {

// mkdtemp overwrites the six X's in place, so pattern itself ends up holding the new folder's
// path; a failure gives an empty path.
std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

void BM_PreferencesSetInt(benchmark::State& state) {
  std::filesystem::path dir = MakeTempDir();
  {
    // The inner block destroys the store before remove_all deletes the folder with its file.
    platform::Preferences prefs(dir / "preferences.sqlite");
    int i = 0;
    for (auto _ : state) {
      // Keys repeat after 100 calls, so later sets overwrite: i = 250 writes key50.
      prefs.SetInt("key" + std::to_string(i % 100), i);
      ++i;
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferencesSetInt);

void BM_PreferencesGetString(benchmark::State& state) {
  std::filesystem::path dir = MakeTempDir();
  {
    platform::Preferences prefs(dir / "preferences.sqlite");
    // Filled before timing starts, with the same key0 to key99 that the timed loop cycles through.
    for (int i = 0; i < 100; ++i)
      prefs.SetString("key" + std::to_string(i), "value");
    int i = 0;
    for (auto _ : state)
      benchmark::DoNotOptimize(prefs.GetString("key" + std::to_string(i++ % 100)));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferencesGetString);

}  // namespace
