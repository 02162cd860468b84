/*
 * Sends one key's pair list to the back-end and reports the outcome. UploadSaveData looks up the
 * path, enciphers the list and hands the request to the host, whose callbacks run on a worker.
 * They pass the result on to the main thread, where the log, the event and the caller's callback
 * are handled.
 */
#include "playerdata/cloud/NetSaveDataHandler.h"

#include "base/Json.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "playerdata/NetSaveDataMgr.h"
#include "playerdata/cloud/CloudSaveHost.h"
#include "playerdata/cloud/CloudWire.h"

namespace MainGame {

using TesselFramework::Log;

NetSaveDataHandler::NetSaveDataHandler(std::string key, std::string recordClass)
    : key(std::move(key)), recordClass(std::move(recordClass)) {}

void NetSaveDataHandler::UploadSaveData(const std::string& header,
                                        std::function<void(bool accepted)> sent) {
  // Reset before anything can fail, so the count is zero after an unsuccessful attempt as well.
  dirtyCount = 0;
  const std::string tag = NetSaveDataMgr::tag;
  CloudSaveHost& host = CloudSaveHost::Current();
  std::optional<std::string> path = host.UploadPath(recordClass);
  if (!path) {
    Log::e(tag + key + " url is null");
    return;
  }
  std::optional<std::string> body = host.Encipher(json);
  if (!body) {
    Log::e(tag + "upload failed");
    return;
  }
  CloudSaveHost::Request request{
      "POST", *path, true, header, std::move(*body), NetSaveDataMgr::kUploadTimeOutMs};
  // The callbacks capture copies of the key and the tag instead of `this`, so they do not touch
  // the handler from the worker thread.
  const std::string uploaded = key;
  // Both callbacks need the one moved-in function, so they share it through a pointer. Just one of
  // them runs per request.
  auto done = std::make_shared<std::function<void(bool)>>(std::move(sent));
  host.Send(
      std::move(request),
      [tag, uploaded, done](std::string reply) {
        std::optional<CloudReply> envelope = CloudReply::Parse(reply);
        TesselFramework::ThreadMgr::RunOnHalvarThread(
            [tag, uploaded, done, envelope, size = reply.size()] {
              // A reply that arrived can still be a refusal: code 0 is accepted, while any other
              // code or an unreadable envelope counts as failed.
              const bool accepted = envelope && envelope->code == 0;
              if (!envelope) {
                Log::e(tag + "upload failed : not a reply");
              } else if (!accepted) {
                Log::e(tag + "upload failed :" + std::to_string(envelope->code));
              } else {
                Log::i(tag + "upload " + uploaded + " success :" + std::to_string(size) + " bytes");
                TesselFramework::EnumEventSystem::S().Send(EventID::OnLocalDataUploadSuccess,
                                                           TesselFramework::EventArgs{uploaded});
              }
              // An empty std::function would throw when called, hence the test. On success the
              // event above has already been sent by now.
              if (*done) (*done)(accepted);
            });
      },
      [tag, done] {
        TesselFramework::ThreadMgr::RunOnHalvarThread([tag, done] {
          Log::e(tag + "upload failed");
          if (*done) (*done)(false);
        });
      });
}

}  // namespace MainGame
