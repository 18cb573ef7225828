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

#include <string>
#include <vector>

enum {
    IDD_BMP_CONVERT = 188,
    IDC_BMPCONV_LIST = 1328,
    IDC_BMPCONV_ADD = 1008,             // "リストへ追加"
    IDC_BMPCONV_CLEAR = 1009,           // "リストのクリア"
    IDC_BMPCONV_USE_TRANS = 1334,       // "透過色を使用している"
    IDC_BMPCONV_TRANS = 1329,
    IDC_BMPCONV_TRANS_SPIN = 1330,
    IDC_BMPCONV_REPLACE_LINE = 1338,    // "線色を置換する"
    IDC_BMPCONV_LINE_IN = 1339,
    IDC_BMPCONV_LINE_IN_SPIN = 1340,
    IDC_BMPCONV_LINE_OUT = 1341,
    IDC_BMPCONV_LINE_OUT_SPIN = 1342,
    IDC_BMPCONV_OVERWRITE = 1331,       // "入力と同じ（※上書きする）"
    IDC_BMPCONV_FOLDER = 1332,
    IDC_BMPCONV_BROWSE = 1333,          // "参照"
    IDC_BMPCONV_CONVERT = 1007,         // "変換！！"
};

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
