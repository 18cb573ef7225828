// The record list's popup menu holder over the Editor's menus, and the row under a point of a real
// list box.
#include "editor/controls/list_box_rows.h"
#include "editor/controls/list_popup_menu.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

namespace {

HINSTANCE Module() { return GetModuleHandleA(nullptr); }

TEST(ListPopupMenuTest, KeepsTheFirstPopupOfTheMenu)
{
    cListPopupMenu menu;
    EXPECT_EQ(menu.GetPopup(), nullptr);
    ASSERT_TRUE(menu.Load(Module(), 115));
    ASSERT_NE(menu.GetPopup(), nullptr);
    EXPECT_EQ(menu.GetPopup(), GetSubMenu(menu.GetMenu(), 0));
    EXPECT_EQ(GetMenuItemCount(menu.GetPopup()), 7);
    EXPECT_EQ(GetMenuItemID(menu.GetPopup(), 0), 40038u);
}

TEST(ListPopupMenuTest, LoadingAnotherMenuDestroysTheOneBefore)
{
    cListPopupMenu menu;
    ASSERT_TRUE(menu.Load(Module(), 112));
    HMENU hFirst = menu.GetMenu();
    ASSERT_TRUE(menu.Load(Module(), 177));
    EXPECT_FALSE(IsMenu(hFirst));
    EXPECT_TRUE(IsMenu(menu.GetMenu()));
    EXPECT_EQ(GetMenuItemID(menu.GetPopup(), 0), 40115u);
    // The same menu again is a new load; the one before goes.
    HMENU hSecond = menu.GetMenu();
    ASSERT_TRUE(menu.Load(Module(), 177));
    EXPECT_FALSE(IsMenu(hSecond));
    // A menu the module does not have: nothing held, and the one before is gone all the same.
    HMENU hThird = menu.GetMenu();
    EXPECT_FALSE(menu.Load(Module(), 4242));
    EXPECT_EQ(menu.GetPopup(), nullptr);
    EXPECT_EQ(menu.GetMenu(), nullptr);
    EXPECT_FALSE(IsMenu(hThird));
}

TEST(ListPopupMenuTest, TheHolderDestroysItsMenuAndCopiesHoldNone)
{
    HMENU hMenu;
    {
        cListPopupMenu menu;
        ASSERT_TRUE(menu.Load(Module(), 113));
        hMenu = menu.GetMenu();
        cListPopupMenu copy(menu);
        EXPECT_EQ(copy.GetMenu(), nullptr);
        cListPopupMenu other;
        ASSERT_TRUE(other.Load(Module(), 114));
        HMENU hOther = other.GetMenu();
        other = menu;
        EXPECT_EQ(other.GetMenu(), hOther);
        EXPECT_TRUE(IsMenu(hMenu));
    }
    EXPECT_FALSE(IsMenu(hMenu));
}

// A hidden window with a list box of 20 rows in a 2-dot sunken border.
class ListBoxRowsTest : public testing::Test {
protected:
    HWND m_hParent = nullptr, m_hList = nullptr;
    RECT m_rcWindow = {};

    void SetUp() override
    {
        m_hParent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 100, 200, 300, nullptr, nullptr, Module(), nullptr);
        ASSERT_NE(m_hParent, nullptr);
        m_hList = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 10,
                                  10, 150, 4 + 12 * 8, m_hParent, nullptr, Module(), nullptr);
        ASSERT_NE(m_hList, nullptr);
        for (int i = 0; i < 20; i++) SendMessageA(m_hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("row"));
        GetWindowRect(m_hList, &m_rcWindow);
        POINT ptClient = {0, 0};
        ClientToScreen(m_hList, &ptClient);
        ASSERT_EQ(ptClient.y - m_rcWindow.top, 2);
    }
    void TearDown() override
    {
        if (m_hParent) DestroyWindow(m_hParent);
    }
    void SetRows(int nItemHeight, int nTop)
    {
        SendMessageA(m_hList, LB_SETITEMHEIGHT, 0, nItemHeight);
        ASSERT_EQ(SendMessageA(m_hList, LB_GETITEMHEIGHT, 0, 0), nItemHeight);
        SendMessageA(m_hList, LB_SETTOPINDEX, static_cast<WPARAM>(nTop), 0);
        ASSERT_EQ(SendMessageA(m_hList, LB_GETTOPINDEX, 0, 0), nTop);
    }
    // The point y dots below the top edge of the window rectangle.
    int32_t RowAt(int y) { return ListBoxRowAt(m_hList, POINT{m_rcWindow.left + 5, m_rcWindow.top + y}); }
};

TEST_F(ListBoxRowsTest, TwelveDotRowsCountTwoDotsBelowTheWindowTop)
{
    SetRows(12, 3);
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(RowAt(2 + 12 * k), 3 + k) << k;
        EXPECT_EQ(RowAt(2 + 12 * k + 11), 3 + k) << k;
    }
    EXPECT_EQ(RowAt(0), 3);
    EXPECT_EQ(RowAt(1), 3);
}

TEST_F(ListBoxRowsTest, OtherItemHeightsPickTheRowDrawnThere)
{
    SetRows(20, 2);
    struct {
        int y;
        int32_t nRow;
    } cases[] = {{2, 2}, {21, 2}, {22, 3}, {2 + 20 * 3 + 5, 5}, {0, 2}};
    for (const auto& c : cases) EXPECT_EQ(RowAt(c.y), c.nRow) << c.y;
    // Counting 12-dot rows there would have picked row 2 + 65 / 12 = 7.
}

TEST_F(ListBoxRowsTest, BelowTheLastRowIsNoRow)
{
    SetRows(12, 0);
    for (int i = 20; i > 5; i--) SendMessageA(m_hList, LB_DELETESTRING, static_cast<WPARAM>(i - 1), 0);
    ASSERT_EQ(SendMessageA(m_hList, LB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(RowAt(2 + 12 * 4), 4);
    EXPECT_EQ(RowAt(2 + 12 * 5), -1);
    EXPECT_EQ(RowAt(2 + 12 * 7), -1);
    SendMessageA(m_hList, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(RowAt(2), -1);
    EXPECT_EQ(ListBoxRowAt(nullptr, POINT{0, 0}), -1);
}

}  // namespace
