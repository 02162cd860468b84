#include "base/IcuLibrary.h"

#include "base/SharedLibrary.h"

// The name a C function has in the library: the headers rename each call to its versioned
// symbol, and stringifying after expansion gives that symbol's name.
#define WORDGAME_ICU_SYMBOL(function) WORDGAME_ICU_STRING(function)
#define WORDGAME_ICU_STRING(symbol) #symbol
#define WORDGAME_ICU_LIBRARY(version) "libicui18n.so." WORDGAME_ICU_STRING(version)

namespace base {

const IcuApi* IcuLibrary(std::string* why) {
  // The i18n library brings the common one and the data with it; a symbol is looked up through
  // all three. Kept for the whole run: compiled patterns and collators live until it ends.
  static const LibraryApi<IcuApi> library(
      WORDGAME_ICU_LIBRARY(U_ICU_VERSION_MAJOR_NUM), [](SharedLibrary& s, IcuApi& a) {
#define BIND(function, field) s.Bind(WORDGAME_ICU_SYMBOL(function), a.field)
        return BIND(u_toupper, toupper) & BIND(u_tolower, tolower) &
               BIND(u_strToTitle, strToTitle) & BIND(u_strFromUTF8WithSub, strFromUTF8WithSub) &
               BIND(u_strToUTF8WithSub, strToUTF8WithSub) &
               BIND(uloc_forLanguageTag, forLanguageTag) & BIND(u_errorName, errorName) &
               BIND(utext_openUTF8, utextOpenUTF8) & BIND(utext_close, utextClose) &
               BIND(uregex_openUText, regexOpenUText) & BIND(uregex_clone, regexClone) &
               BIND(uregex_close, regexClose) & BIND(uregex_setUText, regexSetUText) &
               BIND(uregex_findNext, regexFindNext) & BIND(uregex_groupCount, regexGroupCount) &
               BIND(uregex_start64, regexStart64) & BIND(uregex_end64, regexEnd64) &
               BIND(uregex_groupNumberFromCName, regexGroupNumberFromCName) &
               BIND(ucol_open, collatorOpen) & BIND(ucol_close, collatorClose) &
               BIND(ucol_strcollUTF8, collateUTF8);
#undef BIND
      });
  return library.get(why);
}

}  // namespace base
