#pragma once
// The pattern every configuration table follows: a read-only dictionary of rows, built whole
// when the table is constructed and kept in the order the rows were added.
//
//   struct PropDataConfigClass { int32_t propId = 0; ...; static void DescribeJson(...); };
//   class PropDataConfig final : public DataConfig<PropDataConfig, int32_t, PropDataConfigClass> {
//    public:
//     static constexpr const char* kName = "PropDataConfig";
//     static Dictionary GetData();  // builds every row, new objects on each call
//   };
//
//   auto props = TableMgr::GetDataConfig<PropDataConfig>();
//   if (const PropDataConfigClass* row = props->Get(31)) ...;   // null: no such key
//   for (const auto& [id, row] : props->data()) ...;             // table order
//
// Contracts:
//  - Rows never change after the table is built; `Get` returns the same row object for a key
//    for as long as the table lives. A row pointer is valid while the table is held (the
//    registry holds cached tables for the whole run).
//  - `GetCheckList` builds a fresh dictionary with new row objects, equal to `data` in content
//    and order; changing it leaves the table untouched.
//  - Lookups never log, never throw for a missing key and never build anything.
//  - A key added twice while building throws std::logic_error naming the table and the key;
//    the table is then not made.
// Main thread only, like every table.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace MainGame {

// A dictionary that enumerates in insertion order and looks keys up by hash.
template <class Key, class Value>
class OrderedDictionary {
 public:
  using Entry = std::pair<Key, Value>;

  // Adds a key that is not present yet; a key already present throws std::invalid_argument.
  void Add(Key key, Value value) {
    auto [slot, added] = index_.try_emplace(key, entries_.size());
    if (!added) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  KeyText(key));
    }
    entries_.emplace_back(std::move(key), std::move(value));
  }

  // The value under `key`, or null.
  const Value* Find(const Key& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  bool Contains(const Key& key) const { return index_.count(key) != 0; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.cbegin(); }
  auto end() const { return entries_.cend(); }
  // The entry at a position of the insertion order (0 to size() - 1).
  const Entry& at(size_t position) const { return entries_.at(position); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
      keys.push_back(entry.first);
    return keys;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  // The entries can be moved out whole (the table's construction takes them over).
  std::vector<Entry> TakeEntries() && {
    index_.clear();
    return std::move(entries_);
  }

  static std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return "\"" + key + "\"";
    } else if constexpr (std::is_enum_v<Key>) {
      return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else {
      return std::to_string(key);
    }
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<Key, size_t> index_;
};

// Base of every table: `Derived` supplies kName and a static GetData() that builds all rows.
template <class Derived, class Key, class Row>
class DataConfig {
 public:
  using KeyType = Key;
  using RowType = Row;
  using Dictionary = OrderedDictionary<Key, Row>;

  // Builds every row (through GetCheckList, as a fresh dictionary).
  DataConfig() { Init(); }

  const Dictionary& data() const { return mdata; }

  const Row* Get(const Key& key) const { return mdata.Find(key); }
  // True with `row` set when `key` is present; false with `row` null otherwise.
  bool CheckAndGet(const Key& key, const Row*& row) const {
    row = mdata.Find(key);
    return row != nullptr;
  }
  bool Check(const Key& key) const { return mdata.Contains(key); }

  // A dictionary of rows keyed by one of their fields, in the order given (the usual GetData).
  static Dictionary MakeDictionary(std::vector<Row> rows, Key Row::*keyField) {
    Dictionary dictionary;
    for (Row& row : rows) {
      Key key = row.*keyField;
      dictionary.Add(std::move(key), std::move(row));
    }
    return dictionary;
  }

  // One freshly built dictionary: new row objects, the same content and order as `data`.
  std::vector<Dictionary> GetCheckList() const {
    std::vector<Dictionary> list;
    list.push_back(Derived::GetData());
    return list;
  }

 private:
  void Init() {
    try {
      for (Dictionary& built : GetCheckList()) {
        for (auto& [key, row] : std::move(built).TakeEntries())
          mdata.Add(std::move(key), std::move(row));
      }
    } catch (const std::invalid_argument& error) {
      throw std::logic_error(std::string(Derived::kName) + ": " + error.what());
    }
  }

  Dictionary mdata;
};

}  // namespace MainGame
