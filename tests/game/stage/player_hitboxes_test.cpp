// The player's hit boxes drawn over it, read back from the null backend's record of draws: which
// boxes show, where, filled or outlined, in which order and with which cycling colour.
#include "game/media/null/null_media.h"
#include "game/media/surface_ops.h"
#include "tests/game/stage/player_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DRAW {
    std::string function;
    int32_t x, y, w, h;
    uint32_t dwColor;
    int32_t nThickness;
    bool operator==(const DRAW& o) const
    {
        return function == o.function && x == o.x && y == o.y && w == o.w && h == o.h && dwColor == o.dwColor &&
               nThickness == o.nThickness;
    }
};

void PrintTo(const DRAW& d, std::ostream* os)
{
    *os << d.function << " (" << d.x << ", " << d.y << ", " << d.w << " x " << d.h << ") colour " << d.dwColor
        << " thickness " << d.nThickness;
}

class PlayerHitBoxes : public PlayerFixture {
protected:
    PlayerHitBoxes() { DDNullInit(nullptr, 0); }
    ~PlayerHitBoxes() override
    {
        DDNullUnInit();
        DDNullSetScreenMode(1, 32);
    }

    static void ShowRow(int32_t nRow, int32_t nMode, int32_t nColour)
    {
        g_PlayStage.m_anPlayerHitShow[nRow] = nMode;
        g_PlayStage.m_anPlayerHitColor[nRow] = nColour;
    }

    // The walking player (box 20 x 28, its picture 6 dots left of and 4 dots above the box) whose
    // box's top-left is at (100, 50) on screen.
    cPlayer& OnScreen()
    {
        cPlayer& p = SetUpPlayer(PlayerEntry());
        p.m_dX = 1000;
        p.m_dY = 600;
        scene.m_ScrollX.m_dPos = 900;
        scene.m_ScrollY.m_dPos = 550;
        p.CalcScreenRectCamera();
        return p;
    }

    static bool IsBox(const DDNULLCALL& c) { return c.function == "DDFillSurface" || c.function == "DDFrameRect"; }

    // The boxes drawn since the last look, after the player's own picture (which comes first).
    static std::vector<DRAW> Drawn()
    {
        std::vector<DRAW> v;
        const std::vector<DDNULLCALL> calls = DDNullCalls();
        bool bPicture = false;
        for (const DDNULLCALL& c : calls) {
            EXPECT_EQ(c.lpDest, &BackBuffer);
            if (!IsBox(c)) {
                EXPECT_TRUE(v.empty()) << "the picture before the boxes";
                bPicture = true;
                continue;
            }
            v.push_back({c.function, c.x, c.y, c.w, c.h, c.dwValue, c.nParam});
        }
        EXPECT_TRUE(bPicture) << "the player's picture is drawn";
        DDNullClearCalls();
        return v;
    }

private:
};

TEST_F(PlayerHitBoxes, OnlyThePlayerIsDrawnWhenEveryRowIsHidden)
{
    cPlayer& p = OnScreen();
    p.DrawHitBoxes(&BackBuffer, 0);
    EXPECT_TRUE(Drawn().empty());
    for (const HITBOX& b : p.m_vHitBoxes) EXPECT_EQ(b.nCounter, 0);
}

TEST_F(PlayerHitBoxes, ShownBoxesSitOnTheirAreasFilledOrOutlinedLargestFirst)
{
    ShowRow(HIT_SHOW_BLOCK, 1, 0);  // "表示する", "赤"
    ShowRow(HIT_SHOW_CHARA, 2, 1);  // "枠のみ表示", "緑"
    ShowRow(HIT_SHOW_ITEM, 2, 2);
    ShowRow(HIT_SHOW_SHOT, 1, 3);
    cPlayer& p = OnScreen();
    p.DrawHitBoxes(&BackBuffer, 0);
    // Areas: item 900, box 560, body 416, shot 168. The box against blocks is at (100, 50), the
    // areas at their offsets from it.
    const std::vector<DRAW> expected = {
        {"DDFrameRect", 95, 47, 30, 30, 216, 1},
        {"DDFillSurface", 100, 50, 20, 28, 208, 0},
        {"DDFrameRect", 102, 52, 16, 26, 212, 1},
        {"DDFillSurface", 104, 55, 12, 14, 220, 0},
    };
    EXPECT_EQ(Drawn(), expected);
    EXPECT_EQ(p.m_vHitBoxes[0].nX, 95);
    EXPECT_EQ(p.m_vHitBoxes[0].nY, 47);
}

TEST_F(PlayerHitBoxes, BoxesOfEqualAreaDrawInTheOrderBlockItemBodyShot)
{
    SetRange(PLAYER_HIT_WALK_BLOCK, 10, 40, 1);
    SetRange(PLAYER_HIT_WALK_CHARA, 40, 10, 1);
    SetRange(PLAYER_HIT_SHOT, 8, 50);
    SetRange(PLAYER_HIT_ITEM, 20, 20);
    ShowRow(HIT_SHOW_BLOCK, 1, 0);
    ShowRow(HIT_SHOW_CHARA, 1, 1);
    ShowRow(HIT_SHOW_SHOT, 1, 2);
    ShowRow(HIT_SHOW_ITEM, 1, 3);
    cPlayer& p = OnScreen();
    p.DrawHitBoxes(&BackBuffer, 0);
    std::vector<uint32_t> colours;
    std::vector<int32_t> widths;
    for (const DRAW& d : Drawn()) {
        colours.push_back(d.dwColor);
        widths.push_back(d.w);
    }
    EXPECT_EQ(colours, (std::vector<uint32_t>{208, 220, 212, 216}));
    EXPECT_EQ(widths, (std::vector<int32_t>{10, 20, 40, 8}));
}

TEST_F(PlayerHitBoxes, TheColourRunsThroughFourNeighboursExceptOnEightBitScreens)
{
    ShowRow(HIT_SHOW_BLOCK, 2, 4);  // "赤紫": palette colours 224 to 227
    for (int32_t nBpp : {32, 16, 8}) {
        SCOPED_TRACE(testing::Message() << nBpp << " bits");
        DDNullSetScreenMode(0, nBpp);
        cPlayer& p = OnScreen();
        std::vector<uint32_t> colours;
        for (int32_t i = 0; i < 40; i++) {
            p.DrawHitBoxes(&BackBuffer, 0);
            const std::vector<DRAW> d = Drawn();
            ASSERT_EQ(d.size(), 1u);
            colours.push_back(d[0].dwColor);
        }
        for (int32_t i = 0; i < 40; i++) {
            const uint32_t c = nBpp == 8 ? 224 : 224 + (i % 32) / 8;
            EXPECT_EQ(colours[i], c) << "draw " << i;
        }
        // Hidden boxes keep their counters.
        for (const HITBOX& b : p.m_vHitBoxes)
            EXPECT_EQ(b.nCounter, b.nKind == HITBOX_BLOCK ? 40 % 32 : 0);
    }
}

}  // namespace
