// The database window as the stage editor opens it (command 40063), on its picture, sound effect
// and music pages over lists of the test's own: the record rows, "新規", "クリア" and "データ数" with
// their refusals, the read-back into the caret record only, Apply writing the ten files and
// Cancel writing nothing, a save that fails keeping the sheet open, "参照" with the file-name rule,
// "再生" behind recorders, and what closing hands back to the stage editor.
#include "base/ui/wnd_list.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/db_media_pages.h"
#include "editor/shell/input_value_dlg.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/mci_sound.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "tests/editor/controls/music_recorder.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/settings/database_sheet_fixture.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const int kApplyButton = 0x3021;

template <class T>
void Fill(cVector<T>& list, int32_t nCount, const char* lpPrefix)
{
    list.clear();
    for (int32_t i = 0; i < nCount; i++) {
        list.push_back(T());
        list[i].m_strName = lpPrefix + std::to_string(i);
        list[i].m_strPath = std::string("media\\") + lpPrefix + std::to_string(i) + ".dat";
    }
}

class DatabaseWndTest : public cDatabaseSheetTest {
protected:
    void SetUp() override
    {
        cDatabaseSheetTest::SetUp();
        Fill(g_EdDatabase.m_vPicture, 5, "p");
        Fill(g_EdDatabase.m_vSound, 3, "s");
        Fill(g_EdDatabase.m_vBgm, 3, "b");
        ASSERT_EQ(g_EdDatabase.SaveAll(), 1);
        for (const char* lpPath : g_lpDatabasePath) m_vBefore.push_back(ReadFileBytes(lpPath));
    }
    void TearDown() override
    {
        cDatabaseSheetTest::TearDown();
        g_EdDatabase.SetDefault();
        g_EdCommonPalette.SetDefaultPalette();
    }

    void Open() { cDatabaseSheetTest::Open(DB_PICTURE); }
    bool ApplyEnabled() const { return IsWindowEnabled(GetDlgItem(m_lpSheet->m_hSheetWnd, kApplyButton)) != 0; }
    bool Unchanged(int nList) const { return ReadFileBytes(g_lpDatabasePath[nList]) == m_vBefore[nList]; }

    std::vector<std::string> m_vBefore;
};

TEST_F(DatabaseWndTest, OpensOverTheHiddenEditorAndClosingHandsBack)
{
    ASSERT_TRUE(IsWindowVisible(Editor()));
    Open();
    EXPECT_EQ(TitleOf(m_lpSheet->m_hSheetWnd).find("データベース") != std::string::npos, true)
        << TitleOf(m_lpSheet->m_hSheetWnd);
    EXPECT_FALSE(IsWindowVisible(Editor()));
    EXPECT_FALSE(IsWindowEnabled(Editor()));
    const std::vector<std::string> tabs = TabCaptions();
    // One tab per page the window has, in tab order.
    const char* const kCaptions[DBTAB_COUNT] = {"基本アニメセット", "アニメ", "キャラの専用bmp", "ソードタイプ", "エフェクト",
                                                "キャラエフェクト", "画面エフェクト", "ピクチャー", "効果音", "BGM"};
    std::vector<std::string> expected;
    for (int i = 0; i < DBTAB_COUNT; i++)
        if (m_lpSheet->m_alpPage[i]) expected.emplace_back(kCaptions[i]);
    EXPECT_EQ(tabs, expected);
    // Record 0 hidden; the append row after the last record.
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
              (std::vector<std::string>{"1 p1", "2 p2", "3 p3", "4 p4"}));
    EXPECT_EQ(Text(1002), "p1");
    EXPECT_EQ(Text(1003), "media\\p1.dat");

    // A common character whose start effect the lists no longer hold gets none on closing.
    g_EdCommonPalette.m_vChara[1].m_nStartEffect = static_cast<int16_t>(g_EdDatabase.m_vCharaEffect.Count() + 3);
    m_lpSheet = nullptr;
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_TRUE(IsWindowEnabled(Editor()));
    EXPECT_EQ(g_EdCommonPalette.m_vChara[1].m_nStartEffect, 0);
}

TEST_F(DatabaseWndTest, EditsReachTheCaretRecordOnlyAndCancelWritesNothing)
{
    Open();
    SelectRows({0, 2});  // records 1 and 3, the caret on 3
    EXPECT_EQ(Text(1002), "p3");
    SetText(1002, "新名");
    SetText(1003, "bmp\\picture\\x.bmp");
    EXPECT_EQ(Rows()[0], "1 p1");
    EXPECT_EQ(Rows()[2], "3 新名");
    EXPECT_TRUE(ApplyEnabled());
    // Nothing reaches the lists before Apply.
    EXPECT_EQ(g_EdDatabase.m_vPicture[3].m_strName, "p3");

    m_lpSheet = nullptr;
    Press(PSBTN_CANCEL);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    for (int i = 0; i < DB_LIST_COUNT; i++) EXPECT_TRUE(Unchanged(i)) << g_lpDatabasePath[i];
    EXPECT_EQ(g_EdDatabase.m_vPicture[3].m_strName, "p3");
    // Reopened, the old records show.
    Open();
    SelectRows({2});
    EXPECT_EQ(Text(1002), "p3");
}

TEST_F(DatabaseWndTest, ClearNewAndCountThenOkWritesTheTenFiles)
{
    Open();
    SelectRows({0, 2});
    Click(1056);  // "クリア": both selected records
    EXPECT_EQ(Rows()[0], "1 ");
    EXPECT_EQ(Rows()[2], "3 ");
    EXPECT_EQ(Text(1002), "");
    Click(1066);  // "新規": a default record appended and current
    ASSERT_EQ(Rows().size(), 6u);
    EXPECT_EQ(Rows()[4], "5 ");
    SetText(1002, "末尾");
    EXPECT_EQ(Rows()[4], "5 末尾");

    // The sound list: two shown records kept, then four asked for.
    Show(DB_SOUND);
    SetCount("1");
    EXPECT_EQ(Rows().size(), 2u);
    SetCount("4");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 s1", "2 ", "3 ", "4 ", Rows().back()}));

    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_TRUE(m_hooks.boxes.empty());
    cEdDatabase db;
    db.LoadAll();
    ASSERT_EQ(db.m_vPicture.Count(), 6);
    EXPECT_EQ(db.m_vPicture[1].m_strName, "");
    EXPECT_EQ(db.m_vPicture[1].m_strPath, "");
    EXPECT_EQ(db.m_vPicture[2].m_strName, "p2");
    EXPECT_EQ(db.m_vPicture[3].m_strName, "");
    EXPECT_EQ(db.m_vPicture[5].m_strName, "末尾");
    ASSERT_EQ(db.m_vSound.Count(), 5);
    EXPECT_EQ(db.m_vSound[1].m_strName, "s1");
    EXPECT_EQ(db.m_vBgm.Count(), 3);
    EXPECT_FALSE(Unchanged(DB_PICTURE));
}

// "新規" makes the new record the caret record, where the page's edits go. Shown again after another
// tab, the page shows that record, so an edit there is not written over it with another record's fields.
TEST_F(DatabaseWndTest, ANewRecordIsStillTheOneShownAfterAnotherTab)
{
    Open();
    SelectRows({2});
    Click(1066);
    SetText(1002, "新");
    Show(DB_SOUND);
    Show(DB_PICTURE);
    EXPECT_EQ(Text(1002), "新");
    SetText(1003, "bmp\\picture\\new.bmp");
    EXPECT_EQ(Rows()[0], "1 p1");
    EXPECT_EQ(Rows()[2], "3 p3");
    EXPECT_EQ(Rows()[4], "5 新");
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    cEdDatabase db;
    db.LoadAll();
    ASSERT_EQ(db.m_vPicture.Count(), 6);
    EXPECT_EQ(db.m_vPicture[1].m_strName, "p1");
    EXPECT_EQ(db.m_vPicture[1].m_strPath, "media\\p1.dat");
    EXPECT_EQ(db.m_vPicture[5].m_strName, "新");
    EXPECT_EQ(db.m_vPicture[5].m_strPath, "bmp\\picture\\new.bmp");
}

TEST_F(DatabaseWndTest, RefusalsBeepAndChangeNothing)
{
    Fill(g_EdDatabase.m_vSound, 1000, "s");  // 999 shown: the most a list holds
    Open();
    Show(DB_SOUND);
    ASSERT_EQ(Rows().size(), 1000u);
    const int nBeeps = m_hooks.nBeeps;
    Click(1066);
    EXPECT_EQ(Rows().size(), 1000u);
    EXPECT_GT(m_hooks.nBeeps, nBeeps);
    // The value input keeps the count inside 1..999.
    SetCount("1000");
    EXPECT_EQ(Rows().size(), 1000u);
    SetCount("0");
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(DatabaseWndTest, FailedSaveKeepsTheSheetOpenWithTheEdits)
{
    Open();
    SelectRows({1});
    SetText(1002, "残る");
    Show(DB_SOUND);
    SelectRows({0});
    SetText(1002, "音");
    // Picture.dat cannot be written while a folder has its name.
    DeleteFileA(g_lpDatabasePath[DB_PICTURE]);
    ASSERT_TRUE(CreateDirectoryA(g_lpDatabasePath[DB_PICTURE], nullptr));
    Press(PSBTN_OK);
    ASSERT_NE(CurrentDatabaseWnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(m_lpSheet->m_hSheetWnd));
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_NE(m_hooks.boxes[0].text.find("Picture.dat"), std::string::npos);
    EXPECT_EQ(m_hooks.boxes[0].text.find("Sound.dat"), std::string::npos);
    // No list was written: the files still hold the database as it was, whole.
    cEdDatabase db;
    const std::string soundBefore = ReadFileBytes(g_lpDatabasePath[DB_SOUND]);
    ASSERT_EQ(LoadListFile(db.m_vSound, g_lpDatabasePath[DB_SOUND]), 1);
    EXPECT_NE(db.m_vSound[1].m_strName, "音");
    // The edits are still on the pages: once the file can be written, OK saves them all and closes.
    EXPECT_EQ(Text(1002), "音");
    ASSERT_TRUE(RemoveDirectoryA(g_lpDatabasePath[DB_PICTURE]));
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentDatabaseWnd(), nullptr);
    ASSERT_EQ(LoadListFile(db.m_vPicture, g_lpDatabasePath[DB_PICTURE]), 1);
    EXPECT_EQ(db.m_vPicture[2].m_strName, "残る");
    ASSERT_EQ(LoadListFile(db.m_vSound, g_lpDatabasePath[DB_SOUND]), 1);
    EXPECT_EQ(db.m_vSound[1].m_strName, "音");
    EXPECT_NE(ReadFileBytes(g_lpDatabasePath[DB_SOUND]), soundBefore);
}

TEST_F(DatabaseWndTest, CancelAfterAFailedSaveCloses)
{
    Open();
    SetText(1002, "x");
    DeleteFileA(g_lpDatabasePath[DB_BGM]);
    ASSERT_TRUE(CreateDirectoryA(g_lpDatabasePath[DB_BGM], nullptr));
    Press(PSBTN_OK);
    ASSERT_NE(CurrentDatabaseWnd(), nullptr);
    m_lpSheet = nullptr;
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(Editor()));
    RemoveDirectoryA(g_lpDatabasePath[DB_BGM]);
}

TEST_F(DatabaseWndTest, BrowseWithTheFileNameRuleNamesTheRecord)
{
    struct CASE {
        int32_t nTab;
        const char* lpFile;
        const char* lpName;
        const char* lpFolder;
        const char* lpTitle;
        const char* lpFilter;
    };
    const CASE kCases[] = {
        {DB_BGM, "bgm\\Theme.ogg", "Theme", "bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )"},
        {DB_SOUND, "wave\\Jump.wav", "Jump", "wave", "効果音の選択", "WaveFile ( *.wav )"},
        {DB_PICTURE, "bmp\\picture\\Title.bmp", "Title", "bmp\\picture\\", "ビットマップの選択",
         "BitmapFile ( *.bmp )"},
    };
    Open();
    for (const CASE& c : kCases) {
        cFileChoiceRecorder files;
        files.answers = {m_dir / c.lpFile};
        Show(c.nTab);
        SelectRows({1});
        Click(14390);
        EXPECT_FALSE(Enabled(1002));
        Click(1055);
        ASSERT_EQ(files.asked.size(), 1u);
        EXPECT_EQ(files.asked[0].folder, c.lpFolder);
        EXPECT_EQ(files.asked[0].title, c.lpTitle);
        EXPECT_EQ(files.asked[0].description, c.lpFilter);
        // A file inside the project folder, relative to it.
        EXPECT_EQ(Text(1003), c.lpFile);
        EXPECT_EQ(Text(1002), c.lpName);
        EXPECT_EQ(Rows()[1], std::string("2 ") + c.lpName);
        // Cleared, the name is the author's again.
        Click(14390);
        EXPECT_TRUE(Enabled(1002));
    }
    Click(14390);
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_EQ(g_EdDatabase.m_vBgm[2].m_strName, "Theme");
    EXPECT_EQ(g_EdDatabase.m_vBgm[2].m_strPath, "bgm\\Theme.ogg");
    EXPECT_EQ(g_EdDatabase.m_vBgm[2].m_bNameIsFile, 0);
    EXPECT_EQ(g_EdDatabase.m_vPicture[2].m_bNameIsFile, 1);
    EXPECT_EQ(g_EdDatabase.m_vPicture[2].m_strName, "Title");
}

TEST_F(DatabaseWndTest, MusicPlaysThePathAndAFailureLeavesApplyAsItWas)
{
    cMusicRecorder music;
    Open();
    Show(DB_BGM);
    SetText(1003, "");
    SendMessageA(m_lpSheet->m_hSheetWnd, PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hPage), 0);
    PumpLikeTheEditor(20);
    music.calls.clear();
    Click(1309);
    EXPECT_TRUE(music.calls.empty());
    EXPECT_TRUE(m_hooks.boxes.empty());

    SetText(1003, "bgm\\none.ogg");
    SendMessageA(m_lpSheet->m_hSheetWnd, PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hPage), 0);
    PumpLikeTheEditor(20);
    const bool bApply = ApplyEnabled();
    music.nPlayResult = 0;
    Click(1309);
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].text, "読み込み失敗！");
    EXPECT_EQ(ApplyEnabled(), bApply);

    music.nPlayResult = 1;
    music.calls.clear();
    Click(1309);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"file 0 bgm\\none.ogg", "play 0 0 loop 1 mode 0 force 1"}));
    EXPECT_EQ(m_hooks.boxes.size(), 1u);
    music.calls.clear();
    m_lpSheet = nullptr;
    Press(PSBTN_CANCEL);
    EXPECT_EQ(music.calls, (std::vector<std::string>{"stop"}));
}

TEST_F(DatabaseWndTest, SoundPlaysWaveAndMidiOnThePreviewDevice)
{
    ResetMciRecorder();
    auto* lpSaved = g_pfnMciSendCommand;
    g_pfnMciSendCommand = RecordMci;
    ASSERT_TRUE(StartMciSound());
    Open();
    Show(DB_SOUND);
    struct CASE {
        const char* lpPath;
        bool bPlays;
    };
    const CASE kCases[] = {{"wave\\Jump.wav", true}, {"wave\\Song.mid", true}, {"wave\\Jump.ogg", false}, {"", true}};
    for (const CASE& c : kCases) {
        SetText(1003, c.lpPath);
        m_hooks.boxes.clear();
        g_MciCalls.clear();
        Click(1309);
        EXPECT_EQ(m_hooks.boxes.empty(), c.bPlays) << c.lpPath;
        if (c.bPlays && *c.lpPath) {
            bool bOpened = false;
            for (const MCICALL& call : g_MciCalls) bOpened |= call.nMsg == MCI_OPEN && call.element == c.lpPath;
            EXPECT_TRUE(bOpened) << c.lpPath;
        }
        if (!*c.lpPath) {
            EXPECT_TRUE(g_MciCalls.empty());
        }
    }
    Press(PSBTN_CANCEL);
    StopMciSound();
    g_pfnMciSendCommand = lpSaved;
}

}  // namespace
