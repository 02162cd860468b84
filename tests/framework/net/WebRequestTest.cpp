/*
 * Sends web requests to a loopback HTTP server and checks which callback fires, what the server
 * received and what the log says. NetHelper builds a request, host_ runs it as a coroutine, and
 * the test keeps running frames until a callback or the request's own state shows the end. Server
 * handlers are registered before the request starts, and log captures are opened before the lines
 * they look for. The picture tests also call the decoder directly, with hand-built headers that
 * claim sizes no data backs.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "base/Base64.h"
#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "framework/app/AppConfig.h"
#include "framework/net/CustomWebRequestTexture.h"
#include "framework/net/NetHelper.h"
#include "framework/net/RemoteConfResponse.h"
#include "framework/storage/JsonHelper.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LoopbackServer.h"

namespace TesselFramework {
namespace {

using namespace std::chrono_literals;

// Adds nothing to Behaviour; it only gives the tests a component to start coroutines on.
class RequestHost : public engine::Behaviour {};

// A 1 x 1 PNG picture.
constexpr const char* kPixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg"
    "==";

class WebRequestTest : public testing::FrameworkFixture {
 protected:
  WebRequestTest() {
    host_ = engine::GameObject::Create("host")->AddComponent<RequestHost>();
    // Turns on every channel, so that no line the tests look for is filtered out before the
    // capture sees it.
    Log::set_CurLogFlag(Log::ALL);
  }

  // Runs frames until the condition holds (the transfer ends on a worker thread).
  bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = 10s) {
    // A condition that already holds costs no frame. One that never holds ends in false after the
    // limit instead of hanging the test, and the steady clock keeps that limit free of wall clock
    // changes.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      // Leaves the worker and server threads time to run instead of spinning through frames.
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  struct Outcome {
    // Optional, so that an empty body can be told from a callback that never ran.
    std::optional<std::string> text;
    int failures = 0;
    int successes = 0;
    bool ended() const { return successes + failures > 0; }
  };

  // Sends the request as a routine and waits until one of its callbacks ran.
  std::shared_ptr<CustomWebRequest> Run(
      const std::function<std::shared_ptr<CustomWebRequest>(Outcome&)>& build) {
    // The builder receives outcome_ so that it can bind the callbacks to it before the request
    // starts.
    auto request = build(outcome_);
    host_->StartCoroutine(request->SendWebRequest());
    EXPECT_TRUE(FramesUntil([&] { return outcome_.ended(); }));
    Frames(3);  // no second callback
    return request;
  }

  // The callback holds a reference to the outcome, not a copy, so the outcome must outlive the
  // request. Run passes the fixture's member for that reason.
  CustomWebRequest::FinishAction OnText(Outcome& o) {
    return [&o](const std::string& text) {
      o.text = text;
      ++o.successes;
    };
  }
  CustomWebRequest::FailedAction OnFailed(Outcome& o) {
    return [&o] { ++o.failures; };
  }

  testsupport::LoopbackServer server_;
  RequestHost* host_ = nullptr;
  Outcome outcome_;
};

TEST_F(WebRequestTest, GetDeliversTheBodyOnceOnTheMainThread) {
  server_.Get("/config", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"msg":"ok","success":true,"data":{"k":"a","v":"1"}})", "application/json");
  });
  base::ScopedLogCapture capture;
  const auto mainThread = std::this_thread::get_id();
  // A default id stands for no thread, so the comparison below also fails if the callback never
  // ran.
  std::thread::id calledOn;
  auto request = Run([&](Outcome& o) {
    return NetHelper::GetWebRequestStr(
        server_.Url("/config"), 5,
        [&o, &calledOn](const std::string& text) {
          calledOn = std::this_thread::get_id();
          o.text = text;
          ++o.successes;
        },
        OnFailed(o));
  });
  EXPECT_EQ(outcome_.successes, 1);
  EXPECT_EQ(outcome_.failures, 0);
  EXPECT_EQ(calledOn, mainThread);
  EXPECT_TRUE(request->isSuccess);
  EXPECT_EQ(request->web(), nullptr);  // let go after the callback
  // The line carries the path alone, without the server's host and port.
  EXPECT_TRUE(capture.Contains("send custom web url:/config\n")) << capture.Text();
  auto reply = JsonHelper::ToObject<RemoteConfResponse>(*outcome_.text);
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->success);
  EXPECT_EQ(reply->data.v, "1");
  ASSERT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(server_.Requests()[0].Header("Accept-Encoding"), "gzip,deflate");
}

TEST_F(WebRequestTest, PostSendsItsBodyAsJsonAndLogsOnlyItsSize) {
  server_.Post("/user/archive", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("", "text/plain");
  });
  base::ScopedLogCapture capture;
  // The id in the body is a marker: the captured log is searched for it below.
  const std::string body = R"({"coins":120,"fbUserId":"secret-id"})";
  Run([&](Outcome& o) {
    auto request = NetHelper::GetWebPost(server_.Url("/user/archive?sign=abc"), body, 5, OnText(o),
                                         OnFailed(o));
    // The header has to be set before the request is sent. web() still gives the request here, but
    // it is null once the callback has run.
    request->web()->SetRequestHeader("Authorization", "GameBasic 42");
    return request;
  });
  EXPECT_EQ(outcome_.text, "");  // an empty body is a success with the empty text
  ASSERT_EQ(server_.RequestCount(), 1u);
  const auto sent = server_.Requests()[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.body, body);
  EXPECT_EQ(sent.Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(sent.Header("Authorization"), "GameBasic 42");
  // The logged path has lost "?sign=abc", and the body shows up only as its length.
  EXPECT_TRUE(
      capture.Contains("upload path=/user/archive body length=" + std::to_string(body.size())));
  EXPECT_FALSE(capture.Contains("secret-id"));
  EXPECT_FALSE(capture.Contains("upload body="));
}

TEST_F(WebRequestTest, ThePostBodyIsNotLoggedEvenInTheTestAppMode) {
  const std::shared_ptr<AppConfig> config = AppConfig::S();
  ASSERT_NE(config, nullptr);
  // AppConfig::S() is shared with other tests, so the mode is put back right after the call that
  // needs it.
  const auto saved = config->appMode;
  config->appMode = AppConfig::APP_MODE::DebugMode;
  base::ScopedLogCapture capture;
  // The request is built but never sent; the upload line is already written at this point. The
  // body {"a":1} has 7 characters.
  NetHelper::GetWebPost(server_.Url("/p"), "{\"a\":1}", 5, nullptr, nullptr);
  config->appMode = saved;
  EXPECT_TRUE(capture.Contains("upload path=/p body length=7"));
  EXPECT_FALSE(capture.Contains("{\"a\":1}"));
}

TEST_F(WebRequestTest, AnEmptyPostSendsZeroBytes) {
  server_.Post("/empty", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("done", "text/plain");
  });
  Run([&](Outcome& o) {
    return NetHelper::GetWebPost(server_.Url("/empty"), "", 5, OnText(o), OnFailed(o));
  });
  // An empty body must not stop the request: it still arrives, and with the JSON content type.
  ASSERT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(server_.Requests()[0].body, "");
  EXPECT_EQ(server_.Requests()[0].Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(outcome_.text, "done");
}

TEST_F(WebRequestTest, AnErrorStatusCallsOnlyTheFailureCallback) {
  base::ScopedLogCapture capture;
  auto request = Run([&](Outcome& o) {
    // No handler is registered for this path, so the server answers 404.
    return NetHelper::GetWebRequestStr(server_.Url("/missing"), 5, OnText(o), OnFailed(o));
  });
  EXPECT_EQ(outcome_.failures, 1);
  EXPECT_EQ(outcome_.successes, 0);
  EXPECT_FALSE(request->isSuccess);
  EXPECT_TRUE(capture.Contains("custom web error:HTTP/1.1 404,code=404,url=/missing\n"))
      << capture.Text();
}

// Addresses in log lines lost their queries (signatures, ids) and user names, except in the test
// app mode.
TEST_F(WebRequestTest, LogLinesNameTheAddressByItsPath) {
  const std::string query = "?sign=s3cr3t&uid=42";
  // Sends the same address once as text and once as a texture inside one capture, so the log lines
  // of both request kinds are checked together.
  auto logFor = [&](const char* path) {
    base::ScopedLogCapture capture;
    // Run waits until outcome_ has ended, so the result of an earlier call would make it return
    // before the new transfer is done.
    outcome_ = {};
    Run([&](Outcome& o) {
      return NetHelper::GetWebRequestStr(server_.Url(path) + query, 5, OnText(o), OnFailed(o));
    });
    auto texture = CustomWebRequestTexture::Create(
        NetHelper::GetWebRequestTexture(server_.Url(path) + query, 5), nullptr, nullptr);
    host_->StartCoroutine(texture->SendWebRequest());
    Frames(2);
    // This request has no callbacks to count, so the released web() is the sign that it is over.
    FramesUntil([&] { return texture->web() == nullptr; });
    return capture.Text();
  };
  const std::string plain = logFor("/missing");
  EXPECT_NE(plain.find("send custom web url:/missing\n"), std::string::npos) << plain;
  EXPECT_NE(plain.find("url=/missing\n"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("s3cr3t"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("uid=42"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("127.0.0.1"), std::string::npos) << plain;

  const std::shared_ptr<AppConfig> config = AppConfig::S();
  ASSERT_NE(config, nullptr);
  const auto saved = config->appMode;
  config->appMode = AppConfig::APP_MODE::DebugMode;
  const std::string debug = logFor("/missing");
  config->appMode = saved;
  // In this mode the whole address is logged, with host and query.
  EXPECT_NE(debug.find("send custom web url:" + server_.Url("/missing") + query), std::string::npos)
      << debug;
}

TEST_F(WebRequestTest, ATimeOutIsAFailure) {
  server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
    // The server holds its answer for 3 s while the request allows 1 s, so the client gives up
    // first. No status has arrived by then, hence code=0 in the log.
    server_.HoldFor(3s);
    res.set_content("late", "text/plain");
  });
  base::ScopedLogCapture capture;
  Run([&](Outcome& o) {
    return NetHelper::GetWebRequestStr(server_.Url("/slow"), 1, OnText(o), OnFailed(o));
  });
  EXPECT_EQ(outcome_.failures, 1);
  EXPECT_TRUE(capture.Contains("custom web error:Request timeout,code=0"));
  server_.Stop();
}

TEST_F(WebRequestTest, AMissingCallbackIsSkipped) {
  server_.Get("/x", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("x", "text/plain");
  });
  auto request = NetHelper::GetWebRequestStr(server_.Url("/x"), 5, nullptr, nullptr);
  host_->StartCoroutine(request->SendWebRequest());
  // Without callbacks, isSuccess is what shows that the transfer ended.
  EXPECT_TRUE(FramesUntil([&] { return request->isSuccess; }));
  // Sent once only: a second routine ends at once.
  host_->StartCoroutine(request->SendWebRequest());
  // Gives a second transfer, if one were started, some frames to reach the server before the count
  // is read.
  Frames(3);
  EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(WebRequestTest, TexturesAreDecodedOrFail) {
  const auto png = base::Base64Decode(kPixelPng);
  ASSERT_TRUE(png);
  server_.Get("/pixel.png", [&](const httplib::Request&, httplib::Response& res) {
    // Built from iterators, so zero bytes inside the picture don't cut it short.
    res.set_content(std::string(png->begin(), png->end()), "image/png");
  });
  server_.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("not a picture", "image/png");
  });
  std::shared_ptr<engine::Texture> picture;
  int failures = 0;
  auto good = CustomWebRequestTexture::Create(
      NetHelper::GetWebRequestTexture(server_.Url("/pixel.png"), 5),
      [&](std::shared_ptr<engine::Texture> t) { picture = std::move(t); }, [&] { ++failures; });
  host_->StartCoroutine(good->SendWebRequest());
  ASSERT_TRUE(FramesUntil([&] { return picture != nullptr; }));
  EXPECT_EQ(picture->width(), 1);
  EXPECT_TRUE(good->isSuccess);

  base::ScopedLogCapture capture;
  // Two ways to fail: the first path delivers bytes that don't decode, the second has no handler
  // and ends in a 404.
  for (const char* path : {"/broken.png", "/none.png"}) {
    auto bad = CustomWebRequestTexture::Create(
        NetHelper::GetWebRequestTexture(server_.Url(path), 5),
        [&](std::shared_ptr<engine::Texture>) { FAIL(); }, [&] { ++failures; });
    // Noted before the start, so that each pass waits for its own failure and not for the one
    // before.
    const int before = failures;
    host_->StartCoroutine(bad->SendWebRequest());
    ASSERT_TRUE(FramesUntil([&] { return failures > before; }));
  }
  // The count also covers the good picture above, which must not have added a failure.
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(capture.Contains("custom web error:HTTP/1.1 404,url=/none.png"));
}

// In-memory files of a 3 x 2 picture as the decoder's own writers make them.
std::vector<uint8_t> Encoded(const char* kind) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 10, 255));
  // Scratch space far larger than a 3 x 2 picture needs; it is cut to the written length below.
  std::vector<uint8_t> bytes(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const std::string type = kind;
  // The 0 tells the writer to leave the stream open, because its position is still needed
  // afterwards.
  if (type == "PNG") IMG_SavePNG_RW(surface, rw, 0);
  if (type == "JPG") IMG_SaveJPG_RW(surface, rw, 0, 90);
  if (type == "BMP") SDL_SaveBMP_RW(surface, rw, 0);
  // The stream position is the number of bytes written and must be read before the stream is
  // closed. An unknown kind writes nothing and gives an empty vector.
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return bytes;
}

// Builds the start of a PNG: the signature, the length 13 and name of the IHDR chunk, then the
// claimed size. Nothing checks that pixels exist for it, so a few bytes can claim any size.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (uint32_t v : {width, height}) {
    // PNG stores numbers with the highest byte first: 8193 becomes 00 00 20 01.
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<uint8_t>(v >> shift));
  }
  bytes.resize(bytes.size() + 64, 0);  // no pixel data follows
  return bytes;
}

// Pictures were decoded whatever their size: a small file can claim 65535 x 65535 pixels.
TEST(PictureDecodeTest, TheHeaderIsCheckedBeforeTheDecoder) {
  const auto gif =
      base::Base64Decode("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
  ASSERT_TRUE(gif);
  // Both limits are probed at their edges, at 4 bytes a pixel. 4096 x 4096 is exactly 64 MiB and
  // passes the check, while one more row adds 16 KiB and is refused. 8192 x 8192 keeps to the side
  // limit but would need 256 MiB.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int width;  // 0: refused
    // For a refused row, a part of the message that must appear; it need not be the whole text.
    const char* error;
  } cases[] = {
      {"PNG", Encoded("PNG"), 3, ""},
      {"JPEG", Encoded("JPG"), 3, ""},
      {"BMP", Encoded("BMP"), 3, ""},
      {"GIF", *gif, 1, ""},
      {"too wide", PngHeader(8193, 1), 0,
       "picture refused: 8193 x 1 pixels is over the limit of 8192 a side and 64 MiB decoded"},
      {"too tall", PngHeader(1, 65535), 0, "picture refused: 1 x 65535 pixels is over the limit"},
      {"too many pixels", PngHeader(8192, 8192), 0, "8192 x 8192 pixels is over the limit"},
      {"just over 64 MiB", PngHeader(4096, 4097), 0, "4096 x 4097 pixels is over the limit"},
      // Within the limits, so the decoder sees it, and fails on the missing pixels.
      {"64 MiB, but no pixels", PngHeader(4096, 4096), 0, "Failed to decode the picture"},
      {"text", {'h', 'i'}, 0, "picture refused: not a picture of a known kind"},
      {"nothing", {}, 0, "picture refused: not a picture of a known kind"},
  };
  for (const Case& c : cases) {
    // Catches an encoder that wrote nothing, which would otherwise look like a decoder failure.
    // Only a row that expects a refusal may be empty.
    ASSERT_FALSE(c.bytes.empty() && c.width != 0) << c.what;
    // A non-empty start value shows that a successful decode clears the text, rather than leaving
    // it untouched.
    std::string error = "unset";
    std::shared_ptr<engine::Texture> texture =
        CustomWebRequestTexture::DecodeImage(c.bytes, &error);
    if (c.width == 0) {
      EXPECT_EQ(texture, nullptr) << c.what;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    } else {
      ASSERT_NE(texture, nullptr) << c.what << ": " << error;
      EXPECT_EQ(texture->width(), c.width) << c.what;
      EXPECT_EQ(error, "") << c.what;
    }
  }
}

TEST_F(WebRequestTest, ADownloadedPictureTooLargeIsAFailureWithALogLine) {
  // These 88 bytes claim more than four thousand million pixels, so the size has to be refused
  // from the header.
  const std::vector<uint8_t> huge = PngHeader(65535, 65535);
  server_.Get("/huge.png", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(huge.begin(), huge.end()), "image/png");
  });
  base::ScopedLogCapture capture;
  int failures = 0;
  // The transfer itself succeeds here; the failure comes from the picture check, and it must still
  // reach the failure callback and the log.
  auto request = CustomWebRequestTexture::Create(
      NetHelper::GetWebRequestTexture(server_.Url("/huge.png"), 5),
      [&](std::shared_ptr<engine::Texture>) { FAIL(); }, [&] { ++failures; });
  host_->StartCoroutine(request->SendWebRequest());
  ASSERT_TRUE(FramesUntil([&] { return failures > 0; }));
  EXPECT_TRUE(
      capture.Contains("custom web error:picture refused: 65535 x 65535 pixels is over "
                       "the limit of 8192 a side and 64 MiB decoded,url=/huge.png"))
      << capture.Text();
}

TEST(NetHelperTest, UrlPath) {
  // The path ends at the question mark, which drops the query and the fragment with it. An address
  // without a path gives "/", and one without a scheme and host keeps its path.
  EXPECT_EQ(NetHelper::UrlPath("https://h.example:8080/a/b?sign=1#x"), "/a/b");
  EXPECT_EQ(NetHelper::UrlPath("http://h"), "/");
  EXPECT_EQ(NetHelper::UrlPath("/local?q"), "/local");
}

}  // namespace
}  // namespace TesselFramework
