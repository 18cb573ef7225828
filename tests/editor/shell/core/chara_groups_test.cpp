// The character group window's decisions without a window: which boxes the characters of a stage
// press, the box of each group number, where the window opens and when it is visible.
#include "editor/shell/chara_groups.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/support/test_support.h"

#include <set>
#include <vector>

namespace {

struct PLACED {
    int32_t x, y;
    int8_t bHasGroup;
    int16_t nGroup;
};

// The boxes pressed for the layer, by id.
std::set<int> PressedBoxes(const cEdCharaList& vLayer)
{
    // The result has one flag for each group number. Turning it into a set of box ids lets a case
    // be compared whole, with no extra box allowed.
    const CHARAGROUPS used = FindUsedCharaGroups(vLayer);
    std::set<int> ids;
    for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++)
        if (used[static_cast<size_t>(g)]) ids.insert(CharaGroupBoxId(g));
    return ids;
}

class CharaGroupsTest : public ::testing::Test {
protected:
    // Also called by hand before each case of the table, to empty the stage again. With 40 x 20
    // cells (39, 19) is the last cell, and a case there checks that the scan reaches the end.
    void SetUp() override
    {
        m_stage.SetDefault();
        m_stage.SetSize(40, 20, 0, 0);
    }
    void Place(const PLACED& p)
    {
        cEdChara& cell = m_stage.m_vChara[static_cast<size_t>(m_stage.CellIndex(p.x, p.y))];
        // The same in every placed character, so the cases differ in position and group fields
        // alone.
        cell.m_nGraphic = 5;
        cell.m_nControl = 1;
        cell.m_bHasGroup = p.bHasGroup;
        cell.m_nGroup = p.nGroup;
    }

    cEdStage m_stage;
};

TEST_F(CharaGroupsTest, CharactersPressTheBoxesOfTheirGroupsOnly)
{
    struct CASE {
        const char* lpName;
        std::vector<PLACED> placed;
        std::set<int> pressed;
    };
    const CASE cases[] = {
        {"groups 0, 30 and 59", {{1, 1, 1, 0}, {20, 10, 1, 30}, {39, 19, 1, 59}}, {1453, 1442, 1472}},
        {"a clear group flag marks nothing", {{3, 3, 0, 7}, {4, 3, 0, 0}}, {}},
        {"clear flag beside a set one", {{3, 3, 0, 7}, {5, 3, 1, 8}}, {1420}},
        {"numbers outside 0..59 mark nothing", {{2, 2, 1, 60}, {2, 3, 1, -1}, {2, 4, 1, 1000}}, {}},
        {"one group from many characters", {{0, 0, 1, 12}, {10, 0, 1, 12}, {0, 19, 1, 12}}, {1424}},
        {"the ends of the two id runs", {{0, 0, 1, 1}, {1, 0, 1, 40}, {2, 0, 1, 41}}, {1413, 1452, 1454}},
        {"no characters", {}, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        SetUp();
        for (const PLACED& p : c.placed) Place(p);
        EXPECT_EQ(PressedBoxes(m_stage.m_vChara), c.pressed);
    }
}

// Groups 1 to 40 have box 1412 + group and groups 41 to 59 have 1413 + group, because 1453 between
// the two runs belongs to group 0: 40 gives 1452 and 41 gives 1454. A number outside 0..59 gives
// 0, which is no box.
TEST_F(CharaGroupsTest, EveryGroupHasItsOwnBoxAndOtherNumbersNone)
{
    struct CASE {
        int32_t nGroup;
        int nId;
    };
    const CASE cases[] = {{0, 1453}, {1, 1413}, {2, 1414}, {30, 1442}, {40, 1452},
                          {41, 1454}, {59, 1472}, {60, 0},  {-1, 0}};
    for (const CASE& c : cases) EXPECT_EQ(CharaGroupBoxId(c.nGroup), c.nId) << "group " << c.nGroup;
    // The 60 boxes are 1413 .. 1472, each once.
    std::set<int> ids;
    for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++) ids.insert(CharaGroupBoxId(g));
    // 60 different ids with 1413 as the lowest and 1472 as the highest leave no gap, since that
    // range holds exactly 60 numbers.
    ASSERT_EQ(ids.size(), 60u);
    EXPECT_EQ(*ids.begin(), 1413);
    EXPECT_EQ(*ids.rbegin(), 1472);
}

// A place still at its defaults opens the window 8 to the right of the given point and 80 above
// it: (300, 200) gives (308, 120). Once a placement is set, its first two numbers are used and the
// point is ignored.
TEST(CharaGroupWndRulesTest, OpensAtItsPlacementElseBesideTheStageEditor)
{
    cEdWindowPlace place;
    place.SetDefault();
    int32_t x = 0, y = 0;
    CharaGroupWndPos(place, 300, 200, x, y);
    EXPECT_EQ(x, 308);
    EXPECT_EQ(y, 120);
    place.SetPlacement(17, 23, 400, 60);
    CharaGroupWndPos(place, 300, 200, x, y);
    EXPECT_EQ(x, 17);
    EXPECT_EQ(y, 23);
}

TEST(CharaGroupWndRulesTest, VisibleWithAStageOnTheCharacterLayerWhileSwitchedOn)
{
    struct CASE {
        int32_t bOpen, nLayer, bShown;
        bool bVisible;
    };
    const CASE cases[] = {
        {1, 1, 1, true}, {0, 1, 1, false}, {1, 0, 1, false}, {1, 2, 1, false}, {1, 1, 0, false},
    };
    for (const CASE& c : cases) {
        cStageEditState state;
        cEditConfig config;
        state.m_bStageOpen = c.bOpen;
        state.m_nLayer = c.nLayer;
        config.m_Place[PLACE_CHARA_GROUP].m_bShown = c.bShown;
        // The palette windows' switches do not count.
        config.m_Place[PLACE_COMMON_CHARA].m_bShown = !c.bShown;
        // Both get the opposite of the window's own switch, so reading one of them by mistake
        // would give a wrong result in the first case.
        config.m_Place[PLACE_STAGE_CHARA].m_bShown = !c.bShown;
        EXPECT_EQ(CharaGroupWndVisible(state, config), c.bVisible)
            << "open " << c.bOpen << " layer " << c.nLayer << " shown " << c.bShown;
    }
}

}  // namespace
