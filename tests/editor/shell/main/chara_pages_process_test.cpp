// Pages 2 and 3 of the character data window in the real Editor, driven across the process
// boundary on a fixture project with named database records and a placed computer character that
// inherits from common entry 2: the name rows, the computer's enabling, the live inheritance of the
// graphic, the action area, and a change on each page applied from page 3 and saved by Ctrl+S.
#include "editor/entries/chara_page.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "model/palette/inherit.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

namespace {

const int kApplyButton = 0x3021;  // the sheet's "適用"

bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != FALSE; }
std::string Text(HWND hPage, int nId) { return ControlText(GetDlgItem(hPage, nId)); }

class CharaPagesProcess : public cPlacedCharaFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        SetThreeSpecialBitmaps();
        g_EdDatabase.m_vAnimeSet.resize(2);
        g_EdDatabase.m_vAnimeSet[0].m_strName = "歩き";
        g_EdDatabase.m_vCharaEffect.resize(2);
        g_EdDatabase.m_vCharaEffect[1].m_strName = "点滅";
        g_EdDatabase.m_vEffect.resize(2);
        g_EdDatabase.m_vEffect[1].m_strName = "爆発";
        ASSERT_TRUE(m_project.SaveDatabase());
        ASSERT_GE(g_EdCommonPalette.m_vChara.size(), 3u);
        cEdChara& parent = g_EdCommonPalette.m_vChara[2];
        parent.m_nControl = 1;
        parent.m_nGraphicKind = 4;
        parent.m_nGraphic = 2;
        parent.m_nGraphicShift = -200;
        ASSERT_TRUE(m_project.SaveCommonPalette());
        LayStage("キャラのページ");
        if (HasFatalFailure()) return;
        cEdChara& placed = m_stage.m_vChara[m_stage.CellIndex(6, 10)];
        placed.m_nInheritSrc = INHERIT_COMMON;
        placed.m_nParent = 2;
        placed.m_bbInherit.assign(cEdChara::INHERIT_GROUPS, 0);
        ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    }
};

TEST_F(CharaPagesProcess, ChangesOnBothPagesAppliedFromPageThreeAreSaved)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND hSheet = OpenPlaced(editor, hStageEditor);
    ASSERT_NE(hSheet, nullptr);

    ASSERT_TRUE(SelectSheetTab(hSheet, CHARA_PAGE_2));
    HWND hPage2 = SheetPage(hSheet, CHARA_PAGE_2);
    ASSERT_NE(hPage2, nullptr);
    const std::vector<std::string> sets = ComboRows(GetDlgItem(hPage2, 1263));
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets[0], "01 歩き");
    const std::vector<std::string> effects = ComboRows(GetDlgItem(hPage2, 1270));
    ASSERT_GE(effects.size(), 2u);
    EXPECT_EQ(effects[0], "なし");
    EXPECT_EQ(effects[1], "001 点滅");
    // A computer: no sight, a block combo.
    EXPECT_FALSE(Enabled(hPage2, 1267));
    EXPECT_FALSE(Enabled(hPage2, 1268));
    EXPECT_TRUE(Enabled(hPage2, 1262));
    // The graphic inherited from common entry 2, then unchecked: the values stay.
    ASSERT_TRUE(Enabled(hPage2, 1024));
    ASSERT_TRUE(PostClick(GetDlgItem(hPage2, 1024)));
    // The Editor sets the controls one after another: both are waited for.
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(hPage2, 1254) && !Enabled(hPage2, 1446); }));
    EXPECT_EQ(Text(hPage2, 1038), "-200");
    ASSERT_TRUE(PostClick(GetDlgItem(hPage2, 1024)));
    EXPECT_TRUE(WaitUntil([&] { return Enabled(hPage2, 1254) && !Enabled(hPage2, 1446); }))
        << "a special bitmap has no chooser";
    ASSERT_TRUE(SelectComboRow(GetDlgItem(hPage2, 1265), 2));  // "ON (ブロックに当たる)"

    ASSERT_TRUE(SelectSheetTab(hSheet, CHARA_PAGE_3));
    HWND hPage3 = SheetPage(hSheet, CHARA_PAGE_3);
    ASSERT_NE(hPage3, nullptr);
    const std::vector<std::string> hits = ComboRows(GetDlgItem(hPage3, 1230));
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[1], "01 爆発");
    ASSERT_TRUE(SelectComboRow(GetDlgItem(hPage3, 1257), 3));  // "全範囲"
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(hPage3, 1180); }));
    EXPECT_FALSE(Enabled(hPage3, 1079));
    ASSERT_TRUE(SetControlText(GetDlgItem(hPage3, 1081), "77"));
    ASSERT_TRUE(PostClick(GetDlgItem(hSheet, kApplyButton)));
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(hSheet, kApplyButton); }));
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDOK)));
    ASSERT_TRUE(WaitGone(hSheet));

    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    cEdChara saved;
    ASSERT_TRUE(SavedPlaced(saved));
    EXPECT_EQ(saved.m_nFlight, 2);
    EXPECT_EQ(saved.m_nDefence, 77);
    EXPECT_EQ(saved.m_nActRange, 3);
    EXPECT_EQ(saved.m_nGraphicKind, 4);
    EXPECT_EQ(saved.m_nGraphic, 2);
    EXPECT_EQ(saved.m_nGraphicShift, -200);
}

}  // namespace
