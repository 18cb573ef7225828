// The effect pages' rules without a window: the kind rule of the character and screen effect pages
// over the effect vocabulary (rows, notes, labels, ranges, enables, defaults, the colour swatch and
// the last applied kind), and the effect page's lists against the stand-in list box (frame rows,
// "新規", "クリア", "挿入" and "削除" of the frames).
#include "editor/settings/db_effect_rules.h"
#include "editor/settings/db_page_rules.h"

#include "tests/editor/controls/core/fake_list_box.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Values = std::vector<int32_t>;

Values BoxValues(const EFFECTBOX* aBox)
{
    Values v;
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) v.push_back(aBox[i].nValue);
    return v;
}

std::string Enables(const EFFECTKINDVIEW& view)
{
    std::string str;
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) str += view.bEnabled[i] ? '1' : '0';
    return str;
}

std::string FirstLine(const char* lpText)
{
    const std::string str = lpText;
    return str.substr(0, str.find('\n'));
}

cEdCharaEffect CharaEffect(int32_t nKind, const Values& params)
{
    cEdCharaEffect e;
    e.m_nKind = nKind;
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) e.m_anParam[i] = params[static_cast<size_t>(i)];
    return e;
}

// The page shows a record when it opens: the boxes hold the record's values, then the rule runs
// with ranges and defaults (no kind applied yet, so no defaults are written).
void OpenOn(cEffectKindRule& rule, const EFFECTKINDTABLE& table, const cEdKindEffect& e, EFFECTBOX* aBox,
            EFFECTKINDVIEW& view)
{
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) aBox[i] = {EFFECT_WIDE_MIN, EFFECT_WIDE_MAX, e.m_anParam[i]};
    rule.Apply(table, EffectRowKind(table, EffectKindRow(table, e.m_nKind)), aBox,
               cEffectKindRule::SET_RANGES | cEffectKindRule::SET_DEFAULTS, view);
}

// The combo changed to a kind.
void ChooseKind(cEffectKindRule& rule, const EFFECTKINDTABLE& table, int32_t nKind, EFFECTBOX* aBox,
                EFFECTKINDVIEW& view)
{
    rule.Apply(table, nKind, aBox, cEffectKindRule::SET_RANGES | cEffectKindRule::SET_DEFAULTS, view);
}

TEST(EffectKindTable, RowsNotesAndLabelsNeverReadPastATable)
{
    struct {
        const char* lpWhat;
        const EFFECTKINDTABLE* lpTable;
        int32_t nKind;
        int32_t nRow;
        const char* lpName;  // the combo text of the row (null: no row)
        const char* lpNoteLine;
        const char* lpLabel1;
        const char* lpLabel4;
    } cases[] = {
        {"chara first", &g_CharaEffectKinds, 1, 0, "破裂", "Direct3D有効時：遅い", "実行時間(1/10s)", ""},
        {"chara 分割", &g_CharaEffectKinds, 2, 1, "分割（横）", "Direct3D有効時：", "実行時間(1/10s)", "分割数"},
        {"chara 点滅", &g_CharaEffectKinds, 6, 5, "点滅", "Direct3D有効時：速い", "実行時間(1/10s)", ""},
        {"chara 回転A", &g_CharaEffectKinds, 7, 6, "回転A", "Direct3D有効時：回転Aと回転Bは同じ", "実行時間(1/10s)", ""},
        {"chara 回転B", &g_CharaEffectKinds, 8, 7, "回転B", "Direct3D有効時：回転Aと回転Bは同じ", "実行時間(1/10s)", ""},
        {"chara 色変化", &g_CharaEffectKinds, 13, 12, "色変化", "Direct3D有効時：", "実行時間(1/10s)", "色"},
        {"chara last", &g_CharaEffectKinds, 16, 15, "ぼかし", "Direct3D有効時：遅い", "実行時間(1/10s)", ""},
        {"screen first", &g_ScrEffectKinds, 1, 0, "移動", "Direct3D有効時：", "実行時間(1/10s)", "終了座標X(dot)"},
        {"screen 点滅", &g_ScrEffectKinds, 8, 7, "点滅", "Direct3D有効時：速い", "実行時間(1/10s)", ""},
        {"screen last", &g_ScrEffectKinds, 13, 12, "モザイク", "Direct3D有効時：遅過ぎ", "実行時間(1/10s)", ""},
        // Kind 0 and the kinds outside a table: the empty row, no combo row, no note.
        {"chara 0", &g_CharaEffectKinds, 0, -1, nullptr, "", "", ""},
        {"chara past", &g_CharaEffectKinds, 17, -1, nullptr, "", "", ""},
        {"chara 40", &g_CharaEffectKinds, 40, -1, nullptr, "", "", ""},
        {"chara -1", &g_CharaEffectKinds, -1, -1, nullptr, "", "", ""},
        {"chara min", &g_CharaEffectKinds, INT32_MIN, -1, nullptr, "", "", ""},
        {"screen past", &g_ScrEffectKinds, 14, -1, nullptr, "", "", ""},
        {"screen max", &g_ScrEffectKinds, INT32_MAX, -1, nullptr, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        EXPECT_EQ(EffectKindRow(*c.lpTable, c.nKind), c.nRow);
        if (c.lpName) {
            EXPECT_STREQ(c.lpTable->lpNames[c.nRow], c.lpName);
            EXPECT_EQ(EffectRowKind(*c.lpTable, c.nRow), c.nKind);
        }
        EXPECT_EQ(FirstLine(EffectKindNote(*c.lpTable, c.nKind)), c.lpNoteLine);
        const EFFECTPARAM* lpParams = EffectKindParams(*c.lpTable, c.nKind);
        ASSERT_NE(lpParams, nullptr);
        EXPECT_STREQ(lpParams[0].lpCaption, c.lpLabel1);
        EXPECT_STREQ(lpParams[3].lpCaption, c.lpLabel4);
    }
    // The combo's rows back to kinds: no row, and rows the combo does not have, are kind 0.
    for (int32_t nRow : {-1, -2, static_cast<int>(CHARA_EFFECT_KIND_COUNT), 100})
        EXPECT_EQ(EffectRowKind(g_CharaEffectKinds, nRow), EFFECT_KIND_NONE) << nRow;
    EXPECT_EQ(EffectRowKind(g_ScrEffectKinds, SCR_EFFECT_KIND_COUNT), EFFECT_KIND_NONE);
    EXPECT_EQ(EffectRowKind(g_ScrEffectKinds, SCR_EFFECT_KIND_COUNT - 1), SCR_EFFECT_KIND_COUNT);
}

// Choosing another kind in the combo writes the new kind's defaults into all five boxes and gives
// them its ranges and enables; choosing the kind that is shown keeps the values.
TEST(EffectKindRule, ChoosingAnotherKindWritesItsDefaults)
{
    struct {
        const char* lpWhat;
        const EFFECTKINDTABLE* lpTable;
        int32_t nFrom;
        Values shown;
        int32_t nTo;
        Values want;
        std::string enables;
        int32_t nMin4, nMax4;  // the fourth box's range afterwards
    } cases[] = {
        {"破裂 to 分割（横）", &g_CharaEffectKinds, 1, {7, 3, 40, 0, 0}, 2, {5, 0, 32, 4, 0}, "11110", 2, 16},
        {"分割（横） to 破裂", &g_CharaEffectKinds, 2, {9, 1, 2, 16, 0}, 1, {5, 0, 32, 0, 0}, "11100", 0, 0},
        {"破裂 to レンズ", &g_CharaEffectKinds, 1, {7, 3, 40, 0, 0}, 12, {10, 100, 5, 0, 0}, "11111", -16, 16},
        {"円 to 色変化", &g_CharaEffectKinds, 10, {5, 32, 0, 0, 0}, 13, {10, 1, 1, 16, 0}, "11110", 16, 207},
        {"破裂 to 半透明", &g_CharaEffectKinds, 1, {7, 3, 40, 0, 0}, 14, {10, 9999, 0, 0, 0}, "11000", 0, 0},
        {"screen 移動 to 分割（縦）", &g_ScrEffectKinds, 1, {10, -5, 6, 7, -8}, 5, {10, 0, 480, 20, 0}, "11110", 2, 320},
        {"screen 円 to レンズ", &g_ScrEffectKinds, 10, {10, 640, 0, 0, 0}, 12, {10, 1500, 5, 0, 0}, "11111", -320, 320},
        // The same kind again: the record's values stay.
        {"分割（横） again", &g_CharaEffectKinds, 2, {7, 3, 40, 9, 0}, 2, {7, 3, 40, 9, 0}, "11110", 2, 16},
        // To a kind without a row (the combo shows none): every box unused and 0.
        {"破裂 to none", &g_CharaEffectKinds, 1, {7, 3, 40, 0, 0}, 0, {0, 0, 0, 0, 0}, "00000", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEffectKindRule rule;
        EFFECTBOX aBox[EFFECT_PARAM_COUNT];
        EFFECTKINDVIEW view;
        OpenOn(rule, *c.lpTable, CharaEffect(c.nFrom, c.shown), aBox, view);
        EXPECT_EQ(BoxValues(aBox), c.shown) << "opening writes no defaults";
        EXPECT_EQ(rule.LastKind(), c.nFrom);
        ChooseKind(rule, *c.lpTable, c.nTo, aBox, view);
        EXPECT_EQ(BoxValues(aBox), c.want);
        EXPECT_EQ(Enables(view), c.enables);
        EXPECT_EQ(aBox[3].nMin, c.nMin4);
        EXPECT_EQ(aBox[3].nMax, c.nMax4);
        EXPECT_EQ(rule.LastKind(), c.nTo);
        const EFFECTPARAM* lpParams = EffectKindParams(*c.lpTable, c.nTo);
        for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
            EXPECT_STREQ(view.lpLabel[i], lpParams[i].lpCaption) << i;
            EXPECT_EQ(aBox[i].nMin, lpParams[i].nMin) << i;
            EXPECT_EQ(aBox[i].nMax, lpParams[i].nMax) << i;
        }
    }
}

// Another record becoming current keeps its own parameters, also where they lie outside the ranges
// of the kind shown before; its kind becomes the applied one, so choosing it again keeps them,
// while choosing another kind writes that kind's defaults.
TEST(EffectKindRule, SelectingAnotherRecordKeepsItsParameters)
{
    cEffectKindRule rule;
    EFFECTBOX aBox[EFFECT_PARAM_COUNT];
    EFFECTKINDVIEW view;
    // Shown first: a "円" record (radii 0..32).
    OpenOn(rule, g_CharaEffectKinds, CharaEffect(10, {5, 32, 0, 0, 0}), aBox, view);
    ASSERT_EQ(aBox[2].nMax, 32);
    // Then a "回転A" record whose end angle is far beyond the previous range.
    const cEdCharaEffect rotate = CharaEffect(7, {30, 90, 1440, 0, 0});
    rule.ShowRecord(g_CharaEffectKinds, rotate, aBox, view);
    EXPECT_EQ(BoxValues(aBox), (Values{30, 90, 1440, 0, 0}));
    EXPECT_EQ(aBox[2].nMax, 9999);
    EXPECT_EQ(Enables(view), "11100");
    EXPECT_EQ(FirstLine(view.lpNote), "Direct3D有効時：回転Aと回転Bは同じ");
    EXPECT_EQ(rule.LastKind(), 7);
    // Choosing the kind the record already has changes nothing.
    ChooseKind(rule, g_CharaEffectKinds, 7, aBox, view);
    EXPECT_EQ(BoxValues(aBox), (Values{30, 90, 1440, 0, 0}));
    // Choosing "回転B" writes its defaults.
    ChooseKind(rule, g_CharaEffectKinds, 8, aBox, view);
    EXPECT_EQ(BoxValues(aBox), (Values{10, 0, 1440, 0, 0}));
    // Back to a record of the first kind: its values as stored, the applied kind follows.
    rule.ShowRecord(g_CharaEffectKinds, CharaEffect(10, {4, 20, 3, 0, 0}), aBox, view);
    EXPECT_EQ(BoxValues(aBox), (Values{4, 20, 3, 0, 0}));
    EXPECT_EQ(rule.LastKind(), 10);
    // Values beyond any box are held at the widest range before the kind's own.
    rule.ShowRecord(g_CharaEffectKinds, CharaEffect(7, {100000, -100000, 5, 0, 0}), aBox, view);
    EXPECT_EQ(BoxValues(aBox), (Values{9999, 0, 5, 0, 0}));
}

// A record of kind 0 or of a kind the table lacks (read from a file) shows no combo row, no note,
// five disabled unlabelled boxes and no swatch; the kind applied is 0, so choosing a real kind
// afterwards writes its defaults.
TEST(EffectKindRule, KindsWithoutARowShowNothing)
{
    struct {
        const EFFECTKINDTABLE* lpTable;
        int32_t nKind;
    } cases[] = {{&g_CharaEffectKinds, 0}, {&g_CharaEffectKinds, 40}, {&g_CharaEffectKinds, 17},
                 {&g_ScrEffectKinds, 0},   {&g_ScrEffectKinds, 40},   {&g_ScrEffectKinds, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        cEffectKindRule rule;
        EFFECTBOX aBox[EFFECT_PARAM_COUNT];
        EFFECTKINDVIEW view;
        rule.ShowRecord(*c.lpTable, CharaEffect(c.nKind, {7, 8, 9, 10, 11}), aBox, view);
        EXPECT_EQ(EffectKindRow(*c.lpTable, c.nKind), -1);
        EXPECT_STREQ(view.lpNote, "");
        EXPECT_EQ(Enables(view), "00000");
        for (int i = 0; i < EFFECT_PARAM_COUNT; i++) EXPECT_STREQ(view.lpLabel[i], "") << i;
        EXPECT_EQ(view.bShowSwatch, 0);
        EXPECT_EQ(rule.LastKind(), EFFECT_KIND_NONE);
        ChooseKind(rule, *c.lpTable, 1, aBox, view);
        EXPECT_EQ(aBox[0].nValue, EffectKindParams(*c.lpTable, 1)[0].nDefault);
    }
}

// "ぼかし" allows only 1 as its start strength; its end strength 1..4.
TEST(EffectKindRule, BlurStartStrengthIsOnlyOne)
{
    for (int32_t nShown : {0, 1, 2, 4, 16, -5}) {
        SCOPED_TRACE(nShown);
        cEffectKindRule rule;
        EFFECTBOX aBox[EFFECT_PARAM_COUNT];
        EFFECTKINDVIEW view;
        OpenOn(rule, g_CharaEffectKinds, CharaEffect(16, {10, nShown, nShown, 0, 0}), aBox, view);
        EXPECT_EQ(aBox[1].nMin, 1);
        EXPECT_EQ(aBox[1].nMax, 1);
        EXPECT_EQ(aBox[1].nValue, 1);
        EXPECT_EQ(aBox[2].nMin, 1);
        EXPECT_EQ(aBox[2].nMax, 4);
        EXPECT_EQ(aBox[2].nValue, nShown < 1 ? 1 : (nShown > 4 ? 4 : nShown));
    }
}

// The swatch shows only on the character effect page for "色変化", in the colour its "色" box shows
// (brought into 16..207); every other kind, and the screen effect page, hides it.
TEST(EffectKindRule, SwatchOnlyForColourChange)
{
    struct {
        const EFFECTKINDTABLE* lpTable;
        int32_t nKind;
        int32_t nColor;
        int32_t bShow;
        int32_t nWant;
    } cases[] = {
        {&g_CharaEffectKinds, 13, 100, 1, 100}, {&g_CharaEffectKinds, 13, 16, 1, 16},
        {&g_CharaEffectKinds, 13, 300, 1, 207}, {&g_CharaEffectKinds, 13, 0, 1, 16},
        {&g_CharaEffectKinds, 12, 100, 0, 0},   {&g_CharaEffectKinds, 14, 100, 0, 0},
        {&g_CharaEffectKinds, 0, 100, 0, 0},    {&g_ScrEffectKinds, 13, 100, 0, 0},
        {&g_ScrEffectKinds, 12, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nKind << " " << c.nColor);
        cEffectKindRule rule;
        EFFECTBOX aBox[EFFECT_PARAM_COUNT];
        EFFECTKINDVIEW view;
        rule.ShowRecord(*c.lpTable, CharaEffect(c.nKind, {10, 1, 1, c.nColor, 0}), aBox, view);
        EXPECT_EQ(view.bShowSwatch, c.bShow);
        if (c.bShow) {
            EXPECT_EQ(view.nSwatchColor, c.nWant);
        }
    }
    // Choosing "色変化" from another kind shows the swatch in its default colour.
    cEffectKindRule rule;
    EFFECTBOX aBox[EFFECT_PARAM_COUNT];
    EFFECTKINDVIEW view;
    rule.ShowRecord(g_CharaEffectKinds, CharaEffect(12, {10, 50, 50, 8, 8}), aBox, view);
    ChooseKind(rule, g_CharaEffectKinds, 13, aBox, view);
    EXPECT_EQ(view.bShowSwatch, 1);
    EXPECT_EQ(view.nSwatchColor, 16);
}

std::vector<std::string> FrameRows(std::initializer_list<std::pair<int32_t, int32_t>> frames)
{
    std::vector<std::string> v;
    for (const auto& f : frames) {
        cEdEffectFrame frame;
        frame.m_nFrame = f.first;
        frame.m_nTime = f.second;
        std::string str;
        FormatEffectFrameRow(str, 0, frame);
        v.push_back(str);
    }
    return v;
}

TEST(EffectFrameList, RowsShowCellThenTime)
{
    EXPECT_EQ(FrameRows({{0, 1}, {5, 10}, {640, 999}, {-3, 0}}),
              (std::vector<std::string>{"0-1", "5-10", "640-999", "-3-0"}));
}

// A new effect has no frames: the frame list shows the append row alone, and an insertion adds the
// default frame "0-1". Deleting with every frame selected keeps one (then refuses, beeping); the
// list accepts 99 frames and refuses the 100th.
TEST(EffectFrameList, InsertDeleteAndLimits)
{
    cHookRecorder hooks;
    cEdEffect effect;
    ASSERT_TRUE(effect.m_vFrame.empty());
    cFakeBoxList<cEdEffectFrame> list;
    LISTDATA<cEdEffectFrame> data{};
    SetEffectFrameListData(data, &effect.m_vFrame);
    EXPECT_EQ(data.nId, IDC_EFFECT_FRAME_LIST);
    list.Open(data);
    ASSERT_EQ(list.m_Box.m_vRows.size(), 1u) << "the append row alone";
    list.ResetSel(0, false);
    ASSERT_EQ(list.Insert(), 1);
    ASSERT_EQ(effect.m_vFrame.Count(), 1);
    EXPECT_EQ(list.m_Box.m_vRows[0], "0-1");
    // Three more frames, all selected, then "削除".
    for (int i = 0; i < 3; i++) ASSERT_EQ(list.Insert(), 1);
    ASSERT_EQ(effect.m_vFrame.Count(), 4);
    list.FillList();
    list.ResetSel(0, false);
    for (int nRow = 1; nRow < 4; nRow++) list.SetCurSel(nRow, false);
    EXPECT_EQ(list.Delete(-1, false), 1);
    EXPECT_EQ(effect.m_vFrame.Count(), 1);
    EXPECT_EQ(hooks.nBeeps, 0);
    EXPECT_EQ(list.Delete(-1, false), 0);
    EXPECT_EQ(effect.m_vFrame.Count(), 1);
    EXPECT_EQ(hooks.nBeeps, 1);
    // Up to 99 frames.
    while (effect.m_vFrame.Count() < EFFECT_FRAME_MAX) ASSERT_EQ(list.Insert(), 1);
    EXPECT_EQ(list.Insert(), 0);
    EXPECT_EQ(effect.m_vFrame.Count(), EFFECT_FRAME_MAX);
    EXPECT_EQ(hooks.nBeeps, 2);
}

// The effect page's record list: "新規" appends 32 x 32 with no frames and nothing allowed; "クリア"
// on the selected records empties name and path, clears both flags and sets 32 x 32, but keeps each
// record's frames; records not selected stay.
TEST(EffectRecordList, NewAndClearValues)
{
    cHookRecorder hooks;
    const DBPAGEINFO* lpInfo = FindDbPageInfo(4);
    ASSERT_NE(lpInfo, nullptr);
    cVector<cEdEffect> work;
    PadDbList(work, *lpInfo);
    for (int i = 0; i < 2; i++) {
        cEdEffect e;
        e.m_strName = "fx" + std::to_string(i);
        e.m_strPath = "bmp\\effect\\fx" + std::to_string(i) + ".bmp";
        e.m_bNameIsFile = 1;
        e.m_bAllowGiant = 1;
        e.m_nWidth = 48 + i;
        e.m_nHeight = 16;
        e.m_vFrame.resize(2 + i);
        e.m_vFrame[0].m_nFrame = 3;
        work.push_back(e);
    }
    const cVector<cEdEffect> before = work;
    cEdEffect buffer;
    cFakeBoxList<cEdEffect> list;
    LISTDATA<cEdEffect> data{};
    data.Set(lpInfo->nListId, nullptr, &work, &buffer, 1, DbRecordRowText<cEdEffect>, 1, lpInfo->nMinCount,
             lpInfo->nMaxCount, lpInfo->nFirstShown, 1, 0);
    list.Open(data);
    // Row 0 shows record 1 (a padded default); rows 1 and 2 records 2 and 3. Clear rows 1 and 2
    // with the caret on 2.
    ASSERT_EQ(work.Count(), 4);
    work[1].m_strName = "kept";
    list.FillList();
    list.ResetSel(1, true);
    list.SetCurSel(2, true);
    ASSERT_EQ(list.Clear(), 1);
    for (int nRec : {2, 3}) {
        SCOPED_TRACE(nRec);
        const cEdEffect& e = work[nRec];
        EXPECT_EQ(e.m_strName, "");
        EXPECT_EQ(e.m_strPath, "");
        EXPECT_EQ(e.m_bNameIsFile, 0);
        EXPECT_EQ(e.m_bAllowGiant, 0);
        EXPECT_EQ(e.m_nWidth, 32);
        EXPECT_EQ(e.m_nHeight, 32);
        EXPECT_TRUE(e.m_vFrame == before[nRec].m_vFrame);
    }
    EXPECT_EQ(work[1].m_strName, "kept");
    EXPECT_TRUE(buffer == work[3]) << "the caret record is in the buffer";
    // "新規": one more record at the end, the defaults of a new effect.
    ASSERT_EQ(list.New(), 1);
    ASSERT_EQ(work.Count(), before.Count() + 1);
    const cEdEffect& added = work[work.Count() - 1];
    EXPECT_EQ(added.m_nWidth, 32);
    EXPECT_EQ(added.m_nHeight, 32);
    EXPECT_EQ(added.m_bAllowGiant, 0);
    EXPECT_TRUE(added.m_vFrame.empty());
    EXPECT_TRUE(buffer == added);
    EXPECT_EQ(hooks.nBeeps, 0);
}

}  // namespace
