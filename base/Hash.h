#pragma once
// Message digests and keyed digests (HMAC) over OpenSSL.
//   base::ToHex(base::Hash(base::HashAlgorithm::Md5, text))  // upper-case MD5 of a text
#include "base/Bytes.h"

namespace base {

enum class HashAlgorithm { Md5, Sha1, Sha256, Sha384, Sha512 };

Bytes Hash(HashAlgorithm algorithm, ByteView data);
Bytes Hmac(HashAlgorithm algorithm, ByteView key, ByteView data);

}  // namespace base
