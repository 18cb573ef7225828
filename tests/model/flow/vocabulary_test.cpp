// The vocabulary tables: every text list ends where its rows end, the fixed tables hold the rows
// that readers index, and the scroll table is filled from the stage's scroll-mode texts.
#include "model/flow/param_layout.h"
#include "model/flow/vocabulary.h"
#include "tests/model/flow/flow_fixture.h"

namespace {

// Pins each list at both ends: the count, the last text and the two indices just outside it.
// Adding or dropping a row changes the count, so this table has to change together with the lists.
TEST(FlowVocabularyTest, TextListsHaveTheirRows)
{
    // nRows counts the rows that hold a text. SelfTargetNames has 2, so index 1 gives "ターゲット" and
    // index 2 gives "".
    struct {
        const char* lpName;
        const char* const* lpList;
        int32_t nRows;
        const char* lpLast;
    } const kLists[] = {
        {"self/target", SelfTargetNames, 2, "ターゲット"},
        {"self/target/system", SelfTargetSystemNames, 3, "システム"},
        {"hero/target", HeroTargetNames, 2, "ターゲット"},
        {"hero/target/system", HeroTargetSystemNames, 3, "システム"},
        {"status or variable", StatusOrVarNames, 2, "変数"},
        {"operand kinds", OperandKindNames, 4, "変数"},
        {"variable sets", VarSetNames, 2, "ステージ変数"},
        {"percentage", PercentModeNames, 3, "現在値に対する％で指定"},
        {"single on", SingleOnNames, 1, "ON"},
        {"state tests", CharaStateTestNames, 4, "画面内にいる"},
        {"facing", FacingNames, 6, "最後にブロックが当たった方の逆を向く"},
        {"jump types", JumpTypeNames, 3, "慣性移動速度に応じて高さを決定(主人公のみ有効)"},
        {"rotation", RotationNames, 4, "左向きなら左回り、右向きなら右回り"},
        {"warp bases", WarpBaseNames, 3, "画面座標"},
        {"move bases", MoveBaseNames, 4, "画面座標"},
        {"flow operations", FlowOperationNames, 6, "永久停止"},
        {"flow targets", FlowTargetNames, 3, "IDで指定"},
        {"stage clear", StageClearModeNames, 3, "ワールドクリア"},
        {"message positions", MessagePositionNames, 9, "ステージ座標で指定"},
        {"show times", ShowTimeNames, 3, "時間で指定"},
        {"target who", TargetWhoNames, 4, "キャラ(キャラIDで指定)"},
        {"target range", TargetRangeNames, 3, "画面内のみ"},
        {"status operations", StatusOperationNames, 7, "X ％"},
        {"graphic sheets", GraphicSheetNames, 5, "専用bmp"},
        {"effect positions", EffectPositionNames, 5, "ステージ座標で指定"},
        {"effect runs", EffectRunNames, 3, "往復実行"},
        {"background", BackActionNames, 3, "反転(表示⇔非表示)"},
        {"change flow", ChangeFlowOperationNames, 3, "削除"},
        {"change flow delete", ChangeFlowDeleteNames, 27, "Z"},
        {"summon block", SummonBlockModeNames, 3, "ブロックがなければ召喚、ブロックがあれば消す"},
        {"drop palette", DropPaletteNames, 3, "ステージパレット"},
    };
    for (const auto& l : kLists) {
        SCOPED_TRACE(l.lpName);
        EXPECT_EQ(TextListCount(l.lpList), l.nRows);
        EXPECT_STREQ(TextListRow(l.lpList, l.nRows - 1), l.lpLast);
        // EXPECT_STREQ tells a null pointer from an empty string, so an index outside the list has
        // to yield "" itself.
        EXPECT_STREQ(TextListRow(l.lpList, l.nRows), "");
        EXPECT_STREQ(TextListRow(l.lpList, -1), "");
    }
}

// Rows are addressed by literal numbers, so inserting one in the middle of a table shifts the
// later rows and fails here.
TEST(FlowVocabularyTest, StatusAndStateTables)
{
    EXPECT_STREQ(CharaStatusTable[1].lpName, "HP");
    EXPECT_EQ(CharaStatusTable[1].bPercentOfMax, 1);
    EXPECT_EQ(CharaStatusTable[3].bPercentOfMax, 0);
    EXPECT_STREQ(CharaStatusTable[14].lpName, "獲得スコア");
    EXPECT_EQ(CharaStatusTable[10].nValueMin, -20);
    EXPECT_EQ(CharaStatusTable[5].bPercent, 0);
    EXPECT_STREQ(SystemValueTable[4].lpName, "残り人数");
    EXPECT_EQ(SystemValueTable[1].nOperandMin, -480);

    // A row beyond a table is not a status.
    EXPECT_EQ(FindStatusItem(OWNER_SELF, 14), &CharaStatusTable[14]);
    // Index 14 is the last character row and 15 the first beyond it; for the system owner the edge
    // lies between 4 and 5. Pointers are compared, so the lookup must hand out the table's own
    // row, not a copy.
    EXPECT_EQ(FindStatusItem(OWNER_TARGET, 15), nullptr);
    EXPECT_EQ(FindStatusItem(OWNER_SYSTEM, 4), &SystemValueTable[4]);
    EXPECT_EQ(FindStatusItem(OWNER_SYSTEM, 5), nullptr);
    EXPECT_EQ(FindStatusItem(OWNER_SELF, -1), nullptr);

    // Every state has one value text per value; 巨大化 counts from 1.
    for (const STATEITEM& state : CharaStateTable) {
        SCOPED_TRACE(state.lpName);
        // Both ends count: a state running from 1 to 3 would need 3 - 1 + 1 = 3 texts.
        EXPECT_EQ(static_cast<int32_t>(state.vValueNames.size()), state.nLast - state.nFirst + 1);
        EXPECT_EQ(state.nThird, state.nFirst);
    }
    // The index of a text is its value minus nFirst. Here text 0 belongs to value 1, so indexing
    // by the value itself would be one row off.
    EXPECT_EQ(CharaStateTable[5].nFirst + 0, 1);
    EXPECT_STREQ(CharaStateTable[5].vValueNames[0], "しない");
    EXPECT_STREQ(CharaStateTable[3].vValueNames[3], "ON (ブロックに当たると即死)");
}

TEST(FlowVocabularyTest, ScrollTableIsFilledFromTheScrollModes)
{
    static const char* const kScrollModes[] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};
    // The first row starts with stale numbers and a text to show that filling replaces them: had
    // the modes been appended to "old", the size below would be 3 instead of 2.
    STATEITEM table[SCROLL_STATE_COUNT] = {{"", 5, 5, 5, {"old"}}, {"", 0, 0, 0, {}}};
    InitScrollTable(table, kScrollModes);
    EXPECT_STREQ(table[0].lpName, "横スクロール");
    EXPECT_STREQ(table[1].lpName, "縦スクロール");
    for (const STATEITEM& item : table) {
        EXPECT_EQ(item.nFirst, 0);
        EXPECT_EQ(item.nLast, 1);
        EXPECT_EQ(item.nThird, 0);
        // ASSERT ends the test here, since the next line would read past the end of a shorter
        // vector.
        ASSERT_EQ(item.vValueNames.size(), 2u);
        EXPECT_STREQ(item.vValueNames[1], "オートスクロール");
    }
}

TEST(FlowVocabularyTest, ParameterPositionsFitTheirKinds)
{
    // The last position of each layout is the last parameter of its kind.
    struct {
        int nKind;
        int nLast;
    } const kLayouts[] = {
        {CMD_DIRECTION, PARAM_DIRECTION_FACING}, {CMD_JUMP, PARAM_JUMP_MIN_HEIGHT},
        {CMD_FLOW, PARAM_FLOW_ID},               {CMD_STAGE_CLEAR, PARAM_CLEAR_WARP_Y},
        {CMD_GAME_WAIT, PARAM_GAME_WAIT_TIME},   {CMD_MESSAGE, PARAM_MESSAGE_VARS},
        {CMD_TARGET, PARAM_TARGET_ID},           {CMD_STATUS, PARAM_STATUS_INVINCIBLE_OFF},
        {CMD_STATUS2, PARAM_STATUS2_VALUE},      {CMD_GET_ITEM, PARAM_GET_ITEM_ENTRY},
        {CMD_GRAPHIC, PARAM_GRAPHIC_SHIFT},      {CMD_ANIME, PARAM_DB_ENTRY},
        {CMD_EFFECT, PARAM_EFFECT_PAUSE},        {CMD_CHARA_EFFECT, PARAM_CHARA_EFFECT_LOOP},
        {CMD_SCREEN_EFFECT, PARAM_CHARA_EFFECT_LOOP}, {CMD_PICTURE, PARAM_PICTURE_PAUSE},
        {CMD_SCREEN_COLOR, PARAM_COLOR_FLASHES}, {CMD_BACKGROUND, PARAM_BACK_ACTION},
        {CMD_SOUND, PARAM_DB_ENTRY},             {CMD_BGM, PARAM_BGM_LOOP},
    };
    // Positions count from 0, hence the + 1: a last position of 4 means 5 parameters. Kinds that
    // share a last position, such as CMD_ANIME and CMD_SOUND, must therefore have equal counts.
    // The kind is streamed so that a failure names its row.
    for (const auto& l : kLayouts) EXPECT_EQ(CharaCmdKindTable[l.nKind].nParams, l.nLast + 1) << l.nKind;
    EXPECT_EQ(ItemCmdKindTable[ITEM_CMD_CHANGE_FLOW].nParams, PARAM_CHANGE_FLOW_DELETE_ID + 1);
}

}  // namespace
