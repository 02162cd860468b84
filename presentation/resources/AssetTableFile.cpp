#include "presentation/resources/AssetTableFile.h"

#include <string_view>

#include "framework/storage/NrbfReader.h"
#include "framework/storage/NrbfWriter.h"

namespace TesselFramework {
namespace {

// A table file of a few thousand entries is far below these; anything larger is not ours.
constexpr NrbfReader::Limits kLimits{8u << 20, 1u << 20, 8};

const NrbfMemberType kString = NrbfMemberType::OfString();
const NrbfMemberType kInt64 = NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int64);
const NrbfMemberType kInt32 = NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32);
const NrbfMemberType kInt16 = NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int16);
const NrbfMemberType kStrings = NrbfMemberType::OfStringArray();

NrbfMemberType ClassArray(const char* element) {
  return NrbfMemberType::OfClass(std::string(element) + "[]", AssetTableFile::kLibrary);
}

// Walks one graph, failing with the first place that breaks the shape.
class ShapeReader {
 public:
  explicit ShapeReader(const NrbfGraph& graph) : m_Graph(graph) {}
  std::string error;

  // The members of a class record, checked for name, order and type (the library may be any:
  // the graph reader has already tied every record to a library of the stream).
  bool Members(const NrbfClass& cls, const char* className,
               std::initializer_list<std::pair<const char*, NrbfMemberType>> shape,
               const std::string& place) {
    if (cls.name != className) return Fail(place + ": a " + cls.name + " record, not " + className);
    if (cls.members.size() != shape.size()) {
      return Fail(place + ": " + std::to_string(cls.members.size()) + " members, not " +
                  std::to_string(shape.size()));
    }
    size_t i = 0;
    for (const auto& [name, type] : shape) {
      const NrbfMember& member = cls.members[i++];
      if (member.name != name) return Fail(place + ": member " + member.name + " where " + name);
      if (member.type.binaryType != type.binaryType || member.type.primitive != type.primitive ||
          (type.binaryType == NrbfBinaryType::Class && member.type.className != type.className)) {
        return Fail(place + "." + name + ": the member has the wrong type");
      }
    }
    return true;
  }

  bool String(const NrbfValue& value, bool nullable, const std::string& place, std::string* out) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      *out = *text;
      return true;
    }
    if (nullable && std::holds_alternative<std::monostate>(value)) {
      out->clear();
      return true;
    }
    return Fail(place + ": not a string");
  }

  // An array of the element kind, or none for a null that the shape allows.
  const NrbfArray* Array(const NrbfValue& value, NrbfBinaryType elementKind,
                         const char* elementClass, bool nullable, const std::string& place,
                         bool* isNull) {
    *isNull = false;
    if (std::holds_alternative<std::monostate>(value)) {
      if (nullable) {
        *isNull = true;
        return nullptr;
      }
      Fail(place + ": null where an array must be");
      return nullptr;
    }
    const NrbfArray* array = m_Graph.AsArray(value);
    if (array == nullptr || array->elementType.binaryType != elementKind ||
        (elementClass != nullptr && array->elementType.className != elementClass)) {
      Fail(place + ": not an array of the expected elements");
      return nullptr;
    }
    return array;
  }

  template <class T>
  bool Number(const NrbfValue& value, const std::string& place, T* out) {
    if (const T* number = std::get_if<T>(&value)) {
      *out = *number;
      return true;
    }
    return Fail(place + ": not a number of the declared width");
  }

  const NrbfClass* Record(const NrbfValue& value, const std::string& place) {
    const NrbfClass* cls = m_Graph.AsClass(value);
    if (cls == nullptr) Fail(place + ": not a record");
    return cls;
  }

  bool Fail(std::string text) {
    if (error.empty()) error = std::move(text);
    return false;
  }

 private:
  const NrbfGraph& m_Graph;
};

std::optional<ABUnit> ReadUnit(ShapeReader& in, const NrbfClass* cls, const std::string& place) {
  if (cls == nullptr) return std::nullopt;
  if (!in.Members(*cls, AssetTableFile::kABUnitClass,
                  {{"abName", kString},
                   {"abDepends", kStrings},
                   {"md5", kString},
                   {"buildTime", kInt64},
                   {"fileSize", kInt32}},
                  place)) {
    return std::nullopt;
  }
  ABUnit unit;
  if (!in.String(cls->members[0].value, false, place + ".abName", &unit.abName)) return {};
  bool isNull = false;
  const NrbfArray* depends = in.Array(cls->members[1].value, NrbfBinaryType::String, nullptr, true,
                                      place + ".abDepends", &isNull);
  if (depends == nullptr && !isNull) return std::nullopt;
  if (depends != nullptr) {
    unit.abDepends.emplace();
    for (size_t i = 0; i < depends->items.size(); ++i) {
      std::string name;
      if (!in.String(depends->items[i], false, place + ".abDepends[" + std::to_string(i) + "]",
                     &name)) {
        return std::nullopt;
      }
      unit.abDepends->push_back(std::move(name));
    }
  }
  // A bundle without a digest is still a bundle; the digest is only ever compared.
  if (!in.String(cls->members[2].value, true, place + ".md5", &unit.md5)) return std::nullopt;
  if (!in.Number(cls->members[3].value, place + ".buildTime", &unit.buildTime) ||
      !in.Number(cls->members[4].value, place + ".fileSize", &unit.fileSize)) {
    return std::nullopt;
  }
  return unit;
}

std::optional<AssetData> ReadEntry(ShapeReader& in, const NrbfClass* cls,
                                   const std::string& place) {
  if (cls == nullptr) return std::nullopt;
  if (!in.Members(*cls, AssetTableFile::kAssetDataClass,
                  {{"m_AssetName", kString}, {"m_AbIndex", kInt32}, {"m_AssetType", kInt16}},
                  place)) {
    return std::nullopt;
  }
  AssetData entry;
  if (!in.String(cls->members[0].value, false, place + ".m_AssetName", &entry.m_AssetName)) {
    return std::nullopt;
  }
  if (!in.Number(cls->members[1].value, place + ".m_AbIndex", &entry.m_AbIndex) ||
      !in.Number(cls->members[2].value, place + ".m_AssetType", &entry.m_AssetType)) {
    return std::nullopt;
  }
  return entry;
}

}  // namespace

std::optional<AssetDataPackage::SerializeData> AssetTableFile::Parse(std::span<const uint8_t> bytes,
                                                                     std::string* error,
                                                                     Failure* failure) {
  auto fail = [&](Failure kind,
                  std::string text) -> std::optional<AssetDataPackage::SerializeData> {
    if (error) *error = std::move(text);
    if (failure) *failure = kind;
    return std::nullopt;
  };
  std::string problem;
  std::optional<NrbfGraph> graph = NrbfReader::Read(bytes, kLimits, &problem);
  if (!graph) return fail(Failure::NotAGraph, problem);
  const NrbfClass* root = graph->root();
  if (root == nullptr) return fail(Failure::WrongShape, "the root is not a record");

  ShapeReader in(*graph);
  AssetDataPackage::SerializeData data;
  bool ok = in.Members(*root, kRootClass,
                       {{"m_Key", kString},
                        {"m_ABUnitArray", ClassArray(kABUnitClass)},
                        {"m_AssetDataArray", ClassArray(kAssetDataClass)},
                        {"m_BuildTime", kInt64}},
                       "root") &&
            in.String(root->members[0].value, false, "root.m_Key", &data.m_Key) &&
            in.Number(root->members[3].value, "root.m_BuildTime", &data.m_BuildTime);
  if (ok) {
    bool isNull = false;
    const NrbfArray* units = in.Array(root->members[1].value, NrbfBinaryType::Class, kABUnitClass,
                                      false, "root.m_ABUnitArray", &isNull);
    ok = units != nullptr;
    for (size_t i = 0; ok && i < units->items.size(); ++i) {
      std::string place = "m_ABUnitArray[" + std::to_string(i) + "]";
      std::optional<ABUnit> unit = ReadUnit(in, in.Record(units->items[i], place), place);
      ok = unit.has_value();
      if (ok) data.m_ABUnitArray.push_back(std::move(*unit));
    }
    const NrbfArray* entries =
        ok ? in.Array(root->members[2].value, NrbfBinaryType::Class, kAssetDataClass, true,
                      "root.m_AssetDataArray", &isNull)
           : nullptr;
    ok = ok && (entries != nullptr || isNull);
    if (ok && entries != nullptr) {
      data.m_AssetDataArray.emplace();
      for (size_t i = 0; ok && i < entries->items.size(); ++i) {
        std::string place = "m_AssetDataArray[" + std::to_string(i) + "]";
        std::optional<AssetData> entry = ReadEntry(in, in.Record(entries->items[i], place), place);
        ok = entry.has_value();
        if (ok) data.m_AssetDataArray->push_back(std::move(*entry));
      }
    }
  }
  if (!ok) return fail(Failure::WrongShape, in.error);
  if (failure) *failure = Failure::None;
  return data;
}

std::optional<std::vector<uint8_t>> AssetTableFile::Write(
    const AssetDataPackage::SerializeData& data, std::string* error) {
  NrbfGraph graph;
  const NrbfMemberType unitType = NrbfMemberType::OfClass(kABUnitClass, kLibrary);
  const NrbfMemberType entryType = NrbfMemberType::OfClass(kAssetDataClass, kLibrary);

  NrbfArray units{unitType, {}};
  for (const ABUnit& unit : data.m_ABUnitArray) {
    NrbfValue depends;
    if (unit.abDepends) {
      NrbfArray names{kString, {}};
      for (const std::string& name : *unit.abDepends)
        names.items.emplace_back(name);
      depends = graph.Add(std::move(names));
    }
    NrbfClass record{kABUnitClass, kLibrary, {}};
    record.members = {{"abName", kString, unit.abName},
                      {"abDepends", kStrings, depends},
                      {"md5", kString, unit.md5},
                      {"buildTime", kInt64, unit.buildTime},
                      {"fileSize", kInt32, unit.fileSize}};
    units.items.emplace_back(graph.Add(std::move(record)));
  }
  NrbfValue entries;
  if (data.m_AssetDataArray) {
    NrbfArray list{entryType, {}};
    for (const AssetData& entry : *data.m_AssetDataArray) {
      NrbfClass record{kAssetDataClass, kLibrary, {}};
      record.members = {{"m_AssetName", kString, entry.m_AssetName},
                        {"m_AbIndex", kInt32, entry.m_AbIndex},
                        {"m_AssetType", kInt16, entry.m_AssetType}};
      list.items.emplace_back(graph.Add(std::move(record)));
    }
    entries = graph.Add(std::move(list));
  }
  NrbfRef unitsRef = graph.Add(std::move(units));
  NrbfClass root{kRootClass, kLibrary, {}};
  root.members = {{"m_Key", kString, data.m_Key},
                  {"m_ABUnitArray", ClassArray(kABUnitClass), unitsRef},
                  {"m_AssetDataArray", ClassArray(kAssetDataClass), entries},
                  {"m_BuildTime", kInt64, data.m_BuildTime}};
  graph.set_rootId(graph.Add(std::move(root)).id);
  return NrbfWriter::Write(graph, error);
}

}  // namespace TesselFramework
