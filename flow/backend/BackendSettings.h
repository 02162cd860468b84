#pragma once
// Where the game's back-end is and the keys it speaks with, for both app modes, and the content
// key of the built-in level files.
//
// The back-end's values are configuration of whoever runs the game (platform::Settings: the data
// folder's "settings.json", WORDGAME_... variables, `--backend URL`):
//
//   key                     variable                             meaning
//   backend.url             WORDGAME_BACKEND_URL                 production base address (https)
//   backend.urlKey          WORDGAME_BACKEND_URL_KEY             production URL-signing key
//   backend.payloadKey      WORDGAME_BACKEND_PAYLOAD_KEY         production payload key, 16 chars
//   backend.testUrl         WORDGAME_BACKEND_TEST_URL            test base address
//   backend.testUrlKey      WORDGAME_BACKEND_TEST_URL_KEY        test URL-signing key
//   backend.testPayloadKey  WORDGAME_BACKEND_TEST_PAYLOAD_KEY    test payload key, 16 chars
//   backend.payloadIv       WORDGAME_BACKEND_PAYLOAD_IV          payload IV of both, 16 chars
//
// A base address must be https, or plain http to the loopback address (a local back-end); a
// trailing "/" is dropped. A mode whose address, signing key, payload key or IV is missing or
// refused is off: its URLs are empty, so every request of that mode fails at once through its
// failure callback, and the game plays offline. Each such mode logs one line at the first read,
// naming the setting and never its value.
//
// The content key lives in content/Config/ContentKey.json, ships with the game, and is the same
// in both modes: built-in level files must read offline and in test builds alike.
//
// Read once, on first use; Reload (tests) reads again. Safe on any thread.
#include <memory>
#include <string>

namespace MainGame {

// One back-end environment; every text empty when the mode is off.
struct BackendEndpoint {
  std::string remoteUrl;   // base address without a trailing "/"
  std::string urlKey;      // URL-signing key
  std::string encryptKey;  // payload key (16 bytes)
  std::string payloadIv;   // payload IV (16 bytes)

  bool isOn() const { return !remoteUrl.empty(); }
};

// The payload cipher's key and IV for built-in content.
struct ContentKey {
  std::string key;
  std::string iv;
};

class BackendSettings {
 public:
  static constexpr const char* kUrl = "backend.url";
  static constexpr const char* kUrlKey = "backend.urlKey";
  static constexpr const char* kPayloadKey = "backend.payloadKey";
  static constexpr const char* kTestUrl = "backend.testUrl";
  static constexpr const char* kTestUrlKey = "backend.testUrlKey";
  static constexpr const char* kTestPayloadKey = "backend.testPayloadKey";
  static constexpr const char* kPayloadIv = "backend.payloadIv";
  static constexpr const char* kContentKeyFile = "Config/ContentKey.json";

  BackendEndpoint production;
  BackendEndpoint test;

  // The settings of this run (read on first use).
  static std::shared_ptr<const BackendSettings> Current();
  // Reads the settings again (after a change of platform::Settings).
  static void Reload();

  // The content key; empty texts, with one error line, when its file is missing or malformed.
  static const ContentKey& Content();

 private:
  static BackendSettings Read();
};

}  // namespace MainGame
