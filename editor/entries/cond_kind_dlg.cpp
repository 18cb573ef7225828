/*
 * Holds the registry that maps a template id to a dialog factory, and the behaviour shared by the
 * kind dialogs. OpenCondKindDlg looks up the factory, builds the dialog beside the list found by
 * CondKindOwnerCtrl, runs it modally and deletes it. Inside the dialog, OnInit binds and fills the
 * controls, then runs the kind's rules; OnCommand handles OK and cancel and re-runs the rules
 * after changes. Which data window is open, as recorded in g_StageEditState, decides both the
 * owner control and the names of the subjects.
 */
#include "editor/entries/cond_kind_dlg.h"

#include "base/helpers.h"
#include "base/platform.h"
#include "base/log/msgbox.h"
#include "base/name_list.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/block_page.h"
#include "editor/entries/chara_page1.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/entries/item_page1.h"
#include "editor/shell/block_data_wnd.h"
#include "editor/shell/input_string_dlg.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/vocabulary.h"
#include "model/stage/stage.h"

#include <map>

namespace {

std::map<uint16_t, CONDKINDDLGFACTORY>& CondKindDlgClasses()
{
    // A local static is built on first use, so a registration works however early it is called.
    static std::map<uint16_t, CONDKINDDLGFACTORY> s_Classes;
    return s_Classes;
}

}  // namespace

void RegisterCondKindDlgClass(uint16_t nDlgId, CONDKINDDLGFACTORY pfnMake)
{
    // Registering an id again replaces its factory.
    if (pfnMake)
        CondKindDlgClasses()[nDlgId] = pfnMake;
    else
        CondKindDlgClasses().erase(nDlgId);
}

bool HasCondKindDlgClass(uint16_t nDlgId) { return nDlgId != 0 && CondKindDlgClasses().count(nDlgId) != 0; }

namespace {

HWND FlowCondList(const cFlowPage* lpPage)
{
    // Null for a missing page as well as for one without a condition list, so callers can pass the
    // page pointer unchecked.
    return lpPage && !lpPage->m_vCondList.empty() ? lpPage->m_vCondList[0].m_Ctrl.m_hWnd : nullptr;
}

// Whether the conditions edited belong to a character ("自分" is the subject): the character
// data window, or the flow page of the flow-change command (item page 2's).
bool CondWindowOpen()
{
    return g_StageEditState.m_lpCharaDataWnd || g_StageEditState.m_lpFlowPage;
}

// Whether any window that edits conditions is open: also the block data window and the item data
// window with their appearance conditions.
bool AnyCondWindowOpen()
{
    return CondWindowOpen() || g_StageEditState.m_lpBlockDataWnd || g_StageEditState.m_lpItemDataWnd;
}

// Serves the block page and item page 1, which both keep their appearance condition list as the
// first element of m_vList.
template <class PAGE>
HWND PageCondList(const PAGE* lpPage)
{
    return lpPage && !lpPage->m_vList.empty() ? lpPage->m_vList[0].m_Ctrl.m_hWnd : nullptr;
}

}  // namespace

HWND CondKindOwnerCtrl()
{
    // The character window is asked first, and while it is open the other windows are not
    // considered, even if its flow page yields null.
    if (const cCharaDataWnd* lpWnd = g_StageEditState.m_lpCharaDataWnd) {
        if (lpWnd->GetCurSel() == 0 && lpWnd->m_lpPage1 && !lpWnd->m_lpPage1->m_vList.empty())
            return lpWnd->m_lpPage1->m_vList[0].m_Ctrl.m_hWnd;
        return FlowCondList(lpWnd->m_lpFlowPage);
    }
    if (const cBlockDataWnd* lpWnd = g_StageEditState.m_lpBlockDataWnd) return PageCondList(lpWnd->m_lpPage);
    // On any other tab of the item window the search goes on to the flow page below, since a
    // flow-change command may have one open.
    if (const cItemDataWnd* lpWnd = g_StageEditState.m_lpItemDataWnd)
        if (lpWnd->GetCurSel() == 0) return PageCondList(lpWnd->m_lpPage1);
    return FlowCondList(g_StageEditState.m_lpFlowPage);
}

INT_PTR OpenCondKindDlg(cCondKindDlg*& lpHolder, uint16_t nDlgId, cWnd* lpChooser, const EDITDLGDATA& data,
                        cWndList* lpWndList)
{
    // Conditions are edited only for an open data window; without one nothing is shown. The block
    // and item data windows edit their appearance conditions here too.
    if (!AnyCondWindowOpen()) return 1;
    // Uses find because operator[] would add an empty factory for an unknown id, and
    // HasCondKindDlgClass would then report it as registered.
    auto it = CondKindDlgClasses().find(nDlgId);
    if (nDlgId == 0 || it == CondKindDlgClasses().end()) return 0;
    // The holder is the chooser's m_lpKindDlg, which the chooser's destructor deletes too, so the
    // dialog is owned throughout its run.
    lpHolder = it->second(nDlgId, lpChooser, &data, lpWndList, CondKindOwnerCtrl());
    // MakeCondKindDlg allocates with nothrow, so a failed allocation arrives here as null and not
    // as an exception.
    if (!lpHolder) {
        OutOfMemory();
        return 0;
    }
    const INT_PTR nResult = lpHolder->DoModal(0);
    SafeDelete(lpHolder);
    return nResult;
}

cCondKindDlg::cCondKindDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                           cWndList* lpWndList, HWND hOwnerCtrl, int32_t bCenter)
    : cDlg(hOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList)
{
    // The context is copied, but m_lpElement inside it still points at the list's own condition,
    // which is what the bound controls write to.
    if (lpData) m_Data = *lpData;
}

cCondKindDlg::cCondKindDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData,
                           cWndList* lpWndList, cCtrl* lpOwnerCtrl, int32_t bCenter)
    : cDlg(lpOwnerCtrl, bCenter, nResourceId, lpOwner, nKind, lpWndList)
{
    if (lpData) m_Data = *lpData;
}

cCondKindDlg::~cCondKindDlg() = default;

const char* cCondKindDlg::SubjectName0()
{
    return CondWindowOpen() ? "自分" : "主人公";
}

const char* const* cCondKindDlg::SubjectNames(bool bSystem)
{
    // Uses the same test as SubjectName0, so the single name and the tables agree on who the
    // subject is.
    if (CondWindowOpen()) return bSystem ? SelfTargetSystemNames : SelfTargetNames;
    return bSystem ? HeroTargetSystemNames : HeroTargetNames;
}

cVector<cEdGValInfo>& cCondKindDlg::VarList(int32_t nScope) { return VarNameList(nScope); }

void cCondKindDlg::MakeVarNames(std::vector<std::string>& vNames, int32_t nScope) { MakeVarNameRows(vNames, nScope); }

// Finds the control by id among the 8-bit combos alone; the id of a combo bound to a 16-bit field
// gives null here and has to go through Combo16. The three lookups below work alike on their own
// vectors.
cCtrlCombo<int8_t>* cCondKindDlg::Combo8(uint16_t nId)
{
    auto* lpGroup = FindCtrlOrNull(m_vCombo8, nId);
    return lpGroup ? &lpGroup->m_Ctrl : nullptr;
}

cCtrlCombo<int16_t>* cCondKindDlg::Combo16(uint16_t nId)
{
    auto* lpGroup = FindCtrlOrNull(m_vCombo16, nId);
    return lpGroup ? &lpGroup->m_Ctrl : nullptr;
}

cCtrlEditVal<int32_t>* cCondKindDlg::EditVal32(uint16_t nId)
{
    auto* lpGroup = FindCtrlOrNull(m_vEditVal32, nId);
    return lpGroup ? &lpGroup->m_Ctrl : nullptr;
}

cCtrlCheck<int8_t>* cCondKindDlg::Check8(uint16_t nId)
{
    auto* lpGroup = FindCtrlOrNull(m_vCheck8, nId);
    return lpGroup ? &lpGroup->m_Ctrl : nullptr;
}

bool cCondKindDlg::RenameVar(uint16_t nButtonId, int32_t nScope, int32_t nVar, bool bSaveCommon,
                             std::vector<std::string>& vNames, cCtrlCombo<int16_t>* lpCombo)
{
    // A button that is not bound is passed on as null.
    auto* lpButton = FindCtrlOrNull(m_vButton, nButtonId);
    return RenameVariable(this, lpButton ? &lpButton->m_Ctrl : nullptr, nScope, nVar, bSaveCommon, vNames, lpCombo);
}

void cCondKindDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    if (!Condition()) {
        // Nothing to edit: the dialog ends before it shows.
        Close(0);
        return;
    }
    // Every group has to be attached to its window control before the fill below can put values
    // into it.
    AttachCtrls(this, m_vEditVal8);
    AttachCtrls(this, m_vEditVal16);
    AttachCtrls(this, m_vEditVal32);
    AttachCtrls(this, m_vCheck8);
    AttachCtrls(this, m_vCombo8);
    AttachCtrls(this, m_vCombo16);
    AttachCtrls(this, m_vCombo32);
    AttachCtrls(this, m_vButton);
    // The framework's: the bound values into their controls.
    cDlg::UpdateControls();
    // The order matters: the kind first adjusts the filled controls, then the rules read them.
    // m_bInitialized is set last, so notifications raised by the fill do not run the rules too
    // early.
    OnControlsFilled();
    ApplyCondRules();
    m_bInitialized = 1;
}

void cCondKindDlg::ApplyCondRules()
{
    m_nRuleRuns++;
    UpdateCondControls();
}

void cCondKindDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    // OK and cancel are handled ahead of the m_bInitialized test, so they work in any state of the
    // dialog.
    if (nId == IDC_COND_KIND_OK && nCode == BN_CLICKED) {
        if (!Condition()) return;
        // Reading comes before Close, while the controls still exist; this is the one path that
        // copies them into the condition.
        ReadControls();
        Close(1);
        return;
    }
    if (nId == IDC_COND_KIND_CANCEL && nCode == BN_CLICKED) {
        Close(0);
        return;
    }
    // Setting the text of an edit control sends a change notification, so commands arriving during
    // OnInit are dropped here.
    if (!m_bInitialized || !m_hWnd) return;
    // A kind may also just take note of the command and return false, which lets the rules run as
    // usual.
    if (OnKindCommand(nId, nCode)) return;
    const bool bButton = nCode == BN_CLICKED && FindCtrlOrNull(m_vButton, nId);
    if (bButton || FindControlNotify(wParam)) ApplyCondRules();
}

LRESULT cCondKindDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The framework sees each message first, WM_CLOSE included; closing by the box then ends with
    // 0, as cancel does.
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_CLOSE) {
        Close(0);
        return 1;
    }
    return nResult ? 1 : 0;
}
