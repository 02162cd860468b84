#pragma once
// The game's one client of its own back-end: signed request URLs, the payload cipher, the names
// of every back-end path, the reply records, the server time, the level-list decoders and a video
// cache that no flow of the game starts. Sending goes through ThreadDownLoader, CustomHttpRequest
// or the framework's web request (NetHelper); every feature builds its URL here.
//
//   RequestParams params;
//   params.Add("language", "en").Add("tag", "TEST_WordList_9").Add("deviceType", 1);
//   std::string url = WordNetHelper::GetRequestUrl(WordNetHelper::levelInfoApi, &params,
//                                                  WordNetHelper::urlKey());
//   ThreadDownLoader::StartGet(url, onBytes, onFailed)->StartThread();
//
// The URL: base address + path + "?" + "timestamp" (now, epoch ms), "app_ver" (the version name)
// and the caller's parameters in insertion order, as key=value joined by "&", then "&sign=" and
// the lower-case hex MD5 of the signing text: every pair sorted by key (ordinal), joined by "&",
// followed directly by the URL key. Keys and values are percent-encoded in the URL (RFC 3986's
// unreserved characters stay as they are) and signed raw, so a value holding "&", "#" or "="
// cannot change the query; for the letters, digits, "_" and "-" in use the URL is the plain one.
//
// Settings (BackendSettings) follow AppConfig's app mode at every access: ReleaseMode the
// production back-end, DebugMode the test one. A mode that is not configured is off: its URLs
// are empty, so every request fails at once through its failure callback and the game plays
// offline. The URL key and the payload keys never reach a log; the signed URL holds only the
// digest.
//
// The payload cipher: the text padded with spaces to a multiple of 16 UTF-16 code units (a full
// 16 more when it already is one), as UTF-8, zero bytes filling the last block, AES-128-CBC
// without padding, upper-case hex. Deciphering drops the trailing zero bytes and keeps the
// spaces: callers that read structured text trim them. Empty input gives none both ways.
//
// Threads: GetRequestUrl, the cipher and the decoders keep no shared state and run on any thread.
// The server time and the request builders belong to the main thread; the video cache's
// callbacks run on pooled workers, one download at a time.
//
// Sections: paths; settings; URLs; cipher; record paths; level lists; server time; request
// builders; video cache.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "engine/Routine.h"
#include "flow/backend/BackendSettings.h"
#include "flow/backend/WordNetRecords.h"
#include "framework/net/CustomWebRequest.h"
#include "framework/net/HalvarWebRequest.h"
#include "puzzle/model/LevelInfo.h"

namespace MainGame {

// A request's own parameters, kept in the order they were added (the URL keeps that order).
class RequestParams {
 public:
  using Pair = std::pair<std::string, std::string>;

  RequestParams& Add(std::string key, std::string_view value);
  RequestParams& Add(std::string key, const char* value) {
    return Add(std::move(key), std::string_view(value));
  }
  RequestParams& Add(std::string key, int64_t value);
  const std::vector<Pair>& pairs() const { return m_Pairs; }

 private:
  std::vector<Pair> m_Pairs;
};

class WordNetHelper {
 public:
  template <class T>
  using Respond = MainGame::Respond<T>;

  // Input that the payload cipher cannot read: hex of odd length or with other characters, a
  // byte count that is not whole blocks, a key or IV that is not 16 bytes.
  class CipherError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // --- Paths (each begins and ends with "/"; base addresses have no trailing "/") ---
  static constexpr const char* serverTimeApi = "/user/start/";
  static constexpr const char* versionApi = "/stage/preview/";
  static constexpr const char* levelInfoApi = "/stage/chapters/";
  static constexpr const char* fixBoardApi = "/levelQuestionBank/";
  static constexpr const char* singleLevelApi = "/SingleLevelQuestionBank/";
  static constexpr const char* dictionaryApi = "/paraphrase/";
  static constexpr const char* abDataApi = "/user/test-group/";
  static constexpr const char* misspelled = "/misspelled-words/";
  static constexpr const char* feedApi = "/user/feedback/";
  static constexpr const char* feedApiV2 = "/user/feedback-v2/";
  static constexpr const char* fcmApi = "/fcm/collect/";
  static constexpr const char* bgApi = "/filestatic/levelimage/";
  static constexpr const char* dcVersionApi = "/dc/thesaurus/version/";
  static constexpr const char* dcConfigApi = "/dc/thesaurus/";
  static constexpr const char* stampConfigApi = "/stamp/list/";
  static constexpr const char* lanListApi = "/config/list/";
  static constexpr const char* lanConfigApi = "/config/get/";
  static constexpr const char* tournamentApi = "/api/puzz/tournament/";
  static constexpr const char* netFileApi = "/api/puzz/video-list/";
  // The sign-in exchange is a path below this one whose last segment names the social network;
  // the cloud save names it.
  static constexpr const char* fbIdApiPrefix = "/user/authorize/";
  static constexpr const char* dataApi = "/user/archive/update/";
  static constexpr const char* getFirstDataApi = "/user/archive/get/info/";
  static constexpr const char* getAllDataApi = "/user/archive/get/all/";
  static constexpr const char* deleteApi = "/user/archive/delete/";

  static constexpr const char* videoFilePath = "Video/";
  static constexpr const char* videoInfoFileName = "videoInfo.json";

  // --- Settings of the current app mode (empty when the mode is off) ---
  static std::string remoteUrl();
  static std::string urlKey();
  static std::string encryptKey();
  // The payload IV that every caller of the cipher passes.
  static std::string payloadIv();
  // Whether the current mode's back-end is configured.
  static bool isOn();
  // The key and IV of the built-in level files, the same in both modes.
  static const ContentKey& contentKey();

  // --- URLs ---
  // The signed URL of the path with the parameters (may be null); empty when the mode is off or
  // the key is empty.
  static std::string GetRequestUrl(std::string_view api, const RequestParams* params,
                                   std::string_view urlKey);
  // The text whose MD5 is the signature: the pairs sorted by key, "k=v" joined by "&", the key
  // appended. Raw values; the local back-end checks requests with it.
  static std::string SigningText(std::vector<RequestParams::Pair> pairs, std::string_view urlKey);
  // The lower-case hex MD5 of the signing text.
  static std::string Sign(const std::vector<RequestParams::Pair>& pairs, std::string_view urlKey);
  // RFC 3986 percent-encoding of everything but A-Z a-z 0-9 "-" "." "_" "~".
  static std::string PercentEncode(std::string_view text);
  // The device-type code sent as "deviceType".
  static int GetSystemCode() { return 1; }

  // --- Payload cipher ---
  // Upper-case hex of the enciphered text; none for an empty text, and none (with an error
  // line) for a key or IV that is not 16 bytes.
  static std::optional<std::string> EncryptSeverString(std::string_view text, std::string_view key,
                                                       std::string_view iv);
  // The deciphered text (trailing zero bytes dropped, padding spaces kept; bytes that are not
  // UTF-8 become U+FFFD); none for an empty input. Throws CipherError for input it cannot read.
  // A wrong key yields unreadable text, not an error.
  static std::optional<std::string> DecryptServerString(std::string_view hex, std::string_view key,
                                                        std::string_view iv);
  // The text followed by 16 - (UTF-16 length mod 16) spaces.
  static std::string AddTo16(std::string_view text);
  // Pairs of hex digits in either case, spaces skipped; throws CipherError otherwise.
  static base::Bytes HexStrToBytes(std::string_view hex);
  static std::string BytesToHexStr(base::ByteView bytes);
  static base::Bytes TrimNullByte(base::ByteView bytes);

  // --- Record upload paths ---
  // The upload path of a save record by its class's full name ("MainGame.GameData"); none for
  // any other record.
  static std::optional<std::string> GetDataApi(std::string_view recordClassFullName);
  // The same for a record object; a record class derived from one with a path, and not naming
  // itself, uses its base's path. None for a null record.
  template <class Record>
  static std::optional<std::string> GetDataApi(const Record* record) {
    if (record == nullptr) return std::nullopt;
    return GetDataApi(std::string_view(Record::kClassFullName));
  }
  template <class Record>
  static std::optional<std::string> GetDataRequestUrl(const Record* record,
                                                      const RequestParams* params) {
    std::optional<std::string> api = GetDataApi(record);
    if (!api) return std::nullopt;
    return GetRequestUrl(*api, params, urlKey());
  }

  // --- Level lists ---
  // A downloaded list (NetLevelInfoResult with enciphered words) with the current mode's key, or
  // with the given one (the content key for built-in files). Any failure drops the whole list:
  // none and "decode net level error:" + why on the error log.
  static std::optional<std::vector<Model::LevelInfo>> DecodeLevelInfo(std::string_view text);
  static std::optional<std::vector<Model::LevelInfo>> DecodeLevelInfo(std::string_view text,
                                                                      std::string_view key,
                                                                      std::string_view iv);
  // Plain words, no unique ids; a failure gives none and "decode level info error:" + why.
  static std::optional<std::vector<Model::LevelInfo>> DecodeFromNetLevelInfo(
      const std::vector<NetLevelInfo>& list);
  // Deciphers (trimmed) or enciphers every chapter's words of a NetLevelInfoResult text. Used by
  // the tools that pack level files.
  static std::optional<NetLevelInfoResult> DecodeServerResult(std::string_view text,
                                                              std::string_view key,
                                                              std::string_view iv);
  static std::optional<std::string> EncryptLevelInfo(std::string_view json, std::string_view key,
                                                     std::string_view iv);

  // --- Server time ---
  // The routine that fetches the server time once (5 s); run it on a behaviour. A reply with a
  // positive "st" goes to the server-time handler and sends OnGetServerTime; a failed fetch
  // retries after 1 s of real time, at most twice in the whole run.
  static engine::Routine GetServerTime();
  static void OnServerTimeFinish(const std::string& text);
  static void OnServerTimeFailed();
  // Where a fetched server time goes (the game manager's SetServerTime); none until it is set.
  static void SetServerTimeHandler(std::function<void(const base::DateTime& local)> handler);
  static int serverTimeRetryCount();

  // --- Request builders: engine web requests, not yet sent ---
  // "/filestatic/levelimage/" with the arguments, 20 s, text callbacks.
  static std::shared_ptr<TesselFramework::CustomWebRequest> GetThemeInfoRequest(
      TesselFramework::CustomWebRequest::FinishAction success,
      TesselFramework::CustomWebRequest::FailedAction failed, const RequestParams* args);
  // "/dc/thesaurus/version/" and "/dc/thesaurus/" with "yearMonth" and "language", 3 s. The
  // callbacks of the second are not used.
  static std::shared_ptr<TesselFramework::HalvarWebRequest> GetDcVersionRequest(
      std::string_view yearMonth, std::string_view lan);
  static std::shared_ptr<TesselFramework::HalvarWebRequest> GetDcConfigRequest(
      std::string_view yearMonth, std::string_view lan,
      TesselFramework::CustomWebRequest::FinishAction success,
      TesselFramework::CustomWebRequest::FailedAction failed);
  // "/stamp/list/" with "language", "/config/list/", "/config/get/" with "uuid"; 10 s.
  static std::shared_ptr<TesselFramework::HalvarWebRequest> GetStampConfigRequest(
      std::string_view language);
  static std::shared_ptr<TesselFramework::HalvarWebRequest> GetLanListRequest();
  static std::shared_ptr<TesselFramework::HalvarWebRequest> GetLanConfigRequest(
      std::string_view uuid);

  // --- Video cache (nothing in the game starts it) ---
  // Loads the cached list, then fetches the video list and downloads every new entry, one at a
  // time, into the data folder's "Video/". A name from the server is used only as a plain file
  // name (no "/", "\", "..", NUL or control character), and a download is kept only when its
  // MD5 matches the list's.
  static void DownLoadVideoInfo();
  static void LoadCachedVideoInfo();
  static void StartDownLoadVideo();
  // The data folder + "Video/" + fileName.
  static std::string GetVideoFile(std::string_view fileName);
  static void OnVideoInfoLoaded(const std::vector<uint8_t>& bytes);
  static std::vector<NetFileInfo> cachedVideoFiles();
  static std::vector<NetFileInfo> needDownLoadVideoFiles();
  // Forgets the video lists, the retry count and the server-time handler (tests).
  static void ResetRunState();

 private:
  static BackendEndpoint CurrentEndpoint();
  static void ResetVideoCache();
  static void OnVideoLoadSuc(const NetFileInfo& info, const std::vector<uint8_t>& bytes);
  static void OnVideoLoadFailed(const NetFileInfo& info);
};

}  // namespace MainGame
