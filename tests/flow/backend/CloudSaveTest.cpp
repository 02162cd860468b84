// The cloud save against the local back-end with accounts: the sign-in exchange, the compare of
// the archive's summary, the uploads, and the restore, switch and deletion sequences. The game's
// restart (pre-load, logo, home) is recorded by the test's host; the requests go through the
// game's real back-end client.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/services/GameCloudSaveHost.h"
#include "base/Json.h"
#include "engine/Time.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/storage/DataClassHandler.h"
#include "framework/storage/PathHelper.h"
#include "framework/storage/SerializeHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Settings.h"
#include "platform/SocialSignIn.h"
#include "playerdata/GameData.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/cloud/CloudSaveHost.h"
#include "playerdata/cloud/SocialLogin.h"
#include "playerdata/records/SaveProgressData.h"
#include "tests/fixtures/playerdata/PlayerDataStandIns.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

// Drives the cloud save through whole sign-in, upload, restore, switch and deletion runs, one
// engine frame at a time. The fixture wires a recording host and recording reports into the game's
// services and sets the account that the next sign-in finds. Each test then calls Init and LoginFB
// and steps frames until a logged call, a request count or the back-end's archive shows that the
// sequence has got far enough. Results are read from three sides: the device's records, the host's
// log of requests and restart calls, and what the back-end stored. The log carries frame numbers,
// so pacing can be checked as well as order.
constexpr const char* kAccountOne = "10001";
constexpr const char* kTokenOne = "token-one";
constexpr const char* kAccountTwo = "10002";
constexpr const char* kTokenTwo = "token-two";

// The game's back-end client, with the restart recorded instead of run.
class RecordingCloudHost : public CloudSaveHost {
 public:
  // One request as handed to the host. The frame is that of the hand-over, not of the reply.
  struct Sent {
    std::string path;
    int64_t frame;
  };
  // While true, requests are still logged but fail without reaching the real client.
  bool offline = false;
  std::vector<Sent> sent;
  std::vector<std::string> calls;  // "logo", "preload", "home" ... with their frame
  bool logoOpen = false;

  // Logs before the offline test, so a request that fails offline still counts as sent. In that
  // case onFailed runs inside this call, before Send returns.
  void Send(Request request, ReplyAction onReply, FailAction onFailed) override {
    sent.push_back({request.path, engine::Time::frameCount()});
    if (offline) {
      onFailed();
      return;
    }
    // The request is moved away here, so the log entry above has to take its path first.
    real_.Send(std::move(request), std::move(onReply), std::move(onFailed));
  }
  std::optional<std::string> Encipher(std::string_view text) const override {
    return real_.Encipher(text);
  }
  std::optional<std::string> Decipher(std::string_view hex) const override {
    return real_.Decipher(hex);
  }
  std::optional<std::string> UploadPath(const std::string& recordClass) const override {
    return real_.UploadPath(recordClass);
  }
  // A fixed level that the first test finds again in the report "save_popup_sign_in_suc level=7".
  int32_t CurrentLevelNum() const override { return 7; }
  void OpenLogo() override {
    logoOpen = true;
    Call("logo");
  }
  bool IsLogoOpen() const override { return logoOpen; }
  // The value is cut to a whole number: 0.5 is logged as "logo 0" and 1.0 as "logo 1".
  void SetLogoProgress(float value) override { Call("logo " + std::to_string(int(value))); }
  void CloseLogo() override {
    logoOpen = false;
    Call("close logo");
  }
  void SetAppProgress(float) override {}
  // Logs its start, then stays suspended for a frame, so a sequence that awaits it cannot go on in
  // the same frame.
  engine::Routine PreLoad() override {
    Call("preload");
    co_await engine::WaitFrame{};
  }
  void BackToHome() override { Call("home"); }
  void RestoreGameLevel() override { Call("restore level"); }

  // Gives the frame of the first call with exactly this name, or -1 if there was none, so the
  // tests use ">= 0" for "has happened". The " @" in the compare keeps "logo" from matching "logo
  // 1 @12". For "home @125" the number starts at 4 + 2 = 6, which yields 125.
  int64_t FrameOf(const std::string& call) const {
    for (const std::string& each : calls) {
      if (each.starts_with(call + " @")) return std::stoi(each.substr(call.size() + 2));
    }
    return -1;
  }
  // Counts uploads handed over, whether or not they were accepted; what was stored has to be read
  // from the back-end's archive.
  size_t Uploads() const {
    return std::count_if(sent.begin(), sent.end(),
                         [](const Sent& s) { return s.path.starts_with("/user/archive/update/"); });
  }
  size_t SentTo(const std::string& path) const {
    return std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.path == path; });
  }

 private:
  void Call(const std::string& what) {
    calls.push_back(what + " @" + std::to_string(engine::Time::frameCount()));
  }
  app::GameCloudSaveHost real_;
};

class RecordingReports : public testing::PlayerDataStandIns {
 public:
  std::vector<std::string> reports;
  void Report(const std::string& name) override { reports.push_back(name); }
  // Joins the parts into one string, such as "name level=7", so that a test can look for a report
  // with a plain find.
  void Report(const std::string& name, const std::string& arg, int32_t value) override {
    reports.push_back(name + " " + arg + "=" + std::to_string(value));
  }
};

class CloudSaveTest : public testsupport::FakeBackendTest {
 protected:
  // The recorders already exist when this body runs, because their member initializers come first.
  // The singletons are reset so that a test does not begin with the state of the one before it.
  CloudSaveTest()
      : FakeBackendTest(fakebackend::FakeBackend::DefaultFixtures(),
                        {{kAccountOne, kTokenOne}, {kAccountTwo, kTokenTwo}}) {
    TesselFramework::PathHelper::Reset();
    TesselFramework::EnumEventSystem::ResetInstance();
    NetSaveDataMgr::ResetInstance();
    PropMgr::ResetInstance();
    wired_ = std::make_unique<testing::WiredPlayerDataStandIns>(reports_);
    base::Service<CloudSaveHost>::Wire(host_);
    TesselFramework::ThreadMgr::S();  // runs the replies' hand-offs to the main thread each frame
    SaveDataMgr::ResetInstance();
    SignInAs(kAccountOne, kTokenOne);
  }
  ~CloudSaveTest() override {
    base::Service<CloudSaveHost>::Wire(nullptr);
    NetSaveDataMgr::ResetInstance();
    wired_.reset();
    TesselFramework::DataUploadHook::Install(nullptr);
    TesselFramework::PathHelper::Reset();
  }

  // Only stores the id and token for the next sign-in to find; the tests follow it with LoginFB. A
  // token that differs from the one given to the back-end in the constructor makes the exchange
  // fail.
  static void SignInAs(const std::string& id, const std::string& token) {
    platform::Settings::SetOverride(platform::SocialSignIn::kAccountIdKey, id);
    platform::Settings::SetOverride(platform::SocialSignIn::kAccessTokenKey, token);
  }
  // Looks the record up on each call, so a check made after a restore or a reset reads what the
  // manager holds at that moment.
  GameData& data() { return SaveDataMgr::S().GetGameData(); }
  NetSaveDataMgr& net() { return NetSaveDataMgr::S(); }

  // The keyed records that travel from an English device: every cloud key but the other
  // languages' level and daily-challenge records, and the rank record, which has no path.
  static std::set<std::string> TravellingKeys() {
    std::set<std::string> keys;
    for (const SaveDataMgr::Entry& entry : SaveDataMgr::S().namedHandlers()) {
      const std::string& key = entry.info->netDataKey;
      if (key.empty() || key == "m_RankData_Handler") continue;
      const std::string type = NetSaveDataMgr::GetDataTypeNameByKey(key);
      // The type is tested before the language because only these two kinds are kept per language.
      // Without that test, the language compare would also be applied to records such as
      // m_GameData_Handler.
      if ((type == "SaveProgressData" || type == "DCData") &&
          NetSaveDataMgr::GetDataLan(key) != "English") {
        continue;
      }
      keys.insert(key);
    }
    return keys;
  }

  // An archive on the back-end for the account: its player record at that play count.
  void PutCloudArchive(int32_t playCount, int32_t levelNum, int32_t coins) {
    // Each record is dumped to text and stored as the "value" string of its pair, so the archive
    // is JSON text inside JSON. The game record holds neither fbUserId nor fbNetId, which lets the
    // restore test show that the device's own ids are kept.
    base::Json game = base::Json::object();
    game["playCount"] = playCount;
    game["wordPassLevel"] = 0;  // an older record: its fix-up makes it 1
    game["propsData"] = {{"1", {{"count", coins}}}};
    base::Json level = {{"levelNum", levelNum}};
    base::Json pairs = base::Json::array();
    pairs.push_back({{"key", "m_GameData_Handler"}, {"value", base::DumpJson(game)}});
    pairs.push_back(
        {{"key", "m_SaveProgressData_English_Handler"}, {"value", base::DumpJson(level)}});
    // A third pair, with an empty record. It takes a frame of its own in a restore, which is why
    // that test expects the pre-load at start + 3.
    pairs.push_back({{"key", "m_Unknown_Handler"}, {"value", "{}"}});
    const std::string reply =
        base::DumpJson({{"code", 0}, {"message", "success"}, {"results", {{"$encipher", pairs}}}});
    // The summary and the whole archive get the same reply, so a test tells the two apart by the
    // path requested, not by the content.
    backend().SetReply("/user/archive/get/info/", {200, reply});
    backend().SetReply("/user/archive/get/all/", {200, reply});
  }

  // The manager is also not downloading before its first request, so at least one logged request
  // is required too. A test that signs in repeatedly has to clear the log first, or old entries
  // would satisfy this at once.
  bool DownloadEnds() {
    return FramesUntil([&] { return !net().isDowning() && host_->sent.size() > 0; });
  }

  std::shared_ptr<RecordingCloudHost> host_ = std::make_shared<RecordingCloudHost>();
  std::shared_ptr<RecordingReports> reports_ = std::make_shared<RecordingReports>();
  std::unique_ptr<testing::WiredPlayerDataStandIns> wired_;
};

TEST_F(CloudSaveTest, AFirstSignInWithoutAnArchiveUploadsEveryKeyedRecordOneAFrame) {
  net().Init();
  SocialLogin::LoginFB();
  // No frame has passed yet: the user id is stored during LoginFB itself, before a reply can be
  // handled.
  EXPECT_EQ(data().fbUserId, kAccountOne);
  const std::set<std::string> keys = TravellingKeys();
  ASSERT_TRUE(FramesUntil([&] { return host_->Uploads() == keys.size(); }));
  ASSERT_TRUE(backend().WaitForRequests(backend().ReceivedCount(), std::chrono::seconds(5)));
  // An upload handed to the host has not necessarily been stored yet, so the archive is polled
  // until it holds as many records as there are keys.
  ASSERT_TRUE(
      FramesUntil([&] { return backend().AccountArchive(kAccountOne).size() == keys.size(); }));

  // The first pass: one upload a frame (the 30-s timer may have started the next since).
  std::set<int64_t> frames;
  // The counter rises only for upload paths, since the || stops at the first true operand. With 20
  // keys, the 21st upload is left out as part of a later pass.
  size_t firstPass = 0;
  for (const auto& sent : host_->sent) {
    if (!sent.path.starts_with("/user/archive/update/") || ++firstPass > keys.size()) continue;
    frames.insert(sent.frame);
  }
  // The set drops repeated frames, so its size falls below the number of keys as soon as two
  // uploads share one.
  EXPECT_EQ(frames.size(), keys.size()) << "one upload a frame";
  std::set<std::string> archived;
  for (const auto& [key, value] : backend().AccountArchive(kAccountOne))
    archived.insert(key);
  EXPECT_EQ(archived, keys);
  // The session id stays on the device.
  std::optional<base::Json> cloudGame =
      base::ParseJson(backend().AccountArchive(kAccountOne).at("m_GameData_Handler"));
  ASSERT_TRUE(cloudGame);
  EXPECT_FALSE(cloudGame->contains("fbNetId"));
  EXPECT_FALSE(data().fbNetId.value_or("").empty());
  EXPECT_TRUE(net().uploadTimerArmed());
  EXPECT_NE(std::find(reports_->reports.begin(), reports_->reports.end(),
                      "save_popup_sign_in_suc level=7"),
            reports_->reports.end());

  // Signing out stops the timer, closes the gate and empties the queue.
  data().AddPlayCount(1);
  // The play count was changed just before, so there is a fresh change that signing out must not
  // leave in the queue.
  SocialLogin::LogoutFB();
  Frame();
  EXPECT_FALSE(net().uploadTimerArmed());
  EXPECT_FALSE(net().CheckNeedUpload());
  EXPECT_TRUE(net().ToUploadSnapshot().empty());
  EXPECT_FALSE(data().fbNetId.has_value() && !data().fbNetId->empty());
}

TEST_F(CloudSaveTest, TheSummaryDecidesWhetherTheWholeArchiveIsFetched) {
  struct Case {
    int32_t cloud;
    int32_t local;
    bool wholeArchive;  // and the choice: the gate stays closed
  };
  // Equal counts and a cloud that is behind (3 against 5) stop at the summary. Only a cloud that
  // is ahead (9 against 5) leads to the second request and the player's choice.
  for (const Case& c : {Case{5, 5, false}, Case{3, 5, false}, Case{9, 5, true}}) {
    SCOPED_TRACE("cloud " + std::to_string(c.cloud) + " local " + std::to_string(c.local));
    SocialLogin::LogoutFB();  // a new start, signed out: only the sign-in downloads
    NetSaveDataMgr::ResetInstance();
    // Starts the counts of this case at zero, and keeps DownloadEnds from passing on requests of
    // the case before.
    host_->sent.clear();
    data().playCount = c.local;
    data().SetFbOldUserId(std::nullopt);
    PutCloudArchive(c.cloud, 40, 900);
    net().Init();
    SocialLogin::LoginFB();
    ASSERT_TRUE(DownloadEnds());
    // Gives an unwanted upload a few frames to appear before the count is expected to be zero.
    Frames(3);
    EXPECT_EQ(host_->SentTo("/user/archive/get/all/"), c.wholeArchive ? 1u : 0u);
    EXPECT_EQ(net().CheckNeedUpload(), !c.wholeArchive);
    EXPECT_EQ(host_->Uploads(), 0u) << "nothing changed since";
    if (c.wholeArchive) {
      EXPECT_EQ(net().GetCloudLevelNum(), 40);
      EXPECT_EQ(net().GetCloudPropData(1), 900);
      EXPECT_TRUE(net().LocalDataSmallToNet());
      // Nothing is queued until the player chooses; the local choice uploads everything.
      data().AddPlayCount(1);
      Frame();
      EXPECT_TRUE(net().ToUploadSnapshot().empty());
      net().UseLocalNoRestore();
      // No upload had been logged in this case until now, so the total is exactly what the local
      // choice sent.
      ASSERT_TRUE(FramesUntil([&] { return host_->Uploads() == TravellingKeys().size(); }));
    }
  }
}

TEST_F(CloudSaveTest, AWrongTokenStoresNoBackEndId) {
  SignInAs(kAccountOne, "not-the-token");
  net().Init();
  SocialLogin::LoginFB();
  ASSERT_TRUE(DownloadEnds());
  EXPECT_TRUE(data().fbNetId.value_or("").empty());
  // The refused exchange is the logged request that lets DownloadEnds pass; the summary is not
  // asked for after it.
  EXPECT_EQ(host_->SentTo("/user/archive/get/info/"), 0u);
  EXPECT_FALSE(net().CheckNeedUpload());
}

TEST_F(CloudSaveTest, ARestoreReplacesTheRecordsAndRestartsTheGame) {
  // Far below the cloud's 30, so the archive is fetched and held for the choice.
  data().playCount = 2;
  PutCloudArchive(30, 25, 700);
  net().Init();
  SocialLogin::LoginFB();
  ASSERT_TRUE(DownloadEnds());
  ASSERT_TRUE(net().HasHeldArchive());
  const std::optional<std::string> userId = data().fbUserId;
  const std::optional<std::string> netId = data().fbNetId;
  // Set to true so that the check for false below shows the restore clearing it.
  data().SetUseLocal(true);

  const int64_t start = engine::Time::frameCount();
  NetSaveDataMgr::Run(net().RestoreNetData());
  ASSERT_TRUE(
      FramesUntil([&] { return host_->FrameOf("restore level") >= 0; }, std::chrono::seconds(10)));
  // Three pairs: three frames, then the pre-load, one second and a frame, then home.
  EXPECT_EQ(host_->FrameOf("preload"), start + 3);
  // One second is counted as 60 frames. This is a lower bound, while the pre-load and logo checks
  // are exact.
  EXPECT_GE(host_->FrameOf("home"), host_->FrameOf("preload") + 60);
  EXPECT_EQ(host_->FrameOf("logo 1") + 1, host_->FrameOf("close logo"));
  EXPECT_EQ(data().playCount, 30);
  EXPECT_EQ(SaveDataMgr::S().GetLevelDataByLan(AllLanguage::English).levelNum, 25);
  EXPECT_EQ(data().wordPassLevel, 1) << "the restored record had its fix-ups";
  EXPECT_EQ(data().fbUserId, userId);
  EXPECT_EQ(data().fbOldUserId, userId);
  EXPECT_EQ(data().fbNetId, netId);
  EXPECT_FALSE(data().useLocal);
  EXPECT_FALSE(net().HasHeldArchive());
  EXPECT_TRUE(net().CheckNeedUpload());
  EXPECT_TRUE(net().uploadTimerArmed());
  EXPECT_NE(std::find(reports_->reports.begin(), reports_->reports.end(), "sync_success"),
            reports_->reports.end());
}

TEST_F(CloudSaveTest, ASwitchToAnAccountWithoutCloudDataResetsTheDevice) {
  net().Init();
  SocialLogin::LoginFB();
  ASSERT_TRUE(DownloadEnds());
  // Gives the reset a value other than zero to wipe.
  data().AddPlayCount(12);
  SignInAs(kAccountTwo, kTokenTwo);
  SocialLogin::LoginFB();  // another account: the new-account page asks
  // Signing in with another account does not switch by itself; the id changes only through the
  // routine run next.
  EXPECT_EQ(data().fbUserId, kAccountOne);
  NetSaveDataMgr::Run(net().TryDownLoadNewFBData(kAccountTwo));
  ASSERT_TRUE(FramesUntil([&] { return host_->FrameOf("restore level") >= 0; }));
  // "restore level" is logged from inside the running sequence, so one more frame passes before
  // the records are read.
  Frame();
  EXPECT_EQ(data().playCount, 0);
  EXPECT_EQ(data().fbUserId, kAccountTwo);
  EXPECT_EQ(data().fbOldUserId, kAccountTwo);
}

TEST_F(CloudSaveTest, AFailedSwitchKeepsThePreviousAccount) {
  net().Init();
  SocialLogin::LoginFB();
  ASSERT_TRUE(DownloadEnds());
  data().AddPlayCount(12);
  const std::optional<std::string> netId = data().fbNetId;
  SignInAs(kAccountTwo, "wrong");
  SocialLogin::LoginFB();
  // A failed switch logs no restart call to wait for, so a wrapper routine marks the end instead.
  // It reaches its variables through the lambda's captures, so both the lambda and this flag have
  // to live until the routine is done.
  bool ended = false;
  auto run = [&]() -> engine::Routine {
    co_await net().TryDownLoadNewFBData(kAccountTwo);
    ended = true;
  };
  NetSaveDataMgr::Run(run());
  ASSERT_TRUE(FramesUntil([&] { return ended; }));
  EXPECT_EQ(data().playCount, 12);
  EXPECT_EQ(data().fbUserId, kAccountOne);
  EXPECT_EQ(data().fbNetId, netId);
  EXPECT_EQ(host_->FrameOf("preload"), -1);
}

TEST_F(CloudSaveTest, AnOfflineDeletionResetsAtOnceAndItsRequestGoesOutAtTheNextStart) {
  net().Init();
  SocialLogin::LoginFB();
  // Waits until more than three records are stored, so that the deletion has something to remove
  // on the back-end.
  ASSERT_TRUE(FramesUntil([&] { return backend().AccountArchive(kAccountOne).size() > 3; }));
  data().AddPlayCount(8);
  // Must be set before the routine starts, so that its request fails inside Send.
  host_->offline = true;
  NetSaveDataMgr::Run(net().DeleteAccount());
  ASSERT_TRUE(FramesUntil([&] { return host_->FrameOf("restore level") >= 0; }));
  EXPECT_EQ(data().playCount, 0);
  EXPECT_TRUE(data().deleteAccount);
  EXPECT_FALSE(data().fbUserId.has_value());
  EXPECT_FALSE(net().CheckNeedUpload());
  const std::filesystem::path pending =
      TesselFramework::SerializeHelper::GetSaveDirectory() + NetSaveDataMgr::kPendingDeleteFile;
  ASSERT_TRUE(std::filesystem::exists(pending));
  std::ifstream in(pending);
  std::string sealed((std::istreambuf_iterator<char>(in)), {});
  // The account id must not be readable as plain text in the file.
  EXPECT_EQ(sealed.find(kAccountOne), std::string::npos);

  // The next start, online: the request goes out with the old session and is taken.
  host_->offline = false;
  // Drops the manager's state in memory as a restart would, while the pending file stays on disk
  // for Init.
  NetSaveDataMgr::ResetInstance();
  net().Init();
  // The file's disappearance is the sign that the request was taken; the back-end's state is
  // checked only after that.
  ASSERT_TRUE(FramesUntil([&] { return !std::filesystem::exists(pending); }));
  EXPECT_TRUE(backend().AccountArchive(kAccountOne).empty());
  EXPECT_EQ(backend().SessionCount(kAccountOne), 0u);
  // A sign-in on this device never downloads again.
  SignInAs(kAccountOne, kTokenOne);
  host_->sent.clear();
  SocialLogin::LoginFB();
  Frames(3);
  // The id and token are valid again here, so the silence comes from the earlier deletion and not
  // from a refused sign-in.
  EXPECT_EQ(host_->sent.size(), 0u);
}

}  // namespace
}  // namespace MainGame
