// The world map settings dialog (dialog 153 "ワールドマップの設定"): the map's size, start
// position, background colour and background image.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"

#include <cstdint>

class cWnd;
class cWndList;
class cEdWorldMap;

enum { WORLD_SETTINGS_SAMPLE_SIZE = 32 };

class cWorldMapSettingsDlg : public cDlgOf<cWorldMapSettingsDlg> {
public:
    // The size as the dialog edits it; the map is resized only by "OK".
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 11210, 11211, 1213, 1215, 1257
    cVector<cCtrlCheck32Group> m_vCheck;      // 1035
    cVector<cCtrlEditTextGroup> m_vText;      // 1255
    cCtrlButtonGroup m_Browse;                // 1256
    cCtrlBitmapGroup m_Sample;                // 1259

    // Binds the controls to the map's fields (the size to the dialog's copies); the owner is the
    // world map editor, which gets a WM_SIZE after "OK".
    cWorldMapSettingsDlg(cWnd* lpOwner, cWndList* lpWndList, cEdWorldMap& map);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The colour sample.
    void Redraw() override { DrawColorSample(); }

    // Fills the sample with the project palette's colour of the number typed in 1257 now.
    void DrawColorSample();

private:
    cEdWorldMap& m_Map;
    cWnd* m_lpEditor;

    // "参照": a bitmap inside the project folder, relative to it, into 1255; one outside it is
    // refused with a box.
    void ChooseBackPicture();
    // "OK": the controls into the map and the copies, the map resized, the background reloaded
    // from a named image, the editor told of its new size; then the dialog ends with IDOK.
    void Apply();
};

// Runs the dialog modally over g_EdWorldMap (the caller hides and disables its windows). On OK the
// size is set, the background bitmap reloaded from a new path, and the editor window (lpEditor)
// gets a WM_SIZE; 1 after OK, else 0 with the record unchanged.
int32_t RunWorldMapSettingsDlg(cWnd* lpEditor, cWndList* lpWndList);
