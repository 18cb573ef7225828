// The menu walk of the world map editor: every item of its menu 155 and of its event popup 163 in
// the real Editor on a fresh copy of the default project with one placed event. The settings and
// event dialogs are visited (a page inserted into the event, the file choosers) and cancelled, the
// clear questions answered No, and the project's files are checked after every item. At the end
// the editor is left through "終了" with Yes to its save question, and every file equals its
// original: no Cancel left anything in the map that the save then wrote.
#include "editor/shell/editor_ids.h"
#include "model/worldmap/worldmap.h"
#include "tests/e2e/menu_walk.h"
#include "tests/support/fixture_project.h"
#include "tests/support/real_input.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <iostream>
#include <string>

namespace {

const char kStageTitle[] = "テッサロイ4  .\\data\\stg4\\Default.stg4_420";
const char kWorldMapFile[] = "data\\WorldMap.dat";
const char kWorld[] = "ワールドマップ";
const char kEventPalette[] = "イベントパレット";
const char kEvent[] = "イベント";
const char kClearCaption[] = "データクリアの確認";

enum {
    IDR_WORLD_MENU = 155,
    IDR_WORLD_POPUP = 163,
    IDC_VIEW = 1006,
    // popup 163
    IDM_EVENT_EDIT = 50059,
    IDM_EVENT_CUT = 40038,
    IDM_EVENT_COPY = 40039,
    IDM_EVENT_PASTE = 40040,
    IDM_EVENT_NEW = 40028,
    IDM_EVENT_DELETE = 40043,
};

// The placed event of the walk, and an empty cell beside it.
constexpr int kEventX = 5, kEventY = 4;
constexpr int kEmptyX = 7, kEmptyY = 4;

// The popup opened by a real right click on the cell in event mode (the world map editor in front,
// the event palette switched on by Space when it is not shown), then dismissed with Escape: the
// commands then act on that cell.
WALKPREPARE RightClickCell(int x, int y)
{
    return [x, y](cMenuWalk& walk, HWND hWorld) {
        const DWORD nPid = walk.Editor().Pid();
        if (!walk.Editor().FindWindowByCaption(kEventPalette)) {
            if (!BringToFront(hWorld)) {
                ADD_FAILURE() << "the world map editor did not come to the front for Space";
                return false;
            }
            PressKey(VK_SPACE);
            if (!walk.Editor().WaitForWindow(kEventPalette)) return false;
        }
        RECT rc = {};
        GetWindowRect(GetDlgItem(hWorld, IDC_VIEW), &rc);
        if (!BringToFront(hWorld)) {
            ADD_FAILURE() << "the world map editor did not come to the front for the right click";
            return false;
        }
        MouseClickAt(rc.left + 32 * x + 16, rc.top + 32 * y + 16, true);
        auto popup = [nPid] {
            for (HWND h : ProcessWindows(nPid, "#32768"))
                if (IsWindowVisible(h)) return h;
            return HWND{};
        };
        std::string why;
        if (!WaitForAnswer(hWorld, [&] { return popup() != nullptr; }, &why)) {
            ADD_FAILURE() << "no popup after the right click on (" << x << ", " << y << "): " << why;
            return false;
        }
        PressKey(VK_ESCAPE);
        return WaitUntil([&] { return popup() == nullptr; });
    };
}

// The event dialog: a page inserted (into the dialog's copy only) and the stage chooser cancelled.
void VisitEvent(cMenuWalk& walk, HWND hEvent)
{
    HWND hPages = GetDlgItem(hEvent, IDC_WEV_PAGES);
    const int nPages = ListCount(hPages);
    ASSERT_TRUE(PostClick(GetDlgItem(hEvent, IDC_WEV_INSERT)));
    EXPECT_TRUE(WaitUntil([&] { return ListCount(hPages) == nPages + 1; })) << ListCount(hPages);
    walk.OpenAndClose(GetDlgItem(hEvent, IDC_WEV_BROWSE), "ステージファイルの選択", WALK_CANCEL);
}

void VisitSettings(cMenuWalk& walk, HWND hSettings)
{
    walk.OpenAndClose(GetDlgItem(hSettings, IDC_WSET_BROWSE), "背景画像の選択", WALK_CANCEL);
}

WALKTABLE WorldMenuTable()
{
    return {
        Skip(IDM_WORLD_SAVE, "saves"),
        Skip(IDM_WORLD_EXIT, "closes the world map editor; the end leaves through it with Yes to its question"),
        Skip(IDM_WORLD_UNDO, "undo"),
        Skip(IDM_WORLD_REDO, "redo"),
        Skip(IDM_WORLD_CHIP_PALETTE, "palette switch (a view toggle)"),
        Skip(IDM_WORLD_EVENT_PALETTE, "palette switch (a view toggle); the popup's rows switch by Space")
            .Note("the event palette marks the map modified: the end is asked and answers Yes"),
        Walk(IDM_WORLD_CLEAR_CHIPS, kClearCaption, WALK_NO),
        Walk(IDM_WORLD_CLEAR_EVENTS, kClearCaption, WALK_NO),
        Walk(IDM_WORLD_SETTINGS, "ワールドマップの設定", WALK_CANCEL, VisitSettings),
    };
}

WALKTABLE WorldPopupTable()
{
    return {
        Walk(IDM_EVENT_EDIT, kEvent, WALK_CANCEL, VisitEvent)
            .Prepare(RightClickCell(kEventX, kEventY))
            .Note("its rename button \"_\" writes the variable names at once: not pressed"),
        Skip(IDM_EVENT_CUT, "edits (cut)"),
        Skip(IDM_EVENT_COPY, "copies into the event clipboard (acts)"),
        Skip(IDM_EVENT_PASTE, "edits (paste)"),
        Walk(IDM_EVENT_NEW, kEvent, WALK_CANCEL, VisitEvent)
            .Prepare(RightClickCell(kEmptyX, kEmptyY))
            .Note("marks the map modified even when cancelled; nothing is placed"),
        Skip(IDM_EVENT_DELETE, "edits (delete)"),
    };
}

class MenuWalkWorld : public ::testing::Test {
protected:
    // One event placed on the map of the project before the Editor starts.
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        const std::string path = m_project / kWorldMapFile;
        cEdWorldMap map;
        ASSERT_EQ(map.Load(path.c_str()), 1);
        ASSERT_FALSE(map.IsEventAt(kEmptyX, kEmptyY));
        if (!map.GetEventAt(kEventX, kEventY)) {
            cEdWorldEvent event;
            event.m_strName = "walk";
            event.m_PageList[0].m_strWorldName = "WalkWorld";
            event.m_PageList[0].m_strStage = ".\\data\\stg4\\Default.stg4_420";
            map.PutEvent(event, kEventX, kEventY);
            ASSERT_EQ(map.Save(path.c_str()), 1);
        }
    }

    cFixtureProject m_project{WinePath(TS_DEFAULT_PROJECT_DIR)};
};

TEST_F(MenuWalkWorld, EveryItemOfTheMenuAndThePopupOpensAndCancelsAndTheSaveEqualsTheOriginal)
{
    cEditorDriver editor(m_project.Path());
    ASSERT_TRUE(editor.Start());
    HWND hStageEditor = editor.WaitForWindow(kStageTitle);
    ASSERT_NE(hStageEditor, nullptr);
    WaitInputIdle(editor.Process());
    cMenuWalk walk(editor);

    ASSERT_TRUE(PostCommand(hStageEditor, IDM_WORLD_MAP));
    HWND hWorld = editor.WaitForWindow(kWorld);
    ASSERT_NE(hWorld, nullptr);
    WaitInputIdle(editor.Process());

    const WALKTABLE menu = WorldMenuTable();
    const WALKTABLE popup = WorldPopupTable();
    eMENUSOURCE source = MENU_NONE;
    const std::vector<MENUITEMSEEN> items = walk.ReadMenu(hWorld, IDR_WORLD_MENU, &source);
    std::cout << "[walk] menu 155 read " << (source == MENU_FROM_WINDOW ? "from the window" : "from Editor.exe")
              << ": " << items.size() << " items\n";
    EXPECT_EQ(CheckTable(items, menu), "");
    // The popup belongs to no window until it shows: its resource, which the editor loads as it is.
    EXPECT_EQ(CheckTable(ReadMenuResource(IDR_WORLD_POPUP), popup), "");
    if (HasFailure()) return;

    walk.RunTable(hWorld, menu, items);
    walk.RunTable(hWorld, popup);
    if (HasFatalFailure() || !editor.Running()) return;

    // The end: "終了", Yes to the save question; the stage editor is back and every file equals
    // its original, the map file too.
    ASSERT_TRUE(PostCommand(hWorld, IDM_WORLD_EXIT));
    const MSGBOXSEEN box = editor.WaitForBox();
    EXPECT_EQ(box.caption, "保存確認");
    EXPECT_EQ(box.text, "ワールドマップが変更された可能性があります。\n保存しますか？");
    if (box.hWnd) {
        EXPECT_TRUE(cEditorDriver::AnswerBox(box.hWnd, IDYES));
    }
    ASSERT_TRUE(WaitGone(hWorld));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(hStageEditor) && IsWindowVisible(hStageEditor); }));
    walk.CompareWithOriginal({});
    ASSERT_TRUE(walk.ExitEditor());
    walk.CompareWithOriginal({});
}

}  // namespace
