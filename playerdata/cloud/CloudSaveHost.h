#pragma once
// What the cloud save needs of the game around it: the back-end client (signed requests, the
// payload cipher, the upload path of a record class) and the game's restart in place (the
// pre-load, the logo panel, the home screen, the level position). The game wires its
// implementation in the composition root:
//
//   base::Service<CloudSaveHost>::Wire(std::make_shared<GameCloudSaveHost>());
//   CloudSaveHost::Current().Send(request, onReply, onFailed);
//
// Send, Encipher and Decipher may be called from any thread; the rest on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "engine/Routine.h"

namespace MainGame {

class CloudSaveHost {
 public:
  // One back-end request. The query carries the signature, "timestamp", "app_ver" and, with
  // `deviceType`, "deviceType" = the system code.
  struct Request {
    std::string method;  // "GET" or "POST"
    std::string path;    // "/user/archive/get/info/"
    bool deviceType = false;
    std::optional<std::string> authorization;  // the header's value; a secret, never logged
    std::string body;
    int timeOutMs = 3000;  // the connection time-out
  };
  using ReplyAction = std::function<void(std::string reply)>;
  using FailAction = std::function<void()>;

  virtual ~CloudSaveHost() = default;
  static CloudSaveHost& Current() { return base::Service<CloudSaveHost>::Get(); }

  // Sends the request on a worker; exactly one of the callbacks runs, on that worker. An empty
  // address (the back-end is off) fails at once.
  virtual void Send(Request request, ReplyAction onReply, FailAction onFailed) = 0;
  // The payload cipher of the app mode: upper-case hex text; none when it cannot be done.
  virtual std::optional<std::string> Encipher(std::string_view text) const = 0;
  virtual std::optional<std::string> Decipher(std::string_view hex) const = 0;
  // The upload path of a record class ("GameData" -> "/user/archive/update/game-data/").
  virtual std::optional<std::string> UploadPath(const std::string& recordClass) const = 0;
  // GameProgressMgr.m_CurrentLevelNum.
  virtual int32_t CurrentLevelNum() const = 0;

  // The restart in place: the logo panel (opened, its bar set at once, closed), the start-up
  // bar's target (ApplicationMgr.progress), GameMgr.PreLoad, GameMgr.BackToHome(0) and
  // GameProgressMgr.RestoreGameLevel.
  virtual void OpenLogo() = 0;
  virtual bool IsLogoOpen() const = 0;
  virtual void SetLogoProgress(float value) = 0;
  virtual void CloseLogo() = 0;
  virtual void SetAppProgress(float value) = 0;
  virtual engine::Routine PreLoad() = 0;
  virtual void BackToHome() = 0;
  virtual void RestoreGameLevel() = 0;
};

}  // namespace MainGame
