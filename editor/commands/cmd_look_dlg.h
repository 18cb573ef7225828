// The dialogs of the three commands that change how a character looks, for characters and items
// alike: グラフィックの変更 (232: the graphic kind, number and shift, with ranges by kind, "一覧"
// and a 32 x 32 preview of a default character with those values), 基本アニメセットの変更 (230: an
// AnimeSet entry) and アニメの実行 (227: an Anime entry, on "アニメ" 1263). None shows the time or
// the parallel flag; a new command takes no time and runs in parallel.
#pragma once
#include "editor/commands/cmd_dlg.h"

class cCmdGraphicDlg : public cCmdDlg {
public:
    static cCmdGraphicDlg* s_lpInstance;
    cCmdGraphicDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
    ~cCmdGraphicDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The preview from the values shown (nothing before the set-up has finished).
    void Redraw() override;
    static INT_PTR CALLBACK StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

protected:
    // The number's and the shift's ranges, the shift and "一覧" by the graphic kind; then the preview.
    void UpdateKindControls() override;

private:
    int32_t ShownKind();
    // The typed value of an edit, in its range.
    int32_t ShownValue(uint16_t nId);
    void ChooseGraphic();
};

class cCmdBaseAnimSetDlg : public cCmdDlg {
public:
    static cCmdBaseAnimSetDlg* s_lpInstance;
    cCmdBaseAnimSetDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
    ~cCmdBaseAnimSetDlg() override;
    static INT_PTR CALLBACK StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

private:
    std::vector<std::string> m_vSetNames;
};

class cCmdAnimeDlg : public cCmdDlg {
public:
    static cCmdAnimeDlg* s_lpInstance;
    cCmdAnimeDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
    ~cCmdAnimeDlg() override;
    static INT_PTR CALLBACK StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

private:
    std::vector<std::string> m_vRunNames;
};

// Registers the three classes with the pickers' opener table.
void RegisterLookCmdDlgs();
