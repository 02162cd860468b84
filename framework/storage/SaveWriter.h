#pragma once
// The one thread that writes save files, so that a save costs the main thread only the encoding
// of its record: the main thread makes the body (the record's state never leaves it) and hands
// it over; the writer thread replaces the file crash-safely (IOHelper: temporary file, flush to
// the disk, rename), so a kill at any moment leaves the old body or the new one.
//
//   SaveWriter::Shared().Submit(path, std::move(body), [](const SaveWriter::Result& result) {
//     if (!result.written) ...;            // on the main thread, at DeliverResults or Drain
//   });
//
// Order: whatever waits when the writer gets to it is written as one batch, the files in the
// order of their first waiting body: every temporary file first, then all flushed to the disk
// together and renamed, and the folder flushed once (IOHelper::TryWriteFiles), so a new player's
// first frame, which hands over every record, costs about one flush instead of one a record.
// Coalescing: a body for a file that already waits replaces the waiting one in its place, so
// only the newest body of a file is written, once; the replaced body's callback is dropped
// without a call. A body that comes while its file is being written waits for the next batch.
//
// Results: the writer thread only writes. Each finished write's callback waits for the main
// thread, which runs the callbacks in the order of the writes at DeliverResults (the save
// handlers call it at every save point) and at the end of Drain. Callbacks are also destroyed
// on the main thread, so whatever they hold is never released by the writer.
//
// Waiting, and a disk that does not answer: Drain waits until every body handed over is written
// and WaitFor until the bodies of one file are; both wait at most their bound. A batch that
// outlasts a bound (a hung disk: a flush can block for minutes) is left running: the waiter goes
// on, Drain logs "save writer: <n> saves not finished after <ms> ms; going on without them"
// (low-level log, once per stuck batch), and later waits return at once while that same batch
// is still under way, so quitting with every record dirty waits one bound in all, not one per
// record. Quitting waits the shorter quit bound. Bodies not written by the time the process ends
// are lost, as in a crash; the files keep their previous bodies, and the next start removes the
// temporary file.
//
// Threads: Submit, DeliverResults and Drain belong to the thread that owns the records (the main
// thread); WaitFor and pending() may be called from any thread. The writer thread starts with
// the first body. A writer that is destroyed waits for its work as Drain does (the results are
// dropped); a write still stuck then is left to its thread, which owns what it uses.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace TesselFramework {

class SaveWriter {
 public:
  struct Result {
    bool written = false;
    std::string reason;  // why the write failed; empty when written
  };
  using Done = std::function<void(const Result&)>;
  // Replaces one file with the body; false with the reason on failure. Runs on the writer
  // thread. Without one, each batch goes to IOHelper::TryWriteFiles; tests put a disk of their
  // own in its place, which is given a batch's files one after the other.
  using FileWriter =
      std::function<bool(const std::string& path, std::string_view body, std::string* reason)>;

  // How long quitting, pausing and a read of a file being written wait for the writer, unless
  // set_waitBound chose another bound (tests on a busy machine wait longer, since a flush there
  // can take seconds).
  static constexpr std::chrono::milliseconds kWaitBound{2000};
  // How long quitting waits (unless set_quitBound chose another): a player who closes the game
  // sees it go at once. A batch takes a few milliseconds on a disk that answers; one still
  // unwritten when the process ends leaves the files as they were, as a crash would.
  static constexpr std::chrono::milliseconds kQuitBound{50};

  explicit SaveWriter(FileWriter writeFile = {});
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // The writer of the game's save files, made on first use and never destroyed (saves may come
  // from quit listeners that run late).
  static SaveWriter& Shared();

  // Queues the body for the file; `done` (may be empty) later receives the outcome.
  void Submit(std::string path, std::string body, Done done);
  // Runs the callbacks of the writes finished so far.
  void DeliverResults();
  // Waits for every body handed over (see the file comment), then delivers the results. True
  // when nothing is left to write.
  bool Drain() { return Drain(waitBound()); }
  bool Drain(std::chrono::milliseconds bound);
  // Drain for quitting: every save record's quit waits here, and the waits of one quit (calls
  // less than a second apart) share one quit bound in all, counted from the first of them.
  bool DrainForQuit();
  // Waits until no body of the file waits or is being written. True when none is left.
  bool WaitFor(std::string_view path) { return WaitFor(path, waitBound()); }
  bool WaitFor(std::string_view path, std::chrono::milliseconds bound);
  // The bound of the waits that name none (kWaitBound until set). Any thread.
  std::chrono::milliseconds waitBound() const {
    return std::chrono::milliseconds(m_WaitBoundMs.load(std::memory_order_relaxed));
  }
  void set_waitBound(std::chrono::milliseconds bound) {
    m_WaitBoundMs.store(bound.count(), std::memory_order_relaxed);
  }
  // The bound of the wait at quitting (kQuitBound until set). Any thread.
  std::chrono::milliseconds quitBound() const {
    return std::chrono::milliseconds(m_QuitBoundMs.load(std::memory_order_relaxed));
  }
  void set_quitBound(std::chrono::milliseconds bound) {
    m_QuitBoundMs.store(bound.count(), std::memory_order_relaxed);
  }
  // Bodies waiting or being written.
  size_t pending() const;

 private:
  struct State;
  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> m_State;
  std::atomic<int64_t> m_WaitBoundMs{kWaitBound.count()};
  std::atomic<int64_t> m_QuitBoundMs{kQuitBound.count()};
  // The current quit's end of waiting, and when its last wait was asked for (owner's thread).
  std::chrono::steady_clock::time_point m_QuitDeadline{}, m_LastQuitWait{};
  std::thread m_Thread;
};

}  // namespace TesselFramework
