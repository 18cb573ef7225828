// The effect, character effect, screen effect, picture, screen colour and background dialogs on their
// templates of editor.rc with the classes the Editor registers, for characters and items: the values
// of new commands, the enable rules as the author changes the controls, what disabled controls
// still store, the parallel flag taken from the pause, the sliders with their number boxes and the
// colour preview drawn from the sliders' positions, and the rows the stored commands read as.
// Driven from a timer inside the modal loops (messages only).
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/cmd_screen_dlg.h"
#include "editor/commands/cmd_text.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "tests/editor/commands/cmd_rules_checks.h"
#include "tests/editor/settings/db_records.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The enable states of the controls, in order.
std::vector<int> EnabledStates(HWND hDlg, std::initializer_list<int> ids)
{
    // Built in the order of the ids passed in, so a test can compare a whole group of controls
    // with one literal list; position n of the result belongs to id n.
    std::vector<int> v;
    for (int nId : ids) v.push_back(Enabled(hDlg, nId) ? 1 : 0);
    return v;
}

// A slider moved as the author's drag ends: the thumb placed, the dialog told.
void MoveSlider(HWND hDlg, int nId, int nPos)
{
    // The slider is needed twice: as the target of the new position and as the sender named in
    // lParam, which is how a WM_HSCROLL handler tells one trackbar from another.
    HWND hBar = GetDlgItem(hDlg, nId);
    // TBM_SETPOS moves the thumb without notifying the parent, so on its own it would leave the
    // number box and the preview as they were. The two messages below supply what a real drag
    // would have sent.
    SendMessageA(hBar, TBM_SETPOS, TRUE, nPos);
    // The high word carries the position and the low word the scroll code, as a trackbar packs
    // them. The thumb is already in place, so a handler that reads TBM_GETPOS sees the same number
    // as one that reads wParam.
    SendMessageA(hDlg, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, nPos), reinterpret_cast<LPARAM>(hBar));
    SendMessageA(hDlg, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(hBar));
}

// The colour of the preview's drawing surface at a point, as RGB.
COLORREF SurfacePixel(int x, int y)
{
    // The surface is reached through the dialog's instance pointer, so this works while the colour
    // dialog is open. With no dialog or no preview it returns CLR_INVALID, which equals no RGB
    // value and makes a comparison fail instead of crashing.
    const cCmdScreenColorDlg* lpDlg = cCmdScreenColorDlg::s_lpInstance;
    if (!lpDlg || lpDlg->m_vBitmap.empty()) return CLR_INVALID;
    const cGdiSurface& s = lpDlg->m_vBitmap[0].m_Ctrl.m_gsDraw;
    // GDI may batch drawing calls. Reading the bitmap memory directly without a flush could return
    // pixels from before the last fill.
    GdiFlush();
    // The upper bounds are checked here; x and y are expected to be zero or more, as both are
    // plain ints used in the offset below.
    if (!s.m_lpBits || x >= s.m_nWidth || y >= s.m_nHeight) return CLR_INVALID;
    // Rows are bmWidthBytes apart and a pixel takes 4 bytes. With a row of 128 bytes, the point
    // (3, 2) is at 2 * 128 + 4 * 3 = 268.
    const uint8_t* p = s.m_lpBits + static_cast<size_t>(y) * s.m_Info.bmWidthBytes + 4 * static_cast<size_t>(x);
    // The bytes lie blue, green, red in memory, so they are swapped round to build a COLORREF that
    // compares equal to RGB(r, g, b).
    return RGB(p[2], p[1], p[0]);
}

// The colours of the whole 32 x 32 surface, distinct.
std::vector<COLORREF> SurfaceColours()
{
    // Colours are collected in the order first met, so an evenly filled surface gives exactly one
    // entry. A stray pixel adds a second entry, and a missing or too small surface adds
    // CLR_INVALID; either way the comparison with a one-colour list fails.
    std::vector<COLORREF> v;
    for (int y = 0; y < COLOR_CMD_PREVIEW_SIZE; y++)
        for (int x = 0; x < COLOR_CMD_PREVIEW_SIZE; x++) {
            const COLORREF c = SurfacePixel(x, y);
            // A linear search is enough here, as the list stays at one entry when the preview is
            // filled evenly.
            if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
        }
    return v;
}

// The colour the preview control shows on the screen at a point.
COLORREF ScreenPixel(HWND hDlg, int x, int y)
{
    // Complements SurfacePixel: that one reads the memory the preview is drawn into, this one what
    // reaches the window. The first callback asks the dialog to redraw, the second takes the
    // pixel.
    return ReadOnTop(
        hDlg, [] { cCmdScreenColorDlg::s_lpInstance->Redraw(); },
        [&] {
            // The coordinates are relative to the client area of the preview control, not to the
            // dialog, because the device context is taken from the control.
            HWND hPic = GetDlgItem(hDlg, IDC_COLOR_CMD_PREVIEW);
            HDC hDC = GetDC(hPic);
            const COLORREF c = GetPixel(hDC, x, y);
            // A context from GetDC has to be released for the same window; the colour is copied
            // out first, so the return does not depend on it.
            ReleaseDC(hPic, hDC);
            return c;
        });
}

// Picks the summary table by owner, since the same kind number means different commands for
// characters and items, and then calls the entry for the kind. An empty table entry leaves the
// text empty. The kind is used as an index unchecked, so it must be a valid one for its owner.
std::string Summary(const cEdCommand& c)
{
    std::string s;
    const CMDSUMMARYFN* lpTable = c.m_nOwner == CMD_OWNER_CHARA ? CharaCmdSummaries : ItemCmdSummaries;
    if (lpTable[c.m_nKind]) lpTable[c.m_nKind](s, c);
    return s;
}

// Fixture for the six dialogs: it fills the global name tables they list, runs one dialog modally
// with scripted steps, and afterwards checks that none of them left its instance pointer set.
class CmdScreenDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The templates hold sliders and spin controls. Their window classes must exist before a
        // dialog is created from a template, or the creation fails, hence this runs once ahead of
        // all the tests.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
        InitCommonControlsEx(&icc);
        RegisterCmdKindClasses();
    }
    void SetUp() override
    {
        // The edit state and the database tables are globals shared with other tests in the same
        // program, so they are put into a known state here and emptied again in TearDown.
        g_StageEditState.Reset();
        // The index in the list is the entry number: "爆発" at index 1 is shown as "001 爆発". Index 0
        // has an empty name, and the dialogs give their row 0 a text of its own, such as
        // "エフェクトの消去" or "なし".
        Named(g_EdDatabase.m_vEffect, {"", "爆発", "煙"});
        Named(g_EdDatabase.m_vCharaEffect, {"", "点滅"});
        Named(g_EdDatabase.m_vScrEffect, {"", "揺れ", "暗転"});
        Named(g_EdDatabase.m_vPicture, {"", "タイトル", "地図"});
    }
    void TearDown() override
    {
        // A pointer still set here would mean a dialog outlived its modal loop, and the next test
        // could then read or drive the wrong window through it.
        EXPECT_EQ(cCmdEffectDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdCharaEffectDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdScreenEffectDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdPictureDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdScreenColorDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdBackgroundDlg::s_lpInstance, nullptr);
        g_EdDatabase.m_vEffect.clear();
        g_EdDatabase.m_vCharaEffect.clear();
        g_EdDatabase.m_vScrEffect.clear();
        g_EdDatabase.m_vPicture.clear();
        g_StageEditState.Reset();
    }

    // The kind's dialog as the picker of the owner opens it, on the command; its result.
    INT_PTR Run(cEdCommand& cmd, bool bNew, std::vector<cModalDriver::STEP> vSteps)
    {
        // The dialog gets a pointer to the caller's command, so what OK stores is visible in cmd
        // as soon as Run returns, and after Cancel the same object shows whether it was left
        // alone.
        EDITDLGDATA data;
        data.m_lpElement = &cmd;
        data.m_bNew = bNew ? 1 : 0;
        cCmdDlg* lpDlg = nullptr;
        // The driver has to exist before the dialog is opened, because OpenCmdDlg does not return
        // until the modal loop ends. The first callback finds the window to drive, the steps then
        // act on it from inside that loop.
        cModalDriver drv(
            []() {
                // One finder serves all six classes: a test opens one dialog at a time, so the
                // first window that exists is the one under test. A null handle means that none is
                // open yet.
                for (HWND h : {OpenWnd<cCmdEffectDlg>(), OpenWnd<cCmdCharaEffectDlg>(), OpenWnd<cCmdScreenEffectDlg>(),
                               OpenWnd<cCmdPictureDlg>(), OpenWnd<cCmdScreenColorDlg>(), OpenWnd<cCmdBackgroundDlg>()})
                    if (h) return h;
                return HWND(nullptr);
            },
            std::move(vSteps));
        // The template is chosen from the command's owner and kind, the same lookup the first test
        // checks. The result is 1 after OK and 0 after Cancel.
        const INT_PTR nResult = OpenCmdDlg(lpDlg, CmdKindDialogId(cmd.m_nOwner, cmd.m_nKind), nullptr, data, &m_WndList,
                                           nullptr);
        // Without these two checks a dialog that closed early or hung could pass unnoticed: the
        // first catches a run that took too long, the second a step that was not carried out.
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return nResult;
    }

    // Handed to every dialog that Run opens. It belongs to the fixture, and googletest builds a
    // new fixture for each test, so a list is not carried from one test to the next.
    cWndList m_WndList;
};

// A command of the owner with the character kind's item twin for items, time 25, not parallel.
cEdCommand ScreenCmd(int8_t nOwner, int8_t nCharaKind)
{
    // The parameter list is left as the constructor makes it, which suits a new command whose
    // values the dialog supplies. CmdWith replaces the list for an existing one.
    cEdCommand c;
    c.m_nOwner = nOwner;
    // Tests name a kind by its character number; for items the matching number is lower by
    // ITEM_KIND_OFFSET.
    c.m_nKind = nOwner == CMD_OWNER_CHARA ? nCharaKind : int8_t(nCharaKind - ITEM_KIND_OFFSET);
    // Time 25 is a marker: a new command is expected to come back with time 0, an existing one
    // with 25 still in place, so a dialog that writes the time wrongly shows up in both cases.
    c.m_nTime = 25;
    c.m_bParallel = 0;
    return c;
}

// The values go in by position, so their order must match the parameter layout of the kind. The
// list is cleared first so that it holds exactly these values.
cEdCommand CmdWith(int8_t nOwner, int8_t nCharaKind, std::vector<int32_t> vParams)
{
    cEdCommand c = ScreenCmd(nOwner, nCharaKind);
    c.m_ParamList.clear();
    for (int32_t n : vParams) c.m_ParamList.push_back(n);
    return c;
}

// The dialogs are shared by both owners. Tests that loop over this list expect the same parameters
// from either.
const int8_t kOwners[] = {CMD_OWNER_CHARA, CMD_OWNER_ITEM};

TEST_F(CmdScreenDlgTest, EachKindOpensItsOwnTemplateForBothOwners)
{
    // Kinds are listed by their character number; the item number is derived in the loop, so a row
    // covers both owners.
    const struct {
        int8_t nKind;
        uint16_t nDlgId;
    } kinds[] = {{CMD_EFFECT, IDD_CMD_EFFECT},   {CMD_CHARA_EFFECT, IDD_CMD_CHARA_EFFECT},
                 {CMD_SCREEN_EFFECT, IDD_CMD_SCREEN_EFFECT}, {CMD_PICTURE, IDD_CMD_PICTURE},
                 {CMD_SCREEN_COLOR, IDD_CMD_SCREEN_COLOR},   {CMD_BACKGROUND, IDD_CMD_BACKGROUND}};
    for (const auto& k : kinds) {
        // Checks that a dialog class is registered for the template, apart from whether the kind
        // leads to it.
        EXPECT_TRUE(HasCmdDlgClass(k.nDlgId)) << k.nDlgId;
        EXPECT_EQ(CmdKindDialogId(CMD_OWNER_CHARA, k.nKind), k.nDlgId);
        EXPECT_EQ(CmdKindDialogId(CMD_OWNER_ITEM, k.nKind - ITEM_KIND_OFFSET), k.nDlgId);
    }
}

// A new effect: entry 1, "画面中央に表示", 100 %, no screen place, no pause; OK stores it in
// parallel; with "一時停止" ticked the command runs alone.
TEST_F(CmdScreenDlgTest, ANewEffectStartsCentredAndItsPauseDecidesTheParallelFlag)
{
    for (int8_t nOwner : kOwners) {
        // The pause is clicked in the second pass only, so the two passes differ in that one
        // control and any difference in the result comes from it.
        for (bool bPause : {false, true}) {
            SCOPED_TRACE(std::to_string(nOwner) + (bPause ? " paused" : ""));
            cEdCommand c = ScreenCmd(nOwner, CMD_EFFECT);
            std::string entry, position, scale;
            std::vector<std::string> rows;
            std::vector<int> enabled;
            // Starts as the opposite of what is expected, so the check below fails if the step did
            // not run.
            bool bPauseShown = true;
            // The step captures the locals by reference. That holds because Run returns after the
            // dialog has closed, while they are still in scope.
            EXPECT_EQ(Run(c, true, {[&](HWND h) {
                          entry = ComboText(h, IDC_EFFECT_CMD_ENTRY);
                          rows = ComboRows(h, IDC_EFFECT_CMD_ENTRY);
                          position = ComboText(h, IDC_SCREEN_CMD_POSITION);
                          scale = ItemText(h, IDC_SCREEN_CMD_SCALE);
                          enabled = EnabledStates(h, {IDC_SCREEN_CMD_X, IDC_SCREEN_CMD_Y, IDC_SCREEN_CMD_SHIFT_X,
                                                      IDC_SCREEN_CMD_SHIFT_Y, IDC_SCREEN_CMD_SCALE, IDC_SCREEN_CMD_PAUSE});
                          bPauseShown = Checked(h, IDC_SCREEN_CMD_PAUSE);
                          if (bPause) Click(h, IDC_SCREEN_CMD_PAUSE);
                          Click(h, IDC_CMD_OK);
                      }}),
                      1);
            EXPECT_EQ(entry, "001 爆発");
            EXPECT_EQ(rows, (std::vector<std::string>{"エフェクトの消去", "001 爆発", "002 煙"}));
            EXPECT_EQ(position, "画面中央に表示");
            EXPECT_EQ(scale, "100");
            // The place X and Y are disabled because the position is the centre of the picture
            // area; the shifts, the scale and the pause stay usable.
            EXPECT_EQ(enabled, (std::vector<int>{0, 0, 1, 1, 1, 1}));
            EXPECT_FALSE(bPauseShown);
            // The order is entry, position, X, Y, shift X, shift Y, scale, pause.
            EXPECT_EQ(Params(c), (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 100, bPause ? 1 : 0}));
            EXPECT_EQ(c.m_nTime, 0);
            // The parallel flag is the reverse of the pause: a command that pauses the game must
            // not run alongside others.
            EXPECT_EQ(c.m_bParallel, bPause ? 0 : 1);
        }
    }
}

// The screen place follows the position; "エフェクトの消去" disables everything else, and what the
// disabled controls hold is still stored by OK (Cancel stores nothing).
TEST_F(CmdScreenDlgTest, RemovingEffectsDisablesTheRestWhoseValuesAreStillStored)
{
    for (bool bOk : {true, false}) {
        SCOPED_TRACE(bOk);
        // Entry 2, centred, place 10/20, shift 5/-5, scale 300, paused. The values differ from
        // those of a new command, so a dialog that fell back to defaults would be noticed.
        cEdCommand c = CmdWith(CMD_OWNER_CHARA, CMD_EFFECT, {2, 0, 10, 20, 5, -5, 300, 1});
        std::vector<int> onScreen, onRemoval;
        EXPECT_EQ(Run(c, false, {[&](HWND h) {
                          // Choosing the screen as the position is what frees X and Y, so this
                          // comes before the new X is typed.
                          ChooseRow(h, IDC_SCREEN_CMD_POSITION, SCREEN_POSITION_SCREEN);
                          onScreen = EnabledStates(h, {IDC_SCREEN_CMD_X, IDC_SCREEN_CMD_Y});
                          SetDlgItemTextA(h, IDC_SCREEN_CMD_X, "40");
                          // Above the range on purpose: OK stores 1000.
                          SetDlgItemTextA(h, IDC_SCREEN_CMD_SCALE, "5000");
                          Click(h, IDC_SCREEN_CMD_PAUSE);
                          // Chosen last, after the other edits, because it disables those
                          // controls. What they held at that moment is what OK should store.
                          ChooseRow(h, IDC_EFFECT_CMD_ENTRY, 0);
                          onRemoval = EnabledStates(h, {IDC_EFFECT_CMD_ENTRY, IDC_SCREEN_CMD_POSITION, IDC_SCREEN_CMD_X,
                                                        IDC_SCREEN_CMD_X_SPIN, IDC_SCREEN_CMD_Y, IDC_SCREEN_CMD_SHIFT_X,
                                                        IDC_SCREEN_CMD_SHIFT_Y, IDC_SCREEN_CMD_SCALE,
                                                        IDC_SCREEN_CMD_SCALE_SPIN, IDC_SCREEN_CMD_PAUSE});
                          // Both passes make the same edits, so the Cancel pass proves that they
                          // are dropped, not that nothing was changed.
                          Click(h, bOk ? IDC_CMD_OK : IDC_CMD_CANCEL);
                      }}),
                      bOk ? 1 : 0);
        EXPECT_EQ(onScreen, (std::vector<int>{1, 1}));
        EXPECT_EQ(onRemoval, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        if (bOk) {
            // Traced from the start values: entry 2 to 0, position 0 to 3, X 10 to 40, scale 300
            // to 1000 (typed as 5000), pause 1 to 0. Y and the shifts were not touched and keep
            // 20, 5 and -5.
            EXPECT_EQ(Params(c), (std::vector<int32_t>{0, 3, 40, 20, 5, -5, 1000, 0}));
            EXPECT_EQ(c.m_bParallel, 1) << "the pause cleared";
            EXPECT_EQ(Summary(c), "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去");
        } else {
            EXPECT_EQ(Params(c), (std::vector<int32_t>{2, 0, 10, 20, 5, -5, 300, 1}));
            EXPECT_EQ(c.m_bParallel, 0);
        }
        // Holds for OK as well as Cancel: editing an existing effect leaves the command's own time
        // alone.
        EXPECT_EQ(c.m_nTime, 25);
    }
}

// A new picture: entry 1 in front of the characters, 100 %, time 10, until a key, which disables
// the time and ticks and disables "一時停止"; OK stores the pause and no parallel run.
TEST_F(CmdScreenDlgTest, ANewPictureWaitsForTheKeyAndPausesTheGame)
{
    for (int8_t nOwner : kOwners) {
        SCOPED_TRACE(nOwner);
        cEdCommand c = ScreenCmd(nOwner, CMD_PICTURE);
        std::string entry, show, scale, time;
        // The expected state is ticked for both, so they start as false.
        bool bFront = false, bPause = false;
        std::vector<int> enabled;
        EXPECT_EQ(Run(c, true, {[&](HWND h) {
                      entry = ComboText(h, IDC_PICTURE_CMD_ENTRY);
                      show = ComboText(h, IDC_PICTURE_CMD_SHOW);
                      scale = ItemText(h, IDC_SCREEN_CMD_SCALE);
                      time = ItemText(h, IDC_PICTURE_CMD_TIME);
                      bFront = Checked(h, IDC_PICTURE_CMD_FRONT);
                      bPause = Checked(h, IDC_SCREEN_CMD_PAUSE);
                      // Time and pause are disabled by the wait for the key, X by the centred
                      // position. The duration list and the front tick stay free, so the author
                      // can still leave this state.
                      enabled = EnabledStates(h, {IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE, IDC_PICTURE_CMD_SHOW,
                                                  IDC_PICTURE_CMD_FRONT, IDC_SCREEN_CMD_X});
                      Click(h, IDC_CMD_OK);
                  }}),
                  1);
        EXPECT_EQ(entry, "001 タイトル");
        EXPECT_EQ(show, "進行キーが押されるまで表示");
        EXPECT_EQ(scale, "100");
        EXPECT_EQ(time, "10");
        EXPECT_TRUE(bFront);
        EXPECT_TRUE(bPause);
        EXPECT_EQ(enabled, (std::vector<int>{0, 0, 1, 1, 0}));
        // The order is entry, position, X, Y, shift X, shift Y, front, scale, duration, time,
        // pause. The time box is disabled yet its 10 is stored, and so is the pause the rule
        // ticked.
        EXPECT_EQ(Params(c), (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 1}));
        EXPECT_EQ(c.m_nTime, 0) << "1113 is the picture's own time";
        EXPECT_EQ(c.m_bParallel, 0);
        EXPECT_EQ(Summary(c), "? ◆ ピクチャーの表示 ◆ タイトル");
    }
}

// The duration rows: by time frees the time and the pause; until the stage ends clears the pause;
// "ピクチャーの消去" disables all but the list, and OK stores the values the controls hold.
TEST_F(CmdScreenDlgTest, ThePicturesDurationAndRemovalSetTheTimeAndThePause)
{
    // Entry 2 at position 4, behind the characters, 50 %, shown by time (duration 2) for 40,
    // paused. Position 4 has a screen place, which is why X is enabled at opening.
    cEdCommand c = CmdWith(CMD_OWNER_ITEM, CMD_PICTURE, {2, 4, 1, 2, 3, 4, 0, 50, 2, 40, 1});
    std::vector<int> byTime, toEnd, removal;
    bool bPauseToEnd = true;
    EXPECT_EQ(Run(c, false, {[&](HWND h) {
                  byTime = EnabledStates(h, {IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE, IDC_SCREEN_CMD_X});
                  // Typed while the box is still enabled; the next choice disables it. The value
                  // is above the range and is stored as 9999.
                  SetDlgItemTextA(h, IDC_PICTURE_CMD_TIME, "12000");
                  ChooseRow(h, IDC_PICTURE_CMD_SHOW, SHOW_UNTIL_STAGE_END);
                  toEnd = EnabledStates(h, {IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE});
                  bPauseToEnd = Checked(h, IDC_SCREEN_CMD_PAUSE);
                  // The pause was already cleared by the duration, so the removal is checked here
                  // for what it disables, not for what it clears.
                  ChooseRow(h, IDC_PICTURE_CMD_ENTRY, 0);
                  removal = EnabledStates(h, {IDC_PICTURE_CMD_ENTRY, IDC_SCREEN_CMD_POSITION, IDC_SCREEN_CMD_X,
                                              IDC_SCREEN_CMD_Y, IDC_SCREEN_CMD_SHIFT_X, IDC_SCREEN_CMD_SHIFT_Y,
                                              IDC_PICTURE_CMD_FRONT, IDC_SCREEN_CMD_SCALE, IDC_PICTURE_CMD_SHOW,
                                              IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE});
                  Click(h, IDC_CMD_OK);
              }}),
              1);
    EXPECT_EQ(byTime, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(toEnd, (std::vector<int>{0, 0}));
    EXPECT_FALSE(bPauseToEnd);
    EXPECT_EQ(removal, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Three values change besides the entry: duration 2 to 1, time 40 to 9999 and pause 1 to 0.
    // The rest is stored as it was although its controls are disabled.
    EXPECT_EQ(Params(c), (std::vector<int32_t>{0, 4, 1, 2, 3, 4, 0, 50, 1, 9999, 0}));
    // The command came in with the flag at 0; the cleared pause turns it to 1.
    EXPECT_EQ(c.m_bParallel, 1);
    EXPECT_EQ(c.m_nTime, 25);
}

// The character and screen effects: a new one is entry 1, "通常実行", no loop, in parallel at time
// 0; an existing one shows its values and Cancel keeps them.
TEST_F(CmdScreenDlgTest, TheCharacterAndScreenEffectsOpenOnTheirLists)
{
    // The two dialogs share the controls for the run mode and the loop and differ in the list of
    // entries, so one body tests both with the combo's id taken from this table.
    const struct {
        int8_t nKind;
        uint16_t nCombo;
        std::vector<std::string> rows;
    } kinds[] = {{CMD_CHARA_EFFECT, IDC_CHARA_EFFECT_CMD_ENTRY, {"なし", "001 点滅"}},
                 {CMD_SCREEN_EFFECT, IDC_SCREEN_EFFECT_CMD_ENTRY, {"なし", "001 揺れ", "002 暗転"}}};
    for (const auto& k : kinds) {
        for (int8_t nOwner : kOwners) {
            SCOPED_TRACE(std::to_string(k.nKind) + "/" + std::to_string(nOwner));
            cEdCommand c = ScreenCmd(nOwner, k.nKind);
            std::vector<std::string> rows, runs;
            std::string shown;
            bool bLoop = true;
            EXPECT_EQ(Run(c, true, {[&](HWND h) {
                          rows = ComboRows(h, k.nCombo);
                          shown = ComboText(h, k.nCombo);
                          runs = ComboRows(h, IDC_EFFECT_CMD_RUN);
                          bLoop = Checked(h, IDC_EFFECT_CMD_LOOP);
                          Click(h, IDC_CMD_OK);
                      }}),
                      1);
            EXPECT_EQ(rows, k.rows);
            // Row 0 stands for no effect, so entry 1 is also row 1 of the expected list.
            EXPECT_EQ(shown, k.rows[1]);
            EXPECT_EQ(runs, (std::vector<std::string>{"通常実行", "反転実行", "往復実行"}));
            EXPECT_FALSE(bLoop);
            // The order is entry, run mode, loop.
            EXPECT_EQ(Params(c), (std::vector<int32_t>{1, 0, 0}));
            EXPECT_EQ(c.m_nTime, 0);
            EXPECT_EQ(c.m_bParallel, 1);

            // Entry 0, run mode 2, loop on: these should show as "なし", "往復実行" and a tick.
            cEdCommand old = CmdWith(nOwner, k.nKind, {0, 2, 1});
            std::string oldShown, oldRun;
            bool bOldLoop = false;
            EXPECT_EQ(Run(old, false, {[&](HWND h) {
                          oldShown = ComboText(h, k.nCombo);
                          oldRun = ComboText(h, IDC_EFFECT_CMD_RUN);
                          bOldLoop = Checked(h, IDC_EFFECT_CMD_LOOP);
                          // Real changes are made before Cancel; without them the unchanged
                          // parameters below would prove nothing.
                          ChooseRow(h, k.nCombo, 1);
                          Click(h, IDC_EFFECT_CMD_LOOP);
                          Click(h, IDC_CMD_CANCEL);
                      }}),
                      0);
            EXPECT_EQ(oldShown, "なし");
            EXPECT_EQ(oldRun, "往復実行");
            EXPECT_TRUE(bOldLoop);
            EXPECT_EQ(Params(old), (std::vector<int32_t>{0, 2, 1}));
        }
    }
}

// A new screen colour: black at 0 % on sliders whose number boxes show the same, the flash count
// shown and stored as 1; "元の色に戻す" disables the sliders with their numbers, clears and
// disables "瞬間表示" and disables the count, the time of the change stays.
TEST_F(CmdScreenDlgTest, RestoringTheColourDisablesTheSlidersAndTheFlashes)
{
    for (int8_t nOwner : kOwners) {
        SCOPED_TRACE(nOwner);
        cEdCommand c = ScreenCmd(nOwner, CMD_SCREEN_COLOR);
        std::vector<std::string> numbers;
        std::string flashes;
        std::vector<int> atOpen, onFlash, onRestore;
        EXPECT_EQ(Run(c, true, {[&](HWND h) {
                      for (int nId : {IDC_COLOR_CMD_R_NUMBER, IDC_COLOR_CMD_G_NUMBER, IDC_COLOR_CMD_B_NUMBER,
                                      IDC_COLOR_CMD_STRENGTH_NUMBER})
                          numbers.push_back(ItemText(h, nId));
                      flashes = ItemText(h, IDC_COLOR_CMD_FLASHES);
                      // The flash count is the one control of these that starts disabled: it has
                      // no meaning until "瞬間表示" is ticked.
                      atOpen = EnabledStates(h, {IDC_COLOR_CMD_R, IDC_COLOR_CMD_STRENGTH, IDC_COLOR_CMD_R_NUMBER,
                                                 IDC_COLOR_CMD_FLASH, IDC_COLOR_CMD_FLASHES, IDC_COLOR_CMD_TIME});
                      // Ticked before the colour is restored, so that the cleared tick and the
                      // disabled count afterwards are effects of the restore and not the state at
                      // opening.
                      Click(h, IDC_COLOR_CMD_FLASH);
                      onFlash = EnabledStates(h, {IDC_COLOR_CMD_FLASHES, IDC_COLOR_CMD_FLASHES_SPIN});
                      Click(h, IDC_COLOR_CMD_RESTORE);
                      onRestore = EnabledStates(h, {IDC_COLOR_CMD_R, IDC_COLOR_CMD_G, IDC_COLOR_CMD_B,
                                                    IDC_COLOR_CMD_STRENGTH, IDC_COLOR_CMD_R_NUMBER,
                                                    IDC_COLOR_CMD_G_NUMBER, IDC_COLOR_CMD_B_NUMBER,
                                                    IDC_COLOR_CMD_STRENGTH_NUMBER, IDC_COLOR_CMD_FLASH,
                                                    IDC_COLOR_CMD_FLASHES, IDC_COLOR_CMD_TIME});
                      // The tick is appended to the enable states, so the last number of the
                      // expected list is the check mark and not an enable state.
                      onRestore.push_back(Checked(h, IDC_COLOR_CMD_FLASH) ? 1 : 0);
                      Click(h, IDC_CMD_OK);
                  }}),
                  1);
        EXPECT_EQ(numbers, (std::vector<std::string>{"0", "0", "0", "0"}));
        EXPECT_EQ(flashes, "1");
        EXPECT_EQ(atOpen, (std::vector<int>{1, 1, 1, 1, 0, 1}));
        EXPECT_EQ(onFlash, (std::vector<int>{1, 1}));
        EXPECT_EQ(onRestore, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
        // The order is red, green, blue, strength, restore, time of the change, flash, flash
        // count. The count is stored as 1 even though its box is disabled and the flash is off.
        EXPECT_EQ(Params(c), (std::vector<int32_t>{0, 0, 0, 0, 1, 0, 0, 1}));
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_bParallel, 1);
        EXPECT_EQ(Summary(c), "P-0 ◆ 画面の色を変更 ◆ 元に戻す");
    }
}

// The preview is filled from the sliders' positions, not the parameters, and follows each move:
// red 255, green 0, blue 0 is pure red on the surface and on the screen, whatever "%" shows; the
// number boxes follow the thumbs and OK stores the positions (Cancel nothing).
TEST_F(CmdScreenDlgTest, ThePreviewShowsTheSlidersColour)
{
    for (bool bOk : {true, false}) {
        SCOPED_TRACE(bOk);
        // Colour 10/20/30 at 40 %, no restore, time 5, flashing with a count of 0. The three parts
        // differ, so swapped channels would show in the preview.
        cEdCommand c = CmdWith(CMD_OWNER_CHARA, CMD_SCREEN_COLOR, {10, 20, 30, 40, 0, 5, 1, 0});
        std::vector<COLORREF> atOpen, onRed, onPure, onStrength;
        COLORREF nScreen = CLR_INVALID;
        std::string redNumber, strengthNumber, flashes;
        bool bFlashesEnabled = false;
        EXPECT_EQ(Run(c, false, {[&](HWND h) {
                          // Read before any slider is touched: the preview must be filled when the
                          // dialog opens, not at the first move.
                          atOpen = SurfaceColours();
                          flashes = ItemText(h, IDC_COLOR_CMD_FLASHES);
                          bFlashesEnabled = Enabled(h, IDC_COLOR_CMD_FLASHES);
                          MoveSlider(h, IDC_COLOR_CMD_R, 255);
                          // Read after one move: red is replaced while green and blue keep the
                          // sliders' 20 and 30.
                          onRed = SurfaceColours();
                          redNumber = ItemText(h, IDC_COLOR_CMD_R_NUMBER);
                          MoveSlider(h, IDC_COLOR_CMD_G, 0);
                          MoveSlider(h, IDC_COLOR_CMD_B, 0);
                          onPure = SurfaceColours();
                          // The strength goes from 40 to 100 after the colour is pure red, so the
                          // unchanged preview shows that the percentage has no part in it.
                          MoveSlider(h, IDC_COLOR_CMD_STRENGTH, 100);
                          onStrength = SurfaceColours();
                          strengthNumber = ItemText(h, IDC_COLOR_CMD_STRENGTH_NUMBER);
                          // The middle of the 32 x 32 preview, away from any border.
                          nScreen = ScreenPixel(h, 16, 16);
                          Click(h, bOk ? IDC_CMD_OK : IDC_CMD_CANCEL);
                      }}),
                      bOk ? 1 : 0);
        EXPECT_EQ(atOpen, (std::vector<COLORREF>{RGB(10, 20, 30)}));
        EXPECT_EQ(onRed, (std::vector<COLORREF>{RGB(255, 20, 30)}));
        EXPECT_EQ(onPure, (std::vector<COLORREF>{RGB(255, 0, 0)}));
        EXPECT_EQ(onStrength, (std::vector<COLORREF>{RGB(255, 0, 0)}));
        EXPECT_EQ(nScreen, RGB(255, 0, 0));
        EXPECT_EQ(redNumber, "255");
        EXPECT_EQ(strengthNumber, "100");
        EXPECT_EQ(flashes, "1") << "a stored count of 0 shows as 1";
        EXPECT_TRUE(bFlashesEnabled);
        // OK stores the four slider positions and turns the count of 0 into the 1 that was shown.
        // After Cancel even that 0 remains, so showing the value did not alter the command.
        EXPECT_EQ(Params(c), bOk ? (std::vector<int32_t>{255, 0, 0, 100, 0, 5, 1, 1})
                                 : (std::vector<int32_t>{10, 20, 30, 40, 0, 5, 1, 0}));
        if (bOk) {
            EXPECT_EQ(Summary(c), "5 ◆ 画面の色を変更 ◆ R255 G0 B0 100% 瞬間表示 × 1");
        }
    }
}

// A new background command switches layer 1 with "表示"; the layer stays within 1 to 8.
TEST_F(CmdScreenDlgTest, ANewBackgroundShowsLayerOne)
{
    for (int8_t nOwner : kOwners) {
        SCOPED_TRACE(nOwner);
        cEdCommand c = ScreenCmd(nOwner, CMD_BACKGROUND);
        std::string layer, action, typed;
        std::vector<std::string> rows;
        EXPECT_EQ(Run(c, true, {[&](HWND h) {
                      layer = ItemText(h, IDC_BACK_CMD_LAYER);
                      action = ComboText(h, IDC_BACK_CMD_ACTION);
                      rows = ComboRows(h, IDC_BACK_CMD_ACTION);
                      Click(h, IDC_CMD_OK);
                  }}),
                  1);
        EXPECT_EQ(layer, "1");
        EXPECT_EQ(action, "表示");
        EXPECT_EQ(rows, (std::vector<std::string>{"表示", "非表示", "反転(表示⇔非表示)"}));
        // The order is layer, action; action 0 is "表示".
        EXPECT_EQ(Params(c), (std::vector<int32_t>{1, 0}));
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_bParallel, 1);
        EXPECT_EQ(Summary(c), "P-0 ◆ 背景の変更 ◆ 1番 を 表示");

        // The same command is opened again, now as an existing one holding {1, 0}, so this run
        // starts from what the first one stored.
        EXPECT_EQ(Run(c, false, {[&](HWND h) {
                      // Out of range on purpose. The text is read back at once, before OK has
                      // limited it.
                      SetDlgItemTextA(h, IDC_BACK_CMD_LAYER, "12");
                      typed = ItemText(h, IDC_BACK_CMD_LAYER);
                      ChooseRow(h, IDC_BACK_CMD_ACTION, 2);
                      Click(h, IDC_CMD_OK);
                  }}),
                  1);
        EXPECT_EQ(typed, "12");  // as typed; OK stores it within 1 to 8
        // The typed 12 becomes 8, the highest layer, and the action is the number of the chosen
        // row.
        EXPECT_EQ(Params(c), (std::vector<int32_t>{8, 2}));
    }
}

}  // namespace
