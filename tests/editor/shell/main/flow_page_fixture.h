// The real Editor on the placed-character fixture with the character's window open on its flow
// page: a flow laid for the placed computer character, commands inserted through the picker, and
// what OK and Ctrl+S write; with the control readers the command dialogs' tests use.
#pragma once
#include "editor/commands/cmd_picker_table.h"
#include "editor/entries/chara_page.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/flow/command_kinds.h"
#include "model/flow/condition.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"

#include <string>
#include <vector>

class cFlowPageFixture : public cPlacedCharaFixture {
protected:
    // The placed character gets one flow holding a wait of 30 and the conditions given.
    void LayFlow(const std::vector<cEdCondition>& conds, const char* lpStageName = "コマンドと条件")
    {
        LayStage(lpStageName);
        if (HasFatalFailure()) return;
        cEdCommand wait;
        wait.m_nKind = CMD_WAIT;
        wait.m_nTime = 30;
        cEdChara& enemy = m_stage.m_vChara[m_stage.CellIndex(6, 10)];
        enemy.m_FlowList.resize(1);
        enemy.m_FlowList[0].m_CmdList.push_back(wait);
        for (const cEdCondition& c : conds) enemy.m_FlowList[0].m_CondList.push_back(c);
        ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    }

    // The Editor started, the placed character's window open on its flow page.
    HWND OpenFlowPage(cEditorDriver& editor)
    {
        m_hStageEditor = StartEditor(editor);
        if (!m_hStageEditor) return nullptr;
        HWND hSheet = OpenPlaced(editor, m_hStageEditor);
        if (!hSheet || !SelectSheetTab(hSheet, CHARA_PAGE_FLOWS)) return nullptr;
        return hSheet;
    }

    // 挿入 under the commands, then the kind's button on the picker: the kind dialog, or null.
    HWND InsertCommand(cEditorDriver& editor, HWND hSheet, int nKind, const char* lpCaption)
    {
        if (!PostClick(FindControl(hSheet, IDC_FLOW_CMD_INSERT))) return nullptr;
        HWND hPicker = editor.WaitForWindow("コマンド");
        if (!hPicker || !PostClick(GetDlgItem(hPicker, CmdPickerButtonId(nKind)))) return nullptr;
        return editor.WaitForWindow(lpCaption);
    }

    // OK on the character window and Ctrl+S: the placed character as written.
    bool OkAndSave(HWND hSheet, cEdChara& saved)
    {
        if (!PostClick(FindControl(hSheet, IDOK)) || !WaitGone(hSheet)) return false;
        return SendCommand(m_hStageEditor, IDM_SAVE_KEY) && SavedPlaced(saved);
    }

    static bool Enabled(HWND hDlg, int nId) { return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE; }
    static bool Visible(HWND hDlg, int nId) { return IsWindowVisible(GetDlgItem(hDlg, nId)) != FALSE; }
    static std::string Text(HWND hDlg, int nId) { return ControlText(GetDlgItem(hDlg, nId)); }
    static std::string ComboShown(HWND hDlg, int nId)
    {
        HWND hCombo = GetDlgItem(hDlg, nId);
        return ComboRowText(hCombo, ComboSelection(hCombo));
    }
    static std::vector<std::string> ListRows(HWND hList)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < ListCount(hList); i++) rows.push_back(ListRowText(hList, i));
        return rows;
    }
    // The commands of the saved first flow of one kind, in order.
    static std::vector<cEdCommand> SavedOfKind(const cEdChara& chara, int nKind)
    {
        std::vector<cEdCommand> found;
        if (chara.m_FlowList.Count() < 1) return found;
        for (const cEdCommand& c : chara.m_FlowList[0].m_CmdList)
            if (c.m_nKind == nKind) found.push_back(c);
        return found;
    }

    HWND m_hStageEditor = nullptr;
};
