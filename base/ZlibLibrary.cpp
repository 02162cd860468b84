/*
 * Binds zlib's functions once, in a static that later calls share.
 */
#include "base/ZlibLibrary.h"

#include "base/SharedLibrary.h"

namespace base {

const ZlibApi* ZlibLibrary(std::string* why) {
  static const LibraryApi<ZlibApi> library("libz.so.1", [](SharedLibrary& s, ZlibApi& a) {
#define BIND(field) s.Bind(#field, a.field)
    // A single & tries every Bind, even after one has failed.
    return BIND(deflateInit2_) & BIND(deflateBound) & BIND(deflate) & BIND(deflateEnd) &
           BIND(inflateInit2_) & BIND(inflate) & BIND(inflateEnd);
#undef BIND
  });
  return library.get(why);
}

}  // namespace base
