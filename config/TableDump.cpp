/*
 * Turns a table known to ForEachDataConfig into generic JSON rows and prints such rows as JSON
 * lines or as an aligned text table. Rows looks a table up by its kName, the names TableNames
 * lists, and the two printers need no knowledge of the row type.
 */
#include "config/TableDump.h"

#include <algorithm>

#include "config/AllDataConfigs.h"
#include "config/TableMgr.h"

namespace MainGame {
namespace {

// Code points of UTF-8 text: bytes that do not continue a sequence.
size_t Width(const std::string& text) {
  // A two-byte letter such as C3 A9 counts once: C3 is a lead byte, A9 masks to 0x80 and is
  // skipped.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string CellText(const base::Json& value) {
  return value.is_string() ? value.get<std::string>() : base::DumpJson(value);
}

}  // namespace

std::vector<std::string> TableDump::TableNames() {
  std::vector<std::string> names;
  ForEachDataConfig([&]<class Table>() { names.emplace_back(Table::kName); });
  return names;
}

std::optional<std::vector<base::Json>> TableDump::Rows(std::string_view name) {
  std::optional<std::vector<base::Json>> rows;
  ForEachDataConfig([&]<class Table>() {
    // This return ends only the call for one table, so the walk goes on and later tables fall
    // through here.
    if (rows || name != Table::kName) return;
    // Set before the loop so that a known table without rows gives an empty list, while an unknown
    // name gives nullopt.
    rows.emplace();
    for (const auto& [key, row] : TableMgr::GetDataConfig<Table>()->data())
      rows->push_back(base::ToJsonValue(row));
  });
  return rows;
}

std::string TableDump::JsonLines(const std::vector<base::Json>& rows) {
  std::string text;
  for (const base::Json& row : rows)
    text += base::DumpJson(row) + "\n";
  return text;
}

std::string TableDump::TextTable(const std::vector<base::Json>& rows) {
  if (rows.empty()) return {};
  std::vector<std::string> columns;
  // The first row alone decides the columns: a key missing from a later row prints as an empty
  // cell, and a key found only in later rows is not shown.
  for (auto it = rows.front().begin(); it != rows.front().end(); ++it)
    columns.push_back(it.key());
  std::vector<std::vector<std::string>> lines{columns};
  for (const base::Json& row : rows) {
    std::vector<std::string> cells;
    for (const std::string& column : columns)
      cells.push_back(row.contains(column) ? CellText(row.at(column)) : "");
    lines.push_back(std::move(cells));
  }
  std::vector<size_t> widths(columns.size(), 0);
  for (const auto& line : lines) {
    for (size_t i = 0; i < line.size(); ++i)
      widths[i] = std::max(widths[i], Width(line[i]));
  }
  std::string text;
  for (const auto& line : lines) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
      out += line[i];
      // Widths are maxima over these same lines, heading included, so the subtraction can't go
      // below zero. A 4-wide cell in a 6-wide column gets 4 spaces; the last column gets none.
      if (i + 1 < line.size()) out += std::string(widths[i] - Width(line[i]) + 2, ' ');
    }
    text += out + "\n";
  }
  return text;
}

}  // namespace MainGame
