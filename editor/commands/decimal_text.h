// Real-number texts that read the same in every build. A value is given as an exact fraction of
// integers and written with a fixed number of decimals, rounded half away from zero in integer
// arithmetic (0.25 with one decimal is "0.3", -0.25 is "-0.3"); the C runtimes' "%.1f" round
// binary values of their own way and differ between builds. A value that rounds to zero is
// written without a sign ("0.0", never "-0.0").
#pragma once
#include <cstdint>
#include <string>

// An exact fraction; nDen is never 0 (a fraction built with 0 reads as 0).
struct DECIMALFRACTION {
    int64_t nNum;
    int64_t nDen;
};

// Appends the fraction with nDecimals decimals (0 to 6; other values are brought into that range).
std::string& AppendDecimal(std::string& str, const DECIMALFRACTION& value, int nDecimals);
// The fraction as a double (for callers that compute with it; texts use AppendDecimal).
double DecimalValue(const DECIMALFRACTION& value);
