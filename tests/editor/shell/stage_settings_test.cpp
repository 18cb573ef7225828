// The stage settings sheet as the stage editor opens it over a 40 x 20 stage, driven through its
// controls and buttons: the memory estimate against injected free memory (opening empties the
// undo history), the scroll limits with the cells hidden beyond them and the enables, the size
// change on apply (the least size, a shrink at the left, growth beyond the free memory), the
// background layers through their dialog, what Cancel leaves, and the labels of the invincibility
// times shown in full.
#include "base/helpers.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/bmp_convert_dlg.h"
#include "editor/shell/stage_advanced2_page.h"
#include "editor/shell/stage_advanced_page.h"
#include "editor/shell/stage_back_dlg.h"
#include "editor/shell/stage_basic_page.h"
#include "editor/shell/stage_editor_ids.h"
#include "editor/shell/stage_settings_calc.h"
#include "editor/shell/stage_settings_wnd.h"
#include "editor/shell/stage_undo.h"
#include "model/database/database.h"
#include "model/editor/edit_config.h"
#include "model/stage/stage_parts.h"
#include "tests/editor/controls/music_recorder.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

uint64_t s_nFree = 0;
uint64_t InjectedFree() { return s_nFree; }

HWND BackDlg()
{
    const cStageBackDlg* d = cStageBackDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

cEdStageBack Layer(int32_t bShowFirst, const char* lpFile, int32_t bColor, int32_t nColor)
{
    cEdStageBack back;
    back.m_bShowFirst = bShowFirst;
    back.m_strFileName = lpFile;
    back.m_bFillColor = bColor;
    back.m_nColor = nColor;
    return back;
}

class StageSettingsTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        CreateDirectoryA("e_data", nullptr);
        g_EditConfig.SetDefault();
        m_pfnOldFree = g_pfnFreeMemory;
        g_pfnFreeMemory = InjectedFree;
        s_nFree = uint64_t(1) << 30;
        g_EdStage.m_strName = "草原";
        for (int32_t x = 0; x < 40; x++) g_EdStage.m_vBlock[g_EdStage.CellIndex(x, 5)].m_nGraphic = int16_t(1 + x);
        g_EdStage.m_vRanking.assign(RANKING_ITEM_COUNT, 0);
        g_EdStage.m_vRanking[1] = 1;
        g_StageEditState.m_bStageOpen = 1;
        s_nUndoLimit = 3;
        RearmUndo();
        s_pStageEditor->PushUndo(LAYER_FLAG_BLOCK);
        ASSERT_EQ(g_StageEditState.m_nUndoSteps, 1);
    }

    void TearDown() override
    {
        if (cStageSettingsWnd* lpSheet = CurrentStageSettings()) {
            PropSheet_PressButton(lpSheet->m_hSheetWnd, PSBTN_CANCEL);
            PumpLikeTheEditor(100);
        }
        cEditorWindowTest::TearDown();
        g_pfnFreeMemory = m_pfnOldFree;
        g_EditConfig.SetDefault();
        g_EdStage.m_vBack.clear();
        g_EdDatabase.m_vBgm.clear();
    }

    void Open()
    {
        SendMessageA(Editor(), WM_COMMAND, IDM_STAGE_SETTINGS, 0);
        PumpLikeTheEditor(100);
        m_lpSheet = CurrentStageSettings();
        ASSERT_NE(m_lpSheet, nullptr);
        ASSERT_NE(m_lpSheet->m_lpBasic, nullptr);
        m_hPage = m_lpSheet->m_lpBasic->m_hWnd;
        ASSERT_NE(m_hPage, nullptr);
    }
    void Press(int nButton)
    {
        PropSheet_PressButton(m_lpSheet->m_hSheetWnd, nButton);
        // The window list deletes a closed sheet when the next message comes, as the pointer's
        // next move brings one in the Editor.
        PostMessageA(m_lpSheet->m_hSheetWnd, WM_NULL, 0, 0);
        PumpLikeTheEditor(150);
    }
    std::string Text(int nId) const { return ItemText(m_hPage, nId); }
    void SetText(int nId, const char* lpText) { SetDlgItemTextA(m_hPage, nId, lpText); }
    void Click(int nId)
    {
        SendDlgItemMessageA(m_hPage, nId, BM_CLICK, 0, 0);
        PumpLikeTheEditor();
    }
    void Choose(int nId, int nRow)
    {
        HWND hCombo = GetDlgItem(m_hPage, nId);
        SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
        PumpLikeTheEditor();
    }
    bool Enabled(int nId) const { return IsWindowEnabled(GetDlgItem(m_hPage, nId)) != 0; }
    bool Shown(int nId) const { return IsWindowVisible(GetDlgItem(m_hPage, nId)) != 0; }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> v;
        HWND hList = GetDlgItem(m_hPage, IDC_STAGE_BACK_LIST);
        const int n = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; i++) {
            char sz[300] = "";
            SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
            v.emplace_back(sz);
        }
        return v;
    }

    uint64_t (*m_pfnOldFree)() = nullptr;
    cStageSettingsWnd* m_lpSheet = nullptr;
    HWND m_hPage = nullptr;
    cHookRecorder m_hooks;
};

TEST_F(StageSettingsTest, OpeningShowsTheStageAndItsMemoryAndCancelKeepsIt)
{
    // Room for exactly two undo steps of a 100 x 20 stage beyond the two snapshots.
    s_nFree = 4 * UndoSnapshotSize(100, 20) - UndoSnapshotSize(40, 20);
    g_EdDatabase.m_vBgm.resize(3);
    g_EdDatabase.m_vBgm[1].m_strName = "森";
    g_EdDatabase.m_vBgm[2].m_strName = "洞窟";
    g_EdStage.m_nBgm = 2;
    Open();
    EXPECT_EQ(TitleOf(m_lpSheet->m_hSheetWnd), "ステージの設定");
    EXPECT_FALSE(IsWindowVisible(Editor()));
    EXPECT_FALSE(IsWindowEnabled(Editor()));
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0) << "opening empties the history";
    EXPECT_EQ(Text(IDC_STAGE_NAME), "草原");
    EXPECT_EQ(Text(IDC_STAGE_WIDTH), "40");
    EXPECT_EQ(Text(IDC_STAGE_HEIGHT), "20");
    EXPECT_EQ(Text(IDC_STAGE_MEMORY), CalcMemoryEstimate(40, 20, 40, 20, s_nFree, 3).strFigures);
    EXPECT_EQ(Text(IDC_STAGE_MEMORY_NOTE), "");
    // the music by number and name, "なし" first
    HWND hMusic = GetDlgItem(m_hPage, IDC_STAGE_MUSIC);
    ASSERT_EQ(SendMessageA(hMusic, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(Text(IDC_STAGE_MUSIC), "002 洞窟");
    char szFirst[64] = "";
    SendMessageA(hMusic, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(szFirst));
    EXPECT_STREQ(szFirst, "なし");
    // The apply button waits for a change of the author's.
    const int kApplyButton = 0x3021;
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_lpSheet->m_hSheetWnd, kApplyButton)));

    SetText(IDC_STAGE_WIDTH, "100");
    PumpLikeTheEditor();
    EXPECT_EQ(Text(IDC_STAGE_MEMORY), CalcMemoryEstimate(100, 20, 40, 20, s_nFree, 3).strFigures);
    EXPECT_EQ(Text(IDC_STAGE_MEMORY_NOTE), "※元に戻せる回数 3 → 2");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(m_lpSheet->m_hSheetWnd, kApplyButton)));
    // a width edit that reads 0 while the author types
    SetText(IDC_STAGE_WIDTH, "0");
    PumpLikeTheEditor();
    EXPECT_EQ(Text(IDC_STAGE_MEMORY_NOTE), "");

    SetText(IDC_STAGE_NAME, "別の名前");
    SetText(IDC_STAGE_WIDTH, "60");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentStageSettings(), nullptr);
    EXPECT_EQ(g_EdStage.m_strName, "草原");
    EXPECT_EQ(g_EdStage.m_nWidth, 40);
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    // the stage editor is back, its undo armed again and empty
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_TRUE(IsWindowEnabled(Editor()));
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0);
    s_pStageEditor->PushUndo(LAYER_FLAG_BLOCK);
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
}

TEST_F(StageSettingsTest, ScrollLimitsShowTheHiddenCellsAndTheCheckOnClosingFitsThem)
{
    Open();
    EXPECT_FALSE(Enabled(IDC_STAGE_LIMIT_LEFT));
    EXPECT_FALSE(Shown(IDC_STAGE_HIDDEN_FIRST));
    Click(IDC_STAGE_LIMIT_LEFT_ON);
    SetText(IDC_STAGE_LIMIT_LEFT, "30");
    PumpLikeTheEditor();
    EXPECT_TRUE(Enabled(IDC_STAGE_LIMIT_LEFT));
    EXPECT_TRUE(Shown(IDC_STAGE_HIDDEN_FIRST));
    EXPECT_EQ(Text(IDC_STAGE_HIDDEN_FIRST), "隠れる幅 20(bl)");
    Click(IDC_STAGE_LIMIT_LEFT_ON);
    EXPECT_FALSE(Enabled(IDC_STAGE_LIMIT_LEFT));
    EXPECT_FALSE(Shown(IDC_STAGE_HIDDEN_FIRST));
    EXPECT_EQ(Text(IDC_STAGE_LIMIT_LEFT), "30") << "a grey edit keeps its value";
    Click(IDC_STAGE_LIMIT_LEFT_ON);

    // The ranking checks are grey while the clear does not wait, and keep their states.
    Click(IDC_STAGE_NO_CLEAR_WAIT);
    for (int i = 0; i < RANKING_ITEM_COUNT; i++) EXPECT_FALSE(Enabled(IDC_STAGE_RANKING_FIRST + i)) << i;
    EXPECT_EQ(IsDlgButtonChecked(m_hPage, IDC_STAGE_RANKING_FIRST + 1), BST_CHECKED);

    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(g_EdStage.m_bLimitLeft, 1);
    EXPECT_EQ(g_EdStage.m_nLimitLeft, 30) << "the apply stores what was typed";
    EXPECT_EQ(g_EdStage.m_bNoClearWait, 1);
    EXPECT_EQ(g_EdStage.m_vRanking[1], 1);
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentStageSettings(), nullptr);
    EXPECT_EQ(g_EdStage.m_nLimitLeft, 20) << "the check on closing fits the limit to the stage";
}

TEST_F(StageSettingsTest, OkKeepsTheLimitsTheAuthorLeftAlone)
{
    // A new stage's right and bottom limits are 0, below the least value their edits show.
    ASSERT_EQ(g_EdStage.m_nLimitRight, 0);
    ASSERT_EQ(g_EdStage.m_nLimitBottom, 0);
    g_EdStage.m_nLimitTop = 3;
    Open();
    EXPECT_EQ(Text(IDC_STAGE_LIMIT_LEFT + 2), "19") << "the right limit as its edit can show it";
    SetText(IDC_STAGE_NAME, "森");
    Press(PSBTN_OK);
    EXPECT_EQ(g_EdStage.m_strName, "森");
    EXPECT_EQ(g_EdStage.m_nLimitRight, 0) << "OK alone changes no limit that is off";
    EXPECT_EQ(g_EdStage.m_nLimitBottom, 0);
    EXPECT_EQ(g_EdStage.m_nLimitTop, 3);

    // A limit switched on takes what its edit shows; one typed into and switched off again
    // keeps what was typed.
    Open();
    Click(IDC_STAGE_LIMIT_LEFT_ON + 1);
    Click(IDC_STAGE_LIMIT_LEFT_ON + 2);
    SetText(IDC_STAGE_LIMIT_LEFT + 4, "4");
    PumpLikeTheEditor();
    Click(IDC_STAGE_LIMIT_LEFT_ON + 2);
    Press(PSBTN_OK);
    EXPECT_EQ(g_EdStage.m_bLimitRight, 1);
    EXPECT_EQ(g_EdStage.m_nLimitRight, 19);
    EXPECT_EQ(g_EdStage.m_bLimitTop, 0);
    EXPECT_EQ(g_EdStage.m_nLimitTop, 4);
    EXPECT_EQ(g_EdStage.m_nLimitBottom, 0);
}

TEST_F(StageSettingsTest, TheSizeChangesOnApply)
{
    struct CASE {
        const char* lpName;
        const char* lpWidth;
        int nDirX;
        uint64_t nFree;
        int32_t nWidth;            // the stage's width afterwards
        int16_t nGraphicAtZero;    // the block at (0, 5) afterwards
        const char* lpBox;         // the message shown, if any
    } cases[] = {
        {"below the least width", "19", 0, uint64_t(1) << 30, 20, 1, nullptr},
        {"shrunk at the left", "30", 1, 0, 30, 11, nullptr},
        {"grown beyond the free memory", "200", 0, 1000, 40, 1, "メモリ不足により、サイズの変更に失敗しました！"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        ASSERT_EQ(g_EdStage.SetSize(40, 20, 0, 0), 1);
        for (int32_t x = 0; x < 40; x++) g_EdStage.m_vBlock[g_EdStage.CellIndex(x, 5)].m_nGraphic = int16_t(1 + x);
        g_EdStage.m_strName = "草原";
        m_hooks.boxes.clear();
        s_nFree = c.nFree;
        Open();
        Choose(IDC_STAGE_RESIZE_X, c.nDirX);
        SetText(IDC_STAGE_WIDTH, c.lpWidth);
        SetText(IDC_STAGE_NAME, "丘");
        Press(PSBTN_OK);
        EXPECT_EQ(CurrentStageSettings(), nullptr);
        EXPECT_EQ(g_EdStage.m_nWidth, c.nWidth);
        EXPECT_EQ(g_EdStage.m_nHeight, 20);
        EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(0, 5)].m_nGraphic, c.nGraphicAtZero);
        EXPECT_EQ(g_EdStage.m_strName, "丘") << "the other settings are applied";
        EXPECT_EQ(g_EditConfig.m_nResizeDirX, c.nDirX);
        if (c.lpBox) {
            ASSERT_EQ(m_hooks.boxes.size(), 1u);
            EXPECT_EQ(m_hooks.boxes[0].text, c.lpBox);
        } else {
            EXPECT_TRUE(m_hooks.boxes.empty()) << m_hooks.boxes[0].text;
        }
    }
    // The directions are kept in the Editor configuration file.
    cEditConfig saved;
    ASSERT_TRUE(saved.cSaveRecord::Load(EDIT_CONFIG_PATH));
    EXPECT_EQ(saved.m_nResizeDirX, 0);
}

TEST_F(StageSettingsTest, BackgroundLayersThroughTheirDialog)
{
    g_EdStage.m_vBack.clear();
    g_EdStage.m_vBack.push_back(Layer(1, "bmp\\back\\sky.bmp", 0, 16));
    g_EdStage.m_vBack.push_back(Layer(0, "", 1, 20));
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 ○ bmp\\back\\sky.bmp", "2 ‐ 色番号20", std::string(64, '-')}));

    // Row 1 in the dialog: cancelled, then confirmed with colour 30.
    HWND hList = GetDlgItem(m_hPage, IDC_STAGE_BACK_LIST);
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, 1);
    SendMessageA(hList, LB_SETCARETINDEX, 1, 0);
    SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_STAGE_BACK_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
    PumpLikeTheEditor();
    for (int nButton : {IDC_STAGE_BACK_CANCEL, IDC_STAGE_BACK_OK}) {
        cModalDriver drv(BackDlg, {[](HWND h) { SetDlgItemTextA(h, IDC_STAGE_BACK_COLOR, "30"); },
                                   [nButton](HWND h) { SendDlgItemMessageA(h, nButton, BM_CLICK, 0, 0); }});
        Click(IDC_STAGE_BACK_EDIT);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
    }
    EXPECT_EQ(Rows()[1], "2 ‐ 色番号30");
    EXPECT_EQ(g_EdStage.m_vBack[1].m_nColor, 20) << "the stage waits for the apply";

    // Eight layers: a ninth is refused with a beep, no dialog opens.
    for (int i = 2; i < STAGE_BACK_MAX; i++) {
        cModalDriver drv(BackDlg, {[](HWND h) { SendDlgItemMessageA(h, IDC_STAGE_BACK_OK, BM_CLICK, 0, 0); }});
        Click(IDC_STAGE_BACK_INSERT);
        EXPECT_EQ(drv.Left(), 0u) << i;
    }
    ASSERT_EQ(Rows().size(), size_t(STAGE_BACK_MAX + 1));
    const int nBeeps = m_hooks.nBeeps;
    Click(IDC_STAGE_BACK_INSERT);
    EXPECT_EQ(m_hooks.nBeeps, nBeeps + 1);
    EXPECT_EQ(Rows().size(), size_t(STAGE_BACK_MAX + 1));

    Press(PSBTN_OK);
    ASSERT_EQ(g_EdStage.m_vBack.Count(), STAGE_BACK_MAX);
    EXPECT_EQ(g_EdStage.m_vBack[0].m_strFileName, "bmp\\back\\sky.bmp");
    EXPECT_EQ(g_EdStage.m_vBack.back().m_nColor, 30);  // the edited layer, pushed down by the insertions
}

// The four invincibility times are labelled as the stage record names them, each label on one line
// wholly inside its static and left of the value it names, whose up-down lies on the page.
TEST_F(StageSettingsTest, TheInvincibilityTimesAreLabelledInFull)
{
    struct CASE {
        const char* lpLabel;
        int nEdit;
    };
    const CASE cases[] = {
        {"主人公の連続ダメージ無効化時間(1/60s)", 1273},
        {"主人公の同一キャラから受ける連続ダメージ無効化時間(1/60s)", 1275},
        {"敵の連続ダメージ無効化時間(1/60s)", 1277},
        {"敵の同一キャラから受ける連続ダメージ無効化時間(1/60s)", 1279},
    };
    Open();
    std::vector<HWND> statics;
    EnumChildWindows(
        m_hPage,
        [](HWND hChild, LPARAM lParam) -> BOOL {
            char szClass[16] = "";
            GetClassNameA(hChild, szClass, sizeof szClass);
            if (lstrcmpiA(szClass, "Static") == 0) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hChild);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&statics));
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpLabel);
        HWND hLabel = nullptr;
        for (HWND h : statics)
            if (WindowText(h) == c.lpLabel) hLabel = h;
        ASSERT_NE(hLabel, nullptr);
        RECT rcLabel = {}, rcEdit = {}, rcSpin = {}, rcPage = {}, rcClient = {};
        GetWindowRect(hLabel, &rcLabel);
        GetWindowRect(GetDlgItem(m_hPage, c.nEdit), &rcEdit);
        GetWindowRect(GetDlgItem(m_hPage, c.nEdit + 1), &rcSpin);
        GetWindowRect(m_hPage, &rcPage);
        GetClientRect(hLabel, &rcClient);
        EXPECT_LE(rcLabel.right, rcEdit.left);
        EXPECT_LE(rcSpin.right, rcPage.right);
        EXPECT_LT(rcLabel.top, rcEdit.bottom);
        EXPECT_GT(rcLabel.bottom, rcEdit.top);
        // The text as the static draws it, in its font.
        HDC hDC = GetDC(hLabel);
        HGDIOBJ hOld = SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageA(hLabel, WM_GETFONT, 0, 0)));
        RECT rcText = {0, 0, 0, 0};
        DrawTextA(hDC, c.lpLabel, -1, &rcText, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(hDC, hOld);
        ReleaseDC(hLabel, hDC);
        EXPECT_LE(rcText.right, rcClient.right);
        EXPECT_LE(rcText.bottom, rcClient.bottom);
    }
}

TEST_F(StageSettingsTest, TheAdvancedPagesApplyWithTheSheet)
{
    g_EdStage.m_nFrameRate = 60;
    g_EdStage.m_anPlayerHit[0][0] = 7;  // a value the second advanced page would show as it is
    Open();
    m_lpSheet->SetCurSel(1);
    PumpLikeTheEditor();
    HWND hAdvanced = m_lpSheet->m_lpAdvanced->m_hWnd;
    ASSERT_NE(hAdvanced, nullptr);
    SetDlgItemTextA(hAdvanced, IDC_ADV_FRAME_RATE, "90");
    PumpLikeTheEditor();
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentStageSettings(), nullptr);
    EXPECT_EQ(g_EdStage.m_nFrameRate, 90);
    EXPECT_EQ(g_EdStage.m_anPlayerHit[0][0], 7) << "a page never shown writes nothing";
}

TEST_F(StageSettingsTest, TheBitmapToolOpensModallyFromTheStageEditor)
{
    std::string title;
    bool bEditorEnabled = true;
    cModalDriver drv(
        [] {
            const cBmpConvertDlg* d = cBmpConvertDlg::s_lpInstance;
            return d && d->m_bInitialized ? d->m_hWnd : nullptr;
        },
        {[&](HWND h) {
             title = WindowText(h);
             bEditorEnabled = IsWindowEnabled(Editor()) != 0;
         },
         [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }});
    SendMessageA(Editor(), WM_COMMAND, IDM_BITMAP_TOOL, 0);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(title, "ビットマップ変換ツール");
    EXPECT_FALSE(bEditorEnabled) << "the registered windows wait while it runs";
    EXPECT_TRUE(IsWindowEnabled(Editor()));
    EXPECT_EQ(cBmpConvertDlg::s_lpInstance, nullptr) << "deleted after it ran";
}

// The music button plays the chosen music through the Editor's music preview, looped and forced;
// "なし" plays nothing; music that cannot play shows "読み込み失敗！"; closing the sheet stops it.
TEST_F(StageSettingsTest, TheMusicButtonPreviewsTheChosenMusic)
{
    cMusicRecorder music;
    g_EdDatabase.m_vBgm.resize(3);
    g_EdDatabase.m_vBgm[1].m_strPath = "bgm\\forest.ogg";
    g_EdDatabase.m_vBgm[2].m_strPath = "bgm\\cave.mid";
    g_EdStage.m_nBgm = 2;
    Open();
    Click(IDC_STAGE_MUSIC_PLAY);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"file 0 bgm\\cave.mid", "play 0 0 loop 1 mode 0 force 1"}));
    music.calls.clear();
    Choose(IDC_STAGE_MUSIC, 0);
    Click(IDC_STAGE_MUSIC_PLAY);
    EXPECT_TRUE(music.calls.empty());
    music.nPlayResult = 0;
    Choose(IDC_STAGE_MUSIC, 1);
    Click(IDC_STAGE_MUSIC_PLAY);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"file 0 bgm\\forest.ogg", "play 0 0 loop 1 mode 0 force 1"}));
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "読み込み失敗！");
    music.calls.clear();
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentStageSettings(), nullptr);
    EXPECT_EQ(music.calls, std::vector<std::string>{"stop"});
}

}  // namespace
