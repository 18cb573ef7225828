// The change-handler tables: which notification of which control kind counts as a change.
#include "base/change_notify.h"
#include "base/dlg_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChangeNotify, KindsAndCodes)
{
    struct ROW {
        int32_t nKind;
        uint32_t nCode;
        bool bMatch;
    };
    const ROW rows[] = {
        {CTRL_BUTTON, 0, true},          {CTRL_BUTTON, 1, false},        {CTRL_CHECK, 0, true},
        {CTRL_CHECK, 5, false},          {CTRL_EDITVAL, 0x300, true},    {CTRL_EDITVAL, 0x400, false},
        {CTRL_EDITTEXT, 0x300, true},    {CTRL_EDITTEXT, 0x400, false},  // EN_CHANGE, not EN_UPDATE
        {CTRL_COMBO, 1, true},           {CTRL_COMBO, 0, false},         {CTRL_LIST, 1, true},
        {CTRL_LIST, 5, false},           {CTRL_BITMAP, 0, false},        {CTRL_BITMAP, 1, false},
        {CTRL_STATIC, 0, false},         {CTRL_SLIDER, 1, false},
    };
    for (const ROW& r : rows) {
        // Packed as in WM_COMMAND: the code in the high word, the control id in the low word. Code
        // 0x300 with id 1234 (0x4D2) gives 0x030004D2.
        const uintptr_t wParam = (uintptr_t(r.nCode) << 16) | 1234;
        EXPECT_EQ(IsChangeNotify(r.nKind, 1234, wParam), r.bMatch) << r.nKind << " " << r.nCode;
        // Another id must fail even in the rows whose kind and code match.
        EXPECT_FALSE(IsChangeNotify(r.nKind, 1235, wParam));
    }
}

struct cHandlerDlg {
    std::vector<std::string> calls;
    void OnName() { calls.push_back("name"); }
    void OnKind() { calls.push_back("kind"); }
    void OnKindAgain() { calls.push_back("kind again"); }
};

TEST(ChangeNotify, FirstMatchingHandler)
{
    // The two combo rows share kind and id, so only table order can decide between them.
    static const CHANGEHANDLER<cHandlerDlg> table[] = {
        {CTRL_EDITTEXT, 1002, &cHandlerDlg::OnName},
        {CTRL_COMBO, 1003, &cHandlerDlg::OnKind},
        {CTRL_COMBO, 1003, &cHandlerDlg::OnKindAgain},
    };
    cHandlerDlg dlg;
    // Code 1 from id 1003 passes over the edit row and stops at OnKind; OnKindAgain is not
    // reached.
    EXPECT_TRUE(CallChangeHandler(&dlg, table, (1u << 16) | 1003));
    EXPECT_TRUE(CallChangeHandler(&dlg, table, (0x300u << 16) | 1002));
    // The id is in the table, but 0x400 is no change for a text edit, so no handler runs and calls
    // keeps two entries.
    EXPECT_FALSE(CallChangeHandler(&dlg, table, (0x400u << 16) | 1002));
    EXPECT_EQ(dlg.calls, (std::vector<std::string>{"kind", "name"}));
}

}  // namespace
