// Page 1 of the character data window (dialog 140): the inheritance (source, parent, the nine
// "継承→" rows), name, control, faction and character ID, the appearance conditions, facing,
// clones and offsets, with the chip preview. It holds the edit of the entry (the palette copy for
// stepping) and carries out Apply and Cancel for the whole window.
#pragma once
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/entries/entry_edit.h"
#include "editor/entries/chara_page.h"
#include "editor/shell/editor_ids.h"

#include <string>
#include <vector>

class cCondDlg;

class cCharaDataPage1 : public cCharaPage {
public:
    cCharaEntryEdit m_Edit;
    std::vector<std::string> m_vParentNames;
    cVector<cCtrlCombo8Group> m_vCombo8;      // 1268, 1256, 1257, 1255
    cVector<cCtrlCombo16Group> m_vCombo16;    // 1269
    cVector<cCtrlCheckU8Group> m_vInherit;    // 1024 to 1032
    cVector<cCtrlCheck8Group> m_vCheck;       // 1051, 1052, 1053, 1055
    cVector<cCtrlEditTextGroup> m_vText;      // 1002
    cVector<cCtrlEditVal8Group> m_vVal8;      // 1261, 1263, 1259
    cVector<cCtrlEditVal16Group> m_vVal16;    // 1040, 1046, 1048, 1050
    cVector<cCtrlButtonGroup> m_vButton;      // 1041, 1042, 1043
    cVector<cCtrlListGroup<cEdCondition>> m_vList;  // 1044
    cCtrlBitmapGroup m_Preview;               // 1060
    cCondDlg* m_lpCondDlg = nullptr;          // the condition chooser while the list runs it

    // Opens the edit of the entry the edit state names (an entry without flows gets one) and
    // starts from it.
    explicit cCharaDataPage1(cWndList* lpWndList);
    ~cCharaDataPage1() override;

    void SetEntry(const cEdChara* lpEntry) override;
    void OnStepped() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

    // Every inherit row and the control rule, from the check boxes and combos as they stand.
    void EvaluateRows();
    // The controls read, the inheritance applied to the working entry, the controls written.
    void ApplyInherit();

private:
    // The descriptors of every control over the working entry (rebinding a shown page).
    void Bind();
    void ApplyStates(const CTRLSTATES& vStates);
    void OnSourceChanged();
    void RunHandlers();
    int32_t ComboValue(uint16_t nId);
    cCtrlList<cEdCondition>& Conds() { return m_vList[0].m_Ctrl; }
};
