// Small number and text helpers shared by the dialogs and controls.
#pragma once
#include "base/strings.h"

#include <cstdint>
#include <string>

// Decimal digits of a value's magnitude, 1 to 10 (0 has 1).
template <class T>
int GetDigitNum(T value)
{
    using U = uint64_t;
    U m = value < 0 ? U(0) - U(int64_t(value)) : U(value);
    int n = 1;
    while (m >= 10) {
        m /= 10;
        n++;
    }
    return n;
}

// The decimal text of the value in at least nWidth digits: blanks in place of leading zeros
// unless bZero, the sign in front of the blanks, "+" for values >= 0 when bPlus.
template <class T>
std::string& NumToStr(std::string& str, T value, int nWidth, bool bZero, bool bPlus)
{
    int nDigits = GetDigitNum(value);
    int n = (nWidth == 0 || nWidth < nDigits) ? nDigits : nWidth;
    bool bNeg = value < 0;
    int64_t m = bNeg ? -int64_t(value) : int64_t(value);
    str.assign(static_cast<size_t>(n), '0');
    for (int i = n - 1; i >= 0; i--) {
        str[static_cast<size_t>(i)] = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    if (!bZero)
        for (size_t i = 0; i + 1 < str.size() && str[i] == '0'; i++) str[i] = ' ';
    if (bNeg) str.insert(0, "-");
    if (bPlus && !bNeg) str.insert(0, "+");
    return str;
}

// Row numbers: leading zeros, no sign (1 with width 3 gives "001").
template <class T>
std::string& NumToStrZero(std::string& str, T value, int nWidth)
{
    return NumToStr(str, value, nWidth, true, false);
}

// The plain decimal text.
template <class T>
std::string& SetNumber(std::string& str, T value)
{
    return NumToStr(str, value, 0, false, false);
}

// Formats (at most 5,119 characters) and appends to the string.
std::string& StrAppendF(std::string& str, const char* lpFormat, ...) TS_PRINTF(2, 3);
// Cuts the string at its first zero byte; returns the length.
int SyncString(std::string& str);

// index + delta, wrapping below the minimum to the maximum and above the maximum to the minimum.
template <class T>
T AddWrap(T& index, T delta, T nMin, T nMax)
{
    index = static_cast<T>(index + delta);
    if (index < nMin)
        index = nMax;
    else if (index > nMax)
        index = nMin;
    return index;
}

// Deletes through the virtual destructor and clears the pointer.
template <class T>
void SafeDelete(T*& p)
{
    if (p) {
        delete p;
        p = nullptr;
    }
}

// An inclusive rectangle: width and height count both edges, as cell ranges do.
struct IRECT {
    int32_t left, top, right, bottom;
};
inline void ZeroRect(IRECT& rc) { rc.left = rc.top = rc.right = rc.bottom = 0; }
inline int32_t Width(const IRECT& rc) { return rc.right - rc.left + 1; }
inline int32_t Height(const IRECT& rc) { return rc.bottom - rc.top + 1; }
