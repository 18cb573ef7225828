/*
 * Presents the inheritance presets of g_EdPrjOption as combos and check boxes on a property sheet
 * page. The constructor takes the control ids and the record's addresses from the shared table,
 * and OnInit attaches and loads the controls. Later commands mark the sheet changed, and an apply
 * notification leads through the sheet to Apply.
 */
#include "editor/settings/prj_inherit_page.h"

#include "base/ui/prop_sheet.h"
#include "editor/settings/prj_inherit_table.h"
#include "editor/settings/prj_option_wnd.h"
#include "model/palette/prj_option.h"

#include <commctrl.h>

namespace {

// The values of the two rows of a "ステージ→配置" combo: no inheritance, the stage palette.
const cVector<int32_t> s_vStagePutValues = {INHERIT_NONE, INHERIT_STAGE};

}  // namespace

cPrjOptionInheritPage::cPrjOptionInheritPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_PRJ_OPTION_INHERIT, lpOwner, WNDKIND_PAGE, lpWndList)
{
    cEdPrjOption& option = g_EdPrjOption;
    m_vCombo.resize(PRJ_INHERIT_COMBO_COUNT);
    for (int32_t i = 0; i < PRJ_INHERIT_COMBO_COUNT; i++) {
        const PRJINHERITCOMBO& combo = PrjInheritCombos[i];
        COMBODATA<int32_t>& data = m_vCombo[i].m_Data;
        data.Set(combo.nId, PresetSourceOf(option, combo.nPreset, combo.nKind), PrjInheritSourceNames(combo.nPreset), 0);
        // The second row of these combos stands for INHERIT_STAGE, which is 2, while in the other
        // presets it stands for 1, its own row number. Only here is a conversion table needed.
        if (PrjInheritPaletteSource(combo.nPreset) == INHERIT_STAGE) data.lpConvTable = &s_vStagePutValues;
    }
    const std::vector<PRJINHERITCHECK> vChecks = BindPrjInheritChecks(option);
    m_vCheck.resize(vChecks.size());
    // Each check box keeps a pointer to an element inside one of the record's flag vectors, so
    // those vectors must not be reallocated while the page exists. The local vChecks may go, as
    // only its values are passed on.
    for (size_t i = 0; i < vChecks.size(); i++) m_vCheck[static_cast<int32_t>(i)].m_Data.Set(vChecks[i].nId, vChecks[i].lpFlag);
}

void cPrjOptionInheritPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vCombo);
    AttachCtrls(this, m_vCheck);
    UpdateControls();
    m_bInitialized = 1;
}

void cPrjOptionInheritPage::Apply()
{
    if (m_hWnd) ReadControls();
}

void cPrjOptionInheritPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (!m_bInitialized || !m_hWnd || !FindControlNotify(wParam)) return;
    NotifyPageChanged(*this);
}

LRESULT cPrjOptionInheritPage::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    if (nMsg == WM_NOTIFY && lParam) {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (lpHdr->code == static_cast<UINT>(PSN_APPLY)) {
            cPrjOptionWnd* lpSheet = CurrentPrjOptionWnd();
            // When the general page has a window it was asked first and has already written the
            // file, so this call just returns that result.
            const bool bSaved = !lpSheet || lpSheet->Apply(this);
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID);
            return 1;
        }
    }
    return nResult;
}
