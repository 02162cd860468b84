#pragma once
// gzip (one stream) over zlib.
#include <cstddef>
#include <optional>
#include <string>

#include "base/Bytes.h"

namespace base {

// level 0 (store) .. 9 (smallest); -1 is zlib's default.
Bytes GzipCompress(ByteView data, int level = -1);
// None, with the reason in `error`, for data that is not exactly one whole gzip stream (a bad
// header or checksum, a cut-off stream, bytes after its end) or that would unpack to more
// than maxOutput bytes.
std::optional<Bytes> GzipDecompress(ByteView data, std::string* error = nullptr,
                                    size_t maxOutput = size_t{1} << 30);

}  // namespace base
