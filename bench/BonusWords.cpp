// Start-up and per-swipe costs of the back-end client and bonus words: decoding a built-in word
// list of 150,000 words (Base64, gzip, JSON, the lookup set), the bonus-word test, enciphering
// and deciphering a 10 KB cloud record, and signing a request URL.
#include <benchmark/benchmark.h>

#include <random>

#include "flow/backend/WordNetHelper.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/features/WordFeatureHost.h"
#include "flow/levels/ZipHelper.h"
#include "framework/logging/Log.h"

namespace {

using MainGame::ExtraWordMgr;
using MainGame::WordNetHelper;

// DecipherRecord opens what it sealed itself, so both directions must use the same pair.
constexpr const char* kKey = "rPudvrbO2DPZkfWL";
constexpr const char* kIv = "4361515521243625";

// Words of 3 to 8 capital letters, the same every run.
std::vector<std::string> Words(size_t count) {
  // The fixed seed also makes a shorter list the start of a longer one: Words(1024) equals the
  // first 1,024 words of Words(150'000). Words can repeat, as about 25,000 of the 150,000 have
  // three letters and only 26 x 26 x 26 = 17,576 such words exist.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(3, 8);
  std::uniform_int_distribution<int> letter('A', 'Z');
  std::vector<std::string> words(count);
  for (std::string& word : words) {
    word.resize(length(random));
    for (char& c : word)
      c = static_cast<char>(letter(random));
  }
  return words;
}

// Stands in for the game: LoadText gives the same packed list whatever name is asked for, and the
// count updates do nothing, so no state builds up between iterations.
class ListHost : public MainGame::WordFeatureHost {
 public:
  explicit ListHost(std::string packed) : packed_(std::move(packed)) {}
  std::string LanCode() const override { return "en"; }
  std::string LanName() const override { return "English"; }
  std::optional<std::string> LoadText(const std::string&) const override { return packed_; }
  bool IsTestDictionary() const override { return true; }
  int GetNeedBonusWords() const override { return 10; }
  int findExtraWordCount() const override { return 0; }
  int useExtraWordCount() const override { return 0; }
  void UpdateFindExtraWordCount(int) override {}
  void UpdateUseExtraWordCount(int) override {}
  void OnBonusWordCounted() override {}
  std::vector<std::string> LevelWords() const override { return {}; }
  std::vector<std::string> SavedBonusWords() const override { return {}; }
  int CurrentLevelNum() const override { return 0; }
  std::string WordListTag() const override { return "0"; }

 private:
  std::string packed_;
};

const std::vector<std::string>& ListWords() {
  static const std::vector<std::string> words = Words(150'000);
  return words;
}

// Packs the list the way LoadText must return it (JSON, then ZipStr) and wires the host. The
// static's initialiser runs once, so the benchmarks can each call this first, in any order,
// without packing again.
void InstallList() {
  static const bool installed = [] {
    TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::Error);
    MainGame::AllWordList list{ListWords()};
    base::Service<MainGame::WordFeatureHost>::Wire(
        std::make_shared<ListHost>(MainGame::ZipHelper::ZipStr(base::ToJson(list))));
    return true;
  }();
  (void)installed;
}

// Times the whole decoding on each iteration; packing the list and Init stay outside the loop. The
// label reads allWords after the loop, when a list has been loaded.
void LoadWordList(benchmark::State& state) {
  InstallList();
  ExtraWordMgr& mgr = ExtraWordMgr::S();
  mgr.Init();
  for (auto _ : state)
    mgr.LoadExtraWords();
  state.SetLabel(std::to_string(ExtraWordMgr::allWords()->wordsarray.size()) + " words");
}
BENCHMARK(LoadWordList)->Unit(benchmark::kMillisecond);

void IsExtraWord(benchmark::State& state) {
  InstallList();
  ExtraWordMgr& mgr = ExtraWordMgr::S();
  mgr.Init();
  // Drawn from the same seed as the list, so each probe is a word of the list and the benchmark
  // times words that are present, not misses. The mask 1023 wraps the index and works only while
  // the count is the power of two 1024.
  const std::vector<std::string> probes = Words(1024);
  size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(mgr.IsExtraWord(probes[i++ & 1023]));
}
BENCHMARK(IsExtraWord);

// Builds {"field0":0,"field1":7919, and so on until the text reaches 10,000 bytes, then turns the
// last comma into the closing brace. Kept in a static, so both cipher benchmarks work on the same
// text.
const std::string& Record() {
  static const std::string record = [] {
    std::string text = "{";
    for (int i = 0; text.size() < 10'000; ++i)
      text += "\"field" + std::to_string(i) + "\":" + std::to_string(i * 7919) + ",";
    text.back() = '}';
    return text;
  }();
  return record;
}

void EncipherRecord(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(WordNetHelper::EncryptSeverString(Record(), kKey, kIv));
}
BENCHMARK(EncipherRecord)->Unit(benchmark::kMicrosecond);

void DecipherRecord(benchmark::State& state) {
  // Sealed once, before timing. The result is dereferenced untested, so enciphering must succeed
  // here.
  const std::string sealed = *WordNetHelper::EncryptSeverString(Record(), kKey, kIv);
  for (auto _ : state)
    benchmark::DoNotOptimize(WordNetHelper::DecryptServerString(sealed, kKey, kIv));
}
BENCHMARK(DecipherRecord)->Unit(benchmark::kMicrosecond);

// The pairs are built before the loop, so only the signing is timed.
void SignRequest(benchmark::State& state) {
  const std::vector<MainGame::RequestParams::Pair> pairs{{"timestamp", "1700000000000"},
                                                         {"app_ver", "1.0.0"},
                                                         {"language", "en"},
                                                         {"tag", "TEST_WordList_9"},
                                                         {"deviceType", "1"}};
  for (auto _ : state)
    benchmark::DoNotOptimize(WordNetHelper::Sign(pairs, "H7CVLxsc5qEwZpSGLZL0xP3dHXalcv7H"));
}
BENCHMARK(SignRequest);

}  // namespace
