// One side of two test files that would share a batch.
#include <string>

namespace {

using Rows = std::vector<int>;
using Size = int;

std::string Draw(const std::vector<int>& rows) {
  return std::to_string(rows.size());
}

struct Fixture {
  void OnlyAMember(int) {}
};

// "Quiet(" in a comment, and in a string below, defines nothing.
const char* kText = R"({"Quiet": "x(y)"
})";

}  // namespace

TEST(First, Draws) {
  EXPECT_EQ(Draw({1}), "1");
}
