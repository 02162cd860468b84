#pragma once
// Tests against the local back-end (tools/fakebackend): a fresh engine on a manual clock, the
// back-end on an ephemeral loopback port with the fixture keys, and the client pointed at it in
// both app modes.
//
//   class LevelListTest : public testsupport::FakeBackendTest {};
//   TEST_F(LevelListTest, Updates) {
//     backend().SetReply("/stage/chapters/", {200, R"({"code":0,"results":{...}})"});
//     ... start the download ...
//     ASSERT_TRUE(FramesUntil([&] { return done; }));
//     EXPECT_EQ(backend().Received().at(0).verdict, "ok");
//   }
//
// Fixtures come from the tool's folder unless the test passes its own (a folder of
// "<path>/reply.json" files) to the constructor; with accounts, the back-end keeps an archive
// per account behind the sign-in exchange.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Paths.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/BackendTestSettings.h"
#include "tests/support/TempDir.h"
#include "tools/fakebackend/FakeBackend.h"

namespace testsupport {

// The fixture keys of BackendTestKeys, as the local back-end takes them.
inline fakebackend::Keys FakeBackendKeys() {
  return {{BackendTestKeys::kUrlKey, BackendTestKeys::kPayloadKey},
          {BackendTestKeys::kTestUrlKey, BackendTestKeys::kTestPayloadKey},
          BackendTestKeys::kPayloadIv};
}

class FakeBackendTest : public TesselFramework::testing::FrameworkFixture {
 protected:
  explicit FakeBackendTest(
      std::filesystem::path fixtures = fakebackend::FakeBackend::DefaultFixtures(),
      std::vector<fakebackend::Account> accounts = {})
      : backend_(std::make_unique<fakebackend::FakeBackend>(fakebackend::FakeBackend::Options{
            FakeBackendKeys(), std::move(fixtures), 0, std::move(accounts)})),
        settings_(backend_->url()) {
    platform::Paths::SetDataDir(data_.path());
  }
  ~FakeBackendTest() override {
    backend_->Stop();
    platform::Paths::Reset();
  }

  fakebackend::FakeBackend& backend() { return *backend_; }
  const TempDir& dataDir() const { return data_; }

  // Runs frames (and lets worker threads run between them) until the condition holds or the
  // real time is up.
  bool FramesUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 private:
  TempDir data_;
  std::unique_ptr<fakebackend::FakeBackend> backend_;
  ScopedBackendSettings settings_;
};

}  // namespace testsupport
