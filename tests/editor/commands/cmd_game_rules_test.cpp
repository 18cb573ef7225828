// The flow operation, stage clear, game wait, message and warp commands without a window: the
// enable rules over what the controls show, the fields and ranges their controls bind, the values a
// new command starts with, the message's parallel flag and the limits of its text.
#include "editor/commands/cmd_game_rules.h"

#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/flow/flow.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"
#include "tests/editor/commands/cmd_rules_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A command of the kind with its parameters sized to the kind, every field set to something no
// default writes.
cEdCommand SizedGameCommand(int8_t nKind, int8_t nOwner = CMD_OWNER_CHARA)
{
    cEdCommand c;
    c.m_nOwner = nOwner;
    c.m_nKind = nKind;
    c.m_nTime = 55;
    c.m_nTimePerClone = 3;
    c.m_bParallel = 7;
    c.m_nSound = 2;
    c.m_nAnime = 4;
    c.m_strText = "old";
    c.m_ParamList.resize(c.KindParamCount(), -9);
    return c;
}

}  // namespace

// フローの操作: the ID only with "IDで指定"; ステージクリア: the number only with "番号で指定", the map
// position only with the warp ticked. No other control is named.
TEST(CmdGameRulesTest, FlowOperationAndStageClearEnableWhatTheirChoiceUses)
{
    for (int32_t nTarget : {-1, 0, 1, 2}) {
        MOVECTRLSTATES s;
        FlowOperationRules(nTarget, s);
        EXPECT_EQ(EnabledState(s, IDC_FLOWOP_ID), nTarget == 2 ? 1 : 0) << nTarget;
        EXPECT_EQ(s.mEnabled.size(), 1u);
    }
    EXPECT_STREQ(FlowTargetNames[2], "IDで指定");
    for (int32_t nMode : {-1, 0, 1, 2})
        for (bool bWarp : {false, true}) {
            SCOPED_TRACE(nMode * 10 + bWarp);
            MOVECTRLSTATES s;
            StageClearRules(nMode, bWarp, s);
            EXPECT_EQ(EnabledState(s, IDC_CLEAR_STAGE), nMode == 1 ? 1 : 0);
            EXPECT_EQ(EnabledState(s, IDC_CLEAR_X), bWarp ? 1 : 0);
            EXPECT_EQ(EnabledState(s, IDC_CLEAR_Y), bWarp ? 1 : 0);
            EXPECT_EQ(s.mEnabled.size(), 3u);
            EXPECT_TRUE(s.sCleared.empty() && s.sTicked.empty());
        }
    EXPECT_STREQ(StageClearModeNames[1], "番号で指定");
}

// メッセージ: the screen position for rows 7 and 8 only; the duration decides the time and the pause,
// ticking the pause until a key and clearing it until the stage ends. The shifts are never named.
TEST(CmdGameRulesTest, MessagePositionAndDurationRules)
{
    struct SHOW {
        int32_t nShow;
        int nTimeAndPause;  // EnabledState of 1113 and 1231
        int nMark;          // 1 ticked, 0 cleared, -1 left
    };
    const SHOW shows[] = {{0, 0, 1}, {1, 0, 0}, {2, 1, -1}, {-1, -1, -1}};
    for (int32_t nPos = -1; nPos <= 8; nPos++)
        for (const SHOW& t : shows) {
            SCOPED_TRACE(nPos * 10 + t.nShow);
            MOVECTRLSTATES s;
            MessageRules(nPos, t.nShow, s);
            const int nScreen = nPos == 7 || nPos == 8 ? 1 : 0;
            EXPECT_EQ(EnabledState(s, IDC_MSG_X), nScreen);
            EXPECT_EQ(EnabledState(s, IDC_MSG_Y), nScreen);
            EXPECT_EQ(EnabledState(s, IDC_MSG_TIME), t.nTimeAndPause);
            EXPECT_EQ(EnabledState(s, IDC_MSG_PAUSE), t.nTimeAndPause);
            EXPECT_EQ(s.sTicked.count(IDC_MSG_PAUSE), t.nMark == 1 ? 1u : 0u);
            EXPECT_EQ(s.sCleared.count(IDC_MSG_PAUSE), t.nMark == 0 ? 1u : 0u);
            EXPECT_EQ(EnabledState(s, IDC_MSG_SHIFT_X), -1);
            EXPECT_EQ(EnabledState(s, IDC_MSG_SHIFT_Y), -1);
        }
    EXPECT_EQ(TableRows(MessagePositionNames)[7], "画面座標で指定");
    EXPECT_EQ(TableRows(ShowTimeNames),
              (std::vector<std::string>{"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定"}));
}

// ワープ: by direction and distance (types 0 and 1) or to a target position (type 2), where only a
// relative target keeps the mirroring; absolute and screen targets clear and disable it.
TEST(CmdGameRulesTest, WarpSettingTypeAndTargetTypeRules)
{
    const uint16_t kDirection[] = {IDC_MOVE_DIR, IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_PER_CLONE};
    const uint16_t kTarget[] = {IDC_MOVE_TARGET_BASE, IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_DOT_X, IDC_MOVE_TARGET_Y,
                                IDC_MOVE_TARGET_DOT_Y};
    const uint16_t kMirror[] = {IDC_MOVE_MIRROR_X, IDC_MOVE_MIRROR_Y};
    struct CASE {
        int32_t nMode, nTargetType;
        int nDirection, nTarget, nMirror;
        bool bCleared;
    };
    const CASE cases[] = {
        {0, 0, 1, 0, 0, false}, {0, 1, 1, 0, 0, false}, {1, 2, 1, 0, 0, false}, {2, 0, 0, 1, 1, false},
        {2, 1, 0, 1, 0, true},  {2, 2, 0, 1, 0, true},  {-1, 1, -1, -1, -1, false},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.nMode * 10 + t.nTargetType);
        MOVECTRLSTATES s;
        WarpRules(t.nMode, t.nTargetType, s);
        for (uint16_t nId : kDirection) EXPECT_EQ(EnabledState(s, nId), t.nDirection) << nId;
        for (uint16_t nId : kTarget) EXPECT_EQ(EnabledState(s, nId), t.nTarget) << nId;
        for (uint16_t nId : kMirror) {
            EXPECT_EQ(EnabledState(s, nId), t.nMirror) << nId;
            EXPECT_EQ(s.sCleared.count(nId), t.bCleared ? 1u : 0u) << nId;
        }
        EXPECT_TRUE(s.sTicked.empty());
    }
    EXPECT_EQ(TableRows(WarpModeNames),
              (std::vector<std::string>{"方向と距離で指定", "ターゲットからの方向と距離で指定", "目標座標で指定"}));
    EXPECT_EQ(TableRows(WarpBaseNames), (std::vector<std::string>{"相対座標", "絶対座標", "画面座標"}));
}

// Every parameter of a kind is bound by exactly one control, with the ranges and tables of the
// kind; the shared time edit binds parameter 0 of the game wait and parameter 7 of the message.
TEST(CmdGameRulesTest, ParameterControlsCoverEachKindOnce)
{
    struct KIND {
        int8_t nKind;
        const PARAMCOMBOROW* lpCombos;
        int nCombos;
        const PARAMEDITROW* lpEdits;
        int nEdits;
        const PARAMCHECKROW* lpChecks;
        int nChecks;
    };
    const KIND kinds[] = {
        {CMD_FLOW, FlowOperationCombos, FLOWOP_COMBOS, nullptr, 0, nullptr, 0},
        {CMD_STAGE_CLEAR, StageClearCombos, CLEAR_COMBOS, StageClearEdits, CLEAR_EDITS, StageClearChecks, CLEAR_CHECKS},
        {CMD_GAME_WAIT, nullptr, 0, GameWaitEdits, GAME_WAIT_EDITS, nullptr, 0},
        {CMD_MESSAGE, MessageCombos, MSG_COMBOS, MessageEdits, MSG_EDITS, MessageChecks, MSG_CHECKS},
    };
    // Control id -> {parameter, min, max, up-down} of every value edit but the time.
    const std::map<uint16_t, std::vector<int32_t>> edits = {
        {1314, {PARAM_CLEAR_STAGE, 1, 99, 1315}},
        {1316, {PARAM_CLEAR_WARP_X, 0, 999, 1317}},
        {1318, {PARAM_CLEAR_WARP_Y, 0, 999, 1319}},
        {1206, {PARAM_MESSAGE_X, 0, 20, 1207}},
        {1210, {PARAM_MESSAGE_Y, 0, 15, 1211}},
        {1040, {PARAM_MESSAGE_SHIFT_X, -999, 999, 1045}},
        {1048, {PARAM_MESSAGE_SHIFT_Y, -999, 999, 1049}},
    };
    for (const KIND& k : kinds) {
        SCOPED_TRACE(k.nKind);
        std::multiset<int32_t> params;
        for (int i = 0; i < k.nCombos; i++) params.insert(k.lpCombos[i].nParam);
        for (int i = 0; i < k.nChecks; i++) params.insert(k.lpChecks[i].nParam);
        for (int i = 0; i < k.nEdits; i++) {
            const PARAMEDITROW& row = k.lpEdits[i];
            params.insert(row.nParam);
            if (row.nEditId == IDC_CMD_TIME) {
                // The time edit: 0 to 999 for the game wait, 1 to 9999 for the message.
                const bool bWait = k.nKind == CMD_GAME_WAIT;
                EXPECT_EQ(row.nSpinId, IDC_CMD_TIME_SPIN);
                EXPECT_EQ(row.nParam, bWait ? int32_t(PARAM_GAME_WAIT_TIME) : int32_t(PARAM_MESSAGE_TIME));
                EXPECT_EQ(row.nMin, bWait ? 0 : 1);
                EXPECT_EQ(row.nMax, bWait ? 999 : 9999);
                continue;
            }
            const auto it = edits.find(row.nEditId);
            ASSERT_NE(it, edits.end()) << row.nEditId;
            EXPECT_EQ((std::vector<int32_t>{row.nParam, row.nMin, row.nMax, row.nSpinId}), it->second) << row.nEditId;
        }
        cEdCommand c = SizedGameCommand(k.nKind);
        std::multiset<int32_t> expected;
        for (int32_t i = 0; i < c.KindParamCount(); i++) expected.insert(i);
        EXPECT_EQ(params, expected);
    }
    EXPECT_EQ(TableRows(FlowOperationCombos[0].lpRows),
              (std::vector<std::string>{"開始", "終了", "一時停止", "再開", "削除", "永久停止"}));
    EXPECT_EQ(TableRows(FlowOperationCombos[1].lpRows),
              (std::vector<std::string>{"このフロー", "このフロー以外全て", "IDで指定"}));
    const std::vector<std::string> ids = TableRows(FlowOperationCombos[2].lpRows);
    ASSERT_EQ(ids.size(), 27u);
    EXPECT_EQ(ids[0], "-");
    EXPECT_EQ(ids[1], "A");
    EXPECT_EQ(ids[26], "Z");
    EXPECT_EQ(FlowOperationCombos[2].nParam, PARAM_FLOW_ID);
    EXPECT_EQ(TableRows(MessageCombos[0].lpRows).size(), 9u);
    EXPECT_EQ(MessageCombos[1].nParam, PARAM_MESSAGE_SHOW);
}

// The warp's controls edit the movement record's members of the warp: a changed value of each
// field reaches the member the control names.
TEST(CmdGameRulesTest, WarpControlsBindTheirMembersOfTheMovementRecord)
{
    cEdMove move;
    std::map<uint16_t, const void*> bound;
    for (const MOVECOMBOROW& row : WarpCombos) bound[row.nId] = &(move.*row.lpField);
    for (const MOVEEDITROW& row : WarpEdits) {
        bound[row.nEditId] = &(move.*row.lpField);
        const int nSpin = row.nEditId == IDC_MOVE_DISTANCE_PER_CLONE ? int(IDC_MOVE_DISTANCE_PER_CLONE_SPIN)
                                                                       : row.nEditId + 1;
        EXPECT_EQ(row.nSpinId, nSpin);
        const bool bDistance = row.nEditId == IDC_MOVE_DISTANCE;
        const bool bClone = row.nEditId == IDC_MOVE_DISTANCE_PER_CLONE;
        EXPECT_EQ(row.nMin, bDistance ? 0 : bClone ? -40 : -640) << row.nEditId;
        EXPECT_EQ(row.nMax, bDistance ? 64 : bClone ? 40 : 640) << row.nEditId;
    }
    for (const MOVECHECKROW& row : WarpChecks) bound[row.nId] = &(move.*row.lpField);
    const std::map<uint16_t, const void*> expected = {
        {IDC_MOVE_DIR_MODE, &move.m_nDirMode},       {IDC_MOVE_DIR, &move.m_nDir},
        {IDC_MOVE_DISTANCE, &move.m_nDistance},      {IDC_MOVE_DISTANCE_PER_CLONE, &move.m_nDistancePerClone},
        {IDC_MOVE_TARGET_BASE, &move.m_nTargetBase}, {IDC_MOVE_TARGET_X, &move.m_nTargetX},
        {IDC_MOVE_TARGET_DOT_X, &move.m_nTargetDotX}, {IDC_MOVE_MIRROR_X, &move.m_bMirrorX},
        {IDC_MOVE_TARGET_Y, &move.m_nTargetY},       {IDC_MOVE_TARGET_DOT_Y, &move.m_nTargetDotY},
        {IDC_MOVE_MIRROR_Y, &move.m_bMirrorY},
    };
    EXPECT_EQ(bound, expected);
    EXPECT_EQ(WarpCombos[0].lpRows, WarpModeNames);
    EXPECT_EQ(WarpCombos[1].lpRows, DirectionNames);
    EXPECT_EQ(WarpCombos[2].lpRows, WarpBaseNames);
}

// What a new command of each kind holds, for a character and for an item command; every field the
// kind does not default stays as it was.
TEST(CmdGameRulesTest, ANewCommandStartsWithItsKindsDefaults)
{
    struct CASE {
        int8_t nKind;
        void (*pfnDefaults)(cEdCommand&);
        int8_t bParallel;
        std::vector<int32_t> params;
        const char* lpText;
    };
    const CASE cases[] = {
        {CMD_FLOW, SetNewFlowOperationDefaults, 1, {-9, -9, -9}, "old"},
        {CMD_STAGE_CLEAR, SetNewStageClearDefaults, 0, {-9, 1, -9, -9, -9}, "old"},
        {CMD_GAME_WAIT, SetNewGameWaitDefaults, 0, {20}, "old"},
        {CMD_MESSAGE, SetNewMessageDefaults, 0, {0, -9, -9, -9, -9, 1, 0, 30, 1, -9}, ""},
        {CMD_WARP, SetNewWarpDefaults, 1, {}, "old"},
    };
    for (const CASE& t : cases)
        for (int8_t nOwner : {int8_t(CMD_OWNER_CHARA), int8_t(CMD_OWNER_ITEM)}) {
            if (nOwner == CMD_OWNER_ITEM && t.nKind == CMD_FLOW) continue;  // a character command only
            SCOPED_TRACE(t.nKind * 10 + nOwner);
            const int8_t nKind = nOwner == CMD_OWNER_ITEM ? int8_t(t.nKind - ITEM_KIND_OFFSET) : t.nKind;
            cEdCommand c = SizedGameCommand(nKind, nOwner);
            ASSERT_EQ(c.KindParamCount(), static_cast<int32_t>(t.params.size()));
            t.pfnDefaults(c);
            EXPECT_EQ(c.m_nTime, 0);
            EXPECT_EQ(c.m_bParallel, t.bParallel);
            EXPECT_EQ(Params(c), t.params);
            EXPECT_EQ(c.m_strText, t.lpText);
            EXPECT_EQ(c.m_nTimePerClone, 3);
            EXPECT_EQ(c.m_nSound, 2);
            EXPECT_EQ(c.m_nAnime, 4);
            EXPECT_EQ(static_cast<bool>(c.m_spMove), t.nKind == CMD_WARP);
        }
}

// A new warp's record: the record's defaults with the distance 2 and the X mirroring cleared; a
// record that held other values is brought back to these.
TEST(CmdGameRulesTest, ANewWarpRecordHasDistanceTwoAndNoMirroring)
{
    cEdMove expected;
    expected.m_nDistance = 2;
    expected.m_bMirrorX = 0;
    cEdCommand c = SizedGameCommand(CMD_WARP);
    c.NewMove();
    c.m_spMove->m_nTargetX = 99;
    c.m_spMove->m_nDirMode = 2;
    SetNewWarpDefaults(c);
    ASSERT_TRUE(c.m_spMove);
    EXPECT_TRUE(*c.m_spMove == expected);
    EXPECT_EQ(cEdMove().m_bMirrorX, 1) << "the record's own default differs";

    cEdMove own;
    own.m_nTargetY = -5;
    SetNewWarpMove(own);
    EXPECT_TRUE(own == expected);
}

// A message that pauses the game runs alone; one that does not runs beside the next commands.
TEST(CmdGameRulesTest, TheMessagesParallelFlagFollowsItsPause)
{
    struct CASE {
        int32_t nPause;
        int8_t bParallel;
    };
    for (const CASE& t : {CASE{0, 1}, CASE{1, 0}, CASE{2, 0}, CASE{-1, 0}}) EXPECT_EQ(MessageParallelFlag(t.nPause), t.bParallel) << t.nPause;
}

// The message text: a 40th column flows to a new line, a double-byte character that would stand
// across the 39th column flows whole, and a change needing a 30th line is taken back, even when
// the text is as long as it can get.
TEST(CmdGameRulesTest, TheMessageTextKeepsToItsLinesAndColumns)
{
    const EDITLIMIT lim = MessageTextLimit();
    const std::string a39(39, 'a');
    const std::string a38(38, 'a');
    std::string full;  // 29 full lines
    for (int i = 0; i < MESSAGE_LINES; i++) full += (i ? "\r\n" : "") + a39;
    struct CASE {
        const char* lpName;
        std::string strPrev, strNew;
        int32_t nCaret;
        std::string strText;
    };
    const CASE cases[] = {
        {"the 39th column stays on its line", a38, a39, 39, a39},
        {"a 40th column continues on a new line", a39, a39 + "b", 40, a39 + "\r\nb"},
        {"a double-byte character over the 39th column flows whole", a38, a38 + "あ", 40, a38 + "\r\nあ"},
        {"a double-byte character ending on the 39th column stays", std::string(37, 'a'), std::string(37, 'a') + "あ",
         39, std::string(37, 'a') + "あ"},
        {"a 30th line is refused", full, full + "\r\n", static_cast<int32_t>(full.size()) + 2, full},
        {"a character flowing into a 30th line is refused", full, "x" + full, 1, full},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        EDITCHANGE change;
        change.strPrev = t.strPrev;
        change.strNew = t.strNew;
        change.nStart = change.nEnd = t.nCaret;
        change.bProgrammatic = 0;
        change.bBackspace = 0;
        EXPECT_EQ(LimitEditText(lim, change).strText, t.strText);
    }
    EXPECT_EQ(lim.bCharMode, 0) << "a double-byte character takes two columns";
}
