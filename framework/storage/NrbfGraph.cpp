/*
 * Keeps class instances and arrays in a map ordered by object id and follows references through
 * it. Lookups by id end in Find and give null both for an absent id and for an object of the other
 * kind, so callers cannot tell the two apart. The type factories fill just the fields their kind
 * uses and leave the rest at the defaults, which equality also compares.
 */
#include "framework/storage/NrbfGraph.h"

namespace TesselFramework {

bool NrbfIsSupportedPrimitive(NrbfPrimitiveType type) {
  return NrbfPrimitiveSize(type) != 0;
}

size_t NrbfPrimitiveSize(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
      return 1;
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
      return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single:
      return 4;
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::Double:
      return 8;
    // Size 0 is what marks a type as unsupported, so Char, Decimal and unknown bytes are refused
    // through this line.
    default:
      return 0;
  }
}

NrbfMemberType NrbfMemberType::OfPrimitive(NrbfPrimitiveType type) {
  NrbfMemberType t;
  t.binaryType = NrbfBinaryType::Primitive;
  t.primitive = type;
  return t;
}

NrbfMemberType NrbfMemberType::OfString() {
  return NrbfMemberType{};
}

NrbfMemberType NrbfMemberType::OfClass(std::string className, std::string library) {
  NrbfMemberType t;
  t.binaryType = NrbfBinaryType::Class;
  t.className = std::move(className);
  t.library = std::move(library);
  return t;
}

NrbfMemberType NrbfMemberType::OfStringArray() {
  NrbfMemberType t;
  t.binaryType = NrbfBinaryType::StringArray;
  return t;
}

NrbfMemberType NrbfMemberType::OfPrimitiveArray(NrbfPrimitiveType type) {
  NrbfMemberType t;
  t.binaryType = NrbfBinaryType::PrimitiveArray;
  t.primitive = type;
  return t;
}

const NrbfMember* NrbfClass::Find(std::string_view memberName) const {
  for (const NrbfMember& member : members) {
    if (member.name == memberName) return &member;
  }
  return nullptr;
}

NrbfRef NrbfGraph::Add(Object object) {
  // One past the highest key: ids 1, 2 and 7 give 8, so gaps are not reused.
  int32_t id = m_Objects.empty() ? 1 : m_Objects.rbegin()->first + 1;
  // With only negative ids, say a highest of -5, the sum is -4 and numbering starts at 1 instead.
  if (id <= 0) id = 1;
  while (m_Objects.count(id) != 0)
    ++id;
  m_Objects.emplace(id, std::move(object));
  // Id 0 means no root yet, so the first object added becomes the root; Put never sets it.
  if (m_RootId == 0) m_RootId = id;
  return NrbfRef{id};
}

void NrbfGraph::Put(int32_t id, Object object) {
  m_Objects.insert_or_assign(id, std::move(object));
}

const NrbfGraph::Object* NrbfGraph::Find(int32_t id) const {
  auto it = m_Objects.find(id);
  return it == m_Objects.end() ? nullptr : &it->second;
}

const NrbfClass* NrbfGraph::FindClass(int32_t id) const {
  const Object* object = Find(id);
  return object == nullptr ? nullptr : std::get_if<NrbfClass>(object);
}

const NrbfArray* NrbfGraph::FindArray(int32_t id) const {
  const Object* object = Find(id);
  return object == nullptr ? nullptr : std::get_if<NrbfArray>(object);
}

const NrbfClass* NrbfGraph::AsClass(const NrbfValue& value) const {
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  return ref == nullptr ? nullptr : FindClass(ref->id);
}

const NrbfArray* NrbfGraph::AsArray(const NrbfValue& value) const {
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  return ref == nullptr ? nullptr : FindArray(ref->id);
}

}  // namespace TesselFramework
