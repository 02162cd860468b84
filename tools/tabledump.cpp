// tabledump: prints a configuration table, its rows in table order.
//
//   tabledump --list              the names of all tables
//   tabledump NAME                one JSON object per row
//   tabledump --text NAME         an aligned text table, one column per field
#include <iostream>
#include <string>
#include <vector>

#include "config/TableDump.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--list") {
    for (const std::string& name : MainGame::TableDump::TableNames())
      std::cout << name << "\n";
    return 0;
  }
  bool text = !args.empty() && args[0] == "--text";
  if (text) args.erase(args.begin());
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
    std::cerr << "usage: tabledump --list | tabledump [--text] NAME\n";
    return 2;
  }
  auto rows = MainGame::TableDump::Rows(args[0]);
  if (!rows) {
    std::cerr << "tabledump: no table named \"" << args[0] << "\" (see tabledump --list)\n";
    return 2;
  }
  std::cout << (text ? MainGame::TableDump::TextTable(*rows)
                     : MainGame::TableDump::JsonLines(*rows));
  return 0;
}
