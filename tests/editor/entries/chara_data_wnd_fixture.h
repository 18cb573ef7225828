// The character data window over a stage editor in the test's own process: common and stage
// palettes of computer characters, a placed computer character at (3, 4) and a placed heir of
// common entry 2 at (6, 4), the window opened as the stage editor and the palette windows open it,
// and its pages driven by messages.
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/chara_page1.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/editor/shell/core/palette_lists.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/support/process_support.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

// Works on the editor's global palettes, stage and edit state, so SetUp fills them and TearDown
// puts several back for the next test. A test calls Open first; the page and control helpers go
// through the window it stores.
class CharaDataWndTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
        g_EditConfig.SetDefault();
        g_EdPrjOption.SetDefault();
        FillEntries(g_EdCommonPalette.m_vChara, 4, "c");
        FillEntries(g_EdStage.m_vPalChara, 5, "s");
        // Marks every palette entry as computer controlled, after FillEntries has filled the
        // lists.
        for (cEdChara& e : g_EdCommonPalette.m_vChara) e.m_nControl = 1;
        for (cEdChara& e : g_EdStage.m_vPalChara) e.m_nControl = 1;
        g_StageEditState.m_bStageOpen = 1;
        s_nUndoLimit = 3;
        RearmUndo();
        // A placed computer character at (3, 4) and one inheriting its name from common entry 2.
        m_nCell = g_EdStage.CellIndex(3, 4);
        cEdChara placed;
        placed.m_nGraphic = 5;
        placed.m_nControl = 1;
        placed.m_strName = "敵";
        g_EdStage.m_vChara[m_nCell] = placed;
        cEdChara heir;
        heir.m_nGraphic = 6;
        heir.m_nControl = 1;
        heir.m_nInheritSrc = INHERIT_COMMON;
        heir.m_nParent = 2;
        // The flags are sized before bit 0 is set, and source, parent and flags are all in place
        // before Inherit uses them. The common palette was filled above, so parent 2 can be found.
        ResizeInheritFlags(heir.m_bbInherit, cEdChara::INHERIT_GROUPS);
        heir.m_bbInherit[0] = 1;
        heir.Inherit();
        m_nHeirCell = g_EdStage.CellIndex(6, 4);
        g_EdStage.m_vChara[m_nHeirCell] = heir;
    }

    void TearDown() override
    {
        // Asks the global instead of m_lpWnd, which may be stale if the test has already closed
        // the window. A sheet still open is cancelled and settled before the base fixture is torn
        // down.
        if (cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd) {
            if (lpWnd->m_hSheetWnd) PropSheet_PressButton(lpWnd->m_hSheetWnd, PSBTN_CANCEL);
            Settle();
        }
        cEditorWindowTest::TearDown();
        g_EditConfig.SetDefault();
        g_EdPrjOption.SetDefault();
        g_EdCommonPalette.m_vChara.clear();
    }

    // The window list deletes a closed sheet at the next message.
    void Settle()
    {
        // The posted WM_NULL does nothing itself; it guarantees the message at which a closed
        // sheet is deleted. With no window left, only the pumping is done.
        if (cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd)
            if (lpWnd->m_hSheetWnd) PostMessageA(lpWnd->m_hSheetWnd, WM_NULL, 0, 0);
        PumpLikeTheEditor(150);
    }

    // A failed ASSERT returns from Open only, not from the test, so m_lpWnd can still be null
    // afterwards.
    void Open(int32_t nMode, int32_t nIndex)
    {
        OpenCharaDataWnd(s_pStageEditor, &g_WndList, nMode, nIndex);
        PumpLikeTheEditor(150);
        m_lpWnd = g_StageEditState.m_lpCharaDataWnd;
        ASSERT_NE(m_lpWnd, nullptr);
        ASSERT_NE(m_lpWnd->m_hSheetWnd, nullptr);
    }
    HWND Sheet() const { return m_lpWnd->m_hSheetWnd; }
    // A property sheet normally creates a page's window when the page is first shown, so Select a
    // page before using its handle.
    HWND PageWnd(int32_t nPage) const { return m_lpWnd->Page(nPage)->m_hWnd; }
    HWND Page1() const { return PageWnd(CHARA_PAGE_1); }
    void Select(int32_t nPage)
    {
        m_lpWnd->SetCurSel(nPage);
        PumpLikeTheEditor(80);
    }
    void Press(int nButton)
    {
        PropSheet_PressButton(Sheet(), nButton);
        Settle();
    }
    // BM_CLICK makes the button notify its parent by itself, so no WM_COMMAND is sent here, unlike
    // in Choose.
    void Click(HWND hPage, int nId)
    {
        SendDlgItemMessageA(hPage, nId, BM_CLICK, 0, 0);
        PumpLikeTheEditor(50);
    }
    void Choose(HWND hPage, int nId, int nRow)
    {
        HWND hCombo = GetDlgItem(hPage, nId);
        SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        // CB_SETCURSEL does not raise CBN_SELCHANGE, so the notification is sent by hand; without
        // it the page would not learn of the new row.
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
        PumpLikeTheEditor(50);
    }
    static std::vector<std::string> ComboRows(HWND hPage, int nId)
    {
        std::vector<std::string> v;
        HWND hCombo = GetDlgItem(hPage, nId);
        const int n = static_cast<int>(SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; i++) {
            char sz[128] = "";
            // CB_GETLBTEXT takes no buffer size, so a row's text must fit in 127 bytes and its
            // terminator.
            SendMessageA(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
            v.emplace_back(sz);
        }
        return v;
    }
    static std::string Text(HWND hPage, int nId) { return WindowText(GetDlgItem(hPage, nId)); }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    // IsWindowVisible also needs every parent to be visible, so a control on a page that is not
    // selected counts as hidden.
    static bool Shown(HWND hPage, int nId) { return IsWindowVisible(GetDlgItem(hPage, nId)) != 0; }
    void SetName(const char* lpName)
    {
        SetDlgItemTextA(Page1(), IDC_CHARA_NAME, lpName);
        PumpLikeTheEditor(30);
    }

    // Indexes into g_EdStage.m_vChara for the characters at (3, 4) and (6, 4), set in SetUp.
    int32_t m_nCell = 0, m_nHeirCell = 0;
    // Set only by Open; after a button that closes the sheet it must not be used until Open has
    // run again.
    cCharaDataWnd* m_lpWnd = nullptr;
    cHookRecorder m_hooks;
};
