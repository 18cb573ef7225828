// Commands and conditions made in the real Editor on the placed character's flow page, driven
// across the process boundary: new movement, wait, facing and jump commands through the command
// picker with their defaults on screen, the refused ratio and its error box, the enable rules, and
// what Ctrl+S writes; conditions through the chooser, an existing one opening its kind dialog at
// once, Cancel keeping it, and a common variable renamed into data\GValInfo.dat at once.
#include "editor/commands/cmd_basic_rules.h"
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/move_rules.h"
#include "editor/entries/chara_page.h"
#include "editor/entries/cond_chooser_table.h"
#include "editor/entries/cond_kind_dlg.h"
#include "editor/entries/cond_var_dlgs.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/status_cond_rules.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/gval_info.h"
#include "model/flow/command_kinds.h"
#include "model/flow/condition.h"
#include "tests/editor/shell/main/flow_page_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kRatioPrefix[] = "距離(dot)÷速度　＝　";
std::string RatioText(const char* lpValue) { return std::string(kRatioPrefix) + lpValue + " (※分身は無視)"; }

class CmdCondProcess : public cFlowPageFixture {};

// A new 直線移動 opens on its defaults. "速度と距離を指定" at speed 0 is refused with the error box
// and the dialog stays; 1 hbl at 160 is accepted, the ratio text following each key; the target
// given in absolute coordinates clears both mirror checks, and the saved command holds it all.
TEST_F(CmdCondProcess, AStraightMovementRefusedAtSpeedZeroThenSaved)
{
    LayFlow({});
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenFlowPage(editor);
    ASSERT_NE(hSheet, nullptr);
    HWND h = InsertCommand(editor, hSheet, CMD_MOVE_LINE, "直線移動");
    ASSERT_NE(h, nullptr);

    EXPECT_EQ(Text(h, IDC_CMD_TIME), "1");
    EXPECT_EQ(Text(h, IDC_MOVE_SPEED), "10");
    EXPECT_EQ(Text(h, IDC_MOVE_MAX_SPEED), "200");
    EXPECT_EQ(ComboShown(h, IDC_MOVE_TIME_MODE), "時間と速度を指定");
    for (int nId : {IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE, IDC_MOVE_UNIT}) EXPECT_FALSE(Enabled(h, nId)) << nId;
    for (int nId : {IDC_MOVE_RATIO, IDC_MOVE_RATIO_NOTE}) EXPECT_FALSE(Visible(h, nId)) << nId;

    // Refused: speed 0.
    HWND hCmds = FindControl(hSheet, IDC_FLOW_CMD_LIST);
    const std::vector<std::string> rowsWhileOpen = ListRows(hCmds);
    ASSERT_TRUE(SelectComboRow(GetDlgItem(h, IDC_MOVE_TIME_MODE), MOVE_SPEED_DISTANCE));
    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_MOVE_SPEED), "0"));
    EXPECT_TRUE(Visible(h, IDC_MOVE_RATIO));
    EXPECT_EQ(Text(h, IDC_MOVE_RATIO), RatioText("0.00"));
    ASSERT_TRUE(PostClick(GetDlgItem(h, IDC_CMD_OK)));
    const MSGBOXSEEN box = editor.WaitForBox();
    ASSERT_NE(box.hWnd, nullptr);
    EXPECT_EQ(box.caption, "エラー");
    ASSERT_TRUE(cEditorDriver::AnswerBox(box.hWnd, IDOK));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(h) != FALSE; }));
    EXPECT_TRUE(IsWindowVisible(h)) << "the dialog stays open";
    EXPECT_EQ(ListRows(hCmds), rowsWhileOpen);

    // Accepted: 1 hbl at 160, typed key by key into the speed.
    ASSERT_TRUE(SelectComboRow(GetDlgItem(h, IDC_MOVE_UNIT), MOVE_UNIT_HBL));
    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_MOVE_DISTANCE), "1"));
    HWND hSpeed = GetDlgItem(h, IDC_MOVE_SPEED);
    SendMessageA(hSpeed, EM_SETSEL, 0, -1);
    struct KEY {
        char c;
        const char* lpRatio;
    };
    for (const KEY& k : {KEY{'1', "16.00"}, KEY{'6', "1.00"}, KEY{'0', "0.10"}}) {
        ASSERT_TRUE(PostMessageA(hSpeed, WM_CHAR, static_cast<WPARAM>(k.c), 0));
        EXPECT_TRUE(WaitUntil([&] { return Text(h, IDC_MOVE_RATIO) == RatioText(k.lpRatio); }))
            << k.c << ": " << Text(h, IDC_MOVE_RATIO);
    }
    // The target in absolute coordinates.
    ASSERT_TRUE(SelectComboRow(GetDlgItem(h, IDC_MOVE_DIR_MODE), 1));
    ASSERT_TRUE(SelectComboRow(GetDlgItem(h, IDC_MOVE_TARGET_BASE), 2));
    for (int nId : {IDC_MOVE_MIRROR_X, IDC_MOVE_MIRROR_Y}) {
        EXPECT_FALSE(Enabled(h, nId)) << nId;
        EXPECT_EQ(ButtonCheck(GetDlgItem(h, nId)), BST_UNCHECKED) << nId;
    }
    ASSERT_TRUE(PostClick(GetDlgItem(h, IDC_CMD_OK)));
    ASSERT_TRUE(WaitGone(h));
    EXPECT_EQ(editor.FindWindowByCaption("エラー"), nullptr);

    cEdChara saved;
    ASSERT_TRUE(OkAndSave(hSheet, saved));
    const std::vector<cEdCommand> moves = SavedOfKind(saved, CMD_MOVE_LINE);
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_TRUE(moves[0].m_spMove);
    const cEdMove& m = *moves[0].m_spMove;
    EXPECT_EQ(m.m_nTimeMode, MOVE_SPEED_DISTANCE);
    EXPECT_EQ(m.m_nSpeed, 160);
    EXPECT_EQ(m.m_nDistance, 1);
    EXPECT_EQ(m.m_nDistanceUnit, MOVE_UNIT_HBL);
    EXPECT_EQ(m.m_nDirMode, 1);
    EXPECT_EQ(m.m_nTargetBase, 2);
    EXPECT_EQ(m.m_bMirrorX, 0);
    EXPECT_EQ(m.m_bMirrorY, 0);
}

// New commands of the other kinds through the picker: each opens on its defaults, OK adds it to
// the flow (the flow's row counts it) and Ctrl+S writes it; a cancelled new command goes.
TEST_F(CmdCondProcess, NewCommandsOpenOnTheirDefaultsAndAreSaved)
{
    LayFlow({});
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenFlowPage(editor);
    ASSERT_NE(hSheet, nullptr);
    HWND hFlows = FindControl(hSheet, IDC_FLOW_LIST);
    HWND hCmds = FindControl(hSheet, IDC_FLOW_CMD_LIST);
    ASSERT_NE(ListRowText(hFlows, 0).find("×1 "), std::string::npos) << ListRowText(hFlows, 0);

    struct CASE {
        int nKind;
        const char* lpCaption;
        std::function<void(HWND)> fnLook;  // on the opened dialog
    };
    const CASE cases[] = {
        {CMD_WAIT, "ウエイト", [](HWND h) { EXPECT_EQ(Text(h, IDC_CMD_TIME), "1"); }},
        {CMD_MOVE_CIRCLE, "円移動",
         [](HWND h) {
             EXPECT_EQ(ComboShown(h, IDC_MOVE_TIME_MODE), "速度を指定");
             EXPECT_EQ(Text(h, IDC_CMD_TIME), "1");
             EXPECT_EQ(Text(h, IDC_MOVE_SPEED), "20");
             EXPECT_EQ(Text(h, IDC_MOVE_START_ANGLE), "0");
             EXPECT_EQ(Text(h, IDC_MOVE_END_ANGLE), "360");
             EXPECT_EQ(Text(h, IDC_MOVE_RADIUS), "6");
             EXPECT_FALSE(Enabled(h, IDC_CMD_TIME));
             EXPECT_FALSE(Enabled(h, IDC_CMD_TIME_PER_CLONE));
             EXPECT_TRUE(Enabled(h, IDC_MOVE_SPEED));
             EXPECT_TRUE(Enabled(h, IDC_MOVE_SPEED_PER_CLONE));
         }},
        {CMD_MOVE_STOP, "移動の無効化", [](HWND) {}},
        {CMD_DIRECTION, "向き変更",
         [](HWND h) { EXPECT_EQ(ComboShown(h, IDC_DIRECTION_FACING), "最後にブロックが当たった方の逆を向く"); }},
        {CMD_JUMP, "ジャンプ",
         [](HWND h) {
             for (int nId : {IDC_JUMP_MAX_SPEED, IDC_JUMP_MIN_SPEED, IDC_JUMP_MIN_HEIGHT}) EXPECT_FALSE(Enabled(h, nId)) << nId;
             ASSERT_TRUE(SelectComboRow(GetDlgItem(h, IDC_JUMP_TYPE), 2));
             for (int nId : {IDC_JUMP_MAX_SPEED, IDC_JUMP_MIN_SPEED, IDC_JUMP_MIN_HEIGHT}) EXPECT_TRUE(Enabled(h, nId)) << nId;
             EXPECT_TRUE(Enabled(h, IDC_JUMP_MAX_HEIGHT));
         }},
    };
    int nCount = 1;
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpCaption);
        HWND h = InsertCommand(editor, hSheet, t.nKind, t.lpCaption);
        ASSERT_NE(h, nullptr);
        t.fnLook(h);
        ASSERT_TRUE(PostClick(GetDlgItem(h, IDC_CMD_OK)));
        ASSERT_TRUE(WaitGone(h));
        nCount++;
        const std::string count = "×" + std::to_string(nCount) + " ";
        EXPECT_TRUE(WaitUntil([&] { return ListRowText(hFlows, 0).find(count) != std::string::npos; }))
            << ListRowText(hFlows, 0);
    }
    const std::vector<std::string> rows = ListRows(hCmds);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "1 ◆ ウエイト ◆"), rows.end());
    // A cancelled new wait is taken back.
    HWND h = InsertCommand(editor, hSheet, CMD_WAIT, "ウエイト");
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(PostClick(GetDlgItem(h, IDC_CMD_CANCEL)));
    ASSERT_TRUE(WaitGone(h));
    EXPECT_TRUE(WaitUntil([&] { return ListRows(hCmds) == rows; }));

    cEdChara saved;
    ASSERT_TRUE(OkAndSave(hSheet, saved));
    ASSERT_EQ(saved.m_FlowList.Count(), 1);
    EXPECT_EQ(saved.m_FlowList[0].m_CmdList.Count(), 6);
    const std::vector<cEdCommand> waits = SavedOfKind(saved, CMD_WAIT);
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_TRUE((waits[0].m_nTime == 1) != (waits[1].m_nTime == 1)) << "one new wait of 1 beside the wait of 30";
    const std::vector<cEdCommand> circles = SavedOfKind(saved, CMD_MOVE_CIRCLE);
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_TRUE(circles[0].m_spMove);
    EXPECT_EQ(circles[0].m_spMove->m_nSpeed, 20);
    const std::vector<cEdCommand> stops = SavedOfKind(saved, CMD_MOVE_STOP);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(stops[0].m_spMove) << "saved with a movement record";
    const std::vector<cEdCommand> facings = SavedOfKind(saved, CMD_DIRECTION);
    ASSERT_EQ(facings.size(), 1u);
    ASSERT_EQ(facings[0].m_ParamList.Count(), 1);
    EXPECT_EQ(facings[0].m_ParamList[0], 5);
    const std::vector<cEdCommand> jumps = SavedOfKind(saved, CMD_JUMP);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].m_nTime, 1);
    EXPECT_EQ(jumps[0].m_bParallel, 1);
    ASSERT_GE(jumps[0].m_ParamList.Count(), 1);
    EXPECT_EQ(jumps[0].m_ParamList[0], 2);
}

// The flow's conditions: 挿入 shows the chooser and its close box takes the row back; an existing
// status condition opens its dialog at once and Cancel keeps it; a condition without a kind shows
// the chooser; a new distance condition stores at most 40; renaming common variable 3 writes the
// names file at once and Cancel afterwards keeps the name.
TEST_F(CmdCondProcess, ConditionsChosenEditedAndAVariableRenamed)
{
    cEdCondition status;
    status.m_nKind = COND_STATUS;
    status.m_nLeftTarget = 0;
    status.m_nLeftItem = 1;
    status.m_nValue = 77;
    status.m_nVar = 1;
    status.m_nRightVar = 1;
    status.m_nCompare = 3;
    cEdCondition kindless;
    LayFlow({status, kindless});
    ASSERT_TRUE(m_project.SaveVariableNames({"", "一", "二", "三", "四"}));
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenFlowPage(editor);
    ASSERT_NE(hSheet, nullptr);
    HWND hConds = FindControl(hSheet, IDC_FLOW_COND_LIST);
    const std::vector<std::string> rows = ListRows(hConds);

    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_FLOW_COND_INSERT)));
    HWND hChooser = editor.WaitForWindow("条件");
    ASSERT_NE(hChooser, nullptr);
    std::vector<std::string> kinds;
    for (int nId = IDC_COND_CHOOSER_FIRST; nId <= IDC_COND_CHOOSER_DISTANCE; nId++) kinds.push_back(Text(hChooser, nId));
    EXPECT_EQ(kinds, (std::vector<std::string>{"コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件",
                                               "ステータス条件2", "ステータス条件3", "距離条件"}));
    EXPECT_TRUE(Enabled(hChooser, IDC_COND_CHOOSER_DISTANCE));
    ASSERT_TRUE(PostMessageA(hChooser, WM_CLOSE, 0, 0));
    ASSERT_TRUE(WaitGone(hChooser));
    EXPECT_TRUE(WaitUntil([&] { return ListRows(hConds) == rows; }));

    // The status condition: its dialog at once, the chooser not shown; Cancel keeps it.
    ASSERT_TRUE(SelectListRow(hConds, 0));
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_FLOW_COND_EDIT)));
    HWND hStatus = editor.WaitForWindow("ステータス条件");
    ASSERT_NE(hStatus, nullptr);
    EXPECT_EQ(editor.FindWindowByCaption("条件"), nullptr);
    EXPECT_EQ(Text(hStatus, IDC_SCOND_CONST), "77");
    EXPECT_EQ(ComboRowText(GetDlgItem(hStatus, IDC_SCOND_LEFT_SUBJECT), 0), "自分");
    ASSERT_TRUE(SetControlText(GetDlgItem(hStatus, IDC_SCOND_CONST), "5"));
    ASSERT_TRUE(PostClick(GetDlgItem(hStatus, IDC_COND_KIND_CANCEL)));
    ASSERT_TRUE(WaitGone(hStatus));
    EXPECT_EQ(ListRows(hConds), rows);

    // The condition without a kind: the chooser.
    ASSERT_TRUE(SelectListRow(hConds, 1));
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_FLOW_COND_EDIT)));
    hChooser = editor.WaitForWindow("条件");
    ASSERT_NE(hChooser, nullptr);
    ASSERT_TRUE(PostMessageA(hChooser, WM_CLOSE, 0, 0));
    ASSERT_TRUE(WaitGone(hChooser));

    // A new distance condition.
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_FLOW_COND_INSERT)));
    hChooser = editor.WaitForWindow("条件");
    ASSERT_NE(hChooser, nullptr);
    ASSERT_TRUE(PostClick(GetDlgItem(hChooser, IDC_COND_CHOOSER_DISTANCE)));
    HWND hDistance = editor.WaitForWindow("距離条件");
    ASSERT_NE(hDistance, nullptr);
    EXPECT_EQ(Text(hDistance, IDC_COND_DISTANCE), "10");
    ASSERT_TRUE(SetControlText(GetDlgItem(hDistance, IDC_COND_DISTANCE), "50"));
    ASSERT_TRUE(PostClick(GetDlgItem(hDistance, IDC_COND_KIND_OK)));
    ASSERT_TRUE(WaitGone(hDistance));
    EXPECT_TRUE(WaitUntil([&] { return ListCount(hConds) == static_cast<int>(rows.size()) + 1; }));

    // A new common variable condition: variable 3 renamed, then Cancel.
    const std::vector<std::string> rowsBeforeRename = ListRows(hConds);
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_FLOW_COND_INSERT)));
    hChooser = editor.WaitForWindow("条件");
    ASSERT_NE(hChooser, nullptr);
    ASSERT_TRUE(PostClick(GetDlgItem(hChooser, IDC_COND_CHOOSER_FIRST)));
    HWND hCommon = editor.WaitForWindow("コモン変数条件");
    ASSERT_NE(hCommon, nullptr);
    HWND hVars = GetDlgItem(hCommon, IDC_COND_COMMON_VAR);
    ASSERT_TRUE(SelectComboRow(hVars, 2));  // variable 3
    EXPECT_EQ(ComboShown(hCommon, IDC_COND_COMMON_VAR), "003 三");
    ASSERT_TRUE(PostClick(GetDlgItem(hCommon, IDC_COND_RENAME)));
    HWND hInput = editor.WaitForWindow("変数名の入力");
    ASSERT_NE(hInput, nullptr);
    EXPECT_EQ(Text(hInput, IDC_INPUT_EDIT), "三");
    ASSERT_TRUE(SetControlText(GetDlgItem(hInput, IDC_INPUT_EDIT), "残り時間"));
    const std::string namesPath = m_project / g_lpGValInfoPath;
    FILESTAMP stamp = StampOf(namesPath);
    ASSERT_TRUE(PostClick(GetDlgItem(hInput, IDC_INPUT_OK)));
    ASSERT_TRUE(WaitGone(hInput));
    EXPECT_TRUE(WaitForWrite(namesPath, stamp, [&] {
        const std::vector<std::string> names = m_project.LoadVariableNames();
        return names.size() > 3 && names[3] == "残り時間";
    })) << "written at once";
    EXPECT_EQ(ComboShown(hCommon, IDC_COND_COMMON_VAR), "003 残り時間");
    ASSERT_TRUE(PostClick(GetDlgItem(hCommon, IDC_COND_KIND_CANCEL)));
    ASSERT_TRUE(WaitGone(hCommon));
    EXPECT_TRUE(WaitUntil([&] { return ListRows(hConds) == rowsBeforeRename; }));
    const std::vector<std::string> names = m_project.LoadVariableNames();
    ASSERT_GT(names.size(), 3u);
    EXPECT_EQ(names[3], "残り時間") << "Cancel keeps the rename";

    cEdChara saved;
    ASSERT_TRUE(OkAndSave(hSheet, saved));
    ASSERT_EQ(saved.m_FlowList.Count(), 1);
    const auto& conds = saved.m_FlowList[0].m_CondList;
    ASSERT_EQ(conds.Count(), 3);
    EXPECT_TRUE(conds[0] == status);
    // the new distance condition went in before the selected row
    EXPECT_EQ(conds[1].m_nKind, COND_DISTANCE);
    EXPECT_EQ(conds[1].m_nValue, 40);
    EXPECT_EQ(conds[2].m_nKind, 0);
}

}  // namespace
