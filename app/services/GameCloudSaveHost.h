#pragma once
// The cloud save's host in the running game: requests through the back-end client (signed URLs,
// the payload cipher of the app mode, the pooled HTTP request), and the restart in place through
// the logo panel, the game manager's pre-load and home screen and the level position.
#include "playerdata/cloud/CloudSaveHost.h"

namespace app {

class GameCloudSaveHost final : public MainGame::CloudSaveHost {
 public:
  void Send(Request request, ReplyAction onReply, FailAction onFailed) override;
  std::optional<std::string> Encipher(std::string_view text) const override;
  std::optional<std::string> Decipher(std::string_view hex) const override;
  std::optional<std::string> UploadPath(const std::string& recordClass) const override;
  int32_t CurrentLevelNum() const override;
  void OpenLogo() override;
  bool IsLogoOpen() const override;
  void SetLogoProgress(float value) override;
  void CloseLogo() override;
  void SetAppProgress(float value) override;
  engine::Routine PreLoad() override;
  void BackToHome() override;
  void RestoreGameLevel() override;
};

}  // namespace app
