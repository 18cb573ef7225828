// The test mode's scripted keyboard: the script's grammar, which keys it holds in which frame, and
// its sections that wait for a scene's state.
#include "game/play/input_script.h"

#include <gtest/gtest.h>

namespace {

// The parse is checked with EXPECT because ASSERT can only be used in functions that return void.
// A refused script is therefore reported with the parser's own message, and the test goes on with
// whatever sections came back.
cScriptInputDevice Script(const char* lpScript)
{
    std::vector<INPUTSCRIPTSECTION> sections;
    std::string error;
    EXPECT_TRUE(ParseInputScript(lpScript, sections, &error)) << error;
    return cScriptInputDevice(sections);
}

TEST(InputScript, HoldsTheKeysOfTheRangesCoveringTheFrame)
{
    // Both ends of a range are held, and ranges may overlap: frame 2 lies in 0-2 and in 2-3, so
    // RIGHT stays down through frame 3 without a gap. Letters are taken in either case ("z" is key
    // 'Z'), and F1 and F12 are the key codes 0x70 and 0x7B.
    cScriptInputDevice keys = Script("0-2:RIGHT;2-3:RIGHT+z+0x20;5:F1+DUMP;6:F12+CLOSE");
    struct CASE {
        int32_t nFrame;
        int32_t nKey;
        bool bHeld;
    };
    // The cases in frame order: the script only moves forward.
    const CASE cases[] = {
        {0, VKEY_RIGHT, true}, {1, 'Z', false},      {2, VKEY_RIGHT, true},    {2, 'Z', true},
        {3, VKEY_RIGHT, true}, {3, 0x20, true},      {4, VKEY_RIGHT, false},   {4, 0x70, false},
        {5, 0x70, true},       {5, INPUTKEY_DUMP, true}, {6, 0x70, false},     {6, 0x7B, true},
        {6, INPUTKEY_CLOSE, true}, {7, 0x7B, false}, {7, INPUTKEY_CLOSE, false},
    };
    // Frame 0 is current before any NextFrame. The ASSERT stops the test if a case is put out of
    // order, since the device cannot step back.
    for (const CASE& c : cases) {
        while (keys.Frame() < c.nFrame) keys.NextFrame(0, 1);
        ASSERT_EQ(keys.Frame(), c.nFrame);
        EXPECT_EQ(keys.KeyHeld(c.nKey), c.bHeld) << "frame " << c.nFrame << " key " << c.nKey;
    }
    PADSTATE pad{};
    EXPECT_FALSE(keys.ReadPad(0, pad));
}

TEST(InputScript, ASectionWaitsForItsSceneAndStateThenCountsFromZero)
{
    cScriptInputDevice keys = Script("0-1:Z;wait:1.2;0:X;2:C");
    EXPECT_TRUE(keys.KeyHeld('Z'));
    keys.NextFrame(0, 1);
    EXPECT_TRUE(keys.KeyHeld('Z'));
    // The first section is over: the second waits, holding nothing, for scene 1's state 2.
    keys.NextFrame(0, 1);
    EXPECT_TRUE(keys.Waiting());
    EXPECT_FALSE(keys.KeyHeld('Z'));
    EXPECT_FALSE(keys.KeyHeld('X'));
    // Near misses: the right scene with the wrong state, then the right state with the wrong
    // scene. Both must match in the same frame.
    for (const auto& seen : {std::pair<int, int>{1, 1}, {2, 2}, {1, 1}}) {
        keys.NextFrame(seen.first, seen.second);
        EXPECT_TRUE(keys.Waiting());
    }
    // The matching frame is itself frame 0 of the new section, so X is held at once.
    keys.NextFrame(1, 2);
    EXPECT_FALSE(keys.Waiting());
    EXPECT_EQ(keys.Section(), 1);
    EXPECT_EQ(keys.Frame(), 0);
    EXPECT_TRUE(keys.KeyHeld('X'));
    keys.NextFrame(1, 2);
    EXPECT_FALSE(keys.KeyHeld('X'));
    // The state has moved on to 3, but the wait only guards the entry to a section; the frames
    // keep counting and C comes at frame 2.
    keys.NextFrame(1, 3);
    EXPECT_TRUE(keys.KeyHeld('C'));
    // The last section runs on without end.
    for (int i = 0; i < 5; i++) keys.NextFrame(4, 2);
    EXPECT_EQ(keys.Frame(), 7);
    EXPECT_FALSE(keys.Waiting());
}

TEST(InputScript, AScriptThatBeginsWithAWaitHoldsNothingUntilItIsMet)
{
    cScriptInputDevice keys = Script("wait:0.1;0:Z");
    EXPECT_FALSE(keys.KeyHeld('Z'));
    keys.NextFrame(0, 0);
    EXPECT_TRUE(keys.Waiting());
    keys.NextFrame(0, 1);
    EXPECT_TRUE(keys.KeyHeld('Z'));
}

TEST(InputScript, RefusesMalformedScripts)
{
    // Among these, "3-1" runs backwards, 0x100 does not fit a one-byte key code, and the ten-digit
    // frame is refused although it would fit in 32 bits. A refusal must leave no sections and give
    // a message.
    for (const char* lp : {"5", "5:", "x:LEFT", "3-1:LEFT", "1-:LEFT", "0:LEFTY", "0:F13", "0:F0", "0:0x100",
                           "0:0xZZ", "-1:LEFT", "0:LEFT+", "1234567890:LEFT", "wait:1", "wait:a.b", "wait:1.",
                           "wait:.2"}) {
        std::vector<INPUTSCRIPTSECTION> sections;
        std::string error;
        EXPECT_FALSE(ParseInputScript(lp, sections, &error)) << lp;
        EXPECT_TRUE(sections.empty()) << lp;
        EXPECT_FALSE(error.empty()) << lp;
    }
    // The error pointer may be left out. An empty script is valid and gives one section without
    // ranges, so a device has a section to run.
    std::vector<INPUTSCRIPTSECTION> sections;
    EXPECT_TRUE(ParseInputScript("", sections));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_TRUE(sections[0].ranges.empty());
    // The vector is reused, so a parse has to replace the old sections. Empty items between
    // semicolons are skipped, and a closing wait still opens a section of its own.
    EXPECT_TRUE(ParseInputScript("0:A;;2:B;wait:3.4;", sections));
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].ranges.size(), 2u);
    EXPECT_EQ(sections[1].nWaitScene, 3);
    EXPECT_EQ(sections[1].nWaitState, 4);
}

}  // namespace
