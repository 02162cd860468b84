#pragma once
// Compressed text: how level lists, packaged boards and bonus-word lists ship. The plain text as
// UTF-8, compressed as one gzip stream (zlib's default level), then standard Base64 with "="
// padding and no line breaks, so every compressed text begins with "H4sI" (the gzip magic).
//
//   std::string packed = ZipHelper::ZipStr("{\"wordsarray\":[\"cat\",\"dog\"]}");
//   std::string plain = ZipHelper::DeZipStr(packed);   // throws ZipHelper::FormatError
//
// ZipStr logs "zip before:<bytes>" and "zip end:<bytes>" (Framework); DeZipStr logs
// "dezip cost:<seconds>" (Game), since built-in lists are large and decode at start-up.
// DeZipStr raises FormatError for text that is not Base64 or bytes that are not one whole gzip
// stream; callers decide what a bad file costs. Bytes that are not UTF-8 come back as U+FFFD.
//
// ZipFile and DeZipFile replace a file's text by its compressed or plain text, for tools; they
// raise what the file operations raise (IOHelper) and FormatError. No state: safe on any thread.
#include <stdexcept>
#include <string>
#include <string_view>

namespace MainGame {

class ZipHelper {
 public:
  class FormatError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static std::string ZipStr(std::string_view str);
  static std::string DeZipStr(std::string_view str);
  static void ZipFile(std::string_view path);
  static void DeZipFile(std::string_view path);
};

}  // namespace MainGame
