// The screen colour's stepping, the same on every screen: the veil's alpha frame by frame, its
// counters and when it switches itself off, for a colour that fades in, a flash and a restore;
// the command's parameters as they are taken over.
#include "game/stage/presentation/screen_color.h"
#include "model/flow/param_layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The parameter list of a screen-colour command.
cVector<int32_t> Command(int32_t r, int32_t g, int32_t b, int32_t nPercent, int32_t bRestore, int32_t nTenths,
                         int32_t bFlash = 0, int32_t nFlashes = 0)
{
    return cVector<int32_t>{r, g, b, nPercent, bRestore, nTenths, bFlash, nFlashes};
}

// A colour set by the command on a fresh stage (previous alpha 255, as the set-up leaves it).
SCREENCOLOR Started(const cVector<int32_t>& vParams, int32_t bDirect3D = 1)
{
    SCREENCOLOR c{};
    c.nPrevAlpha = 255;
    SetScreenColorParams(c, vParams, bDirect3D);
    return c;
}

// One frame seen: the alpha shown and the state after the frame.
struct SEEN {
    int32_t nAlpha, nCounter, nRepeat, bActive;
    bool operator==(const SEEN& o) const
    {
        return nAlpha == o.nAlpha && nCounter == o.nCounter && nRepeat == o.nRepeat && bActive == o.bActive;
    }
};
void PrintTo(const SEEN& s, std::ostream* os)
{
    *os << "alpha " << s.nAlpha << " counter " << s.nCounter << " repeat " << s.nRepeat << " active " << s.bActive;
}

// The frames drawn while the colour is active (at most nMax).
std::vector<SEEN> RunColor(SCREENCOLOR& c, int nMax, int32_t bPalette = 0)
{
    std::vector<SEEN> v;
    while (c.bActive && static_cast<int>(v.size()) < nMax) {
        const SCREENCOLORFRAME f = StepScreenColor(c, 0, bPalette);
        v.push_back({f.nAlpha, c.nCounter, c.nRepeatCounter, c.bActive});
    }
    return v;
}

}  // namespace

TEST(ScreenColor, TheCommandIsTakenOverAndTheShownVeilBecomesThePreviousOne)
{
    SCREENCOLOR c = Started(Command(10, 20, 30, 50, 0, 10));
    c.nAlpha = 127;
    SetScreenColorParams(c, Command(0x1FF, 2, 3, 80, 0, 7, 1, 4), 1);
    EXPECT_EQ(c.nRed, 0xFF) << "the low byte";
    EXPECT_EQ(c.nGreen, 2);
    EXPECT_EQ(c.nBlue, 3);
    EXPECT_EQ(c.nPercent, 80);
    EXPECT_EQ(c.nFadeFrames, 42) << "tenths of a second as frames";
    EXPECT_EQ(c.bFlash, 1);
    EXPECT_EQ(c.nRepeats, 4);
    EXPECT_EQ(c.bActive, 1);
    EXPECT_EQ(c.nAlpha, 0);
    EXPECT_EQ(c.nPrevRed, 10);
    EXPECT_EQ(c.nPrevGreen, 20);
    EXPECT_EQ(c.nPrevBlue, 30);
    EXPECT_EQ(c.nPrevPercent, 50);
    EXPECT_EQ(c.nPrevAlpha, 127);

    // A restore takes the veil shown until now back: its colour, strength and alpha.
    c.nAlpha = 60;
    c.nCounter = 9;
    c.nRepeatCounter = 2;
    SetScreenColorParams(c, Command(200, 200, 200, 10, 1, 3), 1);
    EXPECT_EQ(c.bRestore, 1);
    EXPECT_EQ(c.nRed, 0xFF);
    EXPECT_EQ(c.nPercent, 80);
    EXPECT_EQ(c.nAlpha, 60);
    EXPECT_EQ(c.nPrevAlpha, 60);
    EXPECT_EQ(c.nCounter, 0);
    EXPECT_EQ(c.nRepeatCounter, 0);
    EXPECT_EQ(c.nFadeFrames, 18);

    // A damaged command: a short list counts its missing parameters 0, a huge time is held.
    SCREENCOLOR d = Started(cVector<int32_t>{1, 2});
    EXPECT_EQ(d.nBlue, 0);
    EXPECT_EQ(d.nPercent, 0);
    EXPECT_EQ(d.nFadeFrames, 0);
    EXPECT_EQ(d.bActive, 1);
    EXPECT_EQ(Started(Command(0, 0, 0, 0, 0, INT32_MAX)).nFadeFrames, INT32_MAX);
}

TEST(ScreenColor, ARestoreWithoutAVeilIsIgnoredInDirect3DOnly)
{
    SCREENCOLOR c = Started(Command(9, 9, 9, 40, 0, 0));
    c.bActive = 0;
    c.nAlpha = 200;
    SCREENCOLOR d3d = c;
    SetScreenColorParams(d3d, Command(1, 1, 1, 0, 1, 5), 1);
    EXPECT_EQ(d3d.bActive, 0) << "nothing happens";
    EXPECT_EQ(d3d.bRestore, 0);
    EXPECT_EQ(d3d.nAlpha, 200);
    EXPECT_EQ(d3d.nPrevAlpha, c.nPrevAlpha);
    EXPECT_EQ(d3d.nRed, 9);
    EXPECT_EQ(d3d.nPercent, 40);
    // The 8-bit palette keeps a finished tint, so there the restore takes it back.
    SCREENCOLOR palette = c;
    SetScreenColorParams(palette, Command(1, 1, 1, 0, 1, 5), 0);
    EXPECT_EQ(palette.bActive, 1);
    EXPECT_EQ(palette.bRestore, 1);
    EXPECT_EQ(palette.nPrevAlpha, 200);
}

// A colour fades in over its time: alpha = 255 - (counter / frames) x percent x 2.55, counted
// with a real division; at the end a strength of 0 switches itself off, a stronger one stays.
TEST(ScreenColor, FadingIn)
{
    // Strength 0 over 10 tenths (60 frames): never visible, off after its fade.
    SCREENCOLOR zero = Started(Command(255, 0, 0, 0, 0, 10));
    std::vector<SEEN> seen = RunColor(zero, 1000);
    ASSERT_EQ(seen.size(), 61u) << "60 frames of fade and the frame at its end";
    for (const SEEN& s : seen) EXPECT_EQ(s.nAlpha, 255);
    EXPECT_EQ(seen[59], (SEEN{255, 60, 0, 1}));
    EXPECT_EQ(seen[60], (SEEN{255, 60, 0, 0}));

    // Strength 50 over 1 tenth (6 frames): 255 - k / 6 x 127.5, then it stays at 127.
    SCREENCOLOR half = Started(Command(0, 0, 255, 50, 0, 1));
    seen = RunColor(half, 200);
    ASSERT_EQ(seen.size(), 200u) << "it stays until another command";
    const int32_t want[] = {255, 233, 212, 191, 170, 148, 127, 127};
    for (int k = 0; k < 8; k++) EXPECT_EQ(seen[k].nAlpha, want[k]) << "frame " << k;
    EXPECT_EQ(seen.back(), (SEEN{127, 6, 0, 1}));
    EXPECT_EQ(half.nAlpha, 127);

    // Without a time: at once.
    SCREENCOLOR now = Started(Command(0, 0, 0, 100, 0, 0));
    EXPECT_EQ(StepScreenColor(now, 0, 0).nAlpha, 0);
    EXPECT_EQ(now.bActive, 1);
    // A damaged strength is held to the alpha's range.
    SCREENCOLOR over = Started(Command(0, 0, 0, 1000, 0, 0));
    EXPECT_EQ(StepScreenColor(over, 0, 0).nAlpha, 0);
    SCREENCOLOR under = Started(Command(0, 0, 0, -1000, 0, 0));
    EXPECT_EQ(StepScreenColor(under, 0, 0).nAlpha, 255);
    SCREENCOLOR huge = Started(Command(0, 0, 0, INT32_MAX, 0, 0));
    EXPECT_EQ(StepScreenColor(huge, 0, 0).nAlpha, 0);
}

// Under the 8-bit rules a faded-in colour ends whatever its strength: its tint stays in the palette.
TEST(ScreenColor, ThePaletteTintEndsOnceFadedIn)
{
    SCREENCOLOR c = Started(Command(0, 0, 255, 50, 0, 1), 0);
    const std::vector<SEEN> seen = RunColor(c, 200, 1);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.back(), (SEEN{127, 6, 0, 0}));
}

// Each flash fades in over the time and then shows the frame clear for one frame; after the
// last of its repeats the colour is off.
TEST(ScreenColor, FlashesEndAfterTheirRepeats)
{
    SCREENCOLOR c = Started(Command(255, 255, 255, 100, 0, 1, 1, 2));
    const std::vector<SEEN> seen = RunColor(c, 1000);
    const std::vector<SEEN> want = {
        {255, 1, 0, 1}, {212, 2, 0, 1}, {170, 3, 0, 1}, {127, 4, 0, 1}, {85, 5, 0, 1}, {42, 6, 0, 1}, {255, 0, 1, 1},
        {255, 1, 1, 1}, {212, 2, 1, 1}, {170, 3, 1, 1}, {127, 4, 1, 1}, {85, 5, 1, 1}, {42, 6, 1, 1}, {255, 0, 2, 0},
    };
    EXPECT_EQ(seen, want);
    EXPECT_EQ(c.nAlpha, 255) << "what a later restore would start from";

    // The frame between two flashes puts the palette back.
    SCREENCOLOR p = Started(Command(255, 255, 255, 100, 0, 1, 1, 1), 0);
    for (int k = 0; k < 6; k++) EXPECT_EQ(StepScreenColor(p, 0, 1).bPaletteBack, 0);
    EXPECT_EQ(StepScreenColor(p, 0, 1).bPaletteBack, 1);
    EXPECT_EQ(p.bActive, 0);

    // Without a time nothing shows; each frame ends one flash.
    SCREENCOLOR quick = Started(Command(255, 255, 255, 100, 0, 0, 1, 3));
    EXPECT_EQ(RunColor(quick, 100), (std::vector<SEEN>{{255, 0, 1, 1}, {255, 0, 2, 1}, {255, 0, 3, 0}}));
}

// A restore fades the veil it takes back from its alpha up to clear, in its colour, and then ends.
TEST(ScreenColor, ARestoreFadesTheVeilOut)
{
    SCREENCOLOR c = Started(Command(0, 128, 0, 50, 0, 0));
    StepScreenColor(c, 0, 0);
    ASSERT_EQ(c.nAlpha, 127);
    SetScreenColorParams(c, Command(9, 9, 9, 100, 1, 1), 1);
    std::vector<SEEN> seen;
    std::vector<uint8_t> greens;
    while (c.bActive && seen.size() < 100) {
        const SCREENCOLORFRAME f = StepScreenColor(c, 0, 0);
        seen.push_back({f.nAlpha, c.nCounter, c.nRepeatCounter, c.bActive});
        greens.push_back(f.nGreen);
    }
    const std::vector<SEEN> want = {{127, 1, 0, 1}, {148, 2, 0, 1}, {169, 3, 0, 1}, {191, 4, 0, 1},
                                    {212, 5, 0, 1}, {233, 6, 0, 1}, {255, 6, 0, 0}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(greens, std::vector<uint8_t>(7, 128)) << "in the colour taken back";

    // Without a time the veil is gone at once.
    SCREENCOLOR d = Started(Command(0, 0, 0, 50, 0, 0));
    StepScreenColor(d, 0, 0);
    SetScreenColorParams(d, Command(0, 0, 0, 0, 1, 0), 1);
    EXPECT_EQ(RunColor(d, 10), (std::vector<SEEN>{{255, 0, 0, 0}}));
}

// A frozen frame shows the veil as it is and steps nothing.
TEST(ScreenColor, AFrozenFrameStepsNothing)
{
    struct CASE {
        const char* lpWhat;
        cVector<int32_t> command;
        int32_t bRestore;  // the command takes the colour set before it back
        int32_t nAlpha;    // shown by the frozen frames after five frames
    } cases[] = {
        // 255 - 5 / 12 x 153
        {"fading in", Command(1, 2, 3, 60, 0, 2), 0, 191},
        {"flash", Command(1, 2, 3, 60, 0, 2, 1, 2), 0, 191},
        // 5 / 12 x (255 - 102) + 102
        {"restore", Command(1, 2, 3, 60, 1, 2), 1, 165},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        SCREENCOLOR color{};
        if (c.bRestore) {
            color = Started(Command(1, 2, 3, 60, 0, 0));
            StepScreenColor(color, 0, 0);
        }
        SetScreenColorParams(color, c.command, 1);
        for (int k = 0; k < 5; k++) StepScreenColor(color, 0, 0);
        const SCREENCOLOR before = color;
        for (int k = 0; k < 50; k++) EXPECT_EQ(StepScreenColor(color, 1, 0).nAlpha, c.nAlpha);
        EXPECT_EQ(color.nCounter, before.nCounter);
        EXPECT_EQ(color.nCounter, 5);
        EXPECT_EQ(color.nRepeatCounter, before.nRepeatCounter);
        EXPECT_EQ(color.bActive, 1);
    }
}

TEST(ScreenColor, PaletteLevelOfAnAlpha)
{
    EXPECT_EQ(ScreenColorLevel(255), 256) << "clear: the palette itself";
    EXPECT_EQ(ScreenColorLevel(0), 0) << "opaque: the colour";
    EXPECT_EQ(ScreenColorLevel(127), 127);
    EXPECT_EQ(ScreenColorLevel(-5), 0);
    EXPECT_EQ(ScreenColorLevel(999), 256);
}
