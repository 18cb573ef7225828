// The flow operation, stage clear, game wait, message and warp dialogs on their templates of
// editor.rc with the classes the Editor registers: new commands made through the flow page's
// picker and through the item picker from an item command list of a hidden owner page (the
// defaults, the enable rules, the rows the lists then show), the message's text limits and parallel
// flag, the variable renames with their files, the warp's target rules and a warp stored without
// its movement record, and Cancel on existing commands. Driven from a timer inside the modal loops
// (messages only, no real input).
#include "editor/commands/cmd_game_dlg.h"
#include "editor/commands/cmd_game_rules.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/cmd_text.h"
#include "editor/shell/input_dlg_ids.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "model/record/byte_stream.h"
#include "model/record/record_list.h"
#include "model/stage/stage.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/commands/cmd_kind_fixture.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The innermost dialog open: the name input, a kind dialog, else a picker.
HWND GameKindOrPicker()
{
    for (HWND h : {InputDlg(), OpenWnd<cCmdFlowOperationDlg>(), OpenWnd<cCmdStageClearDlg>(),
                   OpenWnd<cCmdGameWaitDlg>(), OpenWnd<cCmdMessageDlg>(), OpenWnd<cCmdWarpDlg>(),
                   OpenWnd<cCmdSelectDlg>(), OpenWnd<cItemCmdSelectDlg>()})
        if (h) return h;
    return nullptr;
}

// Types the text at the end of the edit's text, as the keyboard would.
void TypeAtEnd(HWND hDlg, int nId, const char* lpText)
{
    HWND hEdit = GetDlgItem(hDlg, nId);
    const LRESULT nLen = GetWindowTextLengthA(hEdit);
    SendMessageA(hEdit, EM_SETSEL, static_cast<WPARAM>(nLen), nLen);
    SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(lpText));
}

// Replaces the edit's whole text as a paste over everything would (a multi-line edit does not
// report a text set by WM_SETTEXT).
void ReplaceAll(HWND hDlg, int nId, const std::string& text)
{
    HWND hEdit = GetDlgItem(hDlg, nId);
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// The edit's whole text, however long.
std::string LongText(HWND hDlg, int nId)
{
    HWND hEdit = GetDlgItem(hDlg, nId);
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hEdit)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hEdit, &text[0], static_cast<int>(text.size()))));
    return text;
}

class CmdGameDlgTest : public cCmdKindFixture {
protected:
    CmdGameDlgTest() : cCmdKindFixture(GameKindOrPicker) {}

    void TearDown() override
    {
        for (HWND h : {OpenWnd<cCmdFlowOperationDlg>(), OpenWnd<cCmdStageClearDlg>(), OpenWnd<cCmdGameWaitDlg>(),
                       OpenWnd<cCmdMessageDlg>(), OpenWnd<cCmdWarpDlg>()})
            EXPECT_EQ(h, nullptr);
        EXPECT_EQ(cCmdMessageDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdWarpDlg::s_lpInstance, nullptr);
        cCmdKindFixture::TearDown();
    }
};

// The five templates: captions, the labels the author reads and the controls each kind binds.
TEST_F(CmdGameDlgTest, TemplatesShowTheirCaptionsLabelsAndControls)
{
    struct CASE {
        int nId;
        const wchar_t* lpCaption;
        std::vector<std::wstring> labels;
        std::vector<uint32_t> ids;
    };
    const CASE cases[] = {
        {IDD_CMD_FLOW_OPERATION, L"フローの操作", {L"操作", L"操作対象", L"ID"}, {1178, 11175, 1096}},
        {IDD_CMD_STAGE_CLEAR,
         L"ステージクリア",
         {L"ステージの移行", L"番号", L"ワールドマップ上のワープ", L"X", L"Y"},
         {1313, 1314, 1315, 1437, 1316, 1317, 1318, 1319}},
        {IDD_CMD_GAME_WAIT, L"ゲームウエイト", {L"実行時間(1/10s)"}, {1113, 1114}},
        {IDD_CMD_MESSAGE,
         L"メッセージ",
         {L"#C1～255. でコモン変数、 #S1～255. でステージ変数を表示", L"コモン変数", L"ステージ変数", L"_",
          L"表示位置", L"座標X(bl)", L"座標Y(bl)", L"表示位置のズレX(dot)", L"表示位置のズレY(dot)",
          L"ウインドウが画面からはみ出ないように自動調整", L"表示時間", L"時間(1/10s)", L"一時停止",
          L"変数（参考、リネームに）"},
         {1002, 1235, 1046, 1378, 1050, 1051, 1232, 1206, 1207, 1210, 1211, 1040, 1045, 1048, 1049, 1234, 1233, 1113,
          1114, 1231}},
        {IDD_CMD_WARP,
         L"ワープ",
         {L"設定タイプ", L"方向", L"距離(hbl)", L"＋分身値×", L"目標タイプ", L"目標X(bl)", L"＋(dot)",
          L"右向きなら反転", L"目標Y(bl)"},
         {1127, 1128, 1122, 1123, 11240, 11270, 1129, 1135, 1136, 1137, 1138, 1144, 1388, 1389, 1390, 1391, 1145}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nId);
        const DLGINFO info = ReadDialogTemplate(t.nId);
        ASSERT_TRUE(info.bFound);
        EXPECT_TRUE(info.title == t.lpCaption);
        for (const std::wstring& label : t.labels) {
            const bool bFound = std::any_of(info.items.begin(), info.items.end(),
                                            [&](const DLGITEMINFO& item) { return item.title == label; });
            EXPECT_TRUE(bFound) << "label " << (&label - &t.labels[0]);
        }
        for (uint32_t nId : t.ids) {
            const bool bFound = std::any_of(info.items.begin(), info.items.end(),
                                            [&](const DLGITEMINFO& item) { return item.nId == nId; });
            EXPECT_TRUE(bFound) << nId;
        }
        for (uint32_t nId : {1000u, 1001u}) {
            const bool bFound = std::any_of(info.items.begin(), info.items.end(),
                                            [&](const DLGITEMINFO& item) { return item.nId == nId; });
            EXPECT_TRUE(bFound) << nId;
        }
    }
}

// A new フローの操作 through the picker opens on "開始", "このフロー", "-" with the ID disabled;
// "IDで指定" enables it, and with "C" the command list reads the new row.
TEST_F(CmdGameDlgTest, ANewFlowOperationReadsAsItsRow)
{
    std::vector<std::string> shown, opRows;
    bool bIdAtOpen = true, bIdOnTarget = false;
    std::string strRow;
    cEdCommand c;
    NewThroughFlowPage(CMD_FLOW,
                       [&](HWND h) {
                           ASSERT_EQ(h, OpenWnd<cCmdFlowOperationDlg>());
                           shown = {ComboText(h, IDC_FLOWOP_OPERATION), ComboText(h, IDC_FLOWOP_TARGET),
                                    ComboText(h, IDC_FLOWOP_ID)};
                           opRows = ComboRows(h, IDC_FLOWOP_OPERATION);
                           bIdAtOpen = Enabled(h, IDC_FLOWOP_ID);
                           ChooseRow(h, IDC_FLOWOP_TARGET, 2);
                           bIdOnTarget = Enabled(h, IDC_FLOWOP_ID);
                           ChooseRow(h, IDC_FLOWOP_ID, 3);
                           Click(h, IDC_CMD_OK);
                       },
                       strRow, c);
    EXPECT_EQ(shown, (std::vector<std::string>{"開始", "このフロー", "-"}));
    EXPECT_EQ(opRows.size(), 6u);
    EXPECT_FALSE(bIdAtOpen);
    EXPECT_TRUE(bIdOnTarget);
    EXPECT_EQ(strRow, "P-0 ◆ フローの操作 ◆ 開始 IDで指定(C)");
    EXPECT_EQ(Params(c), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 1);
}

// A new ステージクリア opens on "次のステージへ", number 1, no warp, with the number and the map
// position disabled; "番号で指定" and the warp enable them, and the edits clamp what is typed.
TEST_F(CmdGameDlgTest, ANewStageClearFollowsItsTransitionAndWarp)
{
    cEdCommand c;
    c.m_nKind = CMD_STAGE_CLEAR;
    c.m_nTime = 9;
    c.m_bParallel = 1;
    std::string modeShown, numberShown;
    std::vector<bool> atOpen, afterChoices;
    bool bWarp = true;
    auto Look = [](HWND h) {
        return std::vector<bool>{Enabled(h, IDC_CLEAR_STAGE), Enabled(h, IDC_CLEAR_X), Enabled(h, IDC_CLEAR_Y)};
    };
    EXPECT_EQ(RunDirect<cCmdStageClearDlg>(c, true,
                                           {[&](HWND h) {
                                               modeShown = ComboText(h, IDC_CLEAR_MODE);
                                               numberShown = ItemText(h, IDC_CLEAR_STAGE);
                                               bWarp = Checked(h, IDC_CLEAR_WARP);
                                               atOpen = Look(h);
                                               ChooseRow(h, IDC_CLEAR_MODE, 1);
                                               Click(h, IDC_CLEAR_WARP);
                                               afterChoices = Look(h);
                                               SetDlgItemTextA(h, IDC_CLEAR_STAGE, "150");
                                               SetDlgItemTextA(h, IDC_CLEAR_X, "1200");
                                               SetDlgItemTextA(h, IDC_CLEAR_Y, "7");
                                               Click(h, IDC_CMD_OK);
                                           }}),
              1);
    EXPECT_EQ(modeShown, "次のステージへ");
    EXPECT_EQ(numberShown, "1");
    EXPECT_FALSE(bWarp);
    EXPECT_EQ(atOpen, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(afterChoices, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Params(c), (std::vector<int32_t>{1, 99, 1, 999, 7}));
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 0);
}

// A new ゲームウエイト holds 20 in its parameter (shown in 1113) and 0 as its time.
TEST_F(CmdGameDlgTest, ANewGameWaitWaitsTwoSeconds)
{
    std::string strShown, strRow;
    cEdCommand c;
    NewThroughFlowPage(CMD_GAME_WAIT,
                       [&](HWND h) {
                           ASSERT_EQ(h, OpenWnd<cCmdGameWaitDlg>());
                           strShown = ItemText(h, IDC_GAME_WAIT_TIME);
                           Click(h, IDC_CMD_OK);
                       },
                       strRow, c);
    EXPECT_EQ(strShown, "20");
    EXPECT_EQ(strRow, "20 ◆ ゲームウエイト ◆");
    EXPECT_EQ(Params(c), (std::vector<int32_t>{20}));
    EXPECT_EQ(c.m_nTime, 0);
}

// A new message opens empty, centred, auto-adjusted, until a key with the time disabled at 30 and
// the pause ticked and disabled. What the duration and the pause then show decides the stored
// pause and the parallel flag on OK.
TEST_F(CmdGameDlgTest, ANewMessageStoresItsPauseAndParallelFlag)
{
    struct CASE {
        const char* lpName;
        int nShowRow;  // -1: left as it opens
        bool bClickPause;
        int32_t nPause;
        int8_t bParallel;
    };
    const CASE cases[] = {
        {"until a key", -1, false, 1, 0},
        {"by time without the pause", 2, true, 0, 1},
        {"by time with the pause", 2, false, 1, 0},
        {"until the stage ends", 1, false, 0, 1},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        cEdCommand c;
        c.m_nKind = CMD_MESSAGE;
        c.m_strText = "old";
        std::string text, position, show, time;
        bool bFit = false, bPause = false, bPauseEnabled = true, bTimeEnabled = true, bScreenX = true,
             bScreenY = true, bTimeAfter = false, bScreenAfter = false;
        EXPECT_EQ(RunDirect<cCmdMessageDlg>(c, true,
                                            {[&](HWND h) {
                                                text = ItemText(h, IDC_MSG_TEXT);
                                                position = ComboText(h, IDC_MSG_POSITION);
                                                show = ComboText(h, IDC_MSG_SHOW);
                                                time = ItemText(h, IDC_MSG_TIME);
                                                bFit = Checked(h, IDC_MSG_FIT);
                                                bPause = Checked(h, IDC_MSG_PAUSE);
                                                bPauseEnabled = Enabled(h, IDC_MSG_PAUSE);
                                                bTimeEnabled = Enabled(h, IDC_MSG_TIME);
                                                bScreenX = Enabled(h, IDC_MSG_X);
                                                bScreenY = Enabled(h, IDC_MSG_Y);
                                                ChooseRow(h, IDC_MSG_POSITION, 8);
                                                bScreenAfter = Enabled(h, IDC_MSG_X) && Enabled(h, IDC_MSG_Y);
                                                if (t.nShowRow >= 0) ChooseRow(h, IDC_MSG_SHOW, t.nShowRow);
                                                bTimeAfter = Enabled(h, IDC_MSG_TIME);
                                                if (t.bClickPause) Click(h, IDC_MSG_PAUSE);
                                                Click(h, IDC_CMD_OK);
                                            }}),
                  1);
        EXPECT_EQ(text, "");
        EXPECT_EQ(position, "画面中央に表示");
        EXPECT_EQ(show, "進行キーが押されるまで表示");
        EXPECT_EQ(time, "30");
        EXPECT_TRUE(bFit);
        EXPECT_TRUE(bPause);
        EXPECT_FALSE(bPauseEnabled);
        EXPECT_FALSE(bTimeEnabled);
        EXPECT_FALSE(bScreenX || bScreenY);
        EXPECT_TRUE(bScreenAfter);
        EXPECT_EQ(bTimeAfter, t.nShowRow == 2);
        ASSERT_EQ(c.m_ParamList.Count(), 10);
        EXPECT_EQ(c.m_ParamList[PARAM_MESSAGE_PAUSE], t.nPause);
        EXPECT_EQ(c.m_bParallel, t.bParallel);
        EXPECT_EQ(c.m_ParamList[PARAM_MESSAGE_POSITION], 8);
        EXPECT_EQ(c.m_ParamList[PARAM_MESSAGE_TIME], 30);
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_strText, "");
    }
}

// Typing into the message: a 40th column continues on a new line, a double-byte character that
// would cross the 39th column moves whole, and a 30th line is refused; OK stores the text.
TEST_F(CmdGameDlgTest, TheMessageTextKeepsToTwentyNineLinesOfThirtyNineColumns)
{
    const std::string a39(39, 'a'), a38(38, 'a');
    std::string full;
    for (int i = 0; i < MESSAGE_LINES; i++) full += (i ? "\r\n" : "") + a39;
    std::string afterFlow, afterWide, afterFull;
    cEdCommand c;
    c.m_nKind = CMD_MESSAGE;
    EXPECT_EQ(RunDirect<cCmdMessageDlg>(c, true,
                                        {[&](HWND h) {
                                            ReplaceAll(h, IDC_MSG_TEXT, a39);
                                            TypeAtEnd(h, IDC_MSG_TEXT, "b");
                                            afterFlow = ItemText(h, IDC_MSG_TEXT);
                                            ReplaceAll(h, IDC_MSG_TEXT, a38);
                                            TypeAtEnd(h, IDC_MSG_TEXT, "あ");
                                            afterWide = ItemText(h, IDC_MSG_TEXT);
                                            ReplaceAll(h, IDC_MSG_TEXT, full);
                                            TypeAtEnd(h, IDC_MSG_TEXT, "\r\n");
                                            afterFull = LongText(h, IDC_MSG_TEXT);
                                            Click(h, IDC_CMD_OK);
                                        }}),
              1);
    EXPECT_EQ(afterFlow, a39 + "\r\nb");
    EXPECT_EQ(afterWide, a38 + "\r\nあ");
    EXPECT_EQ(afterFull, full);
    EXPECT_EQ(c.m_strText, full);
}

// Item kinds 2 to 5 from the item picker open the same dialogs; the item command list reads the
// new commands through the item summaries (a message's row shows its text).
TEST_F(CmdGameDlgTest, TheItemKindsOpenTheSameDialogs)
{
    struct CASE {
        int8_t nItemKind;
        std::function<HWND()> fnDlg;
        const char* lpCaption;
        int nParams;
        const char* lpRow;
    };
    const CASE cases[] = {
        {2, OpenWnd<cCmdStageClearDlg>, "ステージクリア", 5, "0 ◆ ステージクリア ◆"},
        {3, OpenWnd<cCmdGameWaitDlg>, "ゲームウエイト", 1, "20 ◆ ゲームウエイト ◆"},
        {4, OpenWnd<cCmdMessageDlg>, "メッセージ", 10, "? ◆ メッセージ ◆ やあ"},
        {5, OpenWnd<cCmdWarpDlg>, "ワープ", 0, "P-0 ◆ ワープ ◆ 方向と距離で指定 前 距2"},
    };
    cItemCmdHost& host = ItemHost();
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nItemKind);
        host.List().ResetSel(0, false);
        std::string caption;
        cModalDriver drv(GameKindOrPicker, {[&](HWND h) { Post(h, CmdPickerButtonId(t.nItemKind)); },
                                        [&](HWND h) {
                                            ASSERT_EQ(h, t.fnDlg());
                                            caption = WindowText(h);
                                            if (t.nItemKind == 4) SetDlgItemTextA(h, IDC_MSG_TEXT, "やあ");
                                            Click(h, IDC_CMD_OK);
                                        }});
        EXPECT_EQ(host.Insert(&m_WndList), 1);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(caption, t.lpCaption);
        ASSERT_GE(host.m_vWork.Count(), 1);
        EXPECT_EQ(host.m_vWork[0].m_nOwner, CMD_OWNER_ITEM);
        EXPECT_EQ(host.m_vWork[0].m_nKind, t.nItemKind);
        EXPECT_EQ(host.m_vWork[0].m_ParamList.Count(), t.nParams);
        const std::vector<std::string> rows = host.Rows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], t.lpRow);
    }
}

// The rename buttons: nothing chosen only beeps and writes nothing; a common variable's new name
// is written to data\GValInfo.dat at once and stays when the message is cancelled; a file that
// cannot be written is reported by name, the name staying in memory; a stage variable's new name
// marks the stage modified and writes no file.
TEST_F(CmdGameDlgTest, TheRenameButtonsRenameAtOnce)
{
    struct CASE {
        const char* lpName;
        int nButton, nCombo;
        int nRow;  // -1: no row chosen
        bool bDataFolder;
        const char* lpRowAfter;
        int nBeeps, nBoxes;
        bool bFile, bModified;
    };
    const CASE cases[] = {
        {"nothing chosen", IDC_MSG_COMMON_RENAME, IDC_MSG_COMMON_VAR, -1, true, "", 1, 0, false, false},
        {"common variable 3", IDC_MSG_COMMON_RENAME, IDC_MSG_COMMON_VAR, 2, true, "003 残り時間", 0, 0, true, false},
        {"common file not writable", IDC_MSG_COMMON_RENAME, IDC_MSG_COMMON_VAR, 2, false, "003 残り時間", 0, 1, false,
         false},
        {"stage variable 2", IDC_MSG_STAGE_RENAME, IDC_MSG_STAGE_VAR, 1, true, "002 残り時間", 0, 0, false, true},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        SetVarNames(g_GValInfo, 6, "var");
        SetVarNames(g_EdStage.m_vGValInfo, 4, "st");
        g_StageEditState.m_bStageModified = 0;
        m_Hooks.boxes.clear();
        m_Hooks.nBeeps = 0;
        DeleteFileA("data\\GValInfo.dat");
        RemoveDirectoryA("data");
        if (t.bDataFolder) {
            ASSERT_TRUE(CreateDirectoryA("data", nullptr));
        }
        cEdCommand c;
        c.m_nKind = CMD_MESSAGE;
        c.m_strText = "keep";
        std::string startRows[2], inputCaption, inputText, rowAfter;
        bool bInput = false;
        std::vector<cModalDriver::STEP> steps = {[&](HWND h) {
            startRows[0] = ComboText(h, IDC_MSG_COMMON_VAR);
            startRows[1] = ComboText(h, IDC_MSG_STAGE_VAR);
            ChooseRow(h, t.nCombo, t.nRow);
            Post(h, t.nButton);
        }};
        if (t.nRow >= 0)
            steps.push_back([&](HWND h) {
                ASSERT_EQ(h, InputDlg());
                bInput = true;
                inputCaption = WindowText(h);
                inputText = ItemText(h, IDC_INPUT_EDIT);
                SetDlgItemTextA(h, IDC_INPUT_EDIT, "残り時間");
                Post(h, IDC_INPUT_OK);
            });
        steps.push_back([&](HWND h) {
            ASSERT_EQ(h, OpenWnd<cCmdMessageDlg>());
            rowAfter = ComboText(h, t.nCombo);
            Click(h, IDC_CMD_CANCEL);
        });
        EXPECT_EQ(RunDirect<cCmdMessageDlg>(c, false, std::move(steps)), 0);
        EXPECT_EQ(startRows[0], "001 var1");
        EXPECT_EQ(startRows[1], "001 st1");
        EXPECT_EQ(bInput, t.nRow >= 0);
        if (bInput) {
            EXPECT_EQ(inputCaption, "変数名の入力");
            EXPECT_EQ(inputText, t.nButton == IDC_MSG_COMMON_RENAME ? "var3" : "st2");
        }
        EXPECT_EQ(rowAfter, t.lpRowAfter);
        EXPECT_EQ(m_Hooks.nBeeps, t.nBeeps);
        ASSERT_EQ(m_Hooks.boxes.size(), static_cast<size_t>(t.nBoxes));
        if (t.nBoxes) {
            EXPECT_NE(m_Hooks.boxes[0].text.find(g_lpGValInfoPath), std::string::npos);
        }
        EXPECT_EQ(FileExists(m_Dir / "data\\GValInfo.dat"), t.bFile);
        if (t.bFile) {
            cVector<cEdGValInfo> vRead;
            ASSERT_EQ(LoadListFile(vRead, g_lpGValInfoPath), 1);
            ASSERT_EQ(vRead.Count(), 6);
            EXPECT_EQ(vRead[3].m_strName, "残り時間");
            EXPECT_EQ(vRead[2].m_strName, "var2");
        }
        const bool bCommonRenamed = t.nRow >= 0 && t.nButton == IDC_MSG_COMMON_RENAME;
        const bool bStageRenamed = t.nRow >= 0 && t.nButton == IDC_MSG_STAGE_RENAME;
        EXPECT_EQ(g_GValInfo[3].m_strName, bCommonRenamed ? "残り時間" : "var3");
        EXPECT_EQ(g_EdStage.m_vGValInfo[2].m_strName, bStageRenamed ? "残り時間" : "st2");
        EXPECT_EQ(g_StageEditState.m_bStageModified, t.bModified ? 1 : 0);
        EXPECT_EQ(c.m_strText, "keep") << "the cancelled message keeps its text";
    }
}

// A new warp opens by direction and distance, "前", distance 2, with the target controls disabled
// and the X mirroring cleared in its record. "目標座標で指定" enables the target; "絶対座標" then clears
// and disables both mirroring boxes, which OK stores.
TEST_F(CmdGameDlgTest, ANewWarpFollowsItsSettingAndTargetTypes)
{
    const int kDirection[] = {IDC_MOVE_DIR, IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE};
    const int kTarget[] = {IDC_MOVE_TARGET_BASE, IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X, IDC_MOVE_MIRROR_X,
                           IDC_MOVE_TARGET_Y,    IDC_MOVE_TARGET_DOT_Y, IDC_MOVE_MIRROR_Y};
    auto Look = [&](HWND h, const int* lpIds, size_t n) {
        std::vector<bool> v;
        for (size_t i = 0; i < n; i++) v.push_back(Enabled(h, lpIds[i]));
        return v;
    };
    cEdCommand c;
    c.m_nKind = CMD_WARP;
    c.m_nTime = 12;
    std::string mode, dir, distance;
    std::vector<bool> dirOpen, targetOpen, dirOnTarget, targetOnTarget;
    bool bMirrorTicked = false, bMirrorAfter = true, bMirrorEnabled = true;
    int8_t nMirrorXAtOpen = -1;
    EXPECT_EQ(RunDirect<cCmdWarpDlg>(c, true,
                                     {[&](HWND h) {
                                         nMirrorXAtOpen = c.m_spMove ? c.m_spMove->m_bMirrorX : -1;
                                         mode = ComboText(h, IDC_MOVE_DIR_MODE);
                                         dir = ComboText(h, IDC_MOVE_DIR);
                                         distance = ItemText(h, IDC_MOVE_DISTANCE);
                                         dirOpen = Look(h, kDirection, 3);
                                         targetOpen = Look(h, kTarget, 7);
                                         ChooseRow(h, IDC_MOVE_DIR_MODE, 2);
                                         dirOnTarget = Look(h, kDirection, 3);
                                         targetOnTarget = Look(h, kTarget, 7);
                                         Click(h, IDC_MOVE_MIRROR_X);
                                         Click(h, IDC_MOVE_MIRROR_Y);
                                         bMirrorTicked = Checked(h, IDC_MOVE_MIRROR_X) && Checked(h, IDC_MOVE_MIRROR_Y);
                                         ChooseRow(h, IDC_MOVE_TARGET_BASE, 1);
                                         bMirrorAfter = Checked(h, IDC_MOVE_MIRROR_X) || Checked(h, IDC_MOVE_MIRROR_Y);
                                         bMirrorEnabled = Enabled(h, IDC_MOVE_MIRROR_X) || Enabled(h, IDC_MOVE_MIRROR_Y);
                                         SetDlgItemTextA(h, IDC_MOVE_TARGET_X, "-700");
                                         Click(h, IDC_CMD_OK);
                                     }}),
              1);
    EXPECT_EQ(nMirrorXAtOpen, 0);
    EXPECT_EQ(mode, "方向と距離で指定");
    EXPECT_EQ(dir, "前");
    EXPECT_EQ(distance, "2");
    EXPECT_EQ(dirOpen, std::vector<bool>(3, true));
    EXPECT_EQ(targetOpen, std::vector<bool>(7, false));
    EXPECT_EQ(dirOnTarget, std::vector<bool>(3, false));
    EXPECT_EQ(targetOnTarget, std::vector<bool>(7, true));
    EXPECT_TRUE(bMirrorTicked);
    EXPECT_FALSE(bMirrorAfter);
    EXPECT_FALSE(bMirrorEnabled);
    ASSERT_TRUE(c.m_spMove);
    EXPECT_EQ(c.m_spMove->m_nDirMode, 2);
    EXPECT_EQ(c.m_spMove->m_nTargetBase, 1);
    EXPECT_EQ(c.m_spMove->m_bMirrorX, 0);
    EXPECT_EQ(c.m_spMove->m_bMirrorY, 0);
    EXPECT_EQ(c.m_spMove->m_nTargetX, -640);
    EXPECT_EQ(c.m_spMove->m_nDistance, 2);
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 1);
}

// A warp stored without its movement record is edited on a record of the dialog's own, which starts
// as a new warp's: Cancel and the close box leave the command without one, OK attaches it with what
// the controls show.
TEST_F(CmdGameDlgTest, AWarpWithoutItsRecordGetsOneOnlyOnOk)
{
    for (int nEnd : {0, 1, 2}) {  // Cancel, close box, OK
        SCOPED_TRACE(nEnd);
        cEdCommand c;
        c.m_nKind = CMD_WARP;
        c.m_bParallel = 1;
        std::string distance;
        const INT_PTR nResult = RunDirect<cCmdWarpDlg>(c, false, {[&](HWND h) {
                                                           distance = ItemText(h, IDC_MOVE_DISTANCE);
                                                           SetDlgItemTextA(h, IDC_MOVE_DISTANCE, "5");
                                                           ChooseRow(h, IDC_MOVE_DIR, 3);
                                                           if (nEnd == 0) Click(h, IDC_CMD_CANCEL);
                                                           if (nEnd == 1) PostMessageA(h, WM_CLOSE, 0, 0);
                                                           if (nEnd == 2) Click(h, IDC_CMD_OK);
                                                       }});
        EXPECT_EQ(distance, "2");
        EXPECT_EQ(nResult, nEnd == 2 ? 1 : 0);
        ASSERT_EQ(static_cast<bool>(c.m_spMove), nEnd == 2);
        if (nEnd != 2) continue;
        cEdMove expected;
        SetNewWarpMove(expected);
        expected.m_nDistance = 5;
        expected.m_nDir = 3;
        EXPECT_TRUE(*c.m_spMove == expected);
    }
}

// Cancel on an existing command of each kind leaves it as it was, whatever the controls were
// changed to (the message's text included).
TEST_F(CmdGameDlgTest, CancelLeavesAnExistingCommand)
{
    for (int8_t nKind : {int8_t(CMD_FLOW), int8_t(CMD_STAGE_CLEAR), int8_t(CMD_GAME_WAIT), int8_t(CMD_MESSAGE),
                         int8_t(CMD_WARP)}) {
        SCOPED_TRACE(nKind);
        cEdCommand before;
        before.m_nKind = nKind;
        before.m_nTime = 7;
        before.m_bParallel = 1;
        before.m_strText = "hello";
        before.m_ParamList.resize(before.KindParamCount(), 1);
        if (nKind == CMD_WARP) {
            before.NewMove();
            before.m_spMove->m_nDistance = 9;
        }
        cEdCommand c = before;
        auto step = [&](HWND h) {
            for (int nId : {1178, 1313, 1232, 1127}) ChooseRow(h, nId, 2);
            for (int nId : {1113, 1314, 1122}) SetDlgItemTextA(h, nId, "8");
            SetDlgItemTextA(h, IDC_MSG_TEXT, "changed");
            Click(h, IDC_CMD_CANCEL);
        };
        INT_PTR nResult = -1;
        if (nKind == CMD_FLOW) nResult = RunDirect<cCmdFlowOperationDlg>(c, false, {step});
        if (nKind == CMD_STAGE_CLEAR) nResult = RunDirect<cCmdStageClearDlg>(c, false, {step});
        if (nKind == CMD_GAME_WAIT) nResult = RunDirect<cCmdGameWaitDlg>(c, false, {step});
        if (nKind == CMD_MESSAGE) nResult = RunDirect<cCmdMessageDlg>(c, false, {step});
        if (nKind == CMD_WARP) nResult = RunDirect<cCmdWarpDlg>(c, false, {step});
        EXPECT_EQ(nResult, 0);
        EXPECT_TRUE(c == before);
        EXPECT_EQ(c.m_strText, "hello");
    }
}

}  // namespace
