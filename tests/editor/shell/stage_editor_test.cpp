// The stage editor window in the test's own process: its menu and toolbar states with and
// without a stage, the commands that need a stage, the clear commands with their undo, the
// wheel, closing a stage, and the title.
#include "base/ui/wnd_list.h"
#include "editor/shell/chip_sheets.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/stage_editor_ids.h"
#include "editor/shell/stage_view.h"
#include "model/editor/edit_config.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/mouse_input.h"

#include <commctrl.h>

namespace {

const char kPath[] = ".\\data\\stg4\\A.stg4_420";

class StageEditorTest : public cEditorWindowTest {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        // The toolbar's strips of the layers and the test plays.
        CreateDirectoryA("e_bmp", nullptr);
        WriteBmp24("e_bmp\\ToolBar_Palette.bmp", 48, 15, [](int x, int) { return TESTRGB{uint8_t(x), 0, 0}; });
        WriteBmp24("e_bmp\\ToolBar_TestPlay.bmp", 32, 15, [](int x, int) { return TESTRGB{0, uint8_t(x), 0}; });
        SendMessageA(m_hFrame, WM_USER, 1, 0);  // a stage editor that has them
        Pump(150);
    }

    // The stage with some blocks, open under a path, in a new stage editor.
    void OpenStage()
    {
        for (int x = 0; x < 40; x++) g_EdStage.m_vBlock[g_EdStage.CellIndex(x, 19)].m_nGraphic = 3;
        g_EdStage.m_vChara[g_EdStage.CellIndex(30, 18)].m_nGraphic = 5;
        g_EdStage.m_vChara[g_EdStage.CellIndex(30, 18)].m_nControl = 0;
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_strStagePath = kPath;
        g_StageEditState.SetupUndo(3, g_EdStage.m_nPitch, g_EdStage.m_nHeight);
        s_nUndoLimit = 3;
        SendMessageA(m_hFrame, WM_USER, 1, 0);
        Pump(150);
        ASSERT_NE(Editor(), nullptr);
    }

    void Command(int nId) { SendMessageA(Editor(), WM_COMMAND, static_cast<WPARAM>(nId), 0); }

    bool MenuEnabled(int nId) const
    {
        const UINT n = GetMenuState(GetMenu(Editor()), static_cast<UINT>(nId), MF_BYCOMMAND);
        return n != static_cast<UINT>(-1) && !(n & (MF_GRAYED | MF_DISABLED));
    }
    bool MenuChecked(int nId) const
    {
        return (GetMenuState(GetMenu(Editor()), static_cast<UINT>(nId), MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    LRESULT ButtonState(int nId) const
    {
        return SendMessageA(s_pStageEditor->m_hToolbar, TB_GETSTATE, static_cast<WPARAM>(nId), 0);
    }

    // Whether the view's picture is the stage as it is now: the view's off-screen surface against
    // the stage drawn afresh at the same scroll position.
    // The view's picture: the bytes of its off-screen surface.
    static std::string ViewPicture()
    {
        GdiFlush();
        const cGdiSurface& view = s_pStageEditor->m_DrawCtrl.m_gsDraw;
        if (!view.m_lpBits) return "";
        const size_t nBytes = static_cast<size_t>(view.m_Info.bmWidthBytes) * static_cast<size_t>(view.m_nHeight);
        return std::string(reinterpret_cast<const char*>(view.m_lpBits), nBytes);
    }
    // The stage as it is now, drawn afresh at the view's size and scroll position.
    static std::string StagePicture()
    {
        const cGdiSurface& view = s_pStageEditor->m_DrawCtrl.m_gsDraw;
        cGdiSurface fresh;
        if (!fresh.Create(view.m_nWidth, view.m_nHeight, view.m_Info.bmBitsPixel, 0)) return "<no surface>";
        {
            cGdiCanvas canvas(fresh);
            const STAGEVIEW area{view.m_nWidth, view.m_nHeight, s_pStageEditor->m_nScrollX, s_pStageEditor->m_nScrollY};
            DrawStageView(canvas, STAGEVIEWDRAW{&g_EdStage, &g_StageEditState, area, s_pStageEditor->IsAllLayersKey()});
        }
        GdiFlush();
        const size_t nBytes = static_cast<size_t>(fresh.m_Info.bmWidthBytes) * static_cast<size_t>(fresh.m_nHeight);
        return std::string(reinterpret_cast<const char*>(fresh.m_lpBits), nBytes);
    }
};

TEST_F(StageEditorTest, MenuAndToolbarFollowTheOpenStage)
{
    struct ITEM {
        int nId;
        bool bAlways;
    };
    const ITEM menu[] = {
        {IDM_NEW_STAGE, true},           {IDM_OPEN_STAGE, true},         {IDM_SAVE_PALETTE, true},
        {IDM_DATABASE, true},            {IDM_WORLD_MAP, true},          {IDM_SYSTEM, true},
        {IDM_PROJECT_OPTIONS, true},     {IDM_TEST_GAME, true},          {IDM_BITMAP_TOOL, true},
        {IDM_CLOSE_STAGE, false},        {IDM_SAVE_AS, false},           {IDM_SAVE, false},
        {IDM_LAYER_BLOCK, false},        {IDM_LAYER_ITEM, false},        {IDM_CLEAR_BLOCKS, false},
        {IDM_CLEAR_ITEMS, false},        {IDM_STAGE_SETTINGS, false},    {IDM_LOAD_STAGE_PALETTE, false},
        {IDM_SAVE_STAGE_PALETTE, false}, {IDM_STAGE_OPTIONS, false},     {IDM_TEST_PLAY, false},
    };
    const ITEM buttons[] = {
        {IDM_NEW_STAGE, true},           {IDM_OPEN_STAGE, true},          {IDM_TEST_GAME_BUTTON, true},
        {IDM_SAVE, false},               {IDM_LAYER_BLOCK_BUTTON, false}, {IDM_LAYER_CHARA_BUTTON, false},
        {IDM_LAYER_ITEM_BUTTON, false},  {IDM_TEST_PLAY_BUTTON, false},
    };
    for (const bool bOpen : {false, true}) {
        SCOPED_TRACE(bOpen ? "a stage open" : "no stage");
        if (bOpen) OpenStage();
        for (const ITEM& item : menu) EXPECT_EQ(MenuEnabled(item.nId), item.bAlways || bOpen) << item.nId;
        for (const ITEM& item : buttons)
            EXPECT_EQ((ButtonState(item.nId) & TBSTATE_ENABLED) != 0, item.bAlways || bOpen) << item.nId;
        // Nothing to undo yet; the block layer is the checked one.
        EXPECT_FALSE(MenuEnabled(IDM_UNDO));
        EXPECT_FALSE(ButtonState(IDM_UNDO) & TBSTATE_ENABLED);
        EXPECT_EQ((ButtonState(IDM_LAYER_BLOCK_BUTTON) & TBSTATE_CHECKED) != 0, bOpen);
        EXPECT_EQ(TitleOf(Editor()), bOpen ? std::string("テッサロイ4  ") + kPath : std::string("テッサロイ4"));
    }
}

// Without an open stage the commands that need one do nothing.
TEST_F(StageEditorTest, WithoutAStageItsCommandsDoNothing)
{
    cHookRecorder hooks;
    hooks.nBoxAnswer = BOX_ANSWER_YES;
    g_hMainWnd = m_hFrame;
    g_StageEditState.m_bPaletteModified = 1;
    for (int nId : {IDM_SAVE_KEY, IDM_UNDO_KEY, IDM_REDO_KEY, IDM_LAYER_CHARA, IDM_LAYER_ITEM_BUTTON, IDM_VIEW_COMMON,
                    IDM_VIEW_STAGE, IDM_VIEW_GROUP}) {
        Command(nId);
        EXPECT_EQ(g_StageEditState.m_nLayer, 0) << nId;
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0) << nId;
    }
    EXPECT_FALSE(FileExists("data\\CommonPalette.cplt4"));
    EXPECT_FALSE(FileExists("e_data\\EditConfig.dat"));
    EXPECT_EQ(g_StageEditState.m_bPaletteModified, 1);
    EXPECT_TRUE(hooks.boxes.empty());
}

// Each clear asks, empties its layers in one undo step, and one undo gives them back.
TEST_F(StageEditorTest, ClearsAskAndUndoInOneStep)
{
    OpenStage();
    struct CASE {
        int nId;
        const char* lpQuestion;
        int nFlags;
    };
    const CASE cases[] = {
        {IDM_CLEAR_BLOCKS, "全てのブロックをクリアしますか？", 1},
        {IDM_CLEAR_CHARAS, "全てのキャラをクリアしますか？", 2},
        {IDM_CLEAR_ALL, "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？", 7},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpQuestion);
        const cEdBlockList blocks = g_EdStage.m_vBlock;
        const cEdCharaList charas = g_EdStage.m_vChara;
        cHookRecorder hooks;
        g_hMainWnd = m_hFrame;
        hooks.answers = {BOX_ANSWER_NO, BOX_ANSWER_YES};
        g_StageEditState.m_bStageModified = 0;
        Command(c.nId);  // No: nothing happens
        EXPECT_EQ(g_EdStage.m_vBlock, blocks);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
        Command(c.nId);
        ASSERT_EQ(hooks.boxes.size(), 2u);
        EXPECT_EQ(hooks.boxes[1].text, c.lpQuestion);
        EXPECT_EQ(hooks.boxes[1].caption, "データクリアの確認");
        EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
        const bool bBlocks = c.nFlags & 1, bCharas = c.nFlags & 2;
        EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(4, 19)].m_nGraphic, bBlocks ? 0 : 3);
        EXPECT_EQ(g_EdStage.m_vChara[g_EdStage.CellIndex(30, 18)].m_nGraphic, bCharas ? 0 : 5);
        EXPECT_TRUE(MenuEnabled(IDM_UNDO));
        Command(IDM_UNDO_KEY);
        EXPECT_EQ(g_EdStage.m_vBlock, blocks);
        EXPECT_EQ(g_EdStage.m_vChara, charas);
        EXPECT_TRUE(MenuEnabled(IDM_REDO));
    }
}

// Every command that changes the stage or what the view shows of it, in its menu, key and tool-bar
// forms: the view shows the stage as it is right after the command, without a move of the mouse.
TEST_F(StageEditorTest, TheViewShowsTheStageRightAfterEachCommand)
{
    // The block sheet and the first character sheet (both ways), each in a colour of its own, so
    // that what the stage holds shows in the picture.
    std::vector<TESTRGB> colors(256, TESTRGB{0, 0, 0});
    colors[100] = {200, 40, 40};
    colors[150] = {40, 40, 200};
    for (const auto& [nSheet, nIndex] : {std::pair<int, uint8_t>{CHIP_BLOCK, 100}, {CHIP_CHARA, 150}, {CHIP_CHARA + 1, 150}}) {
        const std::string path = "Sheet" + std::to_string(nSheet) + ".bmp";
        WriteBmp8(path, 320, 320, colors, [nIndex](int, int) { return nIndex; });
        BITMAPLOADDATA data = {};
        CopyInto(data.szPath, sizeof data.szPath, path.c_str());
        ASSERT_TRUE(g_ChipSurface[nSheet].LoadBmp(data)) << path;
    }
    struct cReleaseSheets {
        ~cReleaseSheets()
        {
            for (int n : {int(CHIP_BLOCK), int(CHIP_CHARA), CHIP_CHARA + 1}) g_ChipSurface[n].Release();
        }
    } releaseSheets;
    // Blocks and a character where the view shows them.
    for (int x = 1; x < 4; x++) g_EdStage.m_vBlock[g_EdStage.CellIndex(x, 2)].m_nGraphic = 3;
    g_EdStage.m_vChara[g_EdStage.CellIndex(2, 1)].m_nGraphic = 5;
    g_EdStage.m_vChara[g_EdStage.CellIndex(2, 1)].m_nControl = 0;
    OpenStage();
    cHookRecorder hooks;
    g_hMainWnd = m_hFrame;
    hooks.answers = {BOX_ANSWER_YES, BOX_ANSWER_YES, BOX_ANSWER_YES, BOX_ANSWER_YES};
    // Each command, and whether it changes the stage's picture.
    struct CASE {
        int nId;
        const char* lpWhat;
        bool bChanges;
    };
    const CASE commands[] = {
        {IDM_CLEAR_CHARAS, "全てのキャラをクリア", true},   {IDM_UNDO, "元に戻す (tool bar and menu)", true},
        {IDM_REDO, "やり直し (tool bar and menu)", true},    {IDM_UNDO_KEY, "Ctrl+Z", true},
        {IDM_REDO_KEY, "Ctrl+Y", true},                      {IDM_UNDO_KEY, "Ctrl+Z", true},
        {IDM_CLEAR_BLOCKS, "全てのブロックをクリア", true},  {IDM_UNDO_KEY, "Ctrl+Z", true},
        {IDM_LAYER_CHARA, "キャラ layer (menu)", false},     {IDM_LAYER_ITEM_BUTTON, "アイテム layer (tool bar)", false},
        {IDM_LAYER_BLOCK, "ブロック layer (menu)", false},   {IDM_CLEAR_ALL, "全てクリア", true},
        {IDM_UNDO_KEY, "Ctrl+Z", true},
    };
    ASSERT_EQ(ViewPicture(), StagePicture());
    for (const CASE& c : commands) {
        SCOPED_TRACE(c.lpWhat);
        const std::string before = StagePicture();
        Command(c.nId);
        const std::string after = StagePicture();
        if (c.bChanges) {
            EXPECT_TRUE(after != before) << "the command changes what the view shows";
        }
        EXPECT_TRUE(ViewPicture() == after) << "the view shows the stage as it is now";
    }
}

// A notch away from the author scrolls one cell toward the start, toward the author one cell
// on; the stage options choose the bar.
TEST_F(StageEditorTest, TheWheelScrollsOneCell)
{
    OpenStage();
    struct CASE {
        int32_t nDirection;
        short nDelta;
        int nDX, nDY;
    };
    const CASE cases[] = {
        {0, -120, 1, 0}, {0, 120, -1, 0}, {0, -240, 1, 0}, {0, 240, -2, 0},
        {1, -120, 0, 1}, {1, 120, 0, -1}, {2, -120, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.nDirection) + " " + std::to_string(c.nDelta));
        s_nWheelDirection = c.nDirection;
        s_pStageEditor->m_lpHScroll->SetPos(5);
        s_pStageEditor->m_lpVScroll->SetPos(3);
        s_pStageEditor->m_nScrollX = 5;
        s_pStageEditor->m_nScrollY = 3;
        ASSERT_EQ(s_pStageEditor->m_lpHScroll->GetPos(), 5);
        SendMessageA(Editor(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(c.nDelta)), 0);
        EXPECT_EQ(s_pStageEditor->m_nScrollX, 5 + c.nDX);
        EXPECT_EQ(s_pStageEditor->m_nScrollY, 3 + c.nDY);
        EXPECT_EQ(s_pStageEditor->m_lpHScroll->GetPos(), s_pStageEditor->m_nScrollX);
    }
    s_nWheelDirection = 0;
}

// Closing a modified stage asks first; Cancel keeps it, No closes it to an empty stage.
TEST_F(StageEditorTest, ClosingAModifiedStageAsksFirst)
{
    OpenStage();
    g_StageEditState.m_bStageModified = 1;
    cHookRecorder hooks;
    g_hMainWnd = m_hFrame;
    hooks.answers = {BOX_ANSWER_CANCEL, BOX_ANSWER_NO};
    Command(IDM_CLOSE_STAGE);
    Pump(150);
    EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
    EXPECT_EQ(g_StageEditState.m_strStagePath, kPath);
    Command(IDM_CLOSE_STAGE);
    Pump(200);
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[0].text, "ステージが変更された可能性があります。\n保存しますか？");
    EXPECT_EQ(g_StageEditState.m_bStageOpen, 0);
    EXPECT_EQ(g_StageEditState.m_strStagePath, "");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(4, 14)].m_nGraphic, 0);
    ASSERT_NE(Editor(), nullptr);  // recreated for the closed stage
    EXPECT_EQ(TitleOf(Editor()), "テッサロイ4");
    EXPECT_FALSE(MenuEnabled(IDM_CLOSE_STAGE));
}

}  // namespace

namespace {

// The heights the stage editor stores for the next start are those of its bars as they stand in
// the window: never the 0 x 0 a bar has before the first layout (the configuration file would
// otherwise change at each start).
TEST_F(StageEditorTest, TheBarHeightsItStoresAreThoseOnScreen)
{
    struct RESTORE {
        ~RESTORE() { g_nStatusBarHeight = 20; }
    } restore;
    for (int32_t nStored : {20, 26}) {
        SCOPED_TRACE(nStored);
        g_nStatusBarHeight = nStored;
        g_EditConfig.m_nStatusBarHeight = 0;
        g_EditConfig.m_nToolBarHeight = 0;
        OpenStage();
        RECT rcStatus = {}, rcTools = {};
        ASSERT_TRUE(GetWindowRect(s_pStageEditor->m_hStatusBar, &rcStatus));
        ASSERT_TRUE(GetWindowRect(s_pStageEditor->m_hToolbar, &rcTools));
        EXPECT_EQ(rcStatus.bottom - rcStatus.top, nStored);
        EXPECT_EQ(g_EditConfig.m_nStatusBarHeight, nStored);
        EXPECT_GT(rcTools.bottom - rcTools.top, 0);
        EXPECT_EQ(g_EditConfig.m_nToolBarHeight, rcTools.bottom - rcTools.top);
    }
}
// The status bar names the cell under the pointer.
TEST_F(StageEditorTest, TheStatusBarNamesTheCursorCell)
{
    OpenStage();
    const RECT& draw = s_pStageEditor->m_rcDraw;
    SendMessageA(Editor(), WM_MOUSEMOVE, 0, MAKELPARAM(draw.left + 32 * 3 + 5, draw.top + 32 * 2 + 7));
    char sz[64] = "";
    SendMessageA(s_pStageEditor->m_hStatusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(sz));
    EXPECT_EQ(std::string(sz), "座標 (" + std::to_string(s_pStageEditor->m_nScrollX + 3) + "," +
                                   std::to_string(s_pStageEditor->m_nScrollY + 2) + ")");
}

}  // namespace

namespace {

void PressKey(WORD nKey)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = nKey;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// One key press, one action: a key typed into the stage editor reaches its tools once, through
// the keyboard hook, the keys table and the dialog's own handling together.
TEST_F(StageEditorTest, AKeyPressActsOnce)
{
    OpenStage();
    cEdChara& chara = g_EdStage.m_vChara[g_EdStage.CellIndex(25, 10)];
    chara.m_nGraphic = 6;
    chara.m_nControl = 1;
    chara.m_bFaceRight = 0;
    SetForegroundWindow(Editor());
    SetFocus(Editor());
    PumpLikeTheEditor(100);

    // Space: the next layer, once.
    PressKey(VK_SPACE);
    PumpLikeTheEditor(200);
    EXPECT_EQ(g_StageEditState.m_nLayer, 1);

    // R while the right button holds a range over the character: one turn.
    const RECT& draw = s_pStageEditor->m_rcDraw;
    const int x = draw.left + 32 * (25 - s_pStageEditor->m_nScrollX) + 8;
    const int y = draw.top + 32 * (10 - s_pStageEditor->m_nScrollY) + 8;
    SendMessageA(Editor(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    ASSERT_EQ(g_StageEditState.m_nPenMode, PEN_MODE_RANGE);
    PressKey('R');
    PumpLikeTheEditor(200);
    SendMessageA(Editor(), WM_RBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(g_EdStage.m_vChara[g_EdStage.CellIndex(25, 10)].m_bFaceRight, 1);
}

}  // namespace

namespace {

// A range drag that leaves the view goes on while the pointer rests outside it: every idle tick
// scrolls the view toward the pointer and the range follows.
TEST_F(StageEditorTest, ADragOutsideTheViewScrollsOnEachTick)
{
    OpenStage();
    s_pStageEditor->m_lpHScroll->SetPos(0);
    s_pStageEditor->m_nScrollX = 0;
    SetForegroundWindow(Editor());
    PumpLikeTheEditor(100);
    POINT pt = {s_pStageEditor->m_rcDraw.left + 32 * 2 + 16, s_pStageEditor->m_rcDraw.top + 32 * 2 + 16};
    ClientToScreen(Editor(), &pt);
    MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt.x, pt.y);
    PumpLikeTheEditor(80);
    MouseInput(MOUSEEVENTF_RIGHTDOWN);
    PumpLikeTheEditor(120);
    ASSERT_EQ(g_StageEditState.m_nPenMode, PEN_MODE_RANGE);
    ASSERT_EQ(g_StageEditState.m_bDragging, 1);
    POINT outside = {s_pStageEditor->m_rcDraw.right + 100, pt.y};
    ClientToScreen(Editor(), &outside);
    outside.y = pt.y;
    MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, outside.x, outside.y);
    PumpLikeTheEditor(120);
    for (int i = 0; i < 6; i++) {
        s_pStageEditor->OnIdle();  // what the loop's idle tick runs while the drag waits
        Sleep(16);
    }
    EXPECT_GE(s_pStageEditor->m_nScrollX, 5);
    EXPECT_EQ(s_pStageEditor->m_lpHScroll->GetPos(), s_pStageEditor->m_nScrollX);
    MouseInput(MOUSEEVENTF_RIGHTUP);
    PumpLikeTheEditor(150);
    s_pStageEditor->OnIdle();
    EXPECT_EQ(g_StageEditState.m_bDragging, 0);
    EXPECT_NE(g_StageEditState.m_nPenMode, PEN_MODE_RANGE);
    // The range ran from column 2 to the view's right edge as it last stood.
    EXPECT_GE(g_StageEditState.m_nBrushWidth, 19 + 5 - 2);
}

}  // namespace
