// Sections: start and stop; checks of a request; replies from fixtures.
#include "tools/fakebackend/FakeBackend.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "base/Json.h"
#include "base/Text.h"
#include "flow/backend/WordNetHelper.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "tools/fakebackend/FakeRoutes.h"

namespace fakebackend {
namespace {

using MainGame::RequestParams;
using MainGame::WordNetHelper;

constexpr const char* kFilesPrefix = "/files/";
// The in-house bidding's OpenRTB auction: unsigned JSON in, the fixture's bid response out.
constexpr const char* kAuctionPath = "/openrtb2/auction";
constexpr const char* kEncipherMarker = "$encipher";
constexpr const char* kFileMarker = "$file";

// An empty file gives an empty string rather than none, so an empty reply.raw still counts as a
// fixture. Binary mode keeps the bytes as they are on disk, which the raw replies and the served
// files depend on.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A refusal repeats the HTTP status as the envelope's "code". "st" is the clock in milliseconds
// written as text, in the same form that Complete gives it.
std::string Envelope(int code, const std::string& message) {
  base::Json json = base::Json::object();
  json["code"] = code;
  json["st"] = std::to_string(platform::Clock::NowUnixMs());
  json["message"] = message;
  json["results"] = nullptr;
  return base::DumpJson(json);
}

// The cloud save's archive paths, answered from the records uploaded before.
constexpr const char* kArchivePaths[] = {"/user/archive/get/info/", "/user/archive/get/all/"};

// The pairs of a record upload: a JSON array of {"key": cloud key, "value": the record's JSON
// text}, each value a JSON object; none for anything else.
std::optional<std::vector<std::pair<std::string, std::string>>> ArchivePairs(
    const std::string& payload) {
  // An upload is taken whole or not at all: one bad pair turns the result into none, and so does
  // an empty array. A third member in a pair is refused as well, because the size must be exactly
  // two. Repeated keys stay in the list in their order, so the last one wins when Keep stores
  // them.
  std::optional<base::Json> list = base::ParseJson(payload);
  if (!list || !list->is_array() || list->empty()) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const base::Json& pair : *list) {
    if (!pair.is_object() || pair.size() != 2 || !pair.contains("key") ||
        !pair["key"].is_string() || pair["key"].get_ref<const std::string&>().empty() ||
        !pair.contains("value") || !pair["value"].is_string()) {
      return std::nullopt;
    }
    const std::string& value = pair["value"].get_ref<const std::string&>();
    std::optional<base::Json> record = base::ParseJson(value);
    if (!record || !record->is_object()) return std::nullopt;
    pairs.emplace_back(pair["key"].get<std::string>(), value);
  }
  return pairs;
}

constexpr const char* kExchangePrefix = "/user/authorize/";
constexpr const char* kDeletePath = "/user/archive/delete/";
// The trailing space belongs to the scheme: kScheme + session must equal the complete header
// value, because m_Sessions is searched with the header as it arrived.
constexpr const char* kScheme = "GameBasic ";

// Thirty-two hex digits of four bits each make a 128-bit id, so no check for an id already in use
// is made. Both bounds of the distribution are inclusive, hence 0 to 15 for the sixteen digits.
std::string RandomSession() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i)
    id += kHex[pick(device)];
  return id;
}

// The fixture folder of a path: "/stage/chapters/" -> "stage/chapters".
std::string FolderOf(std::string_view path) {
  // The leading slashes have to go because joining a std::filesystem path with an absolute one
  // drops the left side, and the fixtures folder would be lost. A path of slashes alone gives an
  // empty string.
  while (!path.empty() && path.front() == '/')
    path.remove_prefix(1);
  while (!path.empty() && path.back() == '/')
    path.remove_suffix(1);
  return std::string(path);
}

}  // namespace

// `error` must not be null and should be empty on entry, since a text already in it is taken for
// the parser's message and kept. One bad entry rejects the whole file. An empty array reads as an
// empty list, which the back-end treats as running without accounts.
std::optional<std::vector<Account>> ReadAccounts(const std::filesystem::path& file,
                                                 std::string* error) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) {
    *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::optional<base::Json> json = base::ParseJson(*text, error);
  if (!json || !json->is_array()) {
    if (error->empty()) *error = file.string() + " is not a JSON array";
    return std::nullopt;
  }
  std::vector<Account> accounts;
  for (const base::Json& entry : *json) {
    if (!entry.is_object() || !entry.contains("socialId") || !entry["socialId"].is_string() ||
        !entry.contains("accessToken") || !entry["accessToken"].is_string()) {
      *error = file.string() + ": every account needs the texts \"socialId\" and \"accessToken\"";
      return std::nullopt;
    }
    accounts.push_back(
        {entry["socialId"].get<std::string>(), entry["accessToken"].get<std::string>()});
  }
  return accounts;
}

// The default value means that the request passed, so Check ends with an empty initializer. Any
// other status becomes both the HTTP status and the envelope's code, with `why` as its message.
struct FakeBackend::Verdict {
  int status = 200;
  std::string why = "ok";
};

// --- Start and stop ---

FakeBackend::FakeBackend(Options options) : m_Options(std::move(options)) {
  // One handler takes every path and method, so that an unknown path or a wrong method also
  // reaches Check, gets an envelope and is recorded, instead of being answered by the HTTP library
  // itself.
  auto route = [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request, response);
  };
  m_Server.Get(".*", route);
  m_Server.Post(".*", route);
  m_Server.Put(".*", route);
  m_Server.Delete(".*", route);
  // In seconds. An idle kept-alive connection occupies one of the server's workers until this time
  // has passed.
  m_Server.set_keep_alive_timeout(1);
  // Binding comes before the thread starts, so the port is known, and url() valid, before the
  // first request can arrive. Both ways of binding report failure as a port that is not positive.
  m_Port = m_Options.port == 0
               ? m_Server.bind_to_any_port("127.0.0.1")
               : (m_Server.bind_to_port("127.0.0.1", m_Options.port) ? m_Options.port : -1);
  if (m_Port <= 0) throw std::runtime_error("the fake back-end could not bind 127.0.0.1");
  m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
  // The constructor returns only once the server is running, so a caller can use url() at once.
  // The limit is a count of one-millisecond sleeps, about ten seconds or somewhat more.
  for (int waited = 0; !m_Server.is_running(); ++waited) {
    if (waited > 10'000) {
      m_Server.stop();
      // The destructor does not run when a constructor throws, and destroying a std::thread that
      // is still joinable ends the program, so the thread has to be joined here.
      m_Thread.join();
      throw std::runtime_error("the fake back-end did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The thread must end before any member goes. The mutex, the condition variable and the maps are
// declared after m_Thread and would be destroyed before it, while handlers could still be using
// them.
FakeBackend::~FakeBackend() {
  Stop();
}

// Can be called again, as the destructor does after an explicit Stop: the second time the thread
// is no longer joinable. The recorded requests and the archives stay readable afterwards.
void FakeBackend::Stop() {
  m_Server.stop();
  if (m_Thread.joinable()) m_Thread.join();
}

std::filesystem::path FakeBackend::DefaultFixtures() {
  // The source directory is a macro fixed when the tool is built, so a program run where that tree
  // is absent needs another folder in Options::fixtures.
  return std::filesystem::path(WORDGAME_SOURCE_DIR) / "tools" / "fakebackend" / "fixtures";
}

std::string FakeBackend::url() const {
  return "http://127.0.0.1:" + std::to_string(m_Port);
}

// Replaces only the reply, not the checks: a request to this path still needs its signature,
// parameters and session. For a sign-in path it also takes the place of Exchange, so no session is
// created.
void FakeBackend::SetReply(const std::string& path, Reply reply) {
  std::lock_guard lock(m_Mutex);
  m_Replies[path] = std::move(reply);
}

void FakeBackend::ClearReplies() {
  std::lock_guard lock(m_Mutex);
  m_Replies.clear();
}

std::vector<ReceivedRequest> FakeBackend::Received() const {
  std::lock_guard lock(m_Mutex);
  return m_Received;
}

size_t FakeBackend::ReceivedCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Received.size();
}

// `count` is a total since the start, not a number of new requests, as m_Received is never
// emptied. With three requests recorded, waiting for 4 waits for one more, and waiting for 3
// returns at once.
bool FakeBackend::WaitForRequests(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_Mutex);
  return m_Changed.wait_for(lock, timeout, [&] { return m_Received.size() >= count; });
}

// --- Checks of a request ---

FakeBackend::Verdict FakeBackend::Check(const httplib::Request& request,
                                        ReceivedRequest& seen) const {
  // The order of the checks decides which status a request with several faults gets: a bad
  // signature together with a missing Authorization header answers 403, not 401. `seen` is filled
  // on the way, so a refused request may still carry its mode and payload.
  const Route* route = FindRoute(request.path);
  if (route == nullptr) return {404, "unknown path " + request.path};
  if (route->method != request.method) {
    return {405, request.method + " is not served at " + request.path};
  }
  for (const char* common : {"timestamp", "app_ver", "sign"}) {
    if (!request.has_param(common)) return {400, std::string("missing ") + common};
  }
  std::vector<RequestParams::Pair> pairs;
  // The signature covers every query parameter except itself.
  for (const auto& [key, value] : request.params) {
    if (key != "sign") pairs.emplace_back(key, value);
  }
  const std::string sign = request.get_param_value("sign");
  const ModeKeys* keys = nullptr;
  // Production is tried first, so it wins if both modes have the same URL key. A mode with an
  // empty URL key is skipped, and with both empty every request ends in 403.
  for (const auto& [name, mode] : {std::pair{"production", &m_Options.keys.production},
                                   std::pair{"test", &m_Options.keys.test}}) {
    if (!mode->urlKey.empty() && WordNetHelper::Sign(pairs, mode->urlKey) == sign) {
      seen.mode = name;
      // The mode that signed the request also selects the payload key used below. The pointer
      // stays valid because it points into m_Options.
      keys = mode;
      break;
    }
  }
  if (keys == nullptr) return {403, "bad signature"};
  for (std::string_view name : route->query) {
    if (!request.has_param(std::string(name))) {
      return {400, "missing query parameter " + std::string(name)};
    }
  }
  // Only the presence of the header is checked here. Whether it names a live session is decided in
  // Serve, and only when there are accounts.
  if (route->signIn && !request.has_header("Authorization")) {
    return {401, "missing Authorization"};
  }
  if (route->body == BodyKind::Json) {
    std::optional<base::Json> body = base::ParseJson(request.body);
    if (!body || !body->is_object()) return {400, "the body is not a JSON object"};
    // A key only has to be present: {"words": null} satisfies a route that asks for "words".
    for (std::string_view key : route->bodyKeys) {
      if (!body->contains(key)) return {400, "the body lacks \"" + std::string(key) + "\""};
    }
  } else if (route->body == BodyKind::Payload) {
    try {
      std::optional<std::string> text = WordNetHelper::DecryptServerString(
          request.body, keys->payloadKey, m_Options.keys.payloadIv);
      // Stored before the text is judged, so the record of a refused upload shows what came out of
      // the cipher. A result of none becomes the empty text, which the checks below refuse.
      seen.payload = base::Trim(text.value_or(""));
    } catch (const std::exception& e) {
      return {400, std::string("the payload does not decipher: ") + e.what()};
    }
    std::optional<base::Json> json = base::ParseJson(seen.payload);
    if (!json) return {400, "the payload does not decipher to JSON (wrong key?)"};
    if (!ArchivePairs(seen.payload)) {
      return {400,
              "the payload is not a list of {\"key\", \"value\"} pairs, each value a record's "
              "JSON text"};
    }
  }
  return {};
}

// Three kinds of request part here: files, the auction and the signed paths. The first two never
// reach Check. All three meet again at the end, where the request is logged, recorded and
// announced to WaitForRequests.
void FakeBackend::Serve(const httplib::Request& request, httplib::Response& response) {
  ReceivedRequest seen;
  seen.method = request.method;
  seen.path = request.path;
  seen.query = request.params;
  seen.body = request.body;
  if (request.has_header("Authorization")) {
    seen.authorization = request.get_header_value("Authorization");
  }
  if (request.path.starts_with(kFilesPrefix)) {
    const bool found = request.method == "GET" && ServeFile(request, response);
    if (!found) response.status = 404;
    seen.status = response.status;
    seen.verdict = found ? "ok" : "no such file";
  } else if (request.path == kAuctionPath) {
    const std::optional<base::Json> bid = base::ParseJson(request.body);
    const bool ok = request.method == "POST" && bid && bid->is_object() && bid->contains("imp");
    // The auction shares the lookup of fixtures and set replies, but its body goes out without
    // Complete: no "st" is added and the markers are not replaced, even when it comes from a
    // reply.json.
    const Reply reply = ok ? FixtureFor(request.path, "") : Reply{400, "", true};
    response.status = ok ? reply.status : 400;
    response.set_content(ok ? reply.body : std::string(R"({"error":"not a bid request"})"),
                         "application/json");
    seen.status = response.status;
    seen.verdict = ok ? "ok" : "not a bid request";
  } else {
    Verdict verdict = Check(request, seen);
    // Null for an unknown path, but then the verdict is 404. The uses below are guarded by status
    // 200, which Check gives only when it found a route.
    const Route* route = FindRoute(request.path);
    std::string owner = seen.authorization.value_or("");
    bool replied = false;
    if (verdict.status == 200 && !m_Options.accounts.empty()) {
      bool overridden = false;
      {
        // The lock is held for this lookup alone. OwnerOf and Exchange take the same mutex, which
        // is not recursive, so calling them inside this block would deadlock.
        std::lock_guard lock(m_Mutex);
        overridden = m_Replies.contains(request.path);
      }
      if (route->signIn) {
        std::optional<std::string> account = OwnerOf(owner);
        if (!account) {
          verdict = {401, "no live session for this Authorization"};
        } else {
          // From here on the owner is the social id instead of the header, so all sessions of an
          // account share one archive.
          owner = *account;
        }
      } else if (route->prefix && request.path.starts_with(kExchangePrefix) && !overridden) {
        // A refused sign-in is still an HTTP 200 whose body has code 403. Its record therefore
        // shows status 200 and "ok", and a test has to look at the body to tell the two apart.
        Reply reply = Exchange(request.body);
        response.status = reply.status;
        response.set_content(Complete(reply.body, seen.mode, &verdict.why), "application/json");
        if (verdict.why.empty()) verdict.why = "ok";
        replied = true;
      }
    }
    if (verdict.status == 200 && !replied) {
      // Saving and deleting happen before the reply is looked up. Without accounts the delete path
      // leaves the archives untouched and only answers.
      if (!seen.payload.empty()) Keep(owner, seen.payload);
      if (request.path == kDeletePath && !m_Options.accounts.empty()) DropAccount(owner);
      Reply reply = FixtureFor(request.path, owner);
      std::string body = reply.body;
      std::string error;
      if (!reply.raw) body = Complete(reply.body, seen.mode, &error);
      // A reply that Complete cannot parse turns into a 500 whose message gives the reason, so a
      // broken fixture is visible to the client and in the record.
      if (!error.empty()) {
        verdict = {500, error};
      } else {
        response.status = reply.status;
        response.set_content(body, "application/json");
      }
    }
    if (verdict.status != 200) {
      response.status = verdict.status;
      response.set_content(Envelope(verdict.status, verdict.why), "application/json");
    }
    seen.status = response.status;
    seen.verdict = verdict.why;
  }
  if (m_Options.log) {
    // Called without the mutex held, so the callback may call Received(), though this request is
    // not in it yet.
    m_Options.log(seen.method + " " + seen.path + " " + std::to_string(seen.status) + " in " +
                  std::to_string(request.body.size()) + " B out " +
                  std::to_string(response.body.size()) + " B");
  }
  {
    // The record is added before the handler returns, and the library sends the answer after that,
    // so a client that has its reply can count on the request being in Received().
    std::lock_guard lock(m_Mutex);
    m_Received.push_back(std::move(seen));
  }
  m_Changed.notify_all();
}

// --- Accounts and sessions ---

Reply FakeBackend::Exchange(const std::string& body) {
  const std::string refused = R"({"code":403,"message":"the sign-in was refused","results":null})";
  std::optional<base::Json> json = base::ParseJson(body);
  if (!json || !json->is_object() || !json->contains("facebook_id") ||
      !(*json)["facebook_id"].is_string()) {
    return {200, refused, false};
  }
  // An access token that is not a string counts as missing, so it takes the same branch as a body
  // without one. If a social id is listed twice, the token of its first entry is the one compared.
  const std::string id = (*json)["facebook_id"].get<std::string>();
  const bool hasToken = json->contains("access_token") && (*json)["access_token"].is_string();
  auto account = std::find_if(m_Options.accounts.begin(), m_Options.accounts.end(),
                              [&](const Account& a) { return a.socialId == id; });
  bool accepted = false;
  if (hasToken) {
    accepted = account != m_Options.accounts.end() &&
               account->accessToken == (*json)["access_token"].get<std::string>();
  } else {
    // The account list is not consulted in this branch: any id that is not empty gets a session.
    accepted = m_Options.acceptExchangeWithoutToken && !id.empty();
  }
  if (!accepted) return {200, refused, false};
  const std::string session = RandomSession();
  {
    std::lock_guard lock(m_Mutex);
    // Earlier sessions of the same id stay live, so several devices can be signed in at once. The
    // key is the full header value, which OwnerOf can then compare without taking it apart.
    m_Sessions[kScheme + session] = id;
  }
  base::Json reply = {{"code", 0}, {"message", "success"}, {"results", {{"GameBasic", session}}}};
  return {200, base::DumpJson(reply), false};
}

std::optional<std::string> FakeBackend::OwnerOf(const std::string& authorization) const {
  if (m_Options.accounts.empty()) return authorization;
  std::lock_guard lock(m_Mutex);
  auto it = m_Sessions.find(authorization);
  if (it == m_Sessions.end()) return std::nullopt;
  return it->second;
}

void FakeBackend::DropAccount(const std::string& owner) {
  // Archive and sessions go under one lock, so no other request can see the one without the other.
  // The session that asked for the deletion ends too, and its next signed-in request answers 401.
  std::lock_guard lock(m_Mutex);
  m_Archives.erase(owner);
  std::erase_if(m_Sessions, [&](const auto& session) { return session.second == owner; });
}

// Returns a copy. An unknown id and an account without records both give an empty map.
std::map<std::string, std::string> FakeBackend::AccountArchive(const std::string& socialId) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Archives.find(socialId);
  return it == m_Archives.end() ? std::map<std::string, std::string>() : it->second;
}

size_t FakeBackend::SessionCount(const std::string& socialId) const {
  std::lock_guard lock(m_Mutex);
  return static_cast<size_t>(std::count_if(m_Sessions.begin(), m_Sessions.end(),
                                           [&](const auto& s) { return s.second == socialId; }));
}

// --- Replies from fixtures ---

void FakeBackend::Keep(const std::string& account, const std::string& payload) {
  std::optional<std::vector<std::pair<std::string, std::string>>> pairs = ArchivePairs(payload);
  if (!pairs) return;
  std::lock_guard lock(m_Mutex);
  // Uploads are merged: keys missing from this one keep their records. After an upload of keys a
  // and b, a second one of b alone replaces b and leaves a.
  for (auto& [key, value] : *pairs)
    m_Archives[account][key] = std::move(value);
}

std::map<std::string, std::string> FakeBackend::Archive(const std::string& authorization) const {
  // OwnerOf locks and releases the mutex itself, so it has to come before the lock below. A header
  // without a live session gives an empty map, like an account without records.
  std::optional<std::string> owner = OwnerOf(authorization);
  if (!owner) return {};
  std::lock_guard lock(m_Mutex);
  auto it = m_Archives.find(*owner);
  return it == m_Archives.end() ? std::map<std::string, std::string>() : it->second;
}

Reply FakeBackend::FixtureFor(const std::string& path, const std::string& account) const {
  {
    // This lock must end before AccountArchive is called further down, which takes the mutex
    // again.
    std::lock_guard lock(m_Mutex);
    if (auto it = m_Replies.find(path); it != m_Replies.end()) return it->second;
  }
  if (std::find(std::begin(kArchivePaths), std::end(kArchivePaths), path) !=
      std::end(kArchivePaths)) {
    base::Json pairs = base::Json::array();
    // The pairs come out sorted by key, whatever the order of the uploads. They are only wrapped
    // in the marker here, since the cipher key depends on the mode and Complete applies it.
    // Fixture files for these paths are not read.
    for (const auto& [key, value] : AccountArchive(account))
      pairs.push_back({{"key", key}, {"value", value}});
    base::Json reply = {
        {"code", 0}, {"message", "success"}, {"results", {{kEncipherMarker, pairs}}}};
    return Reply{200, base::DumpJson(reply), false};
  }
  // The path's own folder is searched completely before the shared one, so its reply.json beats a
  // reply.raw of the prefix route. Within one folder the raw file comes first.
  std::vector<std::filesystem::path> folders{m_Options.fixtures / FolderOf(path)};
  if (const Route* route = FindRoute(path); route != nullptr && route->prefix) {
    folders.push_back(m_Options.fixtures / FolderOf(route->path));
  }
  for (const std::filesystem::path& folder : folders) {
    if (std::optional<std::string> raw = ReadFile(folder / "reply.raw")) {
      return Reply{200, *raw, true};
    }
    if (std::optional<std::string> json = ReadFile(folder / "reply.json")) {
      return Reply{200, *json, false};
    }
  }
  return Reply{200, R"({"code":0,"message":"success","results":null})", false};
}

std::string FakeBackend::Complete(const std::string& fixture, const std::string& mode,
                                  std::string* error) const {
  std::string why;
  // `error` is written only on failure, so the caller can tell success by its staying empty.
  std::optional<base::Json> json = base::ParseJson(fixture, &why);
  if (!json || !json->is_object()) {
    *error = "the fixture is not a JSON object" + (why.empty() ? "" : ": " + why);
    return {};
  }
  const std::string& payloadKey =
      mode == "test" ? m_Options.keys.test.payloadKey : m_Options.keys.production.payloadKey;
  const std::string& iv = m_Options.keys.payloadIv;
  // Replaces every {"$encipher": value} below `node`, and every {"$file": name} by the address
  // at which this back-end serves the file (its port is chosen when it starts).
  auto seal = [&](auto& self, base::Json& node) -> void {
    // A marker counts only as the sole member of its object: {"$file": "a.png"} becomes url() +
    // "/files/a.png", while {"$file": "a.png", "w": 1} is walked like any other object. The lambda
    // receives itself as `self` because it cannot name itself.
    if (node.is_object() && node.size() == 1 && node.contains(kFileMarker) &&
        node[kFileMarker].is_string()) {
      node = url() + kFilesPrefix + node[kFileMarker].get<std::string>();
      return;
    }
    if (node.is_object() && node.size() == 1 && node.contains(kEncipherMarker)) {
      const base::Json& value = node[kEncipherMarker];
      // The text is a separate copy, because the assignment to `node` destroys the value it was
      // made from. Markers inside an enciphered value are not replaced, as the walk stops here.
      const std::string text = value.is_string() ? value.get<std::string>() : base::DumpJson(value);
      node = WordNetHelper::EncryptSeverString(text, payloadKey, iv).value_or("");
      return;
    }
    if (node.is_structured()) {
      for (base::Json& child : node)
        self(self, child);
    }
  };
  seal(seal, *json);
  // A fixture that brings its own "st" keeps it, which allows a fixed time in a test.
  if (!json->contains("st")) (*json)["st"] = std::to_string(platform::Clock::NowUnixMs());
  return base::DumpJson(*json);
}

bool FakeBackend::ServeFile(const httplib::Request& request, httplib::Response& response) const {
  // "/files/a/b.png" gives "a/b.png", so files in subfolders can be named. When false is returned
  // the response has not been touched, and Serve sets the 404.
  const std::string name = request.path.substr(std::string_view(kFilesPrefix).size());
  std::optional<std::filesystem::path> file =
      platform::Paths::JoinSafe(m_Options.fixtures / "files", name);
  if (!file) return false;
  std::optional<std::string> bytes = ReadFile(*file);
  if (!bytes) return false;
  response.set_content(*bytes, "application/octet-stream");
  return true;
}

}  // namespace fakebackend
