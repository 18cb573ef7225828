/*
 * Replaces the global operator new and delete to count the heap bytes held and their peak. The
 * forms of new defined here go through Take and those of delete through Give; both count what
 * malloc_usable_size reports, so a block is subtracted at the size it was added with.
 */
#include "tests/editor/shell/core/heap_meter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

uint64_t s_nHeld = 0;
uint64_t s_nPeak = 0;

void* Take(std::size_t n)
{
    // malloc(0) may return null, so one byte is asked for and null can only mean failure.
    void* p = std::malloc(n ? n : 1);
    if (!p) return nullptr;
    s_nHeld += malloc_usable_size(p);
    if (s_nHeld > s_nPeak) s_nPeak = s_nHeld;
    return p;
}

void Give(void* p)
{
    if (!p) return;
    s_nHeld -= malloc_usable_size(p);
    std::free(p);
}

void* TakeOrThrow(std::size_t n)
{
    void* p = Take(n);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

uint64_t HeapBytesHeld() { return s_nHeld; }
uint64_t HeapBytesPeak() { return s_nPeak; }
// The peak restarts from the bytes still held, not from 0, so it never falls below them.
void ResetHeapPeak() { s_nPeak = s_nHeld; }

void* operator new(std::size_t n) { return TakeOrThrow(n); }
void* operator new[](std::size_t n) { return TakeOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }
