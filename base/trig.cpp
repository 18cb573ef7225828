// Sine, cosine and arc tangent from IEEE double additions, subtractions, multiplications and
// divisions only. Every expression is evaluated in the order written (no fast-math, no contraction
// into fused multiply-adds), so SSE2 builds give the same bits.
//
// sin and cos: the angle is brought to r = angle - n x pi/2 with |r| <= pi/4, r held as two
// doubles (head and tail); below 2^20 x pi/2 by subtracting n x pi/2 in three 33-bit pieces (each
// product exact), above that by multiplying the angle's mantissa with the bits of 2/pi in integer
// arithmetic, so even the largest doubles reduce correctly. Then odd and even minimax polynomials
// on [-pi/4, pi/4] and the quadrant n mod 4 pick and sign the result.
//
// atan2: the quotient |y / x| with its rounding error recovered exactly, the arc tangent of the
// quotient from a minimax polynomial around one of five break points (0, atan 1/2, atan 1,
// atan 3/2, pi/2), kept as head and tail so that the step to the left half plane (pi - a) rounds
// once.
#include "base/trig.h"

#include <cstdint>
#include <cstring>

namespace {

uint64_t Bits(double d)
{
    uint64_t n;
    std::memcpy(&n, &d, sizeof n);
    return n;
}

double FromBits(uint64_t n)
{
    double d;
    std::memcpy(&d, &n, sizeof d);
    return d;
}

// The biased exponent field (0 for zeros and subnormals, 0x7FF for infinities and NaN).
int32_t ExponentField(double d) { return static_cast<int32_t>((Bits(d) >> 52) & 0x7FF); }

// 2^e for a normal result (-1022 <= e <= 1023).
double Pow2(int32_t e) { return FromBits(static_cast<uint64_t>(e + 1023) << 52); }

double Abs(double d) { return FromBits(Bits(d) & 0x7FFFFFFFFFFFFFFFull); }

bool SignBit(double d) { return (Bits(d) >> 63) != 0; }

// ---- Exact sums and products (Knuth's two-sum, Dekker's product with Veltkamp's split).

// a + b = s + e exactly.
void TwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

void Split(double a, double& hi, double& lo)
{
    const double c = 134217729.0 * a;  // 2^27 + 1
    hi = c - (c - a);
    lo = a - hi;
}

// a x b = p + e exactly, for |a|, |b| below 2^995 and a product far above the subnormals.
void TwoProduct(double a, double b, double& p, double& e)
{
    p = a * b;
    double aHi, aLo, bHi, bLo;
    Split(a, aHi, aLo);
    Split(b, bHi, bLo);
    e = ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo;
}

// ---- Constants.

const double kPio4 = 0x1.921fb54442d18p-1;    // pi/4 = kPio4 + kPio4Lo
const double kPio4Lo = 0x1.1a62633145c07p-55;
const double kPio2Hi = 0x1.921fb54442d18p+0;  // pi/2 = kPio2Hi + kPio2Lo to 107 bits
const double kPio2Lo = 0x1.1a62633145c07p-54;
const double kPiHi = 0x1.921fb54442d18p+1;    // pi = kPiHi + kPiLo
const double kPiLo = 0x1.1a62633145c07p-53;
const double kInvPio2 = 0x1.45f306dc9c883p-1;  // 2/pi

// pi/2 in three pieces of 33 bits, each with the rest of pi/2 after it: n x piece is exact for
// n below 2^20.
const double kPio2_1 = 0x1.921fb54400000p+0;
const double kPio2_1t = 0x1.0b4611a626331p-34;
const double kPio2_2 = 0x1.0b4611a600000p-34;
const double kPio2_2t = 0x1.3198a2e037073p-69;
const double kPio2_3 = 0x1.3198a2e000000p-69;
const double kPio2_3t = 0x1.b839a252049c1p-104;

// Angles below this reduce by the three pieces; it stays under 2^20 x pi/2.
const double kMediumLimit = 0x1.921fb5p+20;

// Adding and subtracting 1.5 x 2^52 rounds a double below 2^51 to the nearest integer.
const double kRoundShift = 0x1.8p+52;

// The bits of 2/pi after the binary point, 32 to a word, the first bit weighing 1/2. Two zero
// words stand before them so that a window may start up to 64 bits before the point.
const uint32_t kTwoOverPi[] = {
    0x00000000, 0x00000000,
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
};

// ---- Reduction to [-pi/4, pi/4]: angle = n x pi/2 + (r + rTail).

// The 32 bits of 2/pi from bit j on (bit j weighs 2^-j; bits at j <= 0 are zero), -63 <= j <= 1248.
uint32_t TwoOverPiWord(int32_t j)
{
    const int32_t nPos = j - 1 + 64;
    const int32_t nWord = nPos >> 5;
    const int32_t nShift = nPos & 31;
    if (nShift == 0) return kTwoOverPi[nWord];
    return (kTwoOverPi[nWord] << nShift) | (kTwoOverPi[nWord + 1] >> (32 - nShift));
}

// For finite |x| >= kMediumLimit. x = m x 2^e with a 53-bit integer m; x x 2/pi modulo 4 needs
// the bits of 2/pi from bit e - 1 on (earlier bits give multiples of 4). 192 of them, multiplied
// with m, leave x x 2/pi mod 4 as a 2-bit quadrant and a 190-bit fraction, exact to 2^-137.
int32_t ReduceLarge(double x, double& r, double& rTail)
{
    const uint64_t nBits = Bits(x);
    const int32_t nExp = ExponentField(x) - 1075;
    const uint64_t nMant = (nBits & 0x000FFFFFFFFFFFFFull) | 0x0010000000000000ull;

    uint32_t a[2] = {static_cast<uint32_t>(nMant), static_cast<uint32_t>(nMant >> 32)};
    uint32_t b[6];  // least significant first
    for (int32_t k = 0; k < 6; k++) b[5 - k] = TwoOverPiWord(nExp - 1 + 32 * k);

    uint32_t p[8] = {};
    for (int32_t i = 0; i < 2; i++) {
        uint64_t nCarry = 0;
        for (int32_t k = 0; k < 6; k++) {
            const uint64_t t = static_cast<uint64_t>(a[i]) * b[k] + p[i + k] + nCarry;
            p[i + k] = static_cast<uint32_t>(t);
            nCarry = t >> 32;
        }
        p[i + 6] = static_cast<uint32_t>(nCarry);
    }

    // p[0..5] x 2^-190 is x x 2/pi modulo 4.
    int32_t n = static_cast<int32_t>(p[5] >> 30);
    p[5] &= 0x3FFFFFFF;
    bool bNegative = false;
    if (p[5] & 0x20000000) {
        // Fraction >= 1/2: round the quadrant up and take 1 - fraction.
        n++;
        bNegative = true;
        uint64_t nBorrow = 1;  // two's complement: invert and add one
        for (int32_t k = 0; k < 6; k++) {
            const uint64_t t = static_cast<uint64_t>(static_cast<uint32_t>(~p[k])) + nBorrow;
            p[k] = static_cast<uint32_t>(t);
            nBorrow = t >> 32;
        }
        p[5] &= 0x3FFFFFFF;
    }

    // The fraction as head and tail; every word times its power of two is exact.
    double f = 0.0, fTail = 0.0;
    for (int32_t k = 5; k >= 0; k--) {
        double s, e;
        TwoSum(f, static_cast<double>(p[k]) * Pow2(32 * k - 190), s, e);
        f = s;
        fTail += e;
    }
    double s, e;
    TwoSum(f, fTail, s, e);
    f = s;
    fTail = e;

    // r = fraction x pi/2.
    double q, qErr;
    TwoProduct(f, kPio2Hi, q, qErr);
    qErr += f * kPio2Lo + fTail * kPio2Hi;
    r = q + qErr;
    rTail = qErr - (r - q);
    if (bNegative) {
        r = -r;
        rTail = -rTail;
    }
    if (SignBit(x)) {
        r = -r;
        rTail = -rTail;
        n = -n;
    }
    return n & 3;
}

// For finite x; the quadrant n mod 4.
int32_t Reduce(double x, double& r, double& rTail)
{
    const double ax = Abs(x);
    if (ax <= kPio4) {
        r = x;
        rTail = 0.0;
        return 0;
    }
    if (ax >= kMediumLimit) return ReduceLarge(x, r, rTail);

    const double fn = (x * kInvPio2 + kRoundShift) - kRoundShift;
    const int32_t n = static_cast<int32_t>(fn);
    double t = x - fn * kPio2_1;  // exact
    double w = fn * kPio2_1t;
    r = t - w;
    // When the first piece cancels many leading bits, the next pieces carry the result on.
    const int32_t nExp = ExponentField(x);
    if (nExp - ExponentField(r) > 16) {
        const double t1 = t;
        w = fn * kPio2_2;
        t = t1 - w;
        w = fn * kPio2_2t - ((t1 - t) - w);
        r = t - w;
        if (nExp - ExponentField(r) > 49) {
            const double t2 = t;
            w = fn * kPio2_3;
            t = t2 - w;
            w = fn * kPio2_3t - ((t2 - t) - w);
            r = t - w;
        }
    }
    rTail = (t - r) - w;
    return n & 3;
}

// ---- Polynomials on [-pi/4, pi/4], x + y the reduced angle (|y| below half an ulp of x).

const double kS1 = -0x1.5555555555549p-3;
const double kS2 = 0x1.111111110f8a6p-7;
const double kS3 = -0x1.a01a019c161d5p-13;
const double kS4 = 0x1.71de357b1fe7dp-19;
const double kS5 = -0x1.ae5e68a2b9cebp-26;
const double kS6 = 0x1.5d93a5acfd57cp-33;

double SinKernel(double x, double y)
{
    const double z = x * x;
    const double w = z * z;
    const double r = kS2 + z * (kS3 + z * kS4) + z * w * (kS5 + z * kS6);
    const double v = z * x;
    return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

const double kC1 = 0x1.555555555554cp-5;
const double kC2 = -0x1.6c16c16c15177p-10;
const double kC3 = 0x1.a01a019cb1590p-16;
const double kC4 = -0x1.27e4f809c52adp-22;
const double kC5 = 0x1.1ee9ebdb4b1c4p-29;
const double kC6 = -0x1.8fae9be8838d4p-37;

double CosKernel(double x, double y)
{
    const double z = x * x;
    const double w = z * z;
    const double r = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
    const double hz = 0.5 * z;
    const double v = 1.0 - hz;
    return v + (((1.0 - v) - hz) + (z * r - x * y));
}

// Below this, sin x rounds to x and cos x to 1.
const double kTinyAngle = 0x1p-27;

// ---- Arc tangent.

const double kAtanHi[] = {0x1.dac670561bb4fp-2, 0x1.921fb54442d18p-1, 0x1.f730bd281f69bp-1,
                          0x1.921fb54442d18p+0};
const double kAtanLo[] = {0x1.a2b7f222f65e2p-56, 0x1.1a62633145c07p-55, 0x1.007887af0cbbdp-56,
                          0x1.1a62633145c07p-54};
const double kAT[] = {
    0x1.555555555550dp-2, -0x1.999999998ebc4p-3, 0x1.24924920083ffp-3,  -0x1.c71c6fe231671p-4,
    0x1.745cdc54c206ep-4, -0x1.3b0f2af749a6dp-4, 0x1.10d66a0d03d51p-4,  -0x1.dde2d52defd9ap-5,
    0x1.97b4b24760debp-5, -0x1.2b4442c6a6c2fp-5, 0x1.0ad3ae322da11p-6,
};

// atan(t) + c for 0 <= t <= 2^61 and a small correction c, as a + aTail.
void AtanParts(double t, double c, double& a, double& aTail)
{
    int32_t nId;
    double x = t;
    if (t < 0.4375) {
        nId = -1;
    } else if (t < 0.6875) {
        nId = 0;
        x = (2.0 * t - 1.0) / (2.0 + t);
    } else if (t < 1.1875) {
        nId = 1;
        x = (t - 1.0) / (t + 1.0);
    } else if (t < 2.4375) {
        nId = 2;
        x = (t - 1.5) / (1.0 + 1.5 * t);
    } else {
        nId = 3;
        x = -1.0 / t;
    }
    const double z = x * x;
    const double w = z * z;
    const double s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
    const double s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
    if (nId < 0) {
        // atan x = x - u; the subtraction's error is exact since |u| < |x|.
        const double u = x * (s1 + s2) - c;
        a = x - u;
        aTail = (x - a) - u;
        return;
    }
    const double u = ((x * (s1 + s2) - kAtanLo[nId]) - c) - x;
    a = kAtanHi[nId] - u;
    aTail = (kAtanHi[nId] - a) - u;
}

// |y| / |x| above 2^60 gives pi/2, below 2^-60 the quotient (or pi) to the last bit.
const double kRatioLimit = 0x1p60;

}  // namespace

double TsSin(double dAngle)
{
    if (ExponentField(dAngle) == 0x7FF) return dAngle - dAngle;  // NaN for NaN and both infinities
    if (Abs(dAngle) < kTinyAngle) return dAngle;
    double r, rTail;
    switch (Reduce(dAngle, r, rTail)) {
    case 0: return SinKernel(r, rTail);
    case 1: return CosKernel(r, rTail);
    case 2: return -SinKernel(r, rTail);
    default: return -CosKernel(r, rTail);
    }
}

double TsCos(double dAngle)
{
    if (ExponentField(dAngle) == 0x7FF) return dAngle - dAngle;
    if (Abs(dAngle) < kTinyAngle) return 1.0;
    double r, rTail;
    switch (Reduce(dAngle, r, rTail)) {
    case 0: return CosKernel(r, rTail);
    case 1: return -SinKernel(r, rTail);
    case 2: return -CosKernel(r, rTail);
    default: return SinKernel(r, rTail);
    }
}

double TsAtan2(double y, double x)
{
    if (y != y || x != x) return x + y;
    const bool bYNeg = SignBit(y);
    const bool bXNeg = SignBit(x);
    double ax = Abs(x);
    double ay = Abs(y);
    const bool bXInf = ExponentField(x) == 0x7FF;
    const bool bYInf = ExponentField(y) == 0x7FF;

    double a, aTail;  // the angle for |y|, |x|: 0 .. pi/2
    if (ay == 0.0) {
        // Signed zero: +-0 to the right (and for +0), +-pi to the left (and for -0).
        if (!bXNeg) return y;
        return bYNeg ? -kPiHi : kPiHi;
    } else if (bYInf) {
        if (bXInf) {
            a = kPio4;
            aTail = kPio4Lo;
        } else {
            a = kPio2Hi;
            aTail = kPio2Lo;
        }
    } else if (bXInf || ay * kRatioLimit < ax) {
        // A tiny ratio: atan t = t (1 - t^2/3 ...) rounds as t does.
        a = bXInf ? 0.0 : ay / ax;
        aTail = 0.0;
    } else if (ax == 0.0 || ay > ax * kRatioLimit) {
        a = kPio2Hi;
        aTail = kPio2Lo;
    } else {
        // 2^-60 <= ratio <= 2^60. Bring both into the middle of the range (exact: neither turns
        // subnormal) so that the quotient's remainder is exact.
        const double m = ay > ax ? ay : ax;
        if (m > 0x1p400) {
            ax *= 0x1p-512;
            ay *= 0x1p-512;
        } else if (m < 0x1p-400) {
            ax *= 0x1p512;
            ay *= 0x1p512;
        }
        const double t = ay / ax;
        double p, e;
        TwoProduct(t, ax, p, e);
        const double dRemainder = (ay - p) - e;  // ay - t x ax, exact
        const double dt = dRemainder / ax;
        AtanParts(t, dt / (1.0 + t * t), a, aTail);
    }

    double dResult;
    if (!bXNeg) {
        dResult = a;
    } else {
        // pi - a, rounded once.
        double s, e;
        TwoSum(kPiHi, -a, s, e);
        dResult = s + (e + (kPiLo - aTail));
    }
    return bYNeg ? -dResult : dResult;
}
