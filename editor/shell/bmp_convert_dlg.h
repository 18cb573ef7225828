// The bitmap conversion tool (dialog 188, "ビットマップ変換ツール"): a list of input bitmaps filled
// by the open dialog or by dropping files and folders, the conversion options bound to the Editor
// configuration, and "変換！！", which converts every listed file (ConvertBitmapFile).
#pragma once
#include "base/containers.h"
#include "base/ctrl_group.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/ctrl_string_list.h"
#include "editor/shell/editor_ids.h"

#include <string>
#include <vector>

class cBmpConvertDlg : public cDlgOf<cBmpConvertDlg> {
public:
    cVector<std::string> m_vFiles;  // the input paths as listed
    cCtrlGroup<cCtrlStringList, LISTDATA<std::string>> m_List;
    cVector<cCtrlEditVal32Group> m_vEditVal;  // 1329, 1339, 1341
    cVector<cCtrlEditTextGroup> m_vEditText;  // 1332
    cVector<cCtrlCheck32Group> m_vCheck;      // 1334, 1338, 1331
    int32_t m_bBusy = 0;                      // set while a conversion runs

    cBmpConvertDlg(cWnd* lpOwner, cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // Each option's edits are enabled from its check box; the folder edit while not overwriting.
    void EnableOptionControls();
    // Adds dropped paths: a folder its *.bmp files, a file whose extension is exactly "bmp"; each
    // made relative to the project folder and listed once.
    void AddDropped(const std::vector<std::string>& paths);
    // "変換！！": every listed file into the output folder (or over itself), then "変換完了".
    void Convert();

private:
    void AddFromDialog();
    void BrowseFolder();
    void OnDropFiles(HDROP hDrop);
};

// The tool's object while it runs.
extern cBmpConvertDlg* g_lpBmpConvertDlg;

// Command 40061: runs the tool modally with every registered window disabled.
void RunBmpConvertDlg(cWnd* lpOwner, cWndList* lpWndList);
