#pragma once
// The checks of the packed level files under content/, read the way the game reads them: every
// file of LevelFiles.h is decompressed with ZipHelper and decoded with the game's own readers
// (WordNetHelper::DecodeLevelInfo with the content key, DecodeFromNetLevelInfo, the BoardData
// and AllWordList records), and the rules are checked on what came out.
//
// For every language: the bonus-word list holds sorted, distinct words of 3 to 8 letters of the
// language's alphabet in its upper case, none on the block list (DATA_DIR/block/). Every level
// word is a bonus word and on none of the block, stop and skip lists (DATA_DIR/block, stop,
// skip and loan; an entry ending in "*" stands for every word it begins). No level holds a word
// twice, nor two words of which one begins the other or that share their first five letters
// (two forms of one word). Every main list (Spanish has three) has at least 3,000 levels
// numbered from 1, and the Latin-American one reaches the end of its plus range; a word comes
// back only after 200 levels; levels 2 to 10 have three words of at most five letters, levels
// from 300 on six or seven words, and each band of levels (1-10, 11-50, 51-200, 201-1000,
// 1001 on) keeps its mean word count and mean longest word on the curve of kBands (the line
// "<file>: 1-10 3.00 words, longest 4.60; ..." tells them for every main list). The first level
// clears its starter board word by word where the language has one.
// Every level's board generates within the search budget (BudgetBoard.h) and clears in the
// reverse order of its words. Packaged lists, plus files and feature levels repeat their main
// list's levels; packaged boards are fifteen, clear their levels in reverse order, and the first
// is the starter board where the language has one. Topic catalogues name topics 1-10 at most,
// each with a title and as many levels as its file holds; a topic never repeats a word.
//
// `sample` > 1 generates the boards of every sample-th level only (the sanitizer build).
#include <iosfwd>
#include <string>
#include <vector>

namespace levelcheck {

// Returns the number of faults; each is written to `out` as "file: level N: problem". `only`
// names the languages to check (all when empty).
int RunChecks(const std::string& contentDir, const std::string& dataDir, int sample,
              std::ostream& out, const std::vector<std::string>& only = {});

}  // namespace levelcheck
