// Integer results of the runtime's time, speed and percent arithmetic: worked in 64 bits or in
// doubles and held to the range of their field, so that no overflow wraps and no double outside a
// field's range is converted.
#pragma once
#include <cmath>
#include <cstdint>

inline int32_t ClampToInt32(int64_t n)
{
    if (n > INT32_MAX) return INT32_MAX;
    if (n < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(n);
}

inline int16_t ClampToInt16(int64_t n)
{
    if (n > INT16_MAX) return INT16_MAX;
    if (n < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(n);
}

// The value truncated toward zero and held to int32; not a number gives 0.
inline int32_t TruncToInt32(double d)
{
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return INT32_MAX;
    if (d <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(d);
}

// A divisor or a count taken from the data: held to 1 and above.
inline int32_t AtLeastOne(int32_t n) { return n < 1 ? 1 : n; }
