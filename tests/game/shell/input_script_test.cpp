// The test mode's scripted keyboard: the script's grammar, and which keys it holds in which frame.
#include "game/shell/core/input_script.h"

#include <gtest/gtest.h>

namespace {

TEST(InputScript, HoldsTheKeysOfTheRangesCoveringTheFrame)
{
    std::vector<INPUTSCRIPTRANGE> ranges;
    // Both ends of a range count, and ranges may overlap: frame 2 lies in "0-2" and "2-3", so
    // RIGHT and Z are both held. A lower-case z means the key 'Z', and "5:F1" covers frame 5
    // alone.
    ASSERT_TRUE(ParseInputScript("0-2:RIGHT;2-3:RIGHT+z+0x20;5:F1;6:F12", ranges));
    cScriptInputDevice keys(ranges);
    struct CASE {
        int32_t nFrame;
        int32_t nKey;
        bool bHeld;
    };
    const CASE cases[] = {
        {0, VKEY_RIGHT, true}, {1, 'Z', false},      {2, VKEY_RIGHT, true}, {2, 'Z', true},
        {3, VKEY_RIGHT, true}, {3, 0x20, true},      {4, VKEY_RIGHT, false}, {4, 0x70, false},
        {5, 0x70, true},       {6, 0x70, false},     {6, 0x7B, true},        {7, 0x7B, false},
    };
    // The cases in frame order: the script only moves forward.
    for (const CASE& c : cases) {
        while (keys.Frame() < c.nFrame) keys.NextFrame();
        // Stops at once if a case is listed out of frame order, since the device cannot go back.
        ASSERT_EQ(keys.Frame(), c.nFrame);
        EXPECT_EQ(keys.KeyHeld(c.nKey), c.bHeld) << "frame " << c.nFrame << " key " << c.nKey;
    }
    PADSTATE pad{};
    // The script drives keys alone, so a pad read reports no pad.
    EXPECT_FALSE(keys.ReadPad(0, pad));
}

TEST(InputScript, RefusesMalformedScripts)
{
    for (const char* lp : {"5", "5:", "x:LEFT", "3-1:LEFT", "1-:LEFT", "0:LEFTY", "0:F13", "0:F0", "0:0x100",
                           "0:0xZZ", "-1:LEFT", "0:LEFT+", "1234567890:LEFT"}) {
        std::vector<INPUTSCRIPTRANGE> ranges;
        std::string error;
        EXPECT_FALSE(ParseInputScript(lp, ranges, &error)) << lp;
        // A script is taken whole or not at all: "0:LEFT+" starts well but must leave no range
        // behind.
        EXPECT_TRUE(ranges.empty()) << lp;
        EXPECT_FALSE(error.empty()) << lp;
    }
    std::vector<INPUTSCRIPTRANGE> ranges;
    EXPECT_TRUE(ParseInputScript("", ranges));
    EXPECT_TRUE(ranges.empty());
    // Empty parts between or after semicolons are skipped, so this gives two ranges and no error.
    EXPECT_TRUE(ParseInputScript("0:A;;2:B;", ranges));
    EXPECT_EQ(ranges.size(), 2u);
}

}  // namespace
