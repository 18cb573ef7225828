// The movement command dialogs on the Editor's templates, opened through the opener table with an
// edit context over a command of the test's own and driven from a timer inside their modal loops:
// the new-command defaults, the record given to a command stored without one, the enable rules on
// screen, the ratio text and the refusal of OK, what OK stores and Cancel leaves, the unit combo
// that plays nothing, and the templates' texts.
#include "base/ui/wnd_list.h"
#include "base/sound/mci_preview.h"
#include "editor/commands/cmd_move_dlg.h"
#include "editor/commands/cmd_picker.h"
#include "editor/shell/mci_sound.h"
#include "model/database/database.h"
#include "model/flow/command_kinds.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Ties a command kind to its dialog template and to the caption that the opened window must show.
// The caption also labels failures inside the loops over the table.
struct KIND {
    int nKind;
    uint16_t nDlgId;
    const char* lpCaption;
};
// Entries are picked by position below: kBlockKinds takes 0, 1, 3, 4 and 5, and the storing test
// addresses kKinds[0] to kKinds[5]. Inserting or reordering a row silently pairs the wrong control
// sets with a kind, so a new row belongs at the end. Rows 2 and 6, the circle and the disabling
// kind, have no shared block.
const KIND kKinds[] = {
    {CMD_MOVE_LINE, IDD_CMD_STRAIGHT_MOVE, "直線移動"},    {CMD_MOVE_TURN, IDD_CMD_GROUND_TURN_MOVE, "地上折り返し移動"},
    {CMD_MOVE_CIRCLE, IDD_CMD_CIRCLE_MOVE, "円移動"},      {CMD_MOVE_CHARGE, IDD_CMD_CHARGE_MOVE, "突撃移動"},
    {CMD_MOVE_HOMING, IDD_CMD_HOMING_MOVE, "誘導移動"},    {CMD_MOVE_EVADE, IDD_CMD_AVOID_OFFSCREEN_MOVE, "画面外回避移動"},
    {CMD_MOVE_STOP, IDD_CMD_DISABLE_MOVE, "移動の無効化"},
};
// The kinds with the shared block of time, speed and distance.
const KIND kBlockKinds[] = {kKinds[0], kKinds[1], kKinds[3], kKinds[4], kKinds[5]};

// The driver is built before the dialog exists, so it is given this lookup function instead of a
// window handle.
HWND MoveWnd() { return OpenWnd<cCmdMoveDlg>(); }

// Typed keys, one change notification each.
void TypeKeys(HWND hDlg, int nId, const char* lpKeys)
{
    // WM_CHAR goes to the edit itself, so each character lands at the caret or replaces the
    // selection. After SelectAll, "1" replaces the old text, and a following "6" makes it "16".
    // SendMessageA returns when the edit has handled the key, so a text read right afterwards
    // already reflects it.
    HWND hEdit = GetDlgItem(hDlg, nId);
    for (const char* p = lpKeys; *p; p++) SendMessageA(hEdit, WM_CHAR, static_cast<WPARAM>(*p), 0);
}
void SelectAll(HWND hDlg, int nId) { SendDlgItemMessageA(hDlg, nId, EM_SETSEL, 0, -1); }

// Builds the command a dialog is opened over. The time 30 differs from the new-command default 1,
// so a test can tell a kept time from an overwritten one. Without bWithMove the command has no
// movement record, which is the state that the dialog has to repair on opening.
cEdCommand MoveCommand(int nKind, bool bWithMove)
{
    cEdCommand c;
    c.m_nKind = static_cast<int8_t>(nKind);
    c.m_nTime = 30;
    if (bWithMove) c.NewMove();
    return c;
}

const char kRatioPrefix[] = "距離(dot)÷速度　＝　";
// The expected value comes in as text, so the comparison covers the two decimals and the sign as
// well as the number.
std::string RatioText(const char* lpValue) { return std::string(kRatioPrefix) + lpValue + " (※分身は無視)"; }

// Each test gets a fresh fixture, but the opener table and the database are globals, so SetUp
// fills them and TearDown empties them again. Run carries the tests: it opens one dialog modally,
// lets the given steps act on it, and returns once the dialog is closed.
class CmdMoveDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Windows refuses to create a dialog whose template holds a control of an unregistered
        // window class, so the classes are registered once before any test opens one.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        // OpenCmdDlg finds the dialog class by template id, so the classes have to be in the
        // opener table before Run is called.
        RegisterMoveCmdDlgs();
        g_EdDatabase.m_vAnime.clear();
        // Two animations, the first with an empty name, give the animation list known contents
        // that do not depend on earlier tests.
        for (const char* lpName : {"", "walk"}) {
            cEdAnime a;
            a.m_strName = lpName;
            g_EdDatabase.m_vAnime.push_back(a);
        }
    }
    void TearDown() override
    {
        // The opener table outlives the fixture. Setting each id back to null keeps this test's
        // registrations from reaching the next one.
        for (const KIND& k : kKinds) RegisterCmdDlgClass(k.nDlgId, nullptr);
        // The instance pointer must be null again by now, or a dialog has outlived its modal loop.
        EXPECT_EQ(cCmdMoveDlg::s_lpInstance, nullptr);
        // A rule or binding of a control the template lacks would have closed the main window.
        EXPECT_TRUE(m_Hooks.closes.empty());
        g_EdDatabase.m_vAnime.clear();
    }

    // Runs the kind's dialog over the command; the dialog's result (-2 when the watchdog ended it).
    INT_PTR Run(uint16_t nDlgId, cEdCommand& cmd, bool bNew, std::vector<cModalDriver::STEP> vSteps)
    {
        EDITDLGDATA data;
        // The dialog works on the caller's own command through this pointer, so a test inspects
        // cmd after Run to see what was stored.
        data.m_lpElement = &cmd;
        data.m_bNew = bNew ? 1 : 0;
        data.m_bFlowCond = 0;
        cCmdDlg* lpHolder = nullptr;
        // The driver has to exist before OpenCmdDlg, which does not return until the dialog
        // closes. From then on the steps run out of the driver's timer, inside the modal loop.
        cModalDriver drv(MoveWnd, std::move(vSteps));
        const INT_PTR nResult = OpenCmdDlg(lpHolder, nDlgId, nullptr, data, &m_WndList, nullptr);
        EXPECT_FALSE(drv.TimedOut());
        // Steps that never ran because the dialog had already closed are still counted here. This
        // tells an OK that ended the dialog from one that was refused.
        m_nStepsLeft = drv.Left();
        return nResult;
    }

    // Records the message boxes and the requests to close the main window. It lives as long as the
    // test, so tests that loop over cases clear the boxes between them.
    cHookRecorder m_Hooks;
    cWndList m_WndList;
    size_t m_nStepsLeft = 0;
};

// A new 直線移動: time 1, speed 10, maximum speed 200, "時間と速度を指定" with the distance
// controls disabled and the ratio texts hidden; the defaults stay after Cancel, which stores
// nothing typed.
TEST_F(CmdMoveDlgTest, ANewStraightMovementOpensWithItsDefaults)
{
    // The command starts with time 30 and no record, so the time 1 and the record found at the end
    // can only come from the opening of the dialog.
    cEdCommand cmd = MoveCommand(CMD_MOVE_LINE, false);
    // The step copies what it sees into these locals, because the window is gone once Run returns.
    // The expectations then stand outside the modal loop.
    std::string time, speed, maxSpeed, mode, caption;
    std::vector<int> enabled, visible;
    const INT_PTR nResult = Run(IDD_CMD_STRAIGHT_MOVE, cmd, true, {[&](HWND h) {
                                    caption = WindowText(h);
                                    time = ItemText(h, IDC_CMD_TIME);
                                    speed = ItemText(h, IDC_MOVE_SPEED);
                                    maxSpeed = ItemText(h, IDC_MOVE_MAX_SPEED);
                                    mode = ComboText(h, IDC_MOVE_TIME_MODE);
                                    for (int nId : std::initializer_list<int>{IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE, IDC_MOVE_UNIT,
                                                    IDC_CMD_TIME, IDC_MOVE_SPEED})
                                        enabled.push_back(Enabled(h, nId));
                                    for (int nId : std::initializer_list<int>{IDC_MOVE_RATIO, IDC_MOVE_RATIO_NOTE}) visible.push_back(Visible(h, nId));
                                    // Gives Cancel something to discard: if the edit were read
                                    // back, the record's speed would be 77 and not 10.
                                    SetDlgItemTextA(h, IDC_MOVE_SPEED, "77");
                                    Click(h, IDC_CMD_CANCEL);
                                }});
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(caption, "直線移動");
    EXPECT_EQ(time, "1");
    EXPECT_EQ(speed, "10");
    EXPECT_EQ(maxSpeed, "200");
    EXPECT_EQ(mode, "時間と速度を指定");
    // In the order of the list above: distance, distance per clone and unit are disabled, time and
    // speed are enabled.
    EXPECT_EQ(enabled, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(visible, (std::vector<int>{0, 0}));
    // The record and the defaults are written when the dialog opens and not on OK, so they are
    // there even though the dialog was cancelled. The time has gone from 30 to 1 in the same way.
    ASSERT_TRUE(cmd.m_spMove);
    EXPECT_EQ(cmd.m_nTime, 1);
    EXPECT_EQ(cmd.m_spMove->m_nMaxSpeed, 200);
    EXPECT_EQ(cmd.m_spMove->m_nSpeed, 10) << "Cancel read nothing back";
}

// "速度と距離を指定": the ratio of the typed distance and speed decides OK. A refused OK shows the
// error box, keeps the dialog open and stores nothing; an accepted one stores the values.
TEST_F(CmdMoveDlgTest, SpeedAndDistanceRefusesARatioNearZero)
{
    // One typed distance and speed with the ratio text they must produce and whether OK accepts
    // them. Unit row 0 is hbl and row 1 is dot.
    struct CASE {
        int nUnitRow;
        const char *lpDistance, *lpSpeed, *lpRatio;
        bool bValid;
    };
    // An hbl counts as 16 dots, so 1 hbl at 160 gives 16 / 160 = 0.10, just enough, and 1 dot at
    // 10 gives the same. 1 dot at 11 gives 0.0909, shown as 0.09 and refused. A negative speed is
    // judged by its size, so -0.10 passes. Speed 0 shows 0.00 instead of dividing, and is refused.
    const CASE cases[] = {{0, "1", "160", "0.10", true},
                          {1, "1", "10", "0.10", true},
                          {1, "1", "11", "0.09", false},
                          {0, "1", "-160", "-0.10", true},
                          {0, "1", "0", "0.00", false}};
    for (const KIND& k : kBlockKinds)
        for (const CASE& t : cases) {
            SCOPED_TRACE(std::string(k.lpCaption) + " " + t.lpDistance + "/" + t.lpSpeed);
            // The recorder spans all cases of this test, so boxes left from a refused case would
            // spoil the counts of the next one.
            m_Hooks.boxes.clear();
            cEdCommand cmd = MoveCommand(k.nKind, true);
            // A copy of the whole record, so that a refused OK can be checked for every member at
            // once, including the setting type and the unit that were chosen before it.
            const cEdMove before = *cmd.m_spMove;
            std::string ratio;
            bool bOpenAfterOk = false;
            const INT_PTR nResult = Run(k.nDlgId, cmd, false,
                                        {[&](HWND h) {
                                             ChooseRow(h, IDC_MOVE_TIME_MODE, MOVE_SPEED_DISTANCE);
                                             ChooseRow(h, IDC_MOVE_UNIT, t.nUnitRow);
                                             SetDlgItemTextA(h, IDC_MOVE_DISTANCE, t.lpDistance);
                                             SetDlgItemTextA(h, IDC_MOVE_SPEED, t.lpSpeed);
                                             // The text has to be read before OK is clicked, since
                                             // an accepted OK closes the dialog.
                                             ratio = ItemText(h, IDC_MOVE_RATIO);
                                             Click(h, IDC_CMD_OK);
                                         },
                                         [&](HWND h) {
                                             // This second step runs only if the first OK was
                                             // refused. It notes that the dialog is still there
                                             // and then cancels, so the modal loop can end.
                                             bOpenAfterOk = IsWindowVisible(h) != FALSE;
                                             Click(h, IDC_CMD_CANCEL);
                                         }});
            EXPECT_EQ(ratio, RatioText(t.lpRatio));
            if (t.bValid) {
                EXPECT_EQ(nResult, 1);
                // Two steps were queued and one ran. The one left over proves that the dialog
                // closed on the first OK and not on the Cancel of the second step.
                EXPECT_EQ(m_nStepsLeft, 1u) << "OK ended the dialog";
                EXPECT_TRUE(m_Hooks.boxes.empty());
                EXPECT_EQ(cmd.m_spMove->m_nTimeMode, MOVE_SPEED_DISTANCE);
                EXPECT_EQ(cmd.m_spMove->m_nDistanceUnit, t.nUnitRow);
                EXPECT_EQ(cmd.m_spMove->m_nSpeed, atoi(t.lpSpeed));
                EXPECT_EQ(cmd.m_spMove->m_nDistance, 1);
            } else {
                // 0 is the result of the Cancel in the second step.
                EXPECT_EQ(nResult, 0);
                EXPECT_TRUE(bOpenAfterOk) << "the dialog stayed open";
                // An assertion, because the next lines index the first box and would read past the
                // end of an empty list.
                ASSERT_EQ(m_Hooks.boxes.size(), 1u);
                EXPECT_EQ(m_Hooks.boxes[0].caption, "エラー");
                EXPECT_EQ(m_Hooks.boxes[0].text, "「距離÷速度」を0.10以上、または-0.10以下にして下さい！");
                EXPECT_TRUE(*cmd.m_spMove == before) << "nothing stored";
            }
        }
}

// The other setting types take any speed and distance, and hide the ratio texts.
TEST_F(CmdMoveDlgTest, TheOtherSettingTypesCheckNoRatio)
{
    // Both types get speed 0 with distance 1, a pair that is refused with the ratio 0.00 under
    // "速度と距離を指定". Being accepted here shows that the check depends on the setting type.
    for (int nMode : {MOVE_TIME_SPEED, MOVE_TIME_DISTANCE}) {
        SCOPED_TRACE(nMode);
        m_Hooks.boxes.clear();
        cEdCommand cmd = MoveCommand(CMD_MOVE_LINE, true);
        // Starts as true, so the expectation below also fails if the step never ran.
        bool bRatioShown = true;
        const INT_PTR nResult = Run(IDD_CMD_STRAIGHT_MOVE, cmd, false, {[&](HWND h) {
                                        ChooseRow(h, IDC_MOVE_TIME_MODE, nMode);
                                        SetDlgItemTextA(h, IDC_MOVE_SPEED, "0");
                                        SetDlgItemTextA(h, IDC_MOVE_DISTANCE, "1");
                                        bRatioShown = Visible(h, IDC_MOVE_RATIO) || Visible(h, IDC_MOVE_RATIO_NOTE);
                                        Click(h, IDC_CMD_OK);
                                    }});
        EXPECT_EQ(nResult, 1);
        EXPECT_TRUE(m_Hooks.boxes.empty());
        EXPECT_FALSE(bRatioShown);
        EXPECT_EQ(cmd.m_spMove->m_nTimeMode, nMode);
        EXPECT_EQ(cmd.m_spMove->m_nSpeed, 0);
    }
}

// The ratio text follows each keystroke in the speed and the distance edits and each unit choice.
TEST_F(CmdMoveDlgTest, TheRatioTextFollowsEveryKeystroke)
{
    cEdCommand cmd = MoveCommand(CMD_MOVE_CHARGE, true);
    // The type and the distance are put into the record rather than chosen on screen, so the first
    // text collected is the one the dialog computes while opening.
    cmd.m_spMove->m_nTimeMode = MOVE_SPEED_DISTANCE;
    cmd.m_spMove->m_nDistance = 1;
    std::vector<std::string> texts;
    Run(IDD_CMD_CHARGE_MOVE, cmd, false, {[&](HWND h) {
            texts.push_back(ItemText(h, IDC_MOVE_RATIO));  // 1 hbl at 10
            // Selects the old speed so that the first typed digit replaces it. The next two digits
            // are appended, which takes the speed through 1, 16 and 160.
            SelectAll(h, IDC_MOVE_SPEED);
            TypeKeys(h, IDC_MOVE_SPEED, "1");
            texts.push_back(ItemText(h, IDC_MOVE_RATIO));
            TypeKeys(h, IDC_MOVE_SPEED, "6");
            texts.push_back(ItemText(h, IDC_MOVE_RATIO));
            TypeKeys(h, IDC_MOVE_SPEED, "0");
            texts.push_back(ItemText(h, IDC_MOVE_RATIO));
            SelectAll(h, IDC_MOVE_DISTANCE);
            TypeKeys(h, IDC_MOVE_DISTANCE, "3");
            texts.push_back(ItemText(h, IDC_MOVE_RATIO));
            ChooseRow(h, IDC_MOVE_UNIT, MOVE_UNIT_DOT);
            texts.push_back(ItemText(h, IDC_MOVE_RATIO));
            Click(h, IDC_CMD_CANCEL);
        }});
    // In dots: 16 / 10 = 1.60, 16 / 1 = 16.00, 16 / 16 = 1.00 and 16 / 160 = 0.10. Distance 3 then
    // gives 48 / 160 = 0.30. With the unit changed to dots it is 3 / 160 = 0.01875, rounded to
    // 0.02.
    EXPECT_EQ(texts, (std::vector<std::string>{RatioText("1.60"), RatioText("16.00"), RatioText("1.00"),
                                                RatioText("0.10"), RatioText("0.30"), RatioText("0.02")}));
}

// 1131 is the distance unit: choosing a row plays nothing.
TEST_F(CmdMoveDlgTest, TheUnitChoicePlaysNothing)
{
    ResetMciRecorder();
    // The MCI entry point is a global function pointer. It is saved, replaced by the recorder for
    // this test, and put back at the end.
    auto saved = g_pfnMciSendCommand;
    g_pfnMciSendCommand = RecordMci;
    ASSERT_TRUE(StartMciSound());
    // Fills the sound list so that row 1 of the unit combo would match a sound with a path, if the
    // combo were treated as a sound choice. With an empty list the test could pass for want of
    // anything to play.
    g_EdDatabase.m_vSound.clear();
    for (const char* lpName : {"", "hit"}) {
        cEdSound s;
        s.m_strName = lpName;
        s.m_strPath = std::string("wave\\") + lpName + ".wav";
        g_EdDatabase.m_vSound.push_back(s);
    }
    // Drops whatever StartMciSound sent, so the calls counted below come from the dialog.
    g_MciCalls.clear();
    cEdCommand cmd = MoveCommand(CMD_MOVE_LINE, true);
    // In this type the distance controls are in use, so the unit can be chosen.
    cmd.m_spMove->m_nTimeMode = MOVE_TIME_DISTANCE;
    std::vector<std::string> rows;
    Run(IDD_CMD_STRAIGHT_MOVE, cmd, false, {[&](HWND h) {
            // The record starts with the unit in row 0. Going to row 1 first and then back makes
            // both choices real changes.
            for (int nRow = 1; nRow >= 0; nRow--) {
                ChooseRow(h, IDC_MOVE_UNIT, nRow);
                rows.push_back(ComboText(h, IDC_MOVE_UNIT));
            }
            Click(h, IDC_CMD_CANCEL);
        }});
    EXPECT_EQ(rows, (std::vector<std::string>{"(dot)で指定", "(hbl)で指定"}));
    EXPECT_TRUE(g_MciCalls.empty());
    // Stopped while the recorder is still in place, so any command sent by the shutdown does not
    // reach a real device.
    StopMciSound();
    g_pfnMciSendCommand = saved;
    g_EdDatabase.m_vSound.clear();
}

// 直線移動's direction rules on screen: "目標座標で指定" with "絶対座標" clears and disables both
// mirror checks, and OK stores them cleared; "方向で指定" with "入力方向" disables 1150; the angle
// and movement checks stay enabled throughout.
TEST_F(CmdMoveDlgTest, StraightTargetAndDirectionRules)
{
    cEdCommand cmd = MoveCommand(CMD_MOVE_LINE, true);
    // The clearing of the checks can be seen only if both begin set. A fresh record already has
    // the horizontal mirror on, which is asserted here, and the vertical one is switched on by
    // hand.
    ASSERT_EQ(cmd.m_spMove->m_bMirrorX, 1);
    cmd.m_spMove->m_bMirrorY = 1;
    // A snapshot of the controls that the direction rules touch. One is taken after each choice
    // and compared once the dialog has closed.
    struct SEEN {
        bool bMirrorX, bMirrorY, bCheckedX, bCheckedY, bRotation, bTargetBase, bDir;
    };
    std::vector<SEEN> seen;
    // Gathers the result over all four looks, so one disabled control at any moment turns it false
    // for good.
    bool bAlwaysEnabled = true;
    auto look = [&](HWND h) {
        seen.push_back({Enabled(h, IDC_MOVE_MIRROR_X), Enabled(h, IDC_MOVE_MIRROR_Y), Checked(h, IDC_MOVE_MIRROR_X),
                        Checked(h, IDC_MOVE_MIRROR_Y), Enabled(h, IDC_MOVE_MIRROR_ROTATION),
                        Enabled(h, IDC_MOVE_TARGET_BASE), Enabled(h, IDC_MOVE_DIR)});
        for (int nId : std::initializer_list<int>{IDC_MOVE_ANGLE, IDC_MOVE_ANGLE_PER_CLONE, IDC_MOVE_NO_MOVE_X, IDC_MOVE_NO_MOVE_Y,
                        IDC_MOVE_KEEP_FACING})
            bAlwaysEnabled = bAlwaysEnabled && Enabled(h, nId);
    };
    const INT_PTR nResult = Run(IDD_CMD_STRAIGHT_MOVE, cmd, false, {[&](HWND h) {
                                    look(h);  // 0: by direction "前"
                                    // Row 12 of the direction combo is "入力方向". No angle is known
                                    // in advance for it, and the reverse rotation check 1150 goes
                                    // out with it.
                                    ChooseRow(h, IDC_MOVE_DIR, 12);
                                    look(h);  // 1: "入力方向"
                                    ChooseRow(h, IDC_MOVE_DIR_MODE, 1);
                                    look(h);  // 2: by target, relative to the placement
                                    ChooseRow(h, IDC_MOVE_TARGET_BASE, 2);
                                    look(h);  // 3: absolute
                                    Click(h, IDC_CMD_OK);
                                }});
    EXPECT_EQ(nResult, 1);
    // The snapshots are indexed below, so a run that ended early has to stop here.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[0].bMirrorX);
    EXPECT_TRUE(seen[0].bCheckedX) << "disabled by direction, not cleared";
    EXPECT_TRUE(seen[0].bRotation);
    EXPECT_FALSE(seen[0].bTargetBase);
    EXPECT_TRUE(seen[0].bDir);
    EXPECT_FALSE(seen[1].bRotation);
    // Coming back from direction to target, both mirror checks are usable and still set. The
    // earlier disabling left their marks alone, in contrast to the absolute target in the next
    // look.
    EXPECT_TRUE(seen[2].bMirrorX && seen[2].bMirrorY && seen[2].bCheckedX && seen[2].bCheckedY);
    EXPECT_TRUE(seen[2].bRotation);
    EXPECT_TRUE(seen[2].bTargetBase);
    EXPECT_FALSE(seen[2].bDir);
    EXPECT_FALSE(seen[3].bMirrorX || seen[3].bMirrorY || seen[3].bCheckedX || seen[3].bCheckedY);
    EXPECT_TRUE(bAlwaysEnabled);
    EXPECT_EQ(cmd.m_spMove->m_nDirMode, 1);
    EXPECT_EQ(cmd.m_spMove->m_nTargetBase, 2);
    // The record held 1 in both mirrors before the dialog opened, so the zeros come from the marks
    // cleared on screen and read back by OK.
    EXPECT_EQ(cmd.m_spMove->m_bMirrorX, 0);
    EXPECT_EQ(cmd.m_spMove->m_bMirrorY, 0);
}

// An unchecked target axis disables its edits and mirror check; inertia switches the maximum
// speed and the speed correction, "移動アニメにしない" the animation, in every kind with the block.
TEST_F(CmdMoveDlgTest, AxisInertiaAndAnimationSwitches)
{
    std::vector<int> axis;
    cEdCommand cmd = MoveCommand(CMD_MOVE_LINE, true);
    // The target's controls follow the axis checks when the movement goes by target, so the record
    // is set to that mode before opening.
    cmd.m_spMove->m_nDirMode = 1;
    Run(IDD_CMD_STRAIGHT_MOVE, cmd, false, {[&](HWND h) {
            Click(h, IDC_MOVE_TARGET_X_ON);  // off
            for (int nId : std::initializer_list<int>{IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X, IDC_MOVE_MIRROR_X, IDC_MOVE_TARGET_Y})
                axis.push_back(Enabled(h, nId));
            Click(h, IDC_CMD_CANCEL);
        }});
    // X's two edits and its mirror check are disabled while Y's edit stays enabled: each axis has
    // its own switch.
    EXPECT_EQ(axis, (std::vector<int>{0, 0, 0, 1}));
    for (const KIND& k : kBlockKinds) {
        SCOPED_TRACE(k.lpCaption);
        cEdCommand c = MoveCommand(k.nKind, true);
        std::vector<int> states;
        Run(k.nDlgId, c, false, {[&](HWND h) {
                // The first pass looks at the opening state and then clicks both boxes, and the
                // second pass sees the opposite state. A control that never changes therefore
                // fails in one of the two.
                for (int nClick = 0; nClick < 2; nClick++) {
                    // Comparing the enabled state with the check mark, not with a fixed value,
                    // lets one test serve every kind whatever its box starts as.
                    states.push_back(Enabled(h, IDC_MOVE_MAX_SPEED) == Checked(h, IDC_MOVE_INERTIA));
                    states.push_back(Enabled(h, IDC_MOVE_TURN_BRAKE) == Checked(h, IDC_MOVE_INERTIA));
                    states.push_back(Enabled(h, IDC_CMD_ANIME) == Checked(h, IDC_MOVE_NO_ANIME));
                    Click(h, IDC_MOVE_INERTIA);
                    Click(h, IDC_MOVE_NO_ANIME);
                }
                Click(h, IDC_CMD_CANCEL);
            }});
        // Three comparisons in each of two passes give six entries, all of which must hold.
        EXPECT_EQ(states, std::vector<int>(6, 1));
    }
}

// A new 円移動: "速度を指定", time 1, 20 degrees a step from 0 to 360, radius 6; the time edits
// disabled, the speed edits enabled; "時間を指定" swaps them.
TEST_F(CmdMoveDlgTest, ANewCircleMovementOpensBySpeed)
{
    cEdCommand cmd = MoveCommand(CMD_MOVE_CIRCLE, false);
    std::vector<std::string> texts;
    std::vector<int> enabled;
    const INT_PTR nResult = Run(IDD_CMD_CIRCLE_MOVE, cmd, true, {[&](HWND h) {
                                    texts.push_back(ComboText(h, IDC_MOVE_TIME_MODE));
                                    for (int nId : std::initializer_list<int>{IDC_CMD_TIME, IDC_MOVE_SPEED, IDC_MOVE_START_ANGLE,
                                                    IDC_MOVE_END_ANGLE, IDC_MOVE_RADIUS})
                                        texts.push_back(ItemText(h, nId));
                                    for (int nId : std::initializer_list<int>{IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE, IDC_MOVE_SPEED,
                                                    IDC_MOVE_SPEED_PER_CLONE})
                                        enabled.push_back(Enabled(h, nId));
                                    // Row 0 is "時間を指定". It enables the time edits and disables the
                                    // speed edits.
                                    ChooseRow(h, IDC_MOVE_TIME_MODE, 0);
                                    for (int nId : std::initializer_list<int>{IDC_CMD_TIME, IDC_CMD_TIME_PER_CLONE, IDC_MOVE_SPEED,
                                                    IDC_MOVE_SPEED_PER_CLONE})
                                        enabled.push_back(Enabled(h, nId));
                                    // In this template control 1146 carries a different label than
                                    // in 直線移動 and is bound to another member, which the last two
                                    // expectations tell apart.
                                    Click(h, IDC_MOVE_STOP_AT_TARGET);
                                    Click(h, IDC_CMD_OK);
                                }});
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"速度を指定", "1", "20", "0", "360", "6"}));
    // The first four entries are the opening state, the last four the state after the choice.
    EXPECT_EQ(enabled, (std::vector<int>{0, 0, 1, 1, 1, 1, 0, 0}));
    ASSERT_TRUE(cmd.m_spMove);
    EXPECT_EQ(cmd.m_spMove->m_nTimeMode, 0);
    // This kind keeps its radius in m_nExtra, the member that holds the inaccuracy in 誘導移動.
    EXPECT_EQ(cmd.m_spMove->m_nExtra, 6);
    EXPECT_EQ(cmd.m_spMove->m_bNoMoveX, 1) << "1146 disables the horizontal movement here";
    EXPECT_EQ(cmd.m_spMove->m_bStopAtTarget, 1) << "the record default, untouched";
}

// The new-command defaults of every kind opened as the pickers open it: time 1, a fresh record, maximum speed 200 for the kinds
// with the block, inaccuracy 0 for 誘導移動; kept by Cancel.
TEST_F(CmdMoveDlgTest, EveryNewMovementGetsItsRecordAndDefaults)
{
    for (const KIND& k : kKinds) {
        SCOPED_TRACE(k.lpCaption);
        // The pickers open the kind's template, which has its class.
        const uint16_t nDlgId = CmdKindDialogId(CMD_OWNER_CHARA, k.nKind);
        EXPECT_EQ(nDlgId, k.nDlgId);
        EXPECT_TRUE(HasCmdDlgClass(nDlgId));
        cEdCommand cmd = MoveCommand(k.nKind, false);
        // A leftover parameter is planted so that its removal on opening can be seen.
        cmd.m_ParamList.push_back(5);
        std::string caption;
        const INT_PTR nResult = Run(nDlgId, cmd, true, {[&](HWND h) {
                                        caption = WindowText(h);
                                        Click(h, IDC_CMD_CANCEL);
                                    }});
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(caption, k.lpCaption);
        ASSERT_TRUE(cmd.m_spMove);
        EXPECT_EQ(cmd.m_nTime, 1);
        EXPECT_EQ(cmd.m_ParamList.Count(), 0) << "the movement kinds have no parameters";
        const bool bBlock = k.nKind != CMD_MOVE_CIRCLE && k.nKind != CMD_MOVE_STOP;
        // The kinds without the block have no control for the maximum speed, so their fresh record
        // keeps 0.
        EXPECT_EQ(cmd.m_spMove->m_nMaxSpeed, bBlock ? 200 : 0);
        if (k.nKind == CMD_MOVE_HOMING) {
            EXPECT_EQ(cmd.m_spMove->m_nExtra, 0);
        }
    }
    // 移動の無効化 keeps its record on OK.
    cEdCommand cmd = MoveCommand(CMD_MOVE_STOP, false);
    EXPECT_EQ(Run(IDD_CMD_DISABLE_MOVE, cmd, true, {[](HWND h) { Click(h, IDC_CMD_OK); }}), 1);
    EXPECT_TRUE(cmd.m_spMove);
}

// A command stored without its movement record opens all the same with a fresh record bound, and
// OK stores into it; an existing command keeps its values otherwise.
TEST_F(CmdMoveDlgTest, AnExistingCommandWithoutItsRecordGetsAFreshOne)
{
    for (const KIND& k : kKinds) {
        SCOPED_TRACE(k.lpCaption);
        // No record, and Run is told that the command is not new. The dialog must add the record
        // without applying the new-command defaults, so the time stays 30.
        cEdCommand cmd = MoveCommand(k.nKind, false);
        std::string time;
        const INT_PTR nResult = Run(k.nDlgId, cmd, false, {[&](HWND h) {
                                        time = ItemText(h, IDC_CMD_TIME);
                                        Click(h, IDC_CMD_OK);
                                    }});
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(time, "30") << "an existing command keeps its time";
        ASSERT_TRUE(cmd.m_spMove);
        // A fresh record, read back as the edits show it: its distance 0 is below the block's range.
        cEdMove expected;
        // The distance edit cannot show 0, so it shows the lowest allowed value, and OK reads that
        // back into the record. The circle keeps its end angle in the same member, where 0 is
        // allowed, and the disabling kind has no such edit.
        if (k.nKind != CMD_MOVE_CIRCLE && k.nKind != CMD_MOVE_STOP) expected.m_nDistance = MOVE_DISTANCE_MIN;
        EXPECT_TRUE(*cmd.m_spMove == expected);
    }
    // With its record, the values are its own.
    cEdCommand cmd = MoveCommand(CMD_MOVE_HOMING, true);
    // 7 and 33 differ from the defaults 0 and 200, so they can be seen to come from the command's
    // own record.
    cmd.m_spMove->m_nExtra = 7;
    cmd.m_spMove->m_nMaxSpeed = 33;
    std::vector<std::string> texts;
    Run(IDD_CMD_HOMING_MOVE, cmd, false, {[&](HWND h) {
            texts = {ItemText(h, IDC_MOVE_INACCURACY), ItemText(h, IDC_MOVE_MAX_SPEED)};
            Click(h, IDC_CMD_CANCEL);
        }});
    EXPECT_EQ(texts, (std::vector<std::string>{"7", "33"}));
}

// What each control of each kind stores on OK: a row, a check mark or a typed value (out of range
// typed values stored at the range's end).

using MOVEGET = std::function<double(const cEdMove&)>;
// Turns a pointer to a record member into a getter returning double. Flags, small integers and the
// one fractional member can then share a table and a single comparison; the integers used here
// convert without loss.
template <class T>
MOVEGET Member(T cEdMove::*p)
{
    return [p](const cEdMove& m) { return static_cast<double>(m.*p); };
}
// One control to operate and the member it must end up in. Rows and check marks use nValue and
// leave lpText empty, typed controls do the reverse.
struct SET {
    int nId;
    char cType;  // 'r' row, 'c' check mark, 'e' typed text
    const char* lpText;
    int nValue;
    MOVEGET get;
    double want;
};
// For a row or a check mark the stored value is the number that was set. Typed takes its expected
// value separately, because the range may change it: "99" as a distance is stored as 64.
SET Row(int nId, int nRow, MOVEGET get) { return {nId, 'r', "", nRow, std::move(get), double(nRow)}; }
SET Mark(int nId, int nState, MOVEGET get) { return {nId, 'c', "", nState, std::move(get), double(nState)}; }
SET Typed(int nId, const char* lpText, MOVEGET get, double want) { return {nId, 'e', lpText, 0, std::move(get), want}; }

// The shared block (by time and distance, so that no ratio is checked).
std::vector<SET> BlockSets()
{
    // The entries are applied in this order, so the setting type comes before the distance and
    // inertia before the maximum speed that it enables. "999" is cut to the maximum speed's limit
    // of 200, and 2.5 is exact in binary, so comparing it for equality is sound.
    return {Row(IDC_MOVE_TIME_MODE, 1, Member(&cEdMove::m_nTimeMode)),
            Typed(IDC_MOVE_SPEED, "-200", Member(&cEdMove::m_nSpeed), -200),
            Typed(IDC_MOVE_SPEED_PER_CLONE, "5", Member(&cEdMove::m_nSpeedPerClone), 5),
            Typed(IDC_MOVE_DISTANCE, "99", Member(&cEdMove::m_nDistance), 64),
            Typed(IDC_MOVE_DISTANCE_PER_CLONE, "-40", Member(&cEdMove::m_nDistancePerClone), -40),
            Row(IDC_MOVE_UNIT, 1, Member(&cEdMove::m_nDistanceUnit)),
            Mark(IDC_MOVE_INERTIA, 1, Member(&cEdMove::m_bInertia)),
            Typed(IDC_MOVE_MAX_SPEED, "999", Member(&cEdMove::m_nMaxSpeed), 200),
            Typed(IDC_MOVE_TURN_BRAKE, "2.5", Member(&cEdMove::m_dTurnBrake), 2.5),
            Mark(IDC_MOVE_NO_ANIME, 1, Member(&cEdMove::m_bNoMoveAnime))};
}
// The deviation of 突撃移動 and 誘導移動; 1146 disables the horizontal movement there.
std::vector<SET> DeviationSets()
{
    // "700" is above the range and is stored as 640, while "-640" is accepted as typed. The
    // horizontal mirror starts set and the vertical one clear in a fresh record, so each mark is a
    // change.
    return {Typed(IDC_MOVE_TARGET_X, "700", Member(&cEdMove::m_nTargetX), 640),
            Typed(IDC_MOVE_TARGET_DOT_X, "-640", Member(&cEdMove::m_nTargetDotX), -640),
            Mark(IDC_MOVE_MIRROR_X, 0, Member(&cEdMove::m_bMirrorX)),
            Typed(IDC_MOVE_TARGET_Y, "3", Member(&cEdMove::m_nTargetY), 3),
            Typed(IDC_MOVE_TARGET_DOT_Y, "4", Member(&cEdMove::m_nTargetDotY), 4),
            Mark(IDC_MOVE_MIRROR_Y, 1, Member(&cEdMove::m_bMirrorY)),
            Mark(IDC_MOVE_STOP_AT_TARGET, 1, Member(&cEdMove::m_bNoMoveX)),
            Mark(IDC_MOVE_NO_MOVE_Y, 1, Member(&cEdMove::m_bNoMoveY)),
            Mark(IDC_MOVE_KEEP_FACING, 1, Member(&cEdMove::m_bKeepFacing))};
}
// Joins control lists in order. A bare brace list cannot be an operand of +, which is why the
// lists below that begin a sum spell out std::vector<SET>.
std::vector<SET> operator+(std::vector<SET> a, const std::vector<SET>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Opens each kind once, operates all its listed controls in a single step and clicks OK. Checking
// the members afterwards, and not one by one, also catches two controls bound to the same member
// or a rule that undoes an earlier entry.
TEST_F(CmdMoveDlgTest, OkStoresEveryControlIntoItsMember)
{
    struct KINDSETS {
        KIND kind;
        std::vector<SET> sets;
    };
    // The kinds share one record but bind it differently. The circle keeps its start angle in
    // m_nAngle, its end angle in m_nDistance and its radius in m_nExtra, and its speed stops at
    // 180 either way, so "-190" is stored as -180. 直線移動 uses target base 1 here, since base 2, the
    // absolute one, would clear the mirror check that is expected to be stored.
    const std::vector<KINDSETS> kinds = {
        {kKinds[0],
         std::vector<SET>{Row(IDC_MOVE_DIR_MODE, 1, Member(&cEdMove::m_nDirMode)),
                          Row(IDC_MOVE_DIR, 5, Member(&cEdMove::m_nDir)),
                          Mark(IDC_MOVE_REVERSE_ON_TURN, 0, Member(&cEdMove::m_bReverseOnTurn)),
                          Row(IDC_MOVE_TARGET_BASE, 1, Member(&cEdMove::m_nTargetBase)),
                          Mark(IDC_MOVE_TARGET_X_ON, 0, Member(&cEdMove::m_bTargetX)),
                          Typed(IDC_MOVE_TARGET_X, "-12", Member(&cEdMove::m_nTargetX), -12),
                          Typed(IDC_MOVE_TARGET_DOT_X, "7", Member(&cEdMove::m_nTargetDotX), 7),
                          Mark(IDC_MOVE_MIRROR_X, 0, Member(&cEdMove::m_bMirrorX)),
                          Mark(IDC_MOVE_TARGET_Y_ON, 0, Member(&cEdMove::m_bTargetY)),
                          Typed(IDC_MOVE_TARGET_Y, "8", Member(&cEdMove::m_nTargetY), 8),
                          Typed(IDC_MOVE_TARGET_DOT_Y, "-9", Member(&cEdMove::m_nTargetDotY), -9),
                          Mark(IDC_MOVE_MIRROR_Y, 1, Member(&cEdMove::m_bMirrorY)),
                          Mark(IDC_MOVE_STOP_AT_TARGET, 0, Member(&cEdMove::m_bStopAtTarget)),
                          Mark(IDC_MOVE_SMOOTH, 1, Member(&cEdMove::m_bSmooth)),
                          Typed(IDC_MOVE_ANGLE, "-7200", Member(&cEdMove::m_nAngle), -7200),
                          Typed(IDC_MOVE_ANGLE_PER_CLONE, "8000", Member(&cEdMove::m_nAnglePerClone), 7200),
                          Mark(IDC_MOVE_MIRROR_ROTATION, 0, Member(&cEdMove::m_bMirrorRotation)),
                          Mark(IDC_MOVE_NO_MOVE_X, 1, Member(&cEdMove::m_bNoMoveX)),
                          Mark(IDC_MOVE_NO_MOVE_Y, 1, Member(&cEdMove::m_bNoMoveY)),
                          Mark(IDC_MOVE_KEEP_FACING, 1, Member(&cEdMove::m_bKeepFacing))} +
             BlockSets()},
        {kKinds[1], BlockSets()},
        {kKinds[2],
         {Row(IDC_MOVE_ROTATION, 3, Member(&cEdMove::m_nDir)), Mark(IDC_MOVE_MIRROR_X, 0, Member(&cEdMove::m_bMirrorX)),
          Mark(IDC_MOVE_MIRROR_Y, 1, Member(&cEdMove::m_bMirrorY)),
          Mark(IDC_MOVE_STOP_AT_TARGET, 1, Member(&cEdMove::m_bNoMoveX)),
          Mark(IDC_MOVE_NO_MOVE_Y, 1, Member(&cEdMove::m_bNoMoveY)),
          Mark(IDC_MOVE_KEEP_FACING, 1, Member(&cEdMove::m_bKeepFacing)),
          Row(IDC_MOVE_TIME_MODE, 0, Member(&cEdMove::m_nTimeMode)),
          Typed(IDC_MOVE_SPEED, "-190", Member(&cEdMove::m_nSpeed), -180),
          Typed(IDC_MOVE_SPEED_PER_CLONE, "180", Member(&cEdMove::m_nSpeedPerClone), 180),
          Typed(IDC_MOVE_START_ANGLE, "-7200", Member(&cEdMove::m_nAngle), -7200),
          Typed(IDC_MOVE_START_ANGLE_PER_CLONE, "3", Member(&cEdMove::m_nAnglePerClone), 3),
          Typed(IDC_MOVE_END_ANGLE, "7200", Member(&cEdMove::m_nDistance), 7200),
          Typed(IDC_MOVE_END_ANGLE_PER_CLONE, "-5", Member(&cEdMove::m_nDistancePerClone), -5),
          Typed(IDC_MOVE_RADIUS, "21", Member(&cEdMove::m_nExtra), 20),
          Typed(IDC_MOVE_RADIUS_PER_CLONE, "-20", Member(&cEdMove::m_nExtraPerClone), -20),
          Mark(IDC_MOVE_NO_ANIME, 1, Member(&cEdMove::m_bNoMoveAnime))}},
        {kKinds[3], DeviationSets() + BlockSets()},
        {kKinds[4],
         std::vector<SET>{Typed(IDC_MOVE_INACCURACY, "11", Member(&cEdMove::m_nExtra), 10),
                          Typed(IDC_MOVE_INACCURACY_PER_CLONE, "4", Member(&cEdMove::m_nExtraPerClone), 4),
                          Mark(IDC_MOVE_SMOOTH, 1, Member(&cEdMove::m_bSmooth))} +
             DeviationSets() + BlockSets()},
        {kKinds[5],
         std::vector<SET>{Row(IDC_MOVE_DIR, 12, Member(&cEdMove::m_nDir)),
                          Mark(IDC_MOVE_KEEP_FACING, 1, Member(&cEdMove::m_bKeepFacing))} +
             BlockSets()},
    };
    for (const KINDSETS& k : kinds) {
        SCOPED_TRACE(k.kind.lpCaption);
        cEdCommand cmd = MoveCommand(k.kind.nKind, true);
        const INT_PTR nResult = Run(k.kind.nDlgId, cmd, false, {[&](HWND h) {
                                        for (const SET& t : k.sets) {
                                            if (t.cType == 'r') {
                                                ChooseRow(h, t.nId, t.nValue);
                                            } else if (t.cType == 'c') {
                                                // Set directly: a click on a box the rules disabled does nothing.
                                                CheckDlgButton(h, t.nId, t.nValue ? BST_CHECKED : BST_UNCHECKED);
                                                // CheckDlgButton changes the mark without notifying
                                                // the dialog. The click notification is sent by hand
                                                // so that the enable rules run as they would for a
                                                // user.
                                                SendMessageA(h, WM_COMMAND, MAKEWPARAM(t.nId, BN_CLICKED),
                                                             reinterpret_cast<LPARAM>(GetDlgItem(h, t.nId)));
                                            } else {
                                                // Setting the text works on a disabled edit too, and
                                                // the edit reports the change to the dialog by
                                                // itself.
                                                SetDlgItemTextA(h, t.nId, t.lpText);
                                            }
                                        }
                                        Click(h, IDC_CMD_OK);
                                    }});
        // A refused OK would leave the record as it was and make every check below fail, so the
        // test stops here.
        ASSERT_EQ(nResult, 1);
        for (const SET& t : k.sets) EXPECT_EQ(t.get(*cmd.m_spMove), t.want) << "control " << t.nId;
    }
}

// The templates hold the controls with the labels the author reads, and the notes.
TEST_F(CmdMoveDlgTest, TheTemplatesTexts)
{
    // Items expected in each template that has the shared block. The text of 1440 is the wide form
    // of kRatioPrefix, so both must change together with the template.
    const std::vector<DLGITEMWANT> block = {
        {1126, L"ComboBox", L""},
        {1131, L"ComboBox", L""},
        {1440, L"Static", L"距離(dot)÷速度　＝　"},
        {1441, L"Static", L"※距離(dot)÷速度を0.10以上(-0.10以下)にすること"},
        {1143, L"Button", L"慣性"},
        {1400, L"Button", L"移動アニメにしない"},
        {1117, L"Button", L"並列実行"},
    };
    // What one template must hold. Items are matched by control id, whereas the note and the
    // labels are looked up by their text among all items.
    struct ROW {
        uint16_t nId;
        std::vector<DLGITEMWANT> items;
        // Null where no note is to be checked.
        const wchar_t* lpNote;
        std::vector<const wchar_t*> labels;  // the labels beside the edits and combo boxes
    };
    const ROW rows[] = {
        {IDD_CMD_STRAIGHT_MOVE,
         {{1398, L"Button", L"実行途中でキャラの向きが変わったら、速度を反転\r\n※向き固定時のみ有効"},
          {1397, L"Button", L"目標X(bl)"},
          {1149, L"Button", L"目標Y(bl)"},
          {1144, L"Button", L"右向き配置なら反転"},
          {1146, L"Button", L"目標座標に着いたら静止"},
          {1147, L"Button", L"ブレを防止（※実行速度は低下）"},
          {1150, L"Button", L"右向き配置なら逆回転\n（左右対称になる）"},
          {1396, L"Button", L"横方向の移動を無効化"},
          {1148, L"Button", L"縦方向の移動を無効化"},
          {1399, L"Button", L"キャラの向きを変えない"}},
         nullptr,
         {L"設定タイプ", L"方向", L"目標タイプ", L"＋(dot)", L"角度", L"＋分身値×", L"実行時間(1/10s)", L"速度", L"距離",
          L"最大速度", L"方向転換時の速度修正", L"アニメ"}},
        {IDD_CMD_GROUND_TURN_MOVE, {}, L"※向き固定時であっても、折り返しの際に向きが反転する", {L"速度", L"距離"}},
        {IDD_CMD_CIRCLE_MOVE,
         {{1144, L"Button", L"右向き配置なら逆回転、開始・終了角度＋180度"},
          {1145, L"Button", L"右向き配置なら逆回転"},
          {1146, L"Button", L"横方向の移動を無効化"},
          {1400, L"Button", L"移動アニメにしない"}},
         L"※時計で12時の方向を0度とする\n\r※「（終了角度－開始角度）÷速度」が割り切れないと、若干の誤差が出る",
         {L"回転方向", L"設定タイプ", L"速度(増加角度)", L"開始角度", L"終了角度", L"半径(hbl)", L"アニメ"}},
        {IDD_CMD_CHARGE_MOVE,
         {{1146, L"Button", L"横方向の移動を無効化"}, {1144, L"Button", L"右向き配置なら反転"}},
         nullptr,
         {L"目標のズレX(bl)", L"目標のズレY(bl)", L"＋(dot)"}},
        {IDD_CMD_HOMING_MOVE,
         {{1147, L"Button", L"ブレを防止（※実行速度は低下）"}, {1145, L"Button", L"右向き配置なら反転"}},
         nullptr,
         {L"誘導精度の悪さ", L"目標のズレX(bl)", L"目標のズレY(bl)"}},
        {IDD_CMD_AVOID_OFFSCREEN_MOVE, {{1399, L"Button", L"キャラの向きを変えない"}}, nullptr, {L"方向"}},
        {IDD_CMD_DISABLE_MOVE,
         {{1117, L"Button", L"並列実行"}},
         L"※歩行キャラに対して実行する場合、重力も無効化されるので地に足が着かなくなる。（外見ではブロックに乗っているよう"
         L"に見えても、プログラムは「ブロックに乗っていない」と判断する）",
         {L"実行時間(1/10s)"}},
    };
    for (const ROW& r : rows) {
        SCOPED_TRACE(r.nId);
        const DLGINFO t = ReadDialogTemplate(r.nId);
        // Without the template there are no items to compare, so the test ends here.
        ASSERT_TRUE(t.bFound);
        ExpectDialogItems(t, r.items);
        // The circle has its own speed and angle controls, and the disabling kind has just a time,
        // so the shared items are not expected in either.
        if (r.nId != IDD_CMD_CIRCLE_MOVE && r.nId != IDD_CMD_DISABLE_MOVE) ExpectDialogItems(t, block);
        if (r.lpNote) {
            bool bFound = false;
            // The whole title has to match, line breaks included. The circle's note has them as
            // \n\r, and reordering them would fail here.
            for (const DLGITEMINFO& i : t.items) bFound = bFound || i.title == r.lpNote;
            EXPECT_TRUE(bFound) << "the note";
        }
        for (const wchar_t* lpLabel : r.labels) {
            bool bFound = false;
            // A label passes if any item bears the text. A text that several controls share, such
            // as "＋(dot)", is therefore found but not counted.
            for (const DLGITEMINFO& i : t.items) bFound = bFound || i.title == lpLabel;
            EXPECT_TRUE(bFound) << "a label";
        }
    }
}

}  // namespace
