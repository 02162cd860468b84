/*
 * Turns the argument list into a RunOptions, checking each value as it is read and stopping at the
 * first bad one with a message in Result::error. The loop walks the arguments by index, and an
 * option with a value pulls the next argument through a small lambda that moves the same index on.
 * Language tags, times, template names and back-end addresses are checked by the platform layer's
 * own functions. An option's value reaches its field only after it has passed its checks.
 */
#include "app/CommandLine.h"

#include <limits.h>

#include <charconv>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/ServiceUrl.h"

namespace app {
namespace {

// Reads the whole of text as a decimal integer that is not negative. from_chars takes no leading
// blank or '+', and ptr == end rejects trailing characters, so "12" and "0" pass while "12x",
// "+5", "" and "-1" fail. out may be written even when the result is false ("12x" stores 12), so
// use it only after true.
bool ParseCount(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

std::string CommandLine::Usage() {
  return "usage: wordgame [--headless] [--frames N] [--data-dir DIR] [--lang CODE]\n"
         "                [--now ISO-8601] [--screenshot FILE] [--dump-state] [--script FILE]\n"
         "                [--template NAME] [--backend URL] [--start-arg N] [--debug-tools]\n"
         "                [--pick-file FILE]";
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
  Result r;
  // The returned copy still holds the options gathered before the bad one; ok() is what tells a
  // caller not to use them.
  auto fail = [&r](std::string message) {
    r.error = std::move(message);
    return r;
  };
  // An option given twice is no error: the later one overwrites, so "--frames 5 --frames 9" runs
  // with 9.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options that take a value: the next argument, which must be there.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      // Moving i here makes the loop's own ++i step past the value. The value is taken whatever it
      // looks like: in "--frames --headless" the second word is read as the count and refused.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      r.options.headless = true;
    } else if (a == "--dump-state") {
      r.options.dumpState = true;
    } else if (a == "--frames") {
      if (!value(v)) return fail("--frames needs a number of frames");
      int64_t n = 0;
      if (!ParseCount(v, n)) return fail("--frames: '" + v + "' is not a whole number >= 0");
      r.options.frames = n;
    } else if (a == "--data-dir") {
      if (!value(v)) return fail("--data-dir needs a folder");
      if (v.empty()) return fail("--data-dir: the folder name is empty");
      // PATH_MAX counts the terminating null, so the longest name that passes has PATH_MAX - 1
      // bytes, the figure in the message.
      if (v.size() >= PATH_MAX) {
        return fail("--data-dir: the folder name is longer than the system allows (" +
                    std::to_string(PATH_MAX - 1) + " bytes)");
      }
      r.options.dataDir = v;
    } else if (a == "--lang") {
      if (!value(v)) return fail("--lang needs a language code such as en or pt-BR");
      if (!platform::Device::ParseLanguageTag(v, nullptr, nullptr)) {
        return fail("--lang: '" + v + "' is not a language code such as en or pt-BR");
      }
      r.options.language = v;
    } else if (a == "--now") {
      if (!value(v)) return fail("--now needs a date and time such as 2026-12-24T23:59:00");
      std::optional<int64_t> ms = platform::Clock::ParseIso8601(v);
      if (!ms) {
        return fail("--now: '" + v + "' is not an ISO-8601 date and time such as " +
                    "2026-12-24T23:59:00");
      }
      // A well-formed time can still lie outside what the clock accepts, so the range has its own
      // check and message.
      if (!platform::Clock::IsInRange(*ms)) {
        return fail("--now: '" + v + "' is outside the clock's range, " +
                    platform::Clock::kRangeText);
      }
      r.options.nowUnixMs = *ms;
    } else if (a == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs a file name");
      if (v.empty()) return fail("--screenshot: the file name is empty");
      r.options.screenshot = v;
    } else if (a == "--script") {
      if (!value(v)) return fail("--script needs a file name");
      if (v.empty()) return fail("--script: the file name is empty");
      r.options.script = v;
    } else if (a == "--template") {
      if (!value(v)) return fail("--template needs a template name such as UI/Samples/Gallery");
      if (!platform::Paths::IsSafeRelativeName(v)) {
        return fail("--template: '" + v + "' is not a template name such as UI/Samples/Gallery");
      }
      r.options.templateName = v;
    } else if (a == "--backend") {
      if (!value(v)) return fail("--backend needs an address such as http://127.0.0.1:8080");
      if (std::string why; !platform::ServiceUrl::Check(v, &why)) {
        return fail("--backend: '" + v + "' is not a back-end address: " + why);
      }
      r.options.backendUrl = v;
    } else if (a == "--start-arg") {
      if (!value(v)) return fail("--start-arg needs a number from 1 to 9");
      int64_t n = 0;
      // The range is tested on the 64-bit value, so the cast to int32_t below cannot lose
      // anything.
      if (!ParseCount(v, n) || n < 1 || n > 9) {
        return fail("--start-arg: '" + v + "' is not a number from 1 to 9");
      }
      r.options.startArg = static_cast<int32_t>(n);
    } else if (a == "--debug-tools") {
      r.options.debugTools = true;
    } else if (a == "--pick-file") {
      if (!value(v) || v.empty()) return fail("--pick-file needs a file name");
      r.options.pickFile = v;
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  return r;
}

}  // namespace app
