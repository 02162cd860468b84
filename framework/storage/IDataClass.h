#pragma once
// A save record: every piece of player state that outlives a run is an object of a class
// derived from IDataClass. A record knows nothing about files; its handler
// (DataClassHandler<T>) loads it once, writes it whenever it is dirty, and offers it to the
// cloud save.
//
// A record class:
//  - derives from IDataClass and has a constructor without arguments;
//  - lists its saved members once, in order, in a static DescribeJson (base/Json.h). The stored
//    JSON adds, after them, the read-only property "isDirty" (true at an ordinary save, since only
//    a dirty record is written); it is written here for every record, and ignored on reading;
//  - names itself for its default file name: static constexpr const char* kClassFullName =
//    "MainGame.GameData" (namespace, ".", class name);
//  - calls SetDataDirty() in every operation that changes a saved value.
//
//   struct AdData : TesselFramework::IDataClass {
//     static constexpr const char* kClassFullName = "MainGame.AdData";
//     int watched = 0;
//     void AddWatched() { ++watched; SetDataDirty(); }
//     static void DescribeJson(base::JsonFields<AdData>& f) { f.Field("watched", &AdData::watched);
//     } std::string ToString() const override { return DescribeFields(*this); }
//   };
//
// Main thread only.
#include <concepts>
#include <string>
#include <type_traits>

#include "base/Json.h"

namespace TesselFramework {

class DataDirtyRecorder {
 public:
  void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
  bool GetIsDirty() const { return m_IsDirty; }

 private:
  bool m_IsDirty = false;
};

class IDataClass {
 public:
  IDataClass() = default;
  IDataClass(const IDataClass&) = default;
  IDataClass(IDataClass&&) = default;
  IDataClass& operator=(const IDataClass&) = default;
  IDataClass& operator=(IDataClass&&) = default;
  virtual ~IDataClass() = default;

  // For diagnostics: every saved member as "[name=...,value=...]", in order (see
  // DescribeFields). Empty in the base class.
  virtual std::string ToString() const { return {}; }
  // Fills a freshly made record with its starting values.
  virtual void InitWithDefaultData() {}
  // Called once when the local date changes; records reset their per-day counters here.
  virtual void RefreshDataByDay() {}
  // Called after the handler has a record, read from the file or newly made.
  virtual void OnDataLoadFinish() {}

  bool isDirty() const { return m_DirtyRecorder.GetIsDirty(); }
  // The one way a record asks to be written.
  void SetDataDirty() { m_DirtyRecorder.SetIsDirty(true); }
  // Only the handler calls this, after a successful write.
  void ResetDataDirty() { m_DirtyRecorder.SetIsDirty(false); }

  // The saved members of a record as "[name={0},value={1}]" each, concatenated: texts as they
  // are, other values as their JSON text. Fields only: "isDirty" is a property.
  template <class T>
  static std::string DescribeFields(const T& record) {
    return DescribeJsonFields(base::detail::SchemaOf<T>().Write(record));
  }

 protected:
  DataDirtyRecorder m_DirtyRecorder;

 private:
  static std::string DescribeJsonFields(const base::Json& object);
};

// What DataClassHandler<T> needs of a record class.
template <class T>
concept DataClassRecord = std::derived_from<T, IDataClass> && std::default_initializable<T> &&
    requires(base::JsonFields<T>& fields) {
  T::DescribeJson(fields);
  { T::kClassFullName } -> std::convertible_to<const char*>;
};

}  // namespace TesselFramework

// The JSON form of every record: its own members in their order, then "isDirty". Reading fills
// the members and ignores "isDirty", which the record's dirty flag never takes from a file.
template <class T>
requires std::derived_from<T, TesselFramework::IDataClass> && base::detail::Record<T>
struct base::JsonCodec<T> {
  static base::Json Write(const T& record) {
    base::Json object = base::detail::SchemaOf<T>().Write(record);
    object["isDirty"] = record.isDirty();
    return object;
  }
  // The same text, written directly. A record that lists "isDirty" itself keeps it in its
  // place (the tree's assignment replaces the value there): rare, so it takes the tree.
  static void WriteText(base::JsonTextWriter& writer, const T& record) {
    const base::JsonFields<T>& fields = base::detail::SchemaOf<T>();
    if (fields.Has("isDirty")) {
      writer.Raw(Write(record));
      return;
    }
    writer.BeginObject();
    fields.WriteMembers(writer, record);
    writer.Key("isDirty");
    writer.Bool(record.isDirty());
    writer.EndObject();
  }
  static void Read(const base::Json& json, T& record, const base::JsonReadOptions& options) {
    base::detail::SchemaOf<T>().Read(json, record, options);
  }
};
