#pragma once
// What the language packs need of the game's back-end client, which sits above this layer: the
// signed addresses of the two pack requests and a GET on a worker thread. The game installs its
// client at start-up; without one (and with a client whose back-end is not configured) no pack
// request is made and the built-in texts stand.
//
//   LanguagePackBackend::Install(std::make_shared<MyClient>());
#include <functional>
#include <memory>
#include <string>

namespace TesselFramework {

class LanguagePackBackend {
 public:
  using Success = std::function<void(const std::string& body)>;
  using Failed = std::function<void()>;

  virtual ~LanguagePackBackend() = default;

  // The signed address of the pack list ("/config/list/"); empty when the back-end is off.
  virtual std::string ListUrl() = 0;
  // The signed address of one pack's content ("/config/get/" with "uuid"); empty when off.
  virtual std::string ContentUrl(const std::string& uuid) = 0;
  // Sends a GET on a worker thread; exactly one callback runs, on that thread (none while the
  // program quits).
  virtual void StartGet(const std::string& url, Success success, Failed failed) = 0;

  // The installed client (null: none). Install at start-up, before the packs are synchronised.
  static std::shared_ptr<LanguagePackBackend> Current();
  static void Install(std::shared_ptr<LanguagePackBackend> backend);
};

}  // namespace TesselFramework
