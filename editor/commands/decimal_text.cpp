#include "editor/commands/decimal_text.h"

namespace {

// Magnitude of a value as unsigned (INT64_MIN included).
uint64_t Magnitude(int64_t n) { return n < 0 ? uint64_t(0) - static_cast<uint64_t>(n) : static_cast<uint64_t>(n); }

}  // namespace

std::string& AppendDecimal(std::string& str, const DECIMALFRACTION& value, int nDecimals)
{
    if (nDecimals < 0) nDecimals = 0;
    if (nDecimals > 6) nDecimals = 6;
    uint64_t nScale = 1;
    for (int i = 0; i < nDecimals; i++) nScale *= 10;

    const bool bNegative = value.nDen != 0 && value.nNum != 0 && ((value.nNum < 0) != (value.nDen < 0));
    uint64_t nNum = value.nDen == 0 ? 0 : Magnitude(value.nNum);
    uint64_t nDen = value.nDen == 0 ? 1 : Magnitude(value.nDen);
    // The digit steps below multiply a remainder (below nDen) by 10: denominators from 2^59 on
    // (only damaged input gives them) are halved with their numerators until they fit.
    while (nDen >= (uint64_t(1) << 59)) {
        nNum >>= 1;
        nDen >>= 1;
    }

    uint64_t nUnits = nNum / nDen;
    uint64_t nRest = nNum % nDen;
    uint64_t nFrac = 0;
    for (int i = 0; i < nDecimals; i++) {
        nRest *= 10;
        nFrac = nFrac * 10 + nRest / nDen;
        nRest %= nDen;
    }
    // Half away from zero: a remainder of at least half the denominator carries one last digit up.
    if (nRest >= nDen - nRest) {
        nFrac++;
        if (nFrac >= nScale) {
            nFrac -= nScale;
            nUnits++;
        }
    }
    if (bNegative && (nUnits != 0 || nFrac != 0)) str += '-';
    str += std::to_string(static_cast<unsigned long long>(nUnits));
    if (nDecimals > 0) {
        const std::string strFrac = std::to_string(static_cast<unsigned long long>(nFrac));
        str += '.';
        str.append(static_cast<size_t>(nDecimals) - strFrac.size(), '0');
        str += strFrac;
    }
    return str;
}

double DecimalValue(const DECIMALFRACTION& value)
{
    if (value.nDen == 0) return 0.0;
    return static_cast<double>(value.nNum) / static_cast<double>(value.nDen);
}
