// soundcheck: holds a folder of clips against the sound inventory (the rules are in
// SoundCheck.h) and prints what it measured.
//
//   soundcheck tools/sounds/sounds.tsv content/Sounds
//
// Exit 0 when every rule holds, 1 when any fails (each failure is a line "name: problem"), 2 on
// bad arguments or an unreadable inventory.
#include <cstdio>
#include <string>

#include "tools/sounds/Inventory.h"
#include "tools/sounds/SoundCheck.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundcheck INVENTORY.tsv FOLDER\n");
    return 2;
  }
  std::string error;
  auto inventory = sounds::ReadInventory(argv[1], &error);
  if (!inventory) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  std::vector<std::string> table;
  std::vector<std::string> problems = sounds::CheckFolder(*inventory, argv[2], &table);
  for (const std::string& line : table)
    std::printf("%s\n", line.c_str());
  for (const std::string& p : problems)
    std::fprintf(stderr, "%s\n", p.c_str());
  std::printf("%zu clips checked, %zu problems\n", inventory->size(), problems.size());
  return problems.empty() ? 0 : 1;
}
