// stringcheck: checks the built-in string tables of every language against the English table
// and the key inventory, and fails with the file, the key and the reason of every problem.
//
//   stringcheck LOCALIZATION_DIR INVENTORY_FILE
//
// To add a key:
//   1. Add a line to tools/strings/keys.tsv: the key, a tab, the number of format arguments
//      its callers pass (the text then uses {0} to {n-1}), a tab, and where the text is shown.
//   2. Add {"key": ..., "data": ...} with the English text to content/Localization/English/
//      strings.json, in the same place as in the inventory.
//   3. Add the text, written in each language and with the same placeholders and markup, to
//      every other table the check requires (StringCheck.cpp, RequiredLanguages).
//   4. Use the game terms of tools/strings/glossary.tsv, and keep the text short enough for
//      its place on screen.
// The tests run this check over content/Localization, so a table that fails stops the build.
#include <iostream>

#include "tools/stringcheck/StringCheck.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: stringcheck LOCALIZATION_DIR INVENTORY_FILE\n";
    return 2;
  }
  const std::vector<std::string>& languages = stringcheck::RequiredLanguages();
  const std::vector<stringcheck::Problem> problems =
      stringcheck::CheckAll(argv[1], argv[2], languages);
  for (const stringcheck::Problem& problem : problems) {
    std::cerr << problem.file << ": " << problem.reason << "\n";
  }
  if (!problems.empty()) {
    std::cerr << problems.size() << " problem(s) in the string tables\n";
    return 1;
  }
  std::cout << "string tables of " << languages.size() << " language(s) are consistent\n";
  return 0;
}
