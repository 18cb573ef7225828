// The programs' random numbers: a 15-bit linear congruential generator (state = state x 214013 +
// 2531011 modulo 2^32, number = bits 16 to 30 of the new state), one state per thread, each
// starting at 1. A replay repeats a play only when every number is drawn in the same order on
// the thread that was seeded, so game logic draws from here and from nowhere else.
#pragma once
#include <cstdint>

enum { RANDOM_MAX = 0x7FFF };

// Sets the calling thread's state.
void SeedRandom(uint32_t nSeed);
// The next number of the calling thread, 0 to RANDOM_MAX.
int32_t NextRandom();

// The calling thread's state as it stands (state dumps) and its restoration.
uint32_t GetRandomState();
void SetRandomState(uint32_t nState);
