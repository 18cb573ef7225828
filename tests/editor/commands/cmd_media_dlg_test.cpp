// The sound effect, music and code-execution dialogs on their templates of editor.rc with the
// classes the Editor registers: new commands made through the flow page's picker and through the
// item picker, the sound preview against a recorder of MCI commands, the music preview against a
// recorder put in place of the Editor's music player, the code checker's refusals, the cut of the
// stored text, and the variable renames with their files. Driven from a timer inside the modal
// loops (messages only, no real input).
#include "editor/commands/cmd_media_dlg.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/cmd_text.h"
#include "editor/commands/code_check.h"
#include "editor/commands/media_rules.h"
#include "editor/controls/music_preview.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/mci_sound.h"
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/record/record_list.h"
#include "model/stage/stage.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/commands/cmd_kind_fixture.h"
#include "tests/editor/controls/music_recorder.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The innermost dialog open: the name input, a kind dialog, else a picker.
HWND MediaKindOrPicker()
{
    for (HWND h : {InputDlg(), OpenWnd<cCmdSoundDlg>(), OpenWnd<cCmdBgmDlg>(), OpenWnd<cCmdCodeDlg>(),
                   OpenWnd<cCmdSelectDlg>(), OpenWnd<cItemCmdSelectDlg>()})
        if (h) return h;
    return nullptr;
}

template <class R>
cVector<R> MediaRecords(const std::vector<std::pair<std::string, std::string>>& rows)
{
    cVector<R> v;
    for (const auto& row : rows) {
        R r;
        r.m_strName = row.first;
        r.m_strPath = row.second;
        v.push_back(r);
    }
    return v;
}

std::vector<std::string> BoxTexts(const cHookRecorder& hooks)
{
    std::vector<std::string> v;
    for (const auto& box : hooks.boxes) v.push_back(box.text);
    return v;
}

class CmdMediaDlgTest : public cCmdKindFixture {
protected:
    CmdMediaDlgTest() : cCmdKindFixture(MediaKindOrPicker) {}

    void SetUp() override
    {
        cCmdKindFixture::SetUp();
        if (HasFatalFailure()) return;
        g_EdDatabase.m_vSound = MediaRecords<cEdSound>(
            {{"", ""}, {"jump", "wave\\jump.wav"}, {"hit", "wave\\hit.wav"}, {"coin", "wave\\coin.wav"}});
        g_EdDatabase.m_vBgm =
            MediaRecords<cEdBgm>({{"", ""}, {"theme", "bgm\\theme.ogg"}, {"boss", "bgm\\boss.mid"}});
        ResetMciRecorder();
        m_pfnSavedMci = g_pfnMciSendCommand;
        g_pfnMciSendCommand = RecordMci;
        ASSERT_TRUE(StartMciSound());
        g_MciCalls.clear();
    }
    void TearDown() override
    {
        for (HWND h : {OpenWnd<cCmdSoundDlg>(), OpenWnd<cCmdBgmDlg>(), OpenWnd<cCmdCodeDlg>()}) EXPECT_EQ(h, nullptr);
        EXPECT_EQ(cCmdSoundDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdBgmDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdCodeDlg::s_lpInstance, nullptr);
        StopMciSound();
        g_pfnMciSendCommand = m_pfnSavedMci;
        cCmdKindFixture::TearDown();
        g_EdDatabase.m_vSound.clear();
        g_EdDatabase.m_vBgm.clear();
    }

    // The elements of the MCI opens recorded since the last clear.
    static std::vector<std::string> MciOpens()
    {
        std::vector<std::string> v;
        for (const MCICALL& call : g_MciCalls)
            if (call.nMsg == MCI_OPEN) v.push_back(call.element);
        return v;
    }

    cMusicRecorder m_Music;
    MCIERROR(WINAPI* m_pfnSavedMci)(MCIDEVICEID, UINT, DWORD_PTR, DWORD_PTR) = nullptr;
};

// A valid statement of the given length in bytes: "C1 = 10 + 1 + 1 ...", its last number widened.
std::string SumOfBytes(size_t nBytes)
{
    std::string s = "C1 = 10";
    while (s.size() + 4 <= nBytes) s += " + 1";
    while (s.size() < nBytes) s += "0";
    return s;
}

// The three templates: captions, the labels the author reads (all of the code language's
// reference texts) and the controls each kind binds.
TEST_F(CmdMediaDlgTest, TemplatesShowTheirCaptionsLabelsAndControls)
{
    struct CASE {
        int nId;
        const wchar_t* lpCaption;
        std::vector<std::wstring> labels;
        std::vector<uint32_t> ids;
    };
    const CASE cases[] = {
        {IDD_CMD_SOUND, L"効果音の再生", {L"効果音", L"キャラが画面外なら再生しない"}, {1131, 1435}},
        {IDD_CMD_BGM, L"BGMの再生", {L"BGM", L"再生", L"ループ再生"}, {11222, 1309, 1168}},
        {IDD_CMD_CODE,
         L"コードの実行",
         {L"コード", L"コモン変数", L"ステージ変数", L"_", L"変数（参考、リネームに）", L"my tg pl sys",
          L"v1～8 hp sp mhp msp cid z mark sight power imp def impd stop getsc", L"time scrlx scrly score life",
          L"C1～255 S1～255 v1～8", L"= + - * / %", L"rand(最小値,最大値)", L"( )", L"hp = hp + 10",
          L"sys.time = tg.v3", L"C5 = rand(0,5)",
          L"※計算過程で値が-2147483648～2147483647の範囲を超えると正常な結果が得られません！"},
         {1377, 1045, 1378, 1049, 1051}},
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
        std::vector<uint32_t> ids = t.ids;
        ids.push_back(1000);
        ids.push_back(1001);
        for (uint32_t nId : ids) {
            const bool bFound = std::any_of(info.items.begin(), info.items.end(),
                                            [&](const DLGITEMINFO& item) { return item.nId == nId; });
            EXPECT_TRUE(bFound) << nId;
        }
    }
    // The "my" note sits beside the objects.
    const DLGINFO code = ReadDialogTemplate(IDD_CMD_CODE);
    EXPECT_TRUE(std::any_of(code.items.begin(), code.items.end(),
                            [](const DLGITEMINFO& item) { return item.title.find(L"my") != std::wstring::npos &&
                                                                 item.title.find(L"省略") != std::wstring::npos; }));
}

// A new 効果音の再生 through the flow page's picker opens on entry 1 with the off-screen box ticked
// and no "none" row; a choice plays its entry's file at once; OK stores the entry in parameter 0
// (the command's own sound untouched), the time 0 and parallel execution.
TEST_F(CmdMediaDlgTest, ANewSoundPlaysItsChoiceAndStoresTheEntry)
{
    std::string shown, strRow;
    std::vector<std::string> rows, opens, boxes;
    bool bOnScreen = false;
    cEdCommand c;
    NewThroughFlowPage(CMD_SOUND,
                       [&](HWND h) {
                           ASSERT_EQ(h, OpenWnd<cCmdSoundDlg>());
                           shown = ComboText(h, IDC_SOUND_CMD_ENTRY);
                           rows = ComboRows(h, IDC_SOUND_CMD_ENTRY);
                           bOnScreen = Checked(h, IDC_SOUND_CMD_ON_SCREEN);
                           g_MciCalls.clear();
                           ChooseRow(h, IDC_SOUND_CMD_ENTRY, 2);
                           opens = MciOpens();
                           boxes = BoxTexts(m_Hooks);
                           Click(h, IDC_CMD_OK);
                       },
                       strRow, c);
    EXPECT_EQ(shown, "001 jump");
    EXPECT_EQ(rows, (std::vector<std::string>{"001 jump", "002 hit", "003 coin"}));
    EXPECT_TRUE(bOnScreen);
    EXPECT_EQ(opens, std::vector<std::string>{"wave\\coin.wav"});
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Params(c), std::vector<int32_t>{3});
    EXPECT_EQ(c.m_nSound, 0);
    EXPECT_EQ(c.m_bSoundOnScreenOnly, 1);
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 1);
    EXPECT_EQ(strRow, "P-0 ◆ 効果音の再生 ◆ coin");
}

// An entry whose file cannot be played shows "読み込み失敗！" and stays chosen; OK stores it, and
// the cleared off-screen box too.
TEST_F(CmdMediaDlgTest, ASoundThatCannotPlayShowsTheFailureAndStaysChosen)
{
    cEdCommand c;
    c.m_nKind = CMD_SOUND;
    c.m_ParamList.resize(1, 1);
    std::string shown;
    std::vector<std::string> boxes;
    g_nMciOpenResult = MCIERR_FILE_NOT_FOUND;
    EXPECT_EQ(RunDirect<cCmdSoundDlg>(c, false,
                                      {[&](HWND h) {
                                          ChooseRow(h, IDC_SOUND_CMD_ENTRY, 1);
                                          boxes = BoxTexts(m_Hooks);
                                          shown = ComboText(h, IDC_SOUND_CMD_ENTRY);
                                          Click(h, IDC_SOUND_CMD_ON_SCREEN);
                                          Click(h, IDC_CMD_OK);
                                      }}),
              1);
    EXPECT_EQ(boxes, std::vector<std::string>{"読み込み失敗！"});
    EXPECT_EQ(shown, "002 hit");
    EXPECT_EQ(Params(c), std::vector<int32_t>{2});
    EXPECT_EQ(c.m_bSoundOnScreenOnly, 0);
}

// "再生" plays the chosen music on channel 0, looped and forced even with "ループ再生" clear; on
// "BGMの停止" it does nothing and music playing goes on; OK, "ｷｬﾝｾﾙ" and the close box each stop the
// preview once as the dialog ends. Only OK stores.
TEST_F(CmdMediaDlgTest, TheMusicPreviewPlaysLoopedAndStopsWithTheDialog)
{
    struct CASE {
        const char* lpName;
        std::function<void(HWND)> fnEnd;
        INT_PTR nResult;
        std::vector<int32_t> stored;
    };
    const CASE cases[] = {
        {"OK", [](HWND h) { Click(h, IDC_CMD_OK); }, 1, {2, 1}},
        {"Cancel", [](HWND h) { Click(h, IDC_CMD_CANCEL); }, 0, {1, 0}},
        {"close box", [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }, 0, {1, 0}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        m_Music.calls.clear();
        cEdCommand c;
        c.m_nKind = CMD_BGM;
        std::string shown;
        std::vector<std::string> rows, afterPlay, afterStopRow;
        bool bLoop = true;
        const INT_PTR nResult = RunDirect<cCmdBgmDlg>(c, true,
                                                      {[&](HWND h) {
                                                           shown = ComboText(h, IDC_BGM_CMD_ENTRY);
                                                           rows = ComboRows(h, IDC_BGM_CMD_ENTRY);
                                                           bLoop = Checked(h, IDC_BGM_CMD_LOOP);
                                                           Click(h, IDC_BGM_CMD_PLAY);
                                                           afterPlay = m_Music.calls;
                                                           ChooseRow(h, IDC_BGM_CMD_ENTRY, 0);
                                                           Click(h, IDC_BGM_CMD_PLAY);
                                                           afterStopRow = m_Music.calls;
                                                           ChooseRow(h, IDC_BGM_CMD_ENTRY, 2);
                                                           Click(h, IDC_BGM_CMD_LOOP);
                                                           m_Music.calls.clear();
                                                       },
                                                       t.fnEnd});
        EXPECT_EQ(nResult, t.nResult);
        EXPECT_EQ(shown, "001 theme");
        EXPECT_EQ(rows, (std::vector<std::string>{"BGMの停止", "001 theme", "002 boss"}));
        EXPECT_FALSE(bLoop);
        EXPECT_EQ(afterPlay, (std::vector<std::string>{"file 0 bgm\\theme.ogg", "play 0 0 loop 1 mode 0 force 1"}));
        EXPECT_EQ(afterStopRow, afterPlay) << "the stop row plays and stops nothing";
        EXPECT_EQ(m_Music.calls, std::vector<std::string>{"stop"});
        EXPECT_EQ(Params(c), t.stored);
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_bParallel, 1);
        EXPECT_TRUE(m_Hooks.boxes.empty());
    }
}

// Music the player cannot play shows "読み込み失敗！"; the choice stays.
TEST_F(CmdMediaDlgTest, MusicThatCannotPlayShowsTheFailure)
{
    m_Music.nPlayResult = 0;
    cEdCommand c;
    c.m_nKind = CMD_BGM;
    c.m_ParamList = {2, 1};
    std::string shown;
    std::vector<std::string> boxes;
    EXPECT_EQ(RunDirect<cCmdBgmDlg>(c, false,
                                    {[&](HWND h) {
                                        Click(h, IDC_BGM_CMD_PLAY);
                                        boxes = BoxTexts(m_Hooks);
                                        shown = ComboText(h, IDC_BGM_CMD_ENTRY);
                                        Click(h, IDC_CMD_CANCEL);
                                    }}),
              0);
    EXPECT_EQ(boxes, std::vector<std::string>{"読み込み失敗！"});
    EXPECT_EQ(shown, "002 boss");
    EXPECT_EQ(m_Music.calls,
              (std::vector<std::string>{"file 0 bgm\\boss.mid", "play 0 0 loop 1 mode 0 force 1", "stop"}));
    EXPECT_EQ(Params(c), (std::vector<int32_t>{2, 1}));
}

// OK checks the text first: a text the checker refuses shows the checker's own boxes and keeps the
// dialog open with the command unchanged (Cancel then leaves it so); a text it passes is stored.
// A text over 100 bytes is checked and stored as its first 100 bytes, or 99 when the 100th is the
// first byte of a double-byte character.
TEST_F(CmdMediaDlgTest, TheCodeTextIsCheckedAndCutBeforeItIsStored)
{
    const std::string s100 = SumOfBytes(100), s99 = SumOfBytes(99);
    ASSERT_EQ(s100.size(), 100u);
    ASSERT_EQ(s99.size(), 99u);
    struct CASE {
        const char* lpName;
        std::string text;
        bool bPasses;
        std::string stored;  // when it passes
    };
    const CASE cases[] = {
        {"valid", "hp = hp + 10", true, "hp = hp + 10"},
        {"no blanks", "hp=hp+10", false, ""},
        {"open parenthesis", "hp = ( hp + 1", false, ""},
        {"zero divisor", "C1 = 10 % ( 2 - 2 )", false, ""},
        {"two boxes", "( 1 / 0 ) / 0", false, ""},
        {"101 bytes", s100 + "x", true, s100},
        {"100th byte a lead byte", s99 + "あ", true, s99},
        {"exactly 100 bytes", s100, true, s100},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        // The boxes the checker alone shows for what the command would hold.
        m_Hooks.boxes.clear();
        const bool bChecked = CheckCode(CodeTextCut(t.text).c_str());
        ASSERT_EQ(bChecked, t.bPasses);
        const std::vector<std::string> expectedBoxes = BoxTexts(m_Hooks);
        EXPECT_EQ(expectedBoxes.empty(), t.bPasses);
        m_Hooks.boxes.clear();

        cEdCommand c;
        c.m_nKind = CMD_CODE;
        c.m_strText = "C1 = 1";
        std::string shown;
        std::vector<std::string> boxes;
        std::string stillShown;
        std::vector<cModalDriver::STEP> steps = {[&](HWND h) {
            shown = ItemText(h, IDC_CODE_TEXT);
            SetDlgItemTextA(h, IDC_CODE_TEXT, t.text.c_str());
            Click(h, IDC_CMD_OK);
            boxes = BoxTexts(m_Hooks);
        }};
        // A refused text: the dialog is still there on the next tick, with the text as typed (the
        // driver counts a step left over when the dialog has ended).
        if (!t.bPasses)
            steps.push_back([&](HWND h) {
                ASSERT_EQ(h, OpenWnd<cCmdCodeDlg>());
                stillShown = ItemText(h, IDC_CODE_TEXT);
                Click(h, IDC_CMD_CANCEL);
            });
        EXPECT_EQ(RunDirect<cCmdCodeDlg>(c, false, std::move(steps)), t.bPasses ? 1 : 0);
        EXPECT_EQ(shown, "C1 = 1");
        EXPECT_EQ(boxes, expectedBoxes);
        EXPECT_EQ(stillShown, t.bPasses ? "" : t.text);
        EXPECT_EQ(c.m_strText, t.bPasses ? t.stored : "C1 = 1");
    }
}

// The checker's box reads as the checker words it.
TEST_F(CmdMediaDlgTest, ARefusedTextShowsWhatIsWrong)
{
    cEdCommand c;
    c.m_nKind = CMD_CODE;
    EXPECT_EQ(RunDirect<cCmdCodeDlg>(c, false,
                                     {[&](HWND h) {
                                          SetDlgItemTextA(h, IDC_CODE_TEXT, "hp=hp+10");
                                          Click(h, IDC_CMD_OK);
                                      },
                                      [](HWND h) { Click(h, IDC_CMD_CANCEL); }}),
              0);
    ASSERT_EQ(m_Hooks.boxes.size(), 1u);
    EXPECT_EQ(m_Hooks.boxes[0].text, "定数 \"hp=hp+10\" が認識できません！");
    EXPECT_EQ(m_Hooks.boxes[0].caption, "エラー");
    EXPECT_EQ(c.m_strText, "");
}

// A new code command on a character's flow page stores its text with the time 0 and parallel
// execution and reads as its row.
TEST_F(CmdMediaDlgTest, ANewCodeCommandReadsAsItsRow)
{
    std::string strRow, shownCommon, shownStage;
    cEdCommand c;
    NewThroughFlowPage(CMD_CODE,
                       [&](HWND h) {
                           ASSERT_EQ(h, OpenWnd<cCmdCodeDlg>());
                           shownCommon = ComboText(h, IDC_CODE_COMMON_VAR);
                           shownStage = ComboText(h, IDC_CODE_STAGE_VAR);
                           SetDlgItemTextA(h, IDC_CODE_TEXT, "hp = hp + 10");
                           Click(h, IDC_CMD_OK);
                       },
                       strRow, c);
    EXPECT_EQ(shownCommon, "001 var1");
    EXPECT_EQ(shownStage, "001 st1");
    EXPECT_EQ(c.m_strText, "hp = hp + 10");
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 1);
    EXPECT_EQ(strRow, "P-0 ◆ コードの実行 ◆ hp = hp + 10");
}

// Item kinds 19 to 21 from the item picker open the same dialogs with the same defaults; the item
// command list reads the new commands.
TEST_F(CmdMediaDlgTest, TheItemKindsOpenTheSameDialogs)
{
    struct CASE {
        int8_t nItemKind;
        std::function<HWND()> fnDlg;
        const char* lpCaption;
        std::vector<int32_t> params;
        const char* lpRow;
    };
    const CASE cases[] = {
        {19, OpenWnd<cCmdSoundDlg>, "効果音の再生", {1}, "P-0 ◆ 効果音の再生 ◆ jump"},
        {20, OpenWnd<cCmdBgmDlg>, "BGMの再生", {1, 0}, "P-0 ◆ BGMの再生 ◆ theme"},
        {21, OpenWnd<cCmdCodeDlg>, "コードの実行", {}, "P-0 ◆ コードの実行 ◆ sys.time = tg.v3"},
    };
    cItemCmdHost& host = ItemHost();
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nItemKind);
        host.List().ResetSel(0, false);
        std::string caption;
        cModalDriver drv(MediaKindOrPicker, {[&](HWND h) { Post(h, CmdPickerButtonId(t.nItemKind)); },
                                        [&](HWND h) {
                                            ASSERT_EQ(h, t.fnDlg());
                                            caption = WindowText(h);
                                            if (t.nItemKind == 21) SetDlgItemTextA(h, IDC_CODE_TEXT, "sys.time = tg.v3");
                                            Click(h, IDC_CMD_OK);
                                        }});
        EXPECT_EQ(host.Insert(&m_WndList), 1);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(caption, t.lpCaption);
        ASSERT_GE(host.m_vWork.Count(), 1);
        const cEdCommand& c = host.m_vWork[0];
        EXPECT_EQ(c.m_nOwner, CMD_OWNER_ITEM);
        EXPECT_EQ(c.m_nKind, t.nItemKind);
        EXPECT_EQ(Params(c), t.params);
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_bParallel, 1);
        const std::vector<std::string> rows = host.Rows();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0], t.lpRow);
    }
}

// The rename buttons: nothing chosen only beeps; a common variable's new name is written to
// data\GValInfo.dat at once and stays when the dialog is cancelled; a file that cannot be written
// is reported by name, the name staying in memory; a stage variable's new name marks the stage
// modified and writes no file.
TEST_F(CmdMediaDlgTest, TheRenameButtonsRenameAtOnce)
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
        {"nothing chosen", IDC_CODE_COMMON_RENAME, IDC_CODE_COMMON_VAR, -1, true, "", 1, 0, false, false},
        {"common variable 3", IDC_CODE_COMMON_RENAME, IDC_CODE_COMMON_VAR, 2, true, "003 残り時間", 0, 0, true, false},
        {"common file not writable", IDC_CODE_COMMON_RENAME, IDC_CODE_COMMON_VAR, 2, false, "003 残り時間", 0, 1,
         false, false},
        {"stage variable 2", IDC_CODE_STAGE_RENAME, IDC_CODE_STAGE_VAR, 1, true, "002 残り時間", 0, 0, false, true},
        {"stage, nothing chosen", IDC_CODE_STAGE_RENAME, IDC_CODE_STAGE_VAR, -1, true, "", 1, 0, false, false},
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
        c.m_nKind = CMD_CODE;
        c.m_strText = "C1 = 1";
        std::string inputCaption, inputText, rowAfter;
        bool bInput = false;
        std::vector<cModalDriver::STEP> steps = {[&](HWND h) {
            SetDlgItemTextA(h, IDC_CODE_TEXT, "C2 = 2");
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
            ASSERT_EQ(h, OpenWnd<cCmdCodeDlg>());
            rowAfter = ComboText(h, t.nCombo);
            Click(h, IDC_CMD_CANCEL);
        });
        EXPECT_EQ(RunDirect<cCmdCodeDlg>(c, false, std::move(steps)), 0);
        EXPECT_EQ(bInput, t.nRow >= 0);
        if (bInput) {
            EXPECT_EQ(inputCaption, "変数名の入力");
            EXPECT_EQ(inputText, t.nButton == IDC_CODE_COMMON_RENAME ? "var3" : "st2");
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
        const bool bCommonRenamed = t.nRow >= 0 && t.nButton == IDC_CODE_COMMON_RENAME;
        const bool bStageRenamed = t.nRow >= 0 && t.nButton == IDC_CODE_STAGE_RENAME;
        EXPECT_EQ(g_GValInfo[3].m_strName, bCommonRenamed ? "残り時間" : "var3");
        EXPECT_EQ(g_EdStage.m_vGValInfo[2].m_strName, bStageRenamed ? "残り時間" : "st2");
        EXPECT_EQ(g_StageEditState.m_bStageModified, t.bModified ? 1 : 0);
        EXPECT_EQ(c.m_strText, "C1 = 1") << "the cancelled command keeps its text";
    }
}

}  // namespace
