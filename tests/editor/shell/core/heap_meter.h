// The heap a timing program holds: the program's operator new and delete are replaced (heap_meter.cpp)
// by ones that count the bytes each block takes from malloc, so that a timing can report the
// memory an operation holds at its peak as well as its time. Single-threaded programs only.
#pragma once
#include <cstdint>

// Bytes held now, and the most held since the last ResetHeapPeak (at least what is held now).
uint64_t HeapBytesHeld();
uint64_t HeapBytesPeak();
void ResetHeapPeak();
