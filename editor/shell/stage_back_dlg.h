// The background layer dialog (dialog 136, "背景"): one background layer of a stage, either a
// bitmap of "bmp\back\" that scrolls at its own speeds or automatically, or a plain colour of the
// project palette (previewed beside its number). The background list of the stage settings opens
// it for an insertion or an edit; the layer is written only by "OK".
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

class cEdStageBack;

// The size of the colour preview in pixels.
enum { STAGE_BACK_PREVIEW_SIZE = 32 };

// What the dialog's owner gives it: the layer to edit (the element at the current row of the
// owner's working vector of layers), or null when there is none.
class cStageBackSource {
public:
    virtual ~cStageBackSource() = default;
    virtual cEdStageBack* EditedStageBack() = 0;
};

class cStageBackDlg : public cDlgOf<cStageBackDlg> {
public:
    cVector<cCtrlCheck32Group> m_vCheck;        // 1182, 1250, 1181, 1258, 1261
    cVector<cCtrlEditVal32Group> m_vEditVal;    // 1251 (1252)
    cVector<cCtrlEditValDoubleGroup> m_vEditReal;  // 1256 (1257), 1259 (1260)
    cVector<cCtrlEditTextGroup> m_vEditText;    // 1253
    cVector<cCtrlButtonGroup> m_vButton;        // 1254
    cCtrlBitmapGroup m_Preview;                 // 1255

    // The plain form of the record lists' element dialogs: the layer is asked of the owner, which
    // must be a cStageBackSource; without one the dialog closes with 0 as soon as it opens.
    cStageBackDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList, cCtrl* lpOwnerCtrl,
                  int32_t bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // Fills the preview with the project palette's colour of the number the edit shows now.
    void Redraw() override;

    // With "色で指定" checked the colour number is enabled and the bitmap's file, chooser, speeds
    // and auto-scroll checks are disabled; the reverse while it is clear. Values stay as they are.
    void UpdateEnables();

    // The layer being edited (null: none).
    cEdStageBack* Layer() const { return m_lpBack; }

private:
    cEdStageBack* m_lpBack = nullptr;

    // The chooser's bitmap, made relative to the project folder, into the file edit; one outside
    // the project folder is refused with a box (ChooseProjectFile).
    void Browse();
};
