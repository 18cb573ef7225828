// The graphic change, base animation set and animation commands without a window: the ranges the
// graphic kind gives, the character the preview draws, the database rows and the new commands.
#include "editor/commands/cmd_look_rules.h"

#include "model/database/database.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "model/palette/chara.h"
#include "tests/editor/commands/cmd_rules_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Goes through GraphicCmdRule kind by kind. Kinds 0 to 3 have the fixed number range 1 to 119,
// while kind 4 takes its upper limit from the count of special bitmaps.
TEST(CmdLookRulesTest, TheGraphicKindSetsTheRangesTheShiftAndTheChooser)
{
    struct CASE {
        int32_t nKind, nSpecials;
        int32_t nNumberMax;
        bool bShift;
        int32_t nShiftMin, nShiftMax;
        bool bList;
    };
    // For kind 4 the limit is the count less one, as entry 0 is not offered: 3 gives 2 and 200
    // gives 199. With a single record that would be 0, below the minimum, so the limit stays at 1.
    const CASE cases[] = {
        {0, 3, 119, false, 0, 0, true},    {1, 3, 119, true, -19, 19, true},  {2, 3, 119, false, 0, 0, true},
        {3, 3, 119, false, 0, 0, true},    {4, 3, 2, true, -239, 239, false}, {4, 1, 1, true, -239, 239, false},
        {4, 200, 199, true, -239, 239, false},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nKind) + " with " + std::to_string(t.nSpecials));
        const GRAPHICKINDRULE r = GraphicCmdRule(t.nKind, t.nSpecials);
        EXPECT_EQ(r.nGraphicMin, 1);
        EXPECT_EQ(r.nGraphicMax, t.nNumberMax);
        EXPECT_EQ(r.bFrameEnabled, t.bShift);
        // The shift range is compared only where the shift is enabled; the zeros in the other rows
        // are not checked.
        if (t.bShift) {
            EXPECT_EQ(r.nFrameMin, t.nShiftMin);
            EXPECT_EQ(r.nFrameMax, t.nShiftMax);
        }
        EXPECT_EQ(r.bChooserEnabled, t.bList);
    }
}

// The preview's character: the record defaults but for the shown graphic and the looks that would
// move its picture (facing, mark, flight, invincibility, block).
TEST(CmdLookRulesTest, ThePreviewDrawsADefaultCharacterWithTheShownGraphic)
{
    // A shift of -30 fits kind 4, whose range reaches -239, but would be outside the 19 either way
    // of kind 1.
    const cEdChara c = GraphicCmdPreviewChara(4, 2, -30);
    EXPECT_EQ(c.m_nGraphicKind, 4);
    EXPECT_EQ(c.m_nGraphic, 2);
    EXPECT_EQ(c.m_nGraphicShift, -30);
    // These five are checked by value as well as through the comparison below, which alone would
    // still pass if the record's own defaults changed.
    EXPECT_EQ(c.m_bFaceRight, 0);
    EXPECT_EQ(c.m_nMarkShow, 0);
    EXPECT_EQ(c.m_nFlight, 0);
    EXPECT_EQ(c.m_nInvincible, 0);
    EXPECT_EQ(c.m_bBlock, 0);
    cEdChara expected;
    expected.m_nGraphicKind = 4;
    expected.m_nGraphic = 2;
    expected.m_nGraphicShift = -30;
    EXPECT_TRUE(c == expected) << "everything else as a new character";
}

// Row and entry differ between the two lists: set row 0 is entry 0, but animation row 0 is entry
// 1, so "無" never appears and the numbering still starts at 001.
TEST(CmdLookRulesTest, TheSetsAreNumberedFromOneAndTheAnimationsStartAtEntryOne)
{
    cEdDatabase db;
    // Both lists are emptied first, so the expected rows depend on the names added here and not on
    // what a new database holds.
    db.m_vAnimeSet.clear();
    db.m_vAnime.clear();
    for (const char* lpName : {"基本", "飛行"}) {
        cEdAnimeSet s;
        s.m_strName = lpName;
        db.m_vAnimeSet.push_back(s);
    }
    for (const char* lpName : {"無", "歩く", "走る"}) {
        cEdAnime a;
        a.m_strName = lpName;
        db.m_vAnime.push_back(a);
    }
    std::vector<std::string> vSets, vAnimes;
    MakeAnimeSetCmdNames(vSets, db);
    MakeAnimeRunNames(vAnimes, db);
    EXPECT_EQ(vSets, (std::vector<std::string>{"001 基本", "002 飛行"}));
    EXPECT_EQ(vAnimes, (std::vector<std::string>{"001 歩く", "002 走る"}));
}

// For characters and items alike: no time, parallel, and the kind's first values.
TEST(CmdLookRulesTest, NewCommandsTakeNoTimeRunInParallelAndStartOnTheirFirstEntries)
{
    struct CASE {
        int8_t nOwner, nKind;
        void (*pfnDefaults)(cEdCommand&);
        std::vector<int32_t> vParams;
    };
    const CASE cases[] = {
        {CMD_OWNER_CHARA, CMD_GRAPHIC, SetNewGraphicCmdDefaults, {1, 1, 0}},
        {CMD_OWNER_ITEM, 10, SetNewGraphicCmdDefaults, {1, 1, 0}},
        {CMD_OWNER_CHARA, CMD_ANIME_SET, SetNewAnimeSetCmdDefaults, {0}},
        {CMD_OWNER_ITEM, 11, SetNewAnimeSetCmdDefaults, {0}},
        {CMD_OWNER_CHARA, CMD_ANIME, SetNewAnimeRunCmdDefaults, {1}},
        {CMD_OWNER_ITEM, 12, SetNewAnimeRunCmdDefaults, {1}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nOwner) + "/" + std::to_string(t.nKind));
        cEdCommand c;
        c.m_nOwner = t.nOwner;
        c.m_nKind = t.nKind;
        // The fields start at values the defaults must change (40 and 0) or must leave alone (3),
        // so a function that did nothing would fail.
        c.m_nTime = 40;
        c.m_bParallel = 0;
        c.m_nAnime = 3;
        // Owner and kind are set before this call because the parameter count depends on them. The
        // -5 filling would show up in the comparison if a default left a parameter unwritten.
        c.m_ParamList.resize(c.KindParamCount(), -5);
        t.pfnDefaults(c);
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_bParallel, 1);
        EXPECT_EQ(Params(c), t.vParams);
        EXPECT_EQ(c.m_nAnime, 3) << "the command's own animation is not this kind's";
    }
}

}  // namespace
