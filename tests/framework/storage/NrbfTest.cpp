/*
 * Checks the reader and writer for NRBF, the .NET binary serialization format. Bytes lays out
 * streams by hand, so the reader is tested against input that did not come from the writer; the
 * writer is then tested against such bytes and by reading its output back. Objects in a graph
 * refer to one another by id, and the writer gives out new ids, so two graphs are compared through
 * Describe, which follows the references and prints content alone. The remaining tests feed in
 * damaged streams and mismatched graphs, which must be refused, with a reason where one is asked
 * for.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/storage/NrbfReader.h"
#include "framework/storage/NrbfWriter.h"

namespace TesselFramework {
namespace {

constexpr const char* kLib =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Builds streams byte by byte, independently of the writer under test.
struct Bytes {
  // The methods append to this buffer and return the object, so a chain of calls reads in stream
  // order.
  std::vector<uint8_t> data;
  Bytes& u8(uint8_t v) {
    data.push_back(v);
    return *this;
  }
  template <class T>
  Bytes& raw(T v) {
    // Copies the value as it lies in memory, which on a little-endian machine is the byte order of
    // the format. The width comes from T, so callers name it where it matters: raw<int16_t>(1)
    // adds two bytes.
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    data.insert(data.end(), b, b + sizeof(T));
    return *this;
  }
  Bytes& i32(int32_t v) { return raw(v); }
  Bytes& str(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // The length goes out in groups of seven bits, lowest first, and the high bit says that more
    // follow: 300 becomes AC 02. The loop runs at least once, so an empty string still gets its
    // zero byte.
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      u8(b);
    } while (n);
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
  // Record 0 opens a stream: root id, header id -1, then version 1.0 as two numbers.
  Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  // Record 12 declares a library under an id that later class records name.
  Bytes& lib(int32_t id) { return u8(12).i32(id).str(kLib); }
  // Record 6 is a string with its own id, so that later records can point at it.
  Bytes& string(int32_t id, const std::string& s) { return u8(6).i32(id).str(s); }
  // Record 9 stands for the object with that id, which may come earlier or later in the stream.
  Bytes& ref(int32_t id) { return u8(9).i32(id); }
};

// An asset table as the platform's own binary writer lays it out: the package, its two class
// arrays, two bundles (the second reusing the first one's metadata and md5 string), two entries
// and one dependency list with a run of nulls.
std::vector<uint8_t> AssetTableStream() {
  Bytes b;
  b.header().lib(2);
  // Record 5 is a class with full metadata: id 1, the name and four members, followed by the
  // member names, their types, the library id and then the values.
  b.u8(5).i32(1).str("TesselFramework.AssetDataPackage+SerializeData").i32(4);
  b.str("m_Key").str("m_ABUnitArray").str("m_AssetDataArray").str("m_BuildTime");
  // One kind byte per member: string, class, class, primitive. Details follow in the same order
  // for the kinds that need them, a class name and library id for each array and code 9, Int64,
  // for the build time. The string needs none.
  b.u8(1).u8(4).u8(4).u8(0);
  b.str("TesselFramework.ABUnit[]").i32(2).str("TesselFramework.AssetData[]").i32(2).u8(9);
  b.i32(2);
  // The values come in member order. Both arrays are given as references to ids 4 and 5, which
  // appear only further down, so a reader cannot resolve references as it meets them.
  b.string(3, "main").ref(4).ref(5).raw<int64_t>(1700000000123);

  // Record 7 is a general array: id 4, shape 0 for a single dimension, rank 1, length 2, then the
  // element kind with its class name and library.
  b.u8(7).i32(4).u8(0).i32(1).i32(2).u8(4).str("TesselFramework.ABUnit").i32(2);
  b.ref(6).ref(7);
  b.u8(7).i32(5).u8(0).i32(1).i32(2).u8(4).str("TesselFramework.AssetData").i32(2);
  b.ref(8).ref(9);

  b.u8(5).i32(6).str("TesselFramework.ABUnit").i32(5);
  b.str("abName").str("abDepends").str("md5").str("buildTime").str("fileSize");
  // Kind 6 is an array of strings and needs no further details; codes 9 and 8 are the Int64 and
  // Int32 of the last two members.
  b.u8(1).u8(6).u8(1).u8(0).u8(0).u8(9).u8(8).i32(2);
  b.string(10, "ui/home").ref(11).string(12, "9e107d9d372bb6826bd81d3542a419d6");
  b.raw<int64_t>(-5).i32(4096);
  // Record 1 makes object 7 with the names and types of object 6, so only the values follow.
  b.u8(1).i32(7).i32(6);
  // Byte 10 is a single null, here for abDepends, and the md5 refers back to string 12 of the
  // first bundle.
  b.string(13, "ui/common").u8(10).ref(12).raw<int64_t>(7).i32(12);

  b.u8(5).i32(8).str("TesselFramework.AssetData").i32(3);
  b.str("m_AssetName").str("m_AbIndex").str("m_AssetType").u8(1).u8(0).u8(0).u8(8).u8(7).i32(2);
  b.string(14, "ui/home").i32(0).raw<int16_t>(0);
  b.u8(1).i32(9).i32(8).string(15, "homepanel").i32(0).raw<int16_t>(1);

  // Record 17 is an array of strings: id 11, length 4. A reference, a run of two nulls (byte 13
  // with count 2) and a new string fill the four places.
  b.u8(17).i32(11).i32(4).ref(13).u8(13).u8(2).string(16, "ui/fonts");
  // Byte 11 ends the message; without it the stream counts as cut off.
  b.u8(11);
  return b.data;
}

// A class record with one string member, its value still to come.
void stringHolder(Bytes& b, int32_t id) {
  // Names library 2, which the caller must have declared. The next record appended becomes the
  // value of the member.
  b.u8(5).i32(id).str("C").i32(1).str("s").u8(1).i32(2);
}

const NrbfValue& Member(const NrbfClass& cls, const char* name) {
  const NrbfMember* member = cls.Find(name);
  EXPECT_NE(member, nullptr) << name;
  // EXPECT records the failure but goes on, so there has to be something to return; being static,
  // it outlives the call that hands out a reference to it.
  static const NrbfValue kNull;
  return member ? member->value : kNull;
}

// The table's content as one text, so that two graphs can be compared whatever their ids.
std::string Describe(const NrbfGraph& graph, const NrbfValue& value, int depth = 0) {
  // Graphs may contain loops, such as an object that points at itself, so the walk stops at a
  // fixed depth.
  if (depth > 8) return "...";
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return "\"" + v + "\"";
        } else if constexpr (std::is_same_v<T, NrbfRef>) {
          std::string out;
          // An id may belong to a class or an array, so both are tried; an id that is neither
          // prints as "?".
          if (const NrbfClass* cls = graph.FindClass(v.id)) {
            out = cls->name + "{";
            for (const NrbfMember& m : cls->members) {
              out += m.name + "=" + Describe(graph, m.value, depth + 1) + ";";
            }
            return out + "}";
          }
          const NrbfArray* array = graph.FindArray(v.id);
          if (array == nullptr) return "?";
          out = "[";
          for (const NrbfValue& item : array->items)
            out += Describe(graph, item, depth + 1) + ",";
          return out + "]";
        } else {
          // Takes the remaining alternatives, booleans and numbers. The type is not shown: a 3 of
          // 32 bits prints like a 3 of 64.
          return std::to_string(v);
        }
      },
      value);
}

std::string Describe(const NrbfGraph& graph) {
  return Describe(graph, NrbfRef{graph.rootId()});
}

TEST(NrbfReaderTest, ReadsTheAssetTableShapes) {
  std::string error;
  auto graph = NrbfReader::Read(AssetTableStream(), &error);
  ASSERT_TRUE(graph) << error;
  const NrbfClass* root = graph->root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name, "TesselFramework.AssetDataPackage+SerializeData");
  EXPECT_EQ(root->library, kLib);
  EXPECT_EQ(std::get<std::string>(Member(*root, "m_Key")), "main");
  // std::get throws when another type is held, so these lines check the width of a number as well
  // as its value.
  EXPECT_EQ(std::get<int64_t>(Member(*root, "m_BuildTime")), 1700000000123);

  const NrbfArray* units = graph->AsArray(Member(*root, "m_ABUnitArray"));
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->elementType, NrbfMemberType::OfClass("TesselFramework.ABUnit", kLib));
  ASSERT_EQ(units->items.size(), 2u);
  const NrbfClass* first = graph->AsClass(units->items[0]);
  const NrbfClass* second = graph->AsClass(units->items[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->name, "TesselFramework.ABUnit");
  EXPECT_EQ(std::get<std::string>(Member(*second, "abName")), "ui/common");
  // A reference to an earlier string reads as the string itself.
  EXPECT_EQ(std::get<std::string>(Member(*second, "md5")),
            std::get<std::string>(Member(*first, "md5")));
  // A null member is present with an empty value; it is not missing from the class.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Member(*second, "abDepends")));
  EXPECT_EQ(std::get<int64_t>(Member(*first, "buildTime")), -5);
  EXPECT_EQ(std::get<int32_t>(Member(*first, "fileSize")), 4096);

  const NrbfArray* depends = graph->AsArray(Member(*first, "abDepends"));
  ASSERT_NE(depends, nullptr);
  // The run of two nulls has become two separate items, so positions in the list match those in
  // the stream's array.
  EXPECT_EQ(Describe(*graph, Member(*first, "abDepends")),
            "[\"ui/common\",null,null,\"ui/fonts\",]");

  const NrbfArray* entries = graph->AsArray(Member(*root, "m_AssetDataArray"));
  ASSERT_NE(entries, nullptr);
  ASSERT_EQ(entries->items.size(), 2u);
  const NrbfClass* entry = graph->AsClass(entries->items[1]);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(std::get<std::string>(Member(*entry, "m_AssetName")), "homepanel");
  EXPECT_EQ(std::get<int16_t>(Member(*entry, "m_AssetType")), 1);
}

TEST(NrbfWriterTest, WhatItWritesReadsBackTheSame) {
  auto graph = NrbfReader::Read(AssetTableStream());
  ASSERT_TRUE(graph);
  std::string error;
  auto bytes = NrbfWriter::Write(*graph, &error);
  ASSERT_TRUE(bytes) << error;
  auto again = NrbfReader::Read(*bytes, &error);
  ASSERT_TRUE(again) << error;
  // The texts are compared because ids may differ between the two graphs.
  EXPECT_EQ(Describe(*again), Describe(*graph));
  // The second bundle reuses the first one's class record rather than repeating it.
  const std::string text(bytes->begin(), bytes->end());
  // The first and the last place of the member name are the same, so its metadata stands in the
  // stream once.
  EXPECT_EQ(text.find("abDepends"), text.rfind("abDepends"));
}

TEST(NrbfWriterTest, LaysOutRecordsAndIdsInWritingOrder) {
  NrbfGraph graph;
  NrbfClass unit{"TesselFramework.AssetData", kLib, {}};
  unit.members.push_back({"m_AssetName", NrbfMemberType::OfString(), std::string("logo")});
  unit.members.push_back(
      {"m_AbIndex", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32), int32_t{3}});
  // The id 40 is the graph's own. In the output the ids are given anew in writing order: 1 for the
  // root, 2 for the library, 3 for the string.
  graph.Put(40, unit);
  graph.set_rootId(40);
  Bytes expected;
  // The library record comes ahead of the class that needs it, although its id is the higher one
  // because the root has already taken 1.
  expected.header(1).lib(2);
  expected.u8(5).i32(1).str("TesselFramework.AssetData").i32(2).str("m_AssetName").str("m_AbIndex");
  expected.u8(1).u8(0).u8(8).i32(2).string(3, "logo").i32(3).u8(11);
  EXPECT_EQ(NrbfWriter::Write(graph), expected.data);
}

TEST(NrbfWriterTest, BuildsAGraphFromScratchWithPrimitiveArraysAndLongNullRuns) {
  // References are plain ids, so the root can name the arrays before they are put into the graph.
  const NrbfRef rootRef{1}, numbersRef{2}, namesRef{3};
  NrbfArray numbers{NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Double), {1.5, -2.0}};
  // 300 empty items with the last one replaced below leave a run of 299 nulls, more than a
  // one-byte count can hold.
  NrbfArray names{NrbfMemberType::OfString(), std::vector<NrbfValue>(300)};
  names.items.back() = std::string("last");
  NrbfClass root{"Demo.Root", "Demo", {}};
  root.members.push_back({"flag", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Boolean), true});
  root.members.push_back(
      {"numbers", NrbfMemberType::OfPrimitiveArray(NrbfPrimitiveType::Double), numbersRef});
  root.members.push_back({"names", NrbfMemberType::OfStringArray(), namesRef});
  // A member that points back at its own object; writing must not follow it without end.
  root.members.push_back({"self", NrbfMemberType::OfClass("Demo.Root", "Demo"), rootRef});
  NrbfGraph graph;
  graph.Put(rootRef.id, root);
  graph.Put(numbersRef.id, numbers);
  graph.Put(namesRef.id, names);
  graph.set_rootId(rootRef.id);

  std::string error;
  auto bytes = NrbfWriter::Write(graph, &error);
  ASSERT_TRUE(bytes) << error;
  auto back = NrbfReader::Read(*bytes, &error);
  ASSERT_TRUE(back) << error;
  const NrbfClass* r = back->root();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(std::get<bool>(Member(*r, "flag")));
  EXPECT_EQ(back->AsArray(Member(*r, "numbers"))->items, numbers.items);
  const NrbfArray* readNames = back->AsArray(Member(*r, "names"));
  ASSERT_NE(readNames, nullptr);
  EXPECT_EQ(readNames->items, names.items);
  EXPECT_EQ(back->AsClass(Member(*r, "self")), r);  // a loop is just a pointer
}

TEST(NrbfWriterTest, RefusesGraphsThatDoNotMatchTheirTypes) {
  // Holds one member whose value does not fit its declared type; the text names the case in a
  // failed check.
  struct Case {
    const char* what;
    NrbfMember member;
  };
  const Case cases[] = {
      {"string member holding a number", {"a", NrbfMemberType::OfString(), int32_t{3}}},
      {"primitive of the wrong width",
       {"a", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int64), int32_t{3}}},
      {"pointer at nothing", {"a", NrbfMemberType::OfClass("X", "L"), NrbfRef{42}}},
      {"unsupported primitive",
       {"a", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Decimal), int32_t{1}}},
  };
  for (const Case& c : cases) {
    NrbfGraph graph;
    graph.Add(NrbfClass{"X", "L", {c.member}});
    std::string error;
    EXPECT_FALSE(NrbfWriter::Write(graph, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // An empty graph has no root object to write, and the error argument may be left out.
  EXPECT_FALSE(NrbfWriter::Write(NrbfGraph{}));
}

TEST(NrbfReaderTest, EveryTruncationIsRejected) {
  const std::vector<uint8_t> full = AssetTableStream();
  // Tries each length from nothing up to one byte short of the whole, where just the end record is
  // missing. The prefix is copied, so the reader gets a buffer that really ends there.
  for (size_t n = 0; n < full.size(); ++n) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + n);
    EXPECT_FALSE(NrbfReader::Read(cut)) << "prefix of " << n << " bytes";
  }
}

TEST(NrbfReaderTest, RejectsWhatIsNotAKnownShape) {
  // The first number is maxBytes, 65536; the last limits nesting and is kept low so that a short
  // stream can exceed it.
  const NrbfReader::Limits small{1 << 16, 1000, 4};
  struct Case {
    const char* what;
    std::vector<uint8_t> stream;
  };
  // Wraps a body in a valid header with root 1, library 2 and an end record, so that the body
  // alone is what the reader has to refuse.
  auto simple = [](auto&& body) {
    Bytes b;
    b.header().lib(2);
    body(b);
    return b.u8(11).data;
  };
  const Case cases[] = {
      {"no header", Bytes().u8(12).i32(2).str(kLib).u8(11).data},
      {"other version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).u8(11).data},
      {"method call record", simple([](Bytes& b) { b.u8(21).i32(0); })},
      {"system class record", simple([](Bytes& b) { b.u8(4).i32(1).str("System.Object").i32(0); })},
      {"object-typed member",
       simple([](Bytes& b) { b.u8(5).i32(1).str("C").i32(1).str("o").u8(2).i32(2).u8(10); })},
      {"decimal member",
       simple([](Bytes& b) { b.u8(5).i32(1).str("C").i32(1).str("d").u8(0).u8(5).i32(2); })},
      {"unknown library", simple([](Bytes& b) { b.u8(5).i32(1).str("C").i32(0).i32(7); })},
      {"reference to nothing", simple([](Bytes& b) {
         // No record in the stream defines id 99, which can be known only once the whole stream
         // has been read.
         stringHolder(b, 1);
         b.ref(99);
       })},
      {"string member pointing at a class", simple([](Bytes& b) {
         // Id 1 does exist, but it is the class itself and so no value for a string member.
         stringHolder(b, 1);
         b.ref(1);
       })},
      {"id used twice", simple([](Bytes& b) {
         // The string claims id 1, which its own holder already has.
         stringHolder(b, 1);
         b.string(1, "x");
       })},
      {"object id 0", simple([](Bytes& b) { b.u8(5).i32(0).str("C").i32(0).i32(2); })},
      {"string longer than the stream", simple([](Bytes& b) {
         // FF FF 03 decodes to 127 + 127 * 128 + 3 * 16384 = 65535, while a single byte is left in
         // the stream.
         stringHolder(b, 1);
         b.u8(6).i32(3).u8(0xFF).u8(0xFF).u8(0x03);
       })},
      {"five-byte length beyond 31 bits", simple([](Bytes& b) {
         // Four full groups give 28 bits and the final 0F adds four more, which makes 0xFFFFFFFF,
         // too large for a signed 32-bit length.
         stringHolder(b, 1);
         b.u8(6).i32(3).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F);
       })},
      {"member count beyond the stream",
       simple([](Bytes& b) { b.u8(5).i32(1).str("C").i32(1 << 30); })},
      {"negative array length", simple([](Bytes& b) { b.u8(17).i32(1).i32(-1); })},
      {"null run past the array's end",
       simple([](Bytes& b) { b.u8(17).i32(1).i32(2).u8(13).u8(3); })},
      {"empty null run",
       simple([](Bytes& b) { b.u8(17).i32(1).i32(2).u8(13).u8(0).u8(13).u8(2); })},
      {"huge array of nulls",
       simple([](Bytes& b) { b.u8(17).i32(1).i32(INT32_MAX).u8(14).i32(INT32_MAX); })},
      {"primitive array longer than the stream",
       simple([](Bytes& b) { b.u8(15).i32(1).i32(1000).u8(9); })},
      {"multi-dimension array",
       simple([](Bytes& b) { b.u8(7).i32(1).u8(2).i32(2).i32(1).i32(1).u8(1); })},
      {"jagged array", simple([](Bytes& b) { b.u8(7).i32(1).u8(0).i32(1).i32(1).u8(6); })},
      {"boolean that is 2",
       simple([](Bytes& b) { b.u8(5).i32(1).str("C").i32(1).str("f").u8(0).u8(1).i32(2).u8(2); })},
      {"class record reusing unknown metadata", simple([](Bytes& b) { b.u8(1).i32(1).i32(5); })},
      {"root missing", Bytes().header(5).lib(2).string(1, "x").u8(11).data},
      {"root is a string", Bytes().header(1).string(1, "x").u8(11).data},
      {"objects nested too deep", simple([](Bytes& b) {
         // Each class is opened as the value of the one before it, giving eight levels against the
         // limit of four; the null after the loop fills the innermost member.
         for (int i = 1; i <= 8; ++i) {
           b.u8(5).i32(i).str("N").i32(1).str("n").u8(4).str("N").i32(2).i32(2);
         }
         b.u8(10);
       })},
      {"no message end", Bytes().header().lib(2).data},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(c.stream, small, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // One byte more than the limit allows. The null error pointer shows that a refusal also works
  // when no reason is wanted.
  std::vector<uint8_t> oversized(small.maxBytes + 1, 0);
  EXPECT_FALSE(NrbfReader::Read(oversized, small, nullptr));
}

TEST(NrbfReaderTest, AcceptsObjectsWrittenInPlaceWithinTheDepthLimit) {
  Bytes b;
  b.header().lib(2);
  // Three classes, each written in place as the member of the one before, stay within the nesting
  // limit of four.
  for (int i = 1; i <= 3; ++i)
    b.u8(5).i32(i).str("N").i32(1).str("n").u8(4).str("N").i32(2).i32(2);
  // The null belongs to the innermost class, which completes all three at once; the end record
  // follows.
  b.u8(10).u8(11);
  auto graph = NrbfReader::Read(b.data, NrbfReader::Limits{1 << 16, 1000, 4}, nullptr);
  ASSERT_TRUE(graph);
  EXPECT_EQ(Describe(*graph), "N{n=N{n=N{n=null;};};}");
}

}  // namespace
}  // namespace TesselFramework
