#pragma once
// The hottest pixel loops are built twice, for processors with 256-bit integer vectors (AVX2) and
// for any other, and the loader picks one when the program starts:
//
//   template <int N>
//   WORDGAME_AVX2_CLONES void FillRows(uint8_t* row, int count);
//
// GCC makes such clones of function templates; clang refuses them on templates, so a clang build
// (the fuzz build of scripts/fuzz.sh) gets the portable version alone, which computes the same.
#if defined(__clang__)
#define WORDGAME_AVX2_CLONES
#else
#define WORDGAME_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#endif
