#include "engine/PixelBlend.h"

#include <algorithm>
#include <cstring>

#include "engine/CpuClones.h"

namespace engine {
namespace pixel {
namespace {

// The channel arithmetic of PixelBlend.h eight pixels at a time, each channel widened to 16 bits
// in vector lanes (the compiler's own vector code for a loop over bytes spends most of its time
// rearranging them). Built twice: for processors with 256-bit integer vectors, and for any other,
// picked when the program starts.
typedef uint8_t Bytes __attribute__((vector_size(32)));    // eight pixels
typedef uint16_t Lanes __attribute__((vector_size(64)));   // eight pixels, channels widened
typedef uint32_t Pixels __attribute__((vector_size(32)));  // eight pixels, whole

// out = x * y / 255 in each lane, cut towards zero (x * y at most 255 * 255). By reference: the
// vectors are wider than the registers the calling convention knows.
inline void MulLanes(const Lanes& x, const Lanes& y, Lanes& out) {
  const Lanes t = x * y;
  out = (t + 1 + (t >> 8)) >> 8;
}

inline void Widen(const Pixels& p, Lanes& out) {
  out = __builtin_convertvector(reinterpret_cast<const Bytes&>(p), Lanes);
}

// Eight pixels of d: kMode 0 replaces them (only to multiply the colour in), 1 blends over them,
// 2 adds to them.
template <bool kModulate, int kMode>
inline void BlendEight(uint32_t* d, const uint32_t* s, const Lanes& m) {
  Pixels sp, dp;
  std::memcpy(&sp, s, sizeof sp);
  std::memcpy(&dp, d, sizeof dp);
  Lanes sv, out;
  Widen(sp, sv);
  if (kModulate) {
    MulLanes(sv, m, sv);
    const Bytes narrow = __builtin_convertvector(sv, Bytes);
    std::memcpy(&sp, &narrow, sizeof sp);
  }
  const Pixels a = sp >> 24;
  if (kMode == 0) {
    out = sv;
  } else if (kMode == 2) {
    // The colour weighted by alpha (the alpha channel by nothing), saturated at 255.
    Lanes dv, weight, added;
    Widen(dp, dv);
    Widen(a * 0x00010101u, weight);
    MulLanes(sv, weight, added);
    out = added + dv;
    out = out > 255 ? 255 : out;
  } else {
    // Over: the colour weighted by alpha (the alpha channel by 255, which keeps it) plus what
    // shows through.
    Lanes dv, weight, keep, front, back;
    Widen(dp, dv);
    Widen((a * 0x00010101u) | 0xff000000u, weight);
    Widen((255 - a) * 0x01010101u, keep);
    MulLanes(sv, weight, front);
    MulLanes(keep, dv, back);
    out = front + back;
  }
  const Bytes result = __builtin_convertvector(out, Bytes);
  std::memcpy(d, &result, sizeof result);
}

template <bool kModulate, int kMode>
WORDGAME_AVX2_CLONES void BlendLanes(uint32_t* d, const uint32_t* s, int n, const uint8_t* m) {
  // The colour in every pixel's lanes: one 32-bit word spread over the eight and widened, which
  // costs less than setting the 32 lanes one by one for each (often short) row.
  uint32_t word;
  std::memcpy(&word, m, sizeof word);
  const Pixels spread = Pixels{} + word;
  Lanes mod;
  Widen(spread, mod);
  int i = 0;
  for (; i + 8 <= n; i += 8)
    BlendEight<kModulate, kMode>(d + i, s + i, mod);
  if (i == n) return;
  // The last one to seven pixels through a block of eight.
  uint32_t sb[8] = {}, db[8] = {};
  const auto rest = static_cast<size_t>(n - i) * 4;
  std::memcpy(sb, s + i, rest);
  std::memcpy(db, d + i, rest);
  BlendEight<kModulate, kMode>(db, sb, mod);
  std::memcpy(d + i, db, rest);
}

template <bool kModulate>
void Blend(uint32_t* d, const uint32_t* s, int n, const uint8_t* m, SurfaceBlend blend) {
  switch (blend) {
    case SurfaceBlend::Replace:
      if (kModulate) {
        BlendLanes<kModulate, 0>(d, s, n, m);
      } else {
        std::memcpy(d, s, static_cast<size_t>(n) * 4);
      }
      return;
    case SurfaceBlend::Alpha:
      BlendLanes<kModulate, 1>(d, s, n, m);
      return;
    case SurfaceBlend::Additive:
      BlendLanes<kModulate, 2>(d, s, n, m);
      return;
  }
}

// What a run of texels needs: nothing (all of alpha 0, which blending or adding leaves the pixel
// as it was, to the bit), a copy (all of alpha 255 blended in an opaque colour: the result is the
// texel with the colour multiplied in, to the bit) or the blend itself.
enum class Run : uint8_t { Skip, Copy, Blend };

constexpr int kChunk = 8;  // texels classified together: one or two vector compares

inline __attribute__((always_inline)) Run Classify(const uint32_t* s, int n, bool copyOpaque) {
  if (n == kChunk) {
    // A whole chunk, the common case, as four 64-bit words of two texels each, whose alpha bytes
    // are tested together: half the loads and no loop to count.
    constexpr uint64_t kAlphas = 0xff000000ff000000ULL;
    uint64_t w[4];
    std::memcpy(w, s, sizeof w);
    if ((((w[0] | w[1]) | (w[2] | w[3])) & kAlphas) == 0) return Run::Skip;
    if (copyOpaque && (((w[0] & w[1]) & (w[2] & w[3])) & kAlphas) == kAlphas) return Run::Copy;
    return Run::Blend;
  }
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

// A row under one colour, eight pixels at a time: kMode 1 blends it over them (every channel
// becomes add + below * keep / 255), 2 adds it to them (below + add, saturated).
template <int kMode>
WORDGAME_AVX2_CLONES void SolidLanes(uint32_t* d, int n, uint32_t add, uint16_t keep) {
  Lanes addLanes;
  Widen(Pixels{} + add, addLanes);
  const Lanes keepLanes = Lanes{} + keep;
  auto eight = [&](uint32_t* p) {
    Pixels dp;
    std::memcpy(&dp, p, sizeof dp);
    Lanes dv, out;
    Widen(dp, dv);
    if (kMode == 1) {
      MulLanes(keepLanes, dv, out);
      out += addLanes;
    } else {
      out = dv + addLanes;
      out = out > 255 ? 255 : out;
    }
    const Bytes result = __builtin_convertvector(out, Bytes);
    std::memcpy(p, &result, sizeof result);
  };
  int i = 0;
  for (; i + 8 <= n; i += 8)
    eight(d + i);
  if (i == n) return;
  // The last one to seven pixels through a block of eight.
  uint32_t block[8] = {};
  const auto rest = static_cast<size_t>(n - i) * 4;
  std::memcpy(block, d + i, rest);
  eight(block);
  std::memcpy(d + i, block, rest);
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

void SolidRow(uint32_t* row, int n, uint32_t t, SurfaceBlend blend) {
  if (n <= 0) return;
  const uint32_t a = t >> 24;
  if (blend == SurfaceBlend::Replace || (blend == SurfaceBlend::Alpha && a == 255)) {
    std::fill(row, row + n, t);
    return;
  }
  if (a == 0) return;  // blending or adding nothing leaves what is below
  if (blend == SurfaceBlend::Alpha) {
    // Over: the premultiplied texel plus what shows through, alpha included.
    const uint32_t add =
        Pack(Div255(Channel(t, 0) * a), Div255(Channel(t, 8) * a), Div255(Channel(t, 16) * a), a);
    SolidLanes<1>(row, n, add, static_cast<uint16_t>(255 - a));
    return;
  }
  // The added amount of each channel; alpha stays.
  SolidLanes<2>(row, n, Plus(t, 0) & 0x00ffffffu, 0);
}

}  // namespace pixel
}  // namespace engine
