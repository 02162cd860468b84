/*
 * Turns an object graph into one byte stream by walking it breadth first. Emit writes the header,
 * gives the root the first id and then works through a queue; writing an object's members or
 * elements queues the objects they point at, so records stay flat and cycles end. Objects,
 * libraries and strings draw their ids from one counter, which makes the order of calls part of
 * the output. A library has to be written before the record that names it, and a class's full
 * record before the short ones that refer to it. A failure at any depth throws Unwritable, which
 * Write turns into an empty result and a message.
 */
#include "framework/storage/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>

namespace TesselFramework {
namespace {

// Thrown from any depth of the emitter and caught only in Write; other exceptions, such as a
// failed allocation, pass through to the caller.
struct Unwritable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The parts of a class record that a later record of the same class may reuse by id.
struct MetaKey {
  std::string name;
  std::string library;
  // Runs parallel to types, both in member order, so the same members in another order make a
  // different key.
  std::vector<std::string> names;
  std::vector<NrbfMemberType> types;

  // Orders the keys of m_Meta. The member types take part because two objects may share a class
  // name and member names yet declare, say, Int32 in one and Int64 in the other; each of these
  // shapes then needs a full record of its own.
  auto operator<=>(const MetaKey& o) const {
    if (auto c = name <=> o.name; c != 0) return c;
    if (auto c = library <=> o.library; c != 0) return c;
    if (auto c = names <=> o.names; c != 0) return c;
    // Settled before the loop, which indexes both lists by the same i.
    if (types.size() != o.types.size()) return types.size() <=> o.types.size();
    for (size_t i = 0; i < types.size(); ++i) {
      const NrbfMemberType& a = types[i];
      const NrbfMemberType& b = o.types[i];
      if (auto c = a.binaryType <=> b.binaryType; c != 0) return c;
      if (auto c = a.primitive <=> b.primitive; c != 0) return c;
      if (auto c = a.className <=> b.className; c != 0) return c;
      if (auto c = a.library <=> b.library; c != 0) return c;
    }
    return std::strong_ordering::equal;
  }
  // A hand-written <=> does not bring == with it, so equality is spelled out through the same
  // comparison.
  bool operator==(const MetaKey& o) const { return (*this <=> o) == 0; }
};

// Serves one stream: it keeps a reference to the graph, which must outlive it, and Emit moves the
// buffer out at the end.
class Emitter {
 public:
  explicit Emitter(const NrbfGraph& graph) : m_Graph(graph) {}

  std::vector<uint8_t> Emit() {
    const int32_t root = m_Graph.rootId();
    if (m_Graph.Find(root) == nullptr) throw Unwritable("the root object is missing");
    Record(NrbfRecordType::SerializedStreamHeader);
    // The first id handed out, so the root becomes 1 even if its graph id is 42. The three numbers
    // after it complete the header: header id -1, major version 1, minor version 0.
    Int32(Schedule(root));
    Int32(-1);
    Int32(1);
    Int32(0);
    while (!m_Queue.empty()) {
      const int32_t id = m_Queue.front();
      m_Queue.pop_front();
      // Dereferenced without a check because an id enters the queue only after Find succeeded for
      // it, in Emit for the root and in Reference for the rest.
      const NrbfGraph::Object& object = *m_Graph.Find(id);
      if (const auto* cls = std::get_if<NrbfClass>(&object)) {
        WriteClass(m_StreamIds.at(id), *cls);
      } else {
        WriteArray(m_StreamIds.at(id), std::get<NrbfArray>(object));
      }
    }
    Record(NrbfRecordType::MessageEnd);
    return std::move(m_Out);
  }

 private:
  // --- Bytes ---
  void Byte(uint8_t b) { m_Out.push_back(b); }
  void Record(NrbfRecordType type) { Byte(static_cast<uint8_t>(type)); }

  // Copies the value's bytes in the machine's own order, which on a little-endian machine is the
  // order the format uses.
  template <class T>
  void Raw(T value) {
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    m_Out.insert(m_Out.end(), bytes, bytes + sizeof(T));
  }

  void Int32(int32_t value) { Raw(value); }

  // Lengths in the format are signed 32-bit numbers, so a larger size is refused before the cast
  // could wrap it.
  void Count(size_t count) {
    if (count > static_cast<size_t>(INT32_MAX)) throw Unwritable("too many elements");
    Int32(static_cast<int32_t>(count));
  }

  void String(const std::string& text) {
    if (text.size() > static_cast<size_t>(INT32_MAX)) throw Unwritable("string too long");
    uint32_t length = static_cast<uint32_t>(text.size());
    // The byte length goes out seven bits at a time, lowest first, with the high bit set while
    // more follow. 300 gives 0xAC (44 plus the high bit) and then 0x02. The test comes last so
    // that an empty string still writes its single 0 byte.
    do {
      uint8_t b = length & 0x7F;
      length >>= 7;
      if (length != 0) b |= 0x80;
      Byte(b);
    } while (length != 0);
    m_Out.insert(m_Out.end(), text.begin(), text.end());
  }

  // --- Ids, libraries, scheduling ---
  // Ids in the stream are handed out in writing order (the root is 1), whatever the graph's ids.
  int32_t NewId() {
    // Stopping here keeps the increment below from overflowing.
    if (m_NextId == INT32_MAX) throw Unwritable("out of object ids");
    return m_NextId++;
  }

  // Writes a whole library record the first time a name is seen, so it may only be called between
  // records; a call after another record has begun would put these bytes in its middle.
  int32_t LibraryId(const std::string& name) {
    auto it = m_Libraries.find(name);
    if (it != m_Libraries.end()) return it->second;
    const int32_t id = NewId();
    m_Libraries.emplace(name, id);
    Record(NrbfRecordType::BinaryLibrary);
    Int32(id);
    String(name);
    return id;
  }

  // The stream id of a graph object, queueing it for writing when it is new.
  int32_t Schedule(int32_t graphId) {
    auto it = m_StreamIds.find(graphId);
    if (it != m_StreamIds.end()) return it->second;
    const int32_t id = NewId();
    // The id is fixed when an object is first pointed at, not when it is written, so objects that
    // point at each other or at themselves resolve and are queued once. No bytes are written here,
    // which lets Reference call this in the middle of a record.
    m_StreamIds.emplace(graphId, id);
    m_Queue.push_back(graphId);
    return id;
  }

  // --- Values ---
  static bool IsNull(const NrbfValue& value) {
    return std::holds_alternative<std::monostate>(value);
  }

  void Primitive(NrbfPrimitiveType type, const NrbfValue& value) {
    // The pointer argument only carries the type and is not read. The value must hold exactly that
    // type: an int32_t in an Int64 member throws instead of being widened.
    auto put = [&]<class T>(T*) {
      const T* v = std::get_if<T>(&value);
      if (v == nullptr) throw Unwritable("a primitive value of the wrong type");
      if constexpr (std::is_same_v<T, bool>) {
        Byte(*v ? 1 : 0);
      } else {
        Raw(*v);
      }
    };
    switch (type) {
      case NrbfPrimitiveType::Boolean:
        return put(static_cast<bool*>(nullptr));
      case NrbfPrimitiveType::Byte:
        return put(static_cast<uint8_t*>(nullptr));
      case NrbfPrimitiveType::SByte:
        return put(static_cast<int8_t*>(nullptr));
      case NrbfPrimitiveType::Int16:
        return put(static_cast<int16_t*>(nullptr));
      case NrbfPrimitiveType::UInt16:
        return put(static_cast<uint16_t*>(nullptr));
      case NrbfPrimitiveType::Int32:
        return put(static_cast<int32_t*>(nullptr));
      case NrbfPrimitiveType::UInt32:
        return put(static_cast<uint32_t*>(nullptr));
      case NrbfPrimitiveType::Int64:
        return put(static_cast<int64_t*>(nullptr));
      case NrbfPrimitiveType::UInt64:
        return put(static_cast<uint64_t*>(nullptr));
      case NrbfPrimitiveType::Single:
        return put(static_cast<float*>(nullptr));
      case NrbfPrimitiveType::Double:
        return put(static_cast<double*>(nullptr));
      default:
        throw Unwritable("unsupported primitive type");
    }
  }

  void InlineString(const NrbfValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (text == nullptr) throw Unwritable("a string member or element holds no string");
    Record(NrbfRecordType::BinaryObjectString);
    // Each string takes a fresh id, even when its text was written before. With one library, a
    // root whose members are a string and then an object uses 1 for itself, 2 for the library, 3
    // for the string and 4 for the object.
    Int32(NewId());
    String(*text);
  }

  // A pointer at an object of the graph, checked against what the member or element declares.
  void Reference(const NrbfValue& value, NrbfBinaryType declared, NrbfPrimitiveType primitive) {
    const NrbfRef* ref = std::get_if<NrbfRef>(&value);
    if (ref == nullptr) throw Unwritable("an object member or element holds no object");
    const NrbfGraph::Object* object = m_Graph.Find(ref->id);
    if (object == nullptr) throw Unwritable("a pointer at a missing object");
    const NrbfArray* array = std::get_if<NrbfArray>(object);
    // Only the two array kinds are narrowed here: a PrimitiveArray member declared Int32 refuses
    // an array of Int64. For a Class declaration the target merely has to exist; WriteArray adds
    // its own test for class elements.
    bool ok = true;
    if (declared == NrbfBinaryType::StringArray) {
      ok = array != nullptr && array->elementType.binaryType == NrbfBinaryType::String;
    } else if (declared == NrbfBinaryType::PrimitiveArray) {
      ok = array != nullptr && array->elementType.binaryType == NrbfBinaryType::Primitive &&
           array->elementType.primitive == primitive;
    }
    if (!ok) throw Unwritable("an array member that points at the wrong kind of array");
    Record(NrbfRecordType::MemberReference);
    Int32(Schedule(ref->id));
  }

  // --- Objects ---
  void CheckType(const NrbfMemberType& type) {
    switch (type.binaryType) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        if (!NrbfIsSupportedPrimitive(type.primitive)) throw Unwritable("unsupported primitive");
        break;
      case NrbfBinaryType::String:
      case NrbfBinaryType::StringArray:
      case NrbfBinaryType::Class:
        break;
      default:
        throw Unwritable("unsupported member type");
    }
  }

  void WriteClass(int32_t id, const NrbfClass& cls) {
    MetaKey key{cls.name, cls.library, {}, {}};
    for (const NrbfMember& member : cls.members) {
      // Checked before any byte of the record, so the type bytes and extra type data below meet
      // only the kinds handled there.
      CheckType(member.type);
      key.names.push_back(member.name);
      key.types.push_back(member.type);
    }
    auto known = m_Meta.find(key);
    if (known != m_Meta.end()) {
      Record(NrbfRecordType::ClassWithId);
      Int32(id);
      // The id of the first object written with the same metadata. If that was object 1, a later
      // object 5 writes the short record, then 5, then 1.
      Int32(known->second);
    } else {
      // Libraries first: the record names them by id.
      std::vector<int32_t> memberLibraries;
      for (const NrbfMember& member : cls.members) {
        // The 0 only keeps this list in step with the members; it is not written.
        memberLibraries.push_back(
            member.type.binaryType == NrbfBinaryType::Class ? LibraryId(member.type.library) : 0);
      }
      const int32_t libraryId = LibraryId(cls.library);
      Record(NrbfRecordType::ClassWithMembersAndTypes);
      Int32(id);
      String(cls.name);
      Count(cls.members.size());
      // The format groups the metadata: all names, then all type bytes, then the extra data of
      // those types that have some. An Int32 member adds its primitive type there, a String member
      // nothing.
      for (const NrbfMember& member : cls.members)
        String(member.name);
      for (const NrbfMember& member : cls.members)
        Byte(static_cast<uint8_t>(member.type.binaryType));
      for (size_t i = 0; i < cls.members.size(); ++i) {
        const NrbfMemberType& type = cls.members[i].type;
        if (type.binaryType == NrbfBinaryType::Primitive ||
            type.binaryType == NrbfBinaryType::PrimitiveArray) {
          Byte(static_cast<uint8_t>(type.primitive));
        } else if (type.binaryType == NrbfBinaryType::Class) {
          String(type.className);
          Int32(memberLibraries[i]);
        }
      }
      Int32(libraryId);
      m_Meta.emplace(std::move(key), id);
    }
    // Values follow both kinds of record in member order. Primitives are tested first because they
    // are bare bytes with no record type, so a null in a primitive member reaches Primitive and
    // throws.
    for (const NrbfMember& member : cls.members) {
      if (member.type.binaryType == NrbfBinaryType::Primitive) {
        Primitive(member.type.primitive, member.value);
      } else if (IsNull(member.value)) {
        Record(NrbfRecordType::ObjectNull);
      } else if (member.type.binaryType == NrbfBinaryType::String) {
        InlineString(member.value);
      } else {
        Reference(member.value, member.type.binaryType, member.type.primitive);
      }
    }
  }

  // Picks the shortest form for a run: 1 is a plain null, 255 still fits the one-byte count, 256
  // needs the 32-bit one.
  void Nulls(size_t run) {
    if (run == 0) return;
    if (run == 1) {
      Record(NrbfRecordType::ObjectNull);
    } else if (run < 256) {
      Record(NrbfRecordType::ObjectNullMultiple256);
      Byte(static_cast<uint8_t>(run));
    } else {
      Record(NrbfRecordType::ObjectNullMultiple);
      Count(run);
    }
  }

  void WriteArray(int32_t id, const NrbfArray& array) {
    const NrbfMemberType& type = array.elementType;
    switch (type.binaryType) {
      case NrbfBinaryType::Primitive:
        if (!NrbfIsSupportedPrimitive(type.primitive)) throw Unwritable("unsupported primitive");
        Record(NrbfRecordType::ArraySinglePrimitive);
        Int32(id);
        Count(array.items.size());
        Byte(static_cast<uint8_t>(type.primitive));
        // Elements are bare values without record types, so a null among them cannot be expressed
        // and throws.
        for (const NrbfValue& item : array.items)
          Primitive(type.primitive, item);
        return;
      case NrbfBinaryType::String:
        Record(NrbfRecordType::ArraySingleString);
        Int32(id);
        Count(array.items.size());
        break;
      case NrbfBinaryType::Class: {
        // Fetched before the array record starts, since it may write a library record itself.
        const int32_t libraryId = LibraryId(type.library);
        Record(NrbfRecordType::BinaryArray);
        Int32(id);
        Byte(0);  // single dimension
        Int32(1);
        Count(array.items.size());
        Byte(static_cast<uint8_t>(NrbfBinaryType::Class));
        String(type.className);
        Int32(libraryId);
        break;
      }
      default:
        throw Unwritable("unsupported array element type");
    }
    // Counts nulls not yet written. For null, null, A, null the loop writes a run of 2 and then A;
    // the call after the loop writes the last one.
    size_t run = 0;
    for (const NrbfValue& item : array.items) {
      if (IsNull(item)) {
        ++run;
        continue;
      }
      Nulls(run);
      run = 0;
      if (type.binaryType == NrbfBinaryType::String) {
        InlineString(item);
      } else {
        const NrbfRef* ref = std::get_if<NrbfRef>(&item);
        // An array is an object of the graph too, so the pointer must be shown to lead to a class
        // instance.
        if (ref == nullptr || m_Graph.FindClass(ref->id) == nullptr) {
          throw Unwritable("a class array element that is not a class instance");
        }
        Reference(item, NrbfBinaryType::Class, NrbfPrimitiveType::None);
      }
    }
    Nulls(run);
  }

  const NrbfGraph& m_Graph;
  std::vector<uint8_t> m_Out;
  int32_t m_NextId = 1;
  std::map<std::string, int32_t> m_Libraries;
  // Metadata to the stream id of the first object written with it.
  std::map<MetaKey, int32_t> m_Meta;
  std::map<int32_t, int32_t> m_StreamIds;  // graph id -> stream id
  std::deque<int32_t> m_Queue;
};

}  // namespace

// On failure the partial bytes go away with the emitter. On success *error is left as it was.
std::optional<std::vector<uint8_t>> NrbfWriter::Write(const NrbfGraph& graph, std::string* error) {
  try {
    return Emitter(graph).Emit();
  } catch (const Unwritable& e) {
    if (error != nullptr) *error = e.what();
  }
  return std::nullopt;
}

}  // namespace TesselFramework
