// The save-record path of base: a record of about fifty members to JSON and back, and the
// enciphered body (AES-CBC, then Base64) that a save file holds; plus composite formatting.
#include <benchmark/benchmark.h>

#include "base/Base64.h"
#include "base/Cipher.h"
#include "base/Format.h"
#include "base/Json.h"

namespace {

struct Entry {
  int count = 3;
  std::optional<std::vector<int>> subProp;
  base::DateTime lastGetTime = base::DateTime(2024, 5, 6, 7, 8, 9);
  static void DescribeJson(base::JsonFields<Entry>& f) {
    f.Field("count", &Entry::count);
    f.Field("subProp", &Entry::subProp);
    f.Field("lastGetTime", &Entry::lastGetTime);
  }
};

struct Record {
  std::map<int, Entry> props;
  std::vector<int> counters = std::vector<int>(40, 7);
  std::vector<std::string> badges{"20_1", "20_2", "21_5"};
  int64_t installTimeStamp = 1700000000123;
  double revenue = 0.123456789;
  static void DescribeJson(base::JsonFields<Record>& f) {
    f.Field("props", &Record::props);
    f.Field("counters", &Record::counters);
    f.Field("badges", &Record::badges);
    f.Field("installTimeStamp", &Record::installTimeStamp);
    f.Field("revenue", &Record::revenue);
  }
  Record() {
    for (int id = 0; id < 45; ++id)
      props[id] = Entry{};
  }
};

const std::string kKey = "CHFTDHJIDMHSBME=";
const std::string kIv = "DGXICNFTBWH2B3O=";

void ToJsonRecord(benchmark::State& state) {
  Record record;
  for (auto _ : state)
    benchmark::DoNotOptimize(base::ToJson(record));
}
BENCHMARK(ToJsonRecord);

// The JSON library's own dump of the same record, its tree made beforehand: the yardstick of the
// record writer.
void DumpJsonTreeOfRecord(benchmark::State& state) {
  const base::Json tree = base::ToJsonValue(Record());
  for (auto _ : state)
    benchmark::DoNotOptimize(base::DumpJson(tree));
}
BENCHMARK(DumpJsonTreeOfRecord);

void FromJsonRecord(benchmark::State& state) {
  const std::string text = base::ToJson(Record());
  for (auto _ : state)
    benchmark::DoNotOptimize(base::FromJson<Record>(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(FromJsonRecord);

void EncipherSaveBody(benchmark::State& state) {
  const std::string text = base::ToJson(Record());
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::Base64Encode(*base::Encrypt({}, kKey, kIv, text)));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(EncipherSaveBody);

void CompositeFormat(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::Format("{0}d {1}h - {2:F1} {3,5}", 3, 12, 59.96, "coins"));
  }
}
BENCHMARK(CompositeFormat);

}  // namespace
