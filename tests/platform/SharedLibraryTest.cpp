/*
 * Checks that shared libraries are loaded at run time and their functions found by name.
 * SharedLibrary reports a failure through a false result and an error text. LibraryApi builds on
 * it and gives a complete table of functions, or null and a reason, and CurlLibrary gives one such
 * table for the whole run.
 */
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/CurlLibrary.h"

namespace platform {
namespace {

TEST(SharedLibrary, OpensBindsAndNamesWhatIsMissing) {
  SharedLibrary missing("libwordgame-no-such-library.so.9");
  EXPECT_FALSE(missing.loaded());
  EXPECT_NE(missing.error().find("libwordgame-no-such-library.so.9"), std::string::npos)
      << missing.error();
  // Takes its type from strlen itself, so the call through the pointer has the right signature.
  decltype(&std::strlen) length = nullptr;
  EXPECT_FALSE(missing.Bind("strlen", length));

  SharedLibrary c("libc.so.6");
  ASSERT_TRUE(c.loaded()) << c.error();
  ASSERT_TRUE(c.Bind("strlen", length));
  EXPECT_EQ(length("four"), 4u);
  EXPECT_TRUE(c.error().empty());
  EXPECT_FALSE(c.Bind("wordgame_no_such_function", length));
  EXPECT_EQ(c.error(), "libc.so.6 lacks wordgame_no_such_function");
}

// A table is usable only when every one of its functions was found; otherwise the reason names
// what is missing.
TEST(SharedLibrary, ATableOfFunctionsIsWholeOrNamesWhatIsMissing) {
  struct StringApi {
    decltype(&std::strlen) length;
    decltype(&std::strcmp) compare;
  };
  struct Case {
    const char* library;
    const char* compareName;
    const char* reason;  // null: the table is whole
  };
  for (const Case& c :
       {Case{"libc.so.6", "strcmp", nullptr},
        Case{"libc.so.6", "wordgame_no_such_function", "wordgame_no_such_function"},
        Case{"libwordgame-no-such-library.so.9", "strcmp", "libwordgame-no-such-library.so.9"}}) {
    SCOPED_TRACE(std::string(c.library) + " " + c.compareName);
    const LibraryApi<StringApi> strings(c.library, [&](SharedLibrary& s, StringApi& a) {
      // A single & evaluates both sides, so the second function is looked up even when the first
      // was not found; && would stop early.
      return s.Bind("strlen", a.length) & s.Bind(c.compareName, a.compare);
    });
    std::string why;
    const StringApi* api = strings.get(&why);
    if (c.reason == nullptr) {
      ASSERT_NE(api, nullptr) << why;
      EXPECT_EQ(api->length("four"), 4u);
      EXPECT_EQ(api->compare("a", "a"), 0);
      EXPECT_EQ(why, "");
    } else {
      EXPECT_EQ(api, nullptr);
      EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
  }
}

TEST(SharedLibrary, TheHttpLibraryLoadsOnFirstUse) {
  const CurlApi* curl = CurlLibrary();
  ASSERT_NE(curl, nullptr) << CurlLibraryError();
  EXPECT_EQ(CurlLibraryError(), "");
  // The same pointer again shows that the table is not built a second time.
  EXPECT_EQ(CurlLibrary(), curl);  // once for the run
  CURLU* url = curl->url();
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(curl->url_set(url, CURLUPART_URL, "https://example.com/a", 0), CURLUE_OK);
  // The handle from url() belongs to the caller and has to be released through the same table.
  curl->url_cleanup(url);
}

}  // namespace
}  // namespace platform
