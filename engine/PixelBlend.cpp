#include "engine/PixelBlend.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace pixel {
namespace {

// x / 255 for x up to 255 * 255, in 16 bits.
inline uint16_t Div255x16(uint16_t x) {
  return static_cast<uint16_t>((x + 1 + (x >> 8)) >> 8);
}

inline uint16_t Mul(uint16_t a, uint16_t b) {
  return Div255x16(static_cast<uint16_t>(a * b));
}

template <bool kModulate>
void ReplaceRow(uint8_t* __restrict d, const uint8_t* __restrict s, int n, const uint8_t* m) {
  if (!kModulate) {
    std::memcpy(d, s, static_cast<size_t>(n) * 4);
    return;
  }
  for (int i = 0; i < n * 4; ++i)
    d[i] = static_cast<uint8_t>(Mul(s[i], m[i & 3]));
}

template <bool kModulate>
void AlphaRow(uint8_t* __restrict d, const uint8_t* __restrict s, int n, const uint8_t* m) {
  for (int i = 0; i < n * 4; i += 4) {
    uint16_t r = s[i], g = s[i + 1], b = s[i + 2], a = s[i + 3];
    if (kModulate) {
      r = Mul(r, m[0]), g = Mul(g, m[1]), b = Mul(b, m[2]), a = Mul(a, m[3]);
    }
    const auto keep = static_cast<uint16_t>(255 - a);
    d[i] = static_cast<uint8_t>(Mul(r, a) + Mul(keep, d[i]));
    d[i + 1] = static_cast<uint8_t>(Mul(g, a) + Mul(keep, d[i + 1]));
    d[i + 2] = static_cast<uint8_t>(Mul(b, a) + Mul(keep, d[i + 2]));
    d[i + 3] = static_cast<uint8_t>(a + Mul(keep, d[i + 3]));
  }
}

template <bool kModulate>
void AdditiveRow(uint8_t* __restrict d, const uint8_t* __restrict s, int n, const uint8_t* m) {
  for (int i = 0; i < n * 4; i += 4) {
    uint16_t r = s[i], g = s[i + 1], b = s[i + 2], a = s[i + 3];
    if (kModulate) {
      r = Mul(r, m[0]), g = Mul(g, m[1]), b = Mul(b, m[2]), a = Mul(a, m[3]);
    }
    d[i] = static_cast<uint8_t>(std::min<uint16_t>(255, Mul(r, a) + d[i]));
    d[i + 1] = static_cast<uint8_t>(std::min<uint16_t>(255, Mul(g, a) + d[i + 1]));
    d[i + 2] = static_cast<uint8_t>(std::min<uint16_t>(255, Mul(b, a) + d[i + 2]));
  }
}

#ifdef __SSE2__
// The same channel arithmetic four pixels at a time, each channel widened to 16 bits: the
// compiler's own vector code for the loops above spends most of its time rearranging bytes.
// Every x86-64 processor has these instructions.

// x * y / 255, cut towards zero, in each 16-bit lane (x * y at most 255 * 255).
inline __m128i MulLanes(__m128i x, __m128i y) {
  const __m128i t = _mm_mullo_epi16(x, y);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)),
                        8);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i AlphaLanes(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff);
}

// Two pixels (widened) blended over or added to two below.
template <bool kModulate, bool kAdd>
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i m) {
  if (kModulate) s = MulLanes(s, m);
  const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i a = AlphaLanes(s);
  if (kAdd) {
    // The colour channels weighted by alpha, the alpha lane adding nothing: the pack that follows
    // saturates the sums at 255.
    return _mm_add_epi16(MulLanes(s, _mm_andnot_si128(alphaLane, a)), d);
  }
  // Over: the colour weighted by alpha (the alpha lane by 255, which keeps it) plus what shows
  // through.
  const __m128i weight =
      _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(MulLanes(s, weight), MulLanes(keep, d));
}

// Four pixels; Replace only multiplies the colour in.
template <bool kModulate, int kMode>
inline __m128i BlendFour(__m128i s, __m128i d, __m128i m) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
  if (kMode == 0) return _mm_packus_epi16(MulLanes(sLo, m), MulLanes(sHi, m));
  const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
  return _mm_packus_epi16(BlendTwo<kModulate, kMode == 2>(sLo, dLo, m),
                          BlendTwo<kModulate, kMode == 2>(sHi, dHi, m));
}

// kMode: 0 replace (modulated only), 1 over, 2 added.
template <bool kModulate, int kMode>
void BlendLanes(uint32_t* d, const uint32_t* s, int n, const uint8_t* m) {
  const __m128i mod = _mm_set_epi16(m[3], m[2], m[1], m[0], m[3], m[2], m[1], m[0]);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), BlendFour<kModulate, kMode>(sv, dv, mod));
  }
  if (i == n) return;
  // The last one to three pixels through a block of four.
  uint32_t sb[4] = {}, db[4] = {};
  const auto rest = static_cast<size_t>(n - i) * 4;
  std::memcpy(sb, s + i, rest);
  std::memcpy(db, d + i, rest);
  const __m128i out =
      BlendFour<kModulate, kMode>(_mm_loadu_si128(reinterpret_cast<__m128i*>(sb)),
                                  _mm_loadu_si128(reinterpret_cast<__m128i*>(db)), mod);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(db), out);
  std::memcpy(d + i, db, rest);
}
#endif

template <bool kModulate>
void Blend(uint32_t* d, const uint32_t* s, int n, const uint8_t* m, SurfaceBlend blend) {
#ifdef __SSE2__
  switch (blend) {
    case SurfaceBlend::Replace:
      if (!kModulate) break;
      BlendLanes<kModulate, 0>(d, s, n, m);
      return;
    case SurfaceBlend::Alpha:
      BlendLanes<kModulate, 1>(d, s, n, m);
      return;
    case SurfaceBlend::Additive:
      BlendLanes<kModulate, 2>(d, s, n, m);
      return;
  }
#endif
  auto* dst = reinterpret_cast<uint8_t*>(d);
  const auto* src = reinterpret_cast<const uint8_t*>(s);
  switch (blend) {
    case SurfaceBlend::Replace:
      ReplaceRow<kModulate>(dst, src, n, m);
      return;
    case SurfaceBlend::Alpha:
      AlphaRow<kModulate>(dst, src, n, m);
      return;
    case SurfaceBlend::Additive:
      AdditiveRow<kModulate>(dst, src, n, m);
      return;
  }
}

// What a run of texels needs: nothing (all of alpha 0, which blending or adding leaves the pixel
// as it was, to the bit), a copy (all of alpha 255 blended in an opaque colour: the result is the
// texel with the colour multiplied in, to the bit) or the blend itself.
enum class Run : uint8_t { Skip, Copy, Blend };

constexpr int kChunk = 8;  // texels classified together: one or two vector compares

Run Classify(const uint32_t* s, int n, bool copyOpaque) {
  uint32_t any = 0, all = 0xffffffffu;
  for (int i = 0; i < n; ++i) {
    any |= s[i];
    all &= s[i];
  }
  if ((any >> 24) == 0) return Run::Skip;
  if (copyOpaque && (all >> 24) == 255) return Run::Copy;
  return Run::Blend;
}

template <bool kModulate>
void BlendRuns(uint32_t* d, const uint32_t* s, int n, const uint8_t* m, SurfaceBlend blend) {
  // Pictures have wide see-through borders and solid middles: only what lies between is blended.
  const bool copyOpaque = blend == SurfaceBlend::Alpha && m[3] == 255;
  int start = 0;
  Run kind = Classify(s, std::min(kChunk, n), copyOpaque);
  for (int i = kChunk;; i += kChunk) {
    const Run next = i < n ? Classify(s + i, std::min(kChunk, n - i), copyOpaque) : kind;
    if (i < n && next == kind) continue;
    const int end = std::min(i, n);
    if (kind == Run::Copy) {
      Blend<kModulate>(d + start, s + start, end - start, m, SurfaceBlend::Replace);
    } else if (kind == Run::Blend) {
      Blend<kModulate>(d + start, s + start, end - start, m, blend);
    }
    if (i >= n) return;
    start = i;
    kind = next;
  }
}

}  // namespace

void BlendRow(uint32_t* d, const uint32_t* s, int n, Color32 m, SurfaceBlend blend) {
  if (n <= 0) return;
  const uint8_t mod[4] = {m.r, m.g, m.b, m.a};
  const bool modulate = !(m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255);
  if (blend == SurfaceBlend::Replace) {
    modulate ? Blend<true>(d, s, n, mod, blend) : Blend<false>(d, s, n, mod, blend);
  } else if (m.a == 0) {
    return;  // nothing is blended or added
  } else if (modulate) {
    BlendRuns<true>(d, s, n, mod, blend);
  } else {
    BlendRuns<false>(d, s, n, mod, blend);
  }
}

// Written per byte with the channel's constant so that the compiler turns it into vector code.
void SolidRow(uint32_t* row, int n, uint32_t t, SurfaceBlend blend) {
  const uint32_t a = t >> 24;
  if (blend == SurfaceBlend::Replace || (blend == SurfaceBlend::Alpha && a == 255)) {
    std::fill(row, row + n, t);
    return;
  }
  if (a == 0) return;  // blending or adding nothing leaves what is below
  auto* d = reinterpret_cast<uint8_t*>(row);
  const size_t bytes = static_cast<size_t>(n) * 4;
  if (blend == SurfaceBlend::Alpha) {
    // Over: the premultiplied texel plus what shows through, alpha included.
    const uint8_t add[4] = {static_cast<uint8_t>(Div255(Channel(t, 0) * a)),
                            static_cast<uint8_t>(Div255(Channel(t, 8) * a)),
                            static_cast<uint8_t>(Div255(Channel(t, 16) * a)),
                            static_cast<uint8_t>(a)};
    const uint16_t keep = static_cast<uint16_t>(255 - a);
    for (size_t i = 0; i < bytes; i += 4) {
      for (size_t c = 0; c < 4; ++c) {
        const uint16_t x = static_cast<uint16_t>(keep * d[i + c]);
        d[i + c] = static_cast<uint8_t>(add[c] + ((x + 1 + (x >> 8)) >> 8));
      }
    }
    return;
  }
  const uint32_t plus = Plus(t, 0);  // the added amount of each channel (alpha stays)
  const uint8_t add[4] = {static_cast<uint8_t>(Channel(plus, 0)),
                          static_cast<uint8_t>(Channel(plus, 8)),
                          static_cast<uint8_t>(Channel(plus, 16)), 0};
  for (size_t i = 0; i < bytes; i += 4) {
    for (size_t c = 0; c < 4; ++c)
      d[i + c] = static_cast<uint8_t>(std::min(255, d[i + c] + add[c]));
  }
}

}  // namespace pixel
}  // namespace engine
