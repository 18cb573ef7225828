// The wait, facing and jump dialogs on their templates of editor.rc, with the classes the Editor
// registers: new commands made through the flow page's command list and the character picker
// (the defaults, the row the flow page shows, Cancel taking a new command back), the jump type's
// enable rule with the values that disabled edits keep and OK stores, the facing rows, the sound
// preview of 1131, and Cancel on existing commands. Driven from a timer inside the modal loops
// (messages only, no real input).
#include "base/sound/mci_preview.h"
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_basic_dlg.h"
#include "editor/commands/cmd_basic_rules.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/entries/flow_page.h"
#include "editor/shell/mci_sound.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"
#include "model/record/byte_stream.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/commands/cmd_rules_checks.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The innermost dialog open: a kind dialog, else the picker.
HWND BasicKindOrPicker()
{
    for (HWND h : {OpenWnd<cCmdWaitDlg>(), OpenWnd<cCmdDirectionDlg>(), OpenWnd<cCmdJumpDlg>(),
                   OpenWnd<cCmdSelectDlg>()})
        if (h) return h;
    return nullptr;
}

// An existing command of the kind with its parameters sized to the kind and values no default has.
cEdCommand Existing(int8_t nKind)
{
    cEdCommand c;
    c.m_nKind = nKind;
    c.m_nTime = 30;
    c.m_nTimePerClone = -2;
    c.m_nSound = 1;
    c.m_nAnime = 2;
    c.m_bSoundOnScreenOnly = 0;
    c.m_ParamList.resize(c.KindParamCount(), 1);
    return c;
}

// The bytes the command is saved as (of a copy: saving checks the record first).
std::string SavedBytes(const cEdCommand& cmd)
{
    cEdCommand copy = cmd;
    cMemorySink sink;
    EXPECT_EQ(copy.SaveTo(sink), 1);
    return sink.Bytes();
}

// The command read back from its saved bytes.
cEdCommand SavedAndLoaded(const cEdCommand& cmd)
{
    const std::string bytes = SavedBytes(cmd);
    cMemorySource source(bytes);
    cEdCommand loaded;
    EXPECT_EQ(loaded.LoadFrom(source), 1);
    return loaded;
}

class CmdBasicDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        RegisterCmdKindClasses();
    }
    void SetUp() override
    {
        g_StageEditState.Reset();
        g_EdDatabase.m_vSound.clear();
        g_EdDatabase.m_vAnime.clear();
        for (const char* lpName : {"", "jump", "hit"}) {
            cEdSound s;
            s.m_strName = lpName;
            s.m_strPath = std::string("wave\\") + lpName + ".wav";
            g_EdDatabase.m_vSound.push_back(s);
            cEdAnime a;
            a.m_strName = lpName;
            g_EdDatabase.m_vAnime.push_back(a);
        }
    }
    void TearDown() override
    {
        EXPECT_EQ(cCmdWaitDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdDirectionDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdJumpDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdSelectDlg::s_lpInstance, nullptr);
        cFlowPage::s_pTempFlows = nullptr;
        g_StageEditState.Reset();
        g_EdDatabase.m_vSound.clear();
        g_EdDatabase.m_vAnime.clear();
    }

    // The flow page as the modal flow dialog over the flows, the steps run in the innermost dialog
    // open (the kind dialog, the picker, else the page); the page's result.
    INT_PTR RunFlowPage(cEdFlowList& flows, std::vector<cModalDriver::STEP> vSteps)
    {
        g_StageEditState.m_nLayer = 2;
        cFlowPage::s_pTempFlows = &flows;
        cFlowPage::s_nTempFlowOp = TEMPFLOW_ADD;
        cFlowPage::s_nTempFlowId = 0;
        cFlowPage page(&m_WndList);
        cModalDriver drv(
            [&page]() {
                if (HWND h = BasicKindOrPicker()) return h;
                return page.m_bInitialized && page.m_hWnd ? page.m_hWnd : HWND(nullptr);
            },
            std::move(vSteps));
        const INT_PTR nResult = page.DoModal(0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return nResult;
    }

    // The kind dialog of the class opened directly on the command; its result.
    template <class DLG>
    INT_PTR RunDirect(cEdCommand& cmd, bool bNew, std::vector<cModalDriver::STEP> vSteps)
    {
        EDITDLGDATA data;
        data.m_lpElement = &cmd;
        data.m_bNew = bNew ? 1 : 0;
        DLG dlg(nullptr, &data, &m_WndList, nullptr);
        cModalDriver drv(OpenWnd<DLG>, std::move(vSteps));
        const INT_PTR nResult = dlg.DoModal(0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return nResult;
    }

    cWndList m_WndList;
};

// The three templates: captions, labels and the note as the author reads them, and the combo rows.
TEST_F(CmdBasicDlgTest, TemplatesShowTheirCaptionsLabelsAndNote)
{
    struct CASE {
        int nId;
        const wchar_t* lpCaption;
        std::vector<std::wstring> labels;
    };
    const CASE cases[] = {
        {IDD_CMD_WAIT, L"ウエイト", {L"実行時間(1/10s)", L"＋分身値×", L"並列実行", L"OK", L"ｷｬﾝｾﾙ"}},
        {IDD_CMD_DIRECTION,
         L"向き変更",
         {L"向き", L"実行時間(1/10s)", L"＋分身値×", L"並列実行", L"アニメ", L"効果音",
          L"※このコマンドは向き固定時のみ有効", L"OK", L"ｷｬﾝｾﾙ"}},
        {IDD_CMD_JUMP,
         L"ジャンプ",
         {L"ジャンプタイプ", L"最大ジャンプ　→　慣性移動速度が", L"以上なら、高さ", L"(hbl)のジャンプ",
          L"最小ジャンプ　→　慣性移動速度が", L"以下なら、高さ", L"アニメ", L"効果音",
          L"使用者が画面外なら再生しない", L"OK", L"ｷｬﾝｾﾙ"}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nId);
        const DLGINFO info = ReadDialogTemplate(t.nId);
        ASSERT_TRUE(info.bFound);
        EXPECT_TRUE(info.title == t.lpCaption);
        for (size_t i = 0; i < t.labels.size(); i++) {
            int nFound = 0;
            for (const DLGITEMINFO& item : info.items) nFound += item.title == t.labels[i] ? 1 : 0;
            EXPECT_GE(nFound, 1) << "label " << i;
        }
        if (t.nId == IDD_CMD_JUMP) {
            int nHeights = 0;
            for (const DLGITEMINFO& item : info.items) nHeights += item.title == L"(hbl)のジャンプ" ? 1 : 0;
            EXPECT_EQ(nHeights, 2);
        }
        bool bTime = false;
        for (const DLGITEMINFO& item : info.items) bTime = bTime || item.nId == IDC_CMD_TIME;
        EXPECT_EQ(bTime, t.nId != IDD_CMD_JUMP) << "the jump has no time controls";
    }
}

// "挿入" under the command list, "ウエイト" in the picker, OK: the new wait has the time 1, the flow's
// row counts it and the command list reads it. A second one cancelled in its dialog goes again.
TEST_F(CmdBasicDlgTest, ANewWaitJoinsTheFlowAndACancelledOneGoes)
{
    cEdFlowList flows;
    flows.push_back(cEdFlow());
    std::string timeShown;
    std::vector<std::string> before, afterOk, afterCancel, cmdRows;
    const uint16_t nWaitButton = CmdPickerButtonId(CMD_WAIT);
    const INT_PTR nResult = RunFlowPage(
        flows, {[&](HWND h) {
                    before = ListRows(h, IDC_FLOW_LIST);
                    PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_CMD_INSERT, BN_CLICKED), 0);
                },
                [&](HWND h) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(nWaitButton, BN_CLICKED), 0); },
                [&](HWND h) {
                    EXPECT_EQ(h, OpenWnd<cCmdWaitDlg>());
                    timeShown = ItemText(h, IDC_CMD_TIME);
                    Click(h, IDC_CMD_OK);
                },
                [&](HWND h) {
                    afterOk = ListRows(h, IDC_FLOW_LIST);
                    cmdRows = ListRows(h, IDC_FLOW_CMD_LIST);
                    PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_CMD_INSERT, BN_CLICKED), 0);
                },
                [&](HWND h) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(nWaitButton, BN_CLICKED), 0); },
                [&](HWND h) {
                    EXPECT_EQ(h, OpenWnd<cCmdWaitDlg>());
                    SetDlgItemTextA(h, IDC_CMD_TIME, "40");
                    Click(h, IDC_CMD_CANCEL);
                },
                [&](HWND h) {
                    afterCancel = ListRows(h, IDC_FLOW_LIST);
                    Click(h, IDC_FLOW_OK);
                }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(timeShown, "1");
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(afterOk.empty());
    EXPECT_EQ(before[0], "1 ×0 - -");
    EXPECT_EQ(afterOk[0], "1 ×1 - -");
    EXPECT_EQ(afterCancel, afterOk) << "the cancelled command is taken back";
    ASSERT_FALSE(cmdRows.empty());
    EXPECT_EQ(cmdRows[0], "1 ◆ ウエイト ◆");
    ASSERT_EQ(flows.Count(), 1);
    ASSERT_EQ(flows[0].m_CmdList.Count(), 1);
    const cEdCommand& c = flows[0].m_CmdList[0];
    EXPECT_EQ(c.m_nKind, CMD_WAIT);
    EXPECT_EQ(c.m_nTime, 1);
    EXPECT_EQ(c.m_ParamList.Count(), 0);
}

// A new jump through the picker is saved as a parallel command of time 1 although the dialog shows
// neither.
// Row 0 disables the speeds and the lowest jump, row 2 enables them; back on row 0 they keep what
// was typed, which OK stores; the highest jump's height stays enabled throughout.
TEST_F(CmdBasicDlgTest, ANewJumpFollowsItsTypeAndStoresTheValuesOfDisabledEdits)
{
    const uint16_t kFollow[] = {IDC_JUMP_MAX_SPEED, IDC_JUMP_MIN_SPEED, IDC_JUMP_MIN_HEIGHT};
    struct SEEN {
        std::vector<bool> follow;
        bool bMaxHeight = false;
    };
    auto Look = [&](HWND h) {
        SEEN s;
        for (uint16_t nId : kFollow) s.follow.push_back(Enabled(h, nId));
        s.bMaxHeight = Enabled(h, IDC_JUMP_MAX_HEIGHT);
        return s;
    };
    SEEN atOpen, onRow2, backOnRow0;
    std::string typeShown, maxSpeedShown;
    std::vector<std::string> typeRows;
    cEdFlowList flows;
    flows.push_back(cEdFlow());
    const INT_PTR nResult = RunFlowPage(
        flows, {[](HWND h) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOW_CMD_INSERT, BN_CLICKED), 0); },
                [](HWND h) {
                    PostMessageA(h, WM_COMMAND, MAKEWPARAM(CmdPickerButtonId(CMD_JUMP), BN_CLICKED), 0);
                },
                [&](HWND h) {
                    EXPECT_EQ(h, OpenWnd<cCmdJumpDlg>());
                    atOpen = Look(h);
                    typeShown = ComboText(h, IDC_JUMP_TYPE);
                    typeRows = ComboRows(h, IDC_JUMP_TYPE);
                    ChooseRow(h, IDC_JUMP_TYPE, 2);
                    onRow2 = Look(h);
                    SetDlgItemTextA(h, IDC_JUMP_MAX_SPEED, "150");
                    SetDlgItemTextA(h, IDC_JUMP_MIN_SPEED, "30");
                    SetDlgItemTextA(h, IDC_JUMP_MIN_HEIGHT, "9");
                    SetDlgItemTextA(h, IDC_JUMP_MAX_HEIGHT, "12");
                    ChooseRow(h, IDC_JUMP_TYPE, 0);
                    backOnRow0 = Look(h);
                    maxSpeedShown = ItemText(h, IDC_JUMP_MAX_SPEED);
                    Click(h, IDC_CMD_OK);
                },
                [](HWND h) { Click(h, IDC_FLOW_OK); }});
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(typeShown, "高さがキーで調節できない");
    EXPECT_EQ(typeRows, TableRows(JumpTypeNames));
    EXPECT_EQ(atOpen.follow, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(onRow2.follow, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(backOnRow0.follow, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(atOpen.bMaxHeight && onRow2.bMaxHeight && backOnRow0.bMaxHeight);
    EXPECT_EQ(maxSpeedShown, "150") << "a disabled edit keeps its text";
    ASSERT_EQ(flows.Count(), 1);
    ASSERT_EQ(flows[0].m_CmdList.Count(), 1);
    const cEdCommand c = SavedAndLoaded(flows[0].m_CmdList[0]);
    EXPECT_EQ(c.m_nKind, CMD_JUMP);
    EXPECT_EQ(c.m_nTime, 1);
    EXPECT_EQ(c.m_bParallel, 1);
    EXPECT_EQ(std::vector<int32_t>(c.m_ParamList.begin(), c.m_ParamList.end()),
              (std::vector<int32_t>{0, 150, 12, 30, 9}));
}

// A new facing change opens on "最後にブロックが当たった方の逆を向く" among the six facings with the
// time 1; OK stores what is chosen.
TEST_F(CmdBasicDlgTest, ANewFacingChangeOpensOnTheOppositeOfTheLastBlockHit)
{
    cEdCommand c;
    c.m_nKind = CMD_DIRECTION;
    std::string shown, timeShown;
    std::vector<std::string> rows;
    const INT_PTR nResult = RunDirect<cCmdDirectionDlg>(c, true, {[&](HWND h) {
                                                            shown = ComboText(h, IDC_DIRECTION_FACING);
                                                            rows = ComboRows(h, IDC_DIRECTION_FACING);
                                                            timeShown = ItemText(h, IDC_CMD_TIME);
                                                            ChooseRow(h, IDC_DIRECTION_FACING, 2);
                                                            Click(h, IDC_CMD_OK);
                                                        }});
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(shown, "最後にブロックが当たった方の逆を向く");
    EXPECT_EQ(rows, TableRows(FacingNames));
    EXPECT_EQ(timeShown, "1");
    ASSERT_EQ(c.m_ParamList.Count(), 1);
    EXPECT_EQ(c.m_ParamList[0], 2);
    EXPECT_EQ(c.m_nTime, 1);
}

// 1131 of the facing change and the jump plays the chosen sound record; "なし" plays nothing.
TEST_F(CmdBasicDlgTest, TheSoundChoicePlaysItsRecord)
{
    ResetMciRecorder();
    auto saved = g_pfnMciSendCommand;
    g_pfnMciSendCommand = RecordMci;
    ASSERT_TRUE(StartMciSound());
    struct CASE {
        int8_t nKind;
        int nRow;
        const char* lpPlayed;
    };
    for (const CASE& t : {CASE{CMD_DIRECTION, 2, "wave\\hit.wav"}, CASE{CMD_DIRECTION, 0, ""},
                          CASE{CMD_JUMP, 1, "wave\\jump.wav"}}) {
        SCOPED_TRACE(t.nKind * 10 + t.nRow);
        g_MciCalls.clear();
        cEdCommand c = Existing(t.nKind);
        auto step = [&](HWND h) {
            ChooseRow(h, IDC_CMD_SOUND, t.nRow);
            Click(h, IDC_CMD_CANCEL);
        };
        const INT_PTR nResult = t.nKind == CMD_JUMP ? RunDirect<cCmdJumpDlg>(c, false, {step})
                                                    : RunDirect<cCmdDirectionDlg>(c, false, {step});
        EXPECT_EQ(nResult, 0);
        std::string opened;
        for (const MCICALL& call : g_MciCalls)
            if (call.nMsg == MCI_OPEN) opened = call.element;
        EXPECT_EQ(opened, t.lpPlayed);
    }
    StopMciSound();
    g_pfnMciSendCommand = saved;
}

// Cancel and the close box on an existing command of each kind leave it as it was, whatever the
// controls were changed to; OK on an existing one keeps its time and parallel flag.
TEST_F(CmdBasicDlgTest, CancelLeavesAnExistingCommandAndOkKeepsWhatItDoesNotShow)
{
    for (bool bClose : {false, true}) {
        for (int8_t nKind : {int8_t(CMD_WAIT), int8_t(CMD_DIRECTION), int8_t(CMD_JUMP)}) {
            SCOPED_TRACE(nKind * 10 + bClose);
            const cEdCommand before = Existing(nKind);
            cEdCommand c = before;
            auto step = [&](HWND h) {
                if (nKind != CMD_JUMP) {
                    SetDlgItemTextA(h, IDC_CMD_TIME, "77");
                    Click(h, IDC_CMD_PARALLEL);
                }
                if (nKind == CMD_DIRECTION) ChooseRow(h, IDC_DIRECTION_FACING, 4);
                if (nKind == CMD_JUMP) {
                    ChooseRow(h, IDC_JUMP_TYPE, 2);
                    SetDlgItemTextA(h, IDC_JUMP_MAX_HEIGHT, "15");
                    Click(h, IDC_CMD_SOUND_ON_SCREEN);
                }
                if (bClose)
                    PostMessageA(h, WM_CLOSE, 0, 0);
                else
                    Click(h, IDC_CMD_CANCEL);
            };
            INT_PTR nResult = -1;
            if (nKind == CMD_WAIT) nResult = RunDirect<cCmdWaitDlg>(c, false, {step});
            if (nKind == CMD_DIRECTION) nResult = RunDirect<cCmdDirectionDlg>(c, false, {step});
            if (nKind == CMD_JUMP) nResult = RunDirect<cCmdJumpDlg>(c, false, {step});
            EXPECT_EQ(nResult, 0);
            EXPECT_TRUE(c == before);
            EXPECT_EQ(SavedBytes(c), SavedBytes(before));
        }
    }
    cEdCommand jump = Existing(CMD_JUMP);
    jump.m_bParallel = 0;
    EXPECT_EQ(RunDirect<cCmdJumpDlg>(jump, false, {[](HWND h) { Click(h, IDC_CMD_OK); }}), 1);
    EXPECT_EQ(jump.m_nTime, 30);
    EXPECT_EQ(jump.m_bParallel, 0);
    EXPECT_EQ(jump.m_ParamList[PARAM_JUMP_MAX_HEIGHT], 1);
}

}  // namespace
