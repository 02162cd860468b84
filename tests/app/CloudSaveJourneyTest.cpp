// Two devices of one player, through the whole program, headless, against one local back-end:
// the first, with progress, signs in from the settings and uploads; the second, a new install
// behind it, signs in with the same account, is offered the cloud progress, takes it and shows
// the first one's level at home. Every move is a tap where a player would tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/storage/SerializeHelper.h"
#include "playerdata/SaveRecordCatalogue.h"
#include "tests/app/StateDump.h"
#include "tests/support/FakeBackendTest.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

using nlohmann::json;

// The same pair goes to the back-end's account list and to each device's settings, which is what
// makes both devices one player.
constexpr const char* kAccount = "20001";
constexpr const char* kToken = "journey-token";

std::vector<std::string> PanelsOpen(const json& state) {
  std::vector<std::string> names;
  for (const json& p : state["panels"]["open"])
    names.push_back(p["name"]);
  return names;
}

bool IsPanelOpen(const json& state, const std::string& name) {
  for (const std::string& open : PanelsOpen(state))
    if (open == name) return true;
  return false;
}

// A tap in the middle of the named object when it shows.
std::optional<std::string> TapButton(const json& state, const std::string& name) {
  const json* button = FindObject(state["objects"], name);
  // A missing or inactive button gives no step, so the caller can wait and look again in the next
  // dump.
  if (!button || !(*button)["active"].get<bool>()) return std::nullopt;
  const json& rect = (*button)["rect"];
  // The centre, cut to a whole pixel: x 100 with width 61 gives 130.5, so the tap lands at 130.
  const int x = static_cast<int>(rect["x"].get<double>() + rect["width"].get<double>() / 2);
  const int y = static_cast<int>(rect["y"].get<double>() + rect["height"].get<double>() / 2);
  // The second of waiting lets the program react before the state is dumped again.
  return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\n";
}

class CloudSaveJourneyTest : public ::testing::Test {
 protected:
  CloudSaveJourneyTest()
      : backend_(fakebackend::FakeBackend::Options{testsupport::FakeBackendKeys(),
                                                   fakebackend::FakeBackend::DefaultFixtures(),
                                                   0,
                                                   {{kAccount, kToken}}}) {}

  // Makes a data folder of its own for each device, so that progress passes between them through
  // the back-end and not through files. The back-end must already be running, since its address is
  // written into the settings.
  std::filesystem::path Device(const std::string& name) {
    const std::filesystem::path folder = dir_.path() / name;
    std::filesystem::create_directories(folder);
    using Keys = testsupport::BackendTestKeys;
    json settings = {{"backend",
                      {{"url", backend_.url()},
                       {"urlKey", Keys::kUrlKey},
                       {"payloadKey", Keys::kPayloadKey},
                       {"testUrl", backend_.url()},
                       {"testUrlKey", Keys::kTestUrlKey},
                       {"testPayloadKey", Keys::kTestPayloadKey},
                       {"payloadIv", Keys::kPayloadIv}}},
                     {"social", {{"accountId", kAccount}, {"accessToken", kToken}}}};
    std::ofstream(folder / "settings.json") << settings.dump();
    return folder;
  }

  // A save record as the game writes it.
  static void WriteRecord(const std::filesystem::path& device, const std::string& recordClass,
                          const std::string& netKey, const json& fields) {
    for (const MainGame::SaveRecordInfo& info : MainGame::SaveRecordCatalogue::Records()) {
      // An empty net key accepts the first record of the class; a given one picks out a single
      // record where the class has several.
      if (info.recordClass != recordClass || (!netKey.empty() && info.netDataKey != netKey))
        continue;
      const std::filesystem::path folder = device / "cache";
      std::filesystem::create_directories(folder);
      // The name and the encoding flag both come from the catalogue entry, so the program finds
      // the file and can decode it as one of its own.
      std::ofstream(folder / info.savedName, std::ios::binary)
          << TesselFramework::SerializeHelper::EncodeBody(fields.dump(), info.encry);
      return;
    }
    // FAIL returns from the function it stands in, which is why this helper returns void.
    FAIL() << "no record " << recordClass;
  }

  // Runs the device: past the start-up, then `step` decides each move from the state dumped,
  // until it gives none.
  json Play(const std::filesystem::path& device,
            const std::function<std::optional<std::string>(const json&)>& step) {
    json last;
    int rounds = 0;
    testsupport::ProgramRun r = testsupport::RunProgramSession(
        WORDGAME_EXECUTABLE, {"--headless", "--data-dir", device.string(), "--script", "-"},
        dir_.path(), "frames 5\ndump-state -\n",
        [&](const std::string& line) -> std::optional<std::string> {
          const json state = json::parse(line, nullptr, false);
          // A line that is not JSON is passed over by asking for another dump; the parse is told
          // not to throw.
          if (state.is_discarded()) return "frames 5\ndump-state -\n";
          last = state;
          // Bounds a journey that never reaches its goal: state 601 ends the session, and the
          // check on rounds below then fails with the last state as its message.
          if (++rounds > 600) return std::nullopt;
          // The step function is not consulted until the start-up has finished and some panel is
          // open. These short polls count towards the 600 rounds too.
          if (state["startup"]["finished"] != true || PanelsOpen(state).empty())
            return "frames 5\ndump-state -\n";
          std::optional<std::string> move = step(state);
          if (!move) return std::nullopt;
          // Each move ends with a dump, because the next decision is made only when another line
          // arrives.
          return *move + "dump-state -\n";
        });
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LE(rounds, 600) << last.dump();
    return last;
  }

  // Signs in through the settings: the save-progress button, then the dialog's sign-in.
  static std::optional<std::string> SignInStep(const json& state, bool& signedIn) {
    // The sign-in dialog is tested before the settings panel, which may still be open behind it;
    // the other order would keep tapping the settings button. The flag means that the sign-in
    // button was tapped, not that the sign-in succeeded.
    if (!signedIn && IsPanelOpen(state, "FBSaveDataDialogPanel")) {
      if (std::optional<std::string> tap = TapButton(state, "+signBtn")) {
        signedIn = true;
        return tap;
      }
      return "wait 1\n";
    }
    if (!signedIn && IsPanelOpen(state, "SettingDialogPanel")) {
      if (std::optional<std::string> tap = TapButton(state, "saveprogressBtn")) return tap;
      return "wait 1\n";
    }
    if (!signedIn) return "open-dialog SettingDialogPanel\nwait 1\n";
    // Once the tap is made this gives no move, which leaves every later decision to the calling
    // test.
    return std::nullopt;
  }

  testsupport::TempDir dir_;
  fakebackend::FakeBackend backend_;
};

// The two sessions run one after the other, since the second device can only be offered progress
// that the first has already uploaded.
TEST_F(CloudSaveJourneyTest, ASecondDeviceSignsInAndTakesTheFirstOnesProgress) {
  const std::filesystem::path first = Device("first");
  // Five levels cleared and level 6 as the current one: two records with different values, both
  // looked for again on the second device.
  WriteRecord(first, "GameData", "", {{"playCount", 5}});
  WriteRecord(first, "SaveProgressData", "m_SaveProgressData_English_Handler", {{"levelNum", 6}});

  bool signedIn = false;
  Play(first, [&](const json& state) -> std::optional<std::string> {
    if (std::optional<std::string> move = SignInStep(state, signedIn)) return move;
    // Asks the back-end itself instead of the device's screen. The session goes on until both
    // records have arrived, as stopping after the first could end the program before the other is
    // uploaded.
    const auto archive = backend_.AccountArchive(kAccount);
    auto game = archive.find("m_GameData_Handler");
    if (game != archive.end() && json::parse(game->second)["playCount"] == 5 &&
        archive.count("m_SaveProgressData_English_Handler")) {
      return std::nullopt;
    }
    return "wait 1\n";
  });
  // Play also returns when its rounds run out, so the upload is confirmed here before the second
  // device relies on it.
  ASSERT_TRUE(signedIn);
  ASSERT_EQ(json::parse(backend_.AccountArchive(kAccount).at("m_GameData_Handler"))["playCount"],
            5);

  // No records are written for this device, so it starts as a new install with nothing but its
  // settings.
  const std::filesystem::path second = Device("second");
  signedIn = false;
  bool offered = false;
  bool chosen = false;
  const json end = Play(second, [&](const json& state) -> std::optional<std::string> {
    if (std::optional<std::string> move = SignInStep(state, signedIn)) return move;
    if (!chosen && IsPanelOpen(state, "SaveDataSelectDialogPanel")) {
      // Set as soon as the panel is seen, while chosen waits for the tap, so a failure tells a
      // missing offer from a button that never showed.
      offered = true;
      if (std::optional<std::string> tap = TapButton(state, "+useBtn")) {
        chosen = true;
        return tap;
      }
      return "wait 1\n";
    }
    // The home panel alone would not do, as it can be open before the choice is made; the count of
    // 5 shows that the cloud record has been taken over.
    if (chosen && IsPanelOpen(state, "HomePanel") && state["game"]["playCount"] == 5)
      return std::nullopt;
    return "wait 1\n";
  });
  EXPECT_TRUE(offered);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(end["game"]["playCount"], 5);
  // The loop waited for the play count and not for the level, so this is a check of its own.
  EXPECT_EQ(end["game"]["level"], 6);
  EXPECT_TRUE(IsPanelOpen(end, "HomePanel"));
}

}  // namespace
}  // namespace apptest
