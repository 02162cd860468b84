// The configuration tables: what building a table costs (once per run, on its first request)
// and what a lookup through the manager costs (on every prop add, spend and display).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "config/AllDataConfigs.h"
#include "config/TableMgr.h"

namespace {

using namespace MainGame;

void BM_BuildEventCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    EventDataConfig table;
    benchmark::DoNotOptimize(table.data().size());
  }
}
BENCHMARK(BM_BuildEventCatalogue);

void BM_BuildEveryTable(benchmark::State& state) {
  for (auto _ : state) {
    ForEachDataConfig([]<class Table>() {
      Table table;
      benchmark::DoNotOptimize(table.data().size());
    });
  }
}
BENCHMARK(BM_BuildEveryTable);

void BM_PropLookupThroughTheManager(benchmark::State& state) {
  const std::vector<int32_t> ids{1, 2, 27, 31, 42, 48, 1000, 2305, 51};
  size_t i = 0;
  for (auto _ : state) {
    const PropDataConfigClass* row =
        TableMgr::GetDataConfig<PropDataConfig>()->Get(ids[i++ % ids.size()]);
    benchmark::DoNotOptimize(row);
  }
}
BENCHMARK(BM_PropLookupThroughTheManager);

void BM_EventLookupByName(benchmark::State& state) {
  const std::vector<std::string> names{"insufficient_coin", "User_pass_level_2000", "Day3_Value_11",
                                       "Pre_push_click_yes"};
  auto table = TableMgr::GetDataConfig<EventDataConfig>();
  size_t i = 0;
  for (auto _ : state) {
    const EventDataConfigClass* row = nullptr;
    benchmark::DoNotOptimize(table->CheckAndGet(names[i++ % names.size()], row));
  }
}
BENCHMARK(BM_EventLookupByName);

}  // namespace
