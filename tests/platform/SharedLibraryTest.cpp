#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/CurlLibrary.h"

namespace platform {
namespace {

TEST(SharedLibrary, OpensBindsAndNamesWhatIsMissing) {
  SharedLibrary missing("libwordgame-no-such-library.so.9");
  EXPECT_FALSE(missing.loaded());
  EXPECT_NE(missing.error().find("libwordgame-no-such-library.so.9"), std::string::npos)
      << missing.error();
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

TEST(SharedLibrary, TheHttpLibraryLoadsOnFirstUse) {
  const CurlApi* curl = CurlLibrary();
  ASSERT_NE(curl, nullptr) << CurlLibraryError();
  EXPECT_EQ(CurlLibraryError(), "");
  EXPECT_EQ(CurlLibrary(), curl);  // once for the run
  CURLU* url = curl->url();
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(curl->url_set(url, CURLUPART_URL, "https://example.com/a", 0), CURLUE_OK);
  curl->url_cleanup(url);
}

}  // namespace
}  // namespace platform
