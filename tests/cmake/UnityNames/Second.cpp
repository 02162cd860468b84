// The other side: one name that is a different overload, one alias of another type, and names
// that may repeat (the same alias, members, locals in a test body).
#include <string>

namespace game::testing {
namespace {

using Rows = std::vector<int>;
using Size = long;

std::string Draw(const std::string& picture) {
  return picture;
}

class Fixture2 {
  void OnlyAMember(long) {}
};

}  // namespace
}  // namespace game::testing

TEST(Second, Draws) {
  auto kText = "local";
  EXPECT_EQ(game::testing::Draw("ab"), "ab");
}
