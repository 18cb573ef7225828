// The effect, character effect, screen effect, picture, screen colour and background commands
// without a window: the enable rules over what the controls show, the parameters their controls
// bind, the database rows, the values a new command starts with and the parallel flag the effect
// and the picture take from their pause.
#include "editor/commands/screen_rules.h"

#include "model/database/database.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "tests/editor/commands/cmd_rules_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The mark a rule gives a check box: 1 ticked, 0 cleared, -1 left as it is.
int MarkState(const MOVECTRLSTATES& s, uint16_t nId)
{
    if (s.sTicked.count(nId)) return s.sCleared.count(nId) ? 99 : 1;
    return s.sCleared.count(nId) ? 0 : -1;
}

// A command of the kind with its parameters sized to the kind, each holding 7, time 25, not parallel.
cEdCommand SizedScreenCommand(int8_t nOwner, int8_t nKind)
{
    cEdCommand c;
    c.m_nOwner = nOwner;
    c.m_nKind = nKind;
    c.m_ParamList.resize(c.KindParamCount(), 7);
    c.m_nTime = 25;
    c.m_bParallel = 0;
    return c;
}

// エフェクトの実行: "エフェクトの消去" disables all but the list; the place only for rows 3 and 4.
TEST(ScreenRulesTest, TheEffectsRuleFollowsTheEntryAndThePosition)
{
    const uint16_t ids[] = {IDC_SCREEN_CMD_POSITION, IDC_SCREEN_CMD_X,     IDC_SCREEN_CMD_Y,   IDC_SCREEN_CMD_SHIFT_X,
                            IDC_SCREEN_CMD_SHIFT_Y,  IDC_SCREEN_CMD_SCALE, IDC_SCREEN_CMD_PAUSE};
    struct CASE {
        int32_t nEntry, nPosition;
        std::vector<int> enabled;  // in the order of ids
    };
    const CASE cases[] = {
        {1, 0, {1, 0, 0, 1, 1, 1, 1}},  {1, 1, {1, 0, 0, 1, 1, 1, 1}},  {1, 2, {1, 0, 0, 1, 1, 1, 1}},
        {1, 3, {1, 1, 1, 1, 1, 1, 1}},  {7, 4, {1, 1, 1, 1, 1, 1, 1}},  {0, 0, {0, 0, 0, 0, 0, 0, 0}},
        {0, 3, {0, 0, 0, 0, 0, 0, 0}},  {0, 4, {0, 0, 0, 0, 0, 0, 0}},
        // A list showing no row (an entry beyond the database) counts as an effect shown.
        {-1, 3, {1, 1, 1, 1, 1, 1, 1}}, {1, -1, {1, 0, 0, 1, 1, 1, 1}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nEntry) + "/" + std::to_string(t.nPosition));
        MOVECTRLSTATES s;
        EffectCmdRules(t.nEntry, t.nPosition, s);
        std::vector<int> got;
        for (uint16_t nId : ids) got.push_back(EnabledState(s, nId));
        EXPECT_EQ(got, t.enabled);
        EXPECT_EQ(EnabledState(s, IDC_EFFECT_CMD_ENTRY), -1) << "the list itself stays enabled";
        EXPECT_TRUE(s.sTicked.empty() && s.sCleared.empty()) << "no mark changes";
    }
}

// ピクチャーの表示: as the effect's plus the front check and the duration, whose rows set the time
// edit and "一時停止" (ticked until a key, cleared until the stage ends, free by time).
TEST(ScreenRulesTest, ThePicturesRuleFollowsTheEntryThePositionAndTheDuration)
{
    const uint16_t ids[] = {IDC_SCREEN_CMD_POSITION, IDC_SCREEN_CMD_X,     IDC_SCREEN_CMD_Y,
                            IDC_SCREEN_CMD_SHIFT_X,  IDC_SCREEN_CMD_SHIFT_Y, IDC_PICTURE_CMD_FRONT,
                            IDC_SCREEN_CMD_SCALE,    IDC_PICTURE_CMD_SHOW, IDC_PICTURE_CMD_TIME,
                            IDC_SCREEN_CMD_PAUSE};
    struct CASE {
        int32_t nEntry, nPosition, nShow;
        std::vector<int> enabled;  // in the order of ids
        int nPauseMark;
    };
    const CASE cases[] = {
        {1, 0, SHOW_UNTIL_KEY, {1, 0, 0, 1, 1, 1, 1, 1, 0, 0}, 1},
        {1, 3, SHOW_UNTIL_STAGE_END, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, 0},
        {1, 4, SHOW_FOR_TIME, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, -1},
        {2, 2, SHOW_FOR_TIME, {1, 0, 0, 1, 1, 1, 1, 1, 1, 1}, -1},
        // "ピクチャーの消去": everything off, whatever the duration says, and no mark changes.
        {0, 3, SHOW_UNTIL_KEY, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {0, 4, SHOW_UNTIL_STAGE_END, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {0, 0, SHOW_FOR_TIME, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        // A duration row outside the table leaves the time and the pause as they are.
        {1, 0, -1, {1, 0, 0, 1, 1, 1, 1, 1, -1, -1}, -1},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nEntry) + "/" + std::to_string(t.nPosition) + "/" + std::to_string(t.nShow));
        MOVECTRLSTATES s;
        PictureCmdRules(t.nEntry, t.nPosition, t.nShow, s);
        std::vector<int> got;
        for (uint16_t nId : ids) got.push_back(EnabledState(s, nId));
        EXPECT_EQ(got, t.enabled);
        EXPECT_EQ(MarkState(s, IDC_SCREEN_CMD_PAUSE), t.nPauseMark);
        EXPECT_EQ(MarkState(s, IDC_PICTURE_CMD_FRONT), -1);
        EXPECT_EQ(EnabledState(s, IDC_PICTURE_CMD_ENTRY), -1);
    }
}

// 画面の色を変更: "元の色に戻す" takes the sliders, "瞬間表示" (cleared) and the count; otherwise the
// count follows "瞬間表示". The time of the change is never touched.
TEST(ScreenRulesTest, TheScreenColoursRuleFollowsRestoreAndFlash)
{
    struct CASE {
        bool bRestore, bFlash;
        int nSliders, nFlash, nFlashes, nFlashMark;
    };
    const CASE cases[] = {
        {false, false, 1, 1, 0, -1},
        {false, true, 1, 1, 1, -1},
        {true, false, 0, 0, 0, 0},
        {true, true, 0, 0, 0, 0},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.bRestore) + "/" + std::to_string(t.bFlash));
        MOVECTRLSTATES s;
        ScreenColorRules(t.bRestore, t.bFlash, s);
        for (const PARAMSLIDERROW& row : ColorCmdSliders) EXPECT_EQ(EnabledState(s, row.nId), t.nSliders) << row.nId;
        EXPECT_EQ(EnabledState(s, IDC_COLOR_CMD_FLASH), t.nFlash);
        EXPECT_EQ(EnabledState(s, IDC_COLOR_CMD_FLASHES), t.nFlashes);
        EXPECT_EQ(MarkState(s, IDC_COLOR_CMD_FLASH), t.nFlashMark);
        EXPECT_EQ(EnabledState(s, IDC_COLOR_CMD_TIME), -1);
        EXPECT_EQ(EnabledState(s, IDC_COLOR_CMD_RESTORE), -1);
        EXPECT_EQ(MarkState(s, IDC_COLOR_CMD_RESTORE), -1);
    }
}

// Every control binds a parameter the kind has, with the range its label promises, and no two
// controls of a dialog bind the same parameter (a control bound past the parameter count would
// silently be left out of the dialog).
TEST(ScreenRulesTest, EveryControlBindsItsOwnParameterWithinTheKind)
{
    struct EDITCASE {
        const char* lpName;
        int8_t nKind;
        const PARAMEDITROW* lpEdits;
        int nEdits;
        const PARAMCOMBOROW* lpCombos;
        int nCombos;
        const PARAMCHECKROW* lpChecks;
        int nChecks;
        std::vector<std::vector<int32_t>> ranges;  // {param, min, max} per edit
    };
    const EDITCASE cases[] = {
        {"effect", CMD_EFFECT, EffectCmdEdits, EFFECT_CMD_EDITS, EffectCmdCombos, EFFECT_CMD_COMBOS, EffectCmdChecks,
         EFFECT_CMD_CHECKS, {{2, 0, 511}, {3, 0, 511}, {4, -999, 999}, {5, -999, 999}, {6, 1, 1000}}},
        {"chara effect", CMD_CHARA_EFFECT, nullptr, 0, KindEffectCmdCombos, KIND_EFFECT_CMD_COMBOS, KindEffectCmdChecks,
         KIND_EFFECT_CMD_CHECKS, {}},
        {"screen effect", CMD_SCREEN_EFFECT, nullptr, 0, KindEffectCmdCombos, KIND_EFFECT_CMD_COMBOS,
         KindEffectCmdChecks, KIND_EFFECT_CMD_CHECKS, {}},
        {"picture", CMD_PICTURE, PictureCmdEdits, PICTURE_CMD_EDITS, PictureCmdCombos, PICTURE_CMD_COMBOS,
         PictureCmdChecks, PICTURE_CMD_CHECKS,
         {{2, 0, 511}, {3, 0, 511}, {4, -999, 999}, {5, -999, 999}, {7, 1, 1000}, {9, 1, 9999}}},
        {"colour", CMD_SCREEN_COLOR, ColorCmdEdits, COLOR_CMD_EDITS, nullptr, 0, ColorCmdChecks, COLOR_CMD_CHECKS,
         {{5, 0, 999}, {7, 1, 99}}},
        {"background", CMD_BACKGROUND, BackCmdEdits, BACK_CMD_EDITS, BackCmdCombos, BACK_CMD_COMBOS, nullptr, 0,
         {{0, 1, 8}}},
    };
    for (const EDITCASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        const int32_t nCount = SizedScreenCommand(CMD_OWNER_CHARA, t.nKind).KindParamCount();
        std::vector<int32_t> used;
        std::vector<std::vector<int32_t>> ranges;
        for (int i = 0; i < t.nEdits; i++) {
            ranges.push_back({t.lpEdits[i].nParam, t.lpEdits[i].nMin, t.lpEdits[i].nMax});
            used.push_back(t.lpEdits[i].nParam);
        }
        for (int i = 0; i < t.nCombos; i++) used.push_back(t.lpCombos[i].nParam);
        for (int i = 0; i < t.nChecks; i++) used.push_back(t.lpChecks[i].nParam);
        if (t.nKind == CMD_SCREEN_COLOR)
            for (const PARAMSLIDERROW& row : ColorCmdSliders) used.push_back(row.nParam);
        else if (t.nKind != CMD_BACKGROUND)
            used.push_back(0);  // the database list
        EXPECT_EQ(ranges, t.ranges);
        std::vector<int32_t> sorted = used;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << "a parameter bound twice";
        for (int32_t nParam : used) EXPECT_TRUE(nParam >= 0 && nParam < nCount) << nParam << " of " << nCount;
        EXPECT_EQ(static_cast<int32_t>(used.size()), nCount) << "every parameter has its control";
    }
    const std::vector<std::vector<int32_t>> sliders = {
        {0, 0, 255, 30, 1}, {1, 0, 255, 30, 1}, {2, 0, 255, 30, 1}, {3, 0, 100, 10, 1}};
    std::vector<std::vector<int32_t>> got;
    for (const PARAMSLIDERROW& row : ColorCmdSliders) got.push_back({row.nParam, row.nMin, row.nMax, row.nPage, row.nLine});
    EXPECT_EQ(got, sliders);
}

TEST(ScreenRulesTest, TheDatabaseListsStartWithTheirFixedRow)
{
    cEdDatabase db;
    db.m_vEffect.clear();
    db.m_vCharaEffect.clear();
    db.m_vScrEffect.clear();
    db.m_vPicture.clear();
    for (const char* lpName : {"", "爆発", "煙"}) {
        cEdEffect r;
        r.m_strName = lpName;
        db.m_vEffect.push_back(r);
    }
    for (const char* lpName : {"x", "点滅"}) {
        cEdCharaEffect r;
        r.m_strName = lpName;
        db.m_vCharaEffect.push_back(r);
    }
    for (const char* lpName : {"", "揺れ", "暗転", "白"}) {
        cEdScrEffect r;
        r.m_strName = lpName;
        db.m_vScrEffect.push_back(r);
    }
    struct CASE {
        int32_t nKind;
        std::vector<std::string> rows;
    };
    const CASE cases[] = {
        {CMD_EFFECT, {"エフェクトの消去", "001 爆発", "002 煙"}},
        {CMD_CHARA_EFFECT, {"なし", "001 点滅"}},
        {CMD_SCREEN_EFFECT, {"なし", "001 揺れ", "002 暗転", "003 白"}},
        // No picture at all: the removal is still offered.
        {CMD_PICTURE, {"ピクチャーの消去"}},
        {CMD_SCREEN_COLOR, {}},
        {CMD_BACKGROUND, {}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nKind);
        std::vector<std::string> rows = {"stale"};
        MakeScreenCmdEntryNames(rows, t.nKind, db);
        EXPECT_EQ(rows, t.rows);
    }
}

// Every new command of the six kinds, for both owners: the time 0, parallel, then the kind's own
// values; the parameters the kind leaves alone keep theirs.
TEST(ScreenRulesTest, NewCommandsTakeNoTimeRunInParallelAndStartOnTheirKindsValues)
{
    struct CASE {
        int8_t nCharaKind;
        std::vector<int32_t> vParams;
    };
    const CASE cases[] = {
        {CMD_EFFECT, {1, 7, 7, 7, 7, 7, 100, 7}},
        {CMD_CHARA_EFFECT, {1, 7, 7}},
        {CMD_SCREEN_EFFECT, {1, 7, 7}},
        {CMD_PICTURE, {1, 7, 7, 7, 7, 7, 1, 100, 7, 10, 7}},
        {CMD_SCREEN_COLOR, {0, 0, 0, 0, 0, 0, 0, 0}},
        {CMD_BACKGROUND, {1, 0}},
    };
    for (const CASE& t : cases) {
        for (int8_t nOwner : {int8_t(CMD_OWNER_CHARA), int8_t(CMD_OWNER_ITEM)}) {
            const int8_t nKind = nOwner == CMD_OWNER_CHARA ? t.nCharaKind : int8_t(t.nCharaKind - ITEM_KIND_OFFSET);
            SCOPED_TRACE(std::to_string(nOwner) + "/" + std::to_string(nKind));
            cEdCommand c = SizedScreenCommand(nOwner, nKind);
            SetNewScreenCmdDefaults(c);
            EXPECT_EQ(Params(c), t.vParams);
            EXPECT_EQ(c.m_nTime, 0);
            EXPECT_EQ(c.m_bParallel, 1);
        }
    }
    // Other kinds are not these dialogs' to set.
    for (int8_t nKind : {int8_t(CMD_ANIME), int8_t(CMD_SOUND)}) {
        cEdCommand c = SizedScreenCommand(CMD_OWNER_CHARA, nKind);
        const std::vector<int32_t> before = Params(c);
        SetNewScreenCmdDefaults(c);
        EXPECT_EQ(Params(c), before);
        EXPECT_EQ(c.m_nTime, 25);
        EXPECT_EQ(c.m_bParallel, 0);
    }
}

// The effect's pause is parameter 7, the picture's parameter 10: a pause runs alone, none runs in
// parallel; other kinds keep their flag whatever their parameters hold.
TEST(ScreenRulesTest, TheEffectAndThePictureTakeTheirParallelFlagFromTheirPause)
{
    struct CASE {
        int8_t nOwner, nKind;
        int32_t nParam, nValue;
        int8_t nBefore, nAfter;
    };
    const CASE cases[] = {
        {CMD_OWNER_CHARA, CMD_EFFECT, PARAM_EFFECT_PAUSE, 0, 0, 1},
        {CMD_OWNER_CHARA, CMD_EFFECT, PARAM_EFFECT_PAUSE, 1, 1, 0},
        {CMD_OWNER_ITEM, CMD_EFFECT - ITEM_KIND_OFFSET, PARAM_EFFECT_PAUSE, 1, 1, 0},
        {CMD_OWNER_ITEM, CMD_EFFECT - ITEM_KIND_OFFSET, PARAM_EFFECT_PAUSE, 0, 0, 1},
        {CMD_OWNER_CHARA, CMD_PICTURE, PARAM_PICTURE_PAUSE, 1, 1, 0},
        {CMD_OWNER_CHARA, CMD_PICTURE, PARAM_PICTURE_PAUSE, 0, 0, 1},
        // The picture's parameter 7 is its scale, not its pause.
        {CMD_OWNER_CHARA, CMD_PICTURE, PARAM_PICTURE_SCALE, 0, 1, 0},
        {CMD_OWNER_ITEM, CMD_PICTURE - ITEM_KIND_OFFSET, PARAM_PICTURE_PAUSE, 0, 0, 1},
        {CMD_OWNER_CHARA, CMD_SCREEN_COLOR, PARAM_COLOR_FLASH, 1, 0, 0},
        {CMD_OWNER_CHARA, CMD_SCREEN_EFFECT, PARAM_CHARA_EFFECT_LOOP, 0, 0, 0},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(std::to_string(t.nOwner) + "/" + std::to_string(t.nKind) + " p" + std::to_string(t.nParam) +
                     "=" + std::to_string(t.nValue));
        cEdCommand c = SizedScreenCommand(t.nOwner, t.nKind);
        c.m_bParallel = t.nBefore;
        c.m_ParamList[t.nParam] = t.nValue;
        SetScreenCmdParallel(c);
        EXPECT_EQ(c.m_bParallel, t.nAfter);
    }
}

}  // namespace
