// Reading JSON text into a record with fields of every supported kind; what reads must write
// and read back to the same text, and the record writer must give the tree writer's bytes.
#include <deque>

#include "base/Json.h"
#include "fuzz/FuzzSupport.h"

namespace {

enum class Kind : int8_t { A = 0, B = 1 };

// Record reaches this type as a map value, through a pointer and as a direct member, so nested
// records are read along each of those paths.
struct Inner {
  int count = 0;
  std::optional<std::vector<int>> list;
  base::DateTime when;
  static void DescribeJson(base::JsonFields<Inner>& f) {
    f.Field("count", &Inner::count);
    f.Field("list", &Inner::list);
    f.Field("when", &Inner::when);
  }
};

struct Record {
  int32_t i = 1;
  int64_t l = -1;
  uint8_t b = 0;
  uint64_t u = 0;
  float f = 0.5f;
  double d = 0;
  bool flag = true;
  char16_t c = u'a';
  char ascii = 'z';
  Kind kind = Kind::A;
  std::string s = "x";
  std::optional<std::string> maybe;
  base::TimeSpan span;
  base::Guid guid;
  std::vector<std::vector<char16_t>> board;
  std::map<int, Inner> byId;
  std::unordered_map<std::string, double> byName;
  // JSON member names are strings, so keys that are dates, like the int and enum keys nearby,
  // exercise more than plain text keys do.
  std::map<base::DateTime, int> byDate;
  std::map<Kind, bool> byKind;
  std::set<int> set;
  std::deque<std::string> queue;
  // Starts null and makes Record move-only.
  std::unique_ptr<Inner> pointer;
  Inner inner;
  base::Json any;

  // Ties each JSON name to its member. A new member needs a line here too, or this target no
  // longer covers it.
  static void DescribeJson(base::JsonFields<Record>& f) {
    f.Field("i", &Record::i);
    f.Field("l", &Record::l);
    f.Field("b", &Record::b);
    f.Field("u", &Record::u);
    f.Field("f", &Record::f);
    f.Field("d", &Record::d);
    f.Field("flag", &Record::flag);
    f.Field("c", &Record::c);
    f.Field("ascii", &Record::ascii);
    f.Field("kind", &Record::kind);
    f.Field("s", &Record::s);
    f.Field("maybe", &Record::maybe);
    f.Field("span", &Record::span);
    f.Field("guid", &Record::guid);
    f.Field("board", &Record::board);
    f.Field("byId", &Record::byId);
    f.Field("byName", &Record::byName);
    f.Field("byDate", &Record::byDate);
    f.Field("byKind", &Record::byKind);
    f.Field("set", &Record::set);
    f.Field("queue", &Record::queue);
    f.Field("pointer", &Record::pointer);
    f.Field("inner", &Record::inner);
    f.Field("any", &Record::any);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  base::JsonReadOptions options;
  // Bit 0 of the first byte sets case-insensitive names; the JSON starts at the second byte. An
  // input starting with the character 1 (49, odd) therefore ignores case.
  options.ignoreCase = (data[0] & 1) != 0;
  std::string error;
  std::optional<Record> record =
      base::FromJson<Record>(AsText(data + 1, size - 1), &error, options);
  if (record) {
    const std::string text = base::ToJson(*record);
    FUZZ_CHECK(text == base::DumpJson(base::ToJsonValue(*record)));
    // Read with default options, whatever the first read used: the text now comes from the writer,
    // not from the fuzzer.
    std::optional<Record> again = base::FromJson<Record>(text, &error);
    FUZZ_CHECK(again);
    // Record has no equality operator, so the two records are compared through their text.
    FUZZ_CHECK(base::ToJson(*again) == text);
  }
  return 0;
}
