/*
 * Edits the frames of one animation in a modal dialog. RunAnimePatternDlg parks the animation and
 * the opener's settings in two statics, which the constructor copies into members, so they must be
 * set before the dialog is built. The list works on a copy of the frames, while the boxes and the
 * check mark work on one current frame. User input goes from the controls into that frame and on
 * into the selected row; a change of row takes the opposite way. m_bWriting keeps the second
 * direction from triggering the first.
 */
#include "editor/settings/anime_pattern_dlg.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/list_keys.h"
#include "editor/entries/entry_page.h"
#include "editor/settings/db_anime_rules.h"
#include "editor/shell/chip_draw.h"

#include <new>
#include <vector>

cEdAnime* cAnimePatternDlg::s_lpAnime = nullptr;
ANIMEPATTERNOPENER cAnimePatternDlg::s_Opener;

cAnimePatternDlg::cAnimePatternDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList,
                                   cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlgOf(lpOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList), m_lpAnime(s_lpAnime), m_Opener(s_Opener)
{
    m_Preview.m_Data.Set(IDC_ANIME_PAT_PREVIEW, CHIP_CELL, CHIP_CELL);
    // Without an animation the control vectors stay empty. OnInit, OnCommand, OnMessage and Redraw
    // test for this before they index slot 0.
    if (!m_lpAnime) return;
    // The padding must come before the copy in the next step, so that an animation without frames
    // gives the list one row as well.
    PadAnimeFrames(*m_lpAnime);
    m_vWork = m_lpAnime->m_vFrame;
    m_vList.resize(1);
    // The list keeps the addresses of the animation's frames, the working copy and the current
    // frame, so the animation must outlive the dialog.
    m_vList[0].m_Data.Set(IDC_ANIME_PAT_LIST, &m_lpAnime->m_vFrame, &m_vWork, &m_Frame, 1, AnimeFrameRowText, 0,
                          ANIME_FRAMES_MIN, ANIME_FRAMES_MAX, 0, 1, 0);
    // Slot 0 must stay the cell box, because Redraw takes the previewed cell from it.
    m_vEditVal.resize(2);
    m_vEditVal[0].m_Data.Set(IDC_ANIME_PAT_CELL, &m_Frame.m_nFrame, int32_t(ANIME_CELL_MIN), int32_t(ANIME_CELL_MAX),
                             IDC_ANIME_PAT_CELL_SPIN, int32_t(1));
    m_vEditVal[1].m_Data.Set(IDC_ANIME_PAT_TIME, &m_Frame.m_nTime, int32_t(ANIME_TIME_MIN), int32_t(ANIME_TIME_MAX),
                             IDC_ANIME_PAT_TIME_SPIN, int32_t(1));
    m_vCheck.resize(1);
    m_vCheck[0].m_Data.Set(IDC_ANIME_PAT_COMMAND, &m_Frame.m_bCommand);
}

void cAnimePatternDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (!m_lpAnime) {
        // Nothing to edit: the dialog ends before it shows, confirming nothing.
        Close(0);
        return;
    }
    AttachList(this, m_vList[0]);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCheck);
    AttachCtrl(this, m_Preview);
    FrameList().SetAccelMenu(108, 115, LISTSTYLE_INSERT, LISTKIND_FIRST);
    FrameList().SetCurSel(0, true);
    // The set page's animations run no commands of their own.
    if (m_Opener.bFromSetPage) m_vCheck[0].m_Ctrl.Enable(0);
    // Writing the controls can send change notifications back into OnCommand, which would store
    // them as user input if the flag were not set.
    m_bWriting = true;
    UpdateControls();
    m_bWriting = false;
    // Set before the first Redraw, which returns at once while the dialog is not initialized.
    m_bInitialized = 1;
    Redraw();
}

// Called after something other than the frame controls has changed the current frame: an
// insertion, a deletion, a new selection or a menu command.
void cAnimePatternDlg::RefreshFrameControls()
{
    m_bWriting = true;
    for (auto& group : m_vEditVal) group.m_Ctrl.Update();
    for (auto& group : m_vCheck) group.m_Ctrl.Update();
    m_bWriting = false;
    Redraw();
}

// The order matters: the controls are read into m_Frame first, then BufferToSel puts that buffer
// into the selected row. The other way round, the row would receive the values from before the
// edit.
void cAnimePatternDlg::StoreFrameControls()
{
    for (auto& group : m_vEditVal) group.m_Ctrl.Read();
    for (auto& group : m_vCheck) group.m_Ctrl.Read();
    FrameList().BufferToSel();
}

void cAnimePatternDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // The base handler has already run here; without an animation just the two closing buttons
    // still act, and both end with 0.
    if (!m_lpAnime || m_vList.empty()) {
        if (LOWORD(wParam) == IDC_ANIME_PAT_OK || LOWORD(wParam) == IDC_ANIME_PAT_CANCEL) Close(0);
        return;
    }
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_ANIME_PAT_OK:
        // The list writes its frames into the animation; the frame controls only the edit copy.
        ReadControls();
        Close(IDOK);
        return;
    case IDC_ANIME_PAT_CANCEL:
        Close(0);
        return;
    case IDC_ANIME_PAT_INSERT:
        if (nCode == BN_CLICKED) {
            FrameList().Insert();
            RefreshFrameControls();
        }
        break;
    case IDC_ANIME_PAT_DELETE:
        if (nCode == BN_CLICKED) {
            FrameList().Delete(-1, false);
            RefreshFrameControls();
        }
        break;
    case IDC_ANIME_PAT_LIST:
        if (nCode == LBN_SELCHANGE) {
            FrameList().ReadSel();
            RefreshFrameControls();
        }
        break;
    case IDC_ANIME_PAT_CELL:
        if (m_bInitialized) Redraw();
        break;
    }
    // The popup handler is tried only if the accelerator handler did not take the command. Either
    // may change the rows or the selection, so the controls are reloaded.
    if (FrameList().OnAccelCmd(static_cast<uint32_t>(wParam)) || FrameList().OnPopupCmd(static_cast<uint32_t>(wParam)))
        RefreshFrameControls();
    // A notification counts as user input only once the dialog is set up, its window exists and
    // the controls are not being written by the code.
    const uint16_t nChanged = m_bInitialized && m_hWnd && !m_bWriting ? FindControlNotify(wParam) : 0;
    // The list's own notifications are left out: they change which row is current, not the values
    // of its frame, and were handled in the switch.
    if (nChanged && nChanged != IDC_ANIME_PAT_LIST) StoreFrameControls();
    RedrawList();
}

LRESULT cAnimePatternDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    // Closing the window counts as Cancel: Close(0) makes RunAnimePatternDlg return 0.
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    // The row under the pointer is selected and shown before the menu opens, so that the menu's
    // commands act on the row that was clicked.
    if (m_bInitialized && !m_vList.empty() && IsRightClicked() && FrameList().SelectAtPoint(m_ptPopup)) {
        RefreshFrameControls();
        TrackPopupMenu(FrameList().GetPopupMenu());
    }
    if (!nResult) return 0;
    Redraw();
    return 1;
}

void cAnimePatternDlg::Redraw()
{
    if (!m_bInitialized || !m_lpAnime || m_vEditVal.empty()) return;
    cCtrlEditVal<int32_t>& cell = m_vEditVal[0].m_Ctrl;
    // The cell comes from the text of the box and not from m_Frame, so the preview follows typing;
    // clamping keeps an unfinished entry within the box's limits.
    const int32_t nCell = ClampVal(cell.TextToVal(), cell.m_Min, cell.m_Max);
    const int32_t nFrame = AnimePreviewFrame(m_lpAnime->m_nSampleStart, nCell, m_Opener.nSetRow, m_Opener.nFlyOffset);
    const cEdChara entry = AnimePreviewChara(m_lpAnime->m_nSampleKind, m_lpAnime->m_nSampleNo, nFrame);
    DrawChipPreview(m_Preview.m_Ctrl, [&](cViewCanvas& canvas) { DrawCharaChip(canvas, 0, 0, entry, false); });
}

int32_t RunAnimePatternDlg(cWnd* lpOwner, cCtrl* lpPlaceCtrl, cEdAnime& anime, const ANIMEPATTERNOPENER& opener,
                           cWndList* lpWndList, int32_t bDisableOthers)
{
    cAnimePatternDlg::s_lpAnime = &anime;
    cAnimePatternDlg::s_Opener = opener;
    // Only the windows disabled here are enabled again: the database window that opens the dialog
    // keeps the stage editor's windows hidden and disabled.
    std::vector<HWND> vDisabled;
    // Stays empty without bDisableOthers, so EnableAgain below has no windows to enable.
    if (bDisableOthers && lpWndList) vDisabled = lpWndList->DisableEnabled();
    cAnimePatternDlg* lpDlg = new (std::nothrow) cAnimePatternDlg(IDD_ANIME_PATTERN, lpOwner, 1, lpWndList, lpPlaceCtrl, 0);
    int32_t nEnd = 0;
    if (!lpDlg) {
        OutOfMemory();
    } else {
        nEnd = lpDlg->DoModal(0) == IDOK ? 1 : 0;
        SafeDelete(lpDlg);
    }
    if (lpWndList) lpWndList->EnableAgain(vDisabled);
    // The statics are reset so that no pointer to the caller's animation remains; a dialog built
    // without setting them again closes itself in OnInit.
    cAnimePatternDlg::s_lpAnime = nullptr;
    cAnimePatternDlg::s_Opener = ANIMEPATTERNOPENER();
    return nEnd;
}
