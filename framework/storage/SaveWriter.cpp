#include "framework/storage/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/DebugLog.h"
#include "framework/storage/IOHelper.h"

namespace TesselFramework {

struct SaveWriter::State {
  struct Job {
    std::string path;
    std::string body;
    Done done;
  };
  struct Finished {
    Done done;
    Result result;
    bool call = true;  // false: replaced before it was written
  };

  FileWriter writeFile;  // set once, before the thread starts
  mutable std::mutex mutex;
  std::condition_variable wake;      // the writer thread: a job or the stop
  std::condition_variable progress;  // the waiters: a write ended
  std::deque<std::unique_ptr<Job>> queue;
  std::unordered_map<std::string_view, Job*> waiting;  // by path (the job's own text)
  const Job* writing = nullptr;                        // the job under way, if any
  uint64_t writes = 0;                                 // writes begun: the current one's number
  uint64_t stuck = 0;  // the number of a write that outlasted a wait; 0: none
  std::vector<Finished> finished;
  bool stop = false;

  bool Idle() const { return writing == nullptr && queue.empty(); }
  // A write that already outlasted a wait is still under way: waiting more is pointless.
  bool Stuck() const { return writing != nullptr && stuck == writes; }
  bool Holds(std::string_view path) const {
    return waiting.count(path) != 0 || (writing != nullptr && writing->path == path);
  }
  size_t Pending() const { return queue.size() + (writing != nullptr ? 1 : 0); }
  // Waits until nothing is left, or until the write under way outlasts `bound` (or already
  // outlasted an earlier wait). True when nothing is left.
  bool WaitIdle(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds bound) {
    progress.wait_until(lock, std::chrono::steady_clock::now() + bound,
                        [&] { return Idle() || Stuck(); });
    return Idle();
  }
};

SaveWriter::SaveWriter(FileWriter writeFile) : m_State(std::make_shared<State>()) {
  m_State->writeFile =
      writeFile ? std::move(writeFile)
                : [](const std::string& path, std::string_view body, std::string* reason) {
                    return IOHelper::TryWriteFile(
                        path, std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()),
                        reason);
                  };
}

SaveWriter::~SaveWriter() {
  std::vector<State::Finished> dropped;
  bool idle = false;
  {
    std::unique_lock lock(m_State->mutex);
    idle = m_State->WaitIdle(lock, waitBound());
    m_State->stop = true;
    dropped.swap(m_State->finished);
  }
  m_State->wake.notify_all();
  if (!m_Thread.joinable()) return;
  if (idle) {
    m_Thread.join();
  } else {
    m_Thread.detach();  // it owns its share of the state and ends after the stuck write
  }
}

SaveWriter& SaveWriter::Shared() {
  static SaveWriter* const writer = new SaveWriter();
  return *writer;
}

void SaveWriter::Submit(std::string path, std::string body, Done done) {
  {
    std::lock_guard lock(m_State->mutex);
    if (auto found = m_State->waiting.find(path); found != m_State->waiting.end()) {
      State::Job& job = *found->second;
      job.body = std::move(body);
      // The replaced callback is released with the next results, on this thread.
      m_State->finished.push_back({std::exchange(job.done, std::move(done)), {}, false});
      return;
    }
    // The thread first: if it cannot start, nothing is left queued.
    if (!m_Thread.joinable()) m_Thread = std::thread(&SaveWriter::Run, m_State);
    auto job =
        std::make_unique<State::Job>(State::Job{std::move(path), std::move(body), std::move(done)});
    m_State->waiting.emplace(job->path, job.get());
    m_State->queue.push_back(std::move(job));
  }
  m_State->wake.notify_one();
}

void SaveWriter::Run(const std::shared_ptr<State>& shared) {
  const std::shared_ptr<State> state = shared;  // the thread's own share
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->wake.wait(lock, [&] { return state->stop || !state->queue.empty(); });
    if (state->queue.empty()) return;  // stopped, and everything is written
    std::unique_ptr<State::Job> job = std::move(state->queue.front());
    state->queue.pop_front();
    state->waiting.erase(job->path);
    state->writing = job.get();
    ++state->writes;
    lock.unlock();

    Result result;
    try {
      result.written = state->writeFile(job->path, job->body, &result.reason);
    } catch (const std::exception& e) {
      result.written = false;
      result.reason = job->path + ": " + e.what();
    }
    job->body = std::string();  // the memory goes here, not under the lock

    lock.lock();
    state->writing = nullptr;
    if (!state->stop) state->finished.push_back({std::move(job->done), std::move(result), true});
    state->progress.notify_all();
    if (state->stop) {
      // The owner is gone: nobody delivers results any more. Release the callback outside the
      // lock, then go on with what waits.
      lock.unlock();
      job.reset();
      lock.lock();
    }
  }
}

void SaveWriter::DeliverResults() {
  std::vector<State::Finished> ready;
  {
    std::lock_guard lock(m_State->mutex);
    if (m_State->finished.empty()) return;
    ready.swap(m_State->finished);
  }
  for (State::Finished& finished : ready) {
    if (finished.call && finished.done) finished.done(finished.result);
  }
}

bool SaveWriter::Drain(std::chrono::milliseconds bound) {
  bool idle = false;
  size_t left = 0;
  bool newlyStuck = false;
  {
    std::unique_lock lock(m_State->mutex);
    idle = m_State->WaitIdle(lock, bound);
    if (!idle) {
      left = m_State->Pending();
      newlyStuck = !m_State->Stuck();
      m_State->stuck = m_State->writes;
    }
  }
  DeliverResults();
  if (newlyStuck) {
    base::DebugLogError("save writer: " + std::to_string(left) + " saves not finished after " +
                        std::to_string(bound.count()) + " ms; going on without them");
  }
  return idle;
}

bool SaveWriter::WaitFor(std::string_view path, std::chrono::milliseconds bound) {
  std::unique_lock lock(m_State->mutex);
  const auto deadline = std::chrono::steady_clock::now() + bound;
  return m_State->progress.wait_until(lock, deadline, [&] {
    return !m_State->Holds(path) || m_State->Stuck();
  }) && !m_State->Holds(path);
}

size_t SaveWriter::pending() const {
  std::lock_guard lock(m_State->mutex);
  return m_State->Pending();
}

}  // namespace TesselFramework
