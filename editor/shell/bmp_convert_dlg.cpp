/*
 * Runs the bitmap conversion tool from file list to finished files. The constructor binds the list
 * to m_vFiles and the option controls to g_EditConfig, OnInit attaches them to the window, and
 * OnCommand reads an edited control back into the configuration. Convert therefore takes its
 * options from g_EditConfig and not from the controls. Paths enter the list from the open dialog
 * or from a drop.
 */
#include "editor/shell/bmp_convert_dlg.h"

#include "base/data_folder.h"
#include "base/draw_colors.h"
#include "base/fs.h"
#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/log/sysinfo.h"
#include "base/paths.h"
#include "editor/shell/bmp_convert_file.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/file_choice.h"
#include "model/editor/edit_config.h"

#include <shellapi.h>

#include <list>
#include <new>

// Made and deleted by RunBmpConvertDlg, which holds it for the length of the modal run.
cBmpConvertDlg* g_lpBmpConvertDlg = nullptr;

namespace {

const FILECHOICE kAddChoice{"bmp\\", "bmpの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};
const FILECHOICE kFolderChoice{"bmp\\convert\\", "出力先のパス指定", "", "", nullptr};

void FileRowText(std::string& text, int32_t, const std::string& path) { text = path; }

}  // namespace

cBmpConvertDlg::cBmpConvertDlg(cWnd* lpOwner, cWndList* lpWndList)
    : cDlgOf(IDD_BMP_CONVERT, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    m_List.m_Data.Set(IDC_BMPCONV_LIST, nullptr, &m_vFiles, nullptr, 0, FileRowText, 0, 0, 1000, 0, 1, 0);
    // The positions matter: EnableOptionControls addresses these groups by index, so a reordering
    // here must be repeated there.
    m_vEditVal.resize(3);
    m_vEditVal[0].m_Data.Set(IDC_BMPCONV_TRANS, &g_EditConfig.m_nConvTransColor, 0, 255, IDC_BMPCONV_TRANS_SPIN, 1);
    m_vEditVal[1].m_Data.Set(IDC_BMPCONV_LINE_IN, &g_EditConfig.m_nConvLineIn, 0, 255, IDC_BMPCONV_LINE_IN_SPIN, 1);
    m_vEditVal[2].m_Data.Set(IDC_BMPCONV_LINE_OUT, &g_EditConfig.m_nConvLineOut, 0, 255, IDC_BMPCONV_LINE_OUT_SPIN, 1);
    m_vEditText.resize(1);
    m_vEditText[0].m_Data.Set(IDC_BMPCONV_FOLDER, &g_EditConfig.m_strConvOutput, PATH_FIELD_BYTES, 0);
    m_vCheck.resize(3);
    m_vCheck[0].m_Data.Set(IDC_BMPCONV_USE_TRANS, &g_EditConfig.m_bConvTransparent);
    m_vCheck[1].m_Data.Set(IDC_BMPCONV_REPLACE_LINE, &g_EditConfig.m_bConvReplaceLine);
    m_vCheck[2].m_Data.Set(IDC_BMPCONV_OVERWRITE, &g_EditConfig.m_bConvOverwrite);
}

void cBmpConvertDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachList(this, m_List);
    AttachCtrls(this, m_vEditVal);
    AttachCtrls(this, m_vEditText);
    AttachCtrls(this, m_vCheck);
    DragAcceptFiles(m_hWnd, TRUE);
    UpdateControls();
    // The enabling looks at the check boxes' state, so it comes after they are attached and
    // updated.
    EnableOptionControls();
    // Set last: until then OnCommand reads no control back, so notifications raised while the
    // controls are being set up leave the configuration alone.
    m_bInitialized = 1;
}

void cBmpConvertDlg::EnableOptionControls()
{
    m_vEditVal[0].m_Ctrl.Enable(m_vCheck[0].m_Ctrl.GetCheck() == BST_CHECKED);
    const int32_t bLine = m_vCheck[1].m_Ctrl.GetCheck() == BST_CHECKED;
    m_vEditVal[1].m_Ctrl.Enable(bLine);
    m_vEditVal[2].m_Ctrl.Enable(bLine);
    // This one is reversed: overwriting writes to the input's own path, so the folder is of no use
    // then.
    m_vEditText[0].m_Ctrl.Enable(m_vCheck[2].m_Ctrl.GetCheck() != BST_CHECKED);
}

void cBmpConvertDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const uint16_t nId = LOWORD(wParam);
    const uint16_t nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_BMPCONV_ADD:
        if (nCode == BN_CLICKED) AddFromDialog();
        break;
    case IDC_BMPCONV_CLEAR:
        m_List.m_Ctrl.Reset();
        break;
    case IDC_BMPCONV_CONVERT:
        if (nCode == BN_CLICKED) Convert();
        break;
    case IDC_BMPCONV_BROWSE:
        if (nCode == BN_CLICKED) BrowseFolder();
        break;
    case IDC_BMPCONV_TRANS:
    case IDC_BMPCONV_LINE_IN:
    case IDC_BMPCONV_LINE_OUT:
        // Only the control that sent the notification is read; the three share this branch and are
        // told apart by identifier.
        if (m_bInitialized)
            for (auto& group : m_vEditVal)
                if (group.m_Ctrl.m_nId == nId) group.m_Ctrl.Read();
        break;
    case IDC_BMPCONV_FOLDER:
        if (m_bInitialized) m_vEditText[0].m_Ctrl.Read();
        break;
    case IDC_BMPCONV_USE_TRANS:
    case IDC_BMPCONV_REPLACE_LINE:
    case IDC_BMPCONV_OVERWRITE:
        if (m_bInitialized)
            for (auto& group : m_vCheck)
                if (group.m_Ctrl.m_nId == nId) group.m_Ctrl.Read();
        break;
    }
    if (m_bInitialized && m_hWnd && FindControlNotify(wParam)) EnableOptionControls();
    RedrawList();
}

LRESULT cBmpConvertDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure runs first for every message; its result counts only for messages not
    // listed below.
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 1;
    case WM_CLOSE:
        Close(0);
        return 1;
    case WM_DESTROY:
        return 1;
    }
    return nResult ? 1 : 0;
}

void cBmpConvertDlg::OnDropFiles(HDROP hDrop)
{
    std::vector<std::string> paths;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT nCount = DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nCount; i++) {
        char szPath[PATH_BUF] = "";
        if (DragQueryFileA(hDrop, i, szPath, sizeof szPath)) paths.push_back(szPath);
    }
    // DragFinish frees the drop's memory, so the names are copied out before it.
    DragFinish(hDrop);
    AddDropped(paths);
}

void cBmpConvertDlg::AddDropped(const std::vector<std::string>& paths)
{
    // Each path is a copy, since MakeRelativePathStr rewrites it; one it rejects is skipped.
    for (std::string path : paths) {
        if (!MakeRelativePathStr(path)) continue;
        // The folder test comes first, so a folder named x.bmp adds its files and is not listed
        // itself.
        if (FolderExists(path.c_str())) {
            std::list<std::string> found;
            ListFiles(found, path.c_str(), "bmp");
            m_List.m_Ctrl.AddItems(std::vector<std::string>(found.begin(), found.end()), 1);
        } else if (IsConvertibleName(path.c_str())) {
            m_List.m_Ctrl.AddItem(path, 1);
        }
    }
}

void cBmpConvertDlg::AddFromDialog()
{
    std::vector<std::string> paths;
    if (!g_FileChoice.pfnOpenMany(m_hWnd, kAddChoice, paths)) return;
    for (std::string& path : paths) MakeRelativePathStr(path);
    m_List.m_Ctrl.AddItems(paths, 1);
}

void cBmpConvertDlg::BrowseFolder()
{
    std::string path;
    if (!g_FileChoice.pfnFolder(m_hWnd, kFolderChoice, path)) return;
    if (!MakeRelativePathStr(path)) return;
    m_vEditText[0].m_Ctrl.SetText(path);
    // Brings the text just set into m_strConvOutput, which Convert uses.
    m_vEditText[0].m_Ctrl.Read();
}

void cBmpConvertDlg::Convert()
{
    // A second call during a conversion returns at once; every exit below clears the flag again,
    // and a new one must too.
    if (m_bBusy) return;
    m_bBusy = 1;
    if (m_vFiles.empty()) {
        m_bBusy = 0;
        return;
    }
    const cEditConfig& config = g_EditConfig;
    if (!config.m_bConvOverwrite && config.m_strConvOutput.empty()) {
        ErrorBoxOwnerF(m_hWnd, "出力先のパスが空です。\n出力先のフォルダを指定するか、「入力と同じ」を選んでください。");
        m_bBusy = 0;
        return;
    }
    BMPCONVERTOPTIONS options;
    options.bTransparent = config.m_bConvTransparent;
    options.nTransColor = config.m_nConvTransColor;
    options.bReplaceLine = config.m_bConvReplaceLine;
    options.nLineIn = config.m_nConvLineIn;
    options.nLineOut = config.m_nConvLineOut;
    // The loop runs over a copy, so changes to the list meanwhile cannot disturb it.
    std::vector<std::string> inputs(m_vFiles.begin(), m_vFiles.end());
    SetWaitCursor();
    for (const std::string& input : inputs) {
        // With the folder bmp\convert, the input bmp\a.bmp goes to bmp\convert\a.bmp.
        const std::string output = ConvertOutputPath(input, config.m_strConvOutput, config.m_bConvOverwrite);
        // A file that fails shows its own error box and the loop goes on with the next.
        ConvertBitmapFile(m_hWnd, output.c_str(), input.c_str(), g_ProjectPalette, g_SecondPalette, options);
    }
    SetArrowCursor();
    MsgBox(m_hWnd, "変換完了", "変換完了！", BOX_OK);
    m_bBusy = 0;
}

void RunBmpConvertDlg(cWnd* lpOwner, cWndList* lpWndList)
{
    SafeDelete(g_lpBmpConvertDlg);
    g_lpBmpConvertDlg = new (std::nothrow) cBmpConvertDlg(lpOwner, lpWndList);
    if (!g_lpBmpConvertDlg) {
        OutOfMemory();
        return;
    }
    g_lpBmpConvertDlg->DoModal(DLG_DISABLE_OTHERS);
    SafeDelete(g_lpBmpConvertDlg);
}
