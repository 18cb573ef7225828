/*
 * Drives the basic page of the stage settings sheet by binding dialog controls to fields of
 * g_EdStage and g_EditConfig and to a few working copies of its own. The constructor only records
 * ids and addresses; OnInit attaches the controls and fills them, and from then on OnCommand
 * refreshes the greying, the hidden widths and the memory figures from what the controls show.
 * ResizeStage is the way back: it reads the controls into the bound fields and then changes the
 * stage size if it differs. The bindings are raw addresses, so the bound vectors must keep their
 * elements in place while the page exists.
 */
#include "editor/shell/stage_basic_page.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/name_list.h"
#include "base/sound/bgm.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/music_preview.h"
#include "editor/shell/busy_wnd.h"
#include "editor/shell/editor_start.h"
#include "editor/shell/stage_settings_calc.h"
#include "editor/shell/stage_settings_wnd.h"
#include "editor/shell/stage_undo.h"
#include "model/database/database.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "model/stage/stage_tables.h"

#include <commctrl.h>

#include <cstdio>

namespace {

// The int edits: id, spin, range and the field (the working size is the page's own).
struct VALROW {
    uint16_t nId, nSpin;
    int32_t nMin, nMax;
    int32_t cEdStage::*lpField;
};
// The ranges leave room for 20 x 15 cells at either edge of a 512-cell stage: left at most 492
// with right 511, or left 0 with right at least 19, and likewise 497 with 511 and 0 with 14. Each
// range holds for its own edit; the table does not compare a left value with a right one.
const VALROW kValRows[] = {
    {11214, 11215, 0, 492, &cEdStage::m_nLimitLeft},
    {11216, 11217, 19, 511, &cEdStage::m_nLimitRight},
    {11218, 11219, 0, 497, &cEdStage::m_nLimitTop},
    {11220, 11221, 14, 511, &cEdStage::m_nLimitBottom},
    {1256, 1257, -480, 480, &cEdStage::m_nAutoScrollX},
    {1259, 1260, -480, 480, &cEdStage::m_nAutoScrollY},
    {1258, 1261, 1, 999, &cEdStage::m_nTimeLimit},
    {1262, 1270, 0, 999, &cEdStage::m_nWarningTime},
    {1273, 1274, 0, 9999, &cEdStage::m_nPlayerGuardAny},
    {1275, 1276, 1, 9999, &cEdStage::m_nPlayerGuardSame},
    {1277, 1278, 0, 9999, &cEdStage::m_nEnemyGuardAny},
    {1279, 1280, 1, 9999, &cEdStage::m_nEnemyGuardSame},
};

// A pointer to member instead of an address lets the table be constant; the constructor applies it
// to the stage.
struct CHECKROW {
    uint16_t nId;
    int32_t cEdStage::*lpField;
};
const CHECKROW kCheckRows[] = {
    {1265, &cEdStage::m_bLimitLeft},     {1266, &cEdStage::m_bLimitRight},   {1267, &cEdStage::m_bLimitTop},
    {1268, &cEdStage::m_bLimitBottom},   {1269, &cEdStage::m_bTimeLimit},    {1284, &cEdStage::m_bStatusWindow},
    {1448, &cEdStage::m_bBgmLoop},       {1449, &cEdStage::m_bBgmKeep},      {1285, &cEdStage::m_bNoClearWait},
    {1271, &cEdStage::m_bStockLoad},     {1272, &cEdStage::m_bStockSave},    {1281, &cEdStage::m_bShowStageNo},
    {1288, &cEdStage::m_bShowReady},     {1282, &cEdStage::m_bShowClear},    {1283, &cEdStage::m_bShowGameOver},
};

// Left, right, top, bottom: the same index also selects the hidden-width text, the remembered edit
// text and the limit field in ResizeStage, so all of these must keep one order.
const uint16_t kLimitChecks[4] = {1265, 1266, 1267, 1268};
const uint16_t kLimitEdits[4] = {11214, 11216, 11218, 11220};
// The commands after which the hidden widths are shown again.
const uint16_t kHiddenWidthIds[] = {1265, 1266, 1267, 1268, 11214, 11216, 11218, 11220};

}  // namespace

cStageBasicPage::cStageBasicPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_STAGE_BASIC, lpOwner, WNDKIND_PAGE, lpWndList)
{
    cEdStage& stage = g_EdStage;
    // Copies, because the stage must keep its old size until SetSize runs; CheckStageSize compares
    // the wanted size with the one the stage still has.
    m_nWidth = stage.m_nWidth;
    m_nHeight = stage.m_nHeight;
    // Must come before the ranking checks are bound below: they keep the address of each element,
    // and growing the vector later could move them. Items already stored are kept and the added
    // ones start at 0.
    if (stage.m_vRanking.Count() < RANKING_ITEM_COUNT) stage.m_vRanking.resize(RANKING_ITEM_COUNT, 0);

    m_vEditText.resize(1);
    m_vEditText[0].m_Data.Set(IDC_STAGE_NAME, &stage.m_strName, 30, 0);

    // Two size edits plus the 12 rows of the table make 14; the running index therefore goes on at
    // 2.
    m_vEditVal.resize(2 + sizeof kValRows / sizeof kValRows[0]);
    m_vEditVal[0].m_Data.Set(IDC_STAGE_WIDTH, &m_nWidth, 1, 512, IDC_STAGE_WIDTH_SPIN, 1);
    m_vEditVal[1].m_Data.Set(IDC_STAGE_HEIGHT, &m_nHeight, 1, 512, IDC_STAGE_HEIGHT_SPIN, 1);
    size_t n = 2;
    for (const VALROW& row : kValRows) m_vEditVal[n++].m_Data.Set(row.nId, &(stage.*row.lpField), row.nMin, row.nMax, row.nSpin, 1);

    m_vEditReal.resize(1);
    m_vEditReal[0].m_Data.Set(IDC_STAGE_GRAVITY, &stage.m_dGravity, 0.1, 1.0, 11168, 0.1);

    MakeNameList(m_vMusicNames, g_EdDatabase.m_vBgm, "なし", 0, 3, 0);
    // The music combo keeps at least one entry to show, even if the list of names came back empty.
    if (m_vMusicNames.empty()) m_vMusicNames.emplace_back("なし");
    m_vCombo.resize(5);
    m_vCombo[0].m_Data.Set(IDC_STAGE_RESIZE_X, &g_EditConfig.m_nResizeDirX, ExtendDirXNames, 0);
    m_vCombo[1].m_Data.Set(IDC_STAGE_RESIZE_Y, &g_EditConfig.m_nResizeDirY, ExtendDirYNames, 0);
    m_vCombo[2].m_Data.Set(IDC_STAGE_SCROLL_X, &stage.m_nScrollModeX, ScrollModeNames, 0);
    m_vCombo[3].m_Data.Set(IDC_STAGE_SCROLL_Y, &stage.m_nScrollModeY, ScrollModeNames, 0);
    m_vCombo[4].m_Data.Set(IDC_STAGE_MUSIC, &stage.m_nBgm, &m_vMusicNames, 0);

    // 15 fixed checks come first, then one for each ranking item, whose control ids must follow
    // one another from IDC_STAGE_RANKING_FIRST.
    m_vCheck.resize(sizeof kCheckRows / sizeof kCheckRows[0] + RANKING_ITEM_COUNT);
    n = 0;
    for (const CHECKROW& row : kCheckRows) m_vCheck[n++].m_Data.Set(row.nId, &(stage.*row.lpField));
    for (int32_t i = 0; i < RANKING_ITEM_COUNT; i++)
        m_vCheck[n++].m_Data.Set(static_cast<uint16_t>(IDC_STAGE_RANKING_FIRST + i), &stage.m_vRanking[i]);

    m_vButton.resize(4);
    SetCtrlId(m_vButton[0].m_Data, IDC_STAGE_MUSIC_PLAY);
    SetCtrlId(m_vButton[1].m_Data, IDC_STAGE_BACK_INSERT);
    SetCtrlId(m_vButton[2].m_Data, IDC_STAGE_BACK_EDIT);
    SetCtrlId(m_vButton[3].m_Data, IDC_STAGE_BACK_DELETE);

    m_vList.resize(1);
    // The list knows both the stage's layers and the working copy; the copy is the one
    // EditedStageBack hands to the layer dialog.
    m_vList[0].m_Data.Set(IDC_STAGE_BACK_LIST, &stage.m_vBack, &m_vBackWork, nullptr, 1, StageBackRowText, 1, 0,
                          STAGE_BACK_MAX, 0, 1, 0);
}

cStageBasicPage::~cStageBasicPage()
{
    SafeDelete(m_lpBackDlg);
}

// The order matters: the controls are attached, filled by UpdateControls, and only then read back
// for the remembered texts, the memory figures and the hidden widths. UpdateEnables runs once more
// at the end because its first run came before the checks had their values. m_bInitialized is set
// last, so notifications sent while loading neither refresh anything nor count as a change by the
// user.
void cStageBasicPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEditText);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vEditReal);
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vCheck);
    AttachCtrls(this, m_vButton);
    AttachList(this, m_vList[0]);
    BackList().SetAccelMenu(108, 115, LISTSTYLE_INSERT, 1);
    UpdateEnables();
    BackList().SetCurSel(0, true);
    UpdateControls();
    for (int i = 0; i < 4; i++)
        if (auto* lpGroup = FindCtrl(m_vEditVal, kLimitEdits[i])) lpGroup->m_Ctrl.GetText(m_astrLimitShown[i]);
    ShowMemoryEstimate();
    ShowHiddenWidths();
    UpdateEnables();
    m_bInitialized = 1;
}

// The pointer leads into m_vBackWork, so it holds only until that vector is changed. No selection,
// or a row beyond the vector, gives null.
cEdStageBack* cStageBasicPage::EditedStageBack()
{
    if (m_vList.empty()) return nullptr;
    const int32_t nIndex = BackList().GetCurIndex();
    if (nIndex < 0 || nIndex >= m_vBackWork.Count()) return nullptr;
    return &m_vBackWork[nIndex];
}

// Parses the text in the edit, not the bound field, which is why the figures follow the typing
// before anything is applied.
int32_t cStageBasicPage::EditValue(uint16_t nId)
{
    auto* lpGroup = FindCtrl(m_vEditVal, nId);
    return lpGroup ? lpGroup->m_Ctrl.TextToVal() : 0;
}

bool cStageBasicPage::Checked(uint16_t nId)
{
    auto* lpGroup = FindCtrl(m_vCheck, nId);
    return lpGroup && lpGroup->m_Ctrl.GetCheck() == BST_CHECKED;
}

// Decides from the checks as they stand in the dialog, not from the stage's fields, so it must be
// called again after the checks are loaded or clicked.
void cStageBasicPage::UpdateEnables()
{
    for (int i = 0; i < 4; i++) {
        const int32_t bOn = Checked(kLimitChecks[i]) ? 1 : 0;
        EnableCtrl(m_vEditVal, kLimitEdits[i], bOn);
        if (HWND hText = GetDlgItem(m_hWnd, IDC_STAGE_HIDDEN_FIRST + i)) ShowWindow(hText, bOn ? SW_SHOW : SW_HIDE);
    }
    const int32_t bTime = Checked(IDC_STAGE_TIME_ON) ? 1 : 0;
    EnableCtrl(m_vEditVal, IDC_STAGE_TIME, bTime);
    EnableCtrl(m_vEditVal, IDC_STAGE_WARNING, bTime);
    // Inverted: this check being on greys the ranking items, unlike the limit and time checks,
    // which enable what belongs to them.
    const int32_t bRanking = Checked(IDC_STAGE_NO_CLEAR_WAIT) ? 0 : 1;
    for (int i = 0; i < RANKING_ITEM_COUNT; i++)
        EnableCtrl(m_vCheck, static_cast<uint16_t>(IDC_STAGE_RANKING_FIRST + i), bRanking);
}

void cStageBasicPage::ShowHiddenWidths()
{
    const HIDDENWIDTHS h = CalcHiddenWidths(EditValue(IDC_STAGE_WIDTH), EditValue(IDC_STAGE_HEIGHT),
                                            EditValue(kLimitEdits[0]), EditValue(kLimitEdits[1]),
                                            EditValue(kLimitEdits[2]), EditValue(kLimitEdits[3]));
    const int32_t anCells[4] = {h.nLeft, h.nRight, h.nTop, h.nBottom};
    // The text of a limit that is off is written too, though hidden, so it is already right when
    // UpdateEnables shows it.
    for (int i = 0; i < 4; i++) {
        // Room to spare: four characters of up to 3 bytes, a space, up to 11 for the number, 4 for
        // the unit and the terminator come to 29 bytes.
        char sz[48];
        std::snprintf(sz, sizeof sz, "隠れる幅 %d(bl)", anCells[i]);
        SetDlgItemTextA(m_hWnd, IDC_STAGE_HIDDEN_FIRST + i, sz);
    }
}

void cStageBasicPage::ShowMemoryEstimate()
{
    // The history goes first, so that the free memory is measured without it.
    g_StageEditState.ClearUndo();
    // Without a memory function the estimate is made with 0 bytes free.
    const uint64_t nFree = g_pfnFreeMemory ? g_pfnFreeMemory() : 0;
    const MEMORYESTIMATE e = CalcMemoryEstimate(EditValue(IDC_STAGE_WIDTH), EditValue(IDC_STAGE_HEIGHT),
                                                g_EdStage.m_nWidth, g_EdStage.m_nHeight, nFree, s_nUndoLimit);
    SetDlgItemTextA(m_hWnd, IDC_STAGE_MEMORY, e.strFigures.c_str());
    SetDlgItemTextA(m_hWnd, IDC_STAGE_MEMORY_NOTE, e.strNote.c_str());
}

// Reads every control into its bound field, repairs the limits nobody touched, saves the
// configuration and then resizes if needed. Everything but the size is in the stage once
// ReadControls returns, so a refused size does not undo the other settings.
void cStageBasicPage::ResizeStage()
{
    cEdStage& stage = g_EdStage;
    int32_t cEdStage::*const apLimit[4] = {&cEdStage::m_nLimitLeft, &cEdStage::m_nLimitRight, &cEdStage::m_nLimitTop,
                                           &cEdStage::m_nLimitBottom};
    int32_t anStored[4];
    // Taken before ReadControls, which overwrites these fields with what the edits show.
    for (int i = 0; i < 4; i++) anStored[i] = stage.*apLimit[i];
    ReadControls();
    // An edit shows its value brought into its range; OK alone must not write that back into a
    // limit that is off.
    for (int i = 0; i < 4; i++) {
        std::string strText;
        if (auto* lpGroup = FindCtrl(m_vEditVal, kLimitEdits[i])) lpGroup->m_Ctrl.GetText(strText);
        // Example: a stored right limit of 0 that is off shows as 19, the edit's minimum, and
        // ReadControls writes 19. The text is still the one first shown, so 0 comes back. With the
        // check on, or another number typed, the value read stays.
        if (!Checked(kLimitChecks[i]) && strText == m_astrLimitShown[i]) stage.*apLimit[i] = anStored[i];
    }
    // The directions chosen now are the ones kept.
    g_EditConfig.Save(EDIT_CONFIG_PATH);
    int32_t nWidth = m_nWidth, nHeight = m_nHeight;
    // Asked first with unlimited memory, only to learn whether the size changes at all; otherwise
    // an apply with the same size would throw the undo history away for nothing.
    if (CheckStageSize(stage, nWidth, nHeight, UINT64_MAX) == STAGESIZE_CHANGE) {
        // The history goes first, so that the free memory is measured without it.
        g_StageEditState.ClearUndo();
        if (CheckStageSize(stage, nWidth, nHeight, g_pfnFreeMemory ? g_pfnFreeMemory() : 0) == STAGESIZE_NO_MEMORY) {
            MsgBox(m_hWnd, "メモリ不足により、サイズの変更に失敗しました！", "エラー", BOX_OK | BOX_ICONERROR);
        } else {
            ShowBusyWindow(this, m_lpWndList, "サイズを変更しています...", "ステージサイズの変更", this, 1, 1);
            const int bResized = stage.SetSize(nWidth, nHeight, g_EditConfig.m_nResizeDirX, g_EditConfig.m_nResizeDirY);
            CloseBusyWindow();
            // A refused size leaves the stage and everything on it as it was; the Editor runs on.
            if (!bResized) MsgBox(m_hWnd, "サイズの変更に失敗しました！", "エラー", BOX_OK | BOX_ICONERROR);
        }
    }
    // The working size follows the stage again, so after a refusal the page holds the real size
    // and not the one that failed.
    m_nWidth = stage.m_nWidth;
    m_nHeight = stage.m_nHeight;
}

// Plays the entry selected in the combo now, so music can be heard before it is applied.
void cStageBasicPage::PlayMusic()
{
    auto* lpGroup = FindCtrl(m_vCombo, IDC_STAGE_MUSIC);
    if (!lpGroup) return;
    PlayMusicEntry(m_hWnd, lpGroup->m_Ctrl.GetCurData());
}

void cStageBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_STAGE_MUSIC_PLAY:
        if (nCode == BN_CLICKED) PlayMusic();
        break;
    case IDC_STAGE_BACK_INSERT:
        if (nCode == BN_CLICKED) BackList().InsertByDlg(m_lpBackDlg, IDD_STAGE_BACK, m_lpWndList, LISTDLG_KEEP_WINDOWS, 1);
        break;
    case IDC_STAGE_BACK_EDIT:
        if (nCode == BN_CLICKED) BackList().EditByDlg(m_lpBackDlg, IDD_STAGE_BACK, m_lpWndList, LISTDLG_KEEP_WINDOWS, 1);
        break;
    case IDC_STAGE_BACK_DELETE:
        if (nCode == BN_CLICKED) BackList().Delete(-1, false);
        break;
    case IDC_STAGE_BACK_LIST:
        if (nCode == LBN_SELCHANGE)
            BackList().ReadSel();
        else if (nCode == LBN_DBLCLK)
            BackList().EditByDlg(m_lpBackDlg, IDD_STAGE_BACK, m_lpWndList, LISTDLG_KEEP_WINDOWS, 1);
        break;
    case IDC_STAGE_WIDTH:
    case IDC_STAGE_HEIGHT:
        // Every notification of the two size edits comes here, and ShowMemoryEstimate empties the
        // undo history each time.
        if (m_bInitialized) ShowMemoryEstimate();
        break;
    }
    if (m_bInitialized) {
        for (uint16_t nHiddenId : kHiddenWidthIds)
            if (nId == nHiddenId) ShowHiddenWidths();
        if (FindControlNotify(wParam)) UpdateEnables();
    }
    // The popup menu is asked only if the accelerator did not take the command.
    const bool bListOp =
        BackList().OnAccelCmd(static_cast<uint32_t>(wParam)) || BackList().OnPopupCmd(static_cast<uint32_t>(wParam));
    RedrawList();
    // Only what the author changed enables the sheet's apply button, not the controls loading.
    const bool bButton = nCode == BN_CLICKED && (nId == IDC_STAGE_BACK_INSERT || nId == IDC_STAGE_BACK_EDIT ||
                                                 nId == IDC_STAGE_BACK_DELETE);
    if (m_bInitialized && (FindControlNotify(wParam) || bListOp || bButton)) NotifyPageChanged(*this);
}

LRESULT cStageBasicPage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    // The row under the pointer is selected before the menu opens, so the menu's commands act on
    // that row.
    if (IsRightClicked() && BackList().SelectAtPoint(m_ptPopup)) TrackPopupMenu(BackList().GetPopupMenu());
    switch (nMsg) {
    case WM_NOTIFY: {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (lpHdr && lpHdr->code == static_cast<UINT>(PSN_APPLY)) {
            if (cStageSettingsWnd* lpSheet = CurrentStageSettings()) lpSheet->Apply();
            g_StageEditState.m_bStageModified = 1;
            // A dialog procedure hands the answer to a notification back through DWLP_MSGRESULT;
            // PSNRET_NOERROR accepts the apply.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
        } else if (lpHdr && lpHdr->code == static_cast<UINT>(PSN_SETACTIVE)) {
            UpdateEnables();
        }
        break;
    }
    case WM_DESTROY:
        // The preview would otherwise play on after its page is gone.
        StopMusicPreview();
        OnStageSettingsClosed();
        break;
    case WM_CLOSE:
        Close(0);
        return 1;
    default:
        break;
    }
    if (!nBase) return 0;
    Redraw();
    return 1;
}
