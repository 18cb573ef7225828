// The flow page (dialog 201): the flows of a character with their ID, group, timing, basic
// conditions, key conditions and commands. Two uses: the fourth page "4" of the character data
// window, on the working entry; and the modal dialog "フローデータ" over the temporary flow list
// of an item's flow-change command (s_pTempFlows), which OK writes back and Cancel leaves.
#pragma once
#include "base/ui/ctrl_groups.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/entries/chara_page.h"
#include "editor/shell/editor_ids.h"
#include "model/flow/flow.h"

#include <cstdint>

// The two uses of the page.
enum { FLOWPAGE_CHARA = 0, FLOWPAGE_TEMP = 1 };
// The operations of the flow-change command (s_nTempFlowOp).
enum { TEMPFLOW_ADD = 0, TEMPFLOW_CHANGE = 1, TEMPFLOW_DELETE = 2 };

class cKeyCondDlg;
class cCmdSelectDlg;
class cCondDlg;

class cFlowPage : public cCharaPage {
public:
    // The temporary flow list of the flow-change command with the operation and the ID chosen
    // there (0, or "A" to "Z" as 1 to 26); set by its opener before the second use runs.
    static cEdFlowList* s_pTempFlows;
    static int32_t s_nTempFlowOp;
    static int32_t s_nTempFlowId;

    int32_t m_nUse = FLOWPAGE_CHARA;
    cFlowPage* m_lpOuterTempPage = nullptr;  // the flow-change page this one nests in (temporary use)
    cEdFlow m_Flow;              // the current flow: the buffer of the flow list
    uint8_t m_bInheritFlows = 0; // check 1024's copy of flag 36

    cVector<cCtrlListGroup<cEdFlow>> m_vFlowList;           // 1082
    cVector<cCtrlListGroup<cEdCondition>> m_vCondList;      // 1086
    cCtrlListGroup<cEdKeyCond> m_cgKeyCondList;             // 1094
    cVector<cCtrlListGroup<cEdCommand>> m_vCmdList;         // 1095
    cVector<cCtrlCombo8Group> m_vCombo;                     // 1096, 1097, 1087, 1089
    cVector<cCtrlCheck8Group> m_vCheck;                     // 1416, 1088, 1433
    cVector<cCtrlCheckU8Group> m_vInheritCheck;             // 1024
    cVector<cCtrlEditVal8Group> m_vEditVal;                 // 1081
    cVector<cCtrlButtonGroup> m_vButton;
    cVector<cCtrlStaticGroup> m_vStatic;                    // 1417
    cKeyCondDlg* m_lpKeyCondDlg = nullptr;                  // while the key-condition list runs it
    cCmdSelectDlg* m_lpCmdSelectDlg = nullptr;              // while the command list runs it
    cCondDlg* m_lpCondDlg = nullptr;                        // while the condition list runs it

    // The use follows the open windows (FlowPageUse): a page of the current character window, or
    // the modal dialog over s_pTempFlows, owned by lpOwner.
    explicit cFlowPage(cWndList* lpWndList, cWnd* lpOwner = nullptr);
    ~cFlowPage() override;

    // Second use: runs the dialog modally as a popup window (the template is a child page);
    // IDOK after OK, else 0.
    INT_PTR DoModal(int32_t nModalFlags);

    // The entry into the working entry (an entry without flows gets one default flow first, on
    // the entry given); every list back to its first row.
    void SetEntry(const cEdChara* lpEntry) override;
    // First use: the entry and its working copy. Second use (null): the working entry's flows
    // become a copy of the temporary list.
    void SetFlows(cEdChara* lpEntry);
    void OnStepped() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

    // Check 1024 enabled only while the entry inherits from a palette, every flow control locked
    // by flag 36, then the timing handler.
    void EvaluateLocks();
    // Note 1417 by the timing; without flag 36 the group combo follows the timing.
    void OnTimingChanged();
    // The current flow into its element of the flow list, the rows redrawn.
    void StoreCurrentFlow();
    // The selected flow into the current flow, every control but the flow list written.
    void LoadSelectedFlow();
    // Every list to its first row, the selected flow loaded, all controls written, the inherit
    // row, the check-box enabling and the number text.
    void RefreshAll();

    cCtrlList<cEdFlow>& FlowList() { return m_vFlowList[0].m_Ctrl; }
    cCtrlList<cEdCondition>& CondList() { return m_vCondList[0].m_Ctrl; }
    cCtrlList<cEdKeyCond>& KeyCondList() { return m_cgKeyCondList.m_Ctrl; }
    cCtrlList<cEdCommand>& CmdList() { return m_vCmdList[0].m_Ctrl; }

private:
    bool m_bFlowsAttached = false;
    bool m_bWriting = false;  // the controls being written: their notifications are not edits
    // The list commands (accelerators, popups, buttons) of the four lists; true when one ran.
    bool OnListCommand(uint16_t nId, uint16_t nCode, WPARAM wParam);
    void SaveClipboards();
    void LoadClipboards();
};

// Which use the page takes in the current state: the character page while a character window is
// open for the project's default entry, or when the stage editor works on characters outside
// mode 3; the temporary flows otherwise (the item layer, an item window of the project options).
int32_t FlowPageUse();
