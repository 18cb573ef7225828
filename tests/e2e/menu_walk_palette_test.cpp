// The menu walk of the palette windows: in each of the six windows (common and stage palette x
// blocks, characters, items) every item of the window menu and of the entry popup has a row; the
// count and move dialogs open and cancel, and "編集" on an entry opens the entry's data window,
// visited in depth (entry_visits.h) and cancelled. The project's files are checked after every row,
// and at the end the Editor saves the stage and the common palette, which must equal their
// originals: no Cancel left anything in memory either.
//
// The walk runs on the default project with one stage, "walk", made from the default stage with an
// entry 1 in each stage palette (the project's default entries), since the factory stages' palettes
// hold only entry 0, which "編集" never edits. TS_WALK_SOURCE (0 common, 1 stage) chooses which
// windows' entries are visited in depth, so that each test program stays within its time.
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/palette/prj_option.h"
#include "model/palette/inherit.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/e2e/entry_visits.h"
#include "tests/e2e/menu_walk.h"
#include "tests/support/editor_driver.h"
#include "tests/support/fixture_project.h"
#include "tests/support/real_input.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <iostream>
#include <string>

#ifndef TS_WALK_SOURCE
#define TS_WALK_SOURCE 0
#endif

namespace {

const char* const kPaletteCaptions[2][3] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};
const char* const kDataCaptions[3] = {"ブロックデータ", "キャラデータ", "アイテムデータ"};
const WALKVISIT kDataVisits[3] = {VisitBlockData, VisitCharaData, VisitItemData};
// The entry whose popup is walked, by source and kind: entry 1, but the common palette's computer
// character 2 (character 1 is the player, whose appearance conditions are locked).
const int kWalkEntry[2][3] = {{1, 2, 1}, {1, 1, 1}};

// The rows of the window menu 168. Both dialogs are closed by their "ｷｬﾝｾﾙ" inside the visit.
WALKTABLE WindowMenuTable(int nCount)
{
    return {
        Walk(IDM_PALETTE_COUNT, "データ数", WALK_CANCEL,
             [nCount](cMenuWalk&, HWND hDlg) {
                 EXPECT_EQ(ControlText(GetDlgItem(hDlg, IDC_INPUT_EDIT)), std::to_string(nCount - 1))
                     << "the entries but entry 0";
                 EXPECT_TRUE(CloseByButton(hDlg, IDC_INPUT_CANCEL));
             }),
        Walk(IDM_PALETTE_MOVE, "データの移動", WALK_CANCEL,
             [](cMenuWalk&, HWND hDlg) {
                 EXPECT_EQ(ComboRows(GetDlgItem(hDlg, 1040)),
                           (std::vector<std::string>{"移動", "コピー＆挿入", "削除"}));
                 EXPECT_TRUE(CloseByButton(hDlg, kDialogCancel));
             }),
    };
}

// The rows of the entry popup 179 on an entry: "編集" opens the data window of the kind; the others
// change the palette and are not pressed.
WALKTABLE PopupTable(int nKind, bool bDeep)
{
    const char* lpActs = "changes the palette list (the walk opens windows, it does not act)";
    WALKVISIT fnVisit = bDeep ? kDataVisits[nKind] : WALKVISIT(VisitEveryTab);
    std::string note = "the variable conditions' renaming buttons write the names at once: not pressed";
    if (nKind == 1)
        note += "; the window gives an entry without a flow an empty flow to show, which the model drops again "
                "when it saves";
    const WALKROW edit = Walk(IDM_PALETTE_EDIT, kDataCaptions[nKind], WALK_CANCEL, fnVisit).Note(note);
    return {
        edit,
        Skip(IDM_PALETTE_CUT, "fills the entry clipboard; only the pastes that follow act"),
        Skip(IDM_PALETTE_COPY, "fills the entry clipboard; only the pastes that follow act"),
        Skip(IDM_PALETTE_PASTE, lpActs),
        Skip(IDM_PALETTE_DELETE, lpActs),
        Skip(IDM_PALETTE_INSERT_NEW, lpActs),
        Skip(IDM_PALETTE_INSERT_COPIED, lpActs),
        Skip(IDM_PALETTE_APPEND_COPIED, lpActs),
        Skip(IDM_PALETTE_APPEND_NEW, lpActs),
    };
}

// The screen rectangle of a toolbar button of another process (TB_GETITEMRECT carries a pointer:
// the rectangle is read through memory of that process).
RECT ToolbarButtonRect(HANDLE hProcess, HWND hToolbar, int nCommand)
{
    RECT rc = {};
    const LRESULT nIndex = SendMessageA(hToolbar, TB_COMMANDTOINDEX, static_cast<WPARAM>(nCommand), 0);
    void* lpRemote = VirtualAllocEx(hProcess, nullptr, sizeof rc, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!lpRemote) return rc;
    if (nIndex >= 0 &&
        SendMessageA(hToolbar, TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRemote))) {
        SIZE_T nRead = 0;
        ReadProcessMemory(hProcess, lpRemote, &rc, sizeof rc, &nRead);
        MapWindowPoints(hToolbar, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    }
    VirtualFreeEx(hProcess, lpRemote, 0, MEM_RELEASE);
    return rc;
}

// The screen point at the middle of a chip of a palette window (its first row at the top).
POINT ChipPoint(HWND hPalette, int nEntry)
{
    RECT chips = {};
    GetWindowRect(GetDlgItem(hPalette, IDC_PALETTE_CHIPS), &chips);
    return POINT{chips.left + (nEntry % 8) * 32 + 16, chips.top + (nEntry / 8) * 32 + 16};
}

HWND VisiblePopupMenu(DWORD nPid)
{
    for (HWND h : ProcessWindows(nPid, "#32768"))
        if (IsWindowVisible(h)) return h;
    return nullptr;
}

class MenuWalkPalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        cEdStage stage;
        ASSERT_TRUE(m_project.LoadDefaultStage(stage));
        // Entry 1 of each stage palette: the project's default entry of the kind, without an
        // inheritance; the character has no flow of its own.
        stage.m_vPalBlock.push_back(g_EdPrjOption.m_DefBlock);
        stage.m_vPalChara.push_back(g_EdPrjOption.m_DefChara);
        stage.m_vPalItem.push_back(g_EdPrjOption.m_DefItem);
        ASSERT_EQ(stage.m_vPalChara[1].m_FlowList.Count(), 0);
        stage.m_strName = "walk";
        m_stagePath = m_project.SaveStage(stage, "walk");
        ASSERT_FALSE(m_stagePath.empty());
        ASSERT_TRUE(m_project.RememberStage(m_stagePath));
        ASSERT_TRUE(m_project.ShowPaletteWindows());
        m_anCount[0][0] = g_EdCommonPalette.m_vBlock.Count();
        m_anCount[0][1] = g_EdCommonPalette.m_vChara.Count();
        m_anCount[0][2] = g_EdCommonPalette.m_vItem.Count();
        m_anCount[1][0] = stage.m_vPalBlock.Count();
        m_anCount[1][1] = stage.m_vPalChara.Count();
        m_anCount[1][2] = stage.m_vPalItem.Count();
    }

    // The popup of an entry shown by a real right click (the entry becomes the selection), its
    // items read and checked against the table, and closed by Escape.
    void CheckPopup(cMenuWalk& walk, HWND hPalette, int nEntry, const WALKTABLE& table)
    {
        ASSERT_TRUE(BringToFront(hPalette)) << "\"" << WindowText(hPalette) << "\" never came to the front";
        const POINT pt = ChipPoint(hPalette, nEntry);
        MouseClickAt(pt.x, pt.y, true);
        HWND hPopup = nullptr;
        std::string why;
        ASSERT_TRUE(WaitForAnswer(
            hPalette, [&] { return (hPopup = VisiblePopupMenu(walk.Editor().Pid())) != nullptr; }, &why))
            << "no popup after a right click on entry " << nEntry << " of \"" << WindowText(hPalette) << "\": " << why;
        bool bRead = false;
        std::vector<MENUITEMSEEN> items =
            ReadMenuItems(reinterpret_cast<HMENU>(SendMessageA(hPopup, MN_GETHMENU, 0, 0)), &bRead);
        // Wine keeps a menu in the process that made it: the popup is the resource's submenu 0.
        if (!bRead) items = ReadMenuResource(IDR_PALETTE_POPUP);
        EXPECT_EQ(CheckTable(items, table), "") << "popup 179 of \"" << WindowText(hPalette) << "\"";
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitGone(hPopup)) << "the popup stayed after Escape";
    }

    cFixtureProject m_project{WinePath(TS_DEFAULT_PROJECT_DIR)};
    std::string m_stagePath;
    int m_anCount[2][3] = {};
};

TEST_F(MenuWalkPalette, EveryItemOfTheWindowMenuAndThePopupInEachPaletteWindow)
{
    const auto start = std::chrono::steady_clock::now();
    cEditorDriver editor(m_project.Path());
    ASSERT_TRUE(editor.Start());
    HWND hStageEditor = editor.WaitForWindow(std::string("テッサロイ4  ") + m_stagePath);
    ASSERT_NE(hStageEditor, nullptr);
    WaitInputIdle(editor.Process());
    cMenuWalk walk(editor);

    for (int nKind = 0; nKind < 3; nKind++) {
        SCOPED_TRACE(kDataCaptions[nKind]);
        if (nKind > 0) {
            // The next layer: Space in the stage editor.
            ASSERT_TRUE(BringToFront(hStageEditor)) << "the stage editor never came to the front for Space";
            PressKey(VK_SPACE);
        }
        HWND ahPalette[2] = {};
        for (int nSource = 0; nSource < 2; nSource++) {
            ahPalette[nSource] = editor.WaitForWindow(kPaletteCaptions[nSource][nKind]);
            ASSERT_NE(ahPalette[nSource], nullptr);
        }
        if (nKind == 0) {
            // "右クリックでメニュー": a real click on the common block window's toolbar button; the
            // mode is every palette window's.
            HWND hToolbar = GetDlgItem(ahPalette[0], IDC_PALETTE_TOOLBAR);
            ASSERT_NE(hToolbar, nullptr);
            const RECT rc = ToolbarButtonRect(editor.Process(), hToolbar, IDM_PALETTE_RCLICK_MENU);
            ASSERT_GT(rc.right, rc.left);
            ASSERT_TRUE(BringToFront(ahPalette[0])) << "the common block window never came to the front";
            MouseClickAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, false);
            HWND hTwinBar = GetDlgItem(ahPalette[1], IDC_PALETTE_TOOLBAR);
            EXPECT_TRUE(WaitUntil([&] {
                return SendMessageA(hTwinBar, TB_ISBUTTONCHECKED, IDM_PALETTE_RCLICK_MENU, 0) != 0;
            })) << "the twin shows the popup mode";
        }
        for (int nSource = 0; nSource < 2; nSource++) {
            HWND hPalette = ahPalette[nSource];
            SCOPED_TRACE(kPaletteCaptions[nSource][nKind]);
            const WALKTABLE menu = WindowMenuTable(m_anCount[nSource][nKind]);
            EXPECT_EQ(CheckTable(walk.ReadMenu(hPalette, IDR_PALETTE_MENU), menu), "") << "menu 168";
            walk.RunTable(hPalette, menu);
            const WALKTABLE popup = PopupTable(nKind, nSource == TS_WALK_SOURCE);
            CheckPopup(walk, hPalette, kWalkEntry[nSource][nKind], popup);
            if (HasFatalFailure()) return;
            walk.RunTable(hPalette, popup);
            if (HasFatalFailure()) return;
        }
    }

    // The saves: "上書き保存" writes the common palette and the stage (modified by the right clicks of
    // the popup mode in the stage windows) in place; both must equal their originals.
    const std::string palettePath = m_project / "data\\CommonPalette.cplt4";
    const std::string stagePath = m_project / m_stagePath.substr(2);
    FILESTAMP paletteStamp = StampOf(palettePath);
    FILESTAMP stageStamp = StampOf(stagePath);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(hStageEditor) != FALSE; }));
    ASSERT_TRUE(PostCommand(hStageEditor, IDM_SAVE));
    EXPECT_TRUE(WaitForWrite(palettePath, paletteStamp, [] { return true; })) << "the palette was not saved";
    EXPECT_TRUE(WaitForWrite(stagePath, stageStamp, [] { return true; })) << "the stage was not saved";
    WaitInputIdle(editor.Process());
    walk.CompareWithOriginal({});
    std::cout << "[walk] palette windows, entries of source " << TS_WALK_SOURCE << " in depth: "
              << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()
              << " s, " << CancelledKindDialogs() << " windows inside the data windows opened and cancelled\n";
}

}  // namespace
