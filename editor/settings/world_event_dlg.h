// The world event dialog (dialog 161, "イベント"): the name and pages of one world map event, each
// page's appearance conditions, look, world data and game clear. It works on a copy of the event;
// the event is written only by "OK". The world map editor opens it on a placed event or its buffer
// for a new one, the event palette on a template, each through the context form of the record
// lists' element dialogs.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/edit_dlg_data.h"
#include "editor/shell/editor_ids.h"
#include "model/worldmap/worldmap_event.h"

#include <string>
#include <vector>

class cWorldEventDlg : public cDlgOf<cWorldEventDlg> {
public:
    // Run by "OK" just before the event is written: the world map editor takes its undo step and
    // marks the map modified. Null: nothing.
    static void (*s_pfnBeforeWrite)();

    cEdWorldEvent m_Work;                  // the copy the dialog edits
    cVector<cEdWorldEventPage> m_vPages;   // the pages as the list shows and edits them
    cEdWorldEventPage m_Page;              // the selected page as the controls show it
    std::vector<std::string> m_vGraphicRows;
    std::vector<std::string> m_vVarRows;

    cVector<cCtrlListGroup<cEdWorldEventPage>> m_vList;  // 1254
    cVector<cCtrlEditTextGroup> m_vName;                  // 1002 (the event, not the page)
    cVector<cCtrlEditTextGroup> m_vText;                  // 1255, 1247
    cVector<cCtrlEditVal32Group> m_vEditVal;              // 1242, 1251, 1256, 1245
    cVector<cCtrlCombo32Group> m_vCombo;                  // 1249, 1253, 1032, 1033, 1244
    cVector<cCtrlCheck32Group> m_vCheck;                  // 1036, 1037
    cCtrlButtonGroup m_Rename;                            // 1250, where the name input opens
    cCtrlBitmapGroup m_Sample;                            // 1070

    // The context form of the record lists' element dialogs: the context's element is the target
    // event. Without one the dialog closes with 0 as soon as it opens.
    cWorldEventDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, EDITDLGDATA* lpData, cWndList* lpWndList,
                   cCtrl* lpOwnerCtrl, int32_t bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The graphic sample.
    void Redraw() override;

    // Greys and sets the controls as the variable row and the event type ask.
    void UpdateEnables();
    // The graphic combo's rows from the event bitmap's height.
    void BuildGraphicList();
    // The variable combo's rows from the common variable names.
    void BuildVariableList();

    cEdWorldEvent* Target() const { return static_cast<cEdWorldEvent*>(m_Data.m_lpElement); }

private:
    EDITDLGDATA m_Data;
    bool m_bWriting = false;  // while the controls are written: their notifications store nothing

    cCtrlList<cEdWorldEventPage>& PageList() { return m_vList[0].m_Ctrl; }
    void RefreshPageControls();
    void StorePageControls();
    void ChooseStageFile();
    void RenameVar();
};

// Runs the dialog modally over the event (the caller disables or hides its other windows). 1 after
// "OK", else 0 (also when the object cannot be made).
int32_t RunWorldEventDlg(cWnd* lpOwner, cEdWorldEvent& event, cWndList* lpWndList);
