// Pages 2 and 3 of the character data window in the test's own process: the "継承→" boxes by
// source and the live inheritance of the graphic, the graphic kind's ranges and choosers, the
// player/computer enabling, the mark, the sight, the enlargement's stored value, the database name
// rows, the action area with the group, the value ranges, and Apply carrying both pages.
#include "tests/editor/entries/chara_data_wnd_fixture.h"

#include "editor/entries/chara_page1.h"
#include "editor/entries/chara_pages.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/entries/graphic_chooser_rules.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "tests/editor/shell/modal_driver.h"

namespace {

// Checks how pages 2 and 3 lock their controls, limit typed values and take over inherited ones,
// using a small database whose sizes the tests rely on. A test chooses or types on one page and
// then selects another, since leaving a page reads its text into that page's m_Entry and hands the
// entry on. Results are read from m_Entry after such a change, or from the stage after OK or
// Apply. The database is global, so the fixture saves it before changing it and restores it after
// the window's own teardown.
class CharaPagesTest : public CharaDataWndTest {
protected:
    void SetUp() override
    {
        CharaDataWndTest::SetUp();
        m_saved = g_EdDatabase;
        // Three special bitmaps make 2 the highest valid number, which the range test relies on
        // when it types 50.
        g_EdDatabase.m_vBmp_CharaExc.resize(3);
        g_EdDatabase.m_vAnimeSet.resize(2);
        g_EdDatabase.m_vAnimeSet[0].m_strName = "歩き";
        g_EdDatabase.m_vAnimeSet[1].m_strName = "飛び";
        // Entry 0 of the character effects and of the effects stays unnamed, because the combos
        // show "なし" in its place. The animation sets are listed from entry 0, so both of them get
        // a name.
        g_EdDatabase.m_vCharaEffect.resize(3);
        g_EdDatabase.m_vCharaEffect[1].m_strName = "点滅";
        g_EdDatabase.m_vEffect.resize(3);
        g_EdDatabase.m_vEffect[1].m_strName = "爆発";
        // Common entry 2 looks different from every other entry.
        cEdChara& parent = g_EdCommonPalette.m_vChara[2];
        parent.m_nGraphicKind = 4;
        parent.m_nGraphic = 2;
        parent.m_nGraphicShift = -200;
    }
    void TearDown() override
    {
        // The window's teardown comes first, so that the pages never face a database that was
        // exchanged under them.
        CharaDataWndTest::TearDown();
        g_EdDatabase = m_saved;
    }

    HWND Page2() const { return PageWnd(CHARA_PAGE_2); }
    HWND Page3() const { return PageWnd(CHARA_PAGE_3); }
    // Typed text read back as the page leaves (the other page selected).
    void Type(HWND hPage, int nId, const char* lpText)
    {
        SetDlgItemTextA(hPage, nId, lpText);
        PumpLikeTheEditor(30);
    }
    void OpenStageEntry(int32_t nControl)
    {
        // Set on the palette before Open, because the window copies the palette when it opens.
        g_EdStage.m_vPalChara[1].m_nControl = static_cast<int8_t>(nControl);
        Open(CHARA_EDIT_STAGE, 1);
    }

    cEdDatabase m_saved;
};

TEST_F(CharaPagesTest, BoxesFollowTheSourceAndACheckedGraphicInherits)
{
    Open(CHARA_EDIT_PLACED, m_nCell);  // "継承しない"
    Select(CHARA_PAGE_2);
    for (const INHERITROW& row : CharaPage2Rows) EXPECT_FALSE(Enabled(Page2(), row.nCheckId)) << row.nCheckId;
    Select(CHARA_PAGE_3);
    for (const INHERITROW& row : CharaPage3Rows) EXPECT_FALSE(Enabled(Page3(), row.nCheckId)) << row.nCheckId;
    Press(PSBTN_CANCEL);

    Open(CHARA_EDIT_PLACED, m_nHeirCell);  // common entry 2's heir
    Select(CHARA_PAGE_2);
    for (const INHERITROW& row : CharaPage2Rows) EXPECT_TRUE(Enabled(Page2(), row.nCheckId)) << row.nCheckId;
    // Checking the box locks the graphic's four controls and shows common entry 2's values 4, 2
    // and -200. Unchecking unlocks them but does not bring the old values back.
    Click(Page2(), 1024);
    for (int nId : {1254, 1036, 1446, 1038}) EXPECT_FALSE(Enabled(Page2(), nId)) << nId;
    const cEdChara shown = m_lpWnd->m_lpPage2->ShownEntry();
    EXPECT_EQ(shown.m_nGraphicKind, 4);
    EXPECT_EQ(shown.m_nGraphic, 2);
    EXPECT_EQ(shown.m_nGraphicShift, -200);
    Click(Page2(), 1024);
    EXPECT_TRUE(Enabled(Page2(), 1254));
    EXPECT_EQ(Text(Page2(), 1038), "-200") << "unchecked, the inherited values stay";
}

TEST_F(CharaPagesTest, TheGraphicKindSetsTheRangesAndTheChooser)
{
    Open(CHARA_EDIT_PLACED, m_nCell);
    Select(CHARA_PAGE_2);
    cCharaDataPage2* lpPage = m_lpWnd->m_lpPage2;
    // One graphic kind with the typed texts, the numbers they must become and the controls it
    // enables. For kind 4, 50 is cut to 2 and -300 to -239; for kind 1, 50 stays and 30 is cut to
    // 19; for kind 3, 120 becomes 119 and the shift is not checked.
    struct CASE {
        int nKind;
        const char *lpGraphic, *lpShift;
        int16_t nGraphic, nShift;
        bool bShift, bChooser;
    };
    const CASE cases[] = {
        {4, "50", "-300", 2, -239, true, false},  // "専用bmp": three special bitmaps
        {1, "50", "30", 50, 19, true, true},      // "キャラ"
        {3, "120", "", 119, 0, false, true},      // "ショット"
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nKind);
        // The previous case ended on page 3, so page 2 has to be selected again before its
        // controls are used.
        Select(CHARA_PAGE_2);
        Choose(Page2(), 1254, c.nKind);
        EXPECT_EQ(Enabled(Page2(), 1038), c.bShift);
        EXPECT_EQ(Enabled(Page2(), 1446), c.bChooser);
        Type(Page2(), 1036, c.lpGraphic);
        if (c.bShift) Type(Page2(), 1038, c.lpShift);
        // Leaving page 2 is what reads and limits the typed text, so the entry is checked only
        // after this.
        Select(CHARA_PAGE_3);
        EXPECT_EQ(lpPage->m_Entry.m_nGraphic, c.nGraphic);
        if (c.bShift) {
            EXPECT_EQ(lpPage->m_Entry.m_nGraphicShift, c.nShift);
        }
    }
    // "一覧" of a shot opens the shot sheet.
    Select(CHARA_PAGE_2);
    // The last case left the kind at 3, "ショット", which is why the shot sheet is expected. The start
    // value -1 shows whether the step ran at all.
    int32_t nSheet = -1;
    {
        cModalDriver drv([] { return cGraphicDlg::s_lpInstance && cGraphicDlg::s_lpInstance->m_bInitialized
                                          ? cGraphicDlg::s_lpInstance->m_hWnd
                                          : HWND(nullptr); },
                         {[&](HWND h) {
                             nSheet = cGraphicDlg::s_lpInstance->Sheet();
                             PostMessageA(h, WM_CLOSE, 0, 0);
                         }});
        Click(Page2(), 1446);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(nSheet, GRAPHIC_SHEET_SHOT);
}

TEST_F(CharaPagesTest, TheMarkChooserWritesTheCellIntoTheMarkNumber)
{
    Open(CHARA_EDIT_PLACED, m_nCell);
    Select(CHARA_PAGE_2);
    Choose(Page2(), 1260, 0);  // "表示しない"
    EXPECT_FALSE(Enabled(Page2(), 11040));
    EXPECT_FALSE(Enabled(Page2(), 1445));
    Choose(Page2(), 1260, 1);
    ASSERT_TRUE(Enabled(Page2(), 1445));
    int32_t nSheet = -1;
    std::string strCaption;
    {
        cModalDriver drv([] { return cGraphicDlg::s_lpInstance && cGraphicDlg::s_lpInstance->m_bInitialized
                                          ? cGraphicDlg::s_lpInstance->m_hWnd
                                          : HWND(nullptr); },
                         {[&](HWND h) {
                             nSheet = cGraphicDlg::s_lpInstance->Sheet();
                             strCaption = TitleOf(h);
                             // third column, fifth row: cell 34
                             SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 140));
                         }});
        Click(Page2(), 1445);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(strCaption, "グラフィック");
    EXPECT_EQ(nSheet, GRAPHIC_SHEET_MARK);
    EXPECT_EQ(Text(Page2(), 11040), "34");
}

TEST_F(CharaPagesTest, ComputerAndPlayerEnableDifferentStates)
{
    // Control 1 is the computer and 0 the player. The two sight controls, 1267 and 1268, are open
    // to the player only, while 1262 is for the computer.
    OpenStageEntry(1);
    Select(CHARA_PAGE_2);
    EXPECT_FALSE(Enabled(Page2(), 1267));
    EXPECT_FALSE(Enabled(Page2(), 1268));
    EXPECT_TRUE(Enabled(Page2(), 1262));
    Select(CHARA_PAGE_3);
    for (int nId : {1257, 1078, 1180, 1071, 1077}) EXPECT_TRUE(Enabled(Page3(), nId)) << nId;
    // The player, set on page 1, reaches both pages.
    Select(CHARA_PAGE_1);
    // The change is made on page 1 alone. Pages 2 and 3 have to evaluate their locks again from
    // the entry handed over when they are selected.
    Choose(Page1(), IDC_CHARA_CONTROL, 0);
    Select(CHARA_PAGE_2);
    EXPECT_FALSE(Enabled(Page2(), 1262));
    EXPECT_TRUE(Enabled(Page2(), 1267));
    Choose(Page2(), 1267, 0);  // "画面内全て"
    // A sight that covers the whole screen needs no range, so 1268 is locked even for the player.
    // Row 2, a circle in front of the character, makes use of it.
    EXPECT_FALSE(Enabled(Page2(), 1268));
    Choose(Page2(), 1267, 2);  // "キャラの前方に円形"
    EXPECT_TRUE(Enabled(Page2(), 1268));
    Select(CHARA_PAGE_3);
    // 1079 is missing from the computer's list above because it also depends on the group box 1180
    // being checked. For the player it is locked in any case.
    for (int nId : {1257, 1078, 1180, 1079, 1071, 1077}) EXPECT_FALSE(Enabled(Page3(), nId)) << nId;
    EXPECT_TRUE(Enabled(Page3(), 1061)) << "HP is everyone's";
}

TEST_F(CharaPagesTest, NameRowsAndTheEnlargementsStoredValue)
{
    OpenStageEntry(1);
    Select(CHARA_PAGE_2);
    // The rows differ by table: animation sets have two digits and start with the first set,
    // character effects have "なし" first and then three digits, and hit effects have "なし" first and
    // then two digits.
    const std::vector<std::string> sets = ComboRows(Page2(), 1263);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0], "01 歩き");
    const std::vector<std::string> effects = ComboRows(Page2(), 1270);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0], "なし");
    EXPECT_EQ(effects[1], "001 点滅");
    EXPECT_EQ(ComboRows(Page2(), 1264), effects);
    Select(CHARA_PAGE_3);
    const std::vector<std::string> hits = ComboRows(Page3(), 1230);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], "なし");
    EXPECT_EQ(hits[1], "01 爆発");
    for (int nId = IDC_CHARA3_HIDDEN_FIRST; nId <= IDC_CHARA3_HIDDEN_LAST; nId++) {
        // The control must exist before its visibility is checked, since a missing control would
        // not be visible either.
        ASSERT_NE(GetDlgItem(Page3(), nId), nullptr) << nId;
        EXPECT_FALSE(Shown(Page3(), nId)) << nId;
    }

    // Remembered so that the end of the test can show that choosing an enlargement left the sight
    // range alone.
    const int8_t nBefore = g_EdStage.m_vPalChara[1].m_nSightRange;
    // The stored value is the row plus one: row 0 is stored as 1 and row 2 as 3. The loop ends on
    // row 2, so OK saves 3.
    for (const auto& c : {std::make_pair(0, 1), std::make_pair(2, 3)}) {
        Select(CHARA_PAGE_2);
        Choose(Page2(), 1266, c.first);
        Select(CHARA_PAGE_3);
        EXPECT_EQ(m_lpWnd->m_lpPage2->m_Entry.m_nGiant, c.second) << "row " << c.first;
    }
    Press(PSBTN_OK);
    EXPECT_EQ(g_EdStage.m_vPalChara[1].m_nGiant, 3);
    EXPECT_EQ(g_EdStage.m_vPalChara[1].m_nSightRange, nBefore);
}

TEST_F(CharaPagesTest, TheAreaGovernsTheGroupAndTheValuesKeepTheirRanges)
{
    OpenStageEntry(1);
    Select(CHARA_PAGE_3);
    Choose(Page3(), 1257, 0);  // "画面内"
    Click(Page3(), 1180);
    ASSERT_EQ(IsDlgButtonChecked(Page3(), 1180), BST_CHECKED);
    EXPECT_TRUE(Enabled(Page3(), 1079));
    // The full range leaves no use for a group, so the box is unchecked and locked along with its
    // number. Going back to row 0 unlocks the box but does not check it again, and the number
    // stays locked until the user does.
    Choose(Page3(), 1257, 3);  // "全範囲"
    EXPECT_EQ(IsDlgButtonChecked(Page3(), 1180), BST_UNCHECKED);
    EXPECT_FALSE(Enabled(Page3(), 1180));
    EXPECT_FALSE(Enabled(Page3(), 1079));
    Choose(Page3(), 1257, 0);
    EXPECT_TRUE(Enabled(Page3(), 1180));
    EXPECT_FALSE(Enabled(Page3(), 1079));
    Click(Page3(), 1180);
    EXPECT_TRUE(Enabled(Page3(), 1079));

    // The three fields have different lower limits: HP is raised from 0 to 1, defence from -5 to
    // 0, and the score may be negative and stays -5. They are read when page 2 is selected.
    Type(Page3(), 1061, "0");
    Type(Page3(), 1081, "-5");
    Type(Page3(), 1071, "-5");
    Select(CHARA_PAGE_2);
    const cEdChara& e = m_lpWnd->m_lpPage3->m_Entry;
    EXPECT_EQ(e.m_nHP, 1);
    EXPECT_EQ(e.m_nDefence, 0);
    EXPECT_EQ(e.m_nScore, -5);
}

// An inherited group is left as its row set it when the area changes.
TEST_F(CharaPagesTest, AnInheritedGroupStaysLockedWhatever)
{
    cEdChara& parent = g_EdCommonPalette.m_vChara[2];
    parent.m_bHasGroup = 1;
    parent.m_nGroup = 7;
    cEdChara& entry = g_EdStage.m_vPalChara[1];
    entry.m_nInheritSrc = INHERIT_COMMON;
    entry.m_nParent = 2;
    // The flag list may be shorter than the index used next, so it is brought to its full length
    // before flag 33, the group's, is set.
    ResizeInheritFlags(entry.m_bbInherit, cEdChara::INHERIT_GROUPS);
    entry.m_bbInherit[33] = 1;
    // Takes over the parent's group 7 now, so the entry already holds it when the window opens and
    // the box starts out checked.
    entry.Inherit();
    OpenStageEntry(1);
    Select(CHARA_PAGE_3);
    // For an entry with a group of its own, area 3 would clear and lock the box, and area 0 would
    // unlock it again. The inherited group must resist both.
    for (int nArea : {3, 0, 1}) {
        Choose(Page3(), 1257, nArea);
        EXPECT_FALSE(Enabled(Page3(), 1180)) << nArea;
        EXPECT_FALSE(Enabled(Page3(), 1079)) << nArea;
        EXPECT_EQ(IsDlgButtonChecked(Page3(), 1180), BST_CHECKED) << nArea;
    }
    Press(PSBTN_OK);
    EXPECT_EQ(g_EdStage.m_vPalChara[1].m_bHasGroup, 1);
    EXPECT_EQ(g_EdStage.m_vPalChara[1].m_nGroup, 7);
}

// A step shows the next entry with its rows evaluated at once.
TEST_F(CharaPagesTest, AStepEvaluatesTheRowsOfTheNextEntry)
{
    cEdChara& next = g_EdStage.m_vPalChara[2];
    next.m_nInheritSrc = INHERIT_COMMON;
    next.m_nParent = 2;
    ResizeInheritFlags(next.m_bbInherit, cEdChara::INHERIT_GROUPS);
    // Flag 9 is the graphic's, with box 1024 on page 2, and flag 33 the group's, with box 1034 on
    // page 3. One step can thus be checked on both pages.
    next.m_bbInherit[9] = 1;
    next.m_bbInherit[33] = 1;
    next.Inherit();
    OpenStageEntry(1);
    Select(CHARA_PAGE_2);
    EXPECT_TRUE(Enabled(Page2(), 1254));
    EXPECT_FALSE(Enabled(Page2(), 1024));
    Click(Page2(), IDC_ENTRY_NEXT);
    EXPECT_EQ(Text(Page2(), IDC_ENTRY_NUMBER), "No.2");
    EXPECT_TRUE(Enabled(Page2(), 1024));
    EXPECT_EQ(IsDlgButtonChecked(Page2(), 1024), BST_CHECKED);
    for (int nId : {1254, 1036, 1446, 1038}) EXPECT_FALSE(Enabled(Page2(), nId)) << nId;
    EXPECT_EQ(Text(Page2(), 1038), "-200");
    Select(CHARA_PAGE_3);
    // The step was made on page 2, so page 3 shows entry 2 here without having taken part in it.
    EXPECT_EQ(IsDlgButtonChecked(Page3(), 1034), BST_CHECKED);
    EXPECT_FALSE(Enabled(Page3(), 1180));
    EXPECT_FALSE(Enabled(Page3(), 1079));
    Click(Page3(), IDC_ENTRY_PREV);
    EXPECT_EQ(Text(Page3(), IDC_ENTRY_NUMBER), "No.1");
    EXPECT_TRUE(Enabled(Page3(), 1180));
}

TEST_F(CharaPagesTest, ApplyFromPageThreeCarriesBothPages)
{
    Open(CHARA_EDIT_PLACED, m_nCell);
    Select(CHARA_PAGE_2);
    // The row is stored as it is, so row 2 becomes 2, unlike the enlargement with its added one.
    Choose(Page2(), 1265, 2);  // "ON (ブロックに当たる)"
    Select(CHARA_PAGE_3);
    Type(Page3(), 1081, "77");
    // Page 3 is still the current page, so Apply itself has to read the typed 77. The flight
    // chosen on page 2 came along when the page was changed.
    Press(PSBTN_APPLYNOW);
    const cEdChara& placed = g_EdStage.m_vChara[m_nCell];
    EXPECT_EQ(placed.m_nFlight, 2);
    EXPECT_EQ(placed.m_nDefence, 77);
    Press(PSBTN_CANCEL);
}

}  // namespace
