#pragma once
// `levelcheck --probe`: the level maker's question, one level a line on standard input (words
// separated by commas), one answer a line on standard output: "ok" or "over", then the most
// draws one seed's search took and the milliseconds all seeds took together (for calibration
// only; the answer never depends on time).
#include <iosfwd>
#include <string>
#include <vector>

namespace levelcheck {

std::vector<std::string> SplitLevel(const std::string& line);
int RunProbe(std::istream& in, std::ostream& out);

}  // namespace levelcheck
