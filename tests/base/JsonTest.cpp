#include "base/Json.h"

#include <gtest/gtest.h>

namespace {

enum class PropEnum : int { None = 0, Ticket = 20, DefaultEffect = 43 };

struct PropData {
  int count = 0;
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
    f.Getter("isDirty", &Dirty::isDirty);
  }
};

TEST(Json, WritesMembersInDeclarationOrder) {
  Player p;
  p.propsData[20] = PropData{1, std::nullopt, base::DateTime()};
  p.propsData[3] = PropData{2, std::vector<int>{7},
                            base::DateTime(2024, 3, 5, 1, 2, 3, base::DateTimeKind::Utc)};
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
  EXPECT_EQ(base::ToJson(std::vector<double>{std::nan(""), -INFINITY, 1e300}),
            "[\"NaN\",\"-Infinity\",1e+300]");
  std::optional<std::vector<double>> numbers =
      base::FromJson<std::vector<double>>(R"(["NaN", "Infinity", 2])");
  ASSERT_TRUE(numbers);
  EXPECT_TRUE(std::isnan((*numbers)[0]));
  EXPECT_EQ((*numbers)[1], INFINITY);
  using Prices = std::map<std::string, int>;
  EXPECT_EQ(base::FromJson<Prices>(R"({"b":1,"a":2})")->at("a"), 2);
  const std::unordered_map<int, bool> flags{{3, true}, {1, false}};
  EXPECT_EQ(base::ToJson(flags), R"({"1":false,"3":true})");
  const std::map<base::DateTime, int> byDate{{base::DateTime(2024, 1, 2), 1}};
  EXPECT_EQ(base::ToJson(byDate), R"({"2024-01-02T00:00:00":1})");
  EXPECT_EQ(base::FromJson<uint64_t>("18446744073709551615"), UINT64_MAX);
  EXPECT_FALSE(base::FromJson<uint64_t>("-1"));
  EXPECT_FALSE(base::FromJson<uint64_t>("18893488147419103230"));  // beyond 64 bits: a double
  EXPECT_FALSE(base::FromJson<int64_t>("-1e19"));
  EXPECT_EQ(base::FromJson<int64_t>("-9.2233720368547758e18"), INT64_MIN);
  EXPECT_EQ(base::FromJson<base::TimeSpan>("\"1.02:03:04.5\""), base::TimeSpan(1, 2, 3, 4, 500));
  EXPECT_EQ(base::ToJson(std::string("bad\xFF")), "\"bad\xEF\xBF\xBD\"");
}

struct Vector2 {
  float x = 0, y = 0;
};

}  // namespace

template <>
struct base::JsonCodec<Vector2> {
  static base::Json Write(const Vector2& v) { return base::Json::array({v.x, v.y}); }
  static void Read(const base::Json& json, Vector2& v, const base::JsonReadOptions& options) {
    if (!json.is_array() || json.size() != 2) throw base::JsonReadError("expected [x, y]");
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
  EXPECT_FALSE(base::FromJson<TwiceNamed>(R"({"count": 1})", &error));
  EXPECT_EQ(error, expected);
}

}  // namespace
