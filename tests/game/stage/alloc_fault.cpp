#include "tests/game/stage/alloc_fault.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t t_nFailAt = 0;
thread_local bool t_bFailed = false;

void* Allocate(std::size_t n)
{
    if (t_nFailAt > 0 && --t_nFailAt == 0) {
        t_bFailed = true;
        throw std::bad_alloc();
    }
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void FailAllocation(int64_t n)
{
    t_nFailAt = n > 0 ? n : 0;
    t_bFailed = false;
}

bool AllocationFailed() { return t_bFailed; }

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
// The allocations that may fail without throwing are left alone: their callers go on without the
// memory (the temporary buffer of a stable sort), so they never make the set-up fail.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
