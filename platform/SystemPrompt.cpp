/*
 * Counts shown prompts in one atomic number, which the runner reads and empties.
 */
#include "platform/SystemPrompt.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<int> g_Shown{0};

}  // namespace

void SystemPrompt::Shown() {
  g_Shown.fetch_add(1);
}

int SystemPrompt::TakeShown() {
  // Reading and zeroing in one step loses no prompt shown in between.
  return g_Shown.exchange(0);
}

}  // namespace platform
