#pragma once
// A local stand-in for the game's back-end, on 127.0.0.1 only: it serves every path of the
// client's path list (FakeRoutes) from fixture files, and refuses, with an HTTP status and an
// envelope whose "message" says why, any request that the real back-end would not take:
//
//   404  the path is not the back-end's
//   405  the path is served with another method
//   400  "timestamp", "app_ver" or "sign" is missing, a query parameter of the path is missing,
//        a JSON body is no object or lacks a key, a record upload (a payload body) does not
//        decipher to the cloud save's form: a JSON array of {"key": cloud key, "value": the
//        record's JSON text} pairs
//   401  a path of the cloud save without the "Authorization" header
//   403  the signature matches neither app mode's URL key
//
// Fixtures: the reply of "/a/b/" is <fixtures>/a/b/reply.raw (sent byte for byte) or
// <fixtures>/a/b/reply.json, an envelope that is completed before it goes out: "st" (the clock,
// epoch ms) is added when missing, and every {"$encipher": value} is replaced by the payload
// cipher's text of the value (a text as it is, anything else as its JSON) with the payload key of
// the mode that signed the request, and every {"$file": name} by the address of the file
// <fixtures>/files/<name> on this back-end. The sign-in exchange "/user/authorize/<network>/"
// falls back to <fixtures>/user/authorize/reply.json. A path without a fixture answers
// {"code":0,"st":...,"message":"success","results":null}. The cloud save's archive,
// "/user/archive/get/info/" and "/user/archive/get/all/", is the records that the uploads of the
// same "Authorization" header left (a later upload of a key replaces the earlier), answered as the
// enciphered JSON array of {"key", "value"} pairs ("[]" before the first upload). SetReply puts a
// reply above the files and the archive.
// Files under <fixtures>/files/ are served unsigned at "/files/...": the pictures and videos
// that replies name.
//
// Accounts. Given a list of accounts {social id, access token} (Options::accounts, the tool's
// --accounts file), the back-end keeps an archive per account: the sign-in exchange
// "/user/authorize/<network>/" takes {"facebook_id": id, "access_token": token}, checks the token
// and answers {"GameBasic": a fresh random session id}; a wrong or missing token, or an unknown
// id, answers `code` 403 with no results. With Options::acceptExchangeWithoutToken the body
// without "access_token" is taken too, for a known id or a new one (the older clients' form).
// The archive paths then need "Authorization: GameBasic <session>" of a live session (401
// otherwise), and "/user/archive/delete/" drops the account's archive and all its sessions.
// Without accounts, every "Authorization" header is an archive owner of its own.
//
//   fakebackend::FakeBackend backend({keys, fakebackend::FakeBackend::DefaultFixtures()});
//   ... point the game at backend.url() ...
//   EXPECT_EQ(backend.Received().back().verdict, "ok");
//
// Handlers run on the server's threads; every member is safe from any thread.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fakebackend {

// The keys of one app mode; an empty URL key leaves the mode out.
struct ModeKeys {
  std::string urlKey;
  std::string payloadKey;
};

struct Keys {
  ModeKeys production;
  ModeKeys test;
  std::string payloadIv;
};

struct Account {
  std::string socialId;
  std::string accessToken;
};

// The accounts of a JSON file: [{"socialId": ..., "accessToken": ...}, ...]; none (and why in
// `error`) when it does not read.
std::optional<std::vector<Account>> ReadAccounts(const std::filesystem::path& file,
                                                 std::string* error);

struct Reply {
  int status = 200;
  std::string body;
  bool raw = false;  // sent as it is; otherwise completed like a reply.json
};

// One request as the back-end saw it, and what it answered.
struct ReceivedRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> query;  // decoded
  std::string body;                               // as sent
  std::string payload;                            // a payload body, deciphered and trimmed
  std::optional<std::string> authorization;
  std::string mode;  // "production" or "test": whose URL key signed it
  int status = 0;
  std::string verdict;  // "ok", or why it was refused
};

class FakeBackend {
 public:
  struct Options {
    Keys keys;
    std::filesystem::path fixtures;
    int port = 0;                     // 0: one that the system picks
    std::vector<Account> accounts{};  // empty: every header owns an archive of its own
    bool acceptExchangeWithoutToken = false;
    // Told one line per request: method, path, status and the body sizes, never a body, a
    // header or a query (they hold tokens and session ids). Called on the server's threads.
    std::function<void(const std::string&)> log{};
  };

  // Binds 127.0.0.1 and serves; throws std::runtime_error when it cannot.
  explicit FakeBackend(Options options);
  ~FakeBackend();
  FakeBackend(const FakeBackend&) = delete;
  FakeBackend& operator=(const FakeBackend&) = delete;

  // The fixtures that ship with the tool (the source tree's).
  static std::filesystem::path DefaultFixtures();

  int port() const { return m_Port; }
  // "http://127.0.0.1:<port>": the base address to give the game.
  std::string url() const;

  // A reply for the exact path, above the fixture files; ClearReplies forgets them all.
  void SetReply(const std::string& path, Reply reply);
  void ClearReplies();

  // The cloud archive of the account that sends this "Authorization" header: cloud key -> the
  // record's JSON text, as the uploads left it.
  std::map<std::string, std::string> Archive(const std::string& authorization) const;
  // The archive of an account by its social id (with accounts only).
  std::map<std::string, std::string> AccountArchive(const std::string& socialId) const;
  // Live sessions of that account.
  size_t SessionCount(const std::string& socialId) const;

  std::vector<ReceivedRequest> Received() const;
  size_t ReceivedCount() const;
  // Waits until `count` requests have arrived or the time has passed; true when they have.
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout);

  void Stop();

 private:
  struct Verdict;
  void Serve(const httplib::Request& request, httplib::Response& response);
  Verdict Check(const httplib::Request& request, ReceivedRequest& seen) const;
  Reply FixtureFor(const std::string& path, const std::string& account) const;
  void Keep(const std::string& account, const std::string& payload);
  // The archive owner of a request: the account of its session with accounts, else the header;
  // none for a header without a live session.
  std::optional<std::string> OwnerOf(const std::string& authorization) const;
  Reply Exchange(const std::string& body);
  void DropAccount(const std::string& owner);
  std::string Complete(const std::string& fixture, const std::string& mode,
                       std::string* error) const;
  bool ServeFile(const httplib::Request& request, httplib::Response& response) const;

  Options m_Options;
  httplib::Server m_Server;
  int m_Port = 0;
  std::thread m_Thread;
  mutable std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::map<std::string, Reply> m_Replies;
  std::vector<ReceivedRequest> m_Received;
  // Authorization header -> cloud key -> record text: the records uploaded so far.
  std::map<std::string, std::map<std::string, std::string>> m_Archives;
  // "GameBasic <session>" -> social id (with accounts).
  std::map<std::string, std::string> m_Sessions;
};

}  // namespace fakebackend
