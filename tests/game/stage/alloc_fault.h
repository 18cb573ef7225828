// Allocations that fail on demand, for the tests of what the runtime does when memory runs out. The
// test program that links alloc_fault.cpp gets its own global operator new and delete (over malloc
// and free): the armed allocation of the calling thread throws std::bad_alloc once. Unarmed they
// only allocate.
#pragma once
#include <cstdint>

// The n-th allocation on this thread from now on (1 = the next) throws std::bad_alloc; 0 disarms.
void FailAllocation(int64_t n);
// True when the armed allocation has failed since FailAllocation.
bool AllocationFailed();
