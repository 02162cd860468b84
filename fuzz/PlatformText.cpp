// The platform's readers of outside text: dates from the command line, language tags, file names
// from data, web addresses and response lengths.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  static const bool utc = (platform::Clock::SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3"), true);
  (void)utc;
  if (auto ms = platform::Clock::ParseIso8601(text)) platform::Clock::ToLocal(*ms);
  std::string language, country;
  platform::Device::ParseLanguageTag(text, &language, &country);
  if (platform::Paths::IsSafeRelativeName(text)) {
    // A safe name never climbs out of its folder.
    std::string joined = "/base/" + std::string(text);
    if (joined.find("/../") != std::string::npos || joined.ends_with("/..")) __builtin_trap();
  }
  platform::UrlOpener::IsOpenableUrl(text);
  platform::HttpResponse response;
  response.headers.push_back({"Content-Length", std::string(text)});
  response.ContentLength();
  return 0;
}
