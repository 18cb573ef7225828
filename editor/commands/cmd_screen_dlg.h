// The dialogs of the commands that show or remove something on the screen, for characters and items
// alike: エフェクトの実行 (234), キャラエフェクトの実行 (213), 画面エフェクトの実行 (231), ピクチャーの表示
// (233), 画面の色を変更 (238, with a 32 x 32 preview of the colour the sliders show) and 背景の変更
// (240). None binds the command's time: a new command has the time 0 and runs in parallel; the
// effect and the picture take their parallel flag from their pause on OK. 1113 is parameter 9 of
// the picture and parameter 5 of the colour change.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_game_dlg.h"
#include "editor/commands/screen_rules.h"

#include <string>
#include <vector>

// What the six share: the database list of a kind, the enable states including the sliders.
class cCmdScreenDlg : public cCmdGameDlg {
public:
    cCmdScreenDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                  HWND hOwnerCtrl);

protected:
    // The kind's database list on parameter 0 (row r stores r).
    void BindEntry(uint16_t nId);
    // The value the database list shows (-1: no row).
    int32_t EntryShown(uint16_t nId) const { return ComboRow(nId); }
    // The sliders' states first, the rest as every kind's.
    void ApplyScreenStates(MOVECTRLSTATES s);

    std::vector<std::string> m_vEntryNames;
};

class cCmdEffectDlg : public cDlgOf<cCmdEffectDlg, cCmdScreenDlg> {
public:
    cCmdEffectDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void UpdateKindControls() override;
    void AfterOkRead() override;
};

class cCmdCharaEffectDlg : public cDlgOf<cCmdCharaEffectDlg, cCmdScreenDlg> {
public:
    cCmdCharaEffectDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

class cCmdScreenEffectDlg : public cDlgOf<cCmdScreenEffectDlg, cCmdScreenDlg> {
public:
    cCmdScreenEffectDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

class cCmdPictureDlg : public cDlgOf<cCmdPictureDlg, cCmdScreenDlg> {
public:
    cCmdPictureDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void UpdateKindControls() override;
    void AfterOkRead() override;
};

class cCmdScreenColorDlg : public cDlgOf<cCmdScreenColorDlg, cCmdScreenDlg> {
public:
    cCmdScreenColorDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    // The preview filled with the colour of the red, green and blue sliders' positions (not the
    // parameters); nothing before the set-up has finished or without a drawing surface.
    void Redraw() override;

protected:
    void UpdateKindControls() override;

private:
    int32_t SliderPos(uint16_t nId);
};

class cCmdBackgroundDlg : public cDlgOf<cCmdBackgroundDlg, cCmdScreenDlg> {
public:
    cCmdBackgroundDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

// Registers the six classes with the pickers' opener table.
void RegisterScreenCmdDlgs();
