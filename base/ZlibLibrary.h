#pragma once
// The compression library, loaded when data is first packed or unpacked rather than at exec
// (the first frame does neither); the zip archive library that stands on it is loaded the same
// way (ZipLibrary.h). Without it gzip packing throws and unpacking fails, naming the reason.
#include <zlib.h>

#include <string>

namespace base {

struct ZlibApi {
  // The headers' deflateInit2 and inflateInit2 are macros over these, which also take the
  // headers' version and stream size so the library can check them.
  decltype(&::deflateInit2_) deflateInit2_;
  decltype(&::deflateBound) deflateBound;
  decltype(&::deflate) deflate;
  decltype(&::deflateEnd) deflateEnd;
  decltype(&::inflateInit2_) inflateInit2_;
  decltype(&::inflate) inflate;
  decltype(&::inflateEnd) inflateEnd;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Safe on any thread.
const ZlibApi* ZlibLibrary(std::string* why = nullptr);

}  // namespace base
