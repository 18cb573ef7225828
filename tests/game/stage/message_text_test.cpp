// The # references of a message text: common and stage variables, width, zeros and sign, the
// references that stay as written, and damaged texts; the cell measure's cut of long lines.
#include "game/media/draw/text_layout.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/presentation/message.h"
#include "game/stage/scene/stage_scene.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MessageText : public ::testing::Test {
protected:
    MessageText() : m_savedVars(g_PlayData.m_vVar)
    {
        g_lpStageScene = &scene;
        g_PlayData.m_vVar.assign(256, 0);
    }
    ~MessageText() override { g_PlayData.m_vVar = m_savedVars; }
    static std::string Substituted(const char* lpText)
    {
        std::string str = lpText;
        SubstituteVariables(str);
        return str;
    }

    cStageScene scene;
    cVector<int32_t> m_savedVars;
};

TEST_F(MessageText, ReferencesPutInTheVariables)
{
    struct CASE {
        const char* lpText;
        int32_t nCommon1;
        const char* lpExpected;
    };
    const CASE cases[] = {
        {"#C1.", 7, "7"},
        {"#C1_3z.", 7, "007"},
        {"#C1_3.", 7, "  7"},
        {"#C1_3zp.", 7, "+007"},
        {"#C1_3z.", -12, "-012"},
        {"#C1_3.", -12, "- 12"},
        {"#C1_p.", 0, "+0"},
        {"#c1.", 7, "7"},
        {"#C1_12.", 7, " 7"},           // the last digit of the width counts
        {"#C1_2.", 123, "123"},          // never fewer digits than the value has
        {"#C1x", 7, "7x"},               // a reference ended by another character keeps it
        {"a#C1", 7, "a7"},               // the end of the text ends it
        {"[#C1.][#C2.]", 7, "[7][5]"},
        {"#C1#C2.", 7, "75"},
        {"#s3.", 7, "42"},
        {"#S3_4z.", 7, "0042"},
        {"#S300.", 7, "#S300."},         // numbers above 255 stay as written
        {"#X5.", 7, "#X5."},             // neither C nor S
        {"#C0.", 7, "#C0."},
        {"#C.", 7, "#C."},
        {"#5.", 7, "#5."},
        {"#C99999999999999999999.", 7, "#C99999999999999999999."},  // never overflows
        {"\x82\xa0#C1.", 7, "\x82\xa0" "7"},
        {"\x81#C1.", 7, "\x81#C1."},     // the second byte of a double-byte character is no "#"
        {"ab\x82", 7, "ab\x82"},         // a lone lead byte at the end: read no further
        {"#C1.\x82", 7, "7\x82"},
    };
    scene.m_vStageVars[3] = 42;
    g_PlayData.m_vVar[2] = 5;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpText);
        g_PlayData.m_vVar[1] = c.nCommon1;
        EXPECT_EQ(Substituted(c.lpText), c.lpExpected);
    }
}

// Number 255 is the last of both kinds: the stage scene keeps S0..S255 and the play data 256
// common variables, so neither read fails.
TEST_F(MessageText, VariableNumber255)
{
    cHookRecorder hooks;
    scene.m_vStageVars[255] = 3;
    g_PlayData.m_vVar[255] = 9;
    EXPECT_EQ(Substituted("#C255.#S255."), "93");
    EXPECT_TRUE(hooks.closes.empty());
}

// A cell line counts at most its first 511 bytes.
TEST(MessageCells, LongLinesAreCut)
{
    const std::string strLong(600, 'a');
    EXPECT_EQ(DDMeasureCellText(strLong.c_str(), 2, 16).nWidth, 511 * 2);
    EXPECT_EQ(DDMeasureCellText((strLong + "\nab").c_str(), 2, 16).nHeight, 32);
}

}  // namespace
