// Reads one element past a heap array on purpose: the sanitizer build's report must name this file
// and line, which is what its reduced debug information is kept for.
#include <vector>

namespace {

int ReadAt(const std::vector<int>& values, int index) {
  return values.data()[index];  // the overflow
}

}  // namespace

int main(int argc, char**) {
  const std::vector<int> values(3);
  return ReadAt(values, argc + 2);
}
