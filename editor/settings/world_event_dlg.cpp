/*
 * Edits one world map event in a modal dialog, through copies that keep the event untouched until
 * "OK". The constructor binds the controls to the work copy's name and to the page buffer m_Page,
 * and OnInit attaches them to the window. StorePageControls carries an edit from the controls into
 * m_Page and on to the list's selection in m_vPages; RefreshPageControls shows m_Page in the
 * controls again after the list has changed. Two flags guard this traffic: m_bInitialized holds it
 * back until the controls are filled, and m_bWriting while code, not the user, changes them.
 */
#include "editor/settings/world_event_dlg.h"

#include "base/choice_names.h"
#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "editor/controls/list_keys.h"
#include "editor/controls/var_rename.h"
#include "editor/entries/entry_page.h"
#include "editor/settings/world_event_rules.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/view_canvas.h"
#include "model/database/gval_info.h"

#include <new>

void (*cWorldEventDlg::s_pfnBeforeWrite)() = nullptr;

namespace {

// Indexes into m_vEditVal, m_vCombo and m_vText. The constructor's resize counts and the size
// checks in UpdateEnables and Redraw have to follow when one is added.
enum { VAL_NEED_WORLD = 0, VAL_VAR_VALUE = 1, VAL_SCORE = 2, VAL_WORLD_NO = 3 };
enum { COMBO_VAR = 0, COMBO_COMPARE = 1, COMBO_GRAPHIC = 2, COMBO_TYPE = 3, COMBO_GAME_CLEAR = 4 };
enum { TEXT_WORLD_NAME = 0, TEXT_STAGE = 1 };
enum { WORLD_NO_MAX = 999, VAR_VALUE_LIMIT = 999999 };

const FILECHOICE kStageChoice{"data\\stg4", "ステージファイルの選択", "StageFile ( *.stg4_* )", "*.stg4_*", "stg4_*"};

}  // namespace

cWorldEventDlg::cWorldEventDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, EDITDLGDATA* lpData,
                               cWndList* lpWndList, cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlgOf(lpOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList)
{
    if (lpData) m_Data = *lpData;
    m_Sample.m_Data.Set(IDC_WEV_SAMPLE, WORLD_EVENT_CELL, WORLD_EVENT_CELL);
    m_Rename.m_Data = IDC_WEV_RENAME;
    cEdWorldEvent* lpTarget = Target();
    // The control vectors then stay empty, so OnCommand tests for this before it reaches for
    // PageList(), which is m_vList[0].
    if (!lpTarget) return;
    m_Work = *lpTarget;
    // A damaged event without pages is edited with one default page; the event itself changes
    // only by "OK".
    if (m_Work.m_PageList.empty()) m_Work.m_PageList.push_back(cEdWorldEventPage());
    // The list edits this second copy; m_Work keeps its own pages until the controls are read at
    // "OK".
    m_vPages = m_Work.m_PageList;
    BuildGraphicList();
    BuildVariableList();

    m_vList.resize(1);
    SetWorldEventPageList(m_vList[0].m_Data, IDC_WEV_PAGES, &m_Work.m_PageList, &m_vPages, &m_Page);
    m_vName.resize(1);
    m_vName[0].m_Data.Set(IDC_WEV_NAME, &m_Work.m_strName, WORLD_EVENT_NAME_BYTES, 0);
    m_vText.resize(2);
    m_vText[TEXT_WORLD_NAME].m_Data.Set(IDC_WEV_WORLD_NAME, &m_Page.m_strWorldName, WORLD_EVENT_NAME_BYTES, 0);
    m_vText[TEXT_STAGE].m_Data.Set(IDC_WEV_STAGE, &m_Page.m_strStage, WORLD_EVENT_STAGE_BYTES, 0);
    m_vEditVal.resize(4);
    m_vEditVal[VAL_NEED_WORLD].m_Data.Set(IDC_WEV_NEED_WORLD, &m_Page.m_nNeedWorld, int32_t(0), int32_t(WORLD_NO_MAX),
                                          IDC_WEV_NEED_WORLD_SPIN, int32_t(1));
    m_vEditVal[VAL_VAR_VALUE].m_Data.Set(IDC_WEV_VALUE, &m_Page.m_nVarValue, int32_t(-VAR_VALUE_LIMIT),
                                         int32_t(VAR_VALUE_LIMIT), IDC_WEV_VALUE_SPIN, int32_t(1));
    m_vEditVal[VAL_SCORE].m_Data.Set(IDC_WEV_SCORE, &m_Page.m_nNeedScore, int32_t(-VAR_VALUE_LIMIT),
                                     int32_t(VAR_VALUE_LIMIT), IDC_WEV_SCORE_SPIN, int32_t(1));
    m_vEditVal[VAL_WORLD_NO].m_Data.Set(IDC_WEV_WORLD_NO, &m_Page.m_nWorldNo, int32_t(0), int32_t(WORLD_NO_MAX),
                                        IDC_WEV_WORLD_NO_SPIN, int32_t(1));
    m_vCombo.resize(5);
    m_vCombo[COMBO_VAR].m_Data.Set(IDC_WEV_VAR, &m_Page.m_nVar, &m_vVarRows, 0);
    m_vCombo[COMBO_COMPARE].m_Data.Set(IDC_WEV_COMPARE, &m_Page.m_nVarCompare, CompareNames, 0);
    m_vCombo[COMBO_GRAPHIC].m_Data.Set(IDC_WEV_GRAPHIC, &m_Page.m_nGraphic, &m_vGraphicRows, 0);
    m_vCombo[COMBO_TYPE].m_Data.Set(IDC_WEV_TYPE, &m_Page.m_nType, EventTypeNames, 0);
    m_vCombo[COMBO_GAME_CLEAR].m_Data.Set(IDC_WEV_GAME_CLEAR, &m_Page.m_nGameClear, GameClearNames, 0);
    m_vCheck.resize(2);
    m_vCheck[0].m_Data.Set(IDC_WEV_PASS, &m_Page.m_bPassUncleared);
    m_vCheck[1].m_Data.Set(IDC_WEV_PLAY, &m_Page.m_bPlayCleared);
}

void cWorldEventDlg::BuildGraphicList()
{
    MakeWorldEventGraphicRows(m_vGraphicRows, g_ChipSurface[CHIP_WORLD_EVENT].m_nHeight);
}

void cWorldEventDlg::BuildVariableList() { MakeWorldEventVarRows(m_vVarRows, g_GValInfo); }

void cWorldEventDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (!Target()) {
        // Nothing to edit: the dialog ends before it shows, confirming nothing.
        Close(0);
        return;
    }
    AttachList(this, m_vList[0]);
    AttachCtrls(this, m_vName);
    AttachCtrls(this, m_vText);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vCheck);
    AttachCtrl(this, m_Rename);
    AttachCtrl(this, m_Sample);
    PageList().SetAccelMenu(108, 115, LISTSTYLE_INSERT, LISTKIND_FIRST);
    PageList().SetCurSel(0, true);
    // Filling the controls can raise change notifications; the flag keeps OnCommand from taking
    // them for the user's edits.
    m_bWriting = true;
    UpdateControls();
    m_bWriting = false;
    // Comes after the flag is lowered, since UpdateEnables may raise and lower it itself. With
    // m_bInitialized still 0, a world number cleared here changes the control but is not stored to
    // the page from there.
    UpdateEnables();
    m_bInitialized = 1;
    Redraw();
}

void cWorldEventDlg::UpdateEnables()
{
    if (m_vCombo.size() < 5 || m_vEditVal.size() < 4) return;
    const WORLDEVENTENABLES rule =
        WorldEventEnables(m_vCombo[COMBO_VAR].m_Ctrl.GetCurData(), m_vCombo[COMBO_TYPE].m_Ctrl.GetCurData());
    m_vEditVal[VAL_VAR_VALUE].m_Ctrl.Enable(rule.bVarFields);
    m_vCombo[COMBO_COMPARE].m_Ctrl.Enable(rule.bVarFields);
    // An unknown event type gives -1: the world fields keep the state they had.
    if (rule.nWorldFields < 0) return;
    cCtrlEditVal<int32_t>& worldNo = m_vEditVal[VAL_WORLD_NO].m_Ctrl;
    worldNo.Enable(rule.nWorldFields);
    // A number that is already 0 needs no write, store or redraw. Otherwise the flag mutes the
    // notification of SetVal, the page is stored once below, and the sample is redrawn because 0
    // picks the other half of the sheet.
    if (rule.bClearWorldNo && worldNo.TextToVal() != 0) {
        m_bWriting = true;
        worldNo.SetVal(0);
        m_bWriting = false;
        // The page holds what the controls show.
        if (m_bInitialized) StorePageControls();
        Redraw();
    }
    for (auto& group : m_vText) group.m_Ctrl.Enable(rule.nWorldFields);
    for (auto& group : m_vCheck) group.m_Ctrl.Enable(rule.nWorldFields);
    m_vCombo[COMBO_GAME_CLEAR].m_Ctrl.Enable(rule.nWorldFields);
}

void cWorldEventDlg::RefreshPageControls()
{
    // Without the flag, a notification from the first control written would run StorePageControls,
    // which reads them all: values of the page shown before, still in the other controls, would
    // end up in the new page.
    m_bWriting = true;
    for (auto& group : m_vText) group.m_Ctrl.Update();
    for (auto& group : m_vEditVal) group.m_Ctrl.Update();
    for (auto& group : m_vCombo) group.m_Ctrl.Update();
    for (auto& group : m_vCheck) group.m_Ctrl.Update();
    m_bWriting = false;
    UpdateEnables();
    Redraw();
}

void cWorldEventDlg::StorePageControls()
{
    for (auto& group : m_vText) group.m_Ctrl.Read();
    for (auto& group : m_vEditVal) group.m_Ctrl.Read();
    // A combo without a row (a stored value the rows do not reach) keeps the page's value.
    for (auto& group : m_vCombo) group.m_Ctrl.Read();
    for (auto& group : m_vCheck) group.m_Ctrl.Read();
    // Has to come last: it passes on the buffer that the reads above have just filled.
    PageList().BufferToSel();
}

void cWorldEventDlg::ChooseStageFile()
{
    std::string strPath;
    if (!ChooseProjectFile(m_hWnd, kStageChoice, strPath, WORLD_EVENT_STAGE_BYTES)) return;
    m_vText[TEXT_STAGE].m_Ctrl.SetText(strPath);
    // Stores the path at once, whether or not the new text raises a notification.
    StorePageControls();
}

void cWorldEventDlg::RenameVar()
{
    // Variable i stands on row i; row 0 ("変数条件なし") and no row only beep.
    const int32_t nVar = m_vCombo[COMBO_VAR].m_Ctrl.GetCurData();
    std::vector<std::string> vNames;
    if (!RenameVariable(this, &m_Rename.m_Ctrl, VAR_SCOPE_COMMON, nVar, true, vNames, nullptr)) return;
    // The combo is bound to m_vVarRows, so the rows are rebuilt first and then handed to it. The
    // flag keeps the refill from storing a page.
    BuildVariableList();
    m_bWriting = true;
    m_vCombo[COMBO_VAR].m_Ctrl.SetStrings(m_vVarRows);
    m_bWriting = false;
}

void cWorldEventDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // With no event to edit, "OK" and "Cancel" both end the dialog with 0 and other commands are
    // dropped.
    if (!Target() || m_vList.empty()) {
        if (LOWORD(wParam) == IDC_WEV_OK || LOWORD(wParam) == IDC_WEV_CANCEL) Close(0);
        return;
    }
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_WEV_OK:
        // The list writes its pages and the name box the name into the copy; then the copy is
        // the event.
        ReadControls();
        // The hook has to run before the assignment: an undo step taken afterwards would already
        // hold the new event. It must also leave the event at its address, because the same
        // pointer is written through next.
        if (s_pfnBeforeWrite) s_pfnBeforeWrite();
        *Target() = m_Work;
        Close(IDOK);
        return;
    case IDC_WEV_CANCEL:
        Close(0);
        return;
    case IDC_WEV_INSERT:
        if (nCode == BN_CLICKED) {
            PageList().Insert();
            RefreshPageControls();
        }
        break;
    case IDC_WEV_DELETE:
        if (nCode == BN_CLICKED) {
            PageList().Delete(-1, false);
            RefreshPageControls();
        }
        break;
    case IDC_WEV_PAGES:
        // The buffer now holds another page, so the controls are reloaded before anything can
        // store their old values into it.
        if (nCode == LBN_SELCHANGE) {
            PageList().ReadSel();
            RefreshPageControls();
        }
        break;
    case IDC_WEV_BROWSE:
        if (nCode == BN_CLICKED && m_bInitialized) ChooseStageFile();
        break;
    case IDC_WEV_RENAME:
        if (nCode == BN_CLICKED && m_bInitialized) RenameVar();
        break;
    }
    if (PageList().OnAccelCmd(static_cast<uint32_t>(wParam)) || PageList().OnPopupCmd(static_cast<uint32_t>(wParam)))
        RefreshPageControls();
    // Stays 0 for changes made before the dialog is ready or by its own writes, so that only later
    // edits reach the page.
    const uint16_t nChanged = m_bInitialized && m_hWnd && !m_bWriting ? FindControlNotify(wParam) : 0;
    // The list is no field of the page, and the name belongs to the event, which takes it at "OK".
    if (nChanged && nChanged != IDC_WEV_PAGES && nChanged != IDC_WEV_NAME) StorePageControls();
    if (nChanged == IDC_WEV_GRAPHIC || nChanged == IDC_WEV_WORLD_NO) Redraw();
    // The rules depend on the variable row and the event type, so typing a world number does not
    // call for them.
    if (m_bInitialized && !m_bWriting && nId != IDC_WEV_WORLD_NO) UpdateEnables();
    RedrawList();
}

LRESULT cWorldEventDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    // Closing the window counts as "Cancel": the work copy is dropped.
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    // The row under the pointer is selected first, so that the menu's commands act on the page
    // that was clicked. A click that hits no row opens no menu.
    if (m_bInitialized && !m_vList.empty() && IsRightClicked() && PageList().SelectAtPoint(m_ptPopup)) {
        RefreshPageControls();
        TrackPopupMenu(PageList().GetPopupMenu());
    }
    if (!nResult) return 0;
    Redraw();
    return 1;
}

void cWorldEventDlg::Redraw()
{
    if (!m_bInitialized || !Target() || m_vEditVal.size() < 4 || m_vCombo.size() < 5) return;
    // Read from the controls, not from m_Page, so the sample shows what they hold at this moment.
    const int32_t nWorldNo = m_vEditVal[VAL_WORLD_NO].m_Ctrl.TextToVal();
    const int32_t nGraphic = m_vCombo[COMBO_GRAPHIC].m_Ctrl.GetCurData();
    DrawChipPreview(m_Sample.m_Ctrl, [&](cViewCanvas& canvas) {
        int32_t nWidth = 0, nHeight = 0, sx = 0, sy = 0;
        if (!canvas.SheetSize(CHIP_WORLD_EVENT, nWidth, nHeight)) return;
        if (!WorldEventSampleSource(nWorldNo, nGraphic, nWidth, nHeight, sx, sy)) return;
        canvas.CopyChip(CHIP_WORLD_EVENT, sx, sy, WORLD_EVENT_CELL, WORLD_EVENT_CELL, 0, 0, WORLD_EVENT_CELL,
                        WORLD_EVENT_CELL);
    });
}

int32_t RunWorldEventDlg(cWnd* lpOwner, cEdWorldEvent& event, cWndList* lpWndList)
{
    EDITDLGDATA data;
    // The dialog copies this local structure but keeps the pointer in it, so the event has to stay
    // in place until DoModal returns.
    data.m_lpElement = &event;
    data.m_bNew = 0;
    data.m_bFlowCond = 0;
    cWorldEventDlg* lpDlg = new (std::nothrow) cWorldEventDlg(IDD_WORLD_EVENT, lpOwner, 1, &data, lpWndList, nullptr, 0);
    if (!lpDlg) {
        OutOfMemory();
        return 0;
    }
    // The value given to Close comes back here; it is kept because the dialog is deleted before
    // the result is judged.
    const INT_PTR nEnd = lpDlg->DoModal(0);
    SafeDelete(lpDlg);
    return nEnd == IDOK ? 1 : 0;
}
