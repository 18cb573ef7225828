// Item page 2 (dialog 203): what happens when the item is taken — its size, how often it can be
// taken, its sound, whether it shows above the taker, and its commands (list 1095 through the
// item command picker, with a clipboard of its own) — with the five "継承" rows of flags 8 to 12,
// whose boxes are enabled only while the entry inherits from a palette.
#pragma once
#include "editor/controls/ctrl_groups.h"
#include "editor/entries/entry_page.h"
#include "editor/entries/look_rules.h"

#include <string>
#include <vector>

class cItemCmdSelectDlg;

class cItemDataPage2 : public cEntryPage<cEdItem> {
public:
    std::vector<std::string> m_vSoundNames;
    cVector<cCtrlCombo8Group> m_vCombo8;      // 1265, 1266
    cVector<cCtrlCombo16Group> m_vCombo16;    // 1131
    cVector<cCtrlCheckU8Group> m_vInherit;    // 1024 to 1028: flags 8 to 12
    cVector<cCtrlCheck8Group> m_vCheck;       // 1177
    cVector<cCtrlButtonGroup> m_vButton;      // 1068, 1070, 1069
    cVector<cCtrlListGroup<cEdCommand>> m_vList;  // 1095
    cCtrlBitmapGroup m_Preview;               // 1060
    cItemCmdSelectDlg* m_lpCmdSelectDlg = nullptr;

    explicit cItemDataPage2(cWndList* lpWndList);
    ~cItemDataPage2() override;

    void SetEntry(const cEdItem* lpEntry) override;
    void OnStepped() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

    // The five rows locked by their boxes, the boxes enabled while the source is a palette.
    void EvaluateRows();
    // The controls read, the inheritance applied to the working entry, the controls written.
    void ApplyInherit();

private:
    void Bind();
    cCtrlList<cEdCommand>& Cmds() { return m_vList[0].m_Ctrl; }
};
