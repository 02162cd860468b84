// The stamp catalogue against the local back-end, which publishes a fourth theme with its 19
// pictures: what a first and a second start fetch and store, a picture changed on the server, a
// published theme with a built-in id, and the themes and pictures that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Json.h"
#include "collections/stamps/StampActivityMgr.h"
#include "collections/stamps/StampCatalogueRules.h"
#include "framework/storage/PathHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

namespace fs = std::filesystem;

// Opened in binary so that the text can be compared byte for byte with a reply. A file that cannot
// be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the real manager against the fake back-end. Start performs one launch; the other helpers
// read what it left on disk, count the requests the back-end received, or build the replies it
// will send.
class StampCatalogueTest : public testsupport::FakeBackendTest {
 protected:
  StampCatalogueTest() {
    TesselFramework::PathHelper::Reset();
    TesselFramework::ThreadMgr::S();
  }
  ~StampCatalogueTest() override { TesselFramework::PathHelper::Reset(); }

  // One start of the catalogue: the files on disk, the list, every picture to the end.
  StampActivityMgr& Start() {
    // A new manager for each start, so whatever a second start already knows must have come from
    // the disk.
    StampActivityMgr& mgr = StampActivityMgr::ResetInstance();
    mgr.LoadCatalogue();
    mgr.CheckDownConfig();
    // The accepted list has to be part of the condition: before the reply arrives nothing is
    // downloading and the queue is empty, so the other two checks alone could end the wait too
    // early.
    EXPECT_TRUE(FramesUntil([&] {
      return mgr.listAccepted() && !mgr.downloadingImg() && mgr.needDownImgInfos().empty();
    }));
    return mgr;
  }
  fs::path Folder() const { return fs::path(StampActivityMgr::cacheImgFolderPath()); }
  std::vector<int32_t> ThemeIds(const StampActivityMgr& mgr) const {
    std::vector<int32_t> ids;
    for (const StampThemeConfig& theme : mgr.configs)
      ids.push_back(theme.id);
    return ids;
  }
  // The count covers every start in the test so far. A folder prefix counts all its pictures, a
  // full path just one.
  int Fetches(const std::string& prefix) {
    int n = 0;
    for (const auto& r : backend().Received())
      if (r.path.starts_with(prefix)) ++n;
    return n;
  }
  // A missing or unreadable list comes back empty, so tests check the size before they index into
  // it.
  std::vector<NetImgInfo> Listed() {
    return base::FromJson<std::vector<NetImgInfo>>(ReadText(Folder() / "stamp_img_config.json"))
        .value_or(std::vector<NetImgInfo>{});
  }
  std::string File(const std::string& name) { return backend().url() + "/files/" + name; }
  // A published theme: nine stamps of rarities 1,2,1,3,1,2,1,2,3 named s1..s9, each picture
  // at `pictureUrl(i)` (i = 0 for the cover, 1..9 the stamps; the avatars take the same).
  std::string Theme(int id, const std::string& name, int stamps = 9, int topLevel = 3,
                    const std::function<std::string(int)>& pictureUrl = {}) {
    // One rarity for each of nine stamps, so `stamps` must not exceed 9. `topLevel` caps them:
    // with 2, the three gold stamps become silver and the theme has none.
    static const int kLevels[] = {1, 2, 1, 3, 1, 2, 1, 2, 3};
    auto url = [&](int i) { return pictureUrl ? pictureUrl(i) : File("stamp/garden_cover.png"); };
    // The name is left empty, so the file names the tests look for come from the theme and stamp
    // names. The md5 follows the index: m0 for the cover, m1 to m9 for the stamps and again for
    // the avatars.
    auto img = [&](int i) {
      return R"({"name":"","id":0,"url":")" + url(i) + R"(","md5":"m)" + std::to_string(i) +
             R"("})";
    };
    std::string list = R"({"id":)" + std::to_string(id) + R"(,"themeName":")" + name +
                       R"(","unlockLevel":200,"stamps":[)";
    for (int i = 0; i < stamps; ++i) {
      // Ids follow the theme: theme 5 gets stamps 5001 to 5009.
      list += std::string(i ? "," : "") + R"({"id":)" + std::to_string(id * 1000 + i + 1) +
              R"(,"name":"s)" + std::to_string(i + 1) + R"(","level":)" +
              std::to_string(std::min(kLevels[i], topLevel)) + "}";
    }
    list += R"(],"coverImgs":[)" + img(0) + R"(],"stampImgs":[)";
    for (int i = 0; i < stamps; ++i)
      list += std::string(i ? "," : "") + img(i + 1);
    list += R"(],"stampHeadImgs":[)";
    for (int i = 0; i < stamps; ++i)
      list += std::string(i ? "," : "") + img(i + 1);
    return list + "]}";
  }
  // The reply, sent byte for byte; returns its text.
  std::string Publish(const std::string& md5, const std::vector<std::string>& themes) {
    std::string data;
    for (const std::string& t : themes)
      data += (data.empty() ? "" : ",") + t;
    std::string body = R"({"code":0,"st":"1","message":"success","results":)"
                       R"({"language":"en","md5":")" +
                       md5 + R"(","data":[)" + data + "]}}";
    backend().SetReply("/stamp/list/", {200, body, true});
    return body;
  }
};

TEST_F(StampCatalogueTest, AFirstStartStoresTheListAndItsPicturesASecondOnlyAsks) {
  StampActivityMgr& first = Start();
  EXPECT_EQ(ThemeIds(first), (std::vector<int32_t>{1, 2, 3, 4}));
  // One cover, nine stamps and nine avatars make 19.
  EXPECT_EQ(Fetches("/files/stamp/"), 19);
  EXPECT_EQ(Listed().size(), 19u);
  for (const char* name : {"garden_cover", "garden_tiger", "head_garden_wildflower"})
    EXPECT_TRUE(fs::exists(Folder() / (std::string(name) + ".png"))) << name;
  const std::string cached = ReadText(Folder() / "stamp_config.json");
  EXPECT_NE(cached.find("3f1c9a7e5b2d4f60"), std::string::npos) << cached;
  EXPECT_EQ(first.GetStampHeadImg(4004), "head_garden_fox");

  // Equal text alone would not reveal a rewrite with the same bytes, so the write time is compared
  // as well.
  const auto written = fs::last_write_time(Folder() / "stamp_config.json");
  StampActivityMgr& second = Start();
  EXPECT_EQ(ThemeIds(second), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Fetches("/files/stamp/"), 19);  // none again
  EXPECT_EQ(Fetches("/stamp/list/"), 2);
  EXPECT_EQ(ReadText(Folder() / "stamp_config.json"), cached);
  EXPECT_EQ(fs::last_write_time(Folder() / "stamp_config.json"), written);
}

TEST_F(StampCatalogueTest, APictureChangedOnTheServerIsFetchedAndReplacedInPlace) {
  Start();
  std::vector<NetImgInfo> listed = Listed();
  ASSERT_EQ(listed.size(), 19u);
  ASSERT_EQ(listed[3].name, "garden_deer");
  // The server's picture stays as it is; changing the stored md5 is enough to make the two differ.
  // One mismatch means one more fetch, 19 + 1 = 20.
  listed[3].md5 = "an older picture";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next start reads it.
  std::ofstream(Folder() / "stamp_img_config.json") << base::ToJson(listed);

  Start();
  EXPECT_EQ(Fetches("/files/stamp/garden_deer.png"), 2);
  EXPECT_EQ(Fetches("/files/stamp/"), 20);
  const std::vector<NetImgInfo> after = Listed();
  ASSERT_EQ(after.size(), 19u);
  EXPECT_EQ(after[3].name, "garden_deer");
  EXPECT_NE(after[3].md5, "an older picture");
}

TEST_F(StampCatalogueTest, BuiltInThemesComeFirstAndUnsoundThemesAreRefused) {
  // This download succeeds but its bytes are no image, unlike missing.png below, which has no
  // reply set here. Both ways of failing must leave the queue running.
  backend().SetReply("/files/stamp/not_a_picture.png", {200, "these bytes are no picture", true});
  // The index is shared by stamps and avatars, so 2 and 3 each spoil a stamp picture and an avatar
  // picture.
  auto goodExceptOne = [&](int i) {
    return i == 2   ? File("stamp/not_a_picture.png")
           : i == 3 ? File("stamp/missing.png")
                    : File("stamp/garden_bear.png");
  };
  // Theme 2 reuses a built-in id, 6 and 7 have names unfit for a file, 8 is one stamp short and 9
  // has no gold stamp. Only 2 and 5 are accepted.
  const std::string reply = Publish(
      "list-2", {Theme(2, "sea copy"), Theme(6, "../x"), Theme(7, "a/b"), Theme(8, "short", 8),
                 Theme(9, "no gold", 9, 2), Theme(5, "Meadow", 9, 3, goodExceptOne)});
  StampActivityMgr& mgr = Start();
  // Id 2 appears twice because the published theme is added behind the built-in ones. A lookup by
  // id stops at the first match, so the built-in sea theme wins.
  EXPECT_EQ(ThemeIds(mgr), (std::vector<int32_t>{1, 2, 3, 2, 5}));
  EXPECT_EQ(mgr.GetStampThemeConfigById(2)->themeName, "sea");
  // The envelope is stored as it came, the refused themes included.
  EXPECT_EQ(ReadText(Folder() / "stamp_config.json"), reply);
  // The refused pictures are neither on disk nor listed; the rest of the queue went on.
  EXPECT_FALSE(fs::exists(Folder() / "meadow_s2.png"));
  EXPECT_FALSE(fs::exists(Folder() / "meadow_s3.png"));
  EXPECT_TRUE(fs::exists(Folder() / "meadow_s4.png"));
  EXPECT_TRUE(fs::exists(Folder() / "head_meadow_s9.png"));
  // The theme hidden behind the built-in id still has its pictures downloaded.
  EXPECT_TRUE(fs::exists(Folder() / "sea copy_s1.png"));
  for (const NetImgInfo& info : Listed()) {
    EXPECT_NE(info.name, "meadow_s2");
    EXPECT_NE(info.name, "meadow_s3");
  }
  for (const auto& entry : fs::recursive_directory_iterator(dataDir().path()))
    EXPECT_EQ(entry.path().filename().string().find(".."), std::string::npos) << entry.path();
  // Theme 5 is listed but lacks the pictures of s2 and s3, so its resources are not complete.
  EXPECT_FALSE(mgr.CheckThemeResOk(5));
  EXPECT_TRUE(mgr.CheckThemeResOk(1));
}

TEST(StampCatalogueRulesTest, PictureNamesAreLowerCased) {
  EXPECT_EQ(StampCatalogueRules::FormatCoverImgName("Forest"), "forest_cover");
  EXPECT_EQ(StampCatalogueRules::FormatStampImgName("Grassland", "Snow Leopard"),
            "grassland_snow leopard");
  EXPECT_EQ(StampCatalogueRules::FormatStampHeadImgName("SEA", "Pearl"), "head_sea_pearl");
  // Strings, not pointers: a pointer into a temporary string would dangle by the loop's body.
  for (const std::string& bad :
       std::vector<std::string>{"", "../x", "a/b", "a\\b", "ü", std::string(65, 'a')})
    EXPECT_FALSE(StampCatalogueRules::IsSafeName(bad)) << bad;
  // Letters of both cases, digits, spaces, hyphens and underscores pass. Refused above are the
  // empty name, both kinds of slash, a non-ASCII letter and a name of 65 characters.
  EXPECT_TRUE(StampCatalogueRules::IsSafeName("snow leopard-2_B"));
}

}  // namespace
}  // namespace MainGame
