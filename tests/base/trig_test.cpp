// Our own sine, cosine and arc tangent: the same bits in every build (results stored once from
// the native build and checked again under Windows), the special values of the standard
// functions, and natively an accuracy within one unit in the last place of a long double
// reference over dense sweeps.
#include "base/trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <limits>

namespace {

uint64_t Bits(double d)
{
    uint64_t n;
    std::memcpy(&n, &d, sizeof n);
    return n;
}

const double kPi = 0x1.921fb54442d18p+1;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A fixed sequence of 64-bit numbers (splitmix64) for the sweeps.
class cSequence {
public:
    uint64_t Next()
    {
        m_nState += 0x9E3779B97F4A7C15ull;
        uint64_t z = m_nState;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 1 <= result < 2.
    double Mantissa() { return 1.0 + static_cast<double>(Next() >> 11) * 0x1p-53; }
    // Mantissa() x 2^e for e in nLow..nHigh, either sign.
    double Scaled(int32_t nLow, int32_t nHigh)
    {
        const int32_t e = nLow + static_cast<int32_t>(Next() % static_cast<uint64_t>(nHigh - nLow + 1));
        const double d = std::ldexp(Mantissa(), e);
        return (Next() & 1) ? -d : d;
    }

private:
    uint64_t m_nState = 20240601;
};

// ---- The same bits in every build.

struct ANGLEBITS {
    double dAngle;
    uint64_t nSin;
    uint64_t nCos;
};

// Zero, tiny and small angles, multiples of pi/2 and pi, angles on both sides of 2^20 x pi/2
// (where the reduction changes method), large angles up to the largest double, the double closest
// to a multiple of pi/2 and the closest ones between 32 and 64, 2^19 and 2^20, 2^20 and 2^21.
const ANGLEBITS kAngleBits[] = {
    {0.0, 0x0000000000000000ull, 0x3FF0000000000000ull},
    {0x1p-30, 0x3E10000000000000ull, 0x3FF0000000000000ull},
    {1e-5, 0x3EE4F8B588E1E8A2ull, 0x3FEFFFFFFFF920C8ull},
    {0.1, 0x3FB98EAECB8BCB2Cull, 0x3FEFD712F9A817C1ull},
    {0.5, 0x3FDEAEE8744B05F0ull, 0x3FEC1528065B7D50ull},
    {0.75, 0x3FE5CFFC16BF8F0Dull, 0x3FE769FEC655211Full},
    {0x1.921fb54442d18p-1, 0x3FE6A09E667F3BCCull, 0x3FE6A09E667F3BCDull},
    {1.0, 0x3FEAED548F090CEEull, 0x3FE14A280FB5068Cull},
    {0x1.921fb54442d18p+0, 0x3FF0000000000000ull, 0x3C91A62633145C07ull},
    {2.0, 0x3FED18F6EAD1B446ull, 0xBFDAA22657537205ull},
    {0x1.921fb54442d18p+1, 0x3CA1A62633145C07ull, 0xBFF0000000000000ull},
    {-0x1.921fb54442d18p+1, 0xBCA1A62633145C07ull, 0xBFF0000000000000ull},
    {0x1.2d97c7f3321d2p+2, 0xBFF0000000000000ull, 0xBCAA79394C9E8A0Aull},
    {0x1.921fb54442d18p+2, 0xBCB1A62633145C07ull, 0x3FF0000000000000ull},
    {-2.5, 0xBFE326AF0DCFCAB0ull, 0xBFE9A2F7EF858B7Dull},
    {10.0, 0xBFE1689EF5F34F52ull, 0xBFEAD9AC890C6B1Full},
    {100.0, 0xBFE03425B78C4DB8ull, 0x3FEB981DBF665FDFull},
    {0x1.3a28c59d5433bp+8, 0x3CE1B19140C0C0D5ull, 0x3FF0000000000000ull},
    {-1000.0, 0xBFEA75CC150A206Bull, 0x3FE1FF026793F1BCull},
    {12345.678, 0xBFE687D5890974A5ull, 0x3FE6B94C3BBE24B8ull},
    {1e5, 0x3FA24DAA9C527E96ull, 0xBFEFFAC3841B3DA7ull},
    {1e6, 0xBFD6664B2568D867ull, 0x3FEDF9DF9906D32Cull},
    {0x1.921fb4p+20, 0xBFB43EC2389DDE92ull, 0x3FEFE657DB31864Eull},
    {0x1.921fb6p+20, 0x3FA7758B5F08054Eull, 0x3FEFF76583DD002Cull},
    {1e7, 0x3FDAEA414A8A3352ull, 0xBFED085BE7A8F4A1ull},
    {1e10, 0xBFDF334C7896A4E3ull, 0x3FEBF098901C931Aull},
    {-1e15, 0xBFEB76F88136CEBAull, 0xBFE06C154609D33Eull},
    {1e22, 0xBFEB453AB76BF397ull, 0x3FE0BE2CEF01C8F4ull},
    {1e100, 0xBFD85C5E5B929359ull, 0x3FED9757496841F5ull},
    {1e300, 0xBFEA2C16B010E385ull, 0xBFE2699022ADC4C1ull},
    {0x1.fffffffffffffp+1023, 0x3F7452FC98B34E97ull, 0xBFEFFFE62ECFAB75ull},
    {0x1.6ac5b262ca1ffp+849, 0x3FF0000000000000ull, 0xBC214AE72E6BA22Full},
    {0x1.6c6cbc45dc8dep+5, 0x3FF0000000000000ull, 0xBC26D61B58C99C43ull},
    {0x1.39c6fd67805a7p+19, 0x3C9988EFE18FF83Full, 0xBFF0000000000000ull},
    {0x1.9eb7148f354d6p+20, 0x3FF0000000000000ull, 0xBC8D0AFA32C646CAull},
};

TEST(TrigTest, SinAndCosGiveTheStoredBits)
{
    for (const ANGLEBITS& c : kAngleBits) {
        EXPECT_EQ(Bits(TsSin(c.dAngle)), c.nSin) << std::hexfloat << "sin " << c.dAngle;
        EXPECT_EQ(Bits(TsCos(c.dAngle)), c.nCos) << std::hexfloat << "cos " << c.dAngle;
    }
}

struct DEGREEBITS {
    int32_t nDegrees;
    uint64_t nSin;
    uint64_t nCos;
};

// Every 15 degrees, converted to radians as the stage converts its angles.
const DEGREEBITS kDegreeBits[] = {
    {0, 0x0000000000000000ull, 0x3FF0000000000000ull},
    {15, 0x3FD0907DC1930690ull, 0x3FEEE8DD4748BF15ull},
    {30, 0x3FDFFFFFFFFFFFFFull, 0x3FEBB67AE8584CABull},
    {45, 0x3FE6A09E667F3BCCull, 0x3FE6A09E667F3BCDull},
    {60, 0x3FEBB67AE8584CAAull, 0x3FE0000000000001ull},
    {75, 0x3FEEE8DD4748BF15ull, 0x3FD0907DC1930690ull},
    {90, 0x3FF0000000000000ull, 0x3C91A62633145C07ull},
    {105, 0x3FEEE8DD4748BF15ull, 0xBFD0907DC1930692ull},
    {120, 0x3FEBB67AE8584CABull, 0xBFDFFFFFFFFFFFFCull},
    {135, 0x3FE6A09E667F3BCDull, 0xBFE6A09E667F3BCCull},
    {150, 0x3FDFFFFFFFFFFFFFull, 0xBFEBB67AE8584CABull},
    {165, 0x3FD0907DC1930695ull, 0xBFEEE8DD4748BF14ull},
    {180, 0x3CA1A62633145C07ull, 0xBFF0000000000000ull},
    {195, 0xBFD0907DC1930691ull, 0xBFEEE8DD4748BF15ull},
    {210, 0xBFE0000000000001ull, 0xBFEBB67AE8584CAAull},
    {225, 0xBFE6A09E667F3BCCull, 0xBFE6A09E667F3BCEull},
    {240, 0xBFEBB67AE8584CA9ull, 0xBFE0000000000004ull},
    {255, 0xBFEEE8DD4748BF15ull, 0xBFD0907DC193068Eull},
    {270, 0xBFF0000000000000ull, 0xBCAA79394C9E8A0Aull},
    {285, 0xBFEEE8DD4748BF16ull, 0x3FD0907DC1930688ull},
    {300, 0xBFEBB67AE8584CAAull, 0x3FE0000000000001ull},
    {315, 0xBFE6A09E667F3BCEull, 0x3FE6A09E667F3BCBull},
    {330, 0xBFE0000000000004ull, 0x3FEBB67AE8584CA8ull},
    {345, 0xBFD0907DC193068Full, 0x3FEEE8DD4748BF15ull},
};

TEST(TrigTest, WholeDegreesGiveTheStoredBits)
{
    for (const DEGREEBITS& c : kDegreeBits) {
        const double dAngle = static_cast<double>(c.nDegrees) * (kPi / 180.0);
        EXPECT_EQ(Bits(TsSin(dAngle)), c.nSin) << "sin " << c.nDegrees << " degrees";
        EXPECT_EQ(Bits(TsCos(dAngle)), c.nCos) << "cos " << c.nDegrees << " degrees";
    }
}

struct ATAN2BITS {
    double y;
    double x;
    uint64_t nAngle;
};

// All four quadrants and the axes, quotients around each break point of the arc tangent, tiny and
// huge quotients, subnormal and huge operands.
const ATAN2BITS kAtan2Bits[] = {
    {1.0, 1.0, 0x3FE921FB54442D18ull},
    {1.0, -1.0, 0x4002D97C7F3321D2ull},
    {-1.0, -1.0, 0xC002D97C7F3321D2ull},
    {-1.0, 1.0, 0xBFE921FB54442D18ull},
    {3.0, 4.0, 0x3FE4978FA3269EE1ull},
    {-3.0, -4.0, 0xC003FC176B7A8560ull},
    {4.0, -3.0, 0x4001B6E192EBBE44ull},
    {-4.0, 3.0, 0xBFEDAC670561BB4Full},
    {1.0, 0.0, 0x3FF921FB54442D18ull},
    {-1.0, 0.0, 0xBFF921FB54442D18ull},
    {0.0, 2.0, 0x0000000000000000ull},
    {0.0, -2.0, 0x400921FB54442D18ull},
    {0.1, 1.0, 0x3FB983E282E2CC4Dull},
    {0.6, 1.0, 0x3FE14B1DD5F90CE1ull},
    {1.1, 1.0, 0x3FEAA7C8545183CDull},
    {2.0, 1.0, 0x3FF1B6E192EBBE44ull},
    {5.0, -1.0, 0x3FFC4A83936311DAull},
    {-1e-8, -1.0, 0xC00921FB52EC942Aull},
    {1e-300, 1.0, 0x01A56E1FC2F8F359ull},
    {1e-300, -1.0, 0x400921FB54442D18ull},
    {1.0, 1e-300, 0x3FF921FB54442D18ull},
    {-1e300, 1e-300, 0xBFF921FB54442D18ull},
    {0x1p-1074, 1.0, 0x0000000000000001ull},
    {-0x1p-1074, -0x1p-1074, 0xC002D97C7F3321D2ull},
    {1e300, 3e300, 0x3FD4978FA3269EE1ull},
    {-2e-310, 5e-310, 0xBFD85A376B677DC0ull},
    {12345.678, -0.001, 0x3FF921FB6A027448ull},
};

TEST(TrigTest, Atan2GivesTheStoredBits)
{
    for (const ATAN2BITS& c : kAtan2Bits)
        EXPECT_EQ(Bits(TsAtan2(c.y, c.x)), c.nAngle) << std::hexfloat << "atan2(" << c.y << ", " << c.x << ")";
}

// ---- Special values and symmetry.

TEST(TrigTest, SinAndCosOfNaNInfinitiesAndZeros)
{
    for (double d : {kNaN, kInf, -kInf}) {
        EXPECT_TRUE(std::isnan(TsSin(d))) << d;
        EXPECT_TRUE(std::isnan(TsCos(d))) << d;
    }
    // The sign of a zero or a subnormal angle stays with the sine.
    for (double d : {0.0, -0.0, 0x1p-1074, -0x1p-1074, 0x1p-1022}) {
        EXPECT_EQ(Bits(TsSin(d)), Bits(d)) << std::hexfloat << d;
        EXPECT_EQ(Bits(TsCos(d)), Bits(1.0)) << std::hexfloat << d;
    }
}

struct ATAN2CASE {
    double y;
    double x;
    double dExpected;
};

TEST(TrigTest, Atan2OfZerosAndInfinitiesAsTheStandardOne)
{
    const double kPio2 = 0x1.921fb54442d18p+0;
    const double kPio4 = 0x1.921fb54442d18p-1;
    const double k3Pio4 = 0x1.2d97c7f3321d2p+1;
    const ATAN2CASE kCases[] = {
        // Zero over zero and zero over a finite x: the signs of both zeros count.
        {0.0, 0.0, 0.0}, {-0.0, 0.0, -0.0}, {0.0, -0.0, kPi}, {-0.0, -0.0, -kPi},
        {0.0, 5.0, 0.0}, {-0.0, 5.0, -0.0}, {0.0, -5.0, kPi}, {-0.0, -5.0, -kPi},
        {0.0, kInf, 0.0}, {-0.0, -kInf, -kPi},
        // A finite y over a zero.
        {3.0, 0.0, kPio2}, {3.0, -0.0, kPio2}, {-3.0, 0.0, -kPio2}, {-3.0, -0.0, -kPio2},
        {0x1p-1074, -0.0, kPio2},
        // Infinities.
        {kInf, kInf, kPio4}, {kInf, -kInf, k3Pio4}, {-kInf, kInf, -kPio4}, {-kInf, -kInf, -k3Pio4},
        {kInf, 1.0, kPio2}, {-kInf, -1.0, -kPio2}, {kInf, 0.0, kPio2}, {-kInf, -0.0, -kPio2},
        {1.0, kInf, 0.0}, {-1.0, kInf, -0.0}, {1.0, -kInf, kPi}, {-1.0, -kInf, -kPi},
        {std::numeric_limits<double>::max(), -kInf, kPi},
        // The ends of the finite range.
        {std::numeric_limits<double>::max(), 0x1p-1074, kPio2},
        {-0x1p-1074, -std::numeric_limits<double>::max(), -kPi},
    };
    for (const ATAN2CASE& c : kCases)
        EXPECT_EQ(Bits(TsAtan2(c.y, c.x)), Bits(c.dExpected)) << std::hexfloat << "atan2(" << c.y << ", " << c.x << ")";

    const double kNaNCases[][2] = {
        {kNaN, 1.0}, {1.0, kNaN}, {kNaN, kNaN}, {kNaN, 0.0}, {-0.0, kNaN}, {kInf, kNaN}, {kNaN, -kInf},
    };
    for (const auto& c : kNaNCases) EXPECT_TRUE(std::isnan(TsAtan2(c[0], c[1]))) << c[0] << ", " << c[1];
}

// Sine odd, cosine even, atan2 odd in y, to the bit: a reduction that rounded its quadrant one
// way for positive and another for negative angles would break it.
TEST(TrigTest, MirroredArgumentsGiveMirroredBits)
{
    cSequence seq;
    for (int32_t i = 0; i < 20000; i++) {
        const double d = seq.Scaled(-30, i % 4 == 0 ? 1023 : 24);
        EXPECT_EQ(Bits(TsSin(-d)), Bits(-TsSin(d))) << std::hexfloat << d;
        EXPECT_EQ(Bits(TsCos(-d)), Bits(TsCos(d))) << std::hexfloat << d;
        const double x = seq.Scaled(-40, 40);
        EXPECT_EQ(Bits(TsAtan2(-d, x)), Bits(-TsAtan2(d, x))) << std::hexfloat << d << ", " << x;
    }
}

#ifndef _WIN32
// ---- Accuracy against long double (64-bit mantissa) references; natively only, where the C
// runtime's long double functions are known to be accurate.

// |d - reference| in units of the last place of a double at the reference.
double UlpError(double d, long double ref)
{
    if (std::isnan(d)) return std::numeric_limits<double>::infinity();
    if (ref == 0.0L) return d == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    int e = 0;
    std::frexp(ref, &e);  // 2^(e-1) <= |ref| < 2^e
    const long double ulp = std::ldexp(1.0L, std::max(e - 53, -1074));
    return static_cast<double>(std::fabs(static_cast<long double>(d) - ref) / ulp);
}

// The largest error seen and where.
class cWorst {
public:
    void Add(double dError, double a, double b = 0.0)
    {
        if (dError > m_dError) {
            m_dError = dError;
            m_dA = a;
            m_dB = b;
        }
    }
    void ExpectBelowOneUlp(const char* lpWhat) const
    {
        EXPECT_LT(m_dError, 1.0) << lpWhat << std::hexfloat << " at " << m_dA << ", " << m_dB;
    }

private:
    double m_dError = 0.0;
    double m_dA = 0.0;
    double m_dB = 0.0;
};

void CheckSinCos(double d, cWorst& sin, cWorst& cos)
{
    const long double ld = d;
    sin.Add(UlpError(TsSin(d), std::sin(ld)), d);
    cos.Add(UlpError(TsCos(d), std::cos(ld)), d);
}

TEST(TrigAccuracyTest, SinAndCosOverFourTurnsEachWay)
{
    cWorst sin, cos;
    const int32_t nSteps = 1000000;
    for (int32_t i = 0; i <= nSteps; i++) CheckSinCos(-4.0 * kPi + 8.0 * kPi * i / nSteps, sin, cos);
    sin.ExpectBelowOneUlp("sin");
    cos.ExpectBelowOneUlp("cos");
}

TEST(TrigAccuracyTest, SinAndCosOfLargeAngles)
{
    cWorst sin, cos;
    // Doubles next to multiples of pi/2, where the reduction cancels the most, below and above
    // 2^20 x pi/2.
    for (int64_t k = 1; k < (int64_t{1} << 40); k = k * 5 / 4 + 1) {
        const double d = static_cast<double>(k) * (kPi / 2.0);
        for (double dNear : {d, std::nextafter(d, 0.0), std::nextafter(d, kInf)}) CheckSinCos(dNear, sin, cos);
    }
    // In every binade from 1 to 2^21, the double closest to a multiple of pi/2 (from the continued
    // fraction of pi/2): the results that the reduction must carry furthest.
    const double kClosest[] = {
        0x1.921fb54442d18p+0, 0x1.921fb54442d19p+1, 0x1.f6a7a2955385fp+2, 0x1.f6a7a2955385fp+3,
        0x1.dd85a7410f58dp+4, 0x1.6c6cbc45dc8dep+5, 0x1.9eb0b2ee64e81p+6, 0x1.e0a9e6ab97de7p+7,
        0x1.4b7022674312bp+8, 0x1.b7099e6806f3cp+9, 0x1.91bb2d56f1c0dp+10, 0x1.da2f23dfde4adp+11,
        0x1.fe691f24548fdp+12, 0x1.5a4fbea3a16b6p+13, 0x1.635e3d74befcap+14, 0x1.67e57cdd4dc54p+15,
        0x1.65a1dd290660fp+16, 0x1.bf9b3c6059d24p+17, 0x1.39c6fd67805a7p+18, 0x1.39c6fd67805a7p+19,
        0x1.9eb7148f354d6p+20,
    };
    for (double d : kClosest) {
        CheckSinCos(d, sin, cos);
        CheckSinCos(-d, sin, cos);
    }
    cSequence seq;
    // Up to a million radians, and every exponent up to the largest double.
    for (int32_t i = 0; i < 200000; i++) CheckSinCos(seq.Scaled(-1, 19), sin, cos);
    for (int32_t i = 0; i < 200000; i++) CheckSinCos(seq.Scaled(20, 1023), sin, cos);
    // The double closest to a multiple of pi/2 (6381956970095103 x 2^797), the largest double.
    CheckSinCos(0x1.6ac5b262ca1ffp+849, sin, cos);
    CheckSinCos(std::numeric_limits<double>::max(), sin, cos);
    sin.ExpectBelowOneUlp("sin");
    cos.ExpectBelowOneUlp("cos");
}

void CheckAtan2(double y, double x, cWorst& worst)
{
    for (double sy : {1.0, -1.0})
        for (double sx : {1.0, -1.0})
            worst.Add(UlpError(TsAtan2(sy * y, sx * x), std::atan2(static_cast<long double>(sy * y), static_cast<long double>(sx * x))), sy * y, sx * x);
}

TEST(TrigAccuracyTest, Atan2OverAGridOfMagnitudesAndQuotients)
{
    cWorst worst;
    // Every pair of magnitudes from the smallest subnormal to the largest double, in all four
    // quadrants.
    const double kMagnitudes[] = {0x1p-1074, 0x1.8p-1070, 0x1p-1022, 1e-300, 1e-150, 1e-20, 1e-8, 0.001, 0.3,
                                  1.0, 1.7, 3.0, 1e3, 1e8, 1e20, 1e150, 1e300, std::numeric_limits<double>::max()};
    for (double my : kMagnitudes)
        for (double mx : kMagnitudes)
            for (int32_t j = 0; j < 64; j++) CheckAtan2(my * (1.0 - j / 128.0), mx * (1.0 - (63 - j) / 128.0), worst);
    // Quotients from 2^-64 to 2^64 densely, across every break point of the arc tangent.
    for (int32_t i = -64 * 2048; i <= 64 * 2048; i++) CheckAtan2(std::exp2(i / 2048.0), 1.0, worst);
    for (double t : {0.4375, 0.6875, 1.1875, 2.4375}) {
        double dBelow = t, dAbove = t;
        for (int32_t i = 0; i < 100; i++) {
            CheckAtan2(dBelow, 1.0, worst);
            CheckAtan2(dAbove, 1.0, worst);
            dBelow = std::nextafter(dBelow, 0.0);
            dAbove = std::nextafter(dAbove, kInf);
        }
    }
    // Pairs of any mantissas with exponents a little apart.
    cSequence seq;
    for (int32_t i = 0; i < 200000; i++) {
        const double x = seq.Scaled(-30, 30);
        CheckAtan2(x * seq.Scaled(-70, 70), x, worst);
    }
    worst.ExpectBelowOneUlp("atan2");
}

TEST(TrigAccuracyTest, Atan2MatchesTheStandardOnSpecialOperands)
{
    const double kOperands[] = {0.0, -0.0, 1.0, -1.0, 0x1p-1074, -0x1p-1074, std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(), kInf, -kInf, kNaN};
    for (double y : kOperands)
        for (double x : kOperands) {
            const bool bSpecial = y == 0.0 || x == 0.0 || std::isinf(y) || std::isinf(x) || std::isnan(y) || std::isnan(x);
            if (!bSpecial) continue;
            const double dOurs = TsAtan2(y, x);
            const double dStd = std::atan2(y, x);
            if (std::isnan(dStd)) {
                EXPECT_TRUE(std::isnan(dOurs)) << y << ", " << x;
            } else {
                EXPECT_EQ(Bits(dOurs), Bits(dStd)) << std::hexfloat << "atan2(" << y << ", " << x << ")";
            }
        }
}
#endif

}  // namespace
