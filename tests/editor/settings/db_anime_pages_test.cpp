// The animation-set and animation pages of the database window as the stage editor opens it: the
// set's four animation rows, "編集" with the set's sample, "クリア" on a set, the preview's flying
// offset and its 60-tick pace (read from the preview's drawing surface over a special bitmap sheet
// of the test's own), the sample rule on the animation page and what OK writes.
#include "base/ui/wnd_list.h"
#include "editor/settings/anime_pattern_dlg.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/db_anime_pages.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "tests/editor/settings/database_sheet_fixture.h"
#include "tests/editor/settings/db_records.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class DbAnimePagesTest : public cDatabaseSheetTest {
protected:
    void SetUp() override
    {
        cDatabaseSheetTest::SetUp();
        g_EdDatabase.m_vBmp_CharaExc.assign(3, cEdBmp_CharaExc());
        // Set 0: the sample "専用bmp" 2 from cell 0, one frame of cell 1 in every animation.
        g_EdDatabase.m_vAnimeSet.assign(2, cEdAnimeSet());
        cEdAnimeSet& set = g_EdDatabase.m_vAnimeSet[0];
        set.m_strName = "勇者";
        set.m_vAnime[0].m_nSampleKind = ANIME_SAMPLE_CHARA_EXC;
        set.m_vAnime[0].m_nSampleNo = 2;
        for (cEdAnime& anime : set.m_vAnime) anime.m_vFrame.assign(1, AnimeFrame(1, 3));
        set.m_vAnime[1].m_vFrame.push_back(AnimeFrame(2, 3));
        set.m_nFlyOffset = 20;
        set.m_nInvincibleOffset = 11;
        set.m_nBlockOffset = 12;
        // Animations: 1 "専用bmp" 2 with cells 5 and 6 for 10 and 2, 2 a character 50.
        g_EdDatabase.m_vAnime.assign(3, cEdAnime());
        cEdAnime& a1 = g_EdDatabase.m_vAnime[1];
        a1.m_strName = "歩き";
        a1.m_nSampleKind = ANIME_SAMPLE_CHARA_EXC;
        a1.m_nSampleNo = 2;
        a1.m_vFrame = cVector<cEdAnimeFrame>{AnimeFrame(5, 10), AnimeFrame(6, 2)};
        cEdAnime& a2 = g_EdDatabase.m_vAnime[2];
        a2.m_strName = "跳び";
        a2.m_nSampleKind = ANIME_SAMPLE_CHARA;
        a2.m_nSampleNo = 50;
        a2.m_nSampleStart = 7;
        ASSERT_EQ(g_EdDatabase.SaveAll(), 1);
    }
    void TearDown() override
    {
        cDatabaseSheetTest::TearDown();
        g_vCharaExcSurface.clear();
        g_EdDatabase.SetDefault();
    }

    void Open()
    {
        SendMessageA(Editor(), WM_COMMAND, IDM_DATABASE, 0);
        PumpLikeTheEditor(100);
        m_lpSheet = CurrentDatabaseWnd();
        ASSERT_NE(m_lpSheet, nullptr);
        MakeExcSheet();
        Show(DB_ANIME_SET);
    }
    void PickRecord(int nList, int nRow) { SelectIn(nList, {nRow}); }
    void ChooseKind(int nRow) { Choose(IDC_DB_ANIME_KIND, nRow); }
    // The colour at the centre of the page's preview surface.
    COLORREF PreviewColour(int32_t nTab) const
    {
        cDbPage* lpPage = m_lpSheet->m_alpPage[nTab];
        const cGdiSurface* lpSurface = nTab == DB_ANIME
                                           ? &static_cast<cAnimePage*>(lpPage)->m_Preview.m_Ctrl.m_gsDraw
                                           : &static_cast<cAnimeSetPage*>(lpPage)->m_Preview.m_Ctrl.m_gsDraw;
        GdiFlush();
        if (!lpSurface->m_lpBits || lpSurface->m_nWidth < 32 || lpSurface->m_nHeight < 32) return CLR_INVALID;
        const uint8_t* p = lpSurface->m_lpBits + static_cast<size_t>(16) * lpSurface->m_Info.bmWidthBytes + 4 * 16;
        return RGB(p[2], p[1], p[0]);
    }
    // Every special bitmap as a sheet of 32 cells in the colours of CellColour.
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

};

TEST_F(DbAnimePagesTest, SetPageShowsFourAnimationRowsAndEditCopiesTheSample)
{
    Open();
    ASSERT_EQ(m_lpSheet->StartPage(), m_lpSheet->m_alpPage[DB_ANIME_SET]);
    const std::vector<std::string> kFour = {"立ち ×1", "立ち移動 ×2", "飛行 ×1", "飛行移動 ×1"};
    EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST), kFour);
    EXPECT_EQ(Text(IDC_DB_NAME), "勇者");
    EXPECT_EQ(Text(IDC_DB_ANIMESET_FLY), "20");
    EXPECT_EQ(Text(IDC_DB_ANIMESET_INVINCIBLE), "11");
    EXPECT_EQ(Text(IDC_DB_ANIMESET_BLOCK), "12");
    // A new set has the four default animations; the list never grows or shrinks.
    Click(IDC_DB_NEW);
    EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST), (std::vector<std::string>{"立ち ×1", "立ち移動 ×1", "飛行 ×1", "飛行移動 ×1"}));
    PickRecord(1159, 0);
    EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST), kFour);

    // "編集" on 飛行: 立ち's sample goes into it; the dialog's run mark is disabled; a frame inserted.
    Pick(IDC_DB_ANIMESET_LIST, 2);
    bool bCommandEnabled = true;
    cModalDriver drv(OpenWnd<cAnimePatternDlg>,
                     {[&](HWND h) { bCommandEnabled = IsWindowEnabled(GetDlgItem(h, IDC_ANIME_PAT_COMMAND)) != 0; },
                      [](HWND h) { SendDlgItemMessageA(h, IDC_ANIME_PAT_INSERT, BM_CLICK, 0, 0); },
                      [](HWND h) { SendDlgItemMessageA(h, IDC_ANIME_PAT_OK, BM_CLICK, 0, 0); }});
    Click(IDC_DB_ANIMESET_EDIT);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_FALSE(bCommandEnabled);
    EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST), (std::vector<std::string>{"立ち ×1", "立ち移動 ×2", "飛行 ×2", "飛行移動 ×1"}));
    // Nothing reaches the list before OK.
    EXPECT_EQ(g_EdDatabase.m_vAnimeSet[0].m_vAnime[2].m_nSampleKind, ANIME_SAMPLE_CHARA);

    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    cEdDatabase db;
    ASSERT_EQ(LoadListFile(db.m_vAnimeSet, g_lpDatabasePath[DB_ANIME_SET]), 1);
    ASSERT_EQ(db.m_vAnimeSet.Count(), 3);
    const cEdAnime& fly = db.m_vAnimeSet[0].m_vAnime[ANIMESET_FLY];
    EXPECT_EQ(fly.m_nSampleKind, ANIME_SAMPLE_CHARA_EXC);
    EXPECT_EQ(fly.m_nSampleNo, 2);
    ASSERT_EQ(fly.m_vFrame.Count(), 2);
    EXPECT_EQ(fly.m_vFrame[1], AnimeFrame(1, 3));
    // The walking animation's sample was not touched.
    EXPECT_EQ(db.m_vAnimeSet[0].m_vAnime[ANIMESET_WALK].m_nSampleKind, ANIME_SAMPLE_CHARA);
}

TEST_F(DbAnimePagesTest, ClearResetsNameAndOffsetsAndKeepsTheAnimations)
{
    Open();
    Click(IDC_DB_CLEAR);
    EXPECT_EQ(Text(IDC_DB_NAME), "");
    EXPECT_EQ(Text(IDC_DB_ANIMESET_FLY), "0");
    EXPECT_EQ(Text(IDC_DB_ANIMESET_INVINCIBLE), "4");
    EXPECT_EQ(Text(IDC_DB_ANIMESET_BLOCK), "8");
    EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST), (std::vector<std::string>{"立ち ×1", "立ち移動 ×2", "飛行 ×1", "飛行移動 ×1"}));
    EXPECT_EQ(Text(IDC_DB_ANIME_NUMBER), "2");
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    cEdDatabase db;
    ASSERT_EQ(LoadListFile(db.m_vAnimeSet, g_lpDatabasePath[DB_ANIME_SET]), 1);
    const cEdAnimeSet& set = db.m_vAnimeSet[0];
    EXPECT_EQ(set.m_strName, "");
    EXPECT_EQ(set.m_nInvincibleOffset, 4);
    EXPECT_EQ(set.m_nBlockOffset, 8);
    EXPECT_EQ(set.m_nFlyOffset, 0);
    EXPECT_EQ(set.m_vAnime[0].m_nSampleKind, ANIME_SAMPLE_CHARA_EXC);
    EXPECT_EQ(set.m_vAnime[0].m_nSampleNo, 2);
    EXPECT_EQ(set.m_vAnime[1].m_vFrame.Count(), 2);
    EXPECT_EQ(set.m_vAnime[3].m_strName, "飛行移動");
}

TEST_F(DbAnimePagesTest, FlyingRowsPreviewTheFrameOffsetFurtherOn)
{
    Open();
    struct CASE {
        int nRow;
        int nCell;
    };
    // Every animation shows cell 1; the flying rows add the offset 20.
    const CASE kCases[] = {{0, 1}, {2, 21}, {3, 21}, {1, 1}};
    for (const CASE& c : kCases) {
        Pick(IDC_DB_ANIMESET_LIST, c.nRow);
        m_lpSheet->RedrawPage(0);
        EXPECT_EQ(PreviewColour(DB_ANIME_SET), CellColour(c.nCell)) << "row " << c.nRow;
    }
    // The offset as typed takes part at once.
    Pick(IDC_DB_ANIMESET_LIST, 2);
    SetText(IDC_DB_ANIMESET_FLY, "3");
    m_lpSheet->RedrawPage(0);
    EXPECT_EQ(PreviewColour(DB_ANIME_SET), CellColour(4));
    EXPECT_TRUE(m_lpSheet->WantsTicks());
}

TEST_F(DbAnimePagesTest, AnimationPreviewKeepsEachFrameForItsTime)
{
    Open();
    Show(DB_ANIME);
    PickRecord(1160, 0);
    ASSERT_EQ(Text(IDC_DB_NAME), "歩き");
    // The cell shown after each tick of the idle loop.
    std::vector<int> vCells;
    for (int i = 0; i < 72 * 2 + 1; i++) {
        m_lpSheet->RedrawPage(1);
        const COLORREF c = PreviewColour(DB_ANIME);
        vCells.push_back(c == CellColour(5) ? 5 : c == CellColour(6) ? 6 : -1);
    }
    // Runs of one cell: after the first (shortened by the tick the start shows), 6 for 12 ticks,
    // 5 for 60, 6 for 12, then 5 again.
    std::vector<std::pair<int, int>> vRuns;
    for (int n : vCells) {
        if (vRuns.empty() || vRuns.back().first != n)
            vRuns.push_back({n, 1});
        else
            vRuns.back().second++;
    }
    ASSERT_GE(vRuns.size(), 4u);
    EXPECT_EQ(vRuns[0], (std::pair<int, int>{5, 59}));
    EXPECT_EQ(vRuns[1], (std::pair<int, int>{6, 12}));
    EXPECT_EQ(vRuns[2], (std::pair<int, int>{5, 60}));
    EXPECT_EQ(vRuns[3], (std::pair<int, int>{6, 12}));
    // Redraw shows the same cell and moves nothing on.
    const COLORREF now = PreviewColour(DB_ANIME);
    for (int i = 0; i < 80; i++) m_lpSheet->m_alpPage[DB_ANIME]->Redraw();
    EXPECT_EQ(PreviewColour(DB_ANIME), now);
}

TEST_F(DbAnimePagesTest, SampleRuleFollowsTheKind)
{
    Open();
    Show(DB_ANIME);
    PickRecord(1160, 0);
    // "専用bmp" with three special bitmap records: numbers 1..2, no chooser.
    EXPECT_FALSE(Enabled(IDC_DB_ANIME_CHOOSE));
    EXPECT_TRUE(Enabled(IDC_DB_ANIME_START));
    TypeText(IDC_DB_ANIME_NUMBER, "5");
    EXPECT_EQ(Text(IDC_DB_ANIME_NUMBER), "5");  // as typed until the box is left
    EnterText(IDC_DB_ANIME_NUMBER, "5");
    EXPECT_EQ(Text(IDC_DB_ANIME_NUMBER), "2");
    // Another record of another kind shows its own number, not one brought into 1..2.
    PickRecord(1160, 1);
    EXPECT_EQ(Text(IDC_DB_NAME), "跳び");
    EXPECT_EQ(Text(IDC_DB_ANIME_NUMBER), "50");
    EXPECT_EQ(Text(IDC_DB_ANIME_START), "7");
    EXPECT_TRUE(Enabled(IDC_DB_ANIME_CHOOSE));
    // "ブロック": no start frame.
    ChooseKind(ANIME_SAMPLE_BLOCK);
    EXPECT_FALSE(Enabled(IDC_DB_ANIME_START));
    EXPECT_TRUE(Enabled(IDC_DB_ANIME_CHOOSE));
    SetText(IDC_DB_NAME, "跳ね");
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    cEdDatabase db;
    ASSERT_EQ(LoadListFile(db.m_vAnime, g_lpDatabasePath[DB_ANIME]), 1);
    ASSERT_EQ(db.m_vAnime.Count(), 3);
    EXPECT_EQ(db.m_vAnime[1].m_nSampleNo, 2);
    EXPECT_EQ(db.m_vAnime[1].m_vFrame.Count(), 2);
    EXPECT_EQ(db.m_vAnime[2].m_strName, "跳ね");
    EXPECT_EQ(db.m_vAnime[2].m_nSampleKind, ANIME_SAMPLE_BLOCK);
    EXPECT_EQ(db.m_vAnime[2].m_nSampleNo, 50);
    EXPECT_EQ(db.m_vAnime[2].m_nSampleStart, 7);
}

TEST_F(DbAnimePagesTest, PatternEditOnTheAnimationPageReachesTheRecordOnOk)
{
    Open();
    Show(DB_ANIME);
    PickRecord(1160, 1);
    cModalDriver drv(OpenWnd<cAnimePatternDlg>, {[](HWND h) { SendDlgItemMessageA(h, IDC_ANIME_PAT_INSERT, BM_CLICK, 0, 0); },
                                  [](HWND h) { SendDlgItemMessageA(h, IDC_ANIME_PAT_OK, BM_CLICK, 0, 0); }});
    Click(IDC_DB_ANIME_PATTERN);
    EXPECT_FALSE(drv.TimedOut());
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_EQ(g_EdDatabase.m_vAnime[2].m_vFrame.Count(), 2);
    EXPECT_EQ(g_EdDatabase.m_vAnime[1].m_vFrame.Count(), 2);
}

// A pattern ended with OK goes into the set however the dialog was opened, with nothing else touched
// before the sheet's OK, and it stays when another set is shown in between.
TEST_F(DbAnimePagesTest, APatternEndedWithOkReachesTheSetHoweverItWasOpened)
{
    const struct {
        const char* lpWhat;
        bool bDoubleClick;
        bool bOtherSetBetween;
    } kCases[] = {
        {"編集", false, false},
        {"a double click", true, false},
        {"a double click, then the other set and back", true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpWhat);
        Open();
        Pick(IDC_DB_ANIMESET_LIST, 1);
        cModalDriver drv(OpenWnd<cAnimePatternDlg>,
                         {[](HWND h) { SendDlgItemMessageA(h, IDC_ANIME_PAT_INSERT, BM_CLICK, 0, 0); },
                          [](HWND h) { SendDlgItemMessageA(h, IDC_ANIME_PAT_OK, BM_CLICK, 0, 0); }});
        if (c.bDoubleClick) {
            HWND hList = GetDlgItem(m_hPage, IDC_DB_ANIMESET_LIST);
            SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_ANIMESET_LIST, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(hList));
            PumpLikeTheEditor(20);
        } else {
            Click(IDC_DB_ANIMESET_EDIT);
        }
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST)[1], "立ち移動 ×3");
        if (c.bOtherSetBetween) {
            PickRecord(1159, 1);
            PickRecord(1159, 0);
            EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST)[1], "立ち移動 ×3");
        }
        Press(PSBTN_OK);
        ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
        cEdDatabase db;
        ASSERT_EQ(LoadListFile(db.m_vAnimeSet, g_lpDatabasePath[DB_ANIME_SET]), 1);
        ASSERT_GE(db.m_vAnimeSet.Count(), 1);
        EXPECT_EQ(db.m_vAnimeSet[0].m_vAnime[ANIMESET_WALK].m_vFrame.Count(), 3);
        // Back to the two frames of the fixture for the next case.
        g_EdDatabase.m_vAnimeSet[0].m_vAnime[ANIMESET_WALK].m_vFrame = cVector<cEdAnimeFrame>{AnimeFrame(1, 3), AnimeFrame(2, 3)};
        ASSERT_EQ(g_EdDatabase.SaveAll(), 1);
    }
}

TEST_F(DbAnimePagesTest, DoubleClickOpensThePatternAndCancelWritesNothing)
{
    const std::string strSets = ReadFileBytes(g_lpDatabasePath[DB_ANIME_SET]);
    const std::string strAnimes = ReadFileBytes(g_lpDatabasePath[DB_ANIME]);
    Open();
    Pick(IDC_DB_ANIMESET_LIST, 1);
    bool bOpened = false;
    cModalDriver drv(OpenWnd<cAnimePatternDlg>, {[&](HWND h) {
                                      bOpened = true;
                                      SendDlgItemMessageA(h, IDC_ANIME_PAT_INSERT, BM_CLICK, 0, 0);
                                  },
                                  [](HWND h) { SendDlgItemMessageA(h, IDC_ANIME_PAT_CANCEL, BM_CLICK, 0, 0); }});
    HWND hList = GetDlgItem(m_hPage, IDC_DB_ANIMESET_LIST);
    SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_ANIMESET_LIST, LBN_DBLCLK), reinterpret_cast<LPARAM>(hList));
    PumpLikeTheEditor(20);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_TRUE(bOpened);
    // The cancelled dialog left the frames as they were.
    EXPECT_EQ(RowsOf(IDC_DB_ANIMESET_LIST)[1], "立ち移動 ×2");
    SetText(IDC_DB_NAME, "別名");
    SetText(IDC_DB_ANIMESET_FLY, "7");
    Show(DB_ANIME);
    SetText(IDC_DB_NAME, "別");
    Press(PSBTN_CANCEL);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_EQ(ReadFileBytes(g_lpDatabasePath[DB_ANIME_SET]), strSets);
    EXPECT_EQ(ReadFileBytes(g_lpDatabasePath[DB_ANIME]), strAnimes);
    EXPECT_EQ(g_EdDatabase.m_vAnimeSet[0].m_strName, "勇者");
    EXPECT_EQ(g_EdDatabase.m_vAnimeSet[0].m_nFlyOffset, 20);
}

}  // namespace
