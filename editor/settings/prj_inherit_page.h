// The project options page "継承のデフォルト" (dialog 146): for block, character and item, the
// inheritance source of each of the three presets (a combo) and their flags (one check box per
// group and preset), bound directly to g_EdPrjOption through the one table of prj_inherit_table.h.
// Its commands only mark the sheet changed; its apply reads every combo and check box.
#pragma once
#include "base/containers.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

class cPrjOptionInheritPage : public cDlgOf<cPrjOptionInheritPage> {
public:
    cVector<cCtrlCombo32Group> m_vCombo;  // the nine sources, in PrjInheritCombos order
    cVector<cCtrlCheckU8Group> m_vCheck;  // the 183 flags, in the table's order

    // Binds each flag of the nine vectors, walked in table order, to the next check box id.
    cPrjOptionInheritPage(cWnd* lpOwner, cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

    // The controls into the record (nothing while the page has no window).
    void Apply();
};
