// The graphic change, base animation set and animation dialogs on their templates of editor.rc
// with the classes the Editor registers, for characters and items: the values of new commands, the
// graphic kind's ranges with what disabled edits still store, the chooser behind "一覧", the preview
// against the stage editor's chip of the same character, and the database rows. Driven from a timer
// inside the modal loops (messages only).
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/commands/cmd_look_dlg.h"
#include "editor/commands/cmd_look_rules.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/cmd_text.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/entries/graphic_chooser_rules.h"
#include "editor/shell/chip_draw.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/gdi_canvas.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/palette/chara.h"
#include "tests/editor/commands/cmd_rules_checks.h"
#include "tests/editor/settings/db_records.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The 32 x 32 pixels of a drawing surface.
std::vector<uint8_t> Pixels(const cGdiSurface& s)
{
    // GDI may batch drawing calls, so the batch is flushed before the bitmap's memory is read
    // directly; without this the copy could miss the last drawing.
    GdiFlush();
    // A surface without bits gives an empty vector, which AllBlack accepts as black, so a caller
    // has to check for emptiness separately.
    if (!s.m_lpBits) return {};
    // The size uses the stored row width in bytes, not the pixel width: a 32 x 32 surface at 32
    // bits has 128 bytes a row, 4096 in all.
    const size_t nBytes = static_cast<size_t>(s.m_Info.bmWidthBytes) * static_cast<size_t>(s.m_nHeight);
    return std::vector<uint8_t>(s.m_lpBits, s.m_lpBits + nBytes);
}

// The stage editor's chip of a new character with the graphic, drawn on black.
std::vector<uint8_t> StageChip(int32_t nKind, int32_t nNumber, int32_t nShift)
{
    // Everything but the three graphic fields stays at the record's defaults; the casts bring the
    // values to the widths of the record's fields.
    cEdChara chara;
    chara.m_nGraphicKind = static_cast<int8_t>(nKind);
    chara.m_nGraphic = static_cast<int16_t>(nNumber);
    chara.m_nGraphicShift = static_cast<int16_t>(nShift);
    cGdiSurface s;
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function
    // and this one returns pixels.
    EXPECT_EQ(s.Create(GRAPHIC_CMD_PREVIEW_SIZE, GRAPHIC_CMD_PREVIEW_SIZE, 32, 0), 1);
    s.FillRGB(0, 0, 0);
    {
        // The canvas lives in a block of its own, so it is gone before the surface's bits are read
        // below.
        cGdiCanvas canvas(s);
        DrawCharaChip(canvas, 0, 0, chara, false);
    }
    return Pixels(s);
}

// Compares the three colour bytes of each 32-bit pixel and skips the fourth (indexes 3, 7, 11 and
// so on), which carries no colour. An empty vector also counts as black.
bool AllBlack(const std::vector<uint8_t>& v)
{
    for (size_t i = 0; i < v.size(); i++)
        if (i % 4 != 3 && v[i] != 0) return false;
    return true;
}

// Gives each test known database names and patterned chip sheets, both in globals the dialogs
// read, and opens the dialogs through Run. Because that state is global, TearDown empties it
// again, and a new global used by a test belongs in both SetUp and TearDown.
class CmdLookDlgTest : public ::testing::Test {
protected:
    // Runs once before the first test: a dialog template that names an unregistered window class
    // cannot be created, so the common controls and the kind dialogs' classes come first.
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        RegisterCmdKindClasses();
    }
    void SetUp() override
    {
        g_StageEditState.Reset();
        Named(g_EdDatabase.m_vAnimeSet, {"基本", "飛行"});
        Named(g_EdDatabase.m_vAnime, {"無", "歩く", "走る"});
        // Three records, the first unnamed. The numbers offered for "専用bmp" run from 1 to 2, as
        // entry 0 is not selectable.
        Named(g_EdDatabase.m_vBmp_CharaExc, {"", "竜", "鬼"});
        g_EdDatabase.m_vSound.clear();
        // Sheets every pixel of which tells its sheet and place.
        for (int n = 0; n < CHIP_SURFACE_COUNT; n++) {
            cGdiSurface& s = g_ChipSurface[n];
            s.Release();
            // At 24 bits a pixel takes three bytes, which the offsets 3 * x below rely on. A
            // failure here is fatal, so the test body is not run on missing sheets.
            ASSERT_EQ(s.Create(CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT, 24, 0), 1);
            for (int y = 0; y < CHIP_SHEET_HEIGHT; y++) {
                // Rows are found by the bitmap's byte width, since 24-bit rows are padded to a
                // multiple of four bytes and 3 * width could fall short.
                uint8_t* lpRow = s.m_lpBits + static_cast<size_t>(y) * s.m_Info.bmWidthBytes;
                for (int x = 0; x < CHIP_SHEET_WIDTH; x++) {
                    lpRow[3 * x] = static_cast<uint8_t>(x + 1);
                    lpRow[3 * x + 1] = static_cast<uint8_t>(y + 1);
                    // The third byte mixes the sheet with the 256-row band, because the second
                    // byte repeats every 256 rows. On sheet 2 at x 40, y 300 the bytes are 41, 45
                    // (301 - 256) and 14 + 1 + 1 = 16. The added ones keep the first pixel of
                    // sheet 0 from being black.
                    lpRow[3 * x + 2] = static_cast<uint8_t>(7 * n + (y >> 8) + 1);
                }
            }
        }
    }
    void TearDown() override
    {
        // Each dialog class keeps a pointer to its open instance, and the finder and the preview
        // check depend on it; one left set here would carry over into the next test.
        EXPECT_EQ(cCmdGraphicDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdBaseAnimSetDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdAnimeDlg::s_lpInstance, nullptr);
        for (cGdiSurface& s : g_ChipSurface) s.Release();
        g_StageEditState.Reset();
        g_EdDatabase.m_vAnimeSet.clear();
        g_EdDatabase.m_vAnime.clear();
        g_EdDatabase.m_vBmp_CharaExc.clear();
    }

    // The kind's dialog as the picker of the owner opens it, on the command; its result.
    INT_PTR Run(cEdCommand& cmd, bool bNew, std::vector<cModalDriver::STEP> vSteps)
    {
        EDITDLGDATA data;
        // The dialog works on the caller's command through this pointer, so after Run returns the
        // tests read the stored values straight from cmd.
        data.m_lpElement = &cmd;
        data.m_bNew = bNew ? 1 : 0;
        cCmdDlg* lpDlg = nullptr;
        return RunDriven(
            []() {
                // The chooser is asked for first because it opens over the graphic dialog and both
                // exist at once; in another order a step meant for the chooser would get its
                // owner.
                for (HWND h : {OpenWnd<cGraphicDlg>(), OpenWnd<cCmdGraphicDlg>(), OpenWnd<cCmdBaseAnimSetDlg>(),
                               OpenWnd<cCmdAnimeDlg>()})
                    if (h) return h;
                // The cast keeps both returns of the lambda at the same type, which its deduced
                // return type requires.
                return HWND(nullptr);
            },
            std::move(vSteps), [&] {
                // The dialog is picked by owner and kind together, so an item's kind 10 reaches
                // the graphic dialog just as a character's CMD_GRAPHIC does.
                return OpenCmdDlg(lpDlg, CmdKindDialogId(cmd.m_nOwner, cmd.m_nKind), nullptr, data, &m_WndList,
                                  nullptr);
            });
    }

    cWndList m_WndList;
};

// The time 25 is neither zero nor a default the dialogs set, so a test can tell a time reset to 0
// from one left alone. The parameter list is not filled here.
cEdCommand LookCmd(int8_t nOwner, int8_t nKind)
{
    cEdCommand c;
    c.m_nOwner = nOwner;
    c.m_nKind = nKind;
    c.m_nTime = 25;
    return c;
}

// New commands of the three kinds, by a character and by an item: the first rows and values, and
// OK stores them with no time and the parallel flag.
TEST_F(CmdLookDlgTest, NewCommandsOpenOnTheirFirstValuesAndTakeNoTime)
{
    struct CASE {
        int8_t nOwner, nKind;
        uint16_t nCombo;
        const char* lpShown;
        std::vector<std::string> rows;
        std::vector<int32_t> vParams;
    };
    // Items number these kinds 10 to 12 but expect the same rows and values. The sets store a
    // zero-based entry, so "001 基本" is 0; the animations leave out entry 0, so "001 歩く" is 1.
    const CASE cases[] = {
        {CMD_OWNER_CHARA, CMD_GRAPHIC, IDC_GRAPHIC_CMD_KIND, "キャラ", {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"}, {1, 1, 0}},
        {CMD_OWNER_ITEM, 10, IDC_GRAPHIC_CMD_KIND, "キャラ", {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"}, {1, 1, 0}},
        {CMD_OWNER_CHARA, CMD_ANIME_SET, IDC_ANIME_SET_CMD_SET, "001 基本", {"001 基本", "002 飛行"}, {0}},
        {CMD_OWNER_ITEM, 11, IDC_ANIME_SET_CMD_SET, "001 基本", {"001 基本", "002 飛行"}, {0}},
        {CMD_OWNER_CHARA, CMD_ANIME, IDC_CMD_ANIME, "001 歩く", {"001 歩く", "002 走る"}, {1}},
        {CMD_OWNER_ITEM, 12, IDC_CMD_ANIME, "001 歩く", {"001 歩く", "002 走る"}, {1}},
    };
    for (const CASE& t : cases) {
        // The numbers go through to_string because an int8_t written to a stream appears as a
        // character.
        SCOPED_TRACE(std::to_string(t.nOwner) + "/" + std::to_string(t.nKind));
        cEdCommand c = LookCmd(t.nOwner, t.nKind);
        std::string shown, number, shift;
        std::vector<std::string> rows;
        bool bShift = false, bList = false;
        EXPECT_EQ(Run(c, true, {[&](HWND h) {
                          // The controls are read inside the step, while the dialog exists; after
                          // OK only the copies and the command remain.
                          shown = ComboText(h, t.nCombo);
                          rows = ComboRows(h, t.nCombo);
                          if (t.nCombo == IDC_GRAPHIC_CMD_KIND) {
                              number = ItemText(h, IDC_GRAPHIC_CMD_NUMBER);
                              shift = ItemText(h, IDC_GRAPHIC_CMD_SHIFT);
                              bShift = Enabled(h, IDC_GRAPHIC_CMD_SHIFT);
                              bList = Enabled(h, IDC_GRAPHIC_CMD_LIST);
                              // The character shift's range.
                              SetDlgItemTextA(h, IDC_GRAPHIC_CMD_SHIFT, "50");
                              EXPECT_EQ(ItemText(h, IDC_GRAPHIC_CMD_SHIFT), "50");  // as typed
                              // Unlike the plain text set above, EnterText finishes the entry, and
                              // that is when the value is brought into the range -19 to 19.
                              EnterText(h, IDC_GRAPHIC_CMD_SHIFT, "50");
                              EXPECT_EQ(ItemText(h, IDC_GRAPHIC_CMD_SHIFT), "19");
                              EnterText(h, IDC_GRAPHIC_CMD_SHIFT, "-50");
                              EXPECT_EQ(ItemText(h, IDC_GRAPHIC_CMD_SHIFT), "-19");
                              // Puts the shift back, since OK stores what the edit shows and the
                              // expected parameters end in 0.
                              SetDlgItemTextA(h, IDC_GRAPHIC_CMD_SHIFT, "0");
                          }
                          Click(h, IDC_CMD_OK);
                      }}),
                  1);
        EXPECT_EQ(shown, t.lpShown);
        EXPECT_EQ(rows, t.rows);
        if (t.nCombo == IDC_GRAPHIC_CMD_KIND) {
            EXPECT_EQ(number, "1");
            EXPECT_EQ(shift, "0");
            EXPECT_TRUE(bShift);
            EXPECT_TRUE(bList);
        }
        EXPECT_EQ(Params(c), t.vParams);
        EXPECT_EQ(c.m_nTime, 0);
        EXPECT_EQ(c.m_bParallel, 1);
    }
}

// "専用bmp" with three special bitmaps: the number 1 to 2 (an entered 50 shows 2), no "一覧";
// "ブロック": the shift disabled, its value still stored by OK. Cancel stores nothing.
TEST_F(CmdLookDlgTest, TheGraphicKindLimitsTheValuesAndDisabledOnesAreStillStored)
{
    // The same edits end once with OK and once with Cancel, so the only difference in the stored
    // parameters comes from the closing button.
    for (bool bOk : {true, false}) {
        SCOPED_TRACE(bOk);
        cEdCommand c = LookCmd(CMD_OWNER_CHARA, CMD_GRAPHIC);
        c.m_ParamList.resize(3);
        c.m_ParamList[0] = 1;
        c.m_ParamList[1] = 30;
        c.m_ParamList[2] = 4;
        std::string special, shiftKept;
        bool bListOnSpecial = true, bShiftOnBlock = true, bListOnBlock = false;
        EXPECT_EQ(Run(c, false, {[&](HWND h) {
                          // The row index is the graphic kind itself, so row 4 is "専用bmp" and row
                          // 0 below is "ブロック".
                          ChooseRow(h, IDC_GRAPHIC_CMD_KIND, 4);
                          EnterText(h, IDC_GRAPHIC_CMD_NUMBER, "50");
                          special = ItemText(h, IDC_GRAPHIC_CMD_NUMBER);
                          bListOnSpecial = Enabled(h, IDC_GRAPHIC_CMD_LIST);
                          // -200 lies within the -239 to 239 allowed for "専用bmp". Set before the
                          // switch to "ブロック", it shows that disabling the edit neither clears nor
                          // limits its value.
                          SetDlgItemTextA(h, IDC_GRAPHIC_CMD_SHIFT, "-200");
                          ChooseRow(h, IDC_GRAPHIC_CMD_KIND, 0);
                          bShiftOnBlock = Enabled(h, IDC_GRAPHIC_CMD_SHIFT);
                          bListOnBlock = Enabled(h, IDC_GRAPHIC_CMD_LIST);
                          shiftKept = ItemText(h, IDC_GRAPHIC_CMD_SHIFT);
                          Click(h, bOk ? IDC_CMD_OK : IDC_CMD_CANCEL);
                      }}),
                  bOk ? 1 : 0);
        EXPECT_EQ(special, "2");
        EXPECT_FALSE(bListOnSpecial);
        EXPECT_FALSE(bShiftOnBlock);
        EXPECT_TRUE(bListOnBlock);
        EXPECT_EQ(shiftKept, "-200");
        // With OK the kind is 0, the number is the 2 left from the limited 50, and the shift is
        // -200; with Cancel the original 1, 30, 4 remain.
        EXPECT_EQ(Params(c), bOk ? (std::vector<int32_t>{0, 2, -200}) : (std::vector<int32_t>{1, 30, 4}));
        EXPECT_EQ(c.m_nTime, 25) << "an existing command keeps its time";
    }
}

// The preview is the stage editor's chip of a new character with the kind, number and shift shown,
// following what is typed; "一覧" opens the kind's sheet and the cell clicked becomes the number.
TEST_F(CmdLookDlgTest, ThePreviewIsTheStageChipAndTheChooserWritesTheNumber)
{
    cEdCommand c = LookCmd(CMD_OWNER_CHARA, CMD_GRAPHIC);
    std::vector<uint8_t> atOpen, onTwo, onItem;
    int32_t nSheet = -1;
    std::string chosen;
    int32_t x = 0, y = 0;
    // The corner of cell 40 on the sheet is worked out first, so the click below can be aimed
    // inside it.
    ASSERT_TRUE(GraphicCellCorner(40, x, y));
    // Copies the dialog's own preview surface, or gives an empty vector when no dialog or bitmap
    // exists, which the assertion after the run catches.
    auto Preview = []() {
        cCmdGraphicDlg* lpDlg = cCmdGraphicDlg::s_lpInstance;
        return lpDlg && !lpDlg->m_vBitmap.empty() ? Pixels(lpDlg->m_vBitmap[0].m_Ctrl.m_gsDraw) : std::vector<uint8_t>();
    };
    EXPECT_EQ(Run(c, true, {[&](HWND h) {
                                atOpen = Preview();
                                SetDlgItemTextA(h, IDC_GRAPHIC_CMD_NUMBER, "2");
                                // Read straight after the text is set, so the preview has to be
                                // redrawn within that call and not at some later paint.
                                onTwo = Preview();
                                ChooseRow(h, IDC_GRAPHIC_CMD_KIND, 2);
                                onItem = Preview();
                                // Posted rather than clicked, so this step ends before the chooser
                                // starts its own modal loop and the driver can run the next step
                                // in it.
                                Post(h, IDC_GRAPHIC_CMD_LIST);
                            },
                            [&](HWND h) {
                                EXPECT_EQ(h, OpenWnd<cGraphicDlg>());
                                nSheet = cGraphicDlg::s_lpInstance ? cGraphicDlg::s_lpInstance->Sheet() : -1;
                                // Five pixels in from the corner lands inside the cell and not on
                                // its edge. The click also ends the chooser, so the next step
                                // finds the graphic dialog again.
                                PostMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x + 5, y + 5));
                            },
                            [&](HWND h) {
                                EXPECT_EQ(h, OpenWnd<cCmdGraphicDlg>());
                                chosen = ItemText(h, IDC_GRAPHIC_CMD_NUMBER);
                                Click(h, IDC_CMD_OK);
                            }}),
              1);
    ASSERT_FALSE(atOpen.empty());
    EXPECT_FALSE(AllBlack(atOpen));
    EXPECT_TRUE(atOpen == StageChip(1, 1, 0));
    EXPECT_TRUE(onTwo == StageChip(1, 2, 0));
    EXPECT_TRUE(onItem == StageChip(2, 2, 0));
    // Without these two checks the comparisons above could pass on a drawing that ignored the
    // number or the kind.
    EXPECT_FALSE(onTwo == atOpen);
    EXPECT_FALSE(onItem == onTwo);
    EXPECT_EQ(nSheet, GraphicKindSheet(2));
    EXPECT_EQ(chosen, "40");
    EXPECT_EQ(Params(c), (std::vector<int32_t>{2, 40, 0}));
}

// An existing run of entry 2 shows it; Cancel after choosing another keeps the command.
TEST_F(CmdLookDlgTest, AnExistingAnimationShowsItsEntryAndCancelKeepsIt)
{
    cEdCommand c = LookCmd(CMD_OWNER_CHARA, CMD_ANIME);
    c.m_ParamList.resize(1);
    // Entry 2 is the combo's second row, as entry 0 has no row; row 0, chosen below, is entry 1.
    c.m_ParamList[0] = 2;
    c.m_nAnime = 1;
    std::string shown;
    EXPECT_EQ(Run(c, false, {[&](HWND h) {
                  shown = ComboText(h, IDC_CMD_ANIME);
                  ChooseRow(h, IDC_CMD_ANIME, 0);
                  Click(h, IDC_CMD_CANCEL);
              }}),
              0);
    EXPECT_EQ(shown, "002 走る");
    EXPECT_EQ(Params(c), (std::vector<int32_t>{2}));
    // The second run starts from the same command, still on entry 2 after the Cancel, so the
    // stored 1 can only come from this OK.
    EXPECT_EQ(Run(c, false, {[&](HWND h) {
                  ChooseRow(h, IDC_CMD_ANIME, 0);
                  Click(h, IDC_CMD_OK);
              }}),
              1);
    EXPECT_EQ(Params(c), (std::vector<int32_t>{1}));
    EXPECT_EQ(c.m_nAnime, 1) << "the command's own animation is not this combo's";
}

}  // namespace
