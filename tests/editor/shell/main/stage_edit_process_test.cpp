// The stage editor of the real Editor on the run command's project, driven by real input (the
// system's input queue through SendInput) and read back from the screen and the saved files: the
// view shows the stage's blocks as bmp\Block.bmp holds them, a right click picks up a block,
// left clicks paint it, Ctrl+Z and Ctrl+Y undo and redo, Ctrl+S saves the stage in place, and
// closing a modified stage asks to save.
#include "base/bitmap.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "model/record/version.h"
#include "tests/editor/shell/main/editor_process_fixture.h"
#include "tests/editor/shell/main/real_input.h"
#include "tests/support/editor_driver.h"
#include "tests/support/screen_capture.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

const char kStageFile[] = "data\\stg4\\Default.stg4_420";

// The view with the pointer resting on a far cell, so that the tool's outline lies elsewhere.
SCREENSHOT CaptureView(const RECT& view)
{
    MoveTo(view.left + 32 * 18 + 16, view.top + 32 * 1 + 16);
    return CaptureScreen(view);
}

class StageEditProcess : public EditorProcess {
protected:
    void SetUp() override
    {
        EditorProcess::SetUp();
        MakeData();
        HideToolWindowsInConfig();
        // The stage's references are checked against the project's database and its entries
        // inherit from the common palette: the test holds the project as the Editor does.
        char szOld[MAX_PATH];
        GetCurrentDirectoryA(sizeof szOld, szOld);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        g_EdDatabase.LoadAll();
        const bool bPalette = g_EdCommonPalette.Load(COMMON_PALETTE_PATH) == 1;
        const bool bOptions = g_EdPrjOption.Load(PRJ_OPTION_PATH) == 1;
        SetCurrentDirectoryA(szOld);
        ASSERT_TRUE(bPalette && bOptions);
        ASSERT_EQ(m_stage.Load((m_dir / kStageFile).c_str()), 1);
        ASSERT_EQ(BmpReadFile((m_dir / "bmp\\Block.bmp").c_str(), m_blocks), BMPREAD_OK);
        ASSERT_TRUE(BmpReadPalette((m_dir / "bmp\\plt\\Palette.bmp").c_str(), m_palette));
        // The view opens on the player: ten cells to its left and seven above, inside the stage.
        int32_t px = -1, py = -1;
        m_stage.FindPlayer(px, py);
        ASSERT_GE(px, 0);
        m_nScrollX = std::max(0, std::min(px - 10, m_stage.m_nWidth - 20));
        m_nScrollY = std::max(0, std::min(py - 7, m_stage.m_nHeight - 15));
    }

    // A block of bmp\Block.bmp as the view shows it: inside the grid lines, the transparent
    // colour black.
    uint32_t BlockPixel(int32_t nGraphic, int dx, int dy) const
    {
        const int sx = 32 * (nGraphic / 15) + dx, sy = 32 * (nGraphic % 15) + dy;
        const uint8_t n = m_blocks.bits[static_cast<size_t>(sy) * m_blocks.nStride + sx];
        const BMPCOLOR& c = m_blocks.nBitCount == 8 ? m_palette[n] : BMPCOLOR{};
        const BMPCOLOR& t = m_palette[0];
        if (c.r == t.r && c.g == t.g && c.b == t.b) return 0;
        return static_cast<uint32_t>(c.r) << 16 | c.g << 8 | c.b;
    }

    // Whether view cell (column, row) shows block nGraphic (0: empty, black) pixel for pixel
    // inside its grid lines; the first difference otherwise.
    std::string CellShows(const SCREENSHOT& shot, const RECT& view, int col, int row, int32_t nGraphic) const
    {
        for (int dy = 1; dy < 32; dy++) {
            for (int dx = 1; dx < 32; dx++) {
                const uint32_t nSeen = shot.At(view.left + 32 * col + dx, view.top + 32 * row + dy);
                const uint32_t nWant = nGraphic ? BlockPixel(nGraphic, dx, dy) : 0;
                if (nSeen != nWant) {
                    char sz[96];
                    std::snprintf(sz, sizeof sz, "(%d,%d) of cell (%d,%d): %06x, not %06x", dx, dy, col, row, nSeen,
                                  nWant);
                    return sz;
                }
            }
        }
        return "";
    }

    cEdStage m_stage;
    BMPIMAGE m_blocks;
    BMPCOLOR m_palette[256] = {};
    int32_t m_nScrollX = 0, m_nScrollY = 0;
};

TEST_F(StageEditProcess, PaintUndoRedoSaveAndClose)
{
    STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;
    const HWND hEditor = s.hStageEditor;
    ASSERT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front";
    RECT view;
    ASSERT_TRUE(GetWindowRect(GetDlgItem(hEditor, 1006), &view));
    ASSERT_EQ(view.right - view.left, 640);

    // A ground block left of the centre lines (above the view's last row, which the grid closes),
    // and three sky cells above it.
    int groundCol = -1, groundRow = -1;
    for (int row = 13; row >= 9 && groundCol < 0; row--)
        for (int col = 1; col < 8 && groundCol < 0; col++) {
            const int32_t n = m_stage.CellIndex(m_nScrollX + col, m_nScrollY + row);
            if (m_stage.m_vBlock[n].m_nGraphic != 0 && !m_stage.m_vBlock[n].m_nMarkShow &&
                m_stage.m_vItem[n].m_nGraphic == 0 && m_stage.m_vChara[n].m_nGraphic == 0) {
                groundCol = col;
                groundRow = row;
            }
        }
    ASSERT_GE(groundCol, 0) << "no ground block in view";
    const int32_t nGround = m_stage.CellIndex(m_nScrollX + groundCol, m_nScrollY + groundRow);
    const int32_t nGraphic = m_stage.m_vBlock[nGround].m_nGraphic;
    const int skyRow = 2, skyCols[3] = {2, 3, 5};
    for (int col : skyCols) {
        const int32_t n = m_stage.CellIndex(m_nScrollX + col, m_nScrollY + skyRow);
        ASSERT_EQ(m_stage.m_vBlock[n].m_nGraphic + m_stage.m_vChara[n].m_nGraphic + m_stage.m_vItem[n].m_nGraphic, 0);
    }
    auto Centre = [&](int col, int row) { return POINT{view.left + 32 * col + 16, view.top + 32 * row + 16}; };

    // The block's cell shows its cell of bmp\Block.bmp, the sky cells are black; the status bar
    // follows the pointer.
    // The view as it stands once a cell shows a graphic: the Editor draws when it gets to it,
    // which a loaded machine may not have done yet (the checks below tell what it showed).
    auto ShotOnceShown = [&](int col, int row, int32_t nCellGraphic) {
        SCREENSHOT captured;
        WaitFor("the view to show the cell's graphic", [&] {
            captured = CaptureView(view);
            return CellShows(captured, view, col, row, nCellGraphic).empty();
        });
        return captured;
    };
    SCREENSHOT shot = ShotOnceShown(groundCol, groundRow, nGraphic);
    MoveTo(Centre(groundCol, groundRow).x, Centre(groundCol, groundRow).y);
    EXPECT_EQ(CellShows(shot, view, groundCol, groundRow, nGraphic), "");
    EXPECT_EQ(CellShows(shot, view, skyCols[0], skyRow, 0), "");
    // The move reaches the Editor through its input queue: the status follows when it is taken.
    const std::string groundStatus =
        "座標 (" + std::to_string(m_nScrollX + groundCol) + "," + std::to_string(m_nScrollY + groundRow) + ")";
    WaitUntil([&] { return StatusBarText(e.pi.hProcess, hEditor) == groundStatus; });
    EXPECT_EQ(StatusBarText(e.pi.hProcess, hEditor), groundStatus);

    // Right click: the block is the brush; three left clicks paint it.
    Click(Centre(groundCol, groundRow).x, Centre(groundCol, groundRow).y, true);
    for (int col : skyCols) Click(Centre(col, skyRow).x, Centre(col, skyRow).y, false);
    shot = ShotOnceShown(skyCols[2], skyRow, nGraphic);
    for (int col : skyCols) EXPECT_EQ(CellShows(shot, view, col, skyRow, nGraphic), "") << col;

    CtrlKey('Z');
    shot = ShotOnceShown(skyCols[2], skyRow, 0);
    EXPECT_EQ(CellShows(shot, view, skyCols[1], skyRow, nGraphic), "");
    EXPECT_EQ(CellShows(shot, view, skyCols[2], skyRow, 0), "") << "Ctrl+Z takes the last one away";
    CtrlKey('Y');
    shot = ShotOnceShown(skyCols[2], skyRow, nGraphic);
    EXPECT_EQ(CellShows(shot, view, skyCols[2], skyRow, nGraphic), "") << "Ctrl+Y puts it back";

    // Ctrl+S: the factory stage with those cells set, written through the copy in data\work\.
    cEdStage expected;
    ASSERT_EQ(expected.Load((m_dir / kStageFile).c_str()), 1);
    for (int col : skyCols)
        expected.m_vBlock[expected.CellIndex(m_nScrollX + col, m_nScrollY + skyRow)] = expected.m_vBlock[nGround];
    cMemorySink sink;
    ASSERT_EQ(expected.SaveTo(sink), 1);
    auto WorkFiles = [&] {
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((m_dir / "data\\work\\*.*").c_str(), &fd);
        int nWork = 0;
        if (h != INVALID_HANDLE_VALUE) {
            do nWork += fd.cFileName[0] != '.';
            while (FindNextFileA(h, &fd));
            FindClose(h);
        }
        return nWork;
    };
    // The save copies the file into data\work\, writes the stage and removes the copy: read once the
    // new file stands and the copy is gone.
    const std::string stagePath = m_dir / kStageFile;
    const FILESTAMP unsaved = StampOf(stagePath);
    CtrlKey('S');
    WaitUntil([&] {
        const FILESTAMP now = StampOf(stagePath);
        return now.bExists && !(now == unsaved) && WorkFiles() == 0;
    });
    const std::string saved = File(kStageFile);
    EXPECT_TRUE(saved == sink.Bytes()) << "saved " << saved.size() << " bytes, expected " << sink.Bytes().size();
    EXPECT_EQ(ProcessWindows(e.Pid(), nullptr).empty(), false);
    EXPECT_EQ(WorkFiles(), 0) << "data\\work\\ keeps nothing after the save";

    // Ctrl+S without a change writes nothing.
    const FILESTAMP before = StampOf(m_dir / kStageFile);
    Sleep(1100);
    // The save's busy notice took the activation and gave it back: the keys wait for the stage
    // editor to be in front again.
    BringToFront(hEditor);
    CtrlKey('S');
    EXPECT_TRUE(StampOf(m_dir / kStageFile) == before);

    // Ctrl+Z after the save undoes; closing then asks, and No leaves the saved file.
    CtrlKey('Z');
    shot = ShotOnceShown(skyCols[2], skyRow, 0);
    EXPECT_EQ(CellShows(shot, view, skyCols[2], skyRow, 0), "");
    PostMessageA(hEditor, WM_CLOSE, 0, 0);
    const MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "ステージが変更された可能性があります。\n保存しますか？");
    EXPECT_EQ(box.caption, "保存確認");
    if (box.hWnd) {
        EXPECT_TRUE(AnswerMessageBox(box.hWnd, IDNO));
    }
    EXPECT_EQ(WaitExit(e), 0);
    EXPECT_TRUE(File(kStageFile) == sink.Bytes());
}

}  // namespace
