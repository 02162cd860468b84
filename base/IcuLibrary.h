#pragma once
// The Unicode library, loaded when text is first case-mapped, matched or collated rather than at
// exec: its two libraries and their symbol tables are a large share of what the dynamic loader
// would otherwise do before the first frame, which needs none of it. Only its C interface is
// used, whose names carry the library's major version (as the headers spell them), so the table
// is filled from the exact version the program was built against.
//
// Without the library (not installed) case mapping leaves characters as they are, no pattern
// compiles and comparisons fall back to character codes; the failures say why.
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uregex.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <string>

namespace base {

struct IcuApi {
  // Characters and strings.
  decltype(&::u_toupper) toupper;
  decltype(&::u_tolower) tolower;
  decltype(&::u_strToTitle) strToTitle;
  decltype(&::u_strFromUTF8WithSub) strFromUTF8WithSub;
  decltype(&::u_strToUTF8WithSub) strToUTF8WithSub;
  decltype(&::uloc_forLanguageTag) forLanguageTag;
  decltype(&::u_errorName) errorName;
  // Text over UTF-8 and regular expressions on it.
  decltype(&::utext_openUTF8) utextOpenUTF8;
  decltype(&::utext_close) utextClose;
  decltype(&::uregex_openUText) regexOpenUText;
  decltype(&::uregex_clone) regexClone;
  decltype(&::uregex_close) regexClose;
  decltype(&::uregex_setUText) regexSetUText;
  decltype(&::uregex_findNext) regexFindNext;
  decltype(&::uregex_groupCount) regexGroupCount;
  decltype(&::uregex_start64) regexStart64;
  decltype(&::uregex_end64) regexEnd64;
  decltype(&::uregex_groupNumberFromCName) regexGroupNumberFromCName;
  // Collation.
  decltype(&::ucol_open) collatorOpen;
  decltype(&::ucol_close) collatorClose;
  decltype(&::ucol_strcollUTF8) collateUTF8;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Safe on any thread.
const IcuApi* IcuLibrary(std::string* why = nullptr);

}  // namespace base
