// The dialogs of the three commands that change how a character looks, for characters and items
// alike: グラフィックの変更 (232: the graphic kind, number and shift, with ranges by kind, "一覧"
// and a 32 x 32 preview of a default character with those values), 基本アニメセットの変更 (230: an
// AnimeSet entry) and アニメの実行 (227: an Anime entry, on "アニメ" 1263). None shows the time or
// the parallel flag; a new command takes no time and runs in parallel.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_dlg.h"

class cCmdGraphicDlg : public cDlgOf<cCmdGraphicDlg, cCmdDlg> {
public:
    cCmdGraphicDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The preview from the values shown (nothing before the set-up has finished).
    void Redraw() override;

protected:
    // The number's and the shift's ranges, the shift and "一覧" by the graphic kind; then the preview.
    void UpdateKindControls() override;

private:
    int32_t ShownKind();
    // The typed value of an edit, in its range.
    int32_t ShownValue(uint16_t nId);
    void ChooseGraphic();
};

class cCmdBaseAnimSetDlg : public cDlgOf<cCmdBaseAnimSetDlg, cCmdDlg> {
public:
    cCmdBaseAnimSetDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

private:
    std::vector<std::string> m_vSetNames;
};

class cCmdAnimeDlg : public cDlgOf<cCmdAnimeDlg, cCmdDlg> {
public:
    cCmdAnimeDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

private:
    std::vector<std::string> m_vRunNames;
};

// Registers the three classes with the pickers' opener table.
void RegisterLookCmdDlgs();
