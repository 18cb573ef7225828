// The pattern dialog on its template of editor.rc, run as the animation and animation-set pages run
// it and driven from a timer inside its modal loop (messages only): the frame rows, the frame an
// empty animation receives, what "OK" and "ｷｬﾝｾﾙ" leave in the animation, the refusals with a beep
// at one and at 99 frames, the run-command mark of the set page, the other windows while it runs
// and the still preview drawn from the sample graphic, the cell box and the flying offset.
#include "base/ui/wnd_list.h"
#include "editor/settings/anime_pattern_dlg.h"
#include "editor/settings/db_anime_rules.h"
#include "editor/shell/chip_surfaces.h"
#include "model/database/database.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/settings/db_records.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

cEdAnime Anime(std::initializer_list<cEdAnimeFrame> frames)
{
    cEdAnime a;
    a.m_vFrame = cVector<cEdAnimeFrame>(frames);
    return a;
}

// Rows selected as the author selects them: only these, the caret on the last, the dialog told.
void SelectRows(HWND hDlg, std::initializer_list<int> rows)
{
    HWND hList = GetDlgItem(hDlg, IDC_ANIME_PAT_LIST);
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    int nLast = -1;
    for (int n : rows) {
        SendMessageA(hList, LB_SETSEL, TRUE, n);
        nLast = n;
    }
    if (nLast >= 0) SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(nLast), FALSE);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ANIME_PAT_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

// The colour the preview's drawing surface holds at its centre.
COLORREF PreviewColour()
{
    const cAnimePatternDlg* lpDlg = cAnimePatternDlg::s_lpInstance;
    if (!lpDlg) return CLR_INVALID;
    const cGdiSurface& s = lpDlg->m_Preview.m_Ctrl.m_gsDraw;
    GdiFlush();
    if (!s.m_lpBits || s.m_nWidth < 32 || s.m_nHeight < 32) return CLR_INVALID;
    const uint8_t* p = s.m_lpBits + static_cast<size_t>(16) * s.m_Info.bmWidthBytes + 4 * static_cast<size_t>(16);
    return RGB(p[2], p[1], p[0]);
}

class AnimePatternDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        m_vSavedExc = g_EdDatabase.m_vBmp_CharaExc;
        g_EdDatabase.m_vBmp_CharaExc.assign(3, cEdBmp_CharaExc());
    }
    void TearDown() override
    {
        EXPECT_EQ(cAnimePatternDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cAnimePatternDlg::s_lpAnime, nullptr) << "the runner forgets the animation";
        g_vCharaExcSurface.clear();
        g_EdDatabase.m_vBmp_CharaExc = m_vSavedExc;
        if (m_lpFrame) {
            m_WndList.RemoveWnd(m_lpFrame.get());
            m_lpFrame->DestroyTestWindow();
        }
    }

    // The dialog run over the animation as the opener runs it; its result.
    int32_t Run(cEdAnime& anime, std::vector<cModalDriver::STEP> vSteps, ANIMEPATTERNOPENER opener = {},
                int32_t bDisableOthers = 0)
    {
        return RunDriven(OpenWnd<cAnimePatternDlg>, std::move(vSteps), [&] {
            return RunAnimePatternDlg(nullptr, nullptr, anime, opener, &m_WndList, bDisableOthers);
        });
    }

    // A registered window of the Editor, to see what the dialog does to the others.
    HWND OtherWindow()
    {
        m_lpFrame = std::make_unique<cTestFrame>();
        HWND h = m_lpFrame->CreateTestWindow(WS_OVERLAPPEDWINDOW, 0, 0);
        m_WndList.AddWnd(m_lpFrame.get());
        return h;
    }

    // Special bitmap record 2 as a sheet of 32 cells in the colours of CellColour.
    static void MakeExcSheet()
    {
        g_vCharaExcSurface.clear();
        for (int i = 0; i < 6; i++) {
            auto s = std::make_unique<cGdiSurface>();
            ASSERT_TRUE(s->Create(16 * 32, 2 * 32, 32, 0));
            for (int n = 0; n < 32; n++) {
                HBRUSH hBrush = CreateSolidBrush(CellColour(n));
                const RECT rc = {32 * (n % 16), 32 * (n / 16), 32 * (n % 16) + 32, 32 * (n / 16) + 32};
                FillRect(s->m_hDC, &rc, hBrush);
                DeleteObject(hBrush);
            }
            g_vCharaExcSurface.push_back(std::move(s));
        }
    }

    cHookRecorder m_Hooks;
    cWndList m_WndList;
    std::unique_ptr<cTestFrame> m_lpFrame;
    cVector<cEdBmp_CharaExc> m_vSavedExc;
};

TEST_F(AnimePatternDlgTest, RowsShowTheRunMarkAndTheCurrentFrameFillsTheControls)
{
    cEdAnime anime = Anime({AnimeFrame(3, 10, 1), AnimeFrame(3, 10, 0), AnimeFrame(7, 25)});
    std::vector<std::string> rows;
    std::vector<std::string> first, second;
    std::vector<int> checks;
    EXPECT_EQ(Run(anime, {[&](HWND h) {
                  rows = ListRows(h, IDC_ANIME_PAT_LIST);
                  first = {ItemText(h, IDC_ANIME_PAT_CELL), ItemText(h, IDC_ANIME_PAT_TIME)};
                  checks.push_back(IsDlgButtonChecked(h, IDC_ANIME_PAT_COMMAND));
                  SelectRows(h, {2});
                  second = {ItemText(h, IDC_ANIME_PAT_CELL), ItemText(h, IDC_ANIME_PAT_TIME)};
                  checks.push_back(IsDlgButtonChecked(h, IDC_ANIME_PAT_COMMAND));
                  Click(h, IDC_ANIME_PAT_CANCEL);
              }}),
              0);
    EXPECT_EQ(rows, (std::vector<std::string>{"実行 3-10", "3-10", "7-25", kAppendRow}));
    EXPECT_EQ(first, (std::vector<std::string>{"3", "10"}));
    EXPECT_EQ(second, (std::vector<std::string>{"7", "25"}));
    EXPECT_EQ(checks, (std::vector<int>{BST_CHECKED, BST_UNCHECKED}));
}

// An animation without frames has one default frame as the dialog opens, kept also by "ｷｬﾝｾﾙ"; the
// edits of a cancelled dialog are not.
TEST_F(AnimePatternDlgTest, AnEmptyAnimationGetsOneFrameEvenWhenCancelled)
{
    for (bool bClose : {false, true}) {
        SCOPED_TRACE(bClose ? "close box" : "cancel");
        cEdAnime anime = Anime({});
        std::vector<std::string> rows;
        EXPECT_EQ(Run(anime, {[&](HWND h) {
                      rows = ListRows(h, IDC_ANIME_PAT_LIST);
                      Type(h, IDC_ANIME_PAT_CELL, "9");
                      Click(h, IDC_ANIME_PAT_INSERT);
                      if (bClose)
                          SendMessageA(h, WM_CLOSE, 0, 0);
                      else
                          Click(h, IDC_ANIME_PAT_CANCEL);
                  }}),
                  0);
        EXPECT_EQ(rows, (std::vector<std::string>{"0-1", kAppendRow}));
        EXPECT_EQ(anime.m_vFrame, cVector<cEdAnimeFrame>({AnimeFrame(0, 1, 0)}));
    }
}

// The frames that the Game turns into {3, 60, 1}, {4, 12, 1}, {-4, 0, 0}: typed into the default
// frame, then one inserted on the append row; "OK" stores exactly these.
TEST_F(AnimePatternDlgTest, OkStoresTheTypedFrames)
{
    cEdAnime anime = Anime({});
    std::vector<std::string> rows;
    EXPECT_EQ(Run(anime, {[&](HWND h) {
                  Type(h, IDC_ANIME_PAT_CELL, "3");
                  Type(h, IDC_ANIME_PAT_TIME, "10");
                  Click(h, IDC_ANIME_PAT_COMMAND);
                  SelectRows(h, {1});
                  Click(h, IDC_ANIME_PAT_INSERT);
                  Type(h, IDC_ANIME_PAT_CELL, "4");
                  Type(h, IDC_ANIME_PAT_TIME, "2");
                  rows = ListRows(h, IDC_ANIME_PAT_LIST);
                  Click(h, IDC_ANIME_PAT_OK);
              }}),
              1);
    EXPECT_EQ(rows, (std::vector<std::string>{"実行 3-10", "4-2", kAppendRow}));
    EXPECT_EQ(anime.m_vFrame, cVector<cEdAnimeFrame>({AnimeFrame(3, 10, 1), AnimeFrame(4, 2, 0)}));
    EXPECT_EQ(m_Hooks.nBeeps, 0);
}

// Typed values are held to the ranges: cells 0..299, times 1..9999.
TEST_F(AnimePatternDlgTest, TypedValuesStayInTheirRanges)
{
    cEdAnime anime = Anime({AnimeFrame(1, 1)});
    EXPECT_EQ(Run(anime, {[&](HWND h) {
                  Type(h, IDC_ANIME_PAT_CELL, "500");
                  Type(h, IDC_ANIME_PAT_TIME, "0");
                  Click(h, IDC_ANIME_PAT_OK);
              }}),
              1);
    ASSERT_EQ(anime.m_vFrame.Count(), 1);
    EXPECT_EQ(anime.m_vFrame[0].m_nFrame, ANIME_CELL_MAX);
    EXPECT_EQ(anime.m_vFrame[0].m_nTime, ANIME_TIME_MIN);
}

// "削除" takes the selected frames but never the last one; with only one left it beeps.
TEST_F(AnimePatternDlgTest, DeletingStopsAtOneFrameAndThenBeeps)
{
    cEdAnime anime = Anime({AnimeFrame(1, 1), AnimeFrame(2, 2), AnimeFrame(3, 3)});
    std::vector<std::string> afterAll, afterLast;
    int nBeepsAfterAll = -1;
    EXPECT_EQ(Run(anime, {[&](HWND h) {
                  SelectRows(h, {0, 1, 2});
                  Click(h, IDC_ANIME_PAT_DELETE);
                  afterAll = ListRows(h, IDC_ANIME_PAT_LIST);
                  nBeepsAfterAll = m_Hooks.nBeeps;
                  SelectRows(h, {0});
                  Click(h, IDC_ANIME_PAT_DELETE);
                  afterLast = ListRows(h, IDC_ANIME_PAT_LIST);
                  Click(h, IDC_ANIME_PAT_OK);
              }}),
              1);
    ASSERT_EQ(afterAll.size(), 2u) << "one frame and the append row";
    EXPECT_EQ(nBeepsAfterAll, 0);
    EXPECT_EQ(afterLast, afterAll);
    EXPECT_EQ(m_Hooks.nBeeps, 1);
    EXPECT_EQ(anime.m_vFrame.Count(), 1);
}

// At 99 frames "挿入" beeps and adds nothing; one fewer and it inserts before the current row.
TEST_F(AnimePatternDlgTest, InsertingAHundredthFrameBeeps)
{
    for (int nFrames : {int(ANIME_FRAMES_MAX), int(ANIME_FRAMES_MAX) - 1}) {
        SCOPED_TRACE(nFrames);
        cEdAnime anime;
        anime.m_vFrame.clear();
        for (int i = 0; i < nFrames; i++) anime.m_vFrame.push_back(AnimeFrame(i % 300, 1));
        const int nBeeps = m_Hooks.nBeeps;
        EXPECT_EQ(Run(anime, {[&](HWND h) {
                      SelectRows(h, {1});
                      Click(h, IDC_ANIME_PAT_INSERT);
                      Click(h, IDC_ANIME_PAT_OK);
                  }}),
                  1);
        const bool bFull = nFrames == ANIME_FRAMES_MAX;
        EXPECT_EQ(m_Hooks.nBeeps - nBeeps, bFull ? 1 : 0);
        ASSERT_EQ(anime.m_vFrame.Count(), ANIME_FRAMES_MAX);
        EXPECT_EQ(anime.m_vFrame[1], bFull ? AnimeFrame(1, 1) : AnimeFrame(0, 1)) << "a default frame before row 1";
    }
}

// Opened from the animation-set page the run-command mark is disabled (and what it holds stays);
// the animation page leaves it to the author.
TEST_F(AnimePatternDlgTest, TheSetPageDisablesTheRunCommandMark)
{
    for (int32_t bFromSet : {1, 0}) {
        SCOPED_TRACE(bFromSet);
        cEdAnime anime = Anime({AnimeFrame(3, 10, 1)});
        ANIMEPATTERNOPENER opener;
        opener.bFromSetPage = bFromSet;
        opener.nSetRow = bFromSet ? ANIMESET_STAND : -1;
        bool bEnabled = !bFromSet;
        EXPECT_EQ(Run(anime, {[&](HWND h) {
                      bEnabled = Enabled(h, IDC_ANIME_PAT_COMMAND);
                      Click(h, IDC_ANIME_PAT_OK);
                  }},
                      opener),
                  1);
        EXPECT_EQ(bEnabled, !bFromSet);
        EXPECT_EQ(anime.m_vFrame, cVector<cEdAnimeFrame>({AnimeFrame(3, 10, 1)}));
    }
}

// The animation page disables the other windows while the dialog runs and enables them again; the
// set page leaves them as they are. A registered window that the database window keeps hidden and
// disabled (a window of the stage editor) stays disabled after the dialog, whichever way it ends.
TEST_F(AnimePatternDlgTest, TheOtherWindowsAreDisabledOnlyWhenTheOpenerAsks)
{
    HWND hOther = OtherWindow();
    ASSERT_NE(hOther, nullptr);
    cTestFrame hidden;
    HWND hHidden = hidden.CreateTestWindow(WS_OVERLAPPEDWINDOW, 0, 0);
    ASSERT_NE(hHidden, nullptr);
    m_WndList.AddWnd(&hidden);
    hidden.Enable(0);
    for (int32_t bDisable : {1, 0}) {
        for (int nEnd : {IDC_ANIME_PAT_CANCEL, IDC_ANIME_PAT_OK}) {
            SCOPED_TRACE(testing::Message() << bDisable << " " << nEnd);
            cEdAnime anime = Anime({AnimeFrame(1, 1)});
            bool bEnabledMeanwhile = false;
            EXPECT_EQ(Run(anime, {[&](HWND h) {
                          bEnabledMeanwhile = IsWindowEnabled(hOther) != FALSE;
                          Click(h, nEnd);
                      }},
                          {}, bDisable),
                      nEnd == IDC_ANIME_PAT_OK ? 1 : 0);
            EXPECT_EQ(bEnabledMeanwhile, !bDisable);
            EXPECT_TRUE(IsWindowEnabled(hOther));
            EXPECT_FALSE(IsWindowEnabled(hHidden));
            EXPECT_FALSE(IsWindowVisible(hHidden));
        }
    }
    m_WndList.RemoveWnd(&hidden);
    hidden.DestroyTestWindow();
}

// The still preview: the sample's special bitmap at its start frame plus the cell in the box, plus
// the set's flying offset when the set page had a flying row selected.
TEST_F(AnimePatternDlgTest, PreviewDrawsStartPlusCellPlusTheFlyingOffset)
{
    MakeExcSheet();
    const struct {
        int32_t nRow, nFly;
        const char* lpCell;
        int nWantCell;
    } cases[] = {
        {-1, 20, "3", 8},             // the animation page: start 5 + cell 3
        {ANIMESET_STAND, 20, "3", 8},
        {ANIMESET_FLY, 20, "3", 28},  // 20 cells further on
        {ANIMESET_FLY_MOVE, 20, "0", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.nRow << " cell " << c.lpCell);
        cEdAnime anime = Anime({AnimeFrame(0, 1)});
        anime.m_nSampleKind = ANIME_SAMPLE_CHARA_EXC;
        anime.m_nSampleNo = 2;
        anime.m_nSampleStart = 5;
        ANIMEPATTERNOPENER opener;
        opener.bFromSetPage = c.nRow >= 0;
        opener.nSetRow = c.nRow;
        opener.nFlyOffset = c.nFly;
        COLORREF atOpen = CLR_INVALID, typed = CLR_INVALID;
        EXPECT_EQ(Run(anime, {[&](HWND h) {
                      atOpen = PreviewColour();
                      Type(h, IDC_ANIME_PAT_CELL, c.lpCell);
                      typed = PreviewColour();
                      Click(h, IDC_ANIME_PAT_CANCEL);
                  }},
                      opener),
                  0);
        EXPECT_EQ(atOpen, CellColour(AnimePreviewFrame(5, 0, c.nRow, c.nFly)));
        EXPECT_EQ(typed, CellColour(c.nWantCell));
    }
}

}  // namespace
