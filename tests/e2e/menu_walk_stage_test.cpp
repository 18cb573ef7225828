// The menu walk of the stage editor: every item of its menu 128 in the real Editor on a fresh copy
// of the default project. Each window an item opens is visited (every tab of the sheets, the
// database's and the stage settings' sub-dialogs) and cancelled, each question answered No, and the
// project's files are checked after every item. At the end the Editor saves what it can - OK in
// the stage settings, database, system and project option sheets, the common palette, the stage
// under a new name - and every file equals its original: no Cancel left anything in memory either.
#include "editor/shell/editor_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "tests/e2e/menu_walk.h"
#include "tests/support/fixture_project.h"
#include "tests/support/real_input.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <windows.h>

#include <string>

namespace {

const char kStage[] = ".\\data\\stg4\\Default.stg4_420";
const char kStageFile[] = "data\\stg4\\Default.stg4_420";
const char kCopyName[] = "WalkCopy";
const char kCopy[] = ".\\data\\stg4\\WalkCopy.stg4_420";
const char kCopyFile[] = "data\\stg4\\WalkCopy.stg4_420";
const char kEditorTitle[] = "テッサロイ4  ";

const char kOpenTitle[] = "読み込むファイルの選択";
const char kSaveTitle[] = "保存先のファイルの選択";
const char kClearCaption[] = "データクリアの確認";
const char kStageSettings[] = "ステージの設定";
const char kDatabase[] = "データベース";
const char kSystem[] = "システムの設定";
const char kPrjOption[] = "プロジェクトオプション";
const char kWorldMap[] = "ワールドマップ";

enum {
    IDC_SYSTEM_TITLE = 1317,       // system settings, tab 1: "ゲームタイトル"
    IDC_DB_ANIME_LIST = 1160,
    IDC_DB_SWORD_LIST = 1207,
    IDC_DB_SWORD_POS_INSERT = 1214,
    IDC_DB_EFFECT_LIST = 1158,
    IDC_DB_EFFECT_FRAME_INSERT = 1227,
};

// The database's tabs, and where the sub-dialogs are.
enum { DB_TAB_ANIME = 1, DB_TAB_SWORD = 3, DB_TAB_EFFECT = 4 };

// A page's list: its first record selected (the sub-dialogs work on the selected record).
void SelectFirstRecord(HWND hSheet, int nList)
{
    HWND hList = FindControl(hSheet, nList);
    ASSERT_NE(hList, nullptr) << nList;
    ASSERT_TRUE(WaitUntil([&] { return ListCount(hList) >= 2; })) << nList << ": " << ListCount(hList);
    ASSERT_TRUE(SelectListRow(hList, 0));
}

// Every tab, the background layer's dialog cancelled, and a new stage name typed: the sheet's
// Cancel drops it (the stage saved at the end equals its file).
void VisitStageSettings(cMenuWalk& walk, HWND hSheet)
{
    VisitEveryTab(walk, hSheet);
    ASSERT_TRUE(SelectSheetTab(hSheet, 0));
    EXPECT_TRUE(SetControlText(FindControl(hSheet, IDC_STAGE_NAME), "cancelled"));
    walk.OpenAndClose(FindControl(hSheet, IDC_STAGE_BACK_INSERT), "背景", WALK_CANCEL);
}

// Every tab; on each the data count's dialog; the animation pattern, a sword position and an
// effect frame of the first records, each cancelled.
// Every tab, and a new game title typed that the sheet's Cancel drops.
void VisitSystem(cMenuWalk& walk, HWND hSheet)
{
    VisitEveryTab(walk, hSheet);
    ASSERT_TRUE(SelectSheetTab(hSheet, 0));
    EXPECT_TRUE(SetControlText(FindControl(hSheet, IDC_SYSTEM_TITLE), "cancelled"));
}

void VisitDatabase(cMenuWalk& walk, HWND hSheet)
{
    const int nTabs = SheetTabCount(hSheet);
    ASSERT_EQ(nTabs, 10);
    for (int i = 0; i < nTabs; i++) {
        SCOPED_TRACE("tab " + walk.Editor().TabLabel(hSheet, i));
        ASSERT_TRUE(SelectSheetTab(hSheet, i));
        walk.OpenAndClose(GetDlgItem(SheetPage(hSheet, i), IDC_DB_COUNT), "データ数", WALK_CANCEL);
    }
    ASSERT_TRUE(SelectSheetTab(hSheet, DB_TAB_ANIME));
    SelectFirstRecord(hSheet, IDC_DB_ANIME_LIST);
    walk.OpenAndClose(FindControl(hSheet, IDC_DB_ANIME_PATTERN), "アニメパターン", WALK_CANCEL);
    ASSERT_TRUE(SelectSheetTab(hSheet, DB_TAB_SWORD));
    SelectFirstRecord(hSheet, IDC_DB_SWORD_LIST);
    walk.OpenAndClose(FindControl(hSheet, IDC_DB_SWORD_POS_INSERT), "ソードの位置", WALK_CANCEL);
    ASSERT_TRUE(SelectSheetTab(hSheet, DB_TAB_EFFECT));
    SelectFirstRecord(hSheet, IDC_DB_EFFECT_LIST);
    walk.OpenAndClose(FindControl(hSheet, IDC_DB_EFFECT_FRAME_INSERT), "アニメ", WALK_CANCEL);
}

WALKTABLE StageMenuTable()
{
    return {
        // ファイル
        Walk(IDM_NEW_STAGE, "ステージの新規作成", WALK_CANCEL),
        Walk(IDM_OPEN_STAGE, kOpenTitle, WALK_CANCEL),
        Skip(IDM_CLOSE_STAGE, "closes the stage without a question (acts)"),
        Skip(IDM_SAVE, "saves"),
        Skip(IDM_SAVE_AS, "saves: it writes the common palette before its dialog; the end saves through it"),
        Skip(IDM_SAVE_PALETTE, "saves (the end saves through it)"),
        Walk(IDM_LOAD_STAGE_PALETTE, kOpenTitle, WALK_CANCEL),
        Walk(IDM_SAVE_STAGE_PALETTE, kSaveTitle, WALK_CANCEL),
        // 編集
        Skip(IDM_UNDO, "undo"),
        Skip(IDM_REDO, "redo"),
        Walk(IDM_CLEAR_ALL, kClearCaption, WALK_NO),
        Walk(IDM_CLEAR_BLOCKS, kClearCaption, WALK_NO),
        Walk(IDM_CLEAR_CHARAS, kClearCaption, WALK_NO),
        Walk(IDM_CLEAR_ITEMS, kClearCaption, WALK_NO),
        // レイヤー
        Skip(IDM_LAYER_BLOCK, "layers"),
        Skip(IDM_LAYER_CHARA, "layers"),
        Skip(IDM_LAYER_ITEM, "layers"),
        // 表示
        Skip(IDM_VIEW_COMMON, "view toggle (saves the configuration's shown flags)"),
        Skip(IDM_VIEW_STAGE, "view toggle (saves the configuration's shown flags)"),
        Skip(IDM_VIEW_GROUP, "view toggle (saves the configuration's shown flags)"),
        // ステージ
        Walk(IDM_STAGE_SETTINGS, kStageSettings, WALK_CANCEL, VisitStageSettings),
        Walk(IDM_STAGE_OPTIONS, "ステージオプション", WALK_CANCEL),
        // ツール
        Walk(IDM_DATABASE, kDatabase, WALK_CANCEL, VisitDatabase),
        Walk(IDM_WORLD_MAP, kWorldMap, WALK_CLOSE_BOX)
            .Note("its own menu and popup are walked by test_e2e_menu_walk_world"),
        Walk(IDM_SYSTEM, kSystem, WALK_CANCEL, VisitSystem),
        Walk(IDM_PROJECT_OPTIONS, kPrjOption, WALK_CANCEL, VisitEveryTab),
        Walk(IDM_BITMAP_TOOL, "ビットマップ変換ツール", WALK_CLOSE_BOX).Note("it has no Cancel"),
        // テストプレイ
        Skip(IDM_TEST_PLAY, "test play"),
        Skip(IDM_TEST_GAME, "test play"),
    };
}

// The walk's own checks on the menu as Editor.exe holds it: an item without a row and a row
// without an item are both named; the keys reach an item only through letters of their own; the
// configuration's placements, shown flags and pages are allowed, any other field is named.
TEST(MenuWalkChecks, TheTableTheKeysAndTheConfigurationComparison)
{
    const std::vector<MENUITEMSEEN> items = ReadMenuResource(IDR_STAGE_MENU);
    ASSERT_EQ(items.size(), 29u);
    WALKTABLE table = StageMenuTable();
    EXPECT_EQ(CheckTable(items, table), "");
    table.erase(table.begin());
    table.push_back(Skip(49999, "no such item"));
    const std::string failure = CheckTable(items, table);
    EXPECT_NE(failure.find("no row for item 40079"), std::string::npos) << failure;
    EXPECT_NE(failure.find("a row for 49999"), std::string::npos) << failure;
    table.push_back(Skip(IDM_UNDO, "twice"));
    EXPECT_NE(CheckTable(items, table).find("a second row for 40052"), std::string::npos);

    EXPECT_EQ(MenuKeys(items, IDM_STAGE_SETTINGS), "SE");
    EXPECT_EQ(MenuKeys(items, IDM_BITMAP_TOOL), "TB");
    EXPECT_EQ(MenuKeys(items, IDM_SAVE_AS), "") << "shares A with 40084";
    EXPECT_EQ(MenuKeys(items, IDM_SAVE_STAGE_PALETTE), "");
    EXPECT_EQ(MenuKeys(items, 49999), "");

    cEditConfig before, after;
    after.m_Place[PLACE_WORLD_MAP].SetPlacement(10, 20, 300, 200);
    after.m_Place[PLACE_COMMON_BLOCK].m_bShown = !before.m_Place[PLACE_COMMON_BLOCK].m_bShown;
    after.m_nCharaPage = before.m_nCharaPage + 2;
    std::string allowed;
    EXPECT_EQ(EditConfigDifference(before, after, &allowed), "");
    EXPECT_EQ(allowed, "m_nCharaPage shown[1] place[8] ");
    after.m_strLastStage = "other";
    after.m_nConvLineIn = before.m_nConvLineIn + 1;
    EXPECT_EQ(EditConfigDifference(before, after, nullptr),
              "m_nConvLineIn " + std::to_string(before.m_nConvLineIn) + " -> " + std::to_string(after.m_nConvLineIn) +
                  "\nm_strLastStage \"" + before.m_strLastStage + "\" -> \"other\"\n");
}

class MenuWalkStage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR; }

    // A sheet opened by its command and closed with OK; true when it went.
    bool OkSheet(cEditorDriver& editor, HWND hStageEditor, int nCommand, const char* lpCaption)
    {
        SCOPED_TRACE(lpCaption);
        if (!WaitUntil([&] { return IsWindowEnabled(hStageEditor) && IsWindowVisible(hStageEditor); })) return false;
        if (!PostCommand(hStageEditor, nCommand)) return false;
        HWND hSheet = editor.WaitForWindow(lpCaption);
        if (!hSheet) return false;
        WaitInputIdle(editor.Process());
        if (!PostClick(FindControl(hSheet, IDOK)) || !WaitGone(hSheet)) return false;
        return WaitUntil([&] { return IsWindowEnabled(hStageEditor) && IsWindowVisible(hStageEditor); });
    }

    // The stage saved under a new name through the menu's save as: the name typed into the real
    // file dialog, Enter; true when the title names the new file.
    bool SaveStageAs(cEditorDriver& editor, HWND hStageEditor)
    {
        if (!PostCommand(hStageEditor, IDM_SAVE_AS)) return false;
        HWND hDlg = editor.WaitForWindow(kSaveTitle);
        if (!hDlg) return false;
        WaitInputIdle(editor.Process());
        if (!BringToFront(hDlg)) return false;
        HWND hName = GetDlgItem(hDlg, cmb13) ? GetDlgItem(hDlg, cmb13) : GetDlgItem(hDlg, edt1);
        if (!hName) return false;
        SetControlText(hName, "");
        TypeText(kCopyName);
        PressKey(VK_RETURN);
        if (!WaitGone(hDlg)) return false;
        return WaitUntil([&] { return WindowText(hStageEditor) == std::string(kEditorTitle) + kCopy; });
    }

    cFixtureProject m_project{WinePath(TS_DEFAULT_PROJECT_DIR)};
};

TEST_F(MenuWalkStage, EveryItemOpensAndCancelsAndTheFinalSavesEqualTheOriginals)
{
    cEditorDriver editor(m_project.Path());
    ASSERT_TRUE(editor.Start());
    HWND hStageEditor = editor.WaitForWindow(std::string(kEditorTitle) + kStage);
    ASSERT_NE(hStageEditor, nullptr);
    WaitInputIdle(editor.Process());

    cMenuWalk walk(editor);
    const WALKTABLE table = StageMenuTable();
    eMENUSOURCE source = MENU_NONE;
    const std::vector<MENUITEMSEEN> items = walk.ReadMenu(hStageEditor, IDR_STAGE_MENU, &source);
    std::cout << "[walk] menu 128 read " << (source == MENU_FROM_WINDOW ? "from the window" : "from Editor.exe")
              << ": " << items.size() << " items\n";
    ASSERT_EQ(CheckTable(items, table), "");

    walk.RunTable(hStageEditor, table, items);
    if (HasFatalFailure() || !editor.Running()) return;

    // The end: what the Editor can save, saved; each file equal to its original.
    EXPECT_TRUE(OkSheet(editor, hStageEditor, IDM_STAGE_SETTINGS, kStageSettings));
    EXPECT_TRUE(OkSheet(editor, hStageEditor, IDM_DATABASE, kDatabase));
    EXPECT_TRUE(OkSheet(editor, hStageEditor, IDM_SYSTEM, kSystem));
    EXPECT_TRUE(OkSheet(editor, hStageEditor, IDM_PROJECT_OPTIONS, kPrjOption));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_PALETTE));
    ASSERT_TRUE(SaveStageAs(editor, hStageEditor)) << editor.TimeoutReport("the stage saved as " + std::string(kCopy));
    walk.CompareWithOriginal({{kCopyFile, kStageFile}}, kCopy);
    // And after the Editor's own writes at its end (the configuration, the project options).
    ASSERT_TRUE(walk.ExitEditor());
    walk.CompareWithOriginal({{kCopyFile, kStageFile}}, kCopy);
}

}  // namespace
