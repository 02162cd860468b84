#include "base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <set>
#include <vector>

#include "base/Guid.h"

namespace {

// Hands out the given raw values in turn.
class ScriptedBits : public base::Random {
 public:
  explicit ScriptedBits(std::deque<uint64_t> bits) : base::Random(0), bits_(std::move(bits)) {}
  uint64_t NextBits() override {
    uint64_t b = bits_.front();
    bits_.pop_front();
    return b;
  }

 private:
  std::deque<uint64_t> bits_;
};

// Answers Range(int) from a script.
class ScriptedRange : public base::Random {
 public:
  explicit ScriptedRange(std::deque<int> values) : base::Random(0), values_(std::move(values)) {}
  int Range(int, int) override {
    int v = values_.front();
    values_.pop_front();
    return v;
  }
  using base::Random::Range;

 private:
  std::deque<int> values_;
};

TEST(Random, ASeedGivesTheSameSequence) {
  base::Random a(99), b(99), c(100);
  std::vector<int> sa, sb, sc;
  for (int i = 0; i < 20; ++i) {
    sa.push_back(a.Range(0, 1000));
    sb.push_back(b.Range(0, 1000));
    sc.push_back(c.Range(0, 1000));
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
}

TEST(Random, RangesKeepTheirEnds) {
  base::Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    double d = random.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    float f = random.Range(0.25f, 0.5f);
    ASSERT_GE(f, 0.25f);
    ASSERT_LE(f, 0.5f);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(Random, UnitValueIncludesBothEnds) {
  ScriptedBits top({1ULL << 24, 0});
  EXPECT_EQ(top.Value(), 1.0f);
  EXPECT_EQ(top.Value(), 0.0f);
  ScriptedBits maxBits({UINT64_MAX >> 11 << 11});
  EXPECT_LT(maxBits.NextDouble(), 1.0);
}

TEST(Random, ShuffleDrawsFromTheEndAsFisherYates) {
  // n = 4: j = 0 swaps 0 and 3; n = 3: j = 2 keeps; n = 2: j = 0 swaps 0 and 1.
  ScriptedRange script({0, 2, 0});
  std::vector<int> items{1, 2, 3, 4};
  base::Shuffle(items, script);
  EXPECT_EQ(items, (std::vector<int>{2, 4, 3, 1}));

  base::ScopedGlobalRandom seeded(std::make_shared<base::Random>(5));
  std::vector<int> many(50);
  std::iota(many.begin(), many.end(), 0);
  std::vector<int> shuffled = many;
  base::Shuffle(shuffled);
  EXPECT_NE(shuffled, many);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);
}

TEST(Random, GlobalCanBeReplacedAndRestored) {
  base::Random* before = &base::Random::Global();
  {
    auto fixed = std::make_shared<base::Random>(3);
    base::ScopedGlobalRandom scope(fixed);
    EXPECT_EQ(&base::Random::Global(), fixed.get());
  }
  EXPECT_EQ(&base::Random::Global(), before);
}

TEST(Guid, TextFormsRoundTrip) {
  auto guid = base::Guid::Parse("  {0F8FAD5B-D9CB-469F-A165-70867728950E} ");
  ASSERT_TRUE(guid);
  EXPECT_EQ(guid->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(guid->ToString('N'), "0f8fad5bd9cb469fa16570867728950e");
  EXPECT_EQ(guid->ToString('B'), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
  EXPECT_EQ(guid->ToString('P'), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
  EXPECT_EQ(base::Guid::Parse(guid->ToString('N')), guid);
  EXPECT_EQ(base::Guid::Parse(guid->ToString('P')), guid);
  for (const char* bad :
       {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bxd9cb-469f-a165-70867728950e",
        "{0f8fad5b-d9cb-469f-a165-70867728950e)", "0f8fad5b-d9cb-469f-a165-70867728950g"}) {
    EXPECT_FALSE(base::Guid::Parse(bad)) << bad;
  }
  EXPECT_TRUE(base::Guid().IsEmpty());
}

TEST(Guid, NewGuidsAreVersion4AndDiffer) {
  base::Guid a = base::Guid::NewGuid(), b = base::Guid::NewGuid();
  EXPECT_NE(a, b);
  EXPECT_EQ(a.ToString()[14], '4');
  base::Random r1(8), r2(8);
  EXPECT_EQ(base::Guid::NewGuid(r1), base::Guid::NewGuid(r2));
}

}  // namespace
