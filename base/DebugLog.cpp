/*
 * Passes each log line to one process-wide sink, or to standard error while none is set. A single
 * mutex guards the sink and stays locked during the write or the sink call, so lines do not
 * interleave and a sink is never replaced while it runs. ScopedLogCapture swaps in a sink of its
 * own and later puts the earlier one back.
 */
#include "base/DebugLog.h"

#include <cstdio>
#include <mutex>

namespace base {
namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void DebugLog(LogLevel level, std::string_view message) {
  std::lock_guard lock(SinkMutex());
  if (Sink()) {
    Sink()(level, message);
    return;
  }
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
}

LogSink SetDebugLogSink(LogSink sink) {
  std::lock_guard lock(SinkMutex());
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

struct ScopedLogCapture::State {
  mutable std::mutex mutex;
  std::string text;
};

ScopedLogCapture::ScopedLogCapture() : state_(std::make_shared<State>()) {
  std::shared_ptr<State> state = state_;
  previous_ = SetDebugLogSink([state](LogLevel, std::string_view message) {
    std::lock_guard lock(state->mutex);
    state->text.append(message);
    state->text.push_back('\n');
  });
}

ScopedLogCapture::~ScopedLogCapture() {
  // Puts back whatever this capture replaced, so nested captures must end in reverse order.
  SetDebugLogSink(std::move(previous_));
}

std::string ScopedLogCapture::Text() const {
  std::lock_guard lock(state_->mutex);
  return state_->text;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
  return Text().find(fragment) != std::string::npos;
}

void ScopedLogCapture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->text.clear();
}

}  // namespace base
