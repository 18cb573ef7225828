// The shot and summon dialogs' decisions without a window: the parameter set-up of patterns and
// movement types, the pattern's check boxes, the enable rules, new-command defaults, the preview
// cell and the palette rows.
#include "editor/commands/shot_rules.h"

#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/palette/inherit.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/editor/commands/cmd_rules_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// One parameter as a row must show it. An empty label marks a parameter the row does not use, and
// CheckTable then expects its control disabled.
struct PARAMROW {
    const char* lpLabel;
    int32_t nMin, nMax, nDefault;
};
// The position of a row in its table is the choice number passed to the decision functions, so the
// order matters as much as the contents.
struct TABLEROW {
    const char* lpChoice;
    PARAMROW params[3];
};
// With a range of 0 to 0 every value brought into it becomes 0, so an unused parameter passes the
// same checks as a used one and CheckTable needs no special case.
const PARAMROW kNone = {"", 0, 0, 0};

// The tables as the dialogs must show them, written out independently of the model's.
const TABLEROW kPatterns[] = {
    {"直進A", {{"間隔(hbl)", 0, 40, 0}, kNone, kNone}},
    {"直進B", {{"間隔(hbl)", 0, 40, 0}, kNone, kNone}},
    {"拡散", {{"角度", 0, 180, 30}, kNone, kNone}},
    {"落雷", {{"間隔(hbl)", 0, 40, 0}, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}}},
    {"爆発", {kNone, kNone, kNone}},
    {"包囲", {{"距離(hbl)", 0, 40, 6}, kNone, kNone}},
};
const PARAMROW kAim = {"軌道変更(hbl)", 0, 40, 0};
const PARAMROW kHomeStart = {"誘導開始(hbl)", 0, 40, 0};
// The default here is the maximum itself; the other used parameters default to something below
// theirs.
const PARAMROW kHomeEnd = {"誘導終了(hbl)", 0, 999, 999};
// The faction is the second parameter in row 2 but the third in rows 5 and 7, after the two homing
// distances, so its slot depends on the movement type.
const PARAMROW kFaction = {"対象勢力", 0, 7, 0};
const TABLEROW kMoveTypes[] = {
    {"直進", {kNone, kNone, kNone}},
    {"主人公を狙う", {kAim, kNone, kNone}},
    {"近いキャラを狙う", {kAim, kFaction, kNone}},
    {"ターゲットを狙う", {kAim, kNone, kNone}},
    {"主人公へ誘導", {kHomeStart, kHomeEnd, kNone}},
    {"近いキャラへ誘導（対象死亡時、誘導を無効化）", {kHomeStart, kHomeEnd, kFaction}},
    {"ターゲットへ誘導", {kHomeStart, kHomeEnd, kNone}},
    {"近いキャラへ誘導（対象死亡時、対象を変更）", {kHomeStart, kHomeEnd, kFaction}},
    {"ウェーブ", {{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}}},
    {"落下", {kAim, kNone, kNone}},
};

using DECIDEFN = SHOTPARAMDECISION (*)(int32_t, int32_t, const int32_t (&)[3]);

// For every row: the first set-up shows the row's labels and ranges and keeps the shown values
// brought into them (5000 to the maximum, -5000 to the minimum); a change from another row resets
// all three to the row's defaults; the same row again keeps them.
void CheckTable(const char* lpWhat, DECIDEFN pfnDecide, const TABLEROW* lpRows, int32_t nRows,
                const char* const* lpNames)
{
    for (int32_t r = 0; r < nRows; r++) {
        SCOPED_TRACE(std::string(lpWhat) + " " + lpRows[r].lpChoice);
        EXPECT_STREQ(lpNames[r], lpRows[r].lpChoice);
        // 5000 and -5000 lie outside every range in both tables, so a value brought into range
        // must land exactly on nMax or nMin.
        const int32_t nHigh[3] = {5000, 5000, 5000};
        const int32_t nLow[3] = {-5000, -5000, -5000};
        const SHOTPARAMDECISION first = pfnDecide(SHOT_PARAM_NOT_SET_UP, r, nHigh);
        const SHOTPARAMDECISION firstLow = pfnDecide(SHOT_PARAM_NOT_SET_UP, r, nLow);
        // The previous choice has to differ from r to count as a change, so row 0 comes from row 1
        // and the others come from row 0. Passing nHigh shows that the old values are dropped: 拡散
        // must give 30, not 180.
        const SHOTPARAMDECISION changed = pfnDecide(r == 0 ? 1 : 0, r, nHigh);
        // Keeping the values on an unchanged row still means bringing them into range: the column
        // count of 落雷 goes from -5000 to 1, its minimum.
        const SHOTPARAMDECISION same = pfnDecide(r, r, nLow);
        for (const SHOTPARAMDECISION* d : {&first, &firstLow, &changed, &same}) {
            EXPECT_TRUE(d->bValid);
            EXPECT_EQ(d->nRemembered, r);
        }
        for (int32_t i = 0; i < 3; i++) {
            SCOPED_TRACE(i);
            const PARAMROW& want = lpRows[r].params[i];
            EXPECT_EQ(first.params[i].strLabel, want.lpLabel);
            // The test looks at the first character of the label, so only the empty string of
            // kNone counts as unused.
            EXPECT_EQ(first.params[i].bEnabled, *want.lpLabel != 0);
            EXPECT_EQ(first.params[i].nMin, want.nMin);
            EXPECT_EQ(first.params[i].nMax, want.nMax);
            EXPECT_EQ(first.params[i].nValue, want.nMax);
            EXPECT_EQ(firstLow.params[i].nValue, want.nMin);
            EXPECT_EQ(changed.params[i].nValue, want.nDefault);
            EXPECT_EQ(changed.params[i].strLabel, want.lpLabel);
            EXPECT_EQ(same.params[i].nValue, want.nMin);
        }
    }
    // The name table needs an empty string after its last row; this reads the entry at index
    // nRows, so nRows must match the real length.
    EXPECT_EQ(lpNames[nRows][0], '\0') << "no row beyond the table";
}

TEST(ShotParamsTest, EveryPatternRowSetsUpItsLabelsRangesAndDefaults)
{
    // The 6 is the length of kPatterns and is not derived from it; a new pattern needs both a row
    // there and a new count here.
    CheckTable("pattern", DecidePatternParams, kPatterns, 6, ShotPatternNames);
}

TEST(ShotParamsTest, EveryMovementTypeRowSetsUpItsLabelsRangesAndDefaults)
{
    CheckTable("movement", DecideMoveTypeParams, kMoveTypes, 10, ShotMoveNames);
}

// The stored 落雷 5, 3, 2 survive opening; switching to 拡散 gives 30, 0, 0; a pattern of no row
// (no selection) changes nothing and keeps the remembered choice.
TEST(ShotParamsTest, OpeningKeepsStoredValuesAndOnlyARealChangeResets)
{
    const int32_t nStored[3] = {5, 3, 2};
    // Choice 3 is 落雷, and 5, 3, 2 fit its ranges of 0 to 40, 1 to 50 and 0 to 40, so nothing is
    // adjusted on opening.
    const SHOTPARAMDECISION open = DecidePatternParams(SHOT_PARAM_NOT_SET_UP, 3, nStored);
    EXPECT_EQ((std::vector<int32_t>{open.params[0].nValue, open.params[1].nValue, open.params[2].nValue}),
              (std::vector<int32_t>{5, 3, 2}));
    // The remembered choice of the first decision, 3, is handed to the next one; that is how the
    // function tells a real change from a set-up. Choice 2 uses one parameter, so the other two
    // fall to 0 and are disabled.
    const SHOTPARAMDECISION spread = DecidePatternParams(open.nRemembered, 2, nStored);
    EXPECT_EQ((std::vector<int32_t>{spread.params[0].nValue, spread.params[1].nValue, spread.params[2].nValue}),
              (std::vector<int32_t>{30, 0, 0}));
    EXPECT_EQ((std::vector<bool>{spread.params[0].bEnabled, spread.params[1].bEnabled, spread.params[2].bEnabled}),
              (std::vector<bool>{true, false, false}));
    // -1 is no selection, 6 is the first index after the six patterns and 255 is far beyond them.
    for (int32_t nChoice : {-1, 6, 255}) {
        const SHOTPARAMDECISION none = DecidePatternParams(3, nChoice, nStored);
        EXPECT_FALSE(none.bValid) << nChoice;
        EXPECT_EQ(none.nRemembered, 3) << nChoice;
    }
    EXPECT_FALSE(DecideMoveTypeParams(SHOT_PARAM_NOT_SET_UP, 10, nStored).bValid);
    // ウェーブ opened with stored 4, 4, 0 after another movement type resets to the same defaults.
    const int32_t nWave[3] = {70, 9, 300};
    // 70, 9 and 300 all lie inside the ranges of ウェーブ, so 4, 4, 0 can only come from the reset to
    // defaults and not from limiting the values.
    const SHOTPARAMDECISION wave = DecideMoveTypeParams(0, 8, nWave);
    EXPECT_EQ((std::vector<int32_t>{wave.params[0].nValue, wave.params[1].nValue, wave.params[2].nValue}),
              (std::vector<int32_t>{4, 4, 0}));
}

TEST(ShotParamsTest, ThePatternDecidesTheAimAndLaunchPositionChecks)
{
    // nMark is -1 where the aim check stays available and also for no selection. Where a pattern
    // disables the check, the mark is forced: 1 for patterns 3 and 5, 0 for pattern 4.
    struct CASE {
        int32_t nPattern;
        bool bAim;
        int32_t nMark;
        bool bShift;
    };
    const CASE cases[] = {{0, true, -1, true},  {1, true, -1, false}, {2, true, -1, true}, {3, false, 1, false},
                          {4, false, 0, false}, {5, false, 1, false}, {-1, false, -1, false}};
    for (const CASE& t : cases) {
        const SHOTAIMRULE r = ShotPatternAimRule(t.nPattern);
        EXPECT_EQ(r.bAimEnabled, t.bAim) << t.nPattern;
        EXPECT_EQ(r.nAimMark, t.nMark) << t.nPattern;
        EXPECT_EQ(r.bShiftByAngleEnabled, t.bShift) << t.nPattern;
    }
}

// Each switch enables exactly its controls; the obtained item's entry list follows the palette.
TEST(ShotRulesTest, EachSwitchEnablesItsControls)
{
    // pfnSet changes one field of the default values, and ids names the controls that field
    // governs. The lambdas capture nothing, which lets them convert to plain function pointers.
    struct CASE {
        const char* lpWhat;
        void (*pfnSet)(SHOTCTRLVALUES&);
        std::vector<uint16_t> ids;
        bool bEnabledBySet;
    };
    // The user faction case sets its flag to false because that rule runs the other way: the
    // faction list is enabled when the flag is off.
    const CASE cases[] = {
        {"user faction", [](SHOTCTRLVALUES& v) { v.bUserFaction = false; }, {IDC_SHOT_FACTION}, true},
        {"accel", [](SHOTCTRLVALUES& v) { v.bAccel = true; }, {IDC_SHOT_ACCEL, IDC_SHOT_ACCEL_PER_CLONE}, true},
        {"range", [](SHOTCTRLVALUES& v) { v.bRange = true; },
         {IDC_SHOT_RANGE, IDC_SHOT_RANGE_PER_CLONE, IDC_SHOT_NO_VANISH_AT_END}, true},
        {"lifetime", [](SHOTCTRLVALUES& v) { v.bLifetime = true; },
         {IDC_SHOT_LIFETIME, IDC_SHOT_LIFETIME_PER_CLONE}, true},
        {"vanish", [](SHOTCTRLVALUES& v) { v.bVanishOnShot = true; }, {IDC_SHOT_VANISH_VALUE}, true},
        {"common", [](SHOTCTRLVALUES& v) { v.nDropPalette = DROP_COMMON; }, {IDC_SHOT_DROP_ITEM}, true},
        {"stage", [](SHOTCTRLVALUES& v) { v.nDropPalette = DROP_STAGE; }, {IDC_SHOT_DROP_ITEM}, true},
        {"no row", [](SHOTCTRLVALUES& v) { v.nDropPalette = -1; }, {IDC_SHOT_DROP_ITEM}, false},
    };
    // The ten entries are the distinct ids named in the cases above, so a control added to the
    // rule fails this count until the test is extended.
    MOVECTRLSTATES base;
    ShotEnableRules(SHOTCTRLVALUES{}, base);
    EXPECT_EQ(base.mEnabled.size(), 10u);
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpWhat);
        SHOTCTRLVALUES v;
        t.pfnSet(v);
        MOVECTRLSTATES s;
        ShotEnableRules(v, s);
        // Walking the default state covers the controls a case does not name as well; they must
        // keep their default, which catches a switch that also affects a neighbour.
        for (const auto& e : base.mEnabled) {
            const bool bNamed = std::find(t.ids.begin(), t.ids.end(), e.first) != t.ids.end();
            EXPECT_EQ(EnabledState(s, e.first), bNamed ? int(t.bEnabledBySet) : int(e.second)) << e.first;
            if (bNamed) {
                EXPECT_FALSE(e.second) << "off by default: " << e.first;
            }
        }
    }
}

TEST(ShotRulesTest, TheSummonsEnableByModeLifetimeAndFactionSetting)
{
    const uint16_t kBlockIds[] = {IDC_SUMMON_PALETTE, IDC_SUMMON_ENTRY, IDC_SUMMON_FAIL_ON_PLAYER,
                                  IDC_SUMMON_FAIL_ON_ENEMY};
    // Only mode 1 disables the four block controls; 0 and 2 leave them enabled. The size check
    // below ensures that the block rule sets no other control.
    for (int32_t nMode : {0, 1, 2}) {
        SUMMONCTRLVALUES v;
        v.nBlockMode = nMode;
        MOVECTRLSTATES s;
        SummonEnableRules(CMD_SUMMON_BLOCK, v, s);
        for (uint16_t nId : kBlockIds) EXPECT_EQ(EnabledState(s, nId), nMode == 1 ? 0 : 1) << nMode << " " << nId;
        EXPECT_EQ(s.mEnabled.size(), 4u);
    }
    // Faction source 2 alone enables the faction list of a character summon; -1 stands for no row
    // chosen. An item summon has a single entry, its lifetime, so the faction setting has no
    // effect there.
    for (int32_t nSource : {0, 1, 2, -1}) {
        for (bool bLifetime : {false, true}) {
            SUMMONCTRLVALUES v;
            v.nFactionSource = nSource;
            v.bLifetime = bLifetime;
            MOVECTRLSTATES chara, item;
            SummonEnableRules(CMD_SUMMON_CHARA, v, chara);
            SummonEnableRules(CMD_SUMMON_ITEM, v, item);
            EXPECT_EQ(EnabledState(chara, IDC_SHOT_FACTION), nSource == 2 ? 1 : 0) << nSource;
            EXPECT_EQ(EnabledState(chara, IDC_SUMMON_LIFETIME), int(bLifetime));
            EXPECT_EQ(EnabledState(item, IDC_SUMMON_LIFETIME), int(bLifetime));
            EXPECT_EQ(item.mEnabled.size(), 1u);
        }
    }
}

// A command as the dialog has it before the defaults: an old record of its own and fields set to
// what no default writes.
cEdCommand OldCommand(int8_t nKind)
{
    // The time per clone and the parallel flag are values the shot defaults must leave alone,
    // while the time, the count and the power must not survive them.
    cEdCommand c;
    c.m_nKind = nKind;
    c.m_nTime = 55;
    c.m_nTimePerClone = 4;
    c.m_bParallel = 1;
    // The record has to exist before the two writes through m_spShot below.
    c.NewShot();
    c.m_spShot->m_nCount = 9;
    c.m_spShot->m_nPower = 777;
    return c;
}

TEST(ShotDefaultsTest, ANewShotGetsAFreshRecordWithItsValues)
{
    cEdCommand c = OldCommand(CMD_SHOT);
    // The old address is kept for comparison only and must not be dereferenced after the call,
    // since the old record may be gone by then.
    const cEdShot* lpOld = c.m_spShot.get();
    SetNewShotDefaults(c);
    ASSERT_TRUE(c.m_spShot);
    EXPECT_NE(c.m_spShot.get(), lpOld);
    const cEdShot& s = *c.m_spShot;
    // The time of 55 becomes 1, while the 4 and the parallel flag of 1 come through from
    // OldCommand unchanged.
    EXPECT_EQ((std::vector<int>{c.m_nTime, c.m_nAnime, c.m_nSound, c.m_nTimePerClone, c.m_bParallel}),
              (std::vector<int>{1, 1, 1, 4, 1}));
    EXPECT_EQ((std::vector<int>{s.m_nGraphic, s.m_nSpeed, s.m_nPower, s.m_bPassBlocks, s.m_nZ, s.m_nEffect}),
              (std::vector<int>{1, 20, 1, 1, 3, 1}));
    // The record's own defaults stay; what the shot does not set is the record's.
    EXPECT_EQ((std::vector<int>{s.m_bMirrorRotation, s.m_bMirrorX, s.m_bMirrorY, s.m_bUserFaction, s.m_nScale}),
              (std::vector<int>{1, 1, 0, 1, 1}));
    // The count was 9 in the old record; 0 shows that nothing was copied over from it.
    EXPECT_EQ((std::vector<int>{s.m_nCount, s.m_bPassCharas, s.m_nPattern, s.m_nMoveType}),
              (std::vector<int>{0, 0, 0, 0}));
}

TEST(ShotDefaultsTest, EachSummonGetsItsKindsValues)
{
    // The two lifetime columns are compared with m_bRange and m_nRange: a summon keeps its
    // lifetime in the range fields of the shot record.
    struct CASE {
        int8_t nKind;
        int nFailOnPlayer, nFailOnEnemy, nMirrorX, nZeroScore, nLifetimeOn, nLifetime;
    };
    const CASE cases[] = {{CMD_SUMMON_BLOCK, 0, 1, 1, 0, 0, 0},
                          {CMD_SUMMON_CHARA, 0, 0, 1, 1, 1, 100},
                          {CMD_SUMMON_ITEM, 0, 0, 1, 1, 1, 100}};
    for (const CASE& t : cases) {
        SCOPED_TRACE(int(t.nKind));
        cEdCommand c = OldCommand(t.nKind);
        // Set to 1 beforehand because every kind expects 0, so the check shows that the old flag
        // is not carried over.
        c.m_spShot->m_bFailOnPlayer = 1;
        const cEdShot* lpOld = c.m_spShot.get();
        SetNewSummonDefaults(c, t.nKind);
        ASSERT_TRUE(c.m_spShot);
        EXPECT_NE(c.m_spShot.get(), lpOld);
        const cEdShot& s = *c.m_spShot;
        EXPECT_EQ((std::vector<int>{c.m_nTime, c.m_nAnime, c.m_nSound, s.m_nSummonEntry, s.m_nSummonPalette}),
                  (std::vector<int>{1, 1, 1, 1, 0}));
        EXPECT_EQ((std::vector<int>{s.m_bFailOnPlayer, s.m_bFailOnEnemy, s.m_bMirrorX, s.m_bZeroScore, s.m_bRange,
                                    s.m_nRange}),
                  (std::vector<int>{t.nFailOnPlayer, t.nFailOnEnemy, t.nMirrorX, t.nZeroScore, t.nLifetimeOn,
                                    t.nLifetime}));
        EXPECT_EQ(s.m_nCount, 0);
    }
}

// 30 graphics a column, columns 32 dots apart; every number lands inside the 128 x 480 sheet.
TEST(ShotPreviewTest, TheCellOfAGraphicStaysInsideTheSheet)
{
    struct CASE {
        int32_t n, x, y;
    };
    // Graphic 40 is in column 40 / 30 = 1, so x is 32, and in row 40 % 30 = 10, so y is 160.
    // Numbers below 1 are treated as 1 and numbers above 119 as 119, the last cell.
    const CASE cases[] = {{1, 0, 16},   {29, 0, 464}, {30, 32, 0},  {31, 32, 16}, {40, 32, 160},
                          {119, 96, 464}, {120, 96, 464}, {0, 0, 16}, {-7, 0, 16}, {32767, 96, 464}};
    for (const CASE& t : cases) {
        const SHOTCELL c = ShotPreviewCell(t.n);
        EXPECT_EQ(c.x, t.x) << t.n;
        EXPECT_EQ(c.y, t.y) << t.n;
    }
    // The range runs past both limits. A cell is 16 dots square, so the lowest row at y 464 ends
    // exactly at the sheet height of 480.
    for (int32_t n = -2; n <= 200; n++) {
        const SHOTCELL c = ShotPreviewCell(n);
        EXPECT_TRUE(c.x >= 0 && c.x + 16 <= 128 && c.y >= 0 && c.y + 16 <= 480) << n;
    }
}

std::vector<std::string> Rows(const char* const* lpTable)
{
    std::vector<std::string> v;
    // Stops at a null pointer or at an empty string, so a table may end with either; an empty row
    // in the middle would cut the list short.
    for (const char* const* p = lpTable; *p && **p; p++) v.push_back(*p);
    return v;
}

TEST(ShotPaletteTest, FromTheCommonPaletteWindowNoStagePaletteIsOffered)
{
    using V = std::vector<std::string>;
    for (int32_t nMode : {0, 1, 3}) {
        EXPECT_EQ(Rows(DropPaletteRows(nMode)), (V{"なし", "コモンパレット", "ステージパレット"})) << nMode;
        EXPECT_EQ(Rows(SummonPaletteRows(nMode)), (V{"コモンパレット", "ステージパレット"})) << nMode;
    }
    EXPECT_EQ(Rows(DropPaletteRows(OPEN_FROM_COMMON_PALETTE)), (V{"なし", "コモンパレット"}));
    EXPECT_EQ(Rows(SummonPaletteRows(OPEN_FROM_COMMON_PALETTE)), (V{"コモンパレット"}));
    // The source number is what PaletteEntryRows takes: 0 for the common palette and 1 for the
    // stage. Both "なし" and no selection give -1, for which that function returns no rows.
    EXPECT_EQ(DropPaletteSource(DROP_NONE), -1);
    EXPECT_EQ(DropPaletteSource(DROP_COMMON), 0);
    EXPECT_EQ(DropPaletteSource(DROP_STAGE), 1);
    EXPECT_EQ(DropPaletteSource(-1), -1);
}

// A template because the block, character and item lists hold different types; each needs resize,
// indexing and an m_strName in its entries.
template <class L>
void NameList(L& list, std::initializer_list<const char*> names)
{
    list.resize(names.size());
    int32_t i = 0;
    for (const char* lpName : names) list[i++].m_strName = lpName;
}

// "001 name" from entry 1 on, the list of the kind in the palette the source names.
TEST(ShotPaletteTest, EntryRowsFollowTheKindAndThePalette)
{
    // Entry 0 has a name in every list so that a row made from it would show up. The stage's
    // character list holds nothing but entry 0 and must therefore give no rows.
    cEdPalette common;
    cEdStage stage;
    NameList(common.m_vBlock, {"b0", "壁"});
    NameList(common.m_vChara, {"c0", "敵", "雑魚"});
    NameList(common.m_vItem, {"i0", "薬"});
    NameList(stage.m_vPalBlock, {"sb0", "床", "岩"});
    NameList(stage.m_vPalChara, {"sc0"});
    NameList(stage.m_vPalItem, {"si0", "鍵", "扉", "金"});
    using V = std::vector<std::string>;
    struct CASE {
        int32_t nWhich, nSource;
        V rows;
    };
    const CASE cases[] = {
        {PALETTE_BLOCK, 0, {"001 壁"}},
        {PALETTE_CHARA, 0, {"001 敵", "002 雑魚"}},
        {PALETTE_ITEM, 0, {"001 薬"}},
        {PALETTE_BLOCK, 1, {"001 床", "002 岩"}},
        {PALETTE_CHARA, 1, {}},
        {PALETTE_ITEM, 1, {"001 鍵", "002 扉", "003 金"}},
        {PALETTE_ITEM, -1, {}},
        {PALETTE_ITEM, 2, {}},
    };
    for (const CASE& t : cases) {
        // The leftover row shows that the function clears its output first, including for sources
        // -1 and 2, where it adds nothing.
        std::vector<std::string> rows{"stale"};
        PaletteEntryRows(rows, t.nWhich, t.nSource, common, stage);
        EXPECT_EQ(rows, t.rows) << t.nWhich << "/" << t.nSource;
    }
}

}  // namespace
