#include "framework/storage/SaveWriter.h"

#include <algorithm>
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

  // Writes a batch, setting each job's outcome and adding the folders whose flush is left to
  // do; set once, before the thread starts.
  std::function<void(std::vector<std::unique_ptr<Job>>&, std::vector<Result>&,
                     std::vector<std::string>& folders)>
      writeBatch;
  mutable std::mutex mutex;
  std::condition_variable wake;      // the writer thread: a job or the stop
  std::condition_variable progress;  // the waiters: a write ended
  std::deque<std::unique_ptr<Job>> queue;
  std::unordered_map<std::string_view, Job*> waiting;  // by path (the job's own text)
  std::vector<const Job*> writing;                     // the batch under way, if any
  uint64_t writes = 0;                                 // batches begun: the current one's number
  uint64_t stuck = 0;  // the number of a batch that outlasted a wait; 0: none
  std::vector<Finished> finished;
  bool stop = false;

  bool Idle() const { return writing.empty() && queue.empty(); }
  // A batch that already outlasted a wait is still under way: waiting more is pointless.
  bool Stuck() const { return !writing.empty() && stuck == writes; }
  bool Holds(std::string_view path) const {
    if (waiting.count(path) != 0) return true;
    return std::any_of(writing.begin(), writing.end(),
                       [&](const Job* job) { return job->path == path; });
  }
  size_t Pending() const { return queue.size() + writing.size(); }
  // Waits until nothing is left, or until the write under way outlasts `bound` (or already
  // outlasted an earlier wait). True when nothing is left.
  bool WaitIdle(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds bound) {
    progress.wait_until(lock, std::chrono::steady_clock::now() + bound,
                        [&] { return Idle() || Stuck(); });
    return Idle();
  }
};

SaveWriter::SaveWriter(FileWriter writeFile) : m_State(std::make_shared<State>()) {
  if (writeFile) {
    // A disk of the caller's own takes the files one at a time, in order.
    m_State->writeBatch = [writeFile = std::move(writeFile)](
                              std::vector<std::unique_ptr<State::Job>>& jobs,
                              std::vector<Result>& results, std::vector<std::string>&) {
      for (size_t i = 0; i < jobs.size(); ++i) {
        try {
          results[i].written = writeFile(jobs[i]->path, jobs[i]->body, &results[i].reason);
        } catch (const std::exception& e) {
          results[i].written = false;
          results[i].reason = jobs[i]->path + ": " + e.what();
        }
      }
    };
    return;
  }
  // The game's files: the whole batch in one pass, flushed to the disk together.
  m_State->writeBatch = [](std::vector<std::unique_ptr<State::Job>>& jobs,
                           std::vector<Result>& results, std::vector<std::string>& folders) {
    std::vector<IOHelper::FileWrite> files;
    files.reserve(jobs.size());
    for (const auto& job : jobs)
      files.push_back(
          {job->path,
           std::span(reinterpret_cast<const uint8_t*>(job->body.data()), job->body.size()),
           false,
           {}});
    try {
      IOHelper::TryWriteFiles(files, &folders);
    } catch (const std::exception& e) {
      for (IOHelper::FileWrite& f : files) {
        if (!f.written && f.reason.empty()) f.reason = std::string(f.path) + ": " + e.what();
      }
    }
    for (size_t i = 0; i < files.size(); ++i)
      results[i] = {files[i].written, std::move(files[i].reason)};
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
  std::vector<std::unique_ptr<State::Job>> batch;
  std::vector<Result> results;
  std::vector<std::string> folders;
  for (;;) {
    state->wake.wait(lock, [&] { return state->stop || !state->queue.empty(); });
    if (state->queue.empty()) return;  // stopped, and everything is written
    // Everything that waits goes in one batch: a new player's first frame hands over every
    // record at once, and flushing them together costs about what one file costs alone.
    while (!state->queue.empty()) {
      batch.push_back(std::move(state->queue.front()));
      state->queue.pop_front();
      state->waiting.erase(batch.back()->path);
      state->writing.push_back(batch.back().get());
    }
    ++state->writes;
    lock.unlock();

    results.assign(batch.size(), Result{});
    folders.clear();
    state->writeBatch(batch, results, folders);
    for (auto& job : batch)
      job->body = std::string();  // the memory goes here, not under the lock

    lock.lock();
    state->writing.clear();
    if (!state->stop) {
      for (size_t i = 0; i < batch.size(); ++i)
        state->finished.push_back({std::move(batch[i]->done), std::move(results[i]), true});
    }
    state->progress.notify_all();
    // The owner is gone when stopped: nobody delivers results any more, and the callbacks are
    // released here. Either way outside the lock. The files are in place: flushing their folders
    // only makes the renames last through a crash, and nobody waits for it.
    lock.unlock();
    batch.clear();
    IOHelper::FlushFolders(folders);
    lock.lock();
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

bool SaveWriter::DrainForQuit() {
  const auto now = std::chrono::steady_clock::now();
  if (m_LastQuitWait == std::chrono::steady_clock::time_point{} ||
      now - m_LastQuitWait > std::chrono::seconds(1)) {
    m_QuitDeadline = now + quitBound();
  }
  m_LastQuitWait = now;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_QuitDeadline - now);
  return Drain(std::max(left, std::chrono::milliseconds(0)));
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
