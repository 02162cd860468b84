#pragma once
// Any table as text, for tools/tabledump and for reading a table while debugging: its rows in
// table order as JSON (the rows' own field lists), one object per line, or as an aligned text
// table with one column per field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace MainGame {

class TableDump {
 public:
  // The names of every table (AllDataConfigs), in list order.
  static std::vector<std::string> TableNames();

  // The rows of the table called `name` ("PropDataConfig"), in table order, as JSON objects;
  // none when no table has that name. The table comes from the registry.
  static std::optional<std::vector<base::Json>> Rows(std::string_view name);

  // One compact JSON object per line.
  static std::string JsonLines(const std::vector<base::Json>& rows);

  // A header line of field names, then one line per row; columns padded to their widest cell
  // (in code points), two spaces apart. Texts appear without quotes, everything else as JSON.
  static std::string TextTable(const std::vector<base::Json>& rows);
};

}  // namespace MainGame
