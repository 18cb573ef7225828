// The stage settings' figures: the cells hidden beyond the scroll limits, the memory estimate of
// a new size with the undo steps it leaves room for, and the apply's size change with its memory
// check and the least size.
#include "editor/shell/stage_settings_calc.h"

#include "editor/shell/stage_undo.h"
#include "model/stage/stage.h"
#include "model/stage/stage_parts.h"
#include "tests/editor/shell/core/project_fixture.h"
#include "tests/support/test_support.h"

#include <string>

namespace {

TEST(StageSettingsCalc, HiddenWidthsBeyondEachLimit)
{
    struct CASE {
        int32_t w, h, left, right, top, bottom;
        HIDDENWIDTHS want;
    } cases[] = {
        {40, 15, 30, 39, 0, 14, {20, 0, 0, 0}},    // a left limit past the last screen counts as W - 20
        {40, 15, 5, 30, 0, 14, {5, 9, 0, 0}},      // nine columns right of column 30
        {100, 40, 0, 200, 30, 20, {0, 0, 25, 19}},  // the right limit past the stage; top as far as H - 15
        {20, 15, 0, 19, 0, 14, {0, 0, 0, 0}},      // the least stage hides nothing
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const HIDDENWIDTHS h = CalcHiddenWidths(c.w, c.h, c.left, c.right, c.top, c.bottom);
        EXPECT_EQ(h.nLeft, c.want.nLeft);
        EXPECT_EQ(h.nRight, c.want.nRight);
        EXPECT_EQ(h.nTop, c.want.nTop);
        EXPECT_EQ(h.nBottom, c.want.nBottom);
    }
}

TEST(StageSettingsCalc, MemoryEstimateAndTheUndoStepsThatFit)
{
    const uint64_t S40 = UndoSnapshotSize(40, 20), S20 = UndoSnapshotSize(20, 15);
    ASSERT_GT(S40, 0u);
    // Free memory for exactly three more snapshots of 40 x 20 beyond the two the rule keeps back.
    const uint64_t nFree = 5 * S40 - S20;
    MEMORYESTIMATE e = CalcMemoryEstimate(40, 20, 20, 15, nFree, 9);
    // The three steps that fit take an undo and a redo slot each beside the stage's own layers.
    EXPECT_EQ(e.nConsumption, 7 * LayerSetBytes(40, 20));
    EXPECT_EQ(e.nLimit, 5 * S40);
    EXPECT_EQ(e.nPossible, 3);
    char sz[64];
    std::snprintf(sz, sizeof sz, "%9llu KB\r\n%9llu KB\r\n",
                  static_cast<unsigned long long>(7 * LayerSetBytes(40, 20) / 1024),
                  static_cast<unsigned long long>(5 * S40 / 1024));
    EXPECT_EQ(e.strFigures, sz);
    EXPECT_EQ(e.strNote, "※元に戻せる回数 9 → 3");
    // as many steps as the setting, or more: no note
    EXPECT_EQ(CalcMemoryEstimate(40, 20, 20, 15, nFree, 3).strNote, "");
    // less than the two snapshots: none fit
    e = CalcMemoryEstimate(512, 512, 20, 15, 0, 2);
    EXPECT_EQ(e.nPossible, 0);
    EXPECT_EQ(e.strNote, "※元に戻せる回数 2 → 0");
    // While a side reads 0 nothing is consumed and no step count is named.
    for (int32_t w : {0, -3}) {
        e = CalcMemoryEstimate(w, 20, 20, 15, 1 << 20, 9);
        EXPECT_EQ(e.nConsumption, 0u);
        EXPECT_EQ(e.nPossible, -1);
        EXPECT_EQ(e.strNote, "");
        EXPECT_NE(e.strFigures.find("        0 KB\r\n"), std::string::npos) << e.strFigures;
    }
    // Figures beyond 32 bits are shown in full.
    e = CalcMemoryEstimate(20, 15, 20, 15, uint64_t(8) << 40, 9);
    EXPECT_NE(e.strFigures.find(std::to_string((uint64_t(8) << 40) / 1024 + S20 / 1024)), std::string::npos)
        << e.strFigures;
}

TEST(StageSettingsCalc, TheConsumptionIsWhatTheSizeChangeHoldsAtItsMost)
{
    const uint64_t L512 = LayerSetBytes(512, 512), L20 = LayerSetBytes(20, 15), L40 = LayerSetBytes(40, 20);
    const uint64_t nPlenty = uint64_t(1) << 50;
    // Memory for exactly two steps of 512 x 512 by the undo rule (two snapshots kept back).
    const uint64_t nTwoSteps = 4 * UndoSnapshotSize(512, 512) - UndoSnapshotSize(20, 15);
    struct CASE {
        const char* lpName;
        int32_t nNewW, nNewH, nW, nH;
        uint64_t nFree;
        int32_t nUndo;
        uint64_t nWant;
    } cases[] = {
        {"no undo: the old and the new layers while the cells are copied", 512, 512, 20, 15, nPlenty, 0, L512 + L20},
        {"one step: the stage, an undo and a redo slot", 512, 512, 20, 15, nPlenty, 1, 3 * L512},
        {"nine steps", 512, 512, 20, 15, nPlenty, 9, 19 * L512},
        {"nine steps asked, two fit", 512, 512, 20, 15, nTwoSteps, 9, 5 * L512},
        {"no step fits", 512, 512, 20, 15, 0, 9, L512 + L20},
        {"shrinking with one step: the old layers dominate", 20, 15, 512, 512, nPlenty, 1, L512 + L20},
        {"the same pitch: 40 and 64 wide", 64, 20, 40, 20, nPlenty, 2, 5 * L40},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        EXPECT_EQ(CalcMemoryEstimate(c.nNewW, c.nNewH, c.nW, c.nH, c.nFree, c.nUndo).nConsumption, c.nWant);
    }
}

TEST(StageSettingsCalc, TheLayersTakeNoMoreThanTheUndoRuleReckons)
{
    // The pitch, not the width, decides.
    EXPECT_EQ(LayerSetBytes(257, 10), LayerSetBytes(512, 10));
    EXPECT_LT(LayerSetBytes(256, 10), LayerSetBytes(257, 10));
    EXPECT_EQ(LayerSetBytes(512, 512), 512 * 512 * LayerSetBytes(1, 1));
    EXPECT_EQ(LayerSetBytes(0, 15), 0u);
    EXPECT_EQ(LayerSetBytes(20, -1), 0u);
    // A cell holds the three entries and their flags at least ...
    const cEdBlock block;
    const cEdChara chara;
    const cEdItem item;
    EXPECT_GE(LayerSetBytes(1, 1), sizeof block + sizeof chara + sizeof item + block.m_bbInherit.capacity() +
                                       chara.m_bbInherit.capacity() + item.m_bbInherit.capacity());
    // ... and the undo rule, which arms the slots by its own snapshot figure, never counts less.
    EXPECT_LE(LayerSetBytes(1, 1), UndoSnapshotSize(1, 1));
}

class StageSizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProjectGlobals();
        ASSERT_EQ(m_stage.SetSize(40, 15, 0, 0), 1);
    }
    void TearDown() override { ResetProjectGlobals(); }
    cEdStage m_stage;
};

TEST_F(StageSizeTest, TheLeastSizeTheSameSizeAndShrinking)
{
    struct CASE {
        int32_t w, h;
        uint64_t nFree;
        int nWant;
        int32_t wWant, hWant;
    } cases[] = {
        {40, 15, 0, STAGESIZE_UNCHANGED, 40, 15},
        {40, 3, 0, STAGESIZE_UNCHANGED, 40, 15},  // below the least height: the stage's own
        {19, 15, 0, STAGESIZE_CHANGE, 20, 15},    // shrinking needs no memory
        {30, 15, 0, STAGESIZE_CHANGE, 30, 15},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        int32_t w = c.w, h = c.h;
        EXPECT_EQ(CheckStageSize(m_stage, w, h, c.nFree), c.nWant);
        EXPECT_EQ(w, c.wWant);
        EXPECT_EQ(h, c.hWant);
    }
    EXPECT_EQ(m_stage.m_nWidth, 40);  // the check changes nothing
}

TEST_F(StageSizeTest, GrowingNeedsTwoSnapshotsOfFreeMemory)
{
    const uint64_t nNeed = 2 * UndoSnapshotSize(60, 15);
    int32_t w = 60, h = 15;
    EXPECT_EQ(CheckStageSize(m_stage, w, h, nNeed - 1), STAGESIZE_NO_MEMORY);
    EXPECT_EQ(CheckStageSize(m_stage, w, h, nNeed), STAGESIZE_CHANGE);
    // taller but narrower is growing too
    w = 30;
    h = 40;
    EXPECT_EQ(CheckStageSize(m_stage, w, h, 0), STAGESIZE_NO_MEMORY);
    EXPECT_EQ(CheckStageSize(m_stage, w, h, 2 * UndoSnapshotSize(30, 40)), STAGESIZE_CHANGE);
}

TEST(StageSettingsCalc, BackgroundRows)
{
    cEdStageBack back;
    back.m_bShowFirst = 1;
    back.m_strFileName = "bmp\\back\\sky.bmp";
    std::string text;
    StageBackRowText(text, 0, back);
    EXPECT_EQ(text, "○ bmp\\back\\sky.bmp");
    back.m_bShowFirst = 0;
    back.m_bFillColor = 1;
    back.m_nColor = 20;
    StageBackRowText(text, 3, back);
    EXPECT_EQ(text, "‐ 色番号20");
}

}  // namespace
