// The profile manager: a new player's name and avatar by user group, the events of the first
// start, the name lists of every language, and the backgrounds behind avatars.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "collections/profile/AccountMgr.h"
#include "playerdata/records/AccountData.h"
#include "tests/collections/CollectionsFixture.h"

namespace MainGame::testing {
namespace {

class ProfileTest : public CollectionsFixture {
 protected:
  // Asks the registry on each call, so a test that runs StartRegistry again does not keep a
  // reference from before.
  AccountData& account() { return registry_->GetAccountData(); }
  // Counts whole-string matches, so an event name that merely starts the same is not included.
  int CountReports(const std::string& name) const {
    return static_cast<int>(std::count(reports.begin(), reports.end(), name));
  }
  // The lookup uses at(), which throws for a language without a list, so callers pass only
  // languages known to have one.
  bool IsListedName(AllLanguage language, const std::string& name) {
    const auto& names = AccountMgr::S().fakeNames().at(language);
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

TEST_F(ProfileTest, ANewPlayerGetsANameAndTheAvatarOfTheirGroup) {
  struct Case {
    const char* group;
    int32_t stampPeriod;
    int32_t achieveTogether;
    std::set<std::string> avatars;
  };
  const std::set<std::string> free = {"free_head1", "free_head2", "free_head3", "free_head4"};
  const std::set<std::string> defaults = {"head_leafbud", "head_moon", "head_sun"};
  // With both groups at -1 the avatar comes from the free heads. Either group set to 1 on its own
  // is enough to switch to the default heads.
  for (const Case& c : {Case{"no group", -1, -1, free}, Case{"stamp period", 1, -1, defaults},
                        Case{"achieve together", -1, 1, defaults}}) {
    SCOPED_TRACE(c.group);
    // Every pass needs a fresh record: a name stored by the pass before would make Init keep it
    // and report no change.
    StartRegistry();
    reports.clear();
    gameData().stampPeriodTestGroup = c.stampPeriod;
    gameData().achieveTestGroup = c.achieveTogether;
    // Declared inside the loop so that each pass counts its events from zero.
    EventRecorder events;
    events.Listen({EventID::OnAccountChange});
    AccountMgr::ResetInstance().Init();
    // An assertion that ends the test, because the lines below dereference the optional name.
    ASSERT_TRUE(account().name && !account().name->empty());
    EXPECT_TRUE(IsListedName(AllLanguage::English, *account().name));
    ASSERT_TRUE(account().headImg);
    EXPECT_TRUE(c.avatars.count(*account().headImg)) << *account().headImg;
    EXPECT_EQ(CountReports("profile_change_name"), 1);
    EXPECT_EQ(events.ids().size(), 2u);  // the name, then the avatar
    // The name reached the own tournament entry.
    EXPECT_EQ(registry_->GetTournamentSaveData().self->name, account().name);
  }
}

TEST_F(ProfileTest, AStoredProfileKeepsItsAvatarAndAnEmptyNameIsReplaced) {
  account().name = "";
  // An empty avatar counts as a stored one and stays, whereas an empty name counts as missing and
  // is drawn again.
  account().headImg = "";
  AccountMgr::S().Init();
  EXPECT_FALSE(account().name->empty());
  EXPECT_EQ(account().headImg, "");

  account().name = "Kept";
  account().headImg = "free_head2";
  // The first Init has just replaced a name, so its report is cleared to let the zero below speak
  // for the second Init alone.
  reports.clear();
  AccountMgr::S().Init();
  EXPECT_EQ(account().name, "Kept");
  EXPECT_EQ(account().headImg, "free_head2");
  EXPECT_EQ(CountReports("profile_change_name"), 0);
}

TEST_F(ProfileTest, EveryLanguageDrawsAMadeUpName) {
  AccountMgr& mgr = AccountMgr::S();
  mgr.Init();
  for (AllLanguage language : AccountMgr::kFakeNameLanguages) {
    SCOPED_TRACE(static_cast<int>(language));
    ASSERT_TRUE(mgr.fakeNames().count(language));
    const auto& names = mgr.fakeNames().at(language);
    EXPECT_GE(names.size(), 100u);
    // The set drops repeats, so equal sizes mean that no name occurs twice in the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_TRUE(IsListedName(language, mgr.GetRandomNameByLan(language)));
  }
  // The languages without a list take English names.
  for (AllLanguage language : {AllLanguage::Thai, AllLanguage::Vietnamese})
    EXPECT_TRUE(IsListedName(AllLanguage::English, mgr.GetRandomNameByLan(language)));
}

TEST_F(ProfileTest, BackgroundsBehindAvatars) {
  struct ById {
    int32_t id;
    const char* bg;
  };
  for (const ById& c :
       {ById{1004, "head_bg2"}, ById{3009, "head_bg3"}, ById{2001, "head_bg1"},
        ById{2000, "head_bg1"}, ById{1000, "head_bg1"}, ById{6, "head_bg3"}, ById{33, ""}}) {
    EXPECT_EQ(AccountMgr::GetHeadBgNameById(c.id), c.bg) << c.id;
  }
  // An unknown avatar falls back to head_bg1, while a free head has no background at all. An empty
  // result is therefore a valid answer and not a sign of a failed lookup.
  EXPECT_EQ(AccountMgr::GetHeadBgNameByHeadStr("no such avatar"), "head_bg1");
  EXPECT_EQ(AccountMgr::GetHeadBgNameByHeadStr("free_head2"), "");
  // The stamp's name keeps its space in the avatar string, so the lookup has to accept one.
  EXPECT_EQ(AccountMgr::GetHeadBgNameByHeadStr("head_grassland_snow leopard"), "head_bg3");
}

// Adding a head or a board only changes the lists and flags. Putting a board on is what sends the
// event and the report. Adding the same festival head twice keeps both entries, since the list
// does not filter repeats.
TEST_F(ProfileTest, SettersMarkTheRecordAndOnlyTheWornPartsSendEvents) {
  EventRecorder events;
  events.Listen({EventID::OnAccountChange});
  AccountData& a = account();
  a.AddGetFestivalHead("thx_head1");
  a.AddGetFestivalHead("thx_head1");
  a.AddNewBoard("head_board1");
  EXPECT_EQ(a.getFestivalHeads, (std::vector<std::string>{"thx_head1", "thx_head1"}));
  EXPECT_TRUE(a.hasNewFestivalHead);
  EXPECT_TRUE(events.ids().empty());
  a.SetHeadBoard("head_board1");
  EXPECT_EQ(CountReports("profile_change_frame"), 1);
  EXPECT_EQ(events.ids().size(), 1u);
  EXPECT_TRUE(a.isDirty());
}

}  // namespace
}  // namespace MainGame::testing
