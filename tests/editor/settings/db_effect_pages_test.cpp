// The database window's special bitmap, character effect and screen effect pages as the stage
// editor opens them (command 40063), over lists of the test's own: "参照" with the file-name rule
// and the giant size, the special bitmaps rebuilt on OK (and what a bitmap that cannot be loaded
// reports), the kind rule with its labels, ranges, defaults, note and colour swatch, and records
// whose kind has no row keeping what they hold.
#include "base/draw_colors.h"
#include "base/ui/wnd_list.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/db_chara_sp_page.h"
#include "editor/settings/db_kind_effect_pages.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/settings/database_sheet_fixture.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

template <class T>
void SetEffect(T& effect, const char* lpName, int32_t nKind, std::vector<int32_t> params)
{
    effect.m_strName = lpName;
    effect.m_nKind = nKind;
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) effect.m_anParam[i] = params[static_cast<size_t>(i)];
}

// Both effect lists: 1 "破裂"/"移動" 7,3,20; 2 kind 7 with a start of 5000 (outside most ranges);
// 3 "色変化" (colour 100) / "モザイク"; 4 kind 0; 5 kind 40 (no row on either page).
template <class T>
void FillEffects(cVector<T>& list)
{
    list.clear();
    list.resize(6);
    SetEffect(list[1], "one", 1, {7, 3, 20, 0, 0});
    SetEffect(list[2], "two", 7, {10, 5000, 1440, 0, 0});
    SetEffect(list[3], "three", 13, {10, 1, 1, 100, 0});
    SetEffect(list[4], "zero", 0, {1, 2, 3, 4, 5});
    SetEffect(list[5], "forty", 40, {6, 7, 8, 9, 10});
}

class DbEffectPagesTest : public cDatabaseSheetTest {
protected:
    void SetUp() override
    {
        cDatabaseSheetTest::SetUp();
        FillEffects(g_EdDatabase.m_vCharaEffect);
        FillEffects(g_EdDatabase.m_vScrEffect);
        g_EdDatabase.m_vBmp_CharaExc.clear();
        g_EdDatabase.m_vBmp_CharaExc.resize(3);
        g_EdDatabase.m_vBmp_CharaExc[1].m_strName = "small";
        g_EdDatabase.m_vBmp_CharaExc[1].m_nGiantSize = 4;  // "×16", not giant
        g_EdDatabase.m_vBmp_CharaExc[2].m_strName = "big";
        g_EdDatabase.m_vBmp_CharaExc[2].m_bGiant = 1;
        g_EdDatabase.m_vBmp_CharaExc[2].m_nGiantSize = 5;
        ASSERT_EQ(g_EdDatabase.SaveAll(), 1);
        for (int i = 0; i < 256; i++) m_SavedPalette[i] = g_ProjectPalette[i];
    }
    void TearDown() override
    {
        cDatabaseSheetTest::TearDown();
        for (int i = 0; i < 256; i++) g_ProjectPalette[i] = m_SavedPalette[i];
        g_vCharaExcSurface.clear();
        g_EdDatabase.SetDefault();
        g_EdCommonPalette.SetDefaultPalette();
    }

    void SelectRow(int nRow) { SelectRows({nRow}); }
    std::vector<std::string> Params() const
    {
        std::vector<std::string> v;
        for (uint16_t nId : g_anEffectParamBox) v.push_back(Text(nId));
        return v;
    }
    std::vector<bool> ParamsEnabled() const
    {
        std::vector<bool> v;
        for (uint16_t nId : g_anEffectParamBox) v.push_back(Enabled(nId));
        return v;
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> v;
        for (uint16_t nId : g_anEffectParamLabel) v.push_back(Text(nId));
        return v;
    }
    // The colour the swatch was last drawn in (its drawing surface, not the screen).
    COLORREF SwatchColor()
    {
        auto* lpPage = static_cast<cCharaEffectPage*>(m_lpSheet->m_alpPage[DB_CHARA_EFFECT]);
        cCtrlBitmap* lpSwatch = lpPage->Swatch();
        if (!lpSwatch || !lpSwatch->m_gsDraw.m_hDC) return CLR_INVALID;
        return GetPixel(lpSwatch->m_gsDraw.m_hDC, 5, 5);
    }

    BMPCOLOR m_SavedPalette[256] = {};
};

using Strings = std::vector<std::string>;

TEST_F(DbEffectPagesTest, SpecialBitmapFollowsTheChosenFileAndKeepsAHiddenSize)
{
    CreateDirectoryA("bmp", nullptr);
    CreateDirectoryA("bmp\\chara_sp", nullptr);
    WriteBmp8("bmp\\chara_sp\\Boss.bmp", 64, 32, {{0, 0, 0}, {200, 10, 10}},
              [](int x, int) { return static_cast<uint8_t>(x & 1); });
    Open(DB_BMP_CHARA_EXC);
    // Not a giant: the size is disabled and shows what the record holds.
    EXPECT_EQ(Text(1002), "small");
    EXPECT_FALSE(Enabled(1266));
    EXPECT_EQ(ComboText(1266), "×16");
    SelectRow(1);
    EXPECT_TRUE(Enabled(1266));
    EXPECT_EQ(ComboText(1266), "×25");

    // A new record: not a giant, size "×4".
    Click(1066);
    EXPECT_EQ(ComboText(1266), "×4");
    EXPECT_FALSE(Enabled(1266));

    SelectRow(0);
    cFileChoiceRecorder files;
    files.answers = {m_dir / "bmp\\chara_sp\\Boss.bmp"};
    Click(14390);
    EXPECT_FALSE(Enabled(1002));
    Click(1055);
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].folder, "bmp\\chara_sp\\");
    EXPECT_EQ(files.asked[0].title, "専用bmpの選択");
    EXPECT_EQ(files.asked[0].description, "BitmapFile ( *.bmp )");
    EXPECT_EQ(Text(1003), "bmp\\chara_sp\\Boss.bmp");
    EXPECT_EQ(Text(1002), "Boss");
    EXPECT_FALSE(Enabled(1002));
    // The name edit above read every control back: the disabled size kept its value.
    EXPECT_EQ(ComboText(1266), "×16");

    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_TRUE(m_hooks.boxes.empty());
    const cVector<cEdBmp_CharaExc>& list = g_EdDatabase.m_vBmp_CharaExc;
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[1].m_strName, "Boss");
    EXPECT_EQ(list[1].m_strPath, "bmp\\chara_sp\\Boss.bmp");
    EXPECT_EQ(list[1].m_bNameIsFile, 1);
    EXPECT_EQ(list[1].m_bGiant, 0);
    EXPECT_EQ(list[1].m_nGiantSize, 4);
    EXPECT_EQ(list[2].m_nGiantSize, 5);
    EXPECT_EQ(list[3].m_nGiantSize, 2);
    // The Editor's special bitmaps were rebuilt from the applied list: two per record.
    ASSERT_EQ(g_vCharaExcSurface.size(), 8u);
    EXPECT_NE(g_vCharaExcSurface[2]->m_lpBits, nullptr);
    EXPECT_EQ(g_vCharaExcSurface[4]->m_lpBits, nullptr);
}

TEST_F(DbEffectPagesTest, GiantSizeIsStoredOnlyAsChosen)
{
    Open(DB_BMP_CHARA_EXC);
    Click(14391);  // record 1 becomes a giant: its size is offered
    EXPECT_TRUE(Enabled(1266));
    Choose(1266, 1);
    EXPECT_EQ(ComboText(1266), "×9");
    Click(14391);
    EXPECT_FALSE(Enabled(1266));
    EXPECT_EQ(ComboText(1266), "×9");
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_EQ(g_EdDatabase.m_vBmp_CharaExc[1].m_bGiant, 0);
    EXPECT_EQ(g_EdDatabase.m_vBmp_CharaExc[1].m_nGiantSize, 3);
}

TEST_F(DbEffectPagesTest, BitmapThatCannotBeLoadedIsReportedAndTheFilesAreStillWritten)
{
    Open(DB_BMP_CHARA_EXC);
    SetText(1003, "bmp\\chara_sp\\None.bmp");
    // Every file is written anew by OK.
    for (const char* lpPath : g_lpDatabasePath) ASSERT_TRUE(DeleteFileA(lpPath)) << lpPath;
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentDatabaseWnd(), nullptr);
    ASSERT_EQ(m_hooks.boxes.size(), 2u);
    EXPECT_EQ(m_hooks.boxes[0].text, "bmp\\chara_sp\\None.bmp の読み込みに失敗！");
    EXPECT_EQ(m_hooks.boxes[1].text, "キャラの専用bmpの生成に失敗しました！");
    for (const char* lpPath : g_lpDatabasePath) EXPECT_TRUE(FileExists(lpPath)) << lpPath;
    cEdDatabase db;
    ASSERT_EQ(LoadListFile(db.m_vBmp_CharaExc, g_lpDatabasePath[DB_BMP_CHARA_EXC]), 1);
    EXPECT_EQ(db.m_vBmp_CharaExc[1].m_strPath, "bmp\\chara_sp\\None.bmp");
}

// Choosing a kind writes its defaults, gives the boxes its labels and ranges, and OK stores them.
TEST_F(DbEffectPagesTest, ChosenKindWritesItsDefaultsOnBothPages)
{
    struct CASE {
        int32_t nTab;
        int nRow;  // the kind chosen for record 1
        Strings params;
        Strings labels;
        int32_t nFourthMax;  // what a 9999 entered in the fourth box becomes
    };
    const Strings kSplitLabels = {"実行時間(1/10s)", "開始位置(dot)", "終了位置(dot)", "分割数", ""};
    const CASE kCases[] = {
        {DB_CHARA_EFFECT, 1, {"5", "0", "32", "4", "0"}, kSplitLabels, 16},
        {DB_SCR_EFFECT, 3, {"10", "0", "640", "15", "0"}, kSplitLabels, 240},
    };
    Open(DB_CHARA_EFFECT);
    for (const CASE& c : kCases) {
        Show(c.nTab);
        EXPECT_EQ(Params(), (Strings{"7", "3", "20", "0", "0"}));
        Choose(1040, c.nRow);
        EXPECT_EQ(Params(), c.params);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(ParamsEnabled(), (std::vector<bool>{true, true, true, true, false}));
        TypeText(1169, "9999");
        EXPECT_EQ(Text(1169), "9999");  // as typed until the box is left
        EnterText(1169, "9999");
        EXPECT_EQ(Text(1169), std::to_string(c.nFourthMax));
        SetText(1169, c.params[3].c_str());
        // Choosing the same kind again keeps what was typed.
        SetText(1160, "8");
        Choose(1040, c.nRow);
        EXPECT_EQ(Text(1160), "8");
        SetText(1160, c.params[0].c_str());
    }
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdKindEffect& chara = g_EdDatabase.m_vCharaEffect[1];
    EXPECT_EQ(chara.m_nKind, 2);
    EXPECT_EQ(std::vector<int32_t>(chara.m_anParam, chara.m_anParam + 5), (std::vector<int32_t>{5, 0, 32, 4, 0}));
    const cEdKindEffect& scr = g_EdDatabase.m_vScrEffect[1];
    EXPECT_EQ(scr.m_nKind, 4);
    EXPECT_EQ(std::vector<int32_t>(scr.m_anParam, scr.m_anParam + 5), (std::vector<int32_t>{10, 0, 640, 15, 0}));
}

// Another record shows its own parameters, also outside the ranges of the kind shown before, and
// an edit of its name keeps them.
TEST_F(DbEffectPagesTest, SelectedRecordKeepsItsOwnParameters)
{
    Open(DB_CHARA_EFFECT);
    Choose(1040, 1);  // record 1 becomes "分割（横）"
    SelectRow(1);
    EXPECT_EQ(ComboText(1040), "回転A");
    EXPECT_EQ(Params(), (Strings{"10", "5000", "1440", "0", "0"}));
    EXPECT_EQ(Text(1455).rfind("Direct3D有効時：回転Aと回転Bは同じ", 0), 0u) << Text(1455);
    SetText(1002, "renamed");
    SelectRow(0);
    EXPECT_EQ(Params(), (Strings{"5", "0", "32", "4", "0"}));
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdCharaEffect& two = g_EdDatabase.m_vCharaEffect[2];
    EXPECT_EQ(two.m_strName, "renamed");
    EXPECT_EQ(two.m_nKind, 7);
    EXPECT_EQ(std::vector<int32_t>(two.m_anParam, two.m_anParam + 5), (std::vector<int32_t>{10, 5000, 1440, 0, 0}));
}

TEST_F(DbEffectPagesTest, ColourChangeShowsItsPaletteColour)
{
    g_ProjectPalette[100] = {10, 20, 230, 0};
    g_ProjectPalette[120] = {240, 30, 40, 0};
    Open(DB_CHARA_EFFECT);
    EXPECT_FALSE(Visible(1185));
    SelectRow(2);
    EXPECT_EQ(ComboText(1040), "色変化");
    EXPECT_TRUE(Visible(1185));
    EXPECT_EQ(Text(1168), "色");
    EXPECT_EQ(SwatchColor(), RGB(230, 20, 10));
    SetText(1169, "120");
    EXPECT_EQ(SwatchColor(), RGB(40, 30, 240));
    SelectRow(0);
    EXPECT_FALSE(Visible(1185));
    // The screen effect page has no swatch.
    Show(DB_SCR_EFFECT);
    EXPECT_EQ(GetDlgItem(m_hPage, 1185), nullptr);
}

// Kinds without a row (0, and 40 beyond both tables): no row, no note, no labels, five disabled
// boxes, and the record keeps its kind and parameters when its name is edited.
TEST_F(DbEffectPagesTest, KindWithoutARowKeepsWhatTheRecordHolds)
{
    struct CASE {
        int32_t nTab;
        int nRow;
        int32_t nKind;
        std::vector<int32_t> params;
    };
    const CASE kCases[] = {
        {DB_CHARA_EFFECT, 3, 0, {1, 2, 3, 4, 5}},
        {DB_CHARA_EFFECT, 4, 40, {6, 7, 8, 9, 10}},
        {DB_SCR_EFFECT, 3, 0, {1, 2, 3, 4, 5}},
        {DB_SCR_EFFECT, 4, 40, {6, 7, 8, 9, 10}},
    };
    Open(DB_CHARA_EFFECT);
    for (const CASE& c : kCases) {
        Show(c.nTab);
        SelectRow(c.nRow);
        EXPECT_EQ(ComboRow(1040), -1) << c.nKind;
        EXPECT_EQ(Text(1455), "");
        EXPECT_EQ(Labels(), (Strings{"", "", "", "", ""}));
        EXPECT_EQ(ParamsEnabled(), (std::vector<bool>(5, false)));
        SetText(1002, "edited");
    }
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    for (const CASE& c : kCases) {
        const cEdKindEffect& effect = c.nTab == DB_CHARA_EFFECT
                                          ? static_cast<const cEdKindEffect&>(g_EdDatabase.m_vCharaEffect[c.nRow + 1])
                                          : g_EdDatabase.m_vScrEffect[c.nRow + 1];
        EXPECT_EQ(effect.m_strName, "edited");
        EXPECT_EQ(effect.m_nKind, c.nKind);
        EXPECT_EQ(std::vector<int32_t>(effect.m_anParam, effect.m_anParam + 5), c.params) << c.nKind;
    }
}

TEST_F(DbEffectPagesTest, BlurStartsOnlyAtStrengthOne)
{
    Open(DB_CHARA_EFFECT);
    Choose(1040, 15);
    EXPECT_EQ(ComboText(1040), "ぼかし");
    EXPECT_EQ(Params(), (Strings{"10", "1", "4", "0", "0"}));
    EnterText(1161, "3");
    EXPECT_EQ(Text(1161), "1");
    SetText(1162, "3");
    EXPECT_EQ(Text(1162), "3");
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    EXPECT_EQ(g_EdDatabase.m_vCharaEffect[1].m_anParam[1], 1);
    EXPECT_EQ(g_EdDatabase.m_vCharaEffect[1].m_anParam[2], 3);
}

}  // namespace
