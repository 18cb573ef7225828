// The stage settings page "基本設定" (dialog 144): name, size with the resize directions and the
// memory the undo steps of the new size need, scroll limits with the cells hidden beyond them,
// scrolling, time limit, gravity, invincibility times, music with its preview, the clear and
// stock switches, the text images, the ranking items and the background layers. The page writes
// the stage only when its sheet applies (the size through ApplyStageSize); its size and
// background layers are working copies until then.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"
#include "editor/shell/stage_back_dlg.h"
#include "model/stage/stage_parts.h"

#include <string>
#include <vector>

// The layers a stage holds at most.
enum { STAGE_BACK_MAX = 8 };

class cStageBasicPage : public cDlgOf<cStageBasicPage>, public cStageBackSource {
public:
    cVector<cCtrlEditTextGroup> m_vEditText;       // 1002
    cVector<cCtrlEditVal32Group> m_vEditVal;       // the int edits
    cVector<cCtrlEditValDoubleGroup> m_vEditReal;  // 11223
    cVector<cCtrlCombo32Group> m_vCombo;           // 1286, 1287, 1263, 1264, 11222
    cVector<cCtrlCheck32Group> m_vCheck;           // the check boxes
    cVector<cCtrlButtonGroup> m_vButton;           // 1217, 1219, 1220, 1221
    cVector<cCtrlListGroup<cEdStageBack>> m_vList;  // 1222
    cVector<cEdStageBack> m_vBackWork;             // the page's copy of the layers
    cStageBackDlg* m_lpBackDlg = nullptr;          // while the list runs it
    std::vector<std::string> m_vMusicNames;
    int32_t m_nWidth = 0, m_nHeight = 0;           // the working size
    // The limit edits' texts as the page first showed them: a limit that is off and whose edit
    // the author left alone keeps its stored value (a new stage's right and bottom limits, 0,
    // lie below what the edits can show).
    std::string m_astrLimitShown[4];

    // A page of a property sheet (WNDKIND_PAGE) over g_EdStage and the Editor configuration.
    cStageBasicPage(cWnd* lpOwner, cWndList* lpWndList);
    ~cStageBasicPage() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}
    cEdStageBack* EditedStageBack() override;

    // Each limit's edit and hidden-width text by its check, the time edits by theirs, the ranking
    // checks greyed while the clear does not wait for the decision key.
    void UpdateEnables();
    // The cells hidden beyond each limit, from the edits as they read now.
    void ShowHiddenWidths();
    // The undo history emptied, then the memory two undo snapshots of the size in the edits need.
    void ShowMemoryEstimate();
    // The apply: configuration saved, controls read, the size changed (ApplyStageSize) with its
    // messages and busy notice.
    void ResizeStage();

private:
    cCtrlList<cEdStageBack>& BackList() { return m_vList[0].m_Ctrl; }
    // The current value of a bound int edit (0 when the id is not bound).
    int32_t EditValue(uint16_t nId);
    bool Checked(uint16_t nId);
    void PlayMusic();
};
