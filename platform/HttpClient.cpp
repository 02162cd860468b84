// Sections: address rules, one exchange (PerformOnce), redirects (Perform), threads and the pool,
// shutdown.
#include "platform/HttpClient.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/CurlLibrary.h"
#include "platform/ServiceUrl.h"

namespace platform {
namespace {

// An upper bound only: network activity, curl's own timers or the wakeup from Shutdown end the
// sleep sooner.
constexpr int kPollMs = 1000;  // how long a transfer sleeps between looks at its cancel flag

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// CR, LF or NUL would let a value start a header or a request of its own.
bool BreaksLines(std::string_view text) {
  // The explicit length 3 keeps the NUL in the set; built from the bare literal, the view would
  // stop before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// An HTTP token is visible ASCII without separators. The range test comes first because strchr
// would also match NUL, the terminator of its list.
bool IsToken(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f || std::strchr("()<>@,;:\\\"/[]?={}", c) != nullptr) return false;
  }
  return true;
}

// --- Address rules ---

struct Address {
  // Filled by CheckAddress: the scheme in lower case, the port as text with the scheme's default
  // filled in. A loopback host may use plain HTTP and bypasses proxies.
  std::string scheme;
  std::string host;
  std::string port;
  bool loopback = false;
};

// Parses the address and applies the rules; an error text when it may not be fetched.
std::string CheckAddress(const std::string& url, Address* out) {
  const CurlApi* curl = CurlLibrary();
  if (curl == nullptr) return CurlLibraryError();
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return "malformed address: it holds spaces or control characters";
  }
  CURLU* handle = curl->url();
  if (handle == nullptr) return "out of memory";
  std::string error;
  // Without flags curl demands a scheme, so "example.com/a" fails here. A scheme curl knows but
  // this client does not accept is caught below.
  if (CURLUcode rc = curl->url_set(handle, CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
    error = std::string("malformed address: ") + curl->url_strerror(rc);
  } else {
    // These start as null so that the frees below also work for parts that were not fetched;
    // curl's free ignores null. Fetched strings belong to this function.
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
      out->scheme = scheme;
      for (char& c : out->scheme)
        c = AsciiLower(c);
    }
    if (out->scheme != "http" && out->scheme != "https") {
      error = "unsupported address scheme \"" + out->scheme + "\"";
    } else if (curl->url_get(handle, CURLUPART_HOST, &host, 0) != CURLUE_OK ||
               curl->url_get(handle, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) != CURLUE_OK) {
      error = "malformed address: no host";
    } else {
      out->host = host;
      out->port = port;
      out->loopback = ServiceUrl::IsLoopbackHost(out->host);
      if (out->scheme == "http" && !out->loopback) {
        error = "plain HTTP is allowed only to the loopback address, not to " + out->host;
      }
    }
    curl->free(scheme);
    curl->free(host);
    curl->free(port);
  }
  curl->url_cleanup(handle);
  return error;
}

bool SameOrigin(const Address& a, const Address& b) {
  return a.scheme == b.scheme && EqualsIgnoreCase(a.host, b.host) && a.port == b.port;
}

// --- One exchange ---

struct Sink {
  // Passed to both curl callbacks as their user pointer. The two vectors belong to the response
  // being built, which must outlive the transfer.
  std::vector<uint8_t>* body = nullptr;
  std::vector<HttpHeader>* headers = nullptr;
  int64_t maxBody = 0;
  bool oversize = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t bytes = size * count;
  // Tested before appending, so the body does not grow past the limit: with a limit of 10 and 8
  // bytes held, 2 more fit and 3 stop the transfer. Curl hands over decoded data, so a small
  // compressed response that expands too far is caught as well.
  if (static_cast<int64_t>(sink->body->size() + bytes) > sink->maxBody) {
    // Curl reports the short return as a general write error; the flag lets PerformOnce name the
    // real cause.
    sink->oversize = true;
    return 0;  // stops the transfer
  }
  sink->body->insert(sink->body->end(), data, data + bytes);
  return bytes;
}

// Curl calls this once per header line, including the blank line at the end, which has no colon
// and is skipped.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t bytes = size * count;
  std::string_view line(data, bytes);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
    line.remove_suffix(1);
  // Each status line opens a new response (an interim "100 Continue" comes first).
  if (line.rfind("HTTP/", 0) == 0) {
    sink->headers->clear();
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
      value.remove_suffix(1);
    sink->headers->push_back({std::string(line.substr(0, colon)), std::string(value)});
  }
  // The full count, not the trimmed length: any other number makes curl abort the transfer.
  return bytes;
}

// Other 3xx answers, such as 304, go back to the caller as they are.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpResponse Failure(const HttpRequest& request, std::string error) {
  HttpResponse response;
  // Perform passes the current hop's request, so after redirects this is the address that failed,
  // not the first one.
  response.finalUrl = request.url;
  response.error = std::move(error);
  return response;
}

}  // namespace

// Lives on the stack of PerformOnce and is listed in transfers_ while its loop runs, which is how
// Shutdown reaches it. The flag is atomic because the loop reads it without the mutex.
struct HttpClient::Transfer {
  CURLM* multi = nullptr;
  std::atomic<bool> cancelled{false};
};

// Names compare without case, and the first match wins when a header is repeated.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const HttpHeader& header : headers) {
    if (EqualsIgnoreCase(header.name, name)) return header.value;
  }
  return std::nullopt;
}

std::optional<int64_t> HttpResponse::ContentLength() const {
  std::optional<std::string> text = Header("Content-Length");
  if (!text || text->empty()) return std::nullopt;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be one number that fits: "12x", "12, 12", a negative or an overflowing
  // value all give nothing.
  if (ec != std::errc() || end != text->data() + text->size() || value < 0) return std::nullopt;
  return value;
}

HttpClient::HttpClient(int64_t defaultTimeoutMs)
    : defaultTimeoutMs_(defaultTimeoutMs > 0 ? defaultTimeoutMs : kDefaultTimeoutMs) {}

HttpClient::~HttpClient() {
  // The threads use this object's members, so they must be dealt with before those are destroyed.
  Shutdown();
}

HttpClient& HttpClient::S() {
  static HttpClient client;
  return client;
}

HttpResponse HttpClient::Cancelled(const HttpRequest& request) {
  HttpResponse response = Failure(request, "cancelled: the program is quitting");
  response.cancelled = true;
  return response;
}

// One request and its response, without following redirects: the target of a redirect goes to
// *redirectTo, and Perform decides whether to follow it.
HttpResponse HttpClient::PerformOnce(const HttpRequest& request, int64_t timeoutMs,
                                     std::string* redirectTo) {
  // All checks come before the first curl handle is created, so their early returns have nothing
  // to release.
  Address address;
  if (std::string error = CheckAddress(request.url, &address); !error.empty()) {
    return Failure(request, error);
  }
  if (!IsToken(request.method))
    return Failure(request, "invalid method \"" + request.method + "\"");
  std::string acceptEncoding = request.acceptEncoding;
  for (const HttpHeader& header : request.headers) {
    if (!IsToken(header.name) || BreaksLines(header.value)) {
      return Failure(request, "invalid header \"" + header.name + "\"");
    }
    // A caller's header overrides the acceptEncoding field, and the last one wins. It goes to curl
    // as an option rather than a raw header, so that curl also decodes the body.
    if (EqualsIgnoreCase(header.name, "Accept-Encoding")) acceptEncoding = header.value;
  }
  if (BreaksLines(request.contentType) || BreaksLines(request.userAgent) ||
      BreaksLines(acceptEncoding)) {
    return Failure(request, "invalid header: a value holds a line break");
  }

  HttpResponse response;
  response.finalUrl = request.url;
  // Curl keeps the addresses of the sink and the error buffer, so both must live until the easy
  // handle is cleaned up.
  Sink sink{&response.body, &response.headers, request.maxBodyBytes, false};
  char errorText[CURL_ERROR_SIZE] = {};

  // CheckAddress above loaded the library.
  const CurlApi* curl = CurlLibrary();
  CURL* easy = curl->easy_init();
  if (easy == nullptr) return Failure(request, "out of memory");
  curl->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  // Keeps curl from using signals for time-outs, which would not work with transfers on several
  // threads.
  curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
  curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Perform follows redirects itself, so that each target passes the address rules and credentials
  // can be dropped.
  curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate names the host being contacted.
  curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Stops early when the server declares too large a length; WriteBody catches bodies whose length
  // is not declared.
  curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl->easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  curl->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
  curl->easy_setopt(easy, CURLOPT_HEADERDATA, &sink);
  if (request.connectTimeoutMs > 0) {
    curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
  }
  if (timeoutMs > 0) curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  // The loopback address never goes through a proxy of the environment.
  if (address.loopback) curl->easy_setopt(easy, CURLOPT_PROXY, "");
  if (!request.userAgent.empty())
    curl->easy_setopt(easy, CURLOPT_USERAGENT, request.userAgent.c_str());
  if (!acceptEncoding.empty())
    curl->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, acceptEncoding.c_str());

  const std::string& method = request.method;
  // POST and PUT count as sending a body even when it is empty, other methods such as DELETE only
  // when there is one. A body given with GET or HEAD is ignored.
  const bool sendsBody = method != "GET" && method != "HEAD" &&
                         (method == "POST" || method == "PUT" || !request.body.empty());
  if (method == "GET") {
    curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    // Tells curl that no body will follow; merely renaming the method to HEAD would leave it
    // waiting for one.
    curl->easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    // Replaces only the word on the request line. The body behaviour comes from the POST option
    // below, which PUT therefore uses too.
    if (method != "POST") curl->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  if (sendsBody) {
    curl->easy_setopt(easy, CURLOPT_POST, 1L);
    // The explicit size lets the body contain NUL bytes. Curl does not copy the data, so the
    // request must stay unchanged until the transfer ends.
    curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                      static_cast<curl_off_t>(request.body.size()));
    curl->easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }

  curl_slist* headers = nullptr;
  // Curl copies each line into its list, so temporaries may be passed.
  auto add = [&](const std::string& line) { headers = curl->slist_append(headers, line.c_str()); };
  for (const HttpHeader& header : request.headers) {
    if (EqualsIgnoreCase(header.name, "Accept-Encoding")) continue;  // set above, and decoded
    // "Name;" sends a header with an empty value; "Name:" would remove it.
    add(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
  }
  if (!request.contentType.empty()) {
    add("Content-Type: " + request.contentType);
  } else if (sendsBody) {
    add("Content-Type:");  // no made-up form encoding
  }
  add("Expect:");  // no wait for "100 Continue" before a large body
  curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  Transfer transfer;
  transfer.multi = curl->multi_init();
  curl->multi_add_handle(transfer.multi, easy);
  bool registered = false;
  {
    // Checking the flag and registering under one lock leaves no gap: either Shutdown finds this
    // transfer in the set, or the transfer sees that the client is shut down and does not start.
    std::lock_guard lock(mutex_);
    if (!shutDown_) {
      transfers_.insert(&transfer);
      registered = true;
    }
  }
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  if (registered) {
    // Each round moves the transfer on without blocking, then sleeps until there is more to do. A
    // wakeup sent just before the poll is not lost, because curl makes the next poll return at
    // once.
    while (!transfer.cancelled) {
      int running = 0;
      CURLMcode mc = curl->multi_perform(transfer.multi, &running);
      if (mc != CURLM_OK) {
        // Stands in for the multi interface's error, which has its own code type; the text copied
        // below carries the actual reason.
        result = CURLE_FAILED_INIT;
        snprintf(errorText, sizeof(errorText), "%s", curl->multi_strerror(mc));
        break;
      }
      if (running == 0) {
        int left = 0;
        while (CURLMsg* message = curl->multi_info_read(transfer.multi, &left)) {
          if (message->msg == CURLMSG_DONE) result = message->data.result;
        }
        break;
      }
      curl->multi_poll(transfer.multi, nullptr, 0, kPollMs, nullptr);
    }
    // Must come before the multi handle is cleaned up, since Shutdown wakes every listed transfer
    // under this lock.
    std::lock_guard lock(mutex_);
    transfers_.erase(&transfer);
  }

  long status = 0;
  curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // The text belongs to the easy handle and is copied before cleanup. Curl has already made a
  // relative Location absolute.
  char* redirect = nullptr;
  if (curl->easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK &&
      redirect != nullptr && IsRedirect(response.status)) {
    *redirectTo = redirect;
  }

  // Cancellation comes first and discards whatever had arrived. A completed exchange is ok
  // whatever its status, so a 404 or 500 is no error here. The size test precedes the general
  // branch, which would report only a write error.
  if (transfer.cancelled || !registered) {
    response = Cancelled(request);
  } else if (result == CURLE_OK) {
    response.ok = true;
  } else if (sink.oversize || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "response body larger than " + std::to_string(request.maxBodyBytes) + " bytes";
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    response.timedOut = true;
    response.error =
        std::string("timed out: ") + (errorText[0] ? errorText : curl->easy_strerror(result));
  } else {
    response.error = errorText[0] != '\0' ? errorText : curl->easy_strerror(result);
  }

  // The easy handle leaves the multi handle before either is cleaned up, and the header list goes
  // last because the easy handle refers to it.
  curl->multi_remove_handle(transfer.multi, easy);
  curl->multi_cleanup(transfer.multi);
  curl->easy_cleanup(easy);
  curl->slist_free_all(headers);
  return response;
}

// --- Redirects ---

HttpResponse HttpClient::Perform(const HttpRequest& request) {
  using Steady = std::chrono::steady_clock;
  // Time-outs are about the network, so they run on real time even when the game's clock is
  // held still.
  const Steady::time_point start = Steady::now();
  // One budget covers the whole chain: with a limit of 30000 ms and 12000 spent on the first hop,
  // the second gets 18000.
  const int64_t limitMs = request.timeoutMs > 0 ? request.timeoutMs : defaultTimeoutMs_;
  HttpRequest current = request;
  for (int hops = 0;; ++hops) {
    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start);
    const int64_t remaining = limitMs - spent.count();
    // Also keeps 0 from reaching PerformOnce, where it would mean no time limit.
    if (remaining <= 0) {
      HttpResponse response = Failure(current, "timed out during redirects");
      response.timedOut = true;
      return response;
    }
    std::string target;
    HttpResponse response = PerformOnce(current, remaining, &target);
    // A redirect status without a target also ends here, as an ordinary response.
    if (!response.ok || target.empty()) return response;
    // With maxRedirects 2, hops 0 and 1 are followed and a third redirect fails, after three
    // requests. With 0 the first redirect fails.
    if (hops >= request.maxRedirects) {
      return Failure(current,
                     "too many redirects (more than " + std::to_string(request.maxRedirects) + ")");
    }
    Address from, to;
    // Only fills in the parts for the origin test; PerformOnce has already accepted this address.
    CheckAddress(current.url, &from);
    if (std::string error = CheckAddress(target, &to); !error.empty()) {
      // The target's query may carry signatures: error texts end up in log lines.
      return Failure(current, "redirect to " + target.substr(0, target.find_first_of("?#")) +
                                  " refused: " + error);
    }
    // As browsers do: 303 always, and 301 and 302 after a POST, continue with a GET.
    if ((response.status == 303 && current.method != "HEAD") ||
        ((response.status == 301 || response.status == 302) && current.method == "POST")) {
      // Body and content type go along with the method. A 307 or 308 skips this and repeats the
      // request unchanged.
      current.method = "GET";
      current.body.clear();
      current.contentType.clear();
    }
    // Credentials stay with the origin they were meant for.
    if (!SameOrigin(from, to)) {
      // The headers are removed from the working copy, so they do not come back if a later hop
      // returns to the first origin.
      std::erase_if(current.headers, [](const HttpHeader& h) {
        return EqualsIgnoreCase(h.name, "Authorization") || EqualsIgnoreCase(h.name, "Cookie") ||
               EqualsIgnoreCase(h.name, "Proxy-Authorization");
      });
    }
    current.url = target;
  }
}

// --- Threads and the pool ---

void HttpClient::StartThread(HttpRequest request, Callback callback) {
  {
    std::lock_guard lock(mutex_);
    if (!shutDown_) {
      // Clearing finished threads at each start keeps the list from growing with every request.
      ReapFinishedThreads();
      // Shared with the thread, so the flag outlives the list entry if Shutdown detaches that
      // thread.
      auto done = std::make_shared<bool>(false);
      OwnThread& slot = threads_.emplace_back();
      slot.done = done;
      slot.thread = std::thread(
          [this, request = std::move(request), callback = std::move(callback), done]() mutable {
            HttpResponse response = Perform(request);
            if (callback) callback(std::move(response));
            // Let go of what the callback holds before the thread may be joined under the lock.
            callback = nullptr;
            request = HttpRequest();
            std::lock_guard finished(mutex_);
            *done = true;
          });
      return;
    }
  }
  // Runs on the calling thread after the lock is released, so the callback may use the client
  // again.
  if (callback) callback(Cancelled(request));
}

void HttpClient::StartPooled(HttpRequest request, Callback callback) {
  {
    std::lock_guard lock(mutex_);
    if (!shutDown_) {
      // The workers start with the first pooled request and then wait for jobs until shutdown.
      if (pool_.empty()) {
        for (int i = 0; i < kPoolSize; ++i)
          pool_.emplace_back([this] { PoolLoop(); });
      }
      queue_.push_back({std::move(request), std::move(callback)});
      queueChanged_.notify_one();
      return;
    }
  }
  if (callback) callback(Cancelled(request));
}

void HttpClient::PoolLoop() {
  for (;;) {
    // Declared inside the loop so that the request and the callback's captures are released before
    // the next wait.
    Job job;
    {
      std::unique_lock lock(mutex_);
      // After a shutdown the workers still empty the queue, so waiting jobs get their callbacks,
      // with a cancelled response.
      queueChanged_.wait(lock, [this] { return shutDown_ || !queue_.empty(); });
      if (queue_.empty()) return;  // shut down, and nothing left to answer
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    HttpResponse response = Perform(job.request);  // cancelled at once after a shutdown
    if (job.callback) job.callback(std::move(response));
  }
}

// The caller must hold mutex_, which guards both the list and the done flags.
void HttpClient::ReapFinishedThreads() {
  for (auto it = threads_.begin(); it != threads_.end();) {
    if (*it->done) {
      it->thread.join();  // it has left the lock and ends at once
      it = threads_.erase(it);
    } else {
      ++it;
    }
  }
}

// --- Shutdown ---

void HttpClient::Shutdown() {
  // The threads are moved out and joined without the lock, because they need it to finish; joining
  // under it would deadlock. A second call finds both lists empty.
  std::vector<std::thread> pool;
  std::list<OwnThread> threads;
  {
    std::lock_guard lock(mutex_);
    shutDown_ = true;
    for (Transfer* transfer : transfers_) {
      transfer->cancelled = true;
      // A listed transfer means that the library was loaded, so the pointer is not null here.
      CurlLibrary()->multi_wakeup(transfer->multi);
    }
    pool.swap(pool_);
    threads.swap(threads_);
  }
  // Wakes all idle workers, since each must see the flag and leave its loop.
  queueChanged_.notify_all();
  const std::thread::id self = std::this_thread::get_id();
  auto finish = [&](std::thread& thread) {
    if (!thread.joinable()) return;
    // Called from a callback: that thread ends by itself once the callback returns.
    if (thread.get_id() == self) {
      thread.detach();
    } else {
      thread.join();
    }
  };
  for (std::thread& thread : pool)
    finish(thread);
  for (OwnThread& own : threads)
    finish(own.thread);
}

bool HttpClient::isShutDown() const {
  std::lock_guard lock(mutex_);
  return shutDown_;
}

}  // namespace platform
