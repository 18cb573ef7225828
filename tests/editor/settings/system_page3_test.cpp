// Tab "3" of the system settings sheet as the stage editor opens it (command 40122) in the test's
// own process: each check box of the page stores only its own byte, "参照" of a sound row fills
// the row's edit (the record changes on Apply), "再生" of sound rows on the MCI recorder and of
// music rows on the music recorder, and the transparent colour edits following the format combo.
#include "base/ui/wnd_list.h"
#include "editor/settings/system_page.h"
#include "editor/settings/system_page3_rules.h"
#include "editor/settings/system_sheet.h"
#include "editor/shell/mci_sound.h"
#include "editor/shell/project_layout.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "model/system/system.h"
#include "model/system/system_tables.h"
#include "tests/editor/controls/music_recorder.h"
#include "tests/editor/settings/sheet_fixture.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const int kPage3Tab = 2;

class SystemPage3Test : public cSheetTest<cSystemSheet, CurrentSystemSheet> {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        g_EdDatabase.SetDefault();
        g_EdDatabase.m_vBgm.resize(3);
        g_EdDatabase.m_vBgm[1].m_strName = "Opening";
        g_EdDatabase.m_vBgm[1].m_strPath = "bgm\\op.mid";
        g_EdDatabase.m_vBgm[2].m_strName = "Boss";
        g_EdDatabase.m_vBgm[2].m_strPath = "bgm\\boss.ogg";
        g_EdSystem.SetDefaultSystem();
    }
    void TearDown() override
    {
        cSheetTest::TearDown();
        g_EdSystem.SetDefaultSystem();
        g_EdDatabase.SetDefault();
    }

    // The sheet as 40122 opens it, on tab 3 (every tab has a page, so the tab is the page index).
    void Open()
    {
        OpenSheet(IDM_SYSTEM);
        if (HasFatalFailure()) return;
        ShowPage(kPage3Tab, m_lpSheet->m_alpPage[kPage3Tab]);
    }
    // Makes the sheet's Apply button disabled again, as after an apply.
    void MarkUnchanged()
    {
        SendMessageA(m_lpSheet->m_hSheetWnd, PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hPage), 0);
        PumpLikeTheEditor(20);
    }
};

// Every check box of the page, one table: the 25 stock checks (labelled as the stock's statuses)
// and the four "ループ再生". Toggling one alone and applying changes exactly its own byte; toggling
// it back restores the lists.
TEST_F(SystemPage3Test, EachCheckChangesExactlyItsOwnFlag)
{
    struct CHECK {
        uint16_t nId;
        cVector<uint8_t>* lpList;
        int32_t nIndex;
    };
    std::vector<CHECK> vChecks;
    for (int32_t k = 0; k < SYSTEM_STOCK_COUNT; k++)
        vChecks.push_back({SystemStockCheckIds[k], &g_EdSystem.m_StockList, k});
    for (int32_t k = 0; k < SYSTEM_BGM_COUNT; k++)
        vChecks.push_back({SystemMusicRows[k].nLoop, &g_EdSystem.m_BgmLoopList, k});
    g_EdSystem.m_BgmLoopList[2] = 0;  // both states among the loop flags
    Open();
    for (int32_t k = 0; k < SYSTEM_STOCK_COUNT; k++) EXPECT_EQ(Text(SystemStockCheckIds[k]), StockNames[k]) << k;

    const cVector<uint8_t> stock = g_EdSystem.m_StockList;
    const cVector<uint8_t> loops = g_EdSystem.m_BgmLoopList;
    for (const CHECK& c : vChecks) {
        SCOPED_TRACE(c.nId);
        const uint8_t nBefore = (*c.lpList)[c.nIndex];
        EXPECT_EQ(IsDlgButtonChecked(m_hPage, c.nId), nBefore ? BST_CHECKED : BST_UNCHECKED);
        Click(c.nId);
        Press(PSBTN_APPLYNOW);
        cVector<uint8_t> expected = c.lpList == &g_EdSystem.m_StockList ? stock : loops;
        expected[c.nIndex] = static_cast<uint8_t>(!nBefore);
        EXPECT_EQ(*c.lpList, expected);
        EXPECT_EQ(c.lpList == &g_EdSystem.m_StockList ? g_EdSystem.m_BgmLoopList : g_EdSystem.m_StockList,
                  c.lpList == &g_EdSystem.m_StockList ? loops : stock);
        Click(c.nId);
        Press(PSBTN_APPLYNOW);
        EXPECT_EQ(g_EdSystem.m_StockList, stock);
        EXPECT_EQ(g_EdSystem.m_BgmLoopList, loops);
    }
    cEdSystem saved;
    ASSERT_TRUE(saved.Load(SYSTEM_DATA_PATH));
    EXPECT_EQ(saved.m_StockList, stock);
}

// "参照" of row 3 asks for a wave file from "wave\" and shows the choice in 1364 alone; Apply
// stores it in sound 3, Cancel before that leaves the record.
TEST_F(SystemPage3Test, SoundBrowseFillsItsRowsEdit)
{
    g_EdSystem.m_SoundList[3] = "wave\\old.wav";
    cFileChoiceRecorder files;
    files.answers = {"wave\\a.wav", "", "wave\\b.wav"};
    Open();
    EXPECT_EQ(Text(1364), "wave\\old.wav");
    MarkUnchanged();
    Click(1365);
    EXPECT_EQ(Text(1364), "wave\\a.wav");
    EXPECT_TRUE(ApplyEnabled());
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].folder, "wave\\");
    EXPECT_EQ(files.asked[0].title, "効果音の選択");
    EXPECT_EQ(files.asked[0].description, "WaveFile ( *.wav )");
    for (const SYSTEMSOUNDROW& row : SystemSoundRows)
        if (row.nEdit != 1364) {
            EXPECT_EQ(Text(row.nEdit), "") << row.nEdit;
        }
    EXPECT_EQ(g_EdSystem.m_SoundList[3], "wave\\old.wav");

    Click(1365);  // cancelled: the text stays
    EXPECT_EQ(Text(1364), "wave\\a.wav");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(g_EdSystem.m_SoundList[3], "wave\\old.wav");

    Open();
    Click(1406);  // row 16 sits after the music row 3's 1403 and 1404
    EXPECT_EQ(Text(1405), "wave\\b.wav");
    Press(PSBTN_OK);
    EXPECT_EQ(g_EdSystem.m_SoundList[16], "wave\\b.wav");
    EXPECT_EQ(g_EdSystem.m_SoundList[3], "wave\\old.wav");
}

// Each of the 17 sound rows' "参照" answered with a wave file of another folder, a way up out of
// the project and a wave file of the project: the first two leave the row's edit with a refusal each
// (the box of the project's rule over the page), the third fills it relative to the project; OK
// stores each row's file in its own sound.
TEST_F(SystemPage3Test, EverySoundRowTakesProjectFilesOnly)
{
    cTempDir outside;
    Open();
    m_hooks.boxes.clear();
    std::vector<std::string> vChosen;
    for (int32_t k = 0; k < SYSTEM_SOUND_LIST_COUNT; k++) {
        const SYSTEMSOUNDROW& row = SystemSoundRows[k];
        SCOPED_TRACE(row.nBrowse);
        const std::string before = Text(row.nEdit);
        vChosen.push_back("wave\\Row" + std::to_string(k) + ".wav");
        cFileChoiceRecorder files;
        files.answers = {outside / "X.wav", m_dir / "..\\Up.wav", m_dir / vChosen.back()};
        Click(row.nBrowse);
        EXPECT_EQ(Text(row.nEdit), before);
        Click(row.nBrowse);
        EXPECT_EQ(Text(row.nEdit), before);
        ASSERT_EQ(m_hooks.boxes.size(), 2u);
        for (const auto& box : m_hooks.boxes) {
            EXPECT_EQ(box.hOwner, static_cast<void*>(m_hPage));
            EXPECT_EQ(box.text.rfind("プロジェクトフォルダの外にあるファイルは指定できません！", 0), 0u) << box.text;
            EXPECT_NE(box.text.find("「" + m_dir.Path() + "」の中（「wave\\」など）"), std::string::npos) << box.text;
        }
        EXPECT_NE(m_hooks.boxes[0].text.find(outside / "X.wav"), std::string::npos) << m_hooks.boxes[0].text;
        m_hooks.boxes.clear();
        Click(row.nBrowse);
        EXPECT_EQ(Text(row.nEdit), vChosen.back());
        EXPECT_TRUE(m_hooks.boxes.empty());
        EXPECT_EQ(files.asked.size(), 3u);
    }
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentSystemSheet(), nullptr);
    for (int32_t k = 0; k < SYSTEM_SOUND_LIST_COUNT; k++) EXPECT_EQ(g_EdSystem.m_SoundList[k], vChosen[k]) << k;
}

// "再生" plays the edit's current text (not the record) from the start on the preview device; an
// empty row sends nothing; a file the device does not open shows "読み込み失敗！".
TEST_F(SystemPage3Test, SoundPlayUsesTheEditsCurrentText)
{
    ResetMciRecorder();
    auto* lpSaved = g_pfnMciSendCommand;
    g_pfnMciSendCommand = RecordMci;
    ASSERT_TRUE(StartMciSound());
    g_EdSystem.m_SoundList[0] = "wave\\old.wav";
    g_EdSystem.m_SoundList[1] = "wave\\stored.wav";
    Open();
    SetText(1355, "wave\\se.wav");
    g_MciCalls.clear();
    Click(1357);
    EXPECT_TRUE(m_hooks.boxes.empty());
    bool bOpened = false, bFromStart = false;
    for (const MCICALL& call : g_MciCalls) {
        EXPECT_NE(call.element, "wave\\old.wav");
        bOpened |= call.nMsg == MCI_OPEN && call.element == "wave\\se.wav" && call.type == "waveaudio";
        bFromStart |= call.nMsg == MCI_PLAY && (call.nFlags & MCI_FROM) && call.nFrom == 0;
    }
    EXPECT_TRUE(bOpened);
    EXPECT_TRUE(bFromStart);

    SetText(1358, "");  // row 1 emptied on screen: its stored file is not played
    g_MciCalls.clear();
    Click(1360);
    EXPECT_TRUE(g_MciCalls.empty());
    EXPECT_TRUE(m_hooks.boxes.empty());

    g_nMciOpenResult = MCIERR_FILE_NOT_FOUND;
    SetText(1405, "wave\\missing.wav");
    Click(1407);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "読み込み失敗！");
    Press(PSBTN_CANCEL);
    StopMciSound();
    g_pfnMciSendCommand = lpSaved;
}

// The music combos list "なし" and the entries from 1; "再生" gives the chosen entry's file to the
// player as file 0 and plays it on channel 0, looped and forced; "なし" does nothing; a failure
// shows "読み込み失敗！"; closing the sheet stops the music. The chosen rows are stored on OK.
TEST_F(SystemPage3Test, MusicPlaysTheChosenEntryAndClosingStopsIt)
{
    cMusicRecorder music;
    g_EdSystem.m_BgmList[1] = 2;
    Open();
    for (const SYSTEMMUSICROW& row : SystemMusicRows)
        EXPECT_EQ(ComboRows(row.nCombo), (std::vector<std::string>{"なし", "001 Opening", "002 Boss"}));
    EXPECT_EQ(ComboRow(1352), 2);
    EXPECT_EQ(ComboRow(1349), 0);

    Click(1350);  // "なし"
    EXPECT_TRUE(music.calls.empty());
    EXPECT_TRUE(m_hooks.boxes.empty());

    Choose(1404, 1);
    Click(1403);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"file 0 bgm\\op.mid", "play 0 0 loop 1 mode 0 force 1"}));
    music.calls.clear();
    Click(1351);  // row 1 on its stored entry 2
    EXPECT_EQ(music.calls, (std::vector<std::string>{"file 0 bgm\\boss.ogg", "play 0 0 loop 1 mode 0 force 1"}));

    music.nPlayResult = 0;
    Choose(1354, 2);
    Click(1353);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "読み込み失敗！");

    music.calls.clear();
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(g_EdSystem.m_BgmList, (cVector<int32_t>{0, 2, 2, 1}));
}

// The R, G, B edits follow the format combo at once; their values are stored with the format.
TEST_F(SystemPage3Test, TransparentColourFollowsTheFormat)
{
    ASSERT_EQ(g_EdSystem.m_nColorFormat, 0);
    Open();
    EXPECT_EQ(ComboRows(IDC_SYSTEM_COLOR_FORMAT),
              (std::vector<std::string>{ColorFormatNames[0], ColorFormatNames[1]}));
    for (uint16_t nId : SystemTransColorIds) EXPECT_FALSE(Enabled(nId)) << nId;
    Choose(IDC_SYSTEM_COLOR_FORMAT, 1);
    for (uint16_t nId : SystemTransColorIds) EXPECT_TRUE(Enabled(nId)) << nId;
    SetText(IDC_SYSTEM_TRANS_RED, "12");
    SetText(IDC_SYSTEM_TRANS_GREEN, "34");
    SetText(IDC_SYSTEM_TRANS_BLUE, "56");
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(g_EdSystem.m_nColorFormat, 1);
    EXPECT_EQ(g_EdSystem.m_nTransRed, 12);
    EXPECT_EQ(g_EdSystem.m_nTransGreen, 34);
    EXPECT_EQ(g_EdSystem.m_nTransBlue, 56);
    Choose(IDC_SYSTEM_COLOR_FORMAT, 0);
    for (uint16_t nId : SystemTransColorIds) EXPECT_FALSE(Enabled(nId)) << nId;
    // Leaving the tab and coming back keeps the rule.
    CurrentSystemSheet()->SetCurSel(0);
    PumpLikeTheEditor();
    CurrentSystemSheet()->SetCurSel(kPage3Tab);
    PumpLikeTheEditor();
    for (uint16_t nId : SystemTransColorIds) EXPECT_FALSE(Enabled(nId)) << nId;
    Press(PSBTN_OK);
    EXPECT_EQ(g_EdSystem.m_nColorFormat, 0);
    EXPECT_EQ(g_EdSystem.m_nTransBlue, 56);
}

}  // namespace
