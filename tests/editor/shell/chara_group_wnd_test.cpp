// The character group window in the test's own process over a stage with characters in groups
// 0, 30 and 59 (and one whose group flag is clear): the boxes it presses, that a click changes
// nothing, its close box, its template, where it opens and where it stores its placement, and the
// commands and keys it hands to the stage editor.
#include "base/helpers.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/chara_group_wnd.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/editor/edit_config.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/editor_window_fixture.h"

#include <set>
#include <string>

namespace {

const std::set<int> kUsed = {0, 30, 59};

class CharaGroupWndTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
        g_EditConfig.SetDefault();
        Place(1, 1, 1, 0);
        Place(20, 10, 1, 30);
        Place(39, 19, 1, 59);
        Place(5, 5, 0, 12);  // its group flag is clear
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_nLayer = 1;
        g_StageEditState.SetupUndo(3, g_EdStage.m_nPitch, g_EdStage.m_nHeight);
        s_nUndoLimit = 3;
        MoveWindow(Editor(), 200, 300, 400, 300, TRUE);
        Open();
    }

    void TearDown() override
    {
        SafeDelete(m_lpGroup);
        cEditorWindowTest::TearDown();
        g_EditConfig.SetDefault();
    }

    static void Place(int32_t x, int32_t y, int8_t bHasGroup, int16_t nGroup)
    {
        cEdChara& cell = g_EdStage.m_vChara[static_cast<size_t>(g_EdStage.CellIndex(x, y))];
        cell.m_nGraphic = 5;
        cell.m_nControl = 1;
        cell.m_bHasGroup = bHasGroup;
        cell.m_nGroup = nGroup;
    }

    void Open()
    {
        ReplaceCharaGroupWnd(m_lpGroup, s_pStageEditor, &g_WndList);
        Pump();
        ASSERT_NE(m_lpGroup, nullptr);
        ASSERT_NE(Group(), nullptr);
    }

    HWND Group() const { return m_lpGroup ? m_lpGroup->m_hWnd : nullptr; }
    bool Pressed(int32_t nGroup) const
    {
        return IsDlgButtonChecked(Group(), CharaGroupBoxId(nGroup)) == BST_CHECKED;
    }
    // Every box against the used groups.
    void ExpectPressed(const std::set<int>& used) const
    {
        for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++) EXPECT_EQ(Pressed(g), used.count(g) == 1) << "group " << g;
    }

    cCharaGroupWnd* m_lpGroup = nullptr;
};

TEST_F(CharaGroupWndTest, PressesTheBoxesOfTheStagesGroups)
{
    EXPECT_TRUE(IsWindowVisible(Group()));
    EXPECT_EQ(TitleOf(Group()), "キャラのグループ情報");
    ExpectPressed(kUsed);
    for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++) {
        char sz[8] = "";
        GetDlgItemTextA(Group(), CharaGroupBoxId(g), sz, sizeof sz);
        EXPECT_EQ(std::string(sz), std::to_string(g));
    }
    // A redraw follows the stage: the clear flag set, group 0 cleared.
    Place(5, 5, 1, 12);
    Place(1, 1, 0, 0);
    m_lpGroup->Redraw();
    ExpectPressed({12, 30, 59});
}

TEST_F(CharaGroupWndTest, AClickChangesNothing)
{
    const cEdCharaList charas = g_EdStage.m_vChara;
    for (int32_t g : {12, 0, 59}) {
        SCOPED_TRACE(g);
        SendDlgItemMessageA(Group(), CharaGroupBoxId(g), BM_CLICK, 0, 0);
        Pump(30);
        ExpectPressed(kUsed);
        EXPECT_EQ(m_lpGroup->m_bGroup[static_cast<size_t>(g)], kUsed.count(g) ? 1 : 0);
    }
    EXPECT_EQ(g_EdStage.m_vChara, charas);
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0);
}

TEST_F(CharaGroupWndTest, TheCloseBoxLeavesItOpen)
{
    SendMessageA(Group(), WM_SYSCOMMAND, SC_CLOSE, 0);
    SendMessageA(Group(), WM_CLOSE, 0, 0);
    Pump();
    ASSERT_TRUE(IsWindow(Group()));
    EXPECT_TRUE(IsWindowVisible(Group()));
    ExpectPressed(kUsed);
}

TEST_F(CharaGroupWndTest, TemplateHasTwoRowsOfThirtyPushLikeBoxes)
{
    const DLGINFO dlg = ReadDialogTemplate(IDD_CHARA_GROUP);
    ASSERT_TRUE(dlg.bFound);
    EXPECT_EQ(dlg.cx, 305);
    EXPECT_EQ(dlg.cy, 23);
    EXPECT_EQ(dlg.title, L"キャラのグループ情報");
    EXPECT_EQ(dlg.items.size(), 60u);
    const DLGITEMINFO* first = dlg.Item(CharaGroupBoxId(0));
    ASSERT_NE(first, nullptr);
    for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++) {
        SCOPED_TRACE(g);
        const DLGITEMINFO* box = dlg.Item(CharaGroupBoxId(g));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(_wcsicmp(box->cls.c_str(), L"Button"), 0);
        EXPECT_EQ(box->title, std::to_wstring(g));
        // A push-like box that does not check itself.
        EXPECT_EQ(box->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_CHECKBOX));
        EXPECT_TRUE(box->nStyle & BS_PUSHLIKE);
        EXPECT_EQ(box->cx, 10);
        EXPECT_EQ(box->cy, 10);
        // Row g / 30, column g % 30, side by side, inside the dialog.
        EXPECT_EQ(box->x, first->x + 10 * (g % CHARA_GROUP_ROW));
        EXPECT_EQ(box->y, first->y + (g / CHARA_GROUP_ROW ? 11 : 0));
        EXPECT_GE(box->x, 0);
        EXPECT_LE(box->x + box->cx, dlg.cx);
        EXPECT_GE(box->y, 0);
        EXPECT_LE(box->y + box->cy, dlg.cy);
    }
    // The live window has the template's size in its font's units.
    RECT rcUnits = {0, 0, 305, 23};
    ASSERT_TRUE(MapDialogRect(Group(), &rcUnits));
    RECT rcClient;
    ::GetClientRect(Group(), &rcClient);
    EXPECT_EQ(rcClient.right, rcUnits.right);
    EXPECT_EQ(rcClient.bottom, rcUnits.bottom);
    RECT rcBox = {0, 0, 10, 10};
    MapDialogRect(Group(), &rcBox);
    RECT rcWnd;
    GetWindowRect(GetDlgItem(Group(), CharaGroupBoxId(59)), &rcWnd);
    EXPECT_EQ(rcWnd.right - rcWnd.left, rcBox.right);
    EXPECT_EQ(rcWnd.bottom - rcWnd.top, rcBox.bottom);
}

TEST_F(CharaGroupWndTest, OpensBesideTheStageEditorThenWhereItWasClosed)
{
    RECT rc;
    GetWindowRect(Group(), &rc);
    EXPECT_EQ(rc.left, 208);
    EXPECT_EQ(rc.top, 220);
    MoveWindow(Group(), 90, 110, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    GetWindowRect(Group(), &rc);
    SafeDelete(m_lpGroup);
    const cEdWindowPlace& place = g_EditConfig.m_Place[PLACE_CHARA_GROUP];
    EXPECT_EQ(place.m_bStored, 1);
    EXPECT_EQ(place.m_nX, 90);
    EXPECT_EQ(place.m_nY, 110);
    EXPECT_EQ(place.m_nWidth, rc.right - rc.left);
    EXPECT_EQ(place.m_nHeight, rc.bottom - rc.top);
    // Saved at once.
    cEditConfig saved;
    ASSERT_TRUE(saved.cSaveRecord::Load(EDIT_CONFIG_PATH));
    EXPECT_EQ(saved.m_Place[PLACE_CHARA_GROUP].m_bStored, 1);
    EXPECT_EQ(saved.m_Place[PLACE_CHARA_GROUP].m_nX, 90);
    EXPECT_EQ(saved.m_Place[PLACE_CHARA_GROUP].m_nY, 110);
    Open();
    GetWindowRect(Group(), &rc);
    EXPECT_EQ(rc.left, 90);
    EXPECT_EQ(rc.top, 110);
}

TEST_F(CharaGroupWndTest, ShownOnlyWithTheCharacterLayerAndItsSwitch)
{
    struct CASE {
        int32_t nLayer, bShown;
        bool bVisible;
    };
    const CASE cases[] = {{1, 1, true}, {0, 1, false}, {2, 1, false}, {1, 0, false}, {1, 1, true}};
    for (const CASE& c : cases) {
        g_StageEditState.m_nLayer = c.nLayer;
        g_EditConfig.m_Place[PLACE_CHARA_GROUP].m_bShown = c.bShown;
        m_lpGroup->UpdateVisibility();
        EXPECT_EQ(IsWindowVisible(Group()) != 0, c.bVisible) << "layer " << c.nLayer << " shown " << c.bShown;
    }
    // Hidden from the start without a stage.
    g_StageEditState.m_bStageOpen = 0;
    Open();
    EXPECT_FALSE(IsWindowVisible(Group()));
}

TEST_F(CharaGroupWndTest, HandsItsKeysAndFileCommandsToTheStageEditor)
{
    // Undo through the window's keys table reaches the stage editor.
    s_pStageEditor->PushUndo(2);
    Place(7, 7, 1, 44);
    SendMessageA(Group(), WM_COMMAND, IDM_UNDO_KEY, 0);
    Pump();
    EXPECT_EQ(g_EdStage.m_vChara[static_cast<size_t>(g_EdStage.CellIndex(7, 7))].m_nGraphic, 0);
    // A command of its own box goes nowhere.
    SendMessageA(Group(), WM_COMMAND, MAKEWPARAM(CharaGroupBoxId(3), BN_CLICKED), 0);
    EXPECT_EQ(g_StageEditState.m_nLayer, 1);
    // Space steps the stage editor to the next layer.
    SendMessageA(Group(), WM_KEYDOWN, VK_SPACE, 0);
    Pump();
    EXPECT_EQ(g_StageEditState.m_nLayer, 2);
}

}  // namespace
