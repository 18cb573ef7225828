// The rules of the value edit that need no window: which characters may be typed, how a text reads
// as a value of the bound field's type, what the edit shows for a value, how many decimals a step
// has, what one spin step gives, and which characters an input-method result stands for.
//
// Integers are handled in 64 bits and reals in double, so every field type of 8 to 32 bits is
// worked out without wrapping; reals are formatted and rounded here, not by the C library, so they
// give the same text in every build and locale.
#pragma once
#include <cstdint>
#include <string>

// Type codes of the bound field types.
enum {
    VALTYPE_OTHER = -1,
    VALTYPE_INT8 = 0,
    VALTYPE_UINT8 = 1,
    VALTYPE_INT16 = 2,
    VALTYPE_UINT16 = 3,
    VALTYPE_INT32 = 4,
    VALTYPE_UINT32 = 5,
    VALTYPE_FLOAT = 6,
    VALTYPE_DOUBLE = 7,
};

// The type code of a field type.
template <class T>
struct cValType {
    static constexpr int32_t nCode = VALTYPE_OTHER;
};
template <> struct cValType<int8_t> { static constexpr int32_t nCode = VALTYPE_INT8; };
template <> struct cValType<uint8_t> { static constexpr int32_t nCode = VALTYPE_UINT8; };
template <> struct cValType<int16_t> { static constexpr int32_t nCode = VALTYPE_INT16; };
template <> struct cValType<uint16_t> { static constexpr int32_t nCode = VALTYPE_UINT16; };
template <> struct cValType<int32_t> { static constexpr int32_t nCode = VALTYPE_INT32; };
template <> struct cValType<uint32_t> { static constexpr int32_t nCode = VALTYPE_UINT32; };
template <> struct cValType<float> { static constexpr int32_t nCode = VALTYPE_FLOAT; };
template <> struct cValType<double> { static constexpr int32_t nCode = VALTYPE_DOUBLE; };

inline bool IsRealValType(int32_t nCode) { return nCode == VALTYPE_FLOAT || nCode == VALTYPE_DOUBLE; }
// The limits of an integer type code; -1 for reals and unknown codes.
int64_t ValTypeMin(int32_t nCode);
int64_t ValTypeMax(int32_t nCode);

// The characters a key press may put into a value edit: "-", ".", the digits, and the control
// codes 1 to 39 (backspace among them; the blank up to the apostrophe pass too).
bool IsValChar(uint32_t nChar);

// The text with everything removed that cannot be part of a value: double-byte (Shift-JIS)
// characters whole, every "-" but one before anything kept, every byte other than digits and ".".
std::string FilterValText(const std::string& strText);
// Where a position in the text (a caret) lands in its FilterValText: behind the characters kept
// before it.
size_t FilteredValPos(const std::string& strText, size_t nPos);

// What the text of an edit reads as.
struct VALTEXT {
    int64_t nValue = 0;    // integer types: inside the type's limits
    double dValue = 0.0;   // real types: rounded to the decimals; integer types: nValue
    int32_t bEmpty = 0;    // nothing of the text was left to read
    std::string strKept;   // what to show instead of the number: the filtered text of a real,
                           // "-" or "-0" of an integer, else empty
};

// Reads the text of an edit bound to a field of the type code with the minimum (an empty text
// reads as the minimum when that is positive, else 0) and, for reals, the number of decimals.
// Integer texts beyond the type's limits read as the limit; the range of the edit is not applied.
VALTEXT TextToVal(const std::string& strText, int32_t nTypeCode, double dMin, int32_t nDigits);

// The value with the decimals, rounded half away from zero ("%.*f" of the value, "-" only when a
// non-zero digit follows).
std::string FormatReal(double dValue, int32_t nDigits);
// The value rounded to the decimals, as the text of FormatReal reads.
double RoundReal(double dValue, int32_t nDigits);

// The number of decimals a step has (at most 10): 1 -> 0, 0.5 -> 1, 0.25 -> 2, 0.01 -> 2.
int32_t GetDecimalCount(double dStep);

// The characters an input-method result (Shift-JIS) stands for in a value edit: the full-width
// digits, minus and full stop as their single-byte counterparts; everything else is dropped.
std::string ImeResultToChars(const std::string& strResult);

// What the edit shows for a value.
struct VALSHOW {
    int32_t bSet = 0;      // 0: the text stays as it is
    std::string strText;
};

// The value clamped into [dMin, dMax]; bClamped tells whether it was outside.
template <class T>
T ClampVal(T v, T vMin, T vMax, bool* lpClamped = nullptr)
{
    bool bClamped = true;
    if (v < vMin)
        v = vMin;
    else if (v > vMax)
        v = vMax;
    else
        bClamped = false;
    if (lpClamped) *lpClamped = bClamped;
    return v;
}

// The display decision: the value is clamped into the range; an empty field shows nothing; a real
// shows its decimals when forced or clamped, else the kept (typed) text, else nothing; an integer
// shows the kept partial text ("-", "-0") when there is one, else the number.
template <class T>
VALSHOW ShowValText(T v, T vMin, T vMax, int32_t bReal, int32_t nDigits, int32_t bEmpty, const std::string& strKept,
                    int32_t bForce)
{
    bool bClamped = false;
    v = ClampVal(v, vMin, vMax, &bClamped);
    VALSHOW show;
    if (bEmpty) return show;
    if (bReal) {
        if (bForce || bClamped) {
            show.bSet = 1;
            show.strText = FormatReal(static_cast<double>(v), nDigits);
        } else if (!strKept.empty()) {
            show.bSet = 1;
            show.strText = strKept;
        }
        return show;
    }
    show.bSet = 1;
    show.strText = strKept.empty() ? std::to_string(static_cast<int64_t>(v)) : strKept;
    return show;
}

// One spin step: the value plus delta steps, formed wide and clamped into the range (a step up at
// the maximum stays there).
template <class T>
T SpinSum(T v, int32_t nDelta, T step, T vMin, T vMax)
{
    if (IsRealValType(cValType<T>::nCode)) {
        const double d = static_cast<double>(v) + static_cast<double>(nDelta) * static_cast<double>(step);
        return static_cast<T>(ClampVal(d, static_cast<double>(vMin), static_cast<double>(vMax)));
    }
    const int64_t n = static_cast<int64_t>(v) + static_cast<int64_t>(nDelta) * static_cast<int64_t>(step);
    return static_cast<T>(ClampVal(n, static_cast<int64_t>(vMin), static_cast<int64_t>(vMax)));
}

// The value of a read text in the field's type.
template <class T>
T ValOf(const VALTEXT& val)
{
    if (IsRealValType(cValType<T>::nCode)) return static_cast<T>(val.dValue);
    return static_cast<T>(val.nValue);
}
