/*
 * Checks how a click in a palette window turns an entry into the brush, and what the windows show
 * for that selection: status text, captions, popup items and visibility. The entry lists live in
 * the project globals and are reached through PaletteListsOf, where source 0 is the common palette
 * and 1 the stage's. Selection, brush and options are passed in as arguments, so the tests use the
 * fixture's own objects for them. SelectPaletteEntry records source and index and loads the brush;
 * PaletteStatusText then reads that selection back.
 */
#include "editor/shell/palette_select.h"

#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/palette_lists.h"
#include "tests/editor/shell/core/project_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The common palette with 9 entries of each kind, the open stage's palette with 4, and project
// options whose placing presets differ between the sources.
class PaletteSelectTest : public ::testing::Test {
protected:
    // The lists of 9 and 4 entries make indices 4 to 8 valid in the common palette only, which the
    // range tests rely on.
    void SetUp() override
    {
        // The lists are globals shared by the tests, so they are emptied before filling and again
        // in TearDown.
        ResetProjectGlobals();
        FillEntries(g_EdCommonPalette.m_vBlock, 9, "cb", 100);
        FillEntries(g_EdCommonPalette.m_vChara, 9, "cc", 100);
        FillEntries(g_EdCommonPalette.m_vItem, 9, "ci", 100);
        FillEntries(g_EdStage.m_vPalBlock, 4, "sb", 100);
        FillEntries(g_EdStage.m_vPalChara, 4, "sc", 100);
        FillEntries(g_EdStage.m_vPalItem, 4, "si", 100);
        for (int32_t k = 0; k < 3; k++) {
            m_options.m_nSrcCommonPut[k] = INHERIT_COMMON;
            m_options.m_nSrcStagePut[k] = INHERIT_STAGE;
            // The stage preset is cleared first so that group 2 is the only one set; the common
            // preset keeps its default flags.
            for (auto& flag : m_options.m_bbInheritStagePut[k]) flag = 0;
            m_options.m_bbInheritStagePut[k][2] = 1;
        }
        // A brush of 3 by 2 makes the drop to 1 by 1 visible when an entry is loaded.
        m_state.m_nBrushWidth = 3;
        m_state.m_nBrushHeight = 2;
    }
    void TearDown() override { ResetProjectGlobals(); }

    // googletest builds a new fixture for each test, so selection and brush start from their
    // defaults.
    cStageEditState m_state;
    cEdPrjOption m_options;
};

// Name and graphic must match the list entry, but source, parent and flags are compared with the
// placing preset: the brush inherits from the entry instead of repeating the entry's own
// inheritance.
template <class T>
void ExpectInheritingCopy(const T& brush, const T& entry, int32_t nSrc, int32_t nParent, const cInheritFlags& flags)
{
    EXPECT_EQ(brush.m_strName, entry.m_strName);
    EXPECT_EQ(brush.m_nGraphic, entry.m_nGraphic);
    EXPECT_EQ(brush.m_nInheritSrc, nSrc);
    EXPECT_EQ(brush.m_nParent, nParent);
    EXPECT_EQ(brush.m_bbInherit, flags);
}

TEST_F(PaletteSelectTest, CaptionsBySourceAndKind)
{
    EXPECT_STREQ(PaletteCaption(0, PALETTE_BLOCK), "[コモン]ブロックパレット");
    EXPECT_STREQ(PaletteCaption(0, PALETTE_CHARA), "[コモン]キャラパレット");
    EXPECT_STREQ(PaletteCaption(0, PALETTE_ITEM), "[コモン]アイテムパレット");
    EXPECT_STREQ(PaletteCaption(1, PALETTE_BLOCK), "[ステージ]ブロックパレット");
    EXPECT_STREQ(PaletteCaption(1, PALETTE_CHARA), "[ステージ]キャラパレット");
    EXPECT_STREQ(PaletteCaption(1, PALETTE_ITEM), "[ステージ]アイテムパレット");
    // An unknown source or kind gives an empty string, not a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(PaletteCaption(2, PALETTE_BLOCK), "");
    EXPECT_STREQ(PaletteCaption(0, 3), "");
}

TEST_F(PaletteSelectTest, ClickMakesTheBrushAnEntryInheritingByTheWindowsSource)
{
    for (int32_t nSource : {0, 1}) {
        const PALETTELISTS lists = PaletteListsOf(nSource);
        const int32_t nPreset = nSource == 0 ? PRESET_COMMON_PUT : PRESET_STAGE_PUT;
        const int32_t nSrc = nSource == 0 ? INHERIT_COMMON : INHERIT_STAGE;
        SCOPED_TRACE(testing::Message() << "source " << nSource);
        ASSERT_EQ(SelectPaletteEntry(m_state, lists, nSource, PALETTE_BLOCK, 3, m_options), 1);
        EXPECT_EQ(m_state.m_nSelSource, nSource);
        EXPECT_EQ(m_state.m_nSelIndex, 3);
        ExpectInheritingCopy(m_state.m_vBrushBlock[0], (*lists.lpBlocks)[3], nSrc, 3,
                             m_options.PresetFlags(nPreset, PALETTE_BLOCK));
        // Only the first pass starts from the 3 by 2 brush; by the second it is already 1 by 1.
        EXPECT_EQ(m_state.m_nBrushWidth, 1);
        EXPECT_EQ(m_state.m_nBrushHeight, 1);

        ASSERT_EQ(SelectPaletteEntry(m_state, lists, nSource, PALETTE_CHARA, 2, m_options), 1);
        ExpectInheritingCopy(m_state.m_vBrushChara[0], (*lists.lpCharas)[2], nSrc, 2,
                             m_options.PresetFlags(nPreset, PALETTE_CHARA));
        ASSERT_EQ(SelectPaletteEntry(m_state, lists, nSource, PALETTE_ITEM, 1, m_options), 1);
        ExpectInheritingCopy(m_state.m_vBrushItem[0], (*lists.lpItems)[1], nSrc, 1,
                             m_options.PresetFlags(nPreset, PALETTE_ITEM));
        // The text is built from the last selection, the item at index 1, as index, " : " and
        // name.
        EXPECT_EQ(PaletteStatusText(m_state, lists, nSource, PALETTE_ITEM), nSource == 0 ? "1 : ci1" : "1 : si1");
    }
    // the stage preset of this project inherits the graphic group only
    EXPECT_EQ(m_state.m_vBrushItem[0].m_bbInherit[2], 1);
    // The item brush still comes from source 1, the last pass of the loop, so these are the stage
    // flags.
    EXPECT_EQ(m_state.m_vBrushItem[0].m_bbInherit[0], 0);
}

TEST_F(PaletteSelectTest, PresetSourceOtherThanTheWindowsChecksThatPalette)
{
    // Entries of the common palette placed to inherit from the stage palette: common entry 6 has
    // no stage entry 6 to inherit from, so the brush is a plain copy.
    m_options.m_nSrcCommonPut[PALETTE_BLOCK] = INHERIT_STAGE;
    const PALETTELISTS lists = PaletteListsOf(0);
    // The click itself succeeds, since 6 is within the 9 common entries; only the inheritance is
    // dropped, as the stage list ends at index 3.
    ASSERT_EQ(SelectPaletteEntry(m_state, lists, 0, PALETTE_BLOCK, 6, m_options), 1);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_strName, "cb6");
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nInheritSrc, INHERIT_NONE);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nParent, 0);
}

TEST_F(PaletteSelectTest, ClickOutsideTheEntriesChangesNothing)
{
    const PALETTELISTS lists = PaletteListsOf(0);
    ASSERT_EQ(SelectPaletteEntry(m_state, lists, 0, PALETTE_BLOCK, 4, m_options), 1);
    const cEdBlock brush = m_state.m_vBrushBlock[0];
    // A width other than 1 would expose a refused click that still reset the brush size.
    m_state.m_nBrushWidth = 2;
    for (int32_t nIndex : {9, 15, 240, -1, -8}) {
        SCOPED_TRACE(nIndex);
        // For 9 the stage call takes 4 instead, so both lists are tried at the first index past
        // their end: 4 of 4 and 9 of 9. The stage calls also show that a refused click does not
        // switch the source.
        EXPECT_EQ(SelectPaletteEntry(m_state, PaletteListsOf(1), 1, PALETTE_BLOCK, nIndex == 9 ? 4 : nIndex, m_options),
                  0);
        EXPECT_EQ(SelectPaletteEntry(m_state, lists, 0, PALETTE_BLOCK, nIndex, m_options), 0);
        EXPECT_EQ(m_state.m_nSelSource, 0);
        EXPECT_EQ(m_state.m_nSelIndex, 4);
        EXPECT_TRUE(m_state.m_vBrushBlock[0] == brush);
        EXPECT_EQ(m_state.m_nBrushWidth, 2);
    }
}

TEST_F(PaletteSelectTest, LoadBrushWithoutOrPastTheSelection)
{
    const PALETTELISTS lists = PaletteListsOf(1);
    const cEdBlock before = m_state.m_vBrushBlock[0];
    m_state.m_nSelSource = 1;
    // Index -1 means no selection: the brush and its 3 by 2 size stay, and the status text is
    // empty.
    m_state.m_nSelIndex = -1;  // after a range pick-up
    LoadPaletteBrush(m_state, lists, PALETTE_BLOCK, m_options);
    EXPECT_TRUE(m_state.m_vBrushBlock[0] == before);
    EXPECT_EQ(m_state.m_nBrushWidth, 3);
    EXPECT_EQ(PaletteStatusText(m_state, lists, 1, PALETTE_BLOCK), "");

    // With the entry's own source set to none, the equality below shows that this fallback adds no
    // stage inheritance, unlike a click on entry 0 would under this preset.
    g_EdStage.m_vPalBlock[0].m_nInheritSrc = INHERIT_NONE;
    m_state.m_nSelIndex = 7;  // past the stage list's 4 entries: entry 0 as it is
    LoadPaletteBrush(m_state, lists, PALETTE_BLOCK, m_options);
    EXPECT_EQ(m_state.m_nSelIndex, 0);
    EXPECT_TRUE(m_state.m_vBrushBlock[0] == g_EdStage.m_vPalBlock[0]);
    EXPECT_EQ(m_state.m_nBrushWidth, 1);
    EXPECT_EQ(m_state.m_nBrushHeight, 1);
}

TEST_F(PaletteSelectTest, StatusTextOnlyInTheWindowOfTheSelection)
{
    const PALETTELISTS common = PaletteListsOf(0), stage = PaletteListsOf(1);
    ASSERT_EQ(SelectPaletteEntry(m_state, common, 0, PALETTE_BLOCK, 8, m_options), 1);
    EXPECT_EQ(PaletteStatusText(m_state, common, 0, PALETTE_BLOCK), "8 : cb8");
    EXPECT_EQ(PaletteStatusText(m_state, stage, 1, PALETTE_BLOCK), "");  // the twin
    // The index is set directly, without reloading the brush, to show that the text follows the
    // selection and not the brush.
    m_state.m_nSelIndex = 0;
    EXPECT_EQ(PaletteStatusText(m_state, common, 0, PALETTE_BLOCK), "0 : cb0");
    // 9 is one past the last common entry, so the text is empty rather than a read beyond the
    // list.
    m_state.m_nSelIndex = 9;
    EXPECT_EQ(PaletteStatusText(m_state, common, 0, PALETTE_BLOCK), "");
    EXPECT_EQ(PaletteEntryCount(common, PALETTE_CHARA), 9);
    EXPECT_EQ(PaletteEntryCount(stage, PALETTE_ITEM), 4);
    // A default PALETTELISTS, with no lists assigned, counts as empty.
    EXPECT_EQ(PaletteEntryCount(PALETTELISTS(), PALETTE_ITEM), 0);
}

TEST_F(PaletteSelectTest, PopupItemsByEntryAndClipboard)
{
    struct Case {
        int32_t nIndex, bClip, bCut;
        int32_t abEnabled[PALETTE_POPUP_ITEMS];  // edit, cut, copy, paste, insert copied, insert new,
                                                 // delete, append copied, append new
    };
    // Entry 0 allows only the appends, and appending the copy also needs a filled clipboard. After
    // a cut, paste is the one item that goes grey: compare the last two rows, where column four
    // changes from 1 to 0.
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {3, 0, 0, {1, 1, 1, 0, 0, 1, 1, 0, 1}},
        {3, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {3, 1, 1, {1, 1, 1, 0, 1, 1, 1, 1, 1}},
    };
    // These are in popup order, matching the columns of abEnabled, and not ascending: 40147, 40146
    // and 40145 run backwards.
    const int32_t anIds[PALETTE_POPUP_ITEMS] = {40141, 40142, 40143, 40144, 40147, 40146, 40145, 40151, 40152};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.nIndex << " clip " << c.bClip << " cut " << c.bCut);
        // Only the two flags are set, with no entry put in the clipboard; the item states must
        // follow from them and the index.
        m_state.m_bClipValid = c.bClip;
        m_state.m_bClipCut = c.bCut;
        PALETTEPOPUPITEM items[PALETTE_POPUP_ITEMS];
        PalettePopupStates(m_state, c.nIndex, items);
        for (int i = 0; i < PALETTE_POPUP_ITEMS; i++) {
            EXPECT_EQ(items[i].nId, anIds[i]);
            EXPECT_EQ(items[i].bEnabled, c.abEnabled[i]) << "item " << anIds[i];
        }
    }
}

TEST_F(PaletteSelectTest, PlacementRecordsAndVisibilityByLayerAndViewSwitch)
{
    const int32_t anPlace[2][3] = {{PLACE_COMMON_BLOCK, PLACE_COMMON_CHARA, PLACE_COMMON_ITEM},
                                   {PLACE_STAGE_BLOCK, PLACE_STAGE_CHARA, PLACE_STAGE_ITEM}};
    cEditConfig config;
    for (int32_t s = 0; s < 2; s++)
        for (int32_t k = 0; k < 3; k++) {
            EXPECT_EQ(PalettePlaceIndex(s, k), anPlace[s][k]);
            // Every window is switched on first, so each hidden one below has a single cause: its
            // switch, the layer or the closed stage.
            config.m_Place[anPlace[s][k]].m_bShown = 1;
        }
    config.m_Place[PLACE_STAGE_CHARA].m_bShown = 0;
    m_state.m_bStageOpen = 1;
    // The layer is compared with the window's kind, so it takes the same PALETTE_ values.
    m_state.m_nLayer = PALETTE_CHARA;
    EXPECT_TRUE(PaletteWndVisible(m_state, config, 0, PALETTE_CHARA));
    EXPECT_FALSE(PaletteWndVisible(m_state, config, 1, PALETTE_CHARA));  // its switch is off
    EXPECT_FALSE(PaletteWndVisible(m_state, config, 0, PALETTE_BLOCK));  // another layer
    EXPECT_FALSE(PaletteWndVisible(m_state, config, 1, PALETTE_ITEM));
    // Without an open stage even the common window hides, though its switch is on and its layer is
    // current.
    m_state.m_bStageOpen = 0;
    EXPECT_FALSE(PaletteWndVisible(m_state, config, 0, PALETTE_CHARA));
}

}  // namespace
