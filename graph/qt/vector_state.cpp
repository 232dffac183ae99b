/*
 * On x86-64 builds made with GCC or Clang, issues vzeroupper only when the CPU reports AVX,
 * checking once; elsewhere the call is empty.
 */
#include "graph/qt/vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

bool HasAvx()
{
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return has;
}

}  // namespace

void ClearUpperVectorState()
{
    if (HasAvx()) ZeroUpper();
}
#else
void ClearUpperVectorState() {}
#endif
