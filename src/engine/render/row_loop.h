#pragma once

// The loops over a row are written for the compiler to vectorise.
#if defined(__x86_64__) && !defined(__clang__)
#define ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ROW_LOOP
#endif
