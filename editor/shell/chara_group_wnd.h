// The character group window (dialog 271 "キャラのグループ情報"): a small modeless window beside
// the stage editor with one push-like box per group number, pressed when a character on the open
// stage's character layer is in that group. It only displays: a click changes nothing, the close
// box leaves it open, and it is shown with the character layer while its view switch is on.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/chara_groups.h"

#include <vector>

class cCharaGroupWnd : public cDlgOf<cCharaGroupWnd> {
public:
    // Owned by the stage editor, whose window becomes the parent; registered in the window list.
    cCharaGroupWnd(cWnd* lpStageEditor, cWndList* lpWndList);
    ~cCharaGroupWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The boxes of the groups the open stage's characters use pressed, all others up.
    void Redraw() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // Shown or hidden by CharaGroupWndVisible (stage open, character layer, view switch on).
    void UpdateVisibility();

    CHARAGROUPS m_bGroup{};  // bound to the boxes, one per group number
    std::vector<cCtrlCheck32Group> m_vCheck;
};

// Replaces the window in the holder (the old one deleted) by a new one created for the stage
// editor, filled from the open stage and visible by CharaGroupWndVisible. The holder stays null
// when the object cannot be made.
void ReplaceCharaGroupWnd(cCharaGroupWnd*& lpHolder, cWnd* lpStageEditor, cWndList* lpWndList);
