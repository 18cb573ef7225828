/*
 * Turns typed text into numbers and numbers back into text by its own digit arithmetic. TextToVal
 * filters the text first and then reads it with LeadingInt or LeadingReal according to the type
 * code; both readers expect a sign only at the front, which the filter ensures. RoundReal runs a
 * value through FormatReal and back through LeadingReal, and GetDecimalCount counts the digits
 * FormatReal produced. The functions share no changing state.
 */
#include "editor/controls/val_text.h"

#include "base/text_limit.h"

#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Also small enough that one more step of times 10 plus a digit stays well inside 64 bits.
const int64_t kReadLimit = INT64_C(1) << 40;  // beyond every type's limits

// The leading integer of the text: an optional "-", then the digits up to the first other
// character (0 when there are none); saturates far beyond 32 bits instead of overflowing.
int64_t LeadingInt(const std::string& str)
{
    size_t i = 0;
    bool bNeg = false;
    if (i < str.size() && str[i] == '-') {
        bNeg = true;
        i++;
    }
    int64_t n = 0;
    for (; i < str.size() && IsDigit(str[i]); i++) {
        n = n * 10 + (str[i] - '0');
        if (n > kReadLimit) n = kReadLimit;
    }
    return bNeg ? -n : n;
}

// The powers of ten up to 10^18, exact.
int64_t Pow10(int32_t n)
{
    // The callers limit n to kMaxDigits first; beyond 18 the product would overflow.
    int64_t p = 1;
    for (int32_t i = 0; i < n; i++) p *= 10;
    return p;
}

const int32_t kMaxDigits = 15;  // decimals handled; a double holds no more

// The leading decimal real of the filtered text (optional "-", digits, optional "." and digits),
// rounded half away from zero to the decimals; 0 when there is none.
double LeadingReal(const std::string& str, int32_t nDigits)
{
    if (nDigits < 0) nDigits = 0;
    if (nDigits > kMaxDigits) nDigits = kMaxDigits;
    size_t i = 0;
    bool bNeg = false;
    if (i < str.size() && str[i] == '-') {
        bNeg = true;
        i++;
    }
    // The digits of the integer part, then the decimals kept, as one integer; the first decimal
    // dropped decides the rounding. Values too large for the integer saturate.
    const int64_t kLimit = INT64_C(1) << 62;
    int64_t nMant = 0;
    bool bSaturated = false;
    auto push = [&](int32_t d) {
        // Tested before multiplying, so nMant * 10 + d cannot pass kLimit. Once saturated, further
        // digits are ignored.
        if (bSaturated || nMant > (kLimit - d) / 10) {
            bSaturated = true;
            return;
        }
        nMant = nMant * 10 + d;
    };
    for (; i < str.size() && IsDigit(str[i]); i++) push(str[i] - '0');
    int32_t nTaken = 0;
    bool bRoundUp = false;
    if (i < str.size() && str[i] == '.') {
        i++;
        for (; i < str.size() && IsDigit(str[i]); i++) {
            if (nTaken < nDigits) {
                push(str[i] - '0');
                nTaken++;
            } else {
                // Only the first dropped digit decides; nTaken then moves past nDigits so that
                // later ones change nothing. With 2 decimals, 1.2349 looks at the 4, ignores the 9
                // and gives 1.23.
                if (nTaken == nDigits) bRoundUp = str[i] >= '5';
                nTaken = nDigits + 1;
            }
        }
    }
    // Pads the mantissa so that dividing by Pow10(nDigits) is right for short texts too: "1.5"
    // with 3 decimals goes from 15 to 1500, then 1500 / 1000.
    for (; nTaken < nDigits; nTaken++) push(0);
    if (bRoundUp && !bSaturated) {
        if (nMant < kLimit)
            nMant++;
        else
            bSaturated = true;
    }
    double d = 0.0;
    if (bSaturated) {
        d = static_cast<double>(kLimit) / static_cast<double>(Pow10(nDigits));
    } else {
        d = static_cast<double>(nMant) / static_cast<double>(Pow10(nDigits));
    }
    // The sign is applied after rounding, so negatives round away from zero as well: "-2.5" with 0
    // decimals gives -3.
    return bNeg ? -d : d;
}

}  // namespace

int64_t ValTypeMin(int32_t nCode)
{
    switch (nCode) {
    case VALTYPE_INT8: return -128;
    case VALTYPE_UINT8: return 0;
    case VALTYPE_INT16: return -32768;
    case VALTYPE_UINT16: return 0;
    case VALTYPE_INT32: return INT64_C(-2147483648);
    case VALTYPE_UINT32: return 0;
    }
    return -1;
}

int64_t ValTypeMax(int32_t nCode)
{
    switch (nCode) {
    case VALTYPE_INT8: return 127;
    case VALTYPE_UINT8: return 255;
    case VALTYPE_INT16: return 32767;
    case VALTYPE_UINT16: return 65535;
    case VALTYPE_INT32: return INT64_C(2147483647);
    case VALTYPE_UINT32: return INT64_C(4294967295);
    }
    return -1;
}

bool IsValChar(uint32_t nChar)
{
    return nChar == '-' || nChar == '.' || (nChar >= '0' && nChar <= '9') || (nChar >= 1 && nChar <= 39);
}

std::string FilterValText(const std::string& strText)
{
    std::string out;
    for (size_t i = 0; i < strText.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(strText[i]);
        // A lead byte that ends the text has no partner; it falls through and the test below drops
        // it.
        if (IsSjisLead(c) && i + 1 < strText.size()) {
            i++;
            continue;
        }
        // The sign is judged by what has been kept so far, not by its place in the text: "a-5-3"
        // becomes "-53". More than one "." may stay; LeadingReal stops at the second.
        if ((c == '-' && out.empty()) || c == '.' || IsDigit(static_cast<char>(c))) out += static_cast<char>(c);
    }
    return out;
}

size_t FilteredValPos(const std::string& strText, size_t nPos)
{
    // Filtering only the part before the caret works because what is kept never depends on later
    // characters: position 2 in "a-5" becomes 1. A position past the end counts as the end.
    return FilterValText(strText.substr(0, nPos < strText.size() ? nPos : strText.size())).size();
}

VALTEXT TextToVal(const std::string& strText, int32_t nTypeCode, double dMin, int32_t nDigits)
{
    VALTEXT val;
    const double dEmpty = dMin > 0 ? dMin : 0.0;
    const std::string str = FilterValText(strText);
    if (str.empty()) {
        val.bEmpty = 1;
        val.dValue = dEmpty;
        val.nValue = static_cast<int64_t>(dEmpty);
        return val;
    }
    if (IsRealValType(nTypeCode)) {
        val.dValue = LeadingReal(str, nDigits);
        // Kept so that an unfinished text such as "1." stays on show while typing instead of being
        // reformatted.
        val.strKept = str;
        return val;
    }
    int64_t n = LeadingInt(str);
    if (str == "-") {
        val.strKept = "-";
    } else if (str[0] == '-' && LeadingInt(str.substr(1)) == n) {
        // A number equals its own negation only at zero, so this catches "-0" and "-00". The sign
        // would otherwise vanish before the user could type on.
        val.strKept = "-" + std::to_string(n);
    }
    const int64_t nLo = ValTypeMin(nTypeCode), nHi = ValTypeMax(nTypeCode);
    // 300 reads as 255 for VALTYPE_UINT8, and -5 reads as 0. Clearing the kept text makes the edit
    // show the limit.
    if (n > nHi) {
        n = nHi;
        val.strKept.clear();
    } else if (n < nLo) {
        n = nLo;
        val.strKept.clear();
    }
    val.nValue = n;
    val.dValue = static_cast<double>(n);
    return val;
}

std::string FormatReal(double dValue, int32_t nDigits)
{
    if (nDigits < 0) nDigits = 0;
    if (nDigits > kMaxDigits) nDigits = kMaxDigits;
    // A NaN fails the comparisons below and would otherwise come out as zero.
    if (std::isnan(dValue)) return "nan";
    const bool bNeg = dValue < 0;
    // Scaling moves the wanted decimals in front of the point: 1.25 with 1 decimal gives 12.5,
    // rounds to 13 and ends as "1.3".
    const double dScaled = std::fabs(dValue) * static_cast<double>(Pow10(nDigits));
    std::string strDigits;
    if (dScaled < 9.0e18) {
        // Half away from zero; the scaled value is an integer from here on.
        uint64_t n = static_cast<uint64_t>(std::floor(dScaled + 0.5));
        if (dScaled + 0.5 >= 9.0e18) n = static_cast<uint64_t>(dScaled);
        strDigits = std::to_string(n);
    } else {
        // Beyond 64 bits the double is an integer already: its digits one by one.
        double d = std::floor(dScaled);
        while (d >= 1.0) {
            const double q = std::floor(d / 10.0);
            int32_t r = static_cast<int32_t>(d - q * 10.0);
            // At this size q * 10.0 may itself be rounded, so the remainder can fall outside 0 to
            // 9 and must be forced back to one digit.
            if (r < 0) r = 0;
            if (r > 9) r = 9;
            strDigits.insert(strDigits.begin(), static_cast<char>('0' + r));
            d = q;
        }
    }
    // Ensures a digit before the point: 0.05 with 2 decimals has the digits "5", padded to "005"
    // and shown as "0.05".
    if (static_cast<int32_t>(strDigits.size()) <= nDigits)
        strDigits.insert(0, static_cast<size_t>(nDigits + 1) - strDigits.size(), '0');
    std::string out = strDigits;
    if (nDigits > 0) out.insert(out.size() - static_cast<size_t>(nDigits), ".");
    // -0.004 with 2 decimals shows "0.00", without a sign.
    if (bNeg && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
    return out;
}

// A NaN becomes 0 here, since the text "nan" has no leading digits.
double RoundReal(double dValue, int32_t nDigits) { return LeadingReal(FormatReal(dValue, nDigits), nDigits); }

int32_t GetDecimalCount(double dStep)
{
    // 0.25 becomes "0.2500000000"; stripping the trailing zeros leaves two decimals. A step that
    // rounds to zero at ten decimals counts as having none.
    const std::string str = FormatReal(dStep, 10);
    const size_t nPoint = str.find('.');
    if (nPoint == std::string::npos) return 0;
    size_t nEnd = str.size();
    while (nEnd > nPoint + 1 && str[nEnd - 1] == '0') nEnd--;
    return static_cast<int32_t>(nEnd - nPoint - 1);
}

std::string ImeResultToChars(const std::string& strResult)
{
    // The full-width characters in Shift-JIS, in the order searched, and what they stand for.
    static const struct {
        unsigned char nLead, nTrail;
        char c;
    } kFullWidth[] = {
        {0x82, 0x50, '1'}, {0x82, 0x51, '2'}, {0x82, 0x52, '3'}, {0x82, 0x53, '4'}, {0x82, 0x54, '5'},
        {0x82, 0x55, '6'}, {0x82, 0x56, '7'}, {0x82, 0x57, '8'}, {0x82, 0x58, '9'}, {0x82, 0x4F, '0'},
        {0x81, 0x7C, '-'}, {0x81, 0x44, '.'},
    };
    std::string out;
    for (size_t i = 0; i < strResult.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(strResult[i]);
        if (!IsSjisLead(c) || i + 1 >= strResult.size()) continue;
        // Stepping over the second byte before the search drops an unlisted character whole, so
        // its second byte is never taken for a lead byte.
        const unsigned char t = static_cast<unsigned char>(strResult[++i]);
        for (const auto& fw : kFullWidth)
            if (fw.nLead == c && fw.nTrail == t) {
                out += fw.c;
                break;
            }
    }
    return out;
}
