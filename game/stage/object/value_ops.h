// Comparisons and percentages of the status conditions and operations.
#pragma once
#include <cstdint>

// 1 when a and b compare by the code (0 =, 1 !=, 2 >=, 3 <=, 4 >, 5 <), else 0; other codes 0.
int32_t CompareByType(int32_t a, int32_t b, int32_t nOp);
// a x b percent, rounded half away from zero; the product is worked in 64 bits and the result
// held to int32.
int32_t MulPercent(int32_t a, int32_t b);
