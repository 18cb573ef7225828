#include "editor/entries/cond_chooser_table.h"

#include "model/flow/condition.h"

#include <gtest/gtest.h>

// Every kind 1..7 has its own button and dialog, and buttons lead back to their kinds.
TEST(CondChooserTable, KindsButtonsAndDialogsMatch)
{
    struct Row {
        int32_t nKind;
        uint16_t nButton, nDlg;
    };
    const Row rows[] = {{COND_COMMON_VAR, 1267, 196}, {COND_STAGE_VAR, 1268, 197}, {COND_CHARA_VAR, 1269, 218},
                        {COND_STATUS, 1270, 269},     {COND_STATUS2, 1271, 274},   {COND_STATE, 1272, 275},
                        {COND_DISTANCE, 1273, 219}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nKind);
        EXPECT_EQ(CondChooserEntry(row.nKind).nButtonId, row.nButton);
        EXPECT_EQ(CondChooserEntry(row.nKind).nDlgId, row.nDlg);
        EXPECT_EQ(CondKindOfButton(row.nButton), row.nKind);
    }
}

// Kinds a file may hold outside 1..7 reach no table row beyond the eight and open nothing: the
// chooser shows its buttons as for kind 0.
TEST(CondChooserTable, KindsOutsideTheTableHaveNoButton)
{
    for (int32_t nKind : {0, -1, 8, 127, -128}) {
        SCOPED_TRACE(nKind);
        EXPECT_EQ(CondChooserEntry(nKind).nButtonId, 0);
        EXPECT_EQ(CondChooserEntry(nKind).nDlgId, 0);
    }
    for (uint16_t nId : {uint16_t(0), uint16_t(1266), uint16_t(1274), uint16_t(1000)}) EXPECT_EQ(CondKindOfButton(nId), 0);
}

TEST(CondChooserTable, DistanceButtonFollowsFlowFlagAndLayer)
{
    struct Row {
        int32_t bFlow, nLayer;
        bool bAllowed;
    };
    const Row rows[] = {{1, 0, true}, {1, 1, true}, {1, 2, true}, {0, 1, true}, {0, 0, false}, {0, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bFlow << "/" << row.nLayer);
        EXPECT_EQ(IsDistanceCondAllowed(row.bFlow, row.nLayer), row.bAllowed);
    }
}
