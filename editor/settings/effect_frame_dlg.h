// The effect frame dialog (dialog 236, "アニメ"): one frame of an effect's animation, the cell of the
// effect bitmap it shows and for how long. The effect page's frame list opens it for an insertion
// or an edit; the frame is written only by "OK".
#pragma once
#include "base/containers.h"
#include "base/ui/dlg.h"
#include "editor/controls/ctrl_groups.h"

class cEdEffectFrame;

enum {
    IDD_EFFECT_FRAME = 236,
    IDC_EFFECT_FRAME_CELL = 1202,       // "コマ" 0..640
    IDC_EFFECT_FRAME_CELL_SPIN = 1203,
    IDC_EFFECT_FRAME_TIME = 1204,       // "表示時間(1/10s)" 0..999
    IDC_EFFECT_FRAME_TIME_SPIN = 1205,
    IDC_EFFECT_FRAME_OK = 1000,
    IDC_EFFECT_FRAME_CANCEL = 1001,
};

// What the dialog's owner gives it: the frame at the current row of its frame list, inside the
// owner's edit copy of the effect; null when there is none.
class cEffectFrameSource {
public:
    virtual ~cEffectFrameSource() = default;
    virtual cEdEffectFrame* EditedEffectFrame() = 0;
};

class cEffectFrameDlg : public cDlg {
public:
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 1202, 1204

    // The object being run; set by the constructor, cleared by the destructor.
    static cEffectFrameDlg* s_lpInstance;

    // The plain form of the record lists' element dialogs: the frame is asked of the owner, which
    // must be a cEffectFrameSource; without one the dialog closes with 0 as soon as it opens.
    cEffectFrameDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList, cCtrl* lpOwnerCtrl,
                    int32_t bCenter);
    ~cEffectFrameDlg() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // The frame being edited (null: none).
    cEdEffectFrame* Frame() const { return m_lpFrame; }

    static INT_PTR CALLBACK StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

private:
    cEdEffectFrame* m_lpFrame = nullptr;
};
