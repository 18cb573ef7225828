// The value edit's rules without a window: reading texts, what is shown, decimals, spin steps and
// input-method results.
#include "editor/controls/val_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Shift-JIS bytes of full-width characters and of a kanji.
const std::string kFull1 = "\x82\x50", kFull2 = "\x82\x51", kFull0 = "\x82\x4F", kFull9 = "\x82\x58";
const std::string kFullMinus = "\x81\x7C", kFullPoint = "\x81\x44";
const std::string kKanji = "\x8E\x9A";  // a character that is no number
const std::string kFullA = "\x82\x60";  // full-width "A"

TEST(ValCharTest, OnlyNumberCharactersAndControlCodesPass)
{
    struct {
        uint32_t nChar;
        bool bPass;
    } cases[] = {
        {'0', true}, {'9', true}, {'-', true}, {'.', true}, {8, true}, {1, true}, {' ', true}, {'\'', true},
        {3, true} /* Ctrl+C */, {22, true} /* Ctrl+V */, {'(', false}, {'a', false}, {'Z', false}, {'+', false},
        {',', false}, {'e', false}, {0, false}, {127, false}, {0xFF10, false}, {0x82, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValChar(c.nChar), c.bPass) << c.nChar;
}

TEST(ValFilterTest, KeepsLeadingMinusPointsAndDigits)
{
    struct {
        std::string strIn, strOut;
    } cases[] = {
        {"a1b2", "12"},
        {"--5", "-5"},
        {"5-", "5"},
        {"1.2.3", "1.2.3"},
        {" -7 ", "-7"},                   // the first "-" that is kept leads
        {"1" + kKanji + "2", "12"},        // a double-byte character goes whole
        {kFull1 + "3", "3"},               // full-width digits are not digits here
        {std::string("1\x82"), "1"},       // a lone lead byte at the end is just dropped
        {"", ""},
        {"abc", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterValText(c.strIn), c.strOut) << c.strIn;
}

// A caret carried into the filtered text lands behind the characters kept before it.
TEST(ValFilterTest, APositionLandsBehindWhatWasKeptBeforeIt)
{
    struct {
        std::string strIn;
        size_t nPos, nOut;
    } cases[] = {
        {"4x8y5", 0, 0}, {"4x8y5", 1, 1}, {"4x8y5", 2, 1}, {"4x8y5", 3, 2}, {"4x8y5", 4, 2}, {"4x8y5", 5, 3},
        {"4x8y5", 99, 3},                    // beyond the end: the end
        {"5-3", 2, 1},                       // a "-" that is not first goes
        {"-" + kKanji + "7", 3, 1},          // a double-byte character goes whole
        {"-" + kKanji + "7", 2, 1},          // a position inside it lands where it went
        {"-" + kKanji + "7", 4, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(FilteredValPos(c.strIn, c.nPos), c.nOut) << c.strIn << " at " << c.nPos;
}

TEST(ValTypeTest, CodesAndLimits)
{
    EXPECT_EQ(cValType<int8_t>::nCode, VALTYPE_INT8);
    EXPECT_EQ(cValType<uint8_t>::nCode, VALTYPE_UINT8);
    EXPECT_EQ(cValType<int16_t>::nCode, VALTYPE_INT16);
    EXPECT_EQ(cValType<uint16_t>::nCode, VALTYPE_UINT16);
    EXPECT_EQ(cValType<int32_t>::nCode, VALTYPE_INT32);
    EXPECT_EQ(cValType<uint32_t>::nCode, VALTYPE_UINT32);
    EXPECT_EQ(cValType<float>::nCode, VALTYPE_FLOAT);
    EXPECT_EQ(cValType<double>::nCode, VALTYPE_DOUBLE);
    EXPECT_EQ(cValType<int64_t>::nCode, VALTYPE_OTHER);
    struct {
        int32_t nCode;
        int64_t nMin, nMax;
    } cases[] = {
        {0, -128, 127}, {1, 0, 255}, {2, -32768, 32767}, {3, 0, 65535},
        {4, INT64_C(-2147483648), 2147483647}, {5, 0, INT64_C(4294967295)}, {6, -1, -1}, {7, -1, -1}, {-1, -1, -1},
        {8, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValTypeMin(c.nCode), c.nMin) << c.nCode;
        EXPECT_EQ(ValTypeMax(c.nCode), c.nMax) << c.nCode;
    }
}

TEST(TextToValTest, Integers)
{
    struct {
        std::string strText;
        int32_t nCode;
        double dMin;
        int64_t nValue;
        int32_t bEmpty;
        std::string strKept;
    } cases[] = {
        {"150", VALTYPE_INT32, 0, 150, 0, ""},   // the range is not applied here
        {"007", VALTYPE_INT32, 0, 7, 0, ""},
        {"12.", VALTYPE_INT32, 0, 12, 0, ""},
        {"a1b2", VALTYPE_INT32, 0, 12, 0, ""},
        {"-", VALTYPE_INT32, -10, 0, 0, "-"},
        {"-0", VALTYPE_INT32, -10, 0, 0, "-0"},
        {"-00", VALTYPE_INT32, -10, 0, 0, "-0"},
        {"-5", VALTYPE_INT32, -10, -5, 0, ""},
        {"-.", VALTYPE_INT32, -10, 0, 0, "-0"},  // nothing but the sign reads: a negative zero
        {"-", VALTYPE_INT32, 1, 0, 0, "-"},      // the partial text reads 0 whatever the minimum
        {"", VALTYPE_INT32, 5, 5, 1, ""},        // empty: the minimum when positive
        {"", VALTYPE_INT32, -10, 0, 1, ""},      // else 0
        {"abc", VALTYPE_INT32, 3, 3, 1, ""},     // nothing left to read counts as empty
        {"200", VALTYPE_INT8, -100, 127, 0, ""},  // the type's limits
        {"-200", VALTYPE_INT8, -100, -128, 0, ""},
        {"300", VALTYPE_UINT8, 0, 255, 0, ""},
        {"-5", VALTYPE_UINT8, 0, 0, 0, ""},
        {"-", VALTYPE_UINT8, 0, 0, 0, "-"},
        {"70000", VALTYPE_INT16, 0, 32767, 0, ""},
        {"70000", VALTYPE_UINT16, 0, 65535, 0, ""},
        // Beyond 32 bits: the limit, never a wrapped value.
        {"4294967296", VALTYPE_INT32, 0, 2147483647, 0, ""},
        {"2147483648", VALTYPE_INT32, 0, 2147483647, 0, ""},
        {"-2147483649", VALTYPE_INT32, INT32_MIN, INT32_MIN, 0, ""},
        {"99999999999999999999999999", VALTYPE_INT32, 0, 2147483647, 0, ""},
        {"-99999999999999999999999999", VALTYPE_INT16, -5, -32768, 0, ""},
        {"4294967295", VALTYPE_UINT32, 0, INT64_C(4294967295), 0, ""},
        {"4294967296", VALTYPE_UINT32, 0, INT64_C(4294967295), 0, ""},
        {"3000000000", VALTYPE_UINT32, 0, INT64_C(3000000000), 0, ""},
    };
    for (const auto& c : cases) {
        const VALTEXT v = TextToVal(c.strText, c.nCode, c.dMin, 0);
        EXPECT_EQ(v.nValue, c.nValue) << c.strText << " code " << c.nCode;
        EXPECT_EQ(v.bEmpty, c.bEmpty) << c.strText;
        EXPECT_EQ(v.strKept, c.strKept) << c.strText;
    }
}

TEST(TextToValTest, RealsRoundToTheDecimalsAndKeepTheTypedText)
{
    struct {
        std::string strText;
        int32_t nDigits;
        double dValue;
        std::string strKept;
    } cases[] = {
        {"1.26", 1, 1.3, "1.26"},
        {"1.24", 1, 1.2, "1.24"},
        {"1.25", 1, 1.3, "1.25"},    // half away from zero
        {"1.15", 1, 1.2, "1.15"},    // decided on the typed digits, not on a binary neighbour
        {"-1.25", 1, -1.3, "-1.25"},
        {"0.05", 1, 0.1, "0.05"},
        {"9.96", 1, 10.0, "9.96"},
        {"12", 1, 12.0, "12"},
        {"-640.005", 2, -640.01, "-640.005"},
        {"1.2.3", 1, 1.2, "1.2.3"},  // the longest leading real
        {".5", 1, 0.5, ".5"},
        {"-.5", 0, -1.0, "-.5"},
        {".", 1, 0.0, "."},
        {"-", 1, 0.0, "-"},
        {"x3.7y", 0, 4.0, "3.7"},
    };
    for (const auto& c : cases) {
        const VALTEXT v = TextToVal(c.strText, VALTYPE_DOUBLE, 0, c.nDigits);
        EXPECT_EQ(v.dValue, c.dValue) << c.strText;
        EXPECT_EQ(v.strKept, c.strKept) << c.strText;
        EXPECT_EQ(v.bEmpty, 0) << c.strText;
    }
    const VALTEXT empty = TextToVal("", VALTYPE_DOUBLE, 0.5, 1);
    EXPECT_EQ(empty.bEmpty, 1);
    EXPECT_EQ(empty.dValue, 0.5);
    EXPECT_EQ(TextToVal("ab", VALTYPE_DOUBLE, -3.0, 1).dValue, 0.0);
    // Far too many digits saturate instead of overflowing.
    const VALTEXT huge = TextToVal(std::string(400, '9'), VALTYPE_DOUBLE, 0, 2);
    EXPECT_GT(huge.dValue, 1e15);
    EXPECT_FALSE(huge.dValue != huge.dValue);
}

TEST(FormatRealTest, FixedDecimalsRoundedHalfAwayFromZero)
{
    struct {
        double dValue;
        int32_t nDigits;
        const char* lpText;
    } cases[] = {
        {1.3, 1, "1.3"},       {10.0, 1, "10.0"},   {0.0, 1, "0.0"},          {-0.0, 2, "0.00"},
        {1.25, 1, "1.3"},      {-1.25, 1, "-1.3"},  {0.125, 2, "0.13"},       {2.5, 0, "3"},
        {-0.04, 1, "0.0"},     {-640.0, 2, "-640.00"}, {0.1, 10, "0.1000000000"}, {123456.789, 0, "123457"},
        {0.01, 2, "0.01"},     {5.0, 0, "5"},       {1e20, 1, "100000000000000000000.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatReal(c.dValue, c.nDigits), c.lpText) << c.dValue;
    EXPECT_EQ(RoundReal(1.26, 1), 1.3);
    EXPECT_EQ(RoundReal(-0.125, 2), -0.13);
}

TEST(DecimalCountTest, DecimalsOfTheStep)
{
    struct {
        double dStep;
        int32_t nDigits;
    } cases[] = {
        {1, 0}, {0.5, 1}, {0.25, 2}, {0.125, 3}, {0.1, 1}, {0.01, 2}, {2, 0}, {10, 0}, {1.5, 1}, {0.001, 3},
        {0, 0}, {1e-12, 0} /* beyond ten decimals nothing is left */,
    };
    for (const auto& c : cases) EXPECT_EQ(GetDecimalCount(c.dStep), c.nDigits) << c.dStep;
}

TEST(ShowValTest, IntegersShowTheClampedNumberOrThePartialText)
{
    struct {
        int32_t nValue, nMin, nMax;
        int32_t bEmpty;
        std::string strKept;
        int32_t bForce;
        int32_t bSet;
        std::string strText;
    } cases[] = {
        {150, 0, 100, 0, "", 0, 1, "100"},
        {-5, 0, 100, 0, "", 0, 1, "0"},
        {7, 0, 100, 0, "", 0, 1, "7"},
        {0, -10, 10, 0, "-", 0, 1, "-"},
        {0, -10, 10, 0, "-0", 1, 1, "-0"},
        {0, 1, 10, 0, "-", 0, 1, "-"},  // shown as typed, though below the range
        {3, 1, 10, 1, "", 1, 0, ""},    // an empty field stays empty
    };
    for (const auto& c : cases) {
        const VALSHOW s = ShowValText<int32_t>(c.nValue, c.nMin, c.nMax, 0, 0, c.bEmpty, c.strKept, c.bForce);
        EXPECT_EQ(s.bSet, c.bSet) << c.nValue << " " << c.strKept;
        EXPECT_EQ(s.strText, c.strText) << c.nValue << " " << c.strKept;
    }
    EXPECT_EQ(ShowValText<uint32_t>(4000000000u, 0, 4294967295u, 0, 0, 0, "", 1).strText, "4000000000");
    EXPECT_EQ(ShowValText<int8_t>(-128, -128, 127, 0, 0, 0, "", 1).strText, "-128");
}

TEST(ShowValTest, RealsKeepTheTypedTextUntilForcedOrOutOfRange)
{
    struct {
        double dValue;
        std::string strKept;
        int32_t bForce;
        int32_t bSet;
        std::string strText;
    } cases[] = {
        {1.3, "1.26", 0, 1, "1.26"},
        {1.3, "1.26", 1, 1, "1.3"},
        {12.0, "12", 0, 1, "10.0"},
        {-1.0, "-1", 0, 1, "0.0"},
        {0.0, "", 0, 0, ""},    // nothing kept, nothing forced: the text stays
        {0.0, "", 1, 1, "0.0"},
    };
    for (const auto& c : cases) {
        const VALSHOW s = ShowValText<double>(c.dValue, 0.0, 10.0, 1, 1, 0, c.strKept, c.bForce);
        EXPECT_EQ(s.bSet, c.bSet) << c.dValue << " " << c.strKept;
        EXPECT_EQ(s.strText, c.strText) << c.dValue << " " << c.strKept;
    }
    EXPECT_EQ(ShowValText<double>(3.0, 0.0, 10.0, 1, 1, 1, "", 1).bSet, 0);  // empty wins over force
}

TEST(SpinSumTest, FormedWideThenClamped)
{
    // A step up at the top of a signed 8-bit range stays there (a narrow sum would wrap to -128).
    EXPECT_EQ(SpinSum<int8_t>(127, 1, 1, -100, 127), 127);
    EXPECT_EQ(SpinSum<int8_t>(-100, -1, 1, -100, 127), -100);
    EXPECT_EQ(SpinSum<uint8_t>(255, 1, 1, 0, 255), 255);
    EXPECT_EQ(SpinSum<uint8_t>(0, -1, 1, 0, 255), 0);
    EXPECT_EQ(SpinSum<int16_t>(32767, 3, 10, -5, 32767), 32767);
    EXPECT_EQ(SpinSum<int32_t>(2147483647, 1, 1, 0, 2147483647), 2147483647);
    EXPECT_EQ(SpinSum<int32_t>(INT32_MIN, -1, 5, INT32_MIN, 0), INT32_MIN);
    EXPECT_EQ(SpinSum<uint32_t>(4294967295u, 1, 1, 0, 4294967295u), 4294967295u);
    EXPECT_EQ(SpinSum<uint32_t>(0, -1, 1, 0, 10), 0u);
    EXPECT_EQ(SpinSum<uint16_t>(65530, 1, 100, 0, 65535), 65535);
    EXPECT_EQ(SpinSum<int32_t>(7, 1, 1, 0, 100), 8);
    EXPECT_EQ(SpinSum<int32_t>(7, -2, 5, -100, 100), -3);
    EXPECT_EQ(SpinSum<int32_t>(95, 1, 10, 0, 100), 100);
    EXPECT_DOUBLE_EQ(SpinSum<double>(1.3, 1, 0.1, 0.0, 10.0), 1.4);
    EXPECT_EQ(SpinSum<double>(9.95, 1, 0.1, 0.0, 10.0), 10.0);
    EXPECT_EQ(SpinSum<double>(0.05, -1, 0.1, 0.0, 10.0), 0.0);
}

TEST(ClampValTest, ReadsIntoTheRange)
{
    bool bClamped = false;
    EXPECT_EQ(ClampVal(0, 1, 10, &bClamped), 1);
    EXPECT_TRUE(bClamped);
    EXPECT_EQ(ClampVal(11, 1, 10, &bClamped), 10);
    EXPECT_TRUE(bClamped);
    EXPECT_EQ(ClampVal(10, 1, 10, &bClamped), 10);
    EXPECT_FALSE(bClamped);
    EXPECT_EQ(ClampVal(1.3, 0.0, 10.0), 1.3);
}

TEST(ImeResultTest, FullWidthNumberCharactersOnly)
{
    struct {
        std::string strResult, strChars;
    } cases[] = {
        {kFull1 + kFull2, "12"},
        {kFull0 + kFull9, "09"},
        {kFullMinus + kFull1 + kFullPoint + kFull2, "-1.2"},
        {kKanji + kFull1 + kFullA, "1"},  // other double-byte characters are dropped
        {"12" + kFull2, "2"},             // single-byte characters of the result too
        {std::string("\x82"), ""},        // a lone lead byte
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ImeResultToChars(c.strResult), c.strChars);
    // Every one of the twelve.
    std::string strAll;
    for (unsigned char t = 0x4F; t <= 0x58; t++) strAll += std::string("\x82") + static_cast<char>(t);
    EXPECT_EQ(ImeResultToChars(strAll + kFullMinus + kFullPoint), "0123456789-.");
}

}  // namespace
