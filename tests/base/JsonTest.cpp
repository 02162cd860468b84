/*
 * Checks that C++ values turn into JSON text and back, and that the direct text writer gives the
 * same bytes as going through a Json tree. Record types list their members in a static
 * DescribeJson, which drives both directions, while Vector2 has a JsonCodec specialisation
 * instead. The Json tests fix exact output, tolerant reading, error messages and the depth limit
 * with hand-written texts. The JsonText tests pass values to WritesAsTheTree, from odd byte
 * sequences and random bit patterns up to EveryKind, a record that holds many kinds of field side
 * by side.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <deque>
#include <list>
#include <random>

#include "tests/support/JsonSameText.h"

namespace {

using testsupport::WritesAsTheTree;

enum class PropEnum : int { None = 0, Ticket = 20, DefaultEffect = 43 };

struct PropData {
  int count = 0;
  // An empty optional is written as null, which keeps "no list" apart from an empty list.
  std::optional<std::vector<int>> subProp;
  base::DateTime lastGetTime;

  static void DescribeJson(base::JsonFields<PropData>& f) {
    f.Field("count", &PropData::count);
    f.Field("subProp", &PropData::subProp);
    f.Field("lastGetTime", &PropData::lastGetTime);
  }
};

class Dirty {
 public:
  bool isDirty() const { return dirty_; }
  void SetDataDirty() { dirty_ = true; }

 private:
  bool dirty_ = false;
};

// Some starting values differ from zero, such as -1 and "guest", so a test can tell a member that
// kept its default from one that was read. The unique_ptr makes the type movable but not copyable.
struct Player : Dirty {
  std::map<int, PropData> propsData;
  int64_t installTimeStamp = -1;
  std::optional<std::string> installTime;
  std::string name = "guest";
  bool vibrationEnable = true;
  float ratio = 0.1f;
  double revenue = 0;
  PropEnum favourite = PropEnum::None;
  std::vector<std::string> getBadges;
  std::map<int, std::vector<std::string>> levelReportDic;
  std::map<std::string, double> prices;
  std::set<int> claimRewardGames;
  std::vector<std::vector<char16_t>> board;
  char16_t letter = u'A';
  PropData nested;
  std::unique_ptr<PropData> maybe;
  base::Json extra;

  // The order of these calls is the order of the members in the text, and the names given here are
  // what the reader looks for. A member left out is neither written nor read.
  static void DescribeJson(base::JsonFields<Player>& f) {
    f.Field("propsData", &Player::propsData);
    f.Field("installTimeStamp", &Player::installTimeStamp);
    f.Field("installTime", &Player::installTime);
    f.Field("name", &Player::name);
    f.Field("vibrationEnable", &Player::vibrationEnable);
    f.Field("ratio", &Player::ratio);
    f.Field("revenue", &Player::revenue);
    f.Field("favourite", &Player::favourite);
    f.Field("getBadges", &Player::getBadges);
    f.Field("levelReportDic", &Player::levelReportDic);
    f.Field("prices", &Player::prices);
    f.Field("claimRewardGames", &Player::claimRewardGames);
    f.Field("board", &Player::board);
    f.Field("letter", &Player::letter);
    f.Field("nested", &Player::nested);
    f.Field("maybe", &Player::maybe);
    f.Field("extra", &Player::extra);
    // A getter works in one direction: isDirty is written, but reading a text does not set it.
    f.Getter("isDirty", &Dirty::isDirty);
  }
};

TEST(Json, WritesMembersInDeclarationOrder) {
  Player p;
  // The keys are inserted as 20, then 3, but std::map sorts them as numbers, so 3 comes first in
  // the text.
  p.propsData[20] = PropData{1, std::nullopt, base::DateTime()};
  p.propsData[3] = PropData{2, std::vector<int>{7},
                            base::DateTime(2024, 3, 5, 1, 2, 3, base::DateTimeKind::Utc)};
  // Too large for a double to hold exactly, so the digits survive only if the number stays an
  // integer all the way.
  p.installTimeStamp = 1700000000123456789;
  p.favourite = PropEnum::Ticket;
  p.getBadges = {"20_1"};
  p.levelReportDic[12] = {"cat"};
  p.prices["a"] = 1.5;
  p.claimRewardGames = {5, 2};
  p.board = {{u'C', u'\0'}, {u'\u00e9', u'T'}};
  p.letter = u'\0';
  p.SetDataDirty();
  EXPECT_EQ(
      base::ToJson(p),
      "{\"propsData\":{\"3\":{\"count\":2,\"subProp\":[7],\"lastGetTime\":\"2024-03-05T01:02:03Z\"}"
      ","
      "\"20\":{\"count\":1,\"subProp\":null,\"lastGetTime\":\"0001-01-01T00:00:00\"}},"
      "\"installTimeStamp\":1700000000123456789,\"installTime\":null,\"name\":\"guest\","
      "\"vibrationEnable\":true,\"ratio\":0.1,\"revenue\":0.0,\"favourite\":20,"
      "\"getBadges\":[\"20_1\"],\"levelReportDic\":{\"12\":[\"cat\"]},\"prices\":{\"a\":1.5},"
      "\"claimRewardGames\":[2,5],\"board\":[[\"C\",\"\\u0000\"],[\"\xC3\xA9\",\"T\"]],"
      "\"letter\":\"\\u0000\",\"nested\":{\"count\":0,\"subProp\":null,"
      "\"lastGetTime\":\"0001-01-01T00:00:00\"},\"maybe\":null,\"extra\":null,\"isDirty\":true}");
}

TEST(Json, RoundTripsEveryKindOfField) {
  Player p;
  p.propsData[43] = PropData{5, std::vector<int>{1, 2}, base::DateTime(2024, 1, 2, 3, 4, 5)};
  p.installTimeStamp = INT64_MIN;
  p.installTime = "x";
  p.ratio = 1.0f / 3;
  p.revenue = 0.1 + 0.2;
  p.board = {{u'\0', u'Z'}};
  p.letter = u'\u0130';
  p.maybe = std::make_unique<PropData>();
  p.maybe->count = 9;
  p.extra = base::Json::parse(R"({"any":[1,"two"]})");
  std::string error;
  std::optional<Player> back = base::FromJson<Player>(base::ToJson(p), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(base::ToJson(*back), base::ToJson(p));
  EXPECT_EQ(back->installTimeStamp, INT64_MIN);
  EXPECT_EQ(back->ratio, p.ratio);
  EXPECT_EQ(back->revenue, p.revenue);
  EXPECT_EQ(back->board[0][0], u'\0');
  EXPECT_EQ(back->propsData.at(43).lastGetTime, p.propsData.at(43).lastGetTime);
  EXPECT_FALSE(back->isDirty());  // a getter is never read
}

// Values of a neighbouring kind are converted when nothing is lost: "2.5" and "42" are read as
// numbers, 0 as false and 3.0 as the int 3.
TEST(Json, ReadsTolerantly) {
  std::string error;
  // Missing members keep the constructor's values; unknown ones are ignored; null resets a
  // nullable field and leaves the others.
  std::optional<Player> p = base::FromJson<Player>(
      R"({"unknown":{"deep":[1]},"installTime":null,"name":null,"ratio":"2.5","revenue":3,)"
      R"("installTimeStamp":"42","vibrationEnable":0,"favourite":43,"getBadges":[],)"
      R"("propsData":{"20":{"count":3.0}},"nested":{"count":7},"letter":"q"})",
      &error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->name, "guest");
  EXPECT_FALSE(p->installTime);
  EXPECT_EQ(p->ratio, 2.5f);
  EXPECT_EQ(p->revenue, 3.0);
  EXPECT_EQ(p->installTimeStamp, 42);
  EXPECT_FALSE(p->vibrationEnable);
  EXPECT_EQ(p->favourite, PropEnum::DefaultEffect);
  EXPECT_EQ(p->propsData.at(20).count, 3);
  EXPECT_EQ(p->nested.count, 7);
  EXPECT_EQ(p->letter, u'q');

  // A text that is just null gives no Player but also no error, so a caller tells it from a
  // failure by the empty message.
  EXPECT_FALSE(base::FromJson<Player>("null", &error));
  EXPECT_TRUE(error.empty());

  // Case is ignored only when asked.
  const char* upper = R"({"NAME":"ann"})";
  EXPECT_EQ(base::FromJson<Player>(upper)->name, "guest");
  EXPECT_EQ(base::FromJson<Player>(upper, nullptr, {.ignoreCase = true})->name, "ann");

  // Containers are replaced, not appended to.
  struct WithList {
    std::vector<int> items{1, 2};
    static void DescribeJson(base::JsonFields<WithList>& f) { f.Field("items", &WithList::items); }
  };
  EXPECT_EQ(base::FromJson<WithList>(R"({"items":[3]})")->items, std::vector<int>{3});
}

TEST(Json, ValuesThatDoNotFitFailWithTheMemberNamed) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // The path in a message joins member names, map keys and array positions with dots: board.0.0 is
  // the first cell of the first row. 4294967296 is 2^32, too large for a 32-bit int, and 1e300
  // fits a double but not a float.
  const Case cases[] = {
      {"", "parse error"},
      {"{\"name\":", "parse error"},
      {"{} x", "parse error"},
      {"[1]", "expected an object"},
      {R"({"installTimeStamp":"soon"})", "member 'installTimeStamp'"},
      {R"({"propsData":{"20":{"count":1.5}}})", "member 'propsData.20.count'"},
      {R"({"propsData":{"x":{}}})", "member 'propsData.x'"},
      {R"({"getBadges":{"a":1}})", "expected an array"},
      {R"({"board":[["ab"]]})", "member 'board.0.0'"},
      {R"({"letter":""})", "one-character"},
      {R"({"nested":{"count":4294967296}})", "out of range"},
      {R"({"nested":{"lastGetTime":"2024-02-30"}})", "expected a date"},
      {R"({"name":{}})", "expected a text"},
      {R"({"ratio":1e300})", "range of float"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(base::FromJson<Player>(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(Json, TopLevelValuesAndSpecialNumbers) {
  // JSON has no notation for NaN or infinity, so they travel as strings and are read back from the
  // same words.
  EXPECT_EQ(base::ToJson(std::vector<double>{std::nan(""), -INFINITY, 1e300}),
            "[\"NaN\",\"-Infinity\",1e+300]");
  std::optional<std::vector<double>> numbers =
      base::FromJson<std::vector<double>>(R"(["NaN", "Infinity", 2])");
  ASSERT_TRUE(numbers);
  EXPECT_TRUE(std::isnan((*numbers)[0]));
  EXPECT_EQ((*numbers)[1], INFINITY);
  using Prices = std::map<std::string, int>;
  EXPECT_EQ(base::FromJson<Prices>(R"({"b":1,"a":2})")->at("a"), 2);
  // The iteration order of an unordered_map is unspecified, so the writer has to put the keys in
  // order itself for the text to be predictable: 1 comes before 3 here.
  const std::unordered_map<int, bool> flags{{3, true}, {1, false}};
  EXPECT_EQ(base::ToJson(flags), R"({"1":false,"3":true})");
  const std::map<base::DateTime, int> byDate{{base::DateTime(2024, 1, 2), 1}};
  EXPECT_EQ(base::ToJson(byDate), R"({"2024-01-02T00:00:00":1})");
  EXPECT_EQ(base::FromJson<uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_FALSE(base::FromJson<uint64_t>("-1"));
  EXPECT_FALSE(base::FromJson<uint64_t>("18893488147419103230"));  // beyond 64 bits: a double
  EXPECT_FALSE(base::FromJson<int64_t>("-1e19"));
  // A number in exponent form is accepted for an integer when it is whole and in range. This one
  // is exactly -2^63, while -1e19 above lies below that.
  EXPECT_EQ(base::FromJson<int64_t>("-9.2233720368547758e18"), INT64_MIN);
  EXPECT_EQ(base::FromJson<base::TimeSpan>("\"1.02:03:04.5\""), base::TimeSpan(1, 2, 3, 4, 500));
  // The byte FF does not occur in UTF-8, so U+FFFD, the three bytes EF BF BD, is written in its
  // place.
  EXPECT_EQ(base::ToJson(std::string("bad\xFF")), "\"bad\xEF\xBF\xBD\"");
}

// Texts nested to the limit read; one level more is refused before it becomes a tree, whatever
// the brackets, and brackets inside strings do not count.
TEST(Json, NestingDeeperThanTheLimitIsRefusedBeforeParsing) {
  // levels counts how often open is repeated, not the depth: with "[{" in open each repeat adds
  // two levels, so limit / 2 + 1 repeats make 130 levels where 128 are allowed.
  const auto nested = [](int levels, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < levels; ++i)
      text += open;
    text += "1";
    for (int i = 0; i < levels; ++i)
      text += close;
    return text;
  };
  const int limit = base::kMaxJsonDepth;
  struct Case {
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {nested(limit, "[", "]"), false},
      {nested(limit + 1, "[", "]"), true},
      {nested(limit, "{\"a\":", "}"), false},
      {nested(limit + 1, "{\"a\":", "}"), true},
      {nested(limit / 2 + 1, "[{\"a\":", "}]"), true},
      {nested(200'000, "[", "]"), true},  // far under any size cap, once a stack overflow
      {"[\"" + std::string(500, '[') + "\"]", false},
      {"[\"\\\"" + std::string(500, '{') + "\"]", false},  // an escaped quote stays in the string
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<base::Json> tree = base::ParseJson(c.text, &error);
    EXPECT_EQ(!tree, c.refused) << c.text.substr(0, 40);
    // The check works both ways: the message has to be there for a refused text and absent for an
    // accepted one. It spells out 128, so a change of kMaxJsonDepth has to be followed here and
    // below.
    EXPECT_EQ(error.find("nested deeper than 128 levels") != std::string::npos, c.refused) << error;
  }
  std::string error;
  EXPECT_FALSE(base::FromJson<std::vector<base::Json>>(nested(limit + 1, "[", "]"), &error));
  // With 129 brackets in a row the first one too deep is the 129th, which sits at offset 128
  // counted from 0.
  EXPECT_EQ(error, "nested deeper than 128 levels at byte 128");
}

// The parser's message names the place, never the bytes it stopped at.
TEST(Json, ParseErrorsQuoteNothingOfTheText) {
  std::string error;
  // The text holds a telling word and an escape byte. A message that repeated them could carry
  // data into a log or send control codes to a terminal.
  EXPECT_FALSE(base::ParseJson("{\"key\": secret\x1b[2J}", &error));
  EXPECT_NE(error.find("line 1, column"), std::string::npos) << error;
  EXPECT_EQ(error.find("secret"), std::string::npos) << error;
  EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
  // 12345e999 is a well-formed number beyond the range of double, so it fails as an overflow and
  // not as a syntax error.
  EXPECT_FALSE(base::ParseJson("[12345e999]", &error));
  EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
  EXPECT_EQ(error.find("12345"), std::string::npos) << error;
}

struct Vector2 {
  float x = 0, y = 0;
};

}  // namespace

// An explicit specialisation has to stand in base or in a namespace around it, so the unnamed
// namespace is closed before it and opened again after it. Vector2 has no DescribeJson, so this
// codec alone defines its form, an array of two numbers.
template <>
struct base::JsonCodec<Vector2> {
  static base::Json Write(const Vector2& v) { return base::Json::array({v.x, v.y}); }
  static void Read(const base::Json& json, Vector2& v, const base::JsonReadOptions& options) {
    // Checked before the elements are touched, so a short array is not indexed past its end.
    // FromJson turns the exception into an empty result and hands its text out as the error.
    if (!json.is_array() || json.size() != 2) throw base::JsonReadError("expected [x, y]");
    // The elements go through the general reader with the caller's options, so they follow the
    // same rules as a plain float member.
    base::detail::JsonRead(json[0], v.x, options);
    base::detail::JsonRead(json[1], v.y, options);
  }
};

namespace {

TEST(Json, CodecsServeTypesThatAreNotRecords) {
  EXPECT_EQ(base::ToJson(std::vector<Vector2>{{1, 2}}), "[[1.0,2.0]]");
  EXPECT_EQ(base::FromJson<Vector2>("[3, 4]")->y, 4);
  std::string error;
  EXPECT_FALSE(base::FromJson<Vector2>("[3]", &error));
  EXPECT_EQ(error, "expected [x, y]");
}

// A second "count" would be written twice and read into the first field only.
struct TwiceNamed {
  int count = 0;
  int total = 0;
  int Sum() const { return count + total; }
  static void DescribeJson(base::JsonFields<TwiceNamed>& f) {
    f.Field("count", &TwiceNamed::count);
    f.Field("total", &TwiceNamed::total);
    // Getters and fields share one set of names: this clashes with count above even though a
    // getter is not read.
    f.Getter("count", &TwiceNamed::Sum);
  }
};

TEST(Json, AFieldNameListedTwiceIsRefusedWithTypeAndField) {
  const std::string expected =
      "(anonymous namespace)::TwiceNamed: the JSON field \"count\" is listed twice";
  for (int attempt = 0; attempt < 2; ++attempt) {  // the broken list is never kept
    try {
      base::ToJson(TwiceNamed{});
      ADD_FAILURE() << "the field list must be refused";
    } catch (const base::JsonSchemaError& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
  std::string error;
  // Writing lets JsonSchemaError escape, as above, while reading reports the same text through
  // error.
  EXPECT_FALSE(base::FromJson<TwiceNamed>(R"({"count": 1})", &error));
  EXPECT_EQ(error, expected);
}

// --- The direct writer gives the tree's bytes -----------------------------------------------

TEST(JsonText, TextsAreEscapedAsTheLibraryDoes) {
  const std::string cases[] = {
      "",
      "plain",
      "quote \" backslash \\ slash /",
      "\b\f\n\r\t",
      std::string("nul \0 one \x01 unit \x1F del \x7F", 24),       // the NUL inside counts
      "\xC3\xA9t\xC3\xA9 \xD0\x96 \xE2\x82\xAC \xF0\x9F\x98\x80",  // 2, 3 and 4 bytes
      "\xEF\xBF\xBF \xF4\x8F\xBF\xBF",                             // the largest ones
      // Not UTF-8: lone and stray continuation bytes, cut sequences (inside and at the end),
      // overlong forms, surrogates, beyond U+10FFFF, bytes that never start anything.
      "a\x80"
      "b",
      "\xBF",
      "cut \xE2\x82 here",
      "cut at the end \xE2\x82",
      "cut at the end \xF0\x9F\x98",
      "\xC0\x80 \xC1\xBF",
      "\xE0\x80\x80 \xE0\x9F\xBF",
      "\xF0\x80\x80\x80 \xF0\x8F\xBF\xBF",
      "\xED\xA0\x80 \xED\xBF\xBF",
      "\xF4\x90\x80\x80 \xF5\x80\x80\x80",
      "\xF8\x88\x80\x80\x80 \xFE \xFF",
      "\xC3\"quoted\" \xE2\x82\n",
  };
  for (const std::string& text : cases) {
    EXPECT_TRUE(WritesAsTheTree(text)) << text;
    // Also as a member name and a map key.
    EXPECT_TRUE(WritesAsTheTree(std::map<std::string, int>{{text, 1}, {"z", 2}})) << text;
  }
}

TEST(JsonText, RandomBytesAreWrittenAsTheLibraryDoes) {
  // The fixed seed gives the same sequence in every run, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 12, ' ');
    for (char& c : text) {
      // Mostly the bytes that matter: controls, quotes, continuation and lead bytes.
      static constexpr unsigned char kPool[] = {0x00, 0x1F, '"',  '\\', 'a',  0x7F, 0x80,
                                                0xBF, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0,
                                                0xF4, 0xF5, 0xA0, 0x90, 0x8F, 0xC0, 0xFF};
      // About one byte in three is drawn from all 256 values, the others from the pool, whose lead
      // bytes E0, ED, F0 and F4 restrict the byte that may follow them. Purely random bytes would
      // seldom form such near misses.
      c = static_cast<char>(random() % 3 == 0 ? random() % 256 : kPool[random() % sizeof kPool]);
    }
    ASSERT_TRUE(WritesAsTheTree(text));
  }
}

TEST(JsonText, NumbersAreWrittenAsTheLibraryDoes) {
  // The values sit where number texts easily differ: signed zero, powers of ten of growing size,
  // the smallest subnormal 5e-324 and the limits of the type. 9007199254740993 is 2^53 + 1, which
  // no double holds, so it becomes 9007199254740992.
  const double doubles[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.1,
                            0.3,
                            1.0 / 3,
                            2.0 / 3,
                            1e15,
                            1e16,
                            1e17,
                            123456789012345678.0,
                            1e-4,
                            1e-5,
                            0.00012,
                            1.5e-7,
                            1e21,
                            1e22,
                            1e300,
                            5e-324,
                            DBL_MIN,
                            -DBL_MIN,
                            DBL_MAX,
                            -DBL_MAX,
                            9007199254740993.0,
                            4.35,
                            2.5e-308,
                            1.7976931348623157e308};
  for (double value : doubles) {
    EXPECT_TRUE(WritesAsTheTree(value)) << value;
    EXPECT_TRUE(WritesAsTheTree(static_cast<float>(value))) << value;
  }
  // 16777217 is 2^24 + 1 and rounds to 16777216 as a float, and 1e-45f becomes the smallest
  // subnormal.
  const float floats[] = {0.1f, 1.0f / 3, FLT_MIN, FLT_MAX, 1e-45f, 16777217.0f, 3.4e38f, 0.7f};
  for (float value : floats)
    EXPECT_TRUE(WritesAsTheTree(value)) << value;
  EXPECT_EQ(base::ToJson(std::vector<float>{NAN, INFINITY, -INFINITY}),
            R"(["NaN","Infinity","-Infinity"])");
  EXPECT_TRUE(WritesAsTheTree(std::vector<double>{NAN, INFINITY, -INFINITY, 2}));

  // Every kind of bit pattern: both conversions must agree digit for digit.
  std::mt19937_64 random(7);
  for (int round = 0; round < 20000; ++round) {
    const uint64_t bits = random();
    double asDouble;
    // Copies the bits instead of converting the value, so subnormals and NaNs can turn up too. One
    // draw feeds both types: the float takes bits 11 to 42.
    std::memcpy(&asDouble, &bits, sizeof asDouble);
    const auto bits32 = static_cast<uint32_t>(bits >> 11);
    float asFloat;
    std::memcpy(&asFloat, &bits32, sizeof asFloat);
    ASSERT_TRUE(WritesAsTheTree(asDouble));
    ASSERT_TRUE(WritesAsTheTree(asFloat));
  }

  EXPECT_TRUE(WritesAsTheTree(std::vector<int64_t>{INT64_MIN, INT64_MAX, 0, -1}));
  EXPECT_TRUE(WritesAsTheTree(std::vector<uint64_t>{UINT64_MAX, 0}));
  EXPECT_TRUE(WritesAsTheTree(std::vector<int8_t>{INT8_MIN, INT8_MAX}));
  EXPECT_TRUE(WritesAsTheTree(std::vector<uint8_t>{0, 255}));
  EXPECT_TRUE(WritesAsTheTree(std::vector<short>{-32768, 32767}));
  EXPECT_EQ(base::ToJson(std::vector<int64_t>{INT64_MIN, INT64_MAX}),
            "[-9223372036854775808,9223372036854775807]");
}

// The enums differ in their underlying type, and the writer has to respect it: High is 200, which
// a signed byte could not hold, and Low needs all 64 bits.
enum class CharEnum : char { A = 'a' };
enum class ByteEnum : uint8_t { High = 200 };
enum class SignedEnum : int64_t { Low = INT64_MIN };
enum class BoolEnum : bool { Yes = true };
// Without a fixed underlying type the compiler picks one, and it has to be signed to hold -3.
enum PlainEnum { kPlainNegative = -3 };

// One field of every kind the writer knows, each filled.
struct EveryKind {
  Player player;
  // Filled out of order and with a line break in one key, so both the key order and the escaping
  // are compared.
  std::unordered_map<std::string, int> byName{{"b", 1}, {"a", 2}, {"c\n", 3}};
  std::unordered_map<int64_t, std::string> byNumber{{-5, "x"}, {40, "y"}, {3, "z"}};
  std::map<bool, int> byFlag{{true, 1}, {false, 0}};
  std::map<PropEnum, int> byEnum{{PropEnum::Ticket, 1}, {PropEnum::None, 2}};
  // The first key lies above the signed 64-bit range; passed through int64_t it would come out as
  // -1.
  std::map<uint64_t, int> byUnsigned{{UINT64_MAX, 1}, {0, 2}};
  std::map<base::Guid, int> byGuid{{base::Guid(), 1}};
  std::map<base::DateTime, int> byDate{{base::DateTime(2024, 2, 29, 23, 59, 59), 1}};
  std::map<std::string, std::optional<int>> optionals{{"none", std::nullopt}, {"some", 3}};
  std::unordered_set<int> unorderedSet{7};
  std::deque<int> deque{1, 2};
  std::list<std::string> list{"a", "b"};
  // vector<bool> hands out proxy objects instead of bool references, so the writer cannot bind a
  // plain bool& to an element.
  std::vector<bool> flags{true, false, true};
  std::shared_ptr<PropData> shared = std::make_shared<PropData>();
  std::unique_ptr<int> none;
  std::vector<std::map<int, std::vector<PropData>>> deep{{{1, {PropData{}, PropData{}}}}, {}};
  CharEnum charEnum = CharEnum::A;
  ByteEnum byteEnum = ByteEnum::High;
  SignedEnum signedEnum = SignedEnum::Low;
  BoolEnum boolEnum = BoolEnum::Yes;
  PlainEnum plainEnum = kPlainNegative;
  char letter = 'q';
  // A char above 0x7F is negative where char is signed, and E9 alone is not valid UTF-8.
  char highLetter = static_cast<char>(0xE9);
  char nulLetter = '\0';
  char16_t unit = u'\u20AC';
  // Half of a surrogate pair, which stands for no character without its partner.
  char16_t loneSurrogate = static_cast<char16_t>(0xD800);
  // The parts add up: one day back and 2:03:04.005 forward give minus 21:56:55.995.
  base::TimeSpan span = base::TimeSpan(-1, 2, 3, 4, 5);
  base::Guid guid = *base::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  base::DateTime utc = base::DateTime(2024, 1, 2, 3, 4, 5, 678, base::DateTimeKind::Utc);
  base::DateTime local = base::DateTime(2024, 7, 2, 3, 4, 5, base::DateTimeKind::Local);
  base::DateTime unspecified = base::DateTime::MaxValue();
  // b stands before a here, so both ways of writing also have to agree on the member order of a
  // raw tree.
  base::Json json = base::Json::parse(R"({"b":[1,2.5,"\u00e9",null,true,{}],"a":{"x":[]}})");
  std::vector<Vector2> points{{1, 2}, {0.1f, -0.0f}};  // a codec without its own text writer
  std::vector<int> empty;
  std::map<int, int> emptyMap;
  int Computed() const { return 41 + 1; }
  const std::string& Name() const { return player.name; }
  void SetName(std::string name) { player.name = std::move(name); }

  // A member added above needs a line here too, or it is not written and the comparison passes
  // without covering it.
  static void DescribeJson(base::JsonFields<EveryKind>& f) {
    f.Field("player", &EveryKind::player);
    f.Field("byName", &EveryKind::byName);
    f.Field("byNumber", &EveryKind::byNumber);
    f.Field("byFlag", &EveryKind::byFlag);
    f.Field("byEnum", &EveryKind::byEnum);
    f.Field("byUnsigned", &EveryKind::byUnsigned);
    f.Field("byGuid", &EveryKind::byGuid);
    f.Field("byDate", &EveryKind::byDate);
    f.Field("optionals", &EveryKind::optionals);
    f.Field("unorderedSet", &EveryKind::unorderedSet);
    f.Field("deque", &EveryKind::deque);
    f.Field("list", &EveryKind::list);
    f.Field("flags", &EveryKind::flags);
    f.Field("shared", &EveryKind::shared);
    f.Field("none", &EveryKind::none);
    f.Field("deep", &EveryKind::deep);
    f.Field("charEnum", &EveryKind::charEnum);
    f.Field("byteEnum", &EveryKind::byteEnum);
    f.Field("signedEnum", &EveryKind::signedEnum);
    f.Field("boolEnum", &EveryKind::boolEnum);
    f.Field("plainEnum", &EveryKind::plainEnum);
    f.Field("letter", &EveryKind::letter);
    f.Field("highLetter", &EveryKind::highLetter);
    f.Field("nulLetter", &EveryKind::nulLetter);
    f.Field("unit", &EveryKind::unit);
    f.Field("loneSurrogate", &EveryKind::loneSurrogate);
    f.Field("span", &EveryKind::span);
    f.Field("guid", &EveryKind::guid);
    f.Field("utc", &EveryKind::utc);
    f.Field("local", &EveryKind::local);
    f.Field("unspecified", &EveryKind::unspecified);
    f.Field("json", &EveryKind::json);
    f.Field("points", &EveryKind::points);
    f.Field("empty", &EveryKind::empty);
    f.Field("emptyMap", &EveryKind::emptyMap);
    f.Getter("computed", &EveryKind::Computed);
    // Writes player.name a second time, at the top level. It does not clash with the name inside
    // "player", which belongs to Player's own field list.
    f.Property("name", &EveryKind::Name, &EveryKind::SetName);
  }
};

TEST(JsonText, EveryKindOfValueIsWrittenAsTheTree) {
  EveryKind every;
  Player& p = every.player;
  p.propsData[20] = PropData{1, std::nullopt, base::DateTime()};
  p.propsData[-3] = PropData{2, std::vector<int>{7, -8}, base::DateTime(2024, 3, 5, 1, 2, 3)};
  p.installTime = "2024-01-01";
  p.ratio = 1.0f / 3;
  p.revenue = -1234.5e-10;
  p.getBadges = {"20_1", "\xE2\x82\xAC", ""};
  p.levelReportDic[12] = {"cat", "dog"};
  // The quote has to be escaped as a key, and NAN has to become a string as a map value.
  p.prices = {{"\"", 0.5}, {"nan", NAN}};
  p.claimRewardGames = {5, 2, -1};
  p.board = {{u'C', u'\0'}, {u'\u00e9', u'T'}, {}};
  p.maybe = std::make_unique<PropData>();
  p.extra = base::Json::array({1, "two", nullptr});
  p.SetDataDirty();
  EXPECT_TRUE(WritesAsTheTree(every));
  EXPECT_TRUE(WritesAsTheTree(EveryKind{}));  // the defaults
  EXPECT_TRUE(WritesAsTheTree(std::optional<EveryKind>()));
  EXPECT_TRUE(WritesAsTheTree(std::vector<PropData>(3)));
}

TEST(JsonText, TheWriterPlacesCommasItselfAndAppends) {
  std::string out = "prefix:";
  // The writer puts its text into out itself and appends to what is there, so the prefix survives.
  base::JsonTextWriter w(out);
  w.BeginObject();
  w.Key("a");
  w.BeginArray();
  w.Int(-1);
  w.UInt(2);
  // Empty containers test the comma state: nothing may be put inside them, yet the value after
  // each still needs its comma in the outer array.
  w.BeginObject();
  w.EndObject();
  w.BeginArray();
  w.EndArray();
  w.Null();
  w.Bool(false);
  w.Double(0.5);
  w.String("s");
  w.Raw(base::Json::object({{"r", 1}}));
  w.EndArray();
  // Back in the outer object, a member is a Key followed by one value. The comma before "b" comes
  // from the writer, although a nested array was closed in between.
  w.Key("b");
  w.Bool(true);
  w.EndObject();
  EXPECT_EQ(out, R"(prefix:{"a":[-1,2,{},[],null,false,0.5,"s",{"r":1}],"b":true})");
}

}  // namespace
