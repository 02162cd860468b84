#pragma once
// The language packs' way to the back-end (LanguagePackBackend): the pack list and a pack's
// content, signed with the URL key of the app mode (WordNetHelper::GetRequestUrl) and sent on a
// thread of their own with the 3000 ms time-out (ThreadDownLoader). With the back-end off the
// addresses are empty and nothing is sent.
//
//   TesselFramework::LanguagePackBackend::Install(std::make_shared<LanguagePackClient>());
#include <string>

#include "presentation/localisation/LanguagePackBackend.h"

namespace MainGame {

class LanguagePackClient : public TesselFramework::LanguagePackBackend {
 public:
  std::string ListUrl() override;
  std::string ContentUrl(const std::string& uuid) override;
  void StartGet(const std::string& url, Success success, Failed failed) override;
};

}  // namespace MainGame
