// A new player's first start, quit after its first frame: that frame hands every save record to
// the save writer at once, and quitting waits for the writer.
//
// Counters: quitMs, the wall time from the quit request to the end of the quit sequence, the
// scene torn down (the program ends there); quitListenersMs, the part of it the game's quit
// listeners take (the records' wait for the save writer among them); records, the save files
// written by then. Beside them, the same record bodies written again into fresh folders, both
// ways in turn: batchMs as the writer writes them (one batch, flushed together) and oneByOneMs
// each on its own (write, flush, rename, file after file), the anchor of the batch on a disk as
// busy as it is during the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/GameSessionRun.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/SaveWriter.h"

namespace {

using TesselFramework::IOHelper;

struct Body {
  std::string name, bytes;
};

std::vector<Body> ReadBodies(const std::filesystem::path& folder) {
  std::vector<Body> bodies;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    bodies.push_back(
        {it->path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return bodies;
}

std::span<const uint8_t> Bytes(const std::string& s) {
  return std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Writes the bodies into a fresh folder; the wall time in milliseconds.
double WriteAll(const std::vector<Body>& bodies, const std::filesystem::path& folder, bool batch) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const double start = gamesession::WallMs();
  if (batch) {
    std::vector<IOHelper::FileWrite> files;
    std::vector<std::string> paths;
    for (const Body& b : bodies)
      paths.push_back((folder / b.name).string());
    for (size_t i = 0; i < bodies.size(); ++i)
      files.push_back({paths[i], Bytes(bodies[i].bytes), false, {}});
    IOHelper::TryWriteFiles(files);
  } else {
    for (const Body& b : bodies) {
      std::string reason;
      IOHelper::TryWriteFile((folder / b.name).string(), Bytes(b.bytes), &reason);
    }
  }
  const double ms = gamesession::WallMs() - start;
  std::filesystem::remove_all(folder);
  return ms;
}

void BM_FirstStartQuit(benchmark::State& state) {
  for (auto _ : state) {
    gamesession::Session session;
    session.Frame();
    const double start = gamesession::WallMs();
    double listenersMs = 0;
    session.Quit(&listenersMs);
    const double ms = gamesession::WallMs() - start;
    state.SetIterationTime(ms / 1e3);
    state.counters["quitMs"] = ms;
    state.counters["quitListenersMs"] = listenersMs;
    state.counters["records"] = static_cast<double>(session.SavedRecords());

    TesselFramework::SaveWriter::Shared().Drain(std::chrono::minutes(1));
    const std::vector<Body> bodies = ReadBodies(session.dataDir() / "cache");
    const std::filesystem::path scratch = session.dataDir() / "rewrite";
    constexpr int kRounds = 3;
    double batch = 0, oneByOne = 0;
    for (int round = 0; round < kRounds; ++round) {
      batch += WriteAll(bodies, scratch, true);
      oneByOne += WriteAll(bodies, scratch, false);
    }
    state.counters["batchMs"] = batch / kRounds;
    state.counters["oneByOneMs"] = oneByOne / kRounds;
  }
}
BENCHMARK(BM_FirstStartQuit)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
