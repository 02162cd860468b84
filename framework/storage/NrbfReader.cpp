/*
 * Decodes a binary remoting stream into an NrbfGraph in two phases. Parse first walks the records
 * in stream order, recursing into objects that sit inside members or elements, and files objects,
 * strings, libraries and class descriptions under their ids. References may point forward, so they
 * stay bare ids until Resolve replaces those to strings, checks the others and moves the objects
 * into the graph. A broken rule ends in Fail, whose exception Read turns into an empty result with
 * a message. A Parser serves one stream, as its position, id tables and value budget are never
 * reset.
 */
#include "framework/storage/NrbfReader.h"

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

namespace TesselFramework {
namespace {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a full class record says about its class; later records of the class refer to it by id.
struct ClassMeta {
  std::string name;
  std::string library;
  // Parallel to memberTypes: index i of both describes one member, and ReadClassValues relies on
  // their equal length.
  std::vector<std::string> memberNames;
  std::vector<NrbfMemberType> memberTypes;
};

class Parser {
 public:
  Parser(std::span<const uint8_t> data, const NrbfReader::Limits& limits)
      : m_Data(data), m_Limits(limits), m_Budget(limits.maxValues) {}

  NrbfGraph Parse() {
    if (ReadByte() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
      Fail("no stream header");
    }
    const int32_t rootId = ReadInt32();
    ReadInt32();  // header id: unused
    const int32_t major = ReadInt32();
    const int32_t minor = ReadInt32();
    if (major != 1 || minor != 0) Fail("unknown format version");

    // The value that ReadObject returns is dropped here, since a top-level object has already
    // stored itself under its id. A stream without MessageEnd fails when ReadByte runs out, and
    // bytes after that record are not read.
    for (;;) {
      const auto type = static_cast<NrbfRecordType>(ReadByte());
      if (type == NrbfRecordType::MessageEnd) break;
      // Libraries are taken only here, between top-level objects, and a class can name one only
      // after its record has been read.
      if (type == NrbfRecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(type)) Fail("unsupported record " + std::to_string(int(type)));
      ReadObject(type, 0);
    }
    return Resolve(rootId);
  }

 private:
  // --- Bytes ---
  [[noreturn]] void Fail(const std::string& what) const {
    // The position is where reading stood, often just past the offending field. For failures in
    // Resolve it is past MessageEnd and does not locate the object.
    throw Malformed(what + " at byte " + std::to_string(m_Pos));
  }

  size_t Remaining() const { return m_Data.size() - m_Pos; }

  void Need(size_t count) const {
    // Compares with what is left instead of adding to m_Pos, so a huge count cannot wrap around.
    if (count > Remaining()) Fail("stream ends early");
  }

  uint8_t ReadByte() {
    Need(1);
    return m_Data[m_Pos++];
  }

  template <class T>
  T ReadRaw() {
    Need(sizeof(T));
    T value;
    std::memcpy(&value, m_Data.data() + m_Pos, sizeof(T));  // the format and the host: little end
    m_Pos += sizeof(T);
    return value;
  }

  int32_t ReadInt32() { return ReadRaw<int32_t>(); }

  // A count or length: not negative, and each unit takes at least `unitBytes` of what remains.
  int32_t ReadCount(size_t unitBytes) {
    const int32_t count = ReadInt32();
    if (count < 0) Fail("negative length");
    // With unitBytes 2 and 10 bytes left, a count of 5 passes and 6 fails. A unit of 0 skips the
    // test, for lengths that the stream size does not bound.
    if (unitBytes > 0 && static_cast<size_t>(count) > Remaining() / unitBytes) {
      Fail("length beyond the stream");
    }
    return count;
  }

  // A length-prefixed UTF-8 string: the byte length in 7-bit groups, at most five of them.
  std::string ReadString() {
    uint32_t length = 0;
    // Low group first, with the top bit of a byte meaning that more follow: 0xAC 0x02 gives 44 +
    // (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("string length too long");
      const uint8_t b = ReadByte();
      // The fifth byte may add only bits 28 to 30, and its continue bit is refused too, so a
      // length stays below 2^31.
      if (shift == 28 && (b & 0xF8) != 0) Fail("string length too long");
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    Need(length);
    std::string text(reinterpret_cast<const char*>(m_Data.data() + m_Pos), length);
    m_Pos += length;
    return text;
  }

  // One budget covers the members and elements of the whole stream. Callers spend before they
  // reserve room for values, so a claimed size is refused before memory is taken for it.
  void Spend(size_t values) {
    if (values > m_Budget) Fail("too many values");
    m_Budget -= values;
  }

  // --- Ids and libraries ---
  void ClaimId(int32_t id) {
    if (id == 0) Fail("object id 0");
    // Strings, arrays and class instances share this one set of ids, while library ids are kept
    // apart in m_Libraries. Because ids are unique, the later emplace calls into m_Meta and
    // m_Objects always insert.
    if (!m_Ids.insert(id).second) Fail("object id " + std::to_string(id) + " used twice");
  }

  void ReadLibrary() {
    const int32_t id = ReadInt32();
    std::string name = ReadString();
    if (!m_Libraries.emplace(id, std::move(name)).second) Fail("library id used twice");
  }

  const std::string& Library(int32_t id) const {
    auto it = m_Libraries.find(id);
    if (it == m_Libraries.end()) Fail("unknown library " + std::to_string(id));
    return it->second;
  }

  NrbfPrimitiveType ReadPrimitiveType() {
    const auto type = static_cast<NrbfPrimitiveType>(ReadByte());
    // Refusing the type here guarantees a size other than 0 when ReadArrayItems divides by it.
    if (!NrbfIsSupportedPrimitive(type)) Fail("unsupported primitive " + std::to_string(int(type)));
    return type;
  }

  // --- Values ---
  NrbfValue ReadPrimitive(NrbfPrimitiveType type) {
    // Each case gives the exact C++ type, so an Int16 sits in the variant as int16_t and must be
    // taken out as that.
    switch (type) {
      case NrbfPrimitiveType::Boolean: {
        const uint8_t b = ReadByte();
        if (b > 1) Fail("boolean neither 0 nor 1");
        return b == 1;
      }
      case NrbfPrimitiveType::Byte:
        return ReadRaw<uint8_t>();
      case NrbfPrimitiveType::SByte:
        return ReadRaw<int8_t>();
      case NrbfPrimitiveType::Int16:
        return ReadRaw<int16_t>();
      case NrbfPrimitiveType::UInt16:
        return ReadRaw<uint16_t>();
      case NrbfPrimitiveType::Int32:
        return ReadRaw<int32_t>();
      case NrbfPrimitiveType::UInt32:
        return ReadRaw<uint32_t>();
      case NrbfPrimitiveType::Int64:
        return ReadRaw<int64_t>();
      case NrbfPrimitiveType::UInt64:
        return ReadRaw<uint64_t>();
      case NrbfPrimitiveType::Single:
        return ReadRaw<float>();
      case NrbfPrimitiveType::Double:
        return ReadRaw<double>();
      default:
        Fail("unsupported primitive");
    }
  }

  static bool IsObjectRecord(NrbfRecordType type) {
    switch (type) {
      case NrbfRecordType::ClassWithMembersAndTypes:
      case NrbfRecordType::ClassWithId:
      case NrbfRecordType::BinaryObjectString:
      case NrbfRecordType::BinaryArray:
      case NrbfRecordType::ArraySingleString:
      case NrbfRecordType::ArraySinglePrimitive:
        return true;
      default:
        return false;
    }
  }

  // A member or element that is not a primitive: null, a reference, or an object in place.
  NrbfValue ReadReferenceValue(NrbfRecordType type, int depth) {
    // Runs of nulls are not accepted here; only ReadArrayItems, which knows how many elements are
    // left, reads them.
    if (type == NrbfRecordType::ObjectNull) return std::monostate{};
    if (type == NrbfRecordType::MemberReference) {
      const int32_t id = ReadInt32();
      if (id == 0) Fail("reference to id 0");
      // The target may not have been read yet, so its existence is checked in Resolve.
      return NrbfRef{id};
    }
    if (!IsObjectRecord(type)) Fail("unexpected record " + std::to_string(int(type)));
    return ReadObject(type, depth + 1);
  }

  // An object record; gives its value (the string itself, or a pointer at the object).
  NrbfValue ReadObject(NrbfRecordType type, int depth) {
    // Bounds the recursion, and with it the call stack. Top-level objects have depth 0, so with a
    // maxDepth of 2 an object at depth 3 fails.
    if (depth > m_Limits.maxDepth) Fail("objects nested too deep");
    switch (type) {
      case NrbfRecordType::BinaryObjectString: {
        const int32_t id = ReadInt32();
        ClaimId(id);
        std::string text = ReadString();
        // Kept so that references to this id can later be replaced by the text; strings never
        // enter m_Objects.
        m_Strings[id] = text;
        return text;
      }
      case NrbfRecordType::ClassWithMembersAndTypes:
        return ReadClassWithMembersAndTypes(depth);
      case NrbfRecordType::ClassWithId: {
        const int32_t id = ReadInt32();
        const int32_t metadataId = ReadInt32();
        ClaimId(id);
        // Only full class records are in m_Meta, so metadataId must name one of those and not
        // another ClassWithId.
        auto it = m_Meta.find(metadataId);
        if (it == m_Meta.end()) Fail("class metadata " + std::to_string(metadataId) + " unknown");
        ReadClassValues(id, it->second, depth);
        return NrbfRef{id};
      }
      case NrbfRecordType::BinaryArray:
        return ReadBinaryArray(depth);
      case NrbfRecordType::ArraySingleString: {
        const int32_t id = ReadInt32();
        ClaimId(id);
        // The unit is 0 because a run of nulls covers many elements in a few bytes, so the length
        // may rightly exceed the bytes left.
        const int32_t length = ReadCount(0);
        ReadArrayItems(id, NrbfMemberType::OfString(), length, depth);
        return NrbfRef{id};
      }
      case NrbfRecordType::ArraySinglePrimitive: {
        const int32_t id = ReadInt32();
        ClaimId(id);
        const int32_t length = ReadInt32();
        if (length < 0) Fail("negative length");
        ReadArrayItems(id, NrbfMemberType::OfPrimitive(ReadPrimitiveType()), length, depth);
        return NrbfRef{id};
      }
      default:
        Fail("unsupported record " + std::to_string(int(type)));
    }
  }

  NrbfValue ReadClassWithMembersAndTypes(int depth) {
    const int32_t id = ReadInt32();
    ClaimId(id);
    ClassMeta meta;
    meta.name = ReadString();
    const int32_t count = ReadCount(2);  // each member has a name and a type byte at least
    meta.memberNames.reserve(count);
    for (int32_t i = 0; i < count; ++i)
      meta.memberNames.push_back(ReadString());
    Need(static_cast<size_t>(count));
    // The stream lists the type bytes of all members first and then their extra details in the
    // same order, hence the separate loops. For an Int32 and a String member that is two type
    // bytes, then the primitive byte of the Int32, and nothing more for the String.
    std::vector<NrbfBinaryType> binaryTypes;
    for (int32_t i = 0; i < count; ++i)
      binaryTypes.push_back(NrbfBinaryType(ReadByte()));
    for (NrbfBinaryType binaryType : binaryTypes) {
      NrbfMemberType type;
      type.binaryType = binaryType;
      switch (binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
          type.primitive = ReadPrimitiveType();
          break;
        case NrbfBinaryType::Class:
          type.className = ReadString();
          type.library = Library(ReadInt32());
          break;
        case NrbfBinaryType::String:
        case NrbfBinaryType::StringArray:
          break;
        default:
          Fail("unsupported member type " + std::to_string(int(binaryType)));
      }
      meta.memberTypes.push_back(std::move(type));
    }
    meta.library = Library(ReadInt32());
    // Stored before the values are read, because a nested member may be a ClassWithId of this same
    // class. The reference stays valid while nested classes add entries, as std::map does not move
    // its nodes.
    const ClassMeta& stored = m_Meta.emplace(id, std::move(meta)).first->second;
    ReadClassValues(id, stored, depth);
    return NrbfRef{id};
  }

  void ReadClassValues(int32_t id, const ClassMeta& meta, int depth) {
    Spend(meta.memberNames.size());
    NrbfClass object;
    object.name = meta.name;
    object.library = meta.library;
    object.members.reserve(meta.memberNames.size());
    for (size_t i = 0; i < meta.memberNames.size(); ++i) {
      const NrbfMemberType& type = meta.memberTypes[i];
      NrbfValue value;
      // Primitive members have no record byte, their raw bytes follow directly; the other kinds
      // begin with a record type.
      if (type.binaryType == NrbfBinaryType::Primitive) {
        value = ReadPrimitive(type.primitive);
      } else {
        value = ReadReferenceValue(static_cast<NrbfRecordType>(ReadByte()), depth);
      }
      object.members.push_back(NrbfMember{meta.memberNames[i], type, std::move(value)});
    }
    m_Objects.emplace(id, std::move(object));
  }

  NrbfValue ReadBinaryArray(int depth) {
    const int32_t id = ReadInt32();
    ClaimId(id);
    if (ReadByte() != 0) Fail("only single-dimension arrays are supported");
    if (ReadInt32() != 1) Fail("array rank is not 1");
    const int32_t length = ReadInt32();
    if (length < 0) Fail("negative length");
    NrbfMemberType type;
    type.binaryType = static_cast<NrbfBinaryType>(ReadByte());
    switch (type.binaryType) {
      case NrbfBinaryType::Primitive:
        type.primitive = ReadPrimitiveType();
        break;
      case NrbfBinaryType::String:
        break;
      case NrbfBinaryType::Class:
        type.className = ReadString();
        type.library = Library(ReadInt32());
        break;
      default:
        Fail("unsupported array element type " + std::to_string(int(type.binaryType)));
    }
    ReadArrayItems(id, std::move(type), length, depth);
    return NrbfRef{id};
  }

  void ReadArrayItems(int32_t id, NrbfMemberType elementType, int32_t length, int depth) {
    NrbfArray array;
    const size_t count = static_cast<size_t>(length);
    if (elementType.binaryType == NrbfBinaryType::Primitive) {
      const size_t size = NrbfPrimitiveSize(elementType.primitive);
      // With Int32 elements and 10 bytes left, 10 / 4 allows a length of 2 at most.
      if (count > Remaining() / size) Fail("length beyond the stream");
      Spend(count);
      array.items.reserve(count);
      for (size_t i = 0; i < count; ++i)
        array.items.push_back(ReadPrimitive(elementType.primitive));
    } else {
      // Runs of nulls take a few bytes for any number of elements, so the budget is what bounds
      // the memory here, not the stream length.
      Spend(count);
      // An element outside a null run takes at least one byte, so reserving more could be waste: a
      // length of 1000000 with 20 bytes left reserves 20.
      array.items.reserve(std::min(count, Remaining()));
      while (array.items.size() < count) {
        const auto type = static_cast<NrbfRecordType>(ReadByte());
        size_t nulls = 0;
        if (type == NrbfRecordType::ObjectNullMultiple256) {
          nulls = ReadByte();
        } else if (type == NrbfRecordType::ObjectNullMultiple) {
          const int32_t n = ReadInt32();
          if (n < 0) Fail("negative null count");
          nulls = static_cast<size_t>(n);
        } else {
          array.items.push_back(ReadReferenceValue(type, depth));
          continue;
        }
        // In an array of 5 with 2 elements read, a run of 3 fits and one of 4 fails. An empty run
        // is refused because it would make no progress.
        if (nulls == 0 || nulls > count - array.items.size()) Fail("null run beyond the array");
        array.items.resize(array.items.size() + nulls);
      }
    }
    array.elementType = std::move(elementType);
    m_Objects.emplace(id, std::move(array));
  }

  // --- After the last record: references and types ---
  void ResolveValue(NrbfValue& value) {
    NrbfRef* ref = std::get_if<NrbfRef>(&value);
    if (ref == nullptr) return;
    // A reference to a string becomes a copy of its text, so in a finished graph the references
    // point only at class instances and arrays.
    auto text = m_Strings.find(ref->id);
    if (text != m_Strings.end()) {
      value = text->second;
      return;
    }
    if (m_Objects.count(ref->id) == 0)
      Fail("reference to missing object " + std::to_string(ref->id));
  }

  const NrbfArray* ArrayAt(const NrbfValue& value) const {
    const NrbfRef* ref = std::get_if<NrbfRef>(&value);
    if (ref == nullptr) return nullptr;
    // ResolveValue must have run on the value first, since it fails for missing ids; at() would
    // throw std::out_of_range instead, which Read does not catch.
    return std::get_if<NrbfArray>(&m_Objects.at(ref->id));
  }

  bool IsClassRef(const NrbfValue& value) const {
    const NrbfRef* ref = std::get_if<NrbfRef>(&value);
    return ref != nullptr && std::holds_alternative<NrbfClass>(m_Objects.at(ref->id));
  }

  void CheckMember(const NrbfMember& member) const {
    const NrbfValue& value = member.value;
    if (std::holds_alternative<std::monostate>(value)) {
      if (member.type.binaryType == NrbfBinaryType::Primitive) Fail("null primitive");
      return;
    }
    bool ok = true;
    switch (member.type.binaryType) {
      case NrbfBinaryType::Primitive:
        break;  // read as its type
      case NrbfBinaryType::String:
        ok = std::holds_alternative<std::string>(value);
        break;
      case NrbfBinaryType::Class:
        // An instance and an array both pass, because Class also describes members that hold
        // arrays of such classes. Class names are not compared.
        ok = std::holds_alternative<NrbfRef>(value);
        break;
      case NrbfBinaryType::StringArray: {
        const NrbfArray* array = ArrayAt(value);
        ok = array != nullptr && array->elementType.binaryType == NrbfBinaryType::String;
        break;
      }
      case NrbfBinaryType::PrimitiveArray: {
        const NrbfArray* array = ArrayAt(value);
        ok = array != nullptr && array->elementType.binaryType == NrbfBinaryType::Primitive &&
             array->elementType.primitive == member.type.primitive;
        break;
      }
      default:
        ok = false;
    }
    if (!ok) Fail("member " + member.name + " does not hold its declared type");
  }

  void CheckItem(const NrbfMemberType& elementType, const NrbfValue& value) const {
    if (elementType.binaryType == NrbfBinaryType::Primitive) return;
    if (std::holds_alternative<std::monostate>(value)) return;
    // Stricter than for a Class member: an element of a Class array must be an instance, and an
    // array there fails.
    const bool ok = elementType.binaryType == NrbfBinaryType::String
                        ? std::holds_alternative<std::string>(value)
                        : IsClassRef(value);
    if (!ok) Fail("array element does not hold the array's type");
  }

  NrbfGraph Resolve(int32_t rootId) {
    // References are settled before types are checked, because CheckMember and CheckItem expect
    // strings in place and look up the remaining ids without a test of their own.
    for (auto& [id, object] : m_Objects) {
      if (auto* cls = std::get_if<NrbfClass>(&object)) {
        for (NrbfMember& member : cls->members)
          ResolveValue(member.value);
      } else {
        for (NrbfValue& item : std::get<NrbfArray>(object).items)
          ResolveValue(item);
      }
    }
    for (const auto& [id, object] : m_Objects) {
      if (const auto* cls = std::get_if<NrbfClass>(&object)) {
        for (const NrbfMember& member : cls->members)
          CheckMember(member);
      } else {
        const NrbfArray& array = std::get<NrbfArray>(object);
        for (const NrbfValue& item : array.items)
          CheckItem(array.elementType, item);
      }
    }
    // A root id that names a string fails here too. An array passes, and NrbfGraph::root() then
    // gives null.
    if (m_Objects.count(rootId) == 0) Fail("the root object is missing");
    NrbfGraph graph;
    graph.set_rootId(rootId);
    for (auto& [id, object] : m_Objects)
      graph.Put(id, std::move(object));
    return graph;
  }

  std::span<const uint8_t> m_Data;
  size_t m_Pos = 0;
  const NrbfReader::Limits& m_Limits;
  size_t m_Budget;
  std::set<int32_t> m_Ids;
  std::map<int32_t, std::string> m_Libraries;
  std::map<int32_t, ClassMeta> m_Meta;
  std::map<int32_t, std::string> m_Strings;
  std::map<int32_t, NrbfGraph::Object> m_Objects;
};

}  // namespace

std::optional<NrbfGraph> NrbfReader::Read(std::span<const uint8_t> data, std::string* error) {
  return Read(data, Limits{}, error);
}

std::optional<NrbfGraph> NrbfReader::Read(std::span<const uint8_t> data, const Limits& limits,
                                          std::string* error) {
  if (data.size() > limits.maxBytes) {
    if (error != nullptr)
      *error = "stream longer than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  // The error text is written only on failure, so after a success the caller's string keeps what
  // it held.
  try {
    return Parser(data, limits).Parse();
  } catch (const Malformed& e) {
    if (error != nullptr) *error = e.what();
  } catch (const std::bad_alloc&) {
    if (error != nullptr) *error = "out of memory";
  }
  return std::nullopt;
}

}  // namespace TesselFramework
