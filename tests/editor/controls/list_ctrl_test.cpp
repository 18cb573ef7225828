// The record list control on real list boxes of a dialog kept hidden: the shared cases of the rows
// and operations, the window procedure installed once and taken away when the box is destroyed,
// the top row noted before a scroll, and a list of animation frames bound through the dialog.
#include "base/ui/dlg.h"
#include "editor/controls/ctrl_groups.h"
#include "model/database/anime.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/controls_test_ids.h"
#include "tests/editor/controls/core/list_cases.h"
#include "tests/support/test_support.h"

#include <cstdio>
#include <memory>

namespace {

void FrameRow(std::string& strText, int32_t nIndex, const cEdAnimeFrame& frame)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%d:%d/%d", static_cast<int>(nIndex), static_cast<int>(frame.m_nFrame),
                  static_cast<int>(frame.m_nTime));
    strText = buf;
}

// The frames of an animation edited as an animation page does: working copy of the record's
// frames, the frame buffer, multi-selection with the append row, 1 to 5 frames.
class cListTestDlg : public cDlg {
public:
    cVector<cEdAnimeFrame> m_vSource, m_vWork;
    cEdAnimeFrame m_Buffer;
    cCtrlListGroup<cEdAnimeFrame> m_Frames;

    cListTestDlg(cWnd* lpOwner, cWndList* lpList) : cDlg(IDD_LISTS, lpOwner, WNDKIND_MODELESS, lpList)
    {
        m_Frames.m_Data.Set(IDC_LIST_FRAMES, &m_vSource, &m_vWork, &m_Buffer, 1, FrameRow, 1, 1, 5, 0, 1, 0);
    }
    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        AttachList(this, m_Frames);
        m_bInitialized = 1;
    }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        return DlgProc(hWnd, nMsg, wParam, lParam);
    }
    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }
};

// A hidden test dialog; the list boxes of the shared cases are its single and multi lists.
class cBoxHarness {
public:
    cWndList m_WndList;
    cTestFrame m_Frame;
    std::unique_ptr<cListTestDlg> m_lpDlg;
    cCtrlList<LISTREC> m_List;

    cBoxHarness()
    {
        m_Frame.Init(0, nullptr, &m_WndList);
        m_Frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
        m_lpDlg = std::make_unique<cListTestDlg>(&m_Frame, &m_WndList);
        m_lpDlg->Create(0, 0);
        Pump(10, &m_WndList);
    }
    ~cBoxHarness()
    {
        m_lpDlg->Destroy();
        m_Frame.DestroyTestWindow();
    }
    cCtrlList<LISTREC>& Open(LISTDATA<LISTREC> data)
    {
        data.nId = data.bMultiSel ? IDC_LIST_MULTI : IDC_LIST_SINGLE;
        m_List.Attach(m_lpDlg.get(), data);
        return m_List;
    }
};

std::unique_ptr<cBoxHarness> MakeBoxHarness() { return std::make_unique<cBoxHarness>(); }

TEST(ListCtrlTest, OperationTableOnARealListBox)
{
    for (const LISTOPCASE& c : ListOpCases()) RunListOpCase(c, MakeBoxHarness);
}

TEST(ListCtrlTest, DatabaseRowsOnARealListBox) { RunListRowCases(MakeBoxHarness); }

// What the box's procedure and property are when WM_DESTROY has passed the list's procedure.
WNDPROC s_lpNextProc = nullptr;
LONG_PTR s_nProcAtDestroy = 0;
HANDLE s_hPropAtDestroy = nullptr;
LRESULT CALLBACK OuterProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = CallWindowProcA(s_lpNextProc, hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_DESTROY) {
        s_nProcAtDestroy = GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
        s_hPropAtDestroy = GetPropA(hWnd, "CTRL_LIST_CLASS");
    }
    return r;
}

TEST(ListCtrlTest, ProcedureInstalledOnceAndRemovedOnDestroy)
{
    cHookRecorder rec;
    cBoxHarness h;
    const HWND hBox = h.m_lpDlg->Item(IDC_LIST_SINGLE);
    const LONG_PTR nOwnProc = GetWindowLongPtrA(hBox, GWLP_WNDPROC);
    // The sort style bit goes (a box keeps the sorting it was created with, so templates leave it out).
    SetWindowLongPtrA(hBox, GWL_STYLE, GetWindowLongPtrA(hBox, GWL_STYLE) | LBS_SORT);
    cVector<LISTREC> v = ListRecs(3);
    v[0].m_strName = "z";
    LISTREC buffer;
    h.Open(ListLayout(LAYOUT_SINGLE, 0, &v, &buffer));
    EXPECT_EQ(GetPropA(hBox, "CTRL_LIST_CLASS"), static_cast<cCtrlListBase*>(&h.m_List));
    EXPECT_EQ(GetWindowLongPtrA(hBox, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&cCtrlListBase::ListProc));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(h.m_List.m_lpSavedProc), nOwnProc);
    EXPECT_EQ(GetWindowLongPtrA(hBox, GWL_STYLE) & LBS_SORT, 0);
    // Binding again keeps the procedure it saved the first time.
    h.Open(ListLayout(LAYOUT_SINGLE, 0, &v, &buffer));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(h.m_List.m_lpSavedProc), nOwnProc);
    EXPECT_EQ((ListBoxRows(h.m_List)), (std::vector<std::string>{"z", "e1", "e2", std::string(64, '-')}));

    s_lpNextProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hBox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OuterProc)));
    s_nProcAtDestroy = 0;
    s_hPropAtDestroy = reinterpret_cast<HANDLE>(1);
    h.m_lpDlg->Destroy();
    EXPECT_EQ(s_nProcAtDestroy, nOwnProc);
    EXPECT_EQ(s_hPropAtDestroy, nullptr);
}

TEST(ListCtrlTest, ScrollNotesTheTopRowBeforeTheBoxMoves)
{
    cHookRecorder rec;
    cBoxHarness h;
    cVector<LISTREC> v = ListRecs(100);
    LISTREC buffer;
    auto& list = h.Open(ListLayout(LAYOUT_SINGLE, 0, &v, &buffer));
    const HWND hBox = h.m_lpDlg->Item(IDC_LIST_SINGLE);
    SendMessageA(hBox, LB_SETTOPINDEX, 40, 0);
    EXPECT_EQ(list.m_nTopIndex, 0);
    SendMessageA(hBox, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    EXPECT_EQ(list.m_nTopIndex, 40);
    // A refill puts the noted top row back (the current row within the page keeps it there).
    list.SetCurSel(42, false);
    list.FillList();
    EXPECT_EQ(SendMessageA(hBox, LB_GETTOPINDEX, 0, 0), 40);
}

TEST(ListCtrlTest, AnimationFramesBoundThroughTheDialog)
{
    cHookRecorder rec;
    cWndList wndList;
    cTestFrame frame;
    frame.Init(0, nullptr, &wndList);
    frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
    cListTestDlg dlg(&frame, &wndList);
    dlg.m_vSource.resize(3);
    for (int32_t i = 0; i < 3; i++) {
        dlg.m_vSource[i].m_nFrame = 10 + i;
        dlg.m_vSource[i].m_nTime = 2;
    }
    dlg.Create(0, 0);
    Pump(10, &wndList);
    auto& list = dlg.m_Frames.m_Ctrl;
    EXPECT_EQ(list.m_nType, CTRL_LIST);
    EXPECT_EQ(ListBoxRows(list), (std::vector<std::string>{"1 0:10/2", "2 1:11/2", "3 2:12/2", std::string(64, '-')}));
    EXPECT_EQ(dlg.m_Buffer.m_nFrame, 10);

    // The user picks row 2; the dialog reads the selection, edits the buffer and stores it.
    list.ResetSel(2, false);
    EXPECT_EQ(list.ReadSel(), 1);
    EXPECT_EQ(dlg.m_Buffer.m_nFrame, 12);
    dlg.m_Buffer.m_nTime = 9;
    EXPECT_EQ(list.BufferToSel(), 1);
    EXPECT_EQ(ListBoxRows(list)[2], "3 2:12/9");
    // Two new frames reach the maximum of five; a third beeps.
    EXPECT_EQ(list.New(), 1);
    EXPECT_EQ(list.New(), 1);
    EXPECT_EQ(list.New(), 0);
    EXPECT_EQ(rec.nBeeps, 1);
    EXPECT_EQ(dlg.m_vSource.Count(), 3);
    dlg.ReadControls();
    ASSERT_EQ(dlg.m_vSource.Count(), 5);
    EXPECT_EQ(dlg.m_vSource[2].m_nTime, 9);
    EXPECT_EQ(dlg.m_vSource[4], cEdAnimeFrame());
    // The record changes outside; the dialog writes it into its controls again.
    dlg.m_vSource.resize(2);
    dlg.UpdateControls();
    EXPECT_EQ(dlg.m_vWork.Count(), 2);
    EXPECT_EQ(ListBoxRows(list).size(), 3u);
    dlg.Destroy();
    frame.DestroyTestWindow();
}

}  // namespace
