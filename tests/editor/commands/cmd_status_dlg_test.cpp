// The target, status operation, status operation 2 and item acquisition dialogs on their templates
// of editor.rc with the classes the Editor registers: new commands through the flow page's picker
// and through the item picker of an item command list (defaults, enable rules, the rows the lists
// show), the status operation's ranges, percentage controls and renames, the state refresh's
// raised value, the item palettes by open-from mode and the note by where the command is edited.
// Driven from a timer inside the modal loops (messages only, no real input).
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/cmd_status_dlg.h"
#include "editor/commands/cmd_text.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/shell/input_dlg_ids.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "model/flow/vocabulary.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "model/stage/stage_tables.h"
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
#include <memory>
#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

// The innermost dialog open: the name input, a kind dialog, else a picker.
HWND StatusKindOrPicker()
{
    for (HWND h : {InputDlg(), OpenWnd<cCmdTargetDlg>(), OpenWnd<cCmdStatusDlg>(), OpenWnd<cCmdStatus2Dlg>(),
                   OpenWnd<cCmdItemGetDlg>(), OpenWnd<cCmdSelectDlg>(), OpenWnd<cItemCmdSelectDlg>()})
        if (h) return h;
    return nullptr;
}

template <class L>
void NameList(L& list, std::initializer_list<const char*> names)
{
    list.resize(static_cast<int32_t>(names.size()));
    int32_t i = 0;
    for (const char* lpName : names) list[i++].m_strName = lpName;
}

class CmdStatusDlgTest : public cCmdKindFixture {
protected:
    CmdStatusDlgTest() : cCmdKindFixture(StatusKindOrPicker) {}

    static void SetUpTestSuite()
    {
        cCmdKindFixture::SetUpTestSuite();
        InitScrollTable(ScrollStateTable, ScrollModeNames);
    }
    void SetUp() override
    {
        cCmdKindFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CreateDirectoryA("data", nullptr));
        NameList(g_EdCommonPalette.m_vItem, {"i0", "薬", "剣"});
        NameList(g_EdStage.m_vPalItem, {"s0", "鍵", "扉", "金"});
        cCmdStatusDlg::s_nLastStatusRow = STATUS_ROW_NONE;
    }
    void TearDown() override
    {
        for (HWND h : {OpenWnd<cCmdTargetDlg>(), OpenWnd<cCmdStatusDlg>(), OpenWnd<cCmdStatus2Dlg>(),
                       OpenWnd<cCmdItemGetDlg>()})
            EXPECT_EQ(h, nullptr);
        m_lpCharaWnd.reset();
        cCmdKindFixture::TearDown();
        g_EdCommonPalette.m_vItem.clear();
        g_EdStage.m_vPalItem.clear();
    }

    std::unique_ptr<cCharaDataWnd> m_lpCharaWnd;
};

// The four templates: captions, the labels the author reads and the controls each kind binds.
TEST_F(CmdStatusDlgTest, TemplatesShowTheirCaptionsLabelsAndControls)
{
    struct CASE {
        int nId;
        const wchar_t* lpCaption;
        std::vector<std::wstring> labels;
        std::vector<uint32_t> ids;
    };
    const CASE cases[] = {
        {IDD_CMD_TARGET,
         L"ターゲットの設定",
         {L"対象", L"対象範囲", L"対象勢力", L"全勢力", L"対象キャラID", L"自分は対象外",
          L"無敵（ショットが当たる）キャラは対象外", L"無敵（ショットがすり抜ける）キャラは対象外", L"ブロックキャラは対象外"},
         {1390, 1391, 1261, 1262, 1397, 1395, 1263, 1264, 1392, 1393, 1396, 1394}},
        {IDD_CMD_STATUS,
         L"ステータスの操作",
         {L"の", L"を", L"_", L"～", L"キャラの頭上にバーを表示", L"対象キャラ（左辺）が無敵なら無効", L"％で指定"},
         {11175, 1400, 1401, 11176, 1402, 1405, 1398, 1399, 1174, 11177, 1403, 1404, 1048, 1053, 1054, 1055, 11178, 1176,
          11179, 1051, 1052, 1175, 11180}},
        {IDD_CMD_STATUS2, L"ステータスの操作2", {L"の", L"を", L"にする", L"※「飛行」の変更は主人公のみ有効"}, {11174, 1173, 1397}},
        {IDD_CMD_ITEM_GET, L"アイテムの取得", {L"取得アイテム", L"の"}, {1408, 1409, 1450}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nId);
        const DLGINFO info = ReadDialogTemplate(t.nId);
        ASSERT_TRUE(info.bFound);
        EXPECT_TRUE(info.title == t.lpCaption);
        for (const std::wstring& label : t.labels)
            EXPECT_TRUE(std::any_of(info.items.begin(), info.items.end(),
                                    [&](const DLGITEMINFO& item) { return item.title == label; }))
                << "label " << (&label - &t.labels[0]);
        std::vector<uint32_t> ids = t.ids;
        ids.push_back(1000);
        ids.push_back(1001);
        for (uint32_t nId : ids)
            EXPECT_TRUE(std::any_of(info.items.begin(), info.items.end(),
                                    [&](const DLGITEMINFO& item) { return item.nId == nId; }))
                << nId;
    }
}

// A new ターゲットの設定 opens on "主人公" with everything else disabled and the two exclusions
// ticked; "最も近いキャラ" enables the range and the checks, the faction exactly while "全勢力" is
// clear; "キャラ(キャラIDで指定)" disables the range, the ID follows "対象キャラID".
TEST_F(CmdStatusDlgTest, ANewTargetFollowsItsTargetKind)
{
    const std::initializer_list<int> kOthers = {1391, 1261, 1397, 1395, 1263, 1392, 1393, 1396, 1394};
    std::string who, strRow;
    std::vector<bool> atOpen, nearest, nearestAll, byId, byIdTicked;
    bool bNotSelf = false, bNotPass = false, bNotHit = true;
    cEdCommand c;
    NewThroughFlowPage(CMD_TARGET,
                       [&](HWND h) {
                           ASSERT_EQ(h, OpenWnd<cCmdTargetDlg>());
                           who = ComboText(h, IDC_TARGET_WHO);
                           atOpen = EnabledOf(h, kOthers);
                           bNotSelf = Checked(h, 1392);
                           bNotPass = Checked(h, 1396);
                           bNotHit = Checked(h, 1393);
                           ChooseRow(h, IDC_TARGET_WHO, 2);
                           nearest = EnabledOf(h, kOthers);
                           Click(h, IDC_TARGET_ALL_FACTIONS);
                           nearestAll = EnabledOf(h, kOthers);
                           ChooseRow(h, IDC_TARGET_WHO, 3);
                           byId = EnabledOf(h, kOthers);
                           Click(h, IDC_TARGET_BY_ID);
                           byIdTicked = EnabledOf(h, kOthers);
                           SetDlgItemTextA(h, IDC_TARGET_ID, "150");
                           Click(h, IDC_CMD_OK);
                       },
                       strRow, c);
    EXPECT_EQ(who, "主人公");
    EXPECT_EQ(atOpen, std::vector<bool>(9, false));
    EXPECT_TRUE(bNotSelf && bNotPass);
    EXPECT_FALSE(bNotHit);
    EXPECT_EQ(nearest, (std::vector<bool>{true, true, true, true, false, true, true, true, true}));
    EXPECT_EQ(nearestAll, (std::vector<bool>{true, false, true, true, false, true, true, true, true}));
    EXPECT_EQ(byId, (std::vector<bool>{false, false, true, true, false, true, true, true, true}));
    EXPECT_EQ(byIdTicked, (std::vector<bool>{false, false, true, true, true, true, true, true, true}));
    EXPECT_EQ(Params(c), (std::vector<int32_t>{3, 0, 1, 0, 1, 0, 1, 0, 1, 98}));
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 1);
    EXPECT_EQ(strRow, "P-0 ◆ ターゲットの設定 ◆ キャラ(キャラIDで指定)");
}

// A new ステータスの操作 from item page 2: "ステータス" / "自分" / "キャラ変数" with "1 キャラ変数-1",
// "＝" and "定数"; the bar ticked but disabled, the percent mode disabled, "％で指定" enabled; OK
// stores parameters 2, 11 and 16 as 1 and the item list reads the row.
TEST_F(CmdStatusDlgTest, ANewStatusOperationOpensOnItsDefaults)
{
    cItemCmdHost& host = ItemHost();
    host.List().ResetSel(0, false);
    V shown;
    std::vector<bool> enabled;
    bool bBar = false;
    cModalDriver drv(StatusKindOrPicker, {[&](HWND h) { Post(h, CmdPickerButtonId(7)); },
                                    [&](HWND h) {
                                        ASSERT_EQ(h, OpenWnd<cCmdStatusDlg>());
                                        shown = {ComboText(h, 11175), ComboText(h, 1400), ComboText(h, 1401),
                                                 ComboText(h, 1402),  ComboText(h, 1174), ComboText(h, 11177),
                                                 ItemText(h, 1403)};
                                        enabled = EnabledOf(h, {1402, 1405, 1403, 1398, 11180, 1175, 1048, 11176});
                                        bBar = Checked(h, 1398);
                                        Click(h, IDC_CMD_OK);
                                    }});
    EXPECT_EQ(host.Insert(&m_WndList), 1);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(shown, (V{"ステータス", "自分", "キャラ変数", "1 キャラ変数-1", "＝", "定数", "0"}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false, false, true, false, false}));
    EXPECT_TRUE(bBar);
    ASSERT_GE(host.m_vWork.Count(), 1);
    const cEdCommand& c = host.m_vWork[0];
    EXPECT_EQ(c.m_nOwner, CMD_OWNER_ITEM);
    EXPECT_EQ(Params(c), (std::vector<int32_t>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 1);
    const V rows = host.Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "P-0 ◆ ステータスの操作 ◆ 自分 の 「1 キャラ変数-1」を ＝ 0");
}

// The left status change: "キャラID" limits the constant to -99..99 (a stored 500 is stored as 99;
// shown as 99 at once once another status had been chosen in this run), "HP" of "自分" enables the
// bar and the percent mode and disables "％で指定"; the random bounds take the range with "乱数".
TEST_F(CmdStatusDlgTest, TheLeftStatusSetsTheOperandRangeAndThePercentControls)
{
    for (int32_t nRemembered : {int32_t(STATUS_ROW_NONE), int32_t(1)}) {
        SCOPED_TRACE(nRemembered);
        cCmdStatusDlg::s_nLastStatusRow = nRemembered;
        cEdCommand c;
        c.m_nKind = CMD_STATUS;
        c.m_ParamList.resize(c.KindParamCount(), 0);
        c.m_ParamList[PARAM_STATUS_CONST] = 500;
        std::string constAfter;
        std::vector<bool> onId, onHp;
        int32_t nRulesBefore = -1, nRulesAfter = -2;
        EXPECT_EQ(RunDirect<cCmdStatusDlg>(c, false,
                                           {[&](HWND h) {
                                               nRulesBefore = cCmdStatusDlg::s_lpInstance->RuleRuns();
                                               ChooseRow(h, IDC_STATUS_LEFT_ITEM, 5);
                                               nRulesAfter = cCmdStatusDlg::s_lpInstance->RuleRuns();
                                               constAfter = ItemText(h, IDC_STATUS_CONST);
                                               onId = EnabledOf(h, {1175, 1398, 11180});
                                               ChooseRow(h, IDC_STATUS_LEFT_ITEM, 1);
                                               onHp = EnabledOf(h, {1175, 1398, 11180});
                                               ChooseRow(h, IDC_STATUS_LEFT_ITEM, 5);
                                               Click(h, IDC_CMD_OK);
                                           }}),
                  1);
        EXPECT_EQ(constAfter, nRemembered == 1 ? "99" : "500");
        // The status combo runs its status change, not the enable rules (the re-validated text of
        // the constant reports its own change).
        if (nRemembered == STATUS_ROW_NONE) {
            EXPECT_EQ(nRulesAfter, nRulesBefore);
        }
        EXPECT_EQ(onId, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(onHp, (std::vector<bool>{false, true, true}));
        EXPECT_EQ(c.m_ParamList[PARAM_STATUS_LEFT_ITEM], 5);
        EXPECT_EQ(c.m_ParamList[PARAM_STATUS_CONST], 99);
        EXPECT_EQ(cCmdStatusDlg::s_nLastStatusRow, 5) << "the row stays remembered after the dialog";
    }
    // 乱数 with "Z座標" stored: both bounds clamp to -8..8 when read.
    cEdCommand r;
    r.m_nKind = CMD_STATUS;
    r.m_ParamList.resize(r.KindParamCount(), 0);
    r.m_ParamList[PARAM_STATUS_LEFT_ITEM] = 6;
    r.m_ParamList[PARAM_STATUS_RIGHT_KIND] = OPERAND_RANDOM;
    r.m_ParamList[PARAM_STATUS_RAND_MIN] = -50;
    r.m_ParamList[PARAM_STATUS_RAND_MAX] = 50;
    r.m_ParamList[PARAM_STATUS_CONST] = 500;
    EXPECT_EQ(RunDirect<cCmdStatusDlg>(r, false, {[](HWND h) { Click(h, IDC_CMD_OK); }}), 1);
    EXPECT_EQ(r.m_ParamList[PARAM_STATUS_RAND_MIN], -8);
    EXPECT_EQ(r.m_ParamList[PARAM_STATUS_RAND_MAX], 8);
    EXPECT_EQ(r.m_ParamList[PARAM_STATUS_CONST], 500) << "the constant keeps the widest range";
}

// The enable rules: a variable on the left enables its combo and rename on the common names and
// leaves the three percentage controls as they were; a right status of "システム" lists the five
// system values; a right variable on the stage names.
TEST_F(CmdStatusDlgTest, KindChangesFollowTheEnableRulesOnly)
{
    cEdCommand c;
    c.m_nKind = CMD_STATUS;
    std::vector<bool> pctBefore, pctAfter, leftVar, rightVar;
    V leftRows, systemRows, rightRows;
    EXPECT_EQ(RunDirect<cCmdStatusDlg>(c, true,
                                       {[&](HWND h) {
                                           pctBefore = EnabledOf(h, {1175, 1398, 11180});
                                           ChooseRow(h, IDC_STATUS_LEFT_KIND, 1);
                                           pctAfter = EnabledOf(h, {1175, 1398, 11180});
                                           leftVar = EnabledOf(h, {1402, 1405, 11176, 1400, 1401, 1399});
                                           leftRows = ComboRows(h, IDC_STATUS_LEFT_VAR);
                                           ChooseRow(h, IDC_STATUS_RIGHT_KIND, 2);
                                           ChooseRow(h, IDC_STATUS_RIGHT_OWNER, 2);
                                           systemRows = ComboRows(h, IDC_STATUS_RIGHT_ITEM);
                                           ChooseRow(h, IDC_STATUS_RIGHT_KIND, 3);
                                           ChooseRow(h, IDC_STATUS_RIGHT_SCOPE, 1);
                                           rightVar = EnabledOf(h, {1051, 1052, 11179, 11178, 1176, 1403});
                                           rightRows = ComboRows(h, IDC_STATUS_RIGHT_VAR);
                                           ChooseRow(h, IDC_STATUS_RIGHT_VAR, 2);
                                           Click(h, IDC_CMD_OK);
                                       }}),
              1);
    EXPECT_EQ(pctAfter, pctBefore);
    EXPECT_EQ(leftVar, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(leftRows, (V{"001 var1", "002 var2", "003 var3", "004 var4", "005 var5"}));
    EXPECT_EQ(systemRows, (V{"時間", "横スクロール速度", "縦スクロール速度", "スコア", "残り人数"}));
    EXPECT_EQ(rightVar, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(rightRows, (V{"001 st1", "002 st2", "003 st3"}));
    EXPECT_EQ(c.m_ParamList[PARAM_STATUS_LEFT_KIND], 1);
    EXPECT_EQ(c.m_ParamList[PARAM_STATUS_RIGHT_SET], 1);
    EXPECT_EQ(c.m_ParamList[PARAM_STATUS_RIGHT_VAR], 3);
}

// The renames: no row only beeps; a common variable's new name shows at once in the combo and in
// the list, and no file is written (data\GValInfo.dat waits for the Editor's shut-down); a stage
// variable's marks the stage modified. Cancel keeps the renames.
TEST_F(CmdStatusDlgTest, RenamesChangeTheListsAtOnceAndWriteNoFile)
{
    struct CASE {
        const char* lpName;
        int nButton, nCombo, nRow;  // -1: no row
        int nScope;
        const char* lpRowAfter;
        int nBeeps;
        bool bModified;
    };
    const CASE cases[] = {
        {"no row", IDC_STATUS_LEFT_RENAME, IDC_STATUS_LEFT_VAR, -1, 0, "", 1, false},
        {"left common 3", IDC_STATUS_LEFT_RENAME, IDC_STATUS_LEFT_VAR, 2, 0, "003 残り時間", 0, false},
        {"right stage 2", IDC_STATUS_RIGHT_RENAME, IDC_STATUS_RIGHT_VAR, 1, 1, "002 残り時間", 0, true},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        SetVarNames(g_GValInfo, 6, "var");
        SetVarNames(g_EdStage.m_vGValInfo, 4, "st");
        g_StageEditState.m_bStageModified = 0;
        m_Hooks.nBeeps = 0;
        cEdCommand c;
        c.m_nKind = CMD_STATUS;
        c.m_ParamList.resize(c.KindParamCount(), 0);
        c.m_ParamList[PARAM_STATUS_LEFT_KIND] = 1;
        c.m_ParamList[PARAM_STATUS_LEFT_VAR] = 1;
        c.m_ParamList[PARAM_STATUS_RIGHT_KIND] = OPERAND_VAR;
        c.m_ParamList[PARAM_STATUS_RIGHT_SET] = t.nScope;
        c.m_ParamList[PARAM_STATUS_RIGHT_VAR] = 1;
        const cEdCommand before = c;
        std::string inputText, rowAfter;
        bool bInput = false;
        std::vector<cModalDriver::STEP> steps = {[&](HWND h) {
            if (t.nRow < 0)
                SendDlgItemMessageA(h, t.nCombo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            else
                ChooseRow(h, t.nCombo, t.nRow);
            Post(h, t.nButton);
        }};
        if (t.nRow >= 0)
            steps.push_back([&](HWND h) {
                ASSERT_EQ(h, InputDlg());
                bInput = true;
                inputText = ItemText(h, IDC_INPUT_EDIT);
                SetDlgItemTextA(h, IDC_INPUT_EDIT, "残り時間");
                Post(h, IDC_INPUT_OK);
            });
        steps.push_back([&](HWND h) {
            ASSERT_EQ(h, OpenWnd<cCmdStatusDlg>());
            rowAfter = ComboText(h, t.nCombo);
            Click(h, IDC_CMD_CANCEL);
        });
        EXPECT_EQ(RunDirect<cCmdStatusDlg>(c, false, std::move(steps)), 0);
        EXPECT_EQ(bInput, t.nRow >= 0);
        if (bInput) {
            EXPECT_EQ(inputText, t.nScope ? "st2" : "var3");
        }
        EXPECT_EQ(rowAfter, t.lpRowAfter);
        EXPECT_EQ(m_Hooks.nBeeps, t.nBeeps);
        EXPECT_TRUE(m_Hooks.boxes.empty());
        EXPECT_FALSE(FileExists(m_Dir / "data\\GValInfo.dat"));
        const bool bCommon = t.nRow >= 0 && t.nScope == 0;
        const bool bStage = t.nRow >= 0 && t.nScope == 1;
        EXPECT_EQ(g_GValInfo[3].m_strName, bCommon ? "残り時間" : "var3");
        EXPECT_EQ(g_EdStage.m_vGValInfo[2].m_strName, bStage ? "残り時間" : "st2");
        EXPECT_EQ(g_StageEditState.m_bStageModified, t.bModified ? 1 : 0);
        EXPECT_TRUE(c == before);
    }
}

// ステータスの操作2: "巨大化" offers "しない" to "×100" for 1 to 10; a stored 0 becomes 1 at once and
// stays after Cancel. "システム" lists the two scroll states; a new command keeps 0.
TEST_F(CmdStatusDlgTest, TheStateRefreshRaisesAStoredValueAtOnce)
{
    cEdCommand c;
    c.m_nKind = CMD_STATUS2;
    c.m_ParamList.resize(c.KindParamCount(), 0);
    c.m_ParamList[PARAM_STATUS2_ITEM] = 5;
    V states, values, systemStates, systemValues;
    std::string shown;
    int32_t nAtOpen = -1;
    EXPECT_EQ(RunDirect<cCmdStatus2Dlg>(c, false,
                                        {[&](HWND h) {
                                            nAtOpen = c.m_ParamList[PARAM_STATUS2_VALUE];
                                            states = ComboRows(h, IDC_STATUS2_STATE);
                                            values = ComboRows(h, IDC_STATUS2_VALUE);
                                            shown = ComboText(h, IDC_STATUS2_VALUE);
                                            ChooseRow(h, IDC_STATUS2_OWNER, 2);
                                            systemStates = ComboRows(h, IDC_STATUS2_STATE);
                                            ChooseRow(h, IDC_STATUS2_STATE, 0);
                                            systemValues = ComboRows(h, IDC_STATUS2_VALUE);
                                            Click(h, IDC_CMD_CANCEL);
                                        }}),
              0);
    EXPECT_EQ(nAtOpen, 1);
    EXPECT_EQ(c.m_ParamList[PARAM_STATUS2_VALUE], 1) << "the raised value stays after Cancel";
    EXPECT_EQ(c.m_ParamList[PARAM_STATUS2_ITEM], 5);
    ASSERT_EQ(states.size(), 7u);
    EXPECT_EQ(states[5], "巨大化");
    EXPECT_EQ(values, (V{"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"}));
    EXPECT_EQ(shown, "しない");
    EXPECT_EQ(systemStates, (V{"横スクロール", "縦スクロール"}));
    EXPECT_EQ(systemValues, (V{"主人公の位置に合わせてスクロール", "オートスクロール"}));
    // Choosing ×16 stores 4.
    cEdCommand g;
    g.m_nKind = CMD_STATUS2;
    EXPECT_EQ(RunDirect<cCmdStatus2Dlg>(g, true,
                                        {[&](HWND h) {
                                            ChooseRow(h, IDC_STATUS2_STATE, 5);
                                            ChooseRow(h, IDC_STATUS2_VALUE, 3);
                                            Click(h, IDC_CMD_OK);
                                        }}),
              1);
    EXPECT_EQ(Params(g), (std::vector<int32_t>{0, 5, 4}));
    EXPECT_EQ(g.m_nTime, 0);
    EXPECT_EQ(g.m_bParallel, 1);
}

// アイテムの取得: from the common palette window only "コモンパレット", elsewhere both; 1409 lists the
// chosen palette's items; the note shows with a character data window open and in an item's
// flow-change flows, and stays hidden on item page 2 and with no entry window.
TEST_F(CmdStatusDlgTest, ItemAcquisitionOffersPalettesAndShowsTheNoteForFlows)
{
    struct CASE {
        const char* lpName;
        int nOpenFrom;
        int nWindow;  // 0 none, 1 character data window, 2 item data window, 3 item window and its flow page
        V sources;
        bool bNote;
    };
    const CASE cases[] = {
        {"common palette entry", 2, 1, {"コモンパレット"}, true},
        {"placed character", 0, 1, {"コモンパレット", "ステージパレット"}, true},
        {"item page 2", 1, 2, {"コモンパレット", "ステージパレット"}, false},
        {"item flow-change flows", 0, 3, {"コモンパレット", "ステージパレット"}, true},
        {"no entry window", 3, 0, {"コモンパレット", "ステージパレット"}, false},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        m_lpCharaWnd.reset();
        m_lpItemWnd.reset();
        g_StageEditState.Reset();
        g_StageEditState.m_nOpenFrom = t.nOpenFrom;
        if (t.nWindow == 1) m_lpCharaWnd = std::make_unique<cCharaDataWnd>(1, nullptr, &m_WndList, nullptr);
        if (t.nWindow >= 2) m_lpItemWnd = std::make_unique<cItemDataWnd>(1, nullptr, &m_WndList, nullptr);
        cFlowPage::s_pTempFlows = t.nWindow == 3 ? &m_Flows : nullptr;
        cEdCommand c;
        c.m_nKind = CMD_GET_ITEM;
        V sources, commonRows, stageRows;
        std::string entry;
        bool bNote = !t.bNote;
        EXPECT_EQ(RunDirect<cCmdItemGetDlg>(c, true,
                                            {[&](HWND h) {
                                                sources = ComboRows(h, IDC_ITEM_GET_PALETTE);
                                                commonRows = ComboRows(h, IDC_ITEM_GET_ENTRY);
                                                entry = ComboText(h, IDC_ITEM_GET_ENTRY);
                                                bNote = Visible(h, IDC_ITEM_GET_NOTE);
                                                if (t.sources.size() > 1) {
                                                    ChooseRow(h, IDC_ITEM_GET_PALETTE, 1);
                                                    stageRows = ComboRows(h, IDC_ITEM_GET_ENTRY);
                                                    ChooseRow(h, IDC_ITEM_GET_ENTRY, 2);
                                                }
                                                Click(h, IDC_CMD_OK);
                                            }}),
                  1);
        cFlowPage::s_pTempFlows = nullptr;
        EXPECT_EQ(sources, t.sources);
        EXPECT_EQ(commonRows, (V{"001 薬", "002 剣"}));
        EXPECT_EQ(entry, "001 薬");
        EXPECT_EQ(bNote, t.bNote);
        if (t.sources.size() > 1) {
            EXPECT_EQ(stageRows, (V{"001 鍵", "002 扉", "003 金"}));
            EXPECT_EQ(Params(c), (std::vector<int32_t>{1, 3}));
        } else {
            EXPECT_EQ(Params(c), (std::vector<int32_t>{0, 1}));
        }
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_bParallel, 1);
    }
}

// An entry opened from the common palette window offers only the common palette: a stored stage
// palette shows no row, and OK keeps it and its entry (never a palette of -1) unless the author
// picks a row.
TEST_F(CmdStatusDlgTest, AStoredStagePaletteTheListLacksIsKeptUnlessARowIsChosen)
{
    struct CASE {
        const char* lpName;
        bool bChoose;
        std::vector<int32_t> stored;
    };
    const CASE cases[] = {
        {"untouched", false, {1, 3}},
        {"common palette chosen", true, {0, 1}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        g_StageEditState.Reset();
        g_StageEditState.m_nOpenFrom = 2;
        cEdCommand c;
        c.m_nKind = CMD_GET_ITEM;
        c.m_ParamList.resize(2);
        c.m_ParamList[0] = 1;
        c.m_ParamList[1] = 3;
        int nSourceRow = 0;
        V entries;
        EXPECT_EQ(RunDirect<cCmdItemGetDlg>(c, false,
                                            {[&](HWND h) {
                                                nSourceRow = static_cast<int>(
                                                    SendDlgItemMessageA(h, IDC_ITEM_GET_PALETTE, CB_GETCURSEL, 0, 0));
                                                entries = ComboRows(h, IDC_ITEM_GET_ENTRY);
                                                if (t.bChoose) {
                                                    ChooseRow(h, IDC_ITEM_GET_PALETTE, 0);
                                                    ChooseRow(h, IDC_ITEM_GET_ENTRY, 0);
                                                }
                                                Click(h, IDC_CMD_OK);
                                            }}),
                  1);
        EXPECT_EQ(nSourceRow, -1);
        EXPECT_EQ(entries, (V{"001 鍵", "002 扉", "003 金"})) << "the stored palette's items";
        EXPECT_EQ(Params(c), t.stored);
    }
}

// Item kinds 6 to 9 from the item picker open the same four dialogs with the item parameter counts.
TEST_F(CmdStatusDlgTest, TheItemKindsOpenTheSameDialogs)
{
    struct CASE {
        int8_t nItemKind;
        std::function<HWND()> fnDlg;
        const char* lpCaption;
        int nParams;
    };
    const CASE cases[] = {
        {6, OpenWnd<cCmdTargetDlg>, "ターゲットの設定", 10},
        {7, OpenWnd<cCmdStatusDlg>, "ステータスの操作", 18},
        {8, OpenWnd<cCmdStatus2Dlg>, "ステータスの操作2", 3},
        {9, OpenWnd<cCmdItemGetDlg>, "アイテムの取得", 2},
    };
    cItemCmdHost& host = ItemHost();
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nItemKind);
        host.List().ResetSel(0, false);
        std::string caption;
        bool bNote = true;
        cModalDriver drv(StatusKindOrPicker, {[&](HWND h) { Post(h, CmdPickerButtonId(t.nItemKind)); },
                                        [&](HWND h) {
                                            ASSERT_EQ(h, t.fnDlg());
                                            caption = WindowText(h);
                                            if (t.nItemKind == 9) bNote = Visible(h, IDC_ITEM_GET_NOTE);
                                            Click(h, IDC_CMD_OK);
                                        }});
        EXPECT_EQ(host.Insert(&m_WndList), 1);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(caption, t.lpCaption);
        ASSERT_GE(host.m_vWork.Count(), 1);
        EXPECT_EQ(host.m_vWork[0].m_nOwner, CMD_OWNER_ITEM);
        EXPECT_EQ(host.m_vWork[0].m_nKind, t.nItemKind);
        EXPECT_EQ(host.m_vWork[0].m_ParamList.Count(), t.nParams);
        if (t.nItemKind == 9) {
            EXPECT_FALSE(bNote) << "hidden on item page 2";
        }
    }
}

}  // namespace
