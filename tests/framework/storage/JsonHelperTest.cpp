/*
 * Checks how JsonHelper turns described types into text and back. A type lists its members in
 * DescribeJson, and that list sets the order of the output and the names looked for on reading.
 * Types derived from IDataClass also carry a dirty flag in their text. The failure tests watch the
 * log and an EventCapture together, because the typed calls report bad text to both.
 */
#include "framework/storage/JsonHelper.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/net/RemoteConfResponse.h"
#include "framework/storage/IDataClass.h"
#include "tests/framework/storage/EventCapture.h"
#include "tests/support/JsonSameText.h"

namespace TesselFramework {
namespace {

// The starting values 7 and "start" are not the defaults of their types, so a member that the text
// left out can be told from one that was cleared.
struct Sample {
  int count = 7;
  std::string name = "start";
  std::map<int, std::string> tags;
  static void DescribeJson(base::JsonFields<Sample>& f) {
    f.Field("count", &Sample::count);
    f.Field("name", &Sample::name);
    f.Field("tags", &Sample::tags);
  }
};

TEST(JsonHelperTest, WritesInFieldOrderAndReadsTolerantly) {
  Sample sample;
  // Integer keys are written as strings but keep the map's numeric order, 3 before 20; sorted as
  // text, "20" would come first.
  sample.tags = {{20, "b"}, {3, "a"}};
  EXPECT_EQ(JsonHelper::ToJson(sample), R"({"count":7,"name":"start","tags":{"3":"a","20":"b"}})");

  auto read = JsonHelper::ToObject<Sample>(R"({"name":"x","unknown":[1,2]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->count, 7);  // missing: the constructor's value
  EXPECT_EQ(read->name, "x");
}

// Does not list "isDirty" itself, so the flag is added after its own members.
struct SaveRecord : IDataClass {
  static constexpr const char* kClassFullName = "MainGame.SaveRecord";
  Sample sample;
  // INT64_MAX cannot be held exactly by a double, so its digits survive only if the number stays
  // an integer all the way.
  std::map<std::string, std::vector<int64_t>> stamps{{"a", {INT64_MAX}}, {"b", {}}};
  static void DescribeJson(base::JsonFields<SaveRecord>& f) {
    f.Field("sample", &SaveRecord::sample);
    f.Field("stamps", &SaveRecord::stamps);
  }
};

// A record that lists "isDirty" among its members keeps it in its place, once.
struct ListsItsFlag : IDataClass {
  int before = 1;
  int after = 2;
  static void DescribeJson(base::JsonFields<ListsItsFlag>& f) {
    f.Field("before", &ListsItsFlag::before);
    // Listing the flag here fixes its place between the two members and keeps it from being added
    // again at the end.
    f.Getter("isDirty", &IDataClass::isDirty);
    f.Field("after", &ListsItsFlag::after);
  }
};

TEST(JsonHelperTest, SaveRecordsAreWrittenAsTheTreeWithTheirFlagLast) {
  SaveRecord record;
  // Compared once before and once after SetDataDirty, so both values of the flag are covered.
  EXPECT_TRUE(testsupport::WritesAsTheTree(record));
  record.SetDataDirty();
  EXPECT_TRUE(testsupport::WritesAsTheTree(record));
  EXPECT_EQ(JsonHelper::ToJson(record),
            R"({"sample":{"count":7,"name":"start","tags":{}},)"
            R"("stamps":{"a":[9223372036854775807],"b":[]},"isDirty":true})");

  ListsItsFlag listed;
  listed.SetDataDirty();
  EXPECT_TRUE(testsupport::WritesAsTheTree(listed));
  EXPECT_EQ(JsonHelper::ToJson(listed), R"({"before":1,"isDirty":true,"after":2})");
  EXPECT_TRUE(testsupport::WritesAsTheTree(std::vector<ListsItsFlag>(2)));

  RemoteConfResponse reply;
  // The string is itself JSON, so its quotes have to be escaped on writing.
  reply.data.v = "{\"nested\":\"json\"}";
  EXPECT_TRUE(testsupport::WritesAsTheTree(reply));
}

TEST(JsonHelperTest, FailuresGiveNoneALogLineAndOneEvent) {
  testing::EventCapture events;
  base::ScopedLogCapture capture;
  // The text "null" is valid JSON that holds no object: the result is empty, but nothing is logged
  // or reported.
  EXPECT_FALSE(JsonHelper::ToObject<Sample>("null"));
  EXPECT_EQ(capture.Text(), "");
  EXPECT_TRUE(events.events().empty());

  // One text is empty, one is cut short, and one is well formed but has a string where count needs
  // a number.
  for (const char* bad : {"", "{\"count\":", "{\"count\":\"many\"}"}) {
    capture.Clear();
    events.Clear();
    EXPECT_FALSE(JsonHelper::ToObject<Sample>(bad)) << bad;
    EXPECT_EQ(capture.Text().rfind("json to obj error :", 0), 0u) << capture.Text();
    ASSERT_EQ(events.events().size(), 1u) << bad;
    EXPECT_EQ(events.events()[0].rfind("json_error,err=", 0), 0u);
    // The event ends in plat 1 without ",once", so it was not sent as a single event.
    EXPECT_EQ(events.events()[0].substr(events.events()[0].size() - 2), ",1");
  }

  capture.Clear();
  events.Clear();
  // The untyped overload logs the same message but sends no event.
  EXPECT_FALSE(JsonHelper::ToObject("[1,"));
  EXPECT_TRUE(capture.Contains("json to obj error :"));
  EXPECT_TRUE(events.events().empty());
  EXPECT_EQ(JsonHelper::ToObject("[1,2]")->size(), 2u);
}

TEST(JsonHelperTest, FillObjectKeepsWhatTheTextLeavesOut) {
  Sample sample;
  // 42 differs from the starting value 7, so a fill that began from a fresh object would show.
  sample.count = 42;
  EXPECT_TRUE(JsonHelper::FillObject(R"({"name":"filled"})", sample));
  EXPECT_EQ(sample.count, 42);
  EXPECT_EQ(sample.name, "filled");
  EXPECT_FALSE(JsonHelper::FillObject("null", sample));
  testing::EventCapture events;
  base::ScopedLogCapture capture;
  EXPECT_FALSE(JsonHelper::FillObject("{", sample));
  EXPECT_EQ(events.events().size(), 1u);
}

}  // namespace
}  // namespace TesselFramework
