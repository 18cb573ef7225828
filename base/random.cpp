#include "base/random.h"

namespace {

thread_local uint32_t t_nRandomState = 1;

}  // namespace

void SeedRandom(uint32_t nSeed) { t_nRandomState = nSeed; }

int32_t NextRandom()
{
    // Unsigned arithmetic: the product wraps modulo 2^32 by definition.
    t_nRandomState = t_nRandomState * 214013u + 2531011u;
    return static_cast<int32_t>((t_nRandomState >> 16) & RANDOM_MAX);
}

uint32_t GetRandomState() { return t_nRandomState; }

void SetRandomState(uint32_t nState) { t_nRandomState = nState; }
