// The entry point of a fuzz target in the sanitizer build, in place of libFuzzer's: runs the
// target once on the empty input and once on each file named and each file of each folder named
// (not below it), in name order, so the seeds and the saved crashes replay on every build.
//
//   fuzz_Json fuzz/corpus/Json fuzz/crashes/Json
//
// A fault is the sanitizers' (or a FUZZ_CHECK's) to report: they stop the program. A missing
// argument is an error (exit 2): a renamed folder must not replay nothing in silence.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

void Replay(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const fs::path named = argv[i];
    std::error_code error;
    if (fs::is_directory(named, error)) {
      std::vector<fs::path> files;
      for (const fs::directory_entry& entry : fs::directory_iterator(named, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else if (fs::is_regular_file(named, error)) {
      inputs.push_back(named);
    } else {
      std::fprintf(stderr, "replay: %s is neither a file nor a folder\n", named.c_str());
      return 2;
    }
  }
  Replay({});
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "replay: %s cannot be read\n", input.c_str());
      return 2;
    }
    std::fprintf(stderr, "replay: %s\n", input.c_str());
    Replay(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::fprintf(stderr, "replay: %zu inputs and the empty one ran\n", inputs.size());
  return 0;
}
