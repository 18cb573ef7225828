// The wait, facing and jump commands without a window: which jump controls the jump type enables
// and the values a new command of each kind starts with.
#include "editor/commands/cmd_basic_rules.h"

#include "editor/commands/cmd_ctrl_ids.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"
#include "tests/editor/commands/cmd_rules_checks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A command of the kind with its parameters sized to the kind, as the dialog has it when the kind's
// defaults are written, every field set to something no default writes.
cEdCommand SizedBasicCommand(int8_t nKind)
{
    cEdCommand c;
    c.m_nKind = nKind;
    c.m_nTime = 55;
    c.m_nTimePerClone = 3;
    c.m_nSound = 2;
    c.m_nAnime = 4;
    c.m_ParamList.resize(c.KindParamCount(), -9);
    return c;
}

// Rows 0 and 1 disable the speeds and the lowest jump (edits and up-downs); row 2 enables them;
// the highest jump's height, the type and the shared controls stay enabled whatever the row.
TEST(CmdBasicRulesTest, TheJumpTypeEnablesTheSpeedsAndTheLowestJumpOnlyByInertia)
{
    const uint16_t kFollow[] = {IDC_JUMP_MAX_SPEED, IDC_JUMP_MAX_SPEED_SPIN, IDC_JUMP_MIN_SPEED,
                                IDC_JUMP_MIN_SPEED_SPIN, IDC_JUMP_MIN_HEIGHT, IDC_JUMP_MIN_HEIGHT_SPIN};
    const uint16_t kAlways[] = {IDC_JUMP_MAX_HEIGHT,     IDC_JUMP_MAX_HEIGHT_SPIN, IDC_JUMP_TYPE, IDC_CMD_ANIME,
                                IDC_CMD_SOUND,           IDC_CMD_SOUND_ON_SCREEN,  IDC_CMD_OK,    IDC_CMD_CANCEL};
    struct CASE {
        int32_t nType;
        bool bFollowEnabled;
    };
    for (const CASE& t : {CASE{0, false}, CASE{1, false}, CASE{2, true}, CASE{3, false}, CASE{-1, false}}) {
        SCOPED_TRACE(t.nType);
        for (uint16_t nId : kFollow) EXPECT_EQ(IsJumpCtrlEnabled(t.nType, nId), t.bFollowEnabled) << nId;
        for (uint16_t nId : kAlways) EXPECT_TRUE(IsJumpCtrlEnabled(t.nType, nId)) << nId;
    }
    EXPECT_STREQ(JumpTypeNames[JUMP_TYPE_BY_SPEED], "慣性移動速度に応じて高さを決定(主人公のみ有効)");
}

// The four value edits bind parameters 1 to 4 once each; speeds 0 to 200, heights 1 to 20.
TEST(CmdBasicRulesTest, TheJumpEditsCoverTheirParametersWithTheirRanges)
{
    std::set<int32_t> params;
    for (const JUMPEDITROW& row : JumpEditRows) {
        SCOPED_TRACE(row.nEditId);
        params.insert(row.nParam);
        const bool bSpeed = row.nParam == PARAM_JUMP_MAX_SPEED || row.nParam == PARAM_JUMP_MIN_SPEED;
        EXPECT_EQ(row.nMin, bSpeed ? 0 : 1);
        EXPECT_EQ(row.nMax, bSpeed ? 200 : 20);
        EXPECT_EQ(row.nSpinId, row.nEditId + 1);
    }
    EXPECT_EQ(params, (std::set<int32_t>{PARAM_JUMP_MAX_SPEED, PARAM_JUMP_MAX_HEIGHT, PARAM_JUMP_MIN_SPEED,
                                         PARAM_JUMP_MIN_HEIGHT}));
}

// What a new command of each kind holds; every field the kind does not default stays as it was.
TEST(CmdBasicRulesTest, ANewCommandStartsWithItsKindsDefaults)
{
    struct CASE {
        int8_t nKind;
        void (*pfnDefaults)(cEdCommand&);
        int8_t bParallel;
        std::vector<int32_t> params;
    };
    const CASE cases[] = {
        {CMD_WAIT, SetNewWaitDefaults, 0, {}},
        {CMD_DIRECTION, SetNewDirectionDefaults, 0, {5}},
        {CMD_JUMP, SetNewJumpDefaults, 1, {0, 100, 7, 0, 4}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(static_cast<int>(t.nKind));
        cEdCommand c = SizedBasicCommand(t.nKind);
        ASSERT_EQ(c.m_ParamList.Count(), static_cast<int32_t>(t.params.size()));
        t.pfnDefaults(c);
        EXPECT_EQ(c.m_nTime, 1);
        EXPECT_EQ(c.m_bParallel, t.bParallel);
        EXPECT_EQ(Params(c), t.params);
        EXPECT_EQ(c.m_nTimePerClone, 3);
        EXPECT_EQ(c.m_nSound, 2);
        EXPECT_EQ(c.m_nAnime, 4);
        EXPECT_FALSE(c.m_spMove) << "these kinds need no movement record";
    }
    EXPECT_STREQ(FacingNames[5], "最後にブロックが当たった方の逆を向く");
}

// The jump's defaults lie inside their edits' ranges, so OK stores them as they are.
TEST(CmdBasicRulesTest, TheJumpDefaultsLieInsideTheirRanges)
{
    cEdCommand c = SizedBasicCommand(CMD_JUMP);
    SetNewJumpDefaults(c);
    for (const JUMPEDITROW& row : JumpEditRows) {
        SCOPED_TRACE(row.nEditId);
        EXPECT_GE(c.m_ParamList[row.nParam], row.nMin);
        EXPECT_LE(c.m_ParamList[row.nParam], row.nMax);
    }
}

// A command whose list is shorter than its kind wants (not sized yet) gets what fits and no more.
TEST(CmdBasicRulesTest, DefaultsWriteOnlyTheParametersThereAre)
{
    cEdCommand c;
    c.m_ParamList.resize(2, -9);
    SetNewJumpDefaults(c);
    EXPECT_EQ(Params(c), (std::vector<int32_t>{0, 100}));
    cEdCommand d;
    SetNewDirectionDefaults(d);
    EXPECT_EQ(d.m_ParamList.Count(), 0);
    EXPECT_EQ(d.m_nTime, 1);
}

}  // namespace
