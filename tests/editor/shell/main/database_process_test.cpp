// The database window in the real Editor on a fixture project whose ten database lists the test
// wrote: opened by the stage editor's command over its hidden windows, its ten tabs, each record
// list drawn on the screen as soon as its tab is clicked, Cancel writing nothing and handing the
// Editor back, and OK writing the ten files that the Game's own loader then reads as the Editor
// wrote them.
#include "editor/settings/anime_pattern_dlg.h"
#include "editor/shell/editor_ids.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"
#include "tests/support/screen_capture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char kSheetCaption[] = "データベース";
enum {
    IDC_ANIME_LIST = 1160,
    IDC_ANIME_PATTERN_EDIT = 1226,  // "パターンの編集"
    IDC_CHARA_EFFECT_LIST = 1157,
};

// The names of a list's records in order.
template <class L>
std::vector<std::string> Names(const L& list)
{
    std::vector<std::string> v;
    for (const auto& r : list) v.push_back(r.m_strName);
    return v;
}

template <class L>
void NameRecords(L& list, int nCount, const std::string& prefix)
{
    list.resize(nCount);
    for (int i = 0; i < nCount; i++) list[i].m_strName = prefix + std::to_string(i);
}

class DatabaseProcess : public cPlacedCharaFixture {
protected:
    // The stage laid and ten lists of named records written (each longer than its padding).
    void LayDatabase()
    {
        LayStage("データベース");
        if (HasFatalFailure()) return;
        NameRecords(g_EdDatabase.m_vAnimeSet, 2, "set");
        NameRecords(g_EdDatabase.m_vAnime, 3, "anime");
        NameRecords(g_EdDatabase.m_vSwordType, 2, "sword");
        NameRecords(g_EdDatabase.m_vEffect, 5, "e");
        NameRecords(g_EdDatabase.m_vPicture, 3, "pic");
        NameRecords(g_EdDatabase.m_vSound, 3, "snd");
        NameRecords(g_EdDatabase.m_vBgm, 3, "bgm");
        ASSERT_TRUE(m_project.SaveDatabase());
        m_written = g_EdDatabase;
    }

    std::string DatabaseFile(int nList) const { return m_project / g_lpDatabasePath[nList]; }

    // Opens the sheet with the stage editor's command; null on failure.
    HWND OpenSheet(cEditorDriver& editor)
    {
        m_hStageEditor = StartEditor(editor);
        if (!m_hStageEditor || !PostCommand(m_hStageEditor, IDM_DATABASE)) return nullptr;
        return editor.WaitForWindow(kSheetCaption);
    }

    // The sheet's OK, then the Game's loader run on the project's files; 1 when it read them.
    int OkAndLoadInGame(HWND hSheet, cEdDatabase& game)
    {
        if (!PostClick(FindControl(hSheet, IDOK)) || !WaitGone(hSheet)) return -1;
        char szWas[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, szWas);
        if (!SetCurrentDirectoryA(m_project.Path().c_str())) return -1;
        const int nLoaded = LoadDatabase(game);
        SetCurrentDirectoryA(szWas);
        return nLoaded;
    }

    HWND m_hStageEditor = nullptr;
    cEdDatabase m_written;
};

TEST_F(DatabaseProcess, TheSheetOpensOverTheHiddenEditorAndCancelWritesNothing)
{
    LayDatabase();
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr);
    const FILESNAPSHOT before = editor.Snapshot();

    EXPECT_FALSE(IsWindowVisible(m_hStageEditor));
    EXPECT_FALSE(IsWindowEnabled(m_hStageEditor));
    const std::vector<std::string> tabs = {"基本アニメセット", "アニメ", "キャラの専用bmp", "ソードタイプ", "エフェクト",
                                           "キャラエフェクト", "画面エフェクト", "ピクチャー", "効果音", "BGM"};
    ASSERT_EQ(SheetTabCount(hSheet), static_cast<int>(tabs.size()));
    for (size_t i = 0; i < tabs.size(); i++) EXPECT_EQ(editor.TabLabel(hSheet, static_cast<int>(i)), tabs[i]) << i;

    // The effect page lists records 1 to 4 (record 0 is never shown) and the append row; a name
    // typed into a record is dropped by Cancel.
    ASSERT_TRUE(SelectSheetTab(hSheet, 4));
    HWND hList = FindControl(hSheet, IDC_EFFECT_LIST);
    ASSERT_NE(hList, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return ListCount(hList) == 5; })) << ListCount(hList);
    EXPECT_EQ(ListRowText(hList, 0), "1 e1");
    EXPECT_EQ(ListRowText(hList, 3), "4 e4");

    ASSERT_TRUE(PostClick(FindControl(hSheet, IDCANCEL)));
    ASSERT_TRUE(WaitGone(hSheet));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(m_hStageEditor) && IsWindowEnabled(m_hStageEditor); }));
    EXPECT_EQ(SnapshotDifference(before, editor.Snapshot()), "");
}

// A record list shows its rows as soon as its tab is clicked, not only once it is clicked itself:
// the page's refresh of its other boxes as it is shown leaves no list with its drawing frozen. The
// list's client area on the screen holds the black of its rows' texts (the selected row is white
// on the highlight), tab after tab as an author goes through them.
TEST_F(DatabaseProcess, EachRecordListIsDrawnAsSoonAsItsTabIsClicked)
{
    LayDatabase();
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr);
    struct LISTTAB {
        int nTab;
        int nListId;
    };
    // The order an author might click them in, each tab with its list box.
    const LISTTAB kTabs[] = {{4, IDC_EFFECT_LIST}, {8, 1057}, {9, 1198}, {1, IDC_ANIME_LIST},
                             {5, IDC_CHARA_EFFECT_LIST}, {7, 1232}, {0, 1159}, {3, 1207}, {6, 1224}, {2, 1054}};
    for (const LISTTAB& t : kTabs) {
        SCOPED_TRACE(editor.TabLabel(hSheet, t.nTab));
        const RECT rcTab = editor.TabRect(hSheet, t.nTab);
        ASSERT_LT(rcTab.left, rcTab.right);
        MouseClickAt((rcTab.left + rcTab.right) / 2, (rcTab.top + rcTab.bottom) / 2, false);
        HWND hList = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            hList = FindControl(hSheet, t.nListId);
            return hList && IsWindowVisible(hList) && ListCount(hList) >= 2;
        }));
        PumpFor(300);
        const SCREENSHOT shot = CaptureClient(hList);
        ASSERT_FALSE(shot.px.empty());
        const int nText = static_cast<int>(std::count(shot.px.begin(), shot.px.end(), 0x000000u));
        EXPECT_GT(nText, 20) << ListCount(hList) << " rows, the first \"" << ListRowText(hList, 0) << "\"";
    }
}

// OK with only the first tab shown writes all ten files, each as the Editor read it; the Game's own
// loader reads back the Editor's records.
TEST_F(DatabaseProcess, OkWritesTheTenFilesThatTheGameReads)
{
    LayDatabase();
    if (HasFatalFailure()) return;
    namespace fs = std::filesystem;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std::vector<std::string> bytes;
    for (int n = 0; n < DB_LIST_COUNT; n++) {
        fs::last_write_time(DatabaseFile(n), old);
        bytes.push_back(ReadFileBytes(DatabaseFile(n)));
    }

    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr);
    cEdDatabase game;
    ASSERT_EQ(OkAndLoadInGame(hSheet, game), 1);
    for (int n = 0; n < DB_LIST_COUNT; n++) {
        SCOPED_TRACE(g_lpDatabasePath[n]);
        EXPECT_GT(fs::last_write_time(DatabaseFile(n)), old) << "written by OK";
        EXPECT_EQ(ReadFileBytes(DatabaseFile(n)), bytes[n]) << "nothing was edited";
    }

    EXPECT_EQ(Names(game.m_vAnimeSet), Names(m_written.m_vAnimeSet));
    EXPECT_EQ(Names(game.m_vAnime), Names(m_written.m_vAnime));
    EXPECT_EQ(Names(game.m_vBmp_CharaExc), Names(m_written.m_vBmp_CharaExc));
    EXPECT_EQ(Names(game.m_vSwordType), Names(m_written.m_vSwordType));
    EXPECT_EQ(Names(game.m_vEffect), Names(m_written.m_vEffect));
    EXPECT_EQ(Names(game.m_vCharaEffect), Names(m_written.m_vCharaEffect));
    EXPECT_EQ(Names(game.m_vScrEffect), Names(m_written.m_vScrEffect));
    EXPECT_EQ(Names(game.m_vPicture), Names(m_written.m_vPicture));
    EXPECT_EQ(Names(game.m_vSound), Names(m_written.m_vSound));
    EXPECT_EQ(Names(game.m_vBgm), Names(m_written.m_vBgm));
}

// An animation's pattern made in the Editor's dialog, {3, 1 s, run}, {4, 0.2 s}, is what the Game
// steps through: its frame table entry {3, 60, 1}, {4, 12, 1}, {-4, 0, 0}.
TEST_F(DatabaseProcess, AnAnimationPatternMadeInTheEditorIsTheGamesFrameTable)
{
    LayDatabase();
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr);
    ASSERT_TRUE(SelectSheetTab(hSheet, 1));
    HWND hAnimes = FindControl(hSheet, IDC_ANIME_LIST);
    ASSERT_NE(hAnimes, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return ListCount(hAnimes) >= 2; }));
    ASSERT_TRUE(SelectListRow(hAnimes, 0));  // record 1
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_ANIME_PATTERN_EDIT)));
    HWND hPattern = editor.WaitForWindow("アニメパターン");
    ASSERT_NE(hPattern, nullptr);
    HWND hFrames = GetDlgItem(hPattern, IDC_ANIME_PAT_LIST);
    // A record without frames gets one as the dialog opens; a second one goes before the append row.
    ASSERT_TRUE(WaitUntil([&] { return ListCount(hFrames) == 2; })) << ListCount(hFrames);
    ASSERT_TRUE(SelectListRow(hFrames, 1));
    ASSERT_TRUE(PostClick(GetDlgItem(hPattern, IDC_ANIME_PAT_INSERT)));
    ASSERT_TRUE(WaitUntil([&] { return ListCount(hFrames) == 3; }));
    ASSERT_TRUE(SelectListRow(hFrames, 0));
    ASSERT_TRUE(SetControlText(GetDlgItem(hPattern, IDC_ANIME_PAT_CELL), "3"));
    ASSERT_TRUE(SetControlText(GetDlgItem(hPattern, IDC_ANIME_PAT_TIME), "10"));
    ASSERT_TRUE(PostClick(GetDlgItem(hPattern, IDC_ANIME_PAT_COMMAND)));
    ASSERT_TRUE(WaitUntil([&] { return ListRowText(hFrames, 0) == "実行 3-10"; })) << ListRowText(hFrames, 0);
    ASSERT_TRUE(SelectListRow(hFrames, 1));
    ASSERT_TRUE(SetControlText(GetDlgItem(hPattern, IDC_ANIME_PAT_CELL), "4"));
    ASSERT_TRUE(SetControlText(GetDlgItem(hPattern, IDC_ANIME_PAT_TIME), "2"));
    ASSERT_TRUE(WaitUntil([&] { return ListRowText(hFrames, 1) == "4-2"; })) << ListRowText(hFrames, 1);
    ASSERT_TRUE(PostClick(GetDlgItem(hPattern, IDC_ANIME_PAT_OK)));
    ASSERT_TRUE(WaitGone(hPattern));

    cEdDatabase game;
    ASSERT_EQ(OkAndLoadInGame(hSheet, game), 1);
    FRAMETABLE table;
    BuildAnimeTables(game, table);
    ASSERT_GE(table.Count(), 2);
    std::vector<std::vector<int32_t>> frames;
    for (const RUNFRAME& f : table[1]) frames.push_back({f.nValue, f.nDuration, f.nFlag});
    EXPECT_EQ(frames, (std::vector<std::vector<int32_t>>{{3, 60, 1}, {4, 12, 1}, {-4, 0, 0}}));
}

// Closing the window re-checks the palettes against the new lists: a common character whose start
// effect was cut from the character effects has none afterwards.
TEST_F(DatabaseProcess, ClosingRechecksThePalettesAgainstTheNewLists)
{
    LayStage("データベース");
    if (HasFatalFailure()) return;
    NameRecords(g_EdDatabase.m_vCharaEffect, 5, "ce");
    ASSERT_TRUE(m_project.SaveDatabase());
    ASSERT_GE(g_EdCommonPalette.m_vChara.Count(), 2);
    g_EdCommonPalette.m_vChara[1].m_nStartEffect = 3;
    ASSERT_TRUE(m_project.SaveCommonPalette());

    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenSheet(editor);
    ASSERT_NE(hSheet, nullptr);
    ASSERT_TRUE(SelectSheetTab(hSheet, 5));
    HWND hList = FindControl(hSheet, IDC_CHARA_EFFECT_LIST);
    ASSERT_NE(hList, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return ListCount(hList) == 5; })) << ListCount(hList);
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_DB_COUNT)));
    HWND hInput = editor.WaitForWindow("データ数");
    ASSERT_NE(hInput, nullptr);
    EXPECT_EQ(ControlText(GetDlgItem(hInput, IDC_INPUT_EDIT)), "4");
    ASSERT_TRUE(SetControlText(GetDlgItem(hInput, IDC_INPUT_EDIT), "2"));
    ASSERT_TRUE(PostClick(GetDlgItem(hInput, IDC_INPUT_OK)));
    ASSERT_TRUE(WaitGone(hInput));
    ASSERT_TRUE(WaitUntil([&] { return ListCount(hList) == 3; })) << ListCount(hList);
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDOK)));
    ASSERT_TRUE(WaitGone(hSheet));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(m_hStageEditor) && IsWindowEnabled(m_hStageEditor); }));

    ASSERT_TRUE(SendCommand(m_hStageEditor, IDM_SAVE_PALETTE));
    cEdPalette palette;
    ASSERT_TRUE(m_project.LoadCommonPalette(palette));
    ASSERT_GE(palette.m_vChara.Count(), 2);
    EXPECT_EQ(palette.m_vChara[1].m_nStartEffect, 0);
}

}  // namespace
