// The inheritance defaults page's bindings without a window: the one id table of the 183 check
// boxes walked over the nine flag vectors in their order, and the nine source combos.
#include "editor/settings/prj_inherit_table.h"

#include "model/palette/inherit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the table in two passes: the raw ids first, then the bindings made from them, which must
// follow the same order entry by entry. A box moved in the table without its flag shows up in the
// second pass.
TEST(PrjInheritTable, TheIdTableHoldsEachBoxOnceAndEndsAfterTheLastVector)
{
    std::set<int32_t> ids;
    for (int32_t i = 0; i < PRJ_INHERIT_CHECK_COUNT; i++) {
        // A positive id in each of these places also means the -1 marker cannot turn up early and
        // cut short a walk that stops at it.
        EXPECT_GT(PrjInheritCheckIds[i], 0) << i;
        ids.insert(PrjInheritCheckIds[i]);
    }
    // The set drops duplicates, so a repeated id makes it smaller than the count.
    EXPECT_EQ(ids.size(), size_t{PRJ_INHERIT_CHECK_COUNT});
    // This reads one place past the last box, so the table must hold one entry more than there are
    // boxes.
    EXPECT_EQ(PrjInheritCheckIds[PRJ_INHERIT_CHECK_COUNT], -1);

    cEdPrjOption option;
    const std::vector<PRJINHERITCHECK> checks = BindPrjInheritChecks(option);
    // Fatal on a mismatch, because the loop below indexes the bindings without a bounds check of
    // its own.
    ASSERT_EQ(checks.size(), size_t{PRJ_INHERIT_CHECK_COUNT});
    // Vector order: kind by kind, within a kind "ステージ", "コモン→配置", "ステージ→配置", each
    // vector's flags from 0; the boxes follow the table.
    const int32_t kGroups[3] = {11, 37, 13};
    // n runs on across all three loops: 3 * (11 + 37 + 13) = 183. Kind 1, preset 2, flag 5 is
    // entry 3 * 11 + 2 * 37 + 5 = 112.
    size_t n = 0;
    for (int32_t nKind = 0; nKind < 3; nKind++)
        for (int32_t nPreset = 0; nPreset < 3; nPreset++)
            for (int32_t nFlag = 0; nFlag < kGroups[nKind]; nFlag++, n++) {
                SCOPED_TRACE(n);
                EXPECT_EQ(checks[n].nId, PrjInheritCheckIds[n]);
                EXPECT_EQ(checks[n].nKind, nKind);
                EXPECT_EQ(checks[n].nPreset, nPreset);
                EXPECT_EQ(checks[n].nFlag, nFlag);
                // Compares addresses, not values: the binding must point into this option record,
                // since a pointer to a copy would hold an equal flag and still lose the edit.
                EXPECT_EQ(checks[n].lpFlag, &(*PresetFlagsOf(option, nPreset, nKind))[nFlag]);
            }
}

// Rows of the page as the author reads them: the box of each column of a row binds that row's
// flag of the column's vector.
TEST(PrjInheritTable, BoxesOfSampleRowsBindTheirFlags)
{
    struct ROW {
        int32_t nKind, nFlag;
        uint16_t anId[3];  // "ステージ", "コモン→配置", "ステージ→配置"
    };
    // The ids do not rise with the flag or the column, so they are written out rather than
    // computed. The last flag of each kind (10, 36 and 12) is among the samples.
    const ROW kRows[] = {
        {PALETTE_BLOCK, 0, {1257, 1307, 1188}},  {PALETTE_BLOCK, 9, {11301, 1328, 11300}},
        {PALETTE_BLOCK, 10, {1366, 1367, 1365}}, {PALETTE_CHARA, 0, {1268, 1330, 1197}},
        {PALETTE_CHARA, 19, {1287, 1349, 1216}}, {PALETTE_CHARA, 20, {1288, 1316, 1217}},
        {PALETTE_CHARA, 32, {1301, 1329, 1300}}, {PALETTE_CHARA, 35, {1371, 1374, 1372}},
        {PALETTE_CHARA, 36, {1375, 1376, 1377}}, {PALETTE_ITEM, 0, {1229, 1350, 1242}},
        {PALETTE_ITEM, 1, {1243, 1351, 1231}},   {PALETTE_ITEM, 12, {1363, 1364, 1362}},
    };
    cEdPrjOption option;
    const std::vector<PRJINHERITCHECK> checks = BindPrjInheritChecks(option);
    for (const ROW& row : kRows) {
        for (int32_t nPreset = 0; nPreset < 3; nPreset++) {
            SCOPED_TRACE(std::to_string(row.anId[nPreset]));
            const PRJINHERITCHECK* lpCheck = nullptr;
            // The search does not stop at a match; it relies on each id occurring once, as the
            // first test checks.
            for (const PRJINHERITCHECK& c : checks)
                if (c.nId == row.anId[nPreset]) lpCheck = &c;
            ASSERT_NE(lpCheck, nullptr);
            EXPECT_EQ(lpCheck->nKind, row.nKind);
            EXPECT_EQ(lpCheck->nPreset, nPreset);
            EXPECT_EQ(lpCheck->nFlag, row.nFlag);
            // Setting the bound flag changes exactly that flag of the record.
            cInheritFlags before[3][3];
            // Taken anew for each box, so the comparison below sees only the flip that follows.
            for (int32_t k = 0; k < 3; k++)
                for (int32_t p = 0; p < 3; p++) before[k][p] = *PresetFlagsOf(option, p, k);
            *lpCheck->lpFlag = static_cast<uint8_t>(!*lpCheck->lpFlag);
            for (int32_t k = 0; k < 3; k++)
                for (int32_t p = 0; p < 3; p++) {
                    const cInheritFlags& now = *PresetFlagsOf(option, p, k);
                    const cInheritFlags& was = before[k][p];
                    // Both sides are booleans: a flag must differ when kind, preset and index all
                    // match the box, and must be equal otherwise. This catches a missed write as
                    // well as a stray one.
                    for (int32_t i = 0; i < now.Count(); i++)
                        EXPECT_EQ(now[i] != was[i], k == row.nKind && p == nPreset && i == row.nFlag)
                            << k << " " << p << " " << i;
                }
            *lpCheck->lpFlag = static_cast<uint8_t>(!*lpCheck->lpFlag);
        }
    }
}

TEST(PrjInheritTable, TheCombosBindTheSourcesWithTheirPaletteValue)
{
    cEdPrjOption option;
    // Collects addresses, so two combos bound to the same source would count once and miss the
    // nine expected at the end.
    std::set<int32_t*> sources;
    for (const PRJINHERITCOMBO& combo : PrjInheritCombos) {
        SCOPED_TRACE(combo.nId);
        int32_t* lpSource = PresetSourceOf(option, combo.nPreset, combo.nKind);
        ASSERT_NE(lpSource, nullptr);
        sources.insert(lpSource);
        EXPECT_EQ(*lpSource, option.PresetSource(combo.nPreset, combo.nKind));
        const char* const* lpNames = PrjInheritSourceNames(combo.nPreset);
        EXPECT_STREQ(lpNames[0], "継承しない");
        EXPECT_STREQ(lpNames[1], combo.nPreset == PRESET_STAGE_PUT ? "ステージパレット" : "コモンパレット");
        EXPECT_STREQ(lpNames[2], "");
        // The palette is row 1 for each combo, but its value is 2 for PRESET_STAGE_PUT and 1 for
        // the others, so a row number cannot stand in for the value.
        EXPECT_EQ(PrjInheritPaletteSource(combo.nPreset), combo.nPreset == PRESET_STAGE_PUT ? 2 : 1);
    }
    EXPECT_EQ(sources.size(), 9u);
    EXPECT_EQ(PrjInheritCombos[0].nId, 1255);
    EXPECT_EQ(PrjInheritCombos[5].nId, 1267);
    EXPECT_EQ(PrjInheritCombos[8].nId, 1254);
    // The preset comes before the kind in both calls. Each index is tried at 3, one past its last
    // valid value, and must give null.
    EXPECT_EQ(PresetFlagsOf(option, 3, 0), nullptr);
    EXPECT_EQ(PresetSourceOf(option, 0, 3), nullptr);
}

}  // namespace
