// The command dialogs' base and the two command pickers, opened from a command list of a hidden
// owner page through the list's element dialog sequences and driven from a timer inside their
// modal loops: the panels, the kind dialog of an existing command opened before the picker shows,
// the owner and kind written first, the parameters sized to the kind, the rules run once the
// dialog is set up, what OK, "ｷｬﾝｾﾙ" and closing leave, and the sound preview of 1131. The kinds
// here are classes of the test's own on a template of its own.
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/cmd_picker.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/entries/item_data_wnd.h"
#include "editor/entries/item_page2.h"
#include "editor/shell/mci_sound.h"
#include "base/sound/mci_preview.h"
#include "model/database/database.h"
#include "model/flow/command_kinds.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/list_host.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum { IDD_CMD_HOST = 3205, IDC_CMD_LIST = 1095, IDD_TEST_KIND = 3901, IDC_TEST_PARAM = 1200 };

const char* const kUnitNames[] = {"(hbl)で指定", "(dot)で指定", ""};

// What the last kind dialog saw while it set itself up.
struct KINDSEEN {
    int nOpened = 0;
    int nOwner = -1, nKind = -1;
    bool bPickerHidden = false;  // the picker existed and was not visible
    int nParams = -1;
};
KINDSEEN s_Seen;

// A command kind of the tests: time, clone factor, parallel flag, animation, parameter 0 when the
// kind has one, and on 1131 either the sound effect (with 1435) or, like the movement kinds, the
// distance unit of its movement. Its rule: the clone factor only without the parallel flag.
class cTestKindDlg : public cCmdDlg {
public:
    static cTestKindDlg* s_lpInstance;

    cTestKindDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl, bool bSound)
        : cCmdDlg(IDD_TEST_KIND, lpOwner, 1, lpData, lpWndList, hOwnerCtrl, 1)
    {
        s_lpInstance = this;
        cEdCommand* lpCmd = Command();
        if (!lpCmd) return;
        BindTime();
        BindTimePerClone();
        BindParallel();
        BindAnime();
        if (bSound) {
            BindSound();
            BindSoundOnScreen();
        } else {
            if (!lpCmd->m_spMove) lpCmd->NewMove();
            m_vCombo8.resize(1);
            m_vCombo8[0].m_Data.Set(IDC_CMD_SOUND, &lpCmd->m_spMove->m_nDistanceUnit, kUnitNames, 0);
        }
        if (lpCmd->m_ParamList.Count() > 0) {
            m_vEditVal32.resize(1);
            m_vEditVal32[0].m_Data.Set(IDC_TEST_PARAM, &lpCmd->m_ParamList[0], 0, 100, 0, 1);
        }
        if (IsNew()) lpCmd->m_nTime = 1;
        s_Seen.nParams = lpCmd->m_ParamList.Count();
    }
    ~cTestKindDlg() override
    {
        if (s_lpInstance == this) s_lpInstance = nullptr;
    }
    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        s_Seen.nOpened++;
        s_Seen.nOwner = Command() ? Command()->m_nOwner : -1;
        s_Seen.nKind = Command() ? Command()->m_nKind : -1;
        const cCmdPickerDlg* lpPicker = dynamic_cast<const cCmdPickerDlg*>(m_lpParentClass);
        s_Seen.bPickerHidden = lpPicker && lpPicker->m_hWnd && !IsWindowVisible(lpPicker->m_hWnd);
        cCmdDlg::OnInit(wParam, lParam);
    }

protected:
    void UpdateKindControls() override
    {
        EnableCtrl(m_vEditVal16, IDC_CMD_TIME_PER_CLONE, IsDlgButtonChecked(m_hWnd, IDC_CMD_PARALLEL) ? 0 : 1);
    }
};
cTestKindDlg* cTestKindDlg::s_lpInstance = nullptr;

cCmdDlg* MakeSoundKind(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new cTestKindDlg(lpOwner, lpData, lpWndList, hOwnerCtrl, true);
}
cCmdDlg* MakeUnitKind(uint16_t, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl)
{
    return new cTestKindDlg(lpOwner, lpData, lpWndList, hOwnerCtrl, false);
}

// The kinds the tests give a class: ウエイト, 直線移動 (1131 as a unit), ジャンプ, ゲームウエイト,
// and the item kind フローの変更.
const uint16_t kSoundKindDialogs[] = {207, 243, 244, 217};
const uint16_t kUnitKindDialog = 208;

// The owner page: a command list over a working vector, as the flow page has it.
template <class PICKER>
class cCmdHost : public cListHost<cEdCommand> {
public:
    PICKER* m_lpPicker = nullptr;
    int m_nRedraws = 0;

    cCmdHost(cWndList* lpList, int32_t nWiring) : cListHost(IDD_CMD_HOST, lpList), m_nWiring(nWiring)
    {
        SetWiredListData(m_List.m_Data, nWiring, nullptr, &m_vWork, nullptr, nullptr);
    }
    void RedrawList() override
    {
        m_nRedraws++;
        cDlg::RedrawList();
    }
    int32_t Edit(cWndList* lpList)
    {
        return EditElementByDlg(List(), m_lpPicker, *FindListWiring(m_nWiring), lpList, 0, nullptr);
    }
    int32_t Insert(cWndList* lpList)
    {
        return InsertElementByDlg(List(), m_lpPicker, *FindListWiring(m_nWiring), lpList, 0, nullptr);
    }

private:
    int32_t m_nWiring;
};

template <class PICKER>
HWND PickerWnd()
{
    const PICKER* d = PICKER::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}
// The picker once it is on screen: the modal loop shows it after its set-up, which a loaded
// machine can reach after the driver's first tick; a panel that never shows runs into the watchdog.
template <class PICKER>
HWND ShownPickerWnd()
{
    HWND h = PickerWnd<PICKER>();
    return h && IsWindowVisible(h) ? h : nullptr;
}
HWND KindWnd()
{
    const cTestKindDlg* d = cTestKindDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}
// The innermost open dialog: the kind dialog while it runs, else the character picker.
HWND TopWnd() { return KindWnd() ? KindWnd() : ShownPickerWnd<cCmdSelectDlg>(); }

struct BUTTONSEEN {
    uint16_t nId;
    bool bVisible, bEnabled;
    std::string text;
};
std::vector<BUTTONSEEN> Buttons(HWND hPicker)
{
    std::vector<BUTTONSEEN> v;
    for (int k = 1; k < CMD_PICKER_ENTRIES; k++) {
        const uint16_t nId = CmdPickerButtonId(k);
        HWND h = GetDlgItem(hPicker, nId);
        v.push_back({nId, h && IsWindowVisible(h), h && IsWindowEnabled(h), ItemText(hPicker, nId)});
    }
    return v;
}

cEdCommand Command(int nOwner, int nKind, int nParams)
{
    cEdCommand c;
    c.m_nOwner = static_cast<int8_t>(nOwner);
    c.m_nKind = static_cast<int8_t>(nKind);
    c.m_nTime = 30;
    for (int i = 0; i < nParams; i++) c.m_ParamList.push_back(7 + i);
    return c;
}

class CmdDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        s_Seen = KINDSEEN();
        for (uint16_t nId : kSoundKindDialogs) RegisterCmdDlgClass(nId, MakeSoundKind);
        RegisterCmdDlgClass(kUnitKindDialog, MakeUnitKind);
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
        for (uint16_t nId : kSoundKindDialogs) RegisterCmdDlgClass(nId, nullptr);
        RegisterCmdDlgClass(kUnitKindDialog, nullptr);
        EXPECT_EQ(cTestKindDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdSelectDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cItemCmdSelectDlg::s_lpInstance, nullptr);
        g_EdDatabase.m_vSound.clear();
        g_EdDatabase.m_vAnime.clear();
    }

    // A host of the character command list with the commands, row nRow current.
    std::unique_ptr<cCmdHost<cCmdSelectDlg>> CharaHost(const std::vector<cEdCommand>& vCmds, int32_t nRow)
    {
        auto lpHost = std::make_unique<cCmdHost<cCmdSelectDlg>>(&m_WndList, ELIST_FLOW_CMDS);
        for (const cEdCommand& c : vCmds) lpHost->m_vWork.push_back(c);
        lpHost->Create(0, 0);
        Pump(10, &m_WndList);
        lpHost->List().ResetSel(nRow, false);
        return lpHost;
    }

    cHookRecorder m_Hooks;
    cWndList m_WndList;
};

// The character panel: 36 kinds in kind order on 1267 to 1298 and 1300 to 1303, the rest hidden;
// kinds without a dialog class disabled. Its close box gives 0 and the inserted command goes.
TEST_F(CmdDlgTest, TheCharacterPanelAndItsCloseBox)
{
    auto lpHost = CharaHost({Command(0, CMD_WAIT, 1)}, 0);
    std::vector<BUTTONSEEN> seen;
    std::string caption;
    int32_t nResult = -1;
    {
        cModalDriver drv(ShownPickerWnd<cCmdSelectDlg>, {[&](HWND h) {
                                                             seen = Buttons(h);
                                                             caption = WindowText(h);
                                                         },
                                                         [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }});
        nResult = lpHost->Insert(&m_WndList);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(lpHost->m_vWork.Count(), 1) << "the inserted command is taken back";
    EXPECT_EQ(caption, "コマンド");
    ASSERT_EQ(seen.size(), 45u);
    for (int k = 1; k <= 45; k++) {
        const BUTTONSEEN& b = seen[k - 1];
        SCOPED_TRACE(b.nId);
        if (k <= 36) {
            EXPECT_TRUE(b.bVisible);
            EXPECT_EQ(b.text, CharaCmdKindTable[k].lpName);
            EXPECT_EQ(b.bEnabled, HasCmdDlgClass(CmdKindDialogId(CMD_OWNER_CHARA, k)));
        } else {
            EXPECT_FALSE(b.bVisible);
        }
    }
    EXPECT_EQ(seen[0].nId, 1267);
    EXPECT_EQ(seen[31].nId, 1298);
    EXPECT_EQ(seen[32].nId, 1300);
    EXPECT_EQ(seen[35].nId, 1303);
    EXPECT_EQ(seen[35].text, "コードの実行");
    EXPECT_TRUE(seen[0].bEnabled) << "ウエイト has a class";
    EXPECT_FALSE(seen[10].bEnabled) << "ショット has none";
}

// A new command: the chosen button writes owner and kind before its dialog opens; the kind's
// defaults apply; OK keeps the command with what the controls hold, the picker ends with 1.
TEST_F(CmdDlgTest, ANewCommandTakesTheChosenKindAndOkKeepsIt)
{
    auto lpHost = CharaHost({Command(0, CMD_WAIT, 1)}, 0);
    int32_t nResult = -1;
    int nRulesAtShow = -1;
    {
        cModalDriver drv(TopWnd, {[&](HWND h) { Click(h, 1284); },  // ゲームウエイト
                                  [&](HWND h) {
                                      nRulesAtShow = cTestKindDlg::s_lpInstance->RuleRuns();
                                      SetDlgItemTextA(h, IDC_TEST_PARAM, "42");
                                      Click(h, IDC_CMD_OK);
                                  }});
        nResult = lpHost->Insert(&m_WndList);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(nResult, 1);
    ASSERT_EQ(lpHost->m_vWork.Count(), 2);
    const cEdCommand& c = lpHost->m_vWork[0];
    EXPECT_EQ(s_Seen.nOwner, 0);
    EXPECT_EQ(s_Seen.nKind, CMD_GAME_WAIT);
    EXPECT_FALSE(s_Seen.bPickerHidden) << "a new command's picker was shown";
    EXPECT_EQ(c.m_nKind, CMD_GAME_WAIT);
    EXPECT_EQ(c.m_nTime, 1) << "the kind's default for a new command";
    ASSERT_EQ(c.m_ParamList.Count(), 1);
    EXPECT_EQ(c.m_ParamList[0], 42);
    EXPECT_EQ(nRulesAtShow, 1);
    EXPECT_GT(lpHost->m_nRedraws, 0) << "the picker redraws its owner's lists";
}

// An existing command opens its kind dialog before the picker shows; Cancel ends both with 0 and
// leaves the command as it was but for its parameter count, which follows the kind.
TEST_F(CmdDlgTest, AnExistingCommandOpensItsKindAtOnceAndCancelKeepsItButForItsParameterCount)
{
    struct CASE {
        int nKind, nParams, nWant;
    };
    for (const CASE& t : {CASE{CMD_GAME_WAIT, 7, 1}, CASE{CMD_JUMP, 2, 5}}) {
        SCOPED_TRACE(t.nKind);
        s_Seen = KINDSEEN();
        const cEdCommand before = Command(0, t.nKind, t.nParams);
        auto lpHost = CharaHost({before}, 0);
        int32_t nResult = -1;
        {
            cModalDriver drv(KindWnd, {[](HWND h) {
                                           SetDlgItemTextA(h, IDC_CMD_TIME, "55");
                                           CheckDlgButton(h, IDC_CMD_PARALLEL, BST_CHECKED);
                                           Click(h, IDC_CMD_CANCEL);
                                       }});
            nResult = lpHost->Edit(&m_WndList);
            EXPECT_FALSE(drv.TimedOut());
        }
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(s_Seen.nOpened, 1);
        EXPECT_TRUE(s_Seen.bPickerHidden);
        EXPECT_EQ(s_Seen.nParams, t.nWant);
        const cEdCommand& after = lpHost->m_vWork[0];
        ASSERT_EQ(after.m_ParamList.Count(), t.nWant);
        for (int i = 0; i < t.nWant; i++) EXPECT_EQ(after.m_ParamList[i], i < t.nParams ? 7 + i : 0) << i;
        cEdCommand expected = before;
        expected.m_ParamList = after.m_ParamList;
        EXPECT_TRUE(after == expected) << "Cancel read no control back";
        lpHost->Destroy();
    }
}

// A command of kind 0 has no button of its own: the picker shows its panel and waits.
TEST_F(CmdDlgTest, AnExistingCommandOfNoKindLeavesThePickerOpen)
{
    auto lpHost = CharaHost({Command(0, 0, 0)}, 0);
    {
        cModalDriver drv(ShownPickerWnd<cCmdSelectDlg>, {[&](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }});
        EXPECT_EQ(lpHost->Edit(&m_WndList), 0);
        EXPECT_FALSE(drv.TimedOut()) << "the picker was shown and waited";
    }
    EXPECT_EQ(s_Seen.nOpened, 0);
}

// The rules run once while the dialog sets itself up (the values written then send change
// notifications), then after every change; the close box reads nothing back.
TEST_F(CmdDlgTest, RulesRunOnceAtSetUpThenOnEveryChangeAndClosingReadsNothing)
{
    cEdCommand before = Command(0, CMD_GAME_WAIT, 1);
    before.m_bParallel = 1;
    before.m_nTimePerClone = 3;
    auto lpHost = CharaHost({before}, 0);
    std::vector<int> runs;
    bool bCloneEnabledAtShow = true, bCloneEnabledAfter = false;
    {
        cModalDriver drv(KindWnd, {[&](HWND h) {
                                       runs.push_back(cTestKindDlg::s_lpInstance->RuleRuns());
                                       bCloneEnabledAtShow = IsWindowEnabled(GetDlgItem(h, IDC_CMD_TIME_PER_CLONE));
                                       Click(h, IDC_CMD_PARALLEL);  // off
                                       runs.push_back(cTestKindDlg::s_lpInstance->RuleRuns());
                                       bCloneEnabledAfter = IsWindowEnabled(GetDlgItem(h, IDC_CMD_TIME_PER_CLONE));
                                       SetDlgItemTextA(h, IDC_CMD_TIME, "77");
                                       runs.push_back(cTestKindDlg::s_lpInstance->RuleRuns());
                                       PostMessageA(h, WM_CLOSE, 0, 0);
                                   }});
        EXPECT_EQ(lpHost->Edit(&m_WndList), 0);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(bCloneEnabledAtShow);
    EXPECT_TRUE(bCloneEnabledAfter);
    EXPECT_TRUE(lpHost->m_vWork[0] == before);
    // The check box's click is no push button's: it ends nothing.
    EXPECT_TRUE(m_Hooks.closes.empty());
}

// 1131 as the sound effect plays the chosen record (none for "なし"); as a unit choice it plays
// nothing.
TEST_F(CmdDlgTest, TheSoundChoicePlaysItsRecordAndAUnitChoiceNothing)
{
    ResetMciRecorder();
    auto saved = g_pfnMciSendCommand;
    g_pfnMciSendCommand = RecordMci;
    ASSERT_TRUE(StartMciSound());
    struct CASE {
        int nKind, nRow;
        const char* lpPlayed;  // the file opened; null: nothing
    };
    for (const CASE& t : {CASE{CMD_WAIT, 0, nullptr}, CASE{CMD_WAIT, 2, "wave\\hit.wav"},
                          CASE{CMD_MOVE_LINE, 1, nullptr}}) {
        SCOPED_TRACE(t.nRow);
        g_MciCalls.clear();
        auto lpHost = CharaHost({Command(0, t.nKind, 3)}, 0);
        std::vector<std::string> rows;
        {
            cModalDriver drv(KindWnd, {[&](HWND h) {
                                           char sz[64] = {};
                                           SendDlgItemMessageA(h, IDC_CMD_SOUND, CB_GETLBTEXT, 1,
                                                               reinterpret_cast<LPARAM>(sz));
                                           rows.push_back(sz);
                                           ChooseRow(h, IDC_CMD_SOUND, t.nRow);
                                           Click(h, IDC_CMD_CANCEL);
                                       }});
            lpHost->Edit(&m_WndList);
            EXPECT_FALSE(drv.TimedOut());
        }
        std::string opened;
        for (const MCICALL& c : g_MciCalls)
            if (c.nMsg == MCI_OPEN) opened = c.element;
        EXPECT_EQ(opened, t.lpPlayed ? t.lpPlayed : "");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], t.nKind == CMD_WAIT ? "01 jump" : "(dot)で指定");
        lpHost->Destroy();
    }
    StopMciSound();
    g_pfnMciSendCommand = saved;
}

// A stored choice its list does not offer (a sound record beyond the database) shows no row; OK keeps
// it unless a row is chosen.
TEST_F(CmdDlgTest, OkKeepsAStoredChoiceThatShowsNoRow)
{
    struct CASE {
        int nRow;  // -1: none chosen
        int16_t nStored;
    };
    for (const CASE& t : {CASE{-1, 50}, CASE{0, 0}}) {
        SCOPED_TRACE(t.nRow);
        cEdCommand before = Command(0, CMD_WAIT, 3);
        before.m_nSound = 50;
        auto lpHost = CharaHost({before}, 0);
        int nShown = 0;
        {
            cModalDriver drv(KindWnd, {[&](HWND h) {
                                           nShown = static_cast<int>(SendDlgItemMessageA(h, IDC_CMD_SOUND, CB_GETCURSEL, 0, 0));
                                           if (t.nRow >= 0) ChooseRow(h, IDC_CMD_SOUND, t.nRow);
                                           Click(h, IDC_CMD_OK);
                                       }});
            EXPECT_EQ(lpHost->Edit(&m_WndList), 1);
            EXPECT_FALSE(drv.TimedOut());
        }
        EXPECT_EQ(nShown, -1);
        EXPECT_EQ(lpHost->m_vWork[0].m_nSound, t.nStored);
        lpHost->Destroy();
    }
}

// The item panel: 21 kinds from "フローの変更" on; フローの変更 stores owner 1 and kind 1 (without an
// item data window it opens nothing and keeps the command).
TEST_F(CmdDlgTest, TheItemPanelAndItsFlowChange)
{
    auto lpHost = std::make_unique<cCmdHost<cItemCmdSelectDlg>>(&m_WndList, ELIST_ITEM_CMDS);
    lpHost->m_vWork.push_back(Command(1, 2, 5));
    lpHost->Create(0, 0);
    Pump(10, &m_WndList);
    lpHost->List().ResetSel(0, false);
    std::vector<BUTTONSEEN> seen;
    int32_t nResult = -1;
    {
        cModalDriver drv(ShownPickerWnd<cItemCmdSelectDlg>, {[&](HWND h) {
                                                                 seen = Buttons(h);
                                                                 Click(h, 1267);
                                                             }});
        nResult = lpHost->Insert(&m_WndList);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(nResult, 1);
    ASSERT_EQ(lpHost->m_vWork.Count(), 2);
    EXPECT_EQ(lpHost->m_vWork[0].m_nOwner, 1);
    EXPECT_EQ(lpHost->m_vWork[0].m_nKind, ITEM_CMD_CHANGE_FLOW);
    ASSERT_EQ(seen.size(), 45u);
    for (int k = 1; k <= 45; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(seen[k - 1].bVisible, k <= 21);
        if (k <= 21) {
            EXPECT_EQ(seen[k - 1].text, ItemCmdKindTable[k].lpName);
        }
    }
    EXPECT_EQ(seen[0].text, "フローの変更");
    EXPECT_EQ(seen[20].nId, 1287);
    EXPECT_EQ(seen[20].text, "コードの実行");
    lpHost->Destroy();
}

// The base sizes an item command's parameters by the item kinds: メッセージ (item kind 4) has 10.
TEST_F(CmdDlgTest, AnItemCommandIsSizedByTheItemKinds)
{
    cEdCommand c = Command(1, 4, 0);
    EDITDLGDATA data;
    data.m_lpElement = &c;
    data.m_bNew = 0;
    cTestKindDlg dlg(nullptr, &data, &m_WndList, nullptr, true);
    EXPECT_EQ(c.m_ParamList.Count(), 10);
    EXPECT_EQ(c.m_nTime, 30) << "an existing command keeps its time";
}

// A kind dialog without an owner control opens where the page of its command list was last: the
// item window's command page while no character window is open.
TEST(CmdDlgPosition, FallsBackToTheItemWindowsCommandPage)
{
    int32_t x = -1, y = -1;
    ASSERT_EQ(g_StageEditState.m_lpCharaDataWnd, nullptr);
    EXPECT_FALSE(CmdDlgFallbackPosition(x, y));
    {
        cItemDataWnd item(1, nullptr, nullptr, nullptr);
        EXPECT_FALSE(CmdDlgFallbackPosition(x, y)) << "no command page yet";
        item.m_lpPage2 = new cItemDataPage2(nullptr);
        item.m_lpPage2->m_nPosX = 40;
        item.m_lpPage2->m_nPosY = 60;
        ASSERT_TRUE(CmdDlgFallbackPosition(x, y));
        EXPECT_EQ(x, 40);
        EXPECT_EQ(y, 60);
    }
    EXPECT_EQ(g_StageEditState.m_lpItemDataWnd, nullptr);
    EXPECT_FALSE(CmdDlgFallbackPosition(x, y));
}

}  // namespace
