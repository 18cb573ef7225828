// The project options page "全般" (dialog 193): the default block, character and item entries
// (each edited in its data window opened on the project's default entry), what saving a stage
// does with its older-version file, and the Game program of test plays (found automatically, or
// the path typed or chosen with "参照"), bound directly to g_EdPrjOption. Its window's end hands
// the Editor back to the stage editor; its destruction deletes the data windows it opened.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

enum { PRJ_GAME_PATH_LIMIT = 260 };

// The path edit is enabled only while "自動で取得" is off.
inline bool GamePathEnabled(bool bAutoFind) { return !bAutoFind; }

class cPrjOptionGeneralPage : public cDlgOf<cPrjOptionGeneralPage> {
public:
    cVector<cCtrlCombo32Group> m_vCombo;       // 1436
    cVector<cCtrlCheck32Group> m_vCheck;       // 1373
    cVector<cCtrlEditTextGroup> m_vEditText;   // 1372
    cVector<cCtrlButtonGroup> m_vButton;       // 1430, 1431, 1432, 1371

    cPrjOptionGeneralPage(cWnd* lpOwner, cWndList* lpWndList);
    // Deletes the data windows this page opened.
    ~cPrjOptionGeneralPage() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}

    // The controls into the record (nothing while the page has no window).
    void Apply();
    // 1372 by 1373.
    void UpdateEnables();

private:
    // "参照": the chosen program's path, relative to the project folder, into 1372; false when
    // nothing was chosen or the path cannot be made relative (the edit keeps its text).
    bool ChooseGameProgram();
    // The data window of the kind (PALETTE_...) on the project's default entry, replacing the one
    // this page opened before.
    void OpenDefaultEntry(int32_t nKind);

    bool m_abOpened[3] = {};  // the data windows of the default entries this page opened
};
