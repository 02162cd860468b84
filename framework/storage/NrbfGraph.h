#pragma once
// An object graph in the binary remoting format (MS-NRBF), as plain data.
//
// The reader (NrbfReader) turns a stream into this graph and the writer (NrbfWriter) turns the
// graph back into a stream. Nothing here makes objects of the classes named in a stream: class
// instances stay records of named members, and callers map the ones they know by class name
// (the asset table does). Only the shapes that the asset table files use are supported:
// class instances with typed members, strings, single-dimension arrays of strings, primitives
// or class instances, and nulls.
//
// Objects that others point at (class instances and arrays) live in the graph under their object
// id; a member or element that points at one holds an NrbfRef. Strings are stored in place.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace TesselFramework {

// The record kinds of the format (one byte each).
enum class NrbfRecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// How a member's type is described.
enum class NrbfBinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,  // a class of a named library (also arrays of such classes)
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// Whether the reader and writer handle this primitive (the fixed-size numbers and booleans).
bool NrbfIsSupportedPrimitive(NrbfPrimitiveType type);
// Its size in bytes in the stream; 0 for unsupported ones.
size_t NrbfPrimitiveSize(NrbfPrimitiveType type);

// A pointer at a class instance or an array of the graph.
struct NrbfRef {
  int32_t id = 0;
  bool operator==(const NrbfRef&) const = default;
};

// A member or element value. std::monostate is null.
using NrbfValue = std::variant<std::monostate, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t,
                               uint32_t, int64_t, uint64_t, float, double, std::string, NrbfRef>;

// The type of a member, or of an array's elements.
struct NrbfMemberType {
  NrbfBinaryType binaryType = NrbfBinaryType::String;
  NrbfPrimitiveType primitive = NrbfPrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                                  // Class
  std::string library;                                    // Class: the library's name

  static NrbfMemberType OfPrimitive(NrbfPrimitiveType type);
  static NrbfMemberType OfString();
  static NrbfMemberType OfClass(std::string className, std::string library);
  static NrbfMemberType OfStringArray();
  static NrbfMemberType OfPrimitiveArray(NrbfPrimitiveType type);
  bool operator==(const NrbfMemberType&) const = default;
};

struct NrbfMember {
  std::string name;
  NrbfMemberType type;
  NrbfValue value;
};

// An instance of a named class: its members in stream order.
struct NrbfClass {
  std::string name;     // full class name, "Namespace.Class" (nested: "Outer+Inner")
  std::string library;  // the library (assembly) name
  std::vector<NrbfMember> members;

  // The member of that name, or null.
  const NrbfMember* Find(std::string_view memberName) const;
};

// A single-dimension array; elementType is String, Primitive or Class.
struct NrbfArray {
  NrbfMemberType elementType;
  std::vector<NrbfValue> items;
};

class NrbfGraph {
 public:
  using Object = std::variant<NrbfClass, NrbfArray>;

  int32_t rootId() const { return m_RootId; }
  void set_rootId(int32_t id) { m_RootId = id; }

  // Adds an object under the next free id and returns a pointer at it.
  NrbfRef Add(Object object);
  // Adds or replaces the object under a given id (ids are never 0).
  void Put(int32_t id, Object object);

  const Object* Find(int32_t id) const;
  const NrbfClass* FindClass(int32_t id) const;
  const NrbfArray* FindArray(int32_t id) const;
  // The class instance or array that a value points at; null for any other value.
  const NrbfClass* AsClass(const NrbfValue& value) const;
  const NrbfArray* AsArray(const NrbfValue& value) const;
  const NrbfClass* root() const { return FindClass(m_RootId); }

  const std::map<int32_t, Object>& objects() const { return m_Objects; }

 private:
  int32_t m_RootId = 0;
  std::map<int32_t, Object> m_Objects;
};

}  // namespace TesselFramework
