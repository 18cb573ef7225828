// The one-line summaries of commands: every kind's line over a small project of the test's own,
// the lines of damaged commands (names and choices outside their lists, missing records, short
// parameter lists), 32-bit computed times and the summary tables.
#include "editor/commands/cmd_text.h"

#include "editor/commands/text_context.h"
#include "model/flow/vocabulary.h"
#include "model/stage/stage_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- commands ----

cEdCommand Command(int32_t nKind, int32_t nTime, const std::vector<int32_t>& vParams = {}, bool bParallel = false,
                   int32_t nOwner = CMD_OWNER_CHARA)
{
    // Owner and kind are set before KindParamCount is asked, since that count belongs to the
    // command's kind. The casts narrow to 8 and 16 bits, so a time must fit -32768 to 32767;
    // larger times reach the lines through parameters or data instead.
    cEdCommand cmd;
    cmd.m_nOwner = static_cast<int8_t>(nOwner);
    cmd.m_nKind = static_cast<int8_t>(nKind);
    cmd.m_nTime = static_cast<int16_t>(nTime);
    cmd.m_bParallel = bParallel ? 1 : 0;
    const size_t nCount = static_cast<size_t>(cmd.KindParamCount());
    // The list takes the larger of the two sizes: a short vParams is filled up with zeros to the
    // kind's count, and a longer one is kept whole. A case may therefore name just its leading
    // parameters. A list shorter than the kind's count has to be made by clearing it afterwards.
    cmd.m_ParamList.resize(vParams.size() > nCount ? vParams.size() : nCount, 0);
    for (size_t i = 0; i < vParams.size(); i++) cmd.m_ParamList[static_cast<int32_t>(i)] = vParams[i];
    return cmd;
}

// Builds a command with a movement record and hands that record to the callback. What the callback
// leaves alone keeps the value NewMove gave it, and some expected lines rest on those defaults:
// the evade cases set no speed and expect 速10.
cEdCommand Move(int32_t nKind, int32_t nTime, const std::function<void(cEdMove&)>& set, bool bParallel = false)
{
    cEdCommand cmd = Command(nKind, nTime, {}, bParallel);
    // The record must exist before the callback runs, because the next step dereferences m_spMove.
    cmd.NewMove();
    set(*cmd.m_spMove);
    return cmd;
}

// A straight movement: direction 前, speed and distance (setting type 2), distance in hbl.
cEdCommand Straight(int32_t nSpeed, int32_t nDistance, const std::function<void(cEdMove&)>& more = [](cEdMove&) {},
                    bool bParallel = false)
{
    // The own time of 30 is a decoy: with setting type 2 the line shows an estimate from speed and
    // distance, such as 4.0?, so a printed 30 would mean the wrong source was used.
    return Move(
        CMD_MOVE_LINE, 30,
        [&](cEdMove& m) {
            // These three are set before the callback runs, so a case can still override them or
            // add a direction, a target or a unit.
            m.m_nTimeMode = 2;
            m.m_nSpeed = static_cast<int16_t>(nSpeed);
            m.m_nDistance = static_cast<int16_t>(nDistance);
            more(m);
        },
        bParallel);
}

// A circle movement at speed 20 between two angles. The record has no separate field in use for
// the end angle: m_nAngle holds the start and m_nDistance the end.
cEdCommand Circle(int32_t nStart, int32_t nEnd)
{
    return Move(CMD_MOVE_CIRCLE, 30, [&](cEdMove& m) {
        // For a circle, setting type 1 shows the speed and an estimated time. The same number on a
        // turn or homing movement shows time and distance, so the value can't be carried over from
        // one kind to another.
        m.m_nTimeMode = 1;
        m.m_nSpeed = 20;
        m.m_nAngle = static_cast<int16_t>(nStart);
        m.m_nDistance = static_cast<int16_t>(nEnd);
    });
}

// The counterpart of Move for kinds that read a shot record: shots, swords and summons. The record
// is created first, then the callback changes the fields its case is about, and the rest keep the
// defaults of NewShot.
cEdCommand Shot(int32_t nKind, int32_t nTime, const std::function<void(cEdShot&)>& set)
{
    cEdCommand cmd = Command(nKind, nTime);
    cmd.NewShot();
    set(*cmd.m_spShot);
    return cmd;
}

// A command whose line ends in its own text. Its time is fixed at 5, a number that no expected
// line shows, because code prints 0 and a message takes its time part from its parameters.
cEdCommand Text(int32_t nKind, const char* lpText, const std::vector<int32_t>& vParams, bool bParallel = false)
{
    cEdCommand cmd = Command(nKind, 5, vParams, bParallel);
    cmd.m_strText = lpText;
    return cmd;
}

// The line of a command through the character table (owner 0) or the item table.
std::string Line(const cEdCommand& cmd)
{
    const CMDSUMMARYFN* lpTable = cmd.m_nOwner == CMD_OWNER_CHARA ? CharaCmdSummaries : ItemCmdSummaries;
    const int32_t nCount = cmd.m_nOwner == CMD_OWNER_CHARA ? CHARA_CMD_KINDS : ITEM_CMD_KINDS;
    std::string strText;
    // Kind 0, negative kinds, kinds past the table and null entries give an empty line instead of
    // a call. A test of a formatter with a kind outside its table must therefore call the
    // formatter directly.
    if (cmd.m_nKind > 0 && cmd.m_nKind < nCount && lpTable[cmd.m_nKind]) lpTable[cmd.m_nKind](strText, cmd);
    return strText;
}

// ---- project data ----

template <class V>
void NameEntry(V& list, int32_t n, const char* lpName)
{
    // The list only ever grows, so naming entry 7 and then 1234 keeps both. Entries in between
    // exist with default contents, which is a different case from an index past the end.
    if (list.Count() <= n) list.resize(static_cast<size_t>(n) + 1);
    list[n].m_strName = lpName;
}

// A database, common palette, stage and common variable names of the test's own, named as the
// texts' context for the test's time.
class CmdTextTest : public ::testing::Test {
protected:
    // The lists of the database, palette and stage are emptied before entries are named, so
    // nothing their constructors put there can show up in a line. The sizes matter as well: the
    // highest index named in a list decides which numbers count as outside it.
    CmdTextTest()
    {
        m_Database.m_vAnimeSet.clear();
        NameEntry(m_Database.m_vAnimeSet, 2, "勇者セット");
        m_Database.m_vAnime.clear();
        NameEntry(m_Database.m_vAnime, 1, "歩き");
        m_Database.m_vAnime[1].m_vFrame.resize(2);
        // The two frames add up to 11000, above the 9999 at which an animation's time is capped.
        // The effect below gets the same frames and prints 11000, which shows that the cap belongs
        // to animations alone.
        m_Database.m_vAnime[1].m_vFrame[0].m_nTime = 5000;
        m_Database.m_vAnime[1].m_vFrame[1].m_nTime = 6000;
        NameEntry(m_Database.m_vAnime, 2, "短い");
        m_Database.m_vAnime[2].m_vFrame.resize(3);
        // Three frames of 4 give the 12 expected for this animation, well under the cap.
        for (auto& frame : m_Database.m_vAnime[2].m_vFrame) frame.m_nTime = 4;
        m_Database.m_vEffect.clear();
        NameEntry(m_Database.m_vEffect, 1, "爆発");
        m_Database.m_vEffect[1].m_vFrame.resize(2);
        m_Database.m_vEffect[1].m_vFrame[0].m_nTime = 5000;
        m_Database.m_vEffect[1].m_vFrame[1].m_nTime = 6000;
        NameEntry(m_Database.m_vEffect, 2, "長い");
        m_Database.m_vEffect[2].m_vFrame.resize(40);
        // 40 frames of 999 make 39960, more than a signed 16-bit number holds, so a sum kept in 16
        // bits would show.
        for (auto& frame : m_Database.m_vEffect[2].m_vFrame) frame.m_nTime = 999;
        m_Database.m_vSwordType.clear();
        NameEntry(m_Database.m_vSwordType, 1, "ロングソード");
        m_Database.m_vCharaEffect.clear();
        NameEntry(m_Database.m_vCharaEffect, 1, "点滅");
        // Parameter 0 is the effect's running time. A round trip doubles it, so 12 becomes 24,
        // while running reversed or looped leaves the 12 as it is.
        m_Database.m_vCharaEffect[1].m_anParam[0] = 12;
        NameEntry(m_Database.m_vCharaEffect, 2, "長い点滅");
        // 40000 is already past 16 bits, and a round trip makes it 80000.
        m_Database.m_vCharaEffect[2].m_anParam[0] = 40000;
        m_Database.m_vScrEffect.clear();
        NameEntry(m_Database.m_vScrEffect, 1, "揺れ");
        m_Database.m_vScrEffect[1].m_anParam[0] = 7;
        m_Database.m_vPicture.clear();
        NameEntry(m_Database.m_vPicture, 1, "タイトル");
        m_Database.m_vSound.clear();
        // Naming entry 3 gives the list four entries, so sound 4 in the damaged cases is the first
        // index past the end.
        NameEntry(m_Database.m_vSound, 3, "ジャンプ音");
        m_Database.m_vBgm.clear();
        NameEntry(m_Database.m_vBgm, 1, "ステージ1");

        m_Common.m_vBlock.clear();
        NameEntry(m_Common.m_vBlock, 7, "レンガ");
        // Entry numbers are padded to three digits, and this one has four, so it shows that longer
        // numbers are printed whole. It also makes 1234 valid for blocks while it stays outside
        // the character palette.
        NameEntry(m_Common.m_vBlock, 1234, "最後のブロック");
        m_Common.m_vChara.clear();
        NameEntry(m_Common.m_vChara, 7, "スライム");
        m_Common.m_vItem.clear();
        NameEntry(m_Common.m_vItem, 2, "コイン");
        m_Stage.m_vPalBlock.clear();
        // The stage palette entries have other numbers than the common ones (block 3 against 7,
        // character 1 against 7, item 4 against 2). Looking in the wrong palette would then find
        // no name rather than a plausible one.
        NameEntry(m_Stage.m_vPalBlock, 3, "氷");
        m_Stage.m_vPalChara.clear();
        NameEntry(m_Stage.m_vPalChara, 1, "ボス");
        m_Stage.m_vPalItem.clear();
        NameEntry(m_Stage.m_vPalItem, 4, "鍵");
        m_Stage.m_vGValInfo.clear();
        NameEntry(m_Stage.m_vGValInfo, 9, "扉");
        NameEntry(m_CommonVars, 5, "A");

        // The system flags' texts, as the Editor fills them at start-up.
        InitScrollTable(ScrollStateTable, ScrollModeNames);
    }

    cEdDatabase m_Database;
    cEdPalette m_Common;
    cEdStage m_Stage;
    cVector<cEdGValInfo> m_CommonVars;
    // Must stay the last member. It is built from the addresses of the four above, members are
    // constructed in declaration order and destroyed in reverse, so the scope ends while they
    // still exist. As the context holds pointers, a test may change the data midway and the next
    // line shows it.
    cFlowTextScope m_Scope{FLOWTEXTCONTEXT{&m_Database, &m_Common, &m_Stage, &m_CommonVars}};
};

// One expectation: a label printed on failure, the command, and its complete line. The line is
// compared exactly, so a trailing space or a doubled space where a name is empty is part of what
// is expected.
struct LINECASE {
    const char* lpWhat;
    cEdCommand cmd;
    const char* lpLine;
};

// Uses EXPECT rather than ASSERT, so one wrong line doesn't hide the results of the cases after
// it.
void ExpectLines(const std::vector<LINECASE>& cases)
{
    for (const LINECASE& c : cases) EXPECT_EQ(Line(c.cmd), c.lpLine) << c.lpWhat;
}

// Covers where the number at the front comes from. Waits, facing and the stopping of movement
// print the command's own time; a game wait prints its first parameter, 25 rather than 9; the
// kinds given time 9 that expect 0 ignore their own time. P- goes in front for a parallel command,
// as in P-0 for the stage clear.
TEST_F(CmdTextTest, TimeKindAndSeparatorFrameEveryLine)
{
    ExpectLines({
        {"wait", Command(CMD_WAIT, 30), "30 ◆ ウエイト ◆"},
        {"wait of time 0", Command(CMD_WAIT, 0), "0 ◆ ウエイト ◆"},
        {"parallel wait", Command(CMD_WAIT, 0, {}, true), "P-0 ◆ ウエイト ◆"},
        {"negative time", Command(CMD_MOVE_STOP, -5), "-5 ◆ 移動の無効化 ◆"},
        {"only the value 1 is parallel", [] { cEdCommand c = Command(CMD_WAIT, 4); c.m_bParallel = 2; return c; }(),
         "4 ◆ ウエイト ◆"},
        {"facing", Command(CMD_DIRECTION, 2, {2}), "2 ◆ 向き変更 ◆ ターゲットがいる方を向く"},
        {"stage clear", Command(CMD_STAGE_CLEAR, 9, {}, true), "P-0 ◆ ステージクリア ◆"},
        {"game wait", Command(CMD_GAME_WAIT, 9, {25}), "25 ◆ ゲームウエイト ◆"},
        {"graphic", Command(CMD_GRAPHIC, 9, {3, 5, 0}), "0 ◆ グラフィックの変更 ◆"},
        {"target", Command(CMD_TARGET, 9, {2}), "0 ◆ ターゲットの設定 ◆ 最も近いキャラ"},
        {"background", Command(CMD_BACKGROUND, 9, {3, 2}), "0 ◆ 背景の変更 ◆ 3番 を 反転(表示⇔非表示)"},
        {"code", Text(CMD_CODE, "$A = 1", {}), "0 ◆ コードの実行 ◆ $A = 1"},
        // Item commands take their kind names from the item table.
        {"item stage clear", Command(2, 9, {}, false, CMD_OWNER_ITEM), "0 ◆ ステージクリア ◆"},
        {"item flow change", Command(ITEM_CMD_CHANGE_FLOW, 9, {}, false, CMD_OWNER_ITEM), "0 ◆ フローの変更 ◆"},
        {"item code", [] { cEdCommand c = Command(21, 9, {}, false, CMD_OWNER_ITEM); c.m_strText = "x"; return c; }(),
         "0 ◆ コードの実行 ◆ x"},
    });
}

// A question mark after the time marks an estimate; a time that was set is printed plain. At speed
// 20 the estimate covers 12 dots per unit of time and an hbl is 16 dots, so 3 hbl are 48 dots and
// give 4.0. A jump has no number at all, just a question mark, and its type 2 adds parameter 4 as
// the lower height: 4～7.
TEST_F(CmdTextTest, MovementsShowEstimatesDirectionsAndSpeeds)
{
    ExpectLines({
        {"3 hbl at 20", Straight(20, 3), "4.0? ◆ 直線移動 ◆ 前 速20 距3"},
        {"parallel", Straight(20, 3, [](cEdMove&) {}, true), "P-4.0? ◆ 直線移動 ◆ 前 速20 距3"},
        // 3 dots at 20 is 0.25: half away from zero.
        {"3 dots at 20", Straight(20, 3, [](cEdMove& m) { m.m_nDistanceUnit = 1; }), "0.3? ◆ 直線移動 ◆ 前 速20 距3dot"},
        {"speed 0", Straight(0, 3), "0.0? ◆ 直線移動 ◆ 前 速0 距3"},
        {"backwards", Straight(-20, 3), "-4.0? ◆ 直線移動 ◆ 前 速-20 距3"},
        {"angle -45", Straight(20, 3, [](cEdMove& m) { m.m_nAngle = -45; }), "4.0? ◆ 直線移動 ◆ 前-45 速20 距3"},
        {"angle 30 to the left", Straight(20, 3, [](cEdMove& m) { m.m_nDir = 2; m.m_nAngle = 30; }),
         "4.0? ◆ 直線移動 ◆ 左30 速20 距3"},
        {"target X only", Straight(20, 3, [](cEdMove& m) { m.m_nDirMode = 1; m.m_bTargetY = 0; m.m_nTargetX = 3; }),
         "4.0? ◆ 直線移動 ◆ 目標(3,-) 速20 距3"},
        {"target Y only", Straight(20, 3, [](cEdMove& m) { m.m_nDirMode = 1; m.m_bTargetX = 0; m.m_nTargetY = -2; }),
         "4.0? ◆ 直線移動 ◆ 目標(-,-2) 速20 距3"},
        {"both targets", Straight(20, 3, [](cEdMove& m) {
             m.m_nDirMode = 1; m.m_bTargetX = m.m_bTargetY = 1; m.m_nTargetX = 3; m.m_nTargetY = 4; }),
         "4.0? ◆ 直線移動 ◆ 目標(3,4) 速20 距3"},
        {"no target", Straight(20, 3, [](cEdMove& m) {
             // The X value of 3 is left in the record on purpose: with its flag off the axis
             // prints a dash, whatever number is stored.
             m.m_nDirMode = 1; m.m_bTargetX = m.m_bTargetY = 0; m.m_nTargetX = 3; }),
         "4.0? ◆ 直線移動 ◆ 目標(-,-) 速20 距3"},
        {"time and speed", Move(CMD_MOVE_LINE, 12, [](cEdMove& m) { m.m_nSpeed = 20; }), "12 ◆ 直線移動 ◆ 前 時12 速20"},
        {"time and distance in dots", Move(CMD_MOVE_TURN, 12, [](cEdMove& m) {
             // Setting type 1 shows time and distance, and the time is the command's own 12, so
             // there is no estimate and no question mark. A distance unit of 1 adds dot to the
             // number.
             m.m_nTimeMode = 1; m.m_nDistance = 40; m.m_nDistanceUnit = 1; }),
         "12 ◆ 地上折り返し移動 ◆ 時12 距40dot"},
        {"charge", Move(CMD_MOVE_CHARGE, 12, [](cEdMove& m) { m.m_nTimeMode = 2; m.m_nSpeed = 60; m.m_nDistance = 9; }),
         "4.0? ◆ 突撃移動 ◆ 速60 距9"},
        {"homing", Move(CMD_MOVE_HOMING, 7, [](cEdMove& m) { m.m_nTimeMode = 1; m.m_nDistance = 2; }),
         "7 ◆ 誘導移動 ◆ 時7 距2"},
        {"setting type outside the three", Move(CMD_MOVE_HOMING, 7, [](cEdMove& m) { m.m_nTimeMode = 3; }),
         "7 ◆ 誘導移動 ◆"},
        // The screen-edge avoidance shows both target values whatever the flags.
        {"evade to a target", Move(CMD_MOVE_EVADE, 7, [](cEdMove& m) {
             m.m_nDirMode = 1; m.m_bTargetX = m.m_bTargetY = 0; m.m_nTargetX = 3; m.m_nTargetY = 4; }),
         "7 ◆ 画面外回避移動 ◆ 目標(3,4) 時7 速10"},
        {"evade in a direction", Move(CMD_MOVE_EVADE, 7, [](cEdMove& m) { m.m_nDir = 6; }), "7 ◆ 画面外回避移動 ◆ 上 時7 速10"},
        {"circle 0 to 360", Circle(0, 360), "30.0? ◆ 円移動 ◆ 速20 角0～360"},
        {"circle 360 to 0", Circle(360, 0), "-30.0? ◆ 円移動 ◆ 速20 角360～0"},
        {"circle by time", Move(CMD_MOVE_CIRCLE, 15, [](cEdMove& m) { m.m_nAngle = 90; m.m_nDistance = 180; }),
         "15 ◆ 円移動 ◆ 時15 角90～180"},
        {"circle at speed 0", Move(CMD_MOVE_CIRCLE, 15, [](cEdMove& m) {
             // Speed 0 gives 0.0 instead of a division by zero. The distance of 180 is the end
             // angle here, and the start angle stays at its default of 0.
             m.m_nTimeMode = 1; m.m_nSpeed = 0; m.m_nDistance = 180; }),
         "0.0? ◆ 円移動 ◆ 速0 角0～180"},
        {"jump", Command(CMD_JUMP, 9, {0, 0, 7, 0, 4}, true), "P-? ◆ ジャンプ ◆ 高さ7"},
        {"adjustable jump", Command(CMD_JUMP, 9, {1, 0, 7, 0, 4}), "? ◆ ジャンプ ◆ 高さ7"},
        {"jump by inertia", Command(CMD_JUMP, 9, {2, 0, 7, 0, 4}), "? ◆ ジャンプ ◆ 高さ4～7"},
        {"warp by direction", Move(CMD_WARP, 9, [](cEdMove& m) { m.m_nDir = 1; m.m_nDistance = 5; }),
         "0 ◆ ワープ ◆ 方向と距離で指定 後 距5"},
        {"warp from the target", Move(CMD_WARP, 9, [](cEdMove& m) { m.m_nDirMode = 1; m.m_nDistance = 2; }),
         "0 ◆ ワープ ◆ ターゲットからの方向と距離で指定 前 距2"},
        {"warp to a position", Move(CMD_WARP, 9, [](cEdMove& m) {
             // Direction setting 2 makes a warp print its target base and both coordinates, while
             // settings 0 and 1 print a direction and a distance. The time part is 0 although the
             // command's own time is 9.
             m.m_nDirMode = 2; m.m_nTargetBase = 1; m.m_nTargetX = 3; m.m_nTargetY = -4; }),
         "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (3,-4)"},
    });
}

// Entries are printed as number and name, looked up in the common palette for 0 and the stage
// palette for 1. Summons take palette and entry from the shot record, but an item get has no
// record and takes them from parameters 0 and 1, so {1, 4} is 鍵 of the stage.
TEST_F(CmdTextTest, ShotsSwordsAndSummonsNameTheirEntries)
{
    ExpectLines({
        {"shot", Shot(CMD_SHOT, 1, [](cEdShot& s) { s.m_nCount = 3; s.m_nSpeed = 20; s.m_nPower = 1; }),
         "1 ◆ ショット ◆ 直進A 数3(0) 前 速20 威1 直進"},
        {"shot with deviation", Shot(CMD_SHOT, 1, [](cEdShot& s) {
             // The count is followed by the clones in brackets, so -1 and 2 print as 数-1(2). The
             // angle shift is appended to the direction when it isn't 0, as in 右-15; the first
             // case has none and prints just 前.
             s.m_nPattern = 2; s.m_nCount = -1; s.m_nClones = 2; s.m_nDir = 3; s.m_nAngleShift = -15;
             // A power of 100000 doesn't fit 16 bits and has to come through unshortened.
             s.m_nSpeed = 5; s.m_nPower = 100000; s.m_nMoveType = 9; }),
         "1 ◆ ショット ◆ 拡散 数-1(2) 右-15 速5 威100000 落下"},
        {"sword", Shot(CMD_SWORD, 6, [](cEdShot& s) { s.m_nMoveType = 1; s.m_nPower = 3; }), "6 ◆ ソード ◆ ロングソード 威3"},
        {"summon block 7", Shot(CMD_SUMMON_BLOCK, 0, [](cEdShot& s) { s.m_nSummonEntry = 7; }),
         "0 ◆ ブロック召喚 ◆ 「007 レンガ」"},
        {"summon block 1234", Shot(CMD_SUMMON_BLOCK, 0, [](cEdShot& s) {
             // Mode 2 prints the entry just as mode 0 does. Mode 1 replaces it with the removal
             // text, and an unknown mode prints nothing after the kind.
             s.m_nSummonEntry = 1234; s.m_nSummonBlockMode = 2; }),
         "0 ◆ ブロック召喚 ◆ 「1234 最後のブロック」"},
        {"remove block", Shot(CMD_SUMMON_BLOCK, 0, [](cEdShot& s) { s.m_nSummonEntry = 7; s.m_nSummonBlockMode = 1; }),
         "0 ◆ ブロック召喚 ◆ ブロックを消す"},
        {"block mode outside the three", Shot(CMD_SUMMON_BLOCK, 0, [](cEdShot& s) { s.m_nSummonBlockMode = 3; }),
         "0 ◆ ブロック召喚 ◆"},
        {"stage block", Shot(CMD_SUMMON_BLOCK, 0, [](cEdShot& s) { s.m_nSummonPalette = 1; s.m_nSummonEntry = 3; }),
         "0 ◆ ブロック召喚 ◆ 「003 氷」"},
        {"summon chara", Shot(CMD_SUMMON_CHARA, 2, [](cEdShot& s) { s.m_nSummonEntry = 7; }), "2 ◆ キャラ召喚 ◆ 「007 スライム」"},
        {"stage chara", Shot(CMD_SUMMON_CHARA, 2, [](cEdShot& s) { s.m_nSummonPalette = 1; s.m_nSummonEntry = 1; }),
         "2 ◆ キャラ召喚 ◆ 「001 ボス」"},
        {"summon item", Shot(CMD_SUMMON_ITEM, 2, [](cEdShot& s) { s.m_nSummonEntry = 2; }), "2 ◆ アイテム召喚 ◆ 「002 コイン」"},
        {"item get", Command(CMD_GET_ITEM, 3, {1, 4}), "3 ◆ アイテムの取得 ◆ 「004 鍵」"},
        {"item get common", Command(CMD_GET_ITEM, 3, {0, 2}), "3 ◆ アイテムの取得 ◆ 「002 コイン」"},
    });
}

// Messages choose their time part by parameter 6 and pictures by parameter 8: 0 gives ? even when
// parallel, 1 gives P-∞ even when not parallel, and 2 gives the time in the next parameter, with
// P- if parallel. Any other value tried leaves the time part empty. The text %s%d must come out
// unchanged, so message text may not be used as a format string.
TEST_F(CmdTextTest, FlowMessageAndMediaKinds)
{
    // Entry 0 has a meaning of its own: for effects and pictures it is a removal, which starts
    // with P-0 and two separators whatever the parallel flag, and for a character effect it is なし
    // with time 0. A screen colour takes its time from parameter 5 and, when it flashes,
    // multiplies it by the count in parameter 7: 10 x 3 = 30. A flow ID prints as a letter, 3 as
    // C.
    ExpectLines({
        {"flow by ID", Command(CMD_FLOW, 9, {0, 2, 3}), "0 ◆ フローの操作 ◆ 開始 IDで指定(C)"},
        {"flow of others", Command(CMD_FLOW, 9, {5, 1, 3}), "0 ◆ フローの操作 ◆ 永久停止 このフロー以外全て"},
        {"message until a key", Text(CMD_MESSAGE, "こんにちは", {0, 0, 0, 0, 0, 0, 0, 30}, true), "? ◆ メッセージ ◆ こんにちは"},
        {"message until the end", Text(CMD_MESSAGE, "さようなら", {0, 0, 0, 0, 0, 0, 1, 30}), "P-∞ ◆ メッセージ ◆ さようなら"},
        {"message for a time", Text(CMD_MESSAGE, "%s%d", {0, 0, 0, 0, 0, 0, 2, 30}, true), "P-30 ◆ メッセージ ◆ %s%d"},
        {"message show outside the three", Text(CMD_MESSAGE, "x", {0, 0, 0, 0, 0, 0, 3, 30}), " ◆ メッセージ ◆ x"},
        {"anime set", Command(CMD_ANIME_SET, 9, {2}), "0 ◆ 基本アニメセットの変更 ◆ 勇者セット"},
        {"anime", Command(CMD_ANIME, 9, {2}), "12 ◆ アニメの実行 ◆ 短い"},
        {"anime capped", Command(CMD_ANIME, 9, {1}), "9999 ◆ アニメの実行 ◆ 歩き"},
        {"effect not capped", Command(CMD_EFFECT, 9, {1}, true), "P-11000 ◆ エフェクトの実行 ◆ 爆発"},
        {"effect removal", Command(CMD_EFFECT, 9, {0}), "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去"},
        {"chara effect", Command(CMD_CHARA_EFFECT, 9, {1, 0, 0}), "12 ◆ キャラエフェクトの実行 ◆ 点滅"},
        {"chara effect round trip, looped", Command(CMD_CHARA_EFFECT, 9, {1, 2, 1}),
         "24 ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
        {"chara effect reversed", Command(CMD_CHARA_EFFECT, 9, {1, 1, 0}), "12 ◆ キャラエフェクトの実行 ◆ 点滅 反転実行"},
        {"no chara effect", Command(CMD_CHARA_EFFECT, 9, {0, 2, 1}), "0 ◆ キャラエフェクトの実行 ◆ なし"},
        {"screen effect", Command(CMD_SCREEN_EFFECT, 9, {1, 2, 0}), "14 ◆ 画面エフェクトの実行 ◆ 揺れ 往復実行"},
        {"picture until a key", Command(CMD_PICTURE, 9, {1, 0, 0, 0, 0, 0, 0, 0, 0, 40}, true), "? ◆ ピクチャーの表示 ◆ タイトル"},
        {"picture until the end", Command(CMD_PICTURE, 9, {1, 0, 0, 0, 0, 0, 0, 0, 1, 40}), "P-∞ ◆ ピクチャーの表示 ◆ タイトル"},
        {"picture for a time", Command(CMD_PICTURE, 9, {1, 0, 0, 0, 0, 0, 0, 0, 2, 40}), "40 ◆ ピクチャーの表示 ◆ タイトル"},
        {"picture removal", Command(CMD_PICTURE, 9, {0}), "P-0 ◆ ◆ ピクチャーの表示 ◆ ピクチャーの消去"},
        {"screen colour", Command(CMD_SCREEN_COLOR, 9, {255, 0, 0, 50, 0, 10, 0, 3}), "10 ◆ 画面の色を変更 ◆ R255 G0 B0 50%"},
        {"screen colour flashes", Command(CMD_SCREEN_COLOR, 9, {255, 0, 0, 50, 0, 10, 1, 3}),
         "30 ◆ 画面の色を変更 ◆ R255 G0 B0 50% 瞬間表示 × 3"},
        {"screen colour restored", Command(CMD_SCREEN_COLOR, 9, {255, 0, 0, 50, 1, 10, 0, 3}), "10 ◆ 画面の色を変更 ◆ 元に戻す"},
        {"sound", Command(CMD_SOUND, 9, {3}), "0 ◆ 効果音の再生 ◆ ジャンプ音"},
        {"music", Command(CMD_BGM, 9, {1, 1}), "0 ◆ BGMの再生 ◆ ステージ1"},
    });
}

// The first case reads as follows: parameter 0 is 0 for a status, owner 0 is 自分, row 1 is HP,
// operator 1 is ＋, operand type 0 takes the constant 10 from parameter 7, and the 1 in parameter
// 14 adds the percent sign.
TEST_F(CmdTextTest, StatusOperationsShowWhatHowAndHowMuch)
{
    // Parameter 0 chooses a status or a variable, 1 the variable set, 2 its number, 3 the owner, 4
    // the row, 5 the operator and 6 the operand type. Operand 0 reads parameter 7, 1 the range in
    // 8 and 9, 2 the owner and row in 12 and 13, and 3 the variable set in 10. Number 11 serves
    // both a variable of operand 3 and a character variable of operand 2. Row 0 means a character
    // variable.
    ExpectLines({
        {"HP plus 10%", Command(CMD_STATUS, 0, {0, 0, 0, 0, 1, 1, 0, 10, 0, 0, 0, 0, 0, 0, 1}),
         "0 ◆ ステータスの操作 ◆ 自分 の HP を ＋ 10%"},
        {"character variable from a random range", Command(CMD_STATUS, 0, {0, 0, 3, 1, 0, 0, 1, 0, 2, 9}),
         "0 ◆ ステータスの操作 ◆ ターゲット の 「3 キャラ変数-3」を ＝ 2～9"},
        {"system value by a status", Command(CMD_STATUS, 0, {0, 0, 0, 2, 3, 3, 2, 0, 0, 0, 0, 0, 1, 2}),
         "0 ◆ ステータスの操作 ◆ スコア を × ターゲット の SP"},
        {"common variable by a character variable", Command(CMD_STATUS, 0, {1, 0, 5, 0, 0, 4, 2, 0, 0, 0, 0, 8, 0, 0}),
         "0 ◆ ステータスの操作 ◆ 「005 A」を ÷ 自分 の 「8 キャラ変数-8」"},
        {"stage variable by a system value", Command(CMD_STATUS, 0, {1, 1, 9, 0, 0, 6, 2, 0, 0, 0, 0, 0, 2, 4}),
         "0 ◆ ステータスの操作 ◆ 「009 扉」を X ％ 残り人数"},
        {"by a stage variable", Command(CMD_STATUS, 0, {0, 0, 0, 0, 1, 5, 3, 0, 0, 0, 1, 9}),
         "0 ◆ ステータスの操作 ◆ 自分 の HP を ÷ X の余り 「009 扉」"},
        {"giant", Command(CMD_STATUS2, 0, {0, 5, 10}), "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×100 にする"},
        {"giant off", Command(CMD_STATUS2, 0, {1, 5, 1}), "0 ◆ ステータスの操作2 ◆ ターゲット の 巨大化 を しない にする"},
        {"flying", Command(CMD_STATUS2, 0, {0, 3, 2}), "0 ◆ ステータスの操作2 ◆ 自分 の 飛行 を ON (ブロックに当たる) にする"},
        {"scroll", Command(CMD_STATUS2, 0, {2, 1, 1}), "0 ◆ ステータスの操作2 ◆ 縦スクロール を オートスクロール にする"},
    });
}

// Files may hold any number: a name outside its list is empty with its number, a choice outside
// its table empty, a missing parameter 0, a missing record leaves time and kind only.
TEST_F(CmdTextTest, DamagedCommandsNeverEndTheEditor)
{
    cEdCommand shortParams = Command(CMD_STATUS, 0);
    // Cleared after the command is built, because Command has already filled the list up to the
    // kind's count.
    shortParams.m_ParamList.clear();
    cEdCommand badKind = Command(CMD_WAIT, 3);
    // Set afterwards so that the command is first built as a valid wait and just the kind is
    // damaged.
    badKind.m_nKind = 60;
    std::string strBadKind;
    // Called directly, since Line returns an empty string for a kind outside the table and the
    // formatter would never run.
    CmdTextWait(strBadKind, badKind);
    EXPECT_EQ(strBadKind, "3 ◆  ◆");

    // An empty name keeps the spaces and brackets around it, hence the double and trailing spaces.
    // Commands without a record print their own time, 30, even for kinds that would otherwise show
    // an estimate; the warp stays at 0.
    ExpectLines({
        {"common variable beyond the names", Command(CMD_STATUS, 0, {1, 0, 200, 0, 0, 0, 0, 1}),
         "0 ◆ ステータスの操作 ◆ 「200 」を ＝ 1"},
        {"stage variable beyond the names", Command(CMD_STATUS, 0, {1, 1, 300, 0, 0, 0, 0, 1}),
         "0 ◆ ステータスの操作 ◆ 「300 」を ＝ 1"},
        {"variable set outside the two", Command(CMD_STATUS, 0, {1, 2, 5, 0, 0, 0, 0, 1}),
         "0 ◆ ステータスの操作 ◆ 「005 」を ＝ 1"},
        {"status owner, row, operator and operand outside", Command(CMD_STATUS, 0, {0, 0, 0, 0, 40, 9, 7}),
         "0 ◆ ステータスの操作 ◆ 自分 の  を "},
        {"owner outside the three", Command(CMD_STATUS, 0, {0, 0, 0, 3, 1, 0, 0, 4}), "0 ◆ ステータスの操作 ◆ ＝ 4"},
        {"character variable 0", Command(CMD_STATUS, 0, {0, 0, 0, 0, 0, 0, 0, 4}),
         "0 ◆ ステータスの操作 ◆ 自分 の 「」を ＝ 4"},
        {"no parameters at all", shortParams, "0 ◆ ステータスの操作 ◆ 自分 の 「」を ＝ 0"},
        {"flag outside", Command(CMD_STATUS2, 0, {0, 9, 1}), "0 ◆ ステータスの操作2 ◆ 自分 の  を  にする"},
        {"flag value outside", Command(CMD_STATUS2, 0, {0, 5, 0}), "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を  にする"},
        {"system flag outside", Command(CMD_STATUS2, 0, {2, 2, 0}), "0 ◆ ステータスの操作2 ◆  を  にする"},
        {"status2 owner outside", Command(CMD_STATUS2, 0, {-1, 0, 0}), "0 ◆ ステータスの操作2 ◆"},
        {"palette entry outside", Shot(CMD_SUMMON_CHARA, 1, [](cEdShot& s) { s.m_nSummonEntry = 1234; }),
         "1 ◆ キャラ召喚 ◆ 「1234 」"},
        {"palette outside the two", Shot(CMD_SUMMON_CHARA, 1, [](cEdShot& s) {
             // Entry 7 does exist in the common palette. The empty name shows that an unknown
             // palette number doesn't fall back to it.
             s.m_nSummonPalette = 2; s.m_nSummonEntry = 7; }),
         "1 ◆ キャラ召喚 ◆ 「007 」"},
        {"negative entry", Shot(CMD_SUMMON_ITEM, 1, [](cEdShot& s) { s.m_nSummonEntry = -3; }), "1 ◆ アイテム召喚 ◆ 「-003 」"},
        {"item palette outside", Command(CMD_GET_ITEM, 1, {5, 2}), "1 ◆ アイテムの取得 ◆ 「002 」"},
        {"sword type outside", Shot(CMD_SWORD, 6, [](cEdShot& s) { s.m_nMoveType = 90; s.m_nPower = 3; }),
         "6 ◆ ソード ◆  威3"},
        {"shot choices outside", Shot(CMD_SHOT, 1, [](cEdShot& s) {
             // Pattern, direction and movement type are all outside their lists at once. Each
             // leaves a gap while the numbers between them are still printed.
             s.m_nPattern = 6; s.m_nDir = 13; s.m_nMoveType = -1; }),
         "1 ◆ ショット ◆  数0(0)  速0 威0 "},
        {"direction outside", Straight(20, 3, [](cEdMove& m) { m.m_nDir = 13; }), "4.0? ◆ 直線移動 ◆  速20 距3"},
        {"direction setting outside", Straight(20, 3, [](cEdMove& m) { m.m_nDirMode = 2; }), "4.0? ◆ 直線移動 ◆ 速20 距3"},
        {"warp setting outside", Move(CMD_WARP, 9, [](cEdMove& m) { m.m_nDirMode = 3; }), "0 ◆ ワープ ◆ "},
        {"warp base outside", Move(CMD_WARP, 9, [](cEdMove& m) { m.m_nDirMode = 2; m.m_nTargetBase = 5; }),
         "0 ◆ ワープ ◆ 目標座標で指定  (0,0)"},
        {"facing outside", Command(CMD_DIRECTION, 2, {-1}), "2 ◆ 向き変更 ◆ "},
        {"jump type outside", Command(CMD_JUMP, 2, {3, 0, 7}), "? ◆ ジャンプ ◆"},
        {"flow choices outside", Command(CMD_FLOW, 0, {6, 2, 27}), "0 ◆ フローの操作 ◆  IDで指定()"},
        {"target outside", Command(CMD_TARGET, 0, {4}), "0 ◆ ターゲットの設定 ◆ "},
        {"anime outside", Command(CMD_ANIME, 0, {99}), "0 ◆ アニメの実行 ◆ "},
        {"anime set outside", Command(CMD_ANIME_SET, 0, {-1}), "0 ◆ 基本アニメセットの変更 ◆ "},
        {"effect outside", Command(CMD_EFFECT, 0, {99}), "0 ◆ エフェクトの実行 ◆ "},
        {"chara effect outside, run mode outside", Command(CMD_CHARA_EFFECT, 0, {99, 7, 0}),
         "0 ◆ キャラエフェクトの実行 ◆  "},
        {"screen effect outside", Command(CMD_SCREEN_EFFECT, 0, {99, 0, 0}), "0 ◆ 画面エフェクトの実行 ◆ "},
        {"picture outside, show outside", Command(CMD_PICTURE, 0, {99, 0, 0, 0, 0, 0, 0, 0, 5}), " ◆ ピクチャーの表示 ◆ "},
        {"background action outside", Command(CMD_BACKGROUND, 0, {9, 3}), "0 ◆ 背景の変更 ◆ 9番 を "},
        {"sound outside", Command(CMD_SOUND, 0, {4}), "0 ◆ 効果音の再生 ◆ "},
        {"music outside", Command(CMD_BGM, 0, {2, 0}), "0 ◆ BGMの再生 ◆ "},
        // A kind that reads a movement or shot record and has none: its time part and kind.
        {"straight without its record", Command(CMD_MOVE_LINE, 30), "30 ◆ 直線移動 ◆"},
        {"turn without its record", Command(CMD_MOVE_TURN, 30, {}, true), "P-30 ◆ 地上折り返し移動 ◆"},
        {"circle without its record", Command(CMD_MOVE_CIRCLE, 30), "30 ◆ 円移動 ◆"},
        {"charge without its record", Command(CMD_MOVE_CHARGE, 30), "30 ◆ 突撃移動 ◆"},
        {"homing without its record", Command(CMD_MOVE_HOMING, 30), "30 ◆ 誘導移動 ◆"},
        {"evade without its record", Command(CMD_MOVE_EVADE, 30), "30 ◆ 画面外回避移動 ◆"},
        {"warp without its record", Command(CMD_WARP, 30), "0 ◆ ワープ ◆"},
        {"shot without its record", Command(CMD_SHOT, 30), "30 ◆ ショット ◆"},
        {"sword without its record", Command(CMD_SWORD, 30), "30 ◆ ソード ◆"},
        {"block summon without its record", Command(CMD_SUMMON_BLOCK, 30), "30 ◆ ブロック召喚 ◆"},
        {"chara summon without its record", Command(CMD_SUMMON_CHARA, 30), "30 ◆ キャラ召喚 ◆"},
        {"item summon without its record", Command(CMD_SUMMON_ITEM, 30), "30 ◆ アイテム召喚 ◆"},
    });
}

// Times worked out from data or parameters may pass 16 bits and must neither wrap nor be cut. The
// flashing colour change gives 999 x 99 = 98901, and 2000000 x 2000000 stops at 2147483647, the
// largest signed 32-bit value.
TEST_F(CmdTextTest, ComputedTimesAreFormedAndPrintedIn32Bits)
{
    ExpectLines({
        {"effect of 40 frames of 999", Command(CMD_EFFECT, 0, {2}), "39960 ◆ エフェクトの実行 ◆ 長い"},
        {"colour change 999 x 99", Command(CMD_SCREEN_COLOR, 0, {0, 0, 0, 100, 0, 999, 1, 99}),
         "98901 ◆ 画面の色を変更 ◆ R0 G0 B0 100% 瞬間表示 × 99"},
        {"colour change beyond 32 bits saturates", Command(CMD_SCREEN_COLOR, 0, {0, 0, 0, 0, 0, 2000000, 1, 2000000}),
         "2147483647 ◆ 画面の色を変更 ◆ R0 G0 B0 0% 瞬間表示 × 2000000"},
        {"character effect of 40000 doubled", Command(CMD_CHARA_EFFECT, 0, {2, 2, 0}),
         "80000 ◆ キャラエフェクトの実行 ◆ 長い点滅 往復実行"},
        {"game wait in 32 bits", Command(CMD_GAME_WAIT, 0, {70000}), "70000 ◆ ゲームウエイト ◆"},
        {"message time in 32 bits", Text(CMD_MESSAGE, "m", {0, 0, 0, 0, 0, 0, 2, 40000}), "40000 ◆ メッセージ ◆ m"},
        // The command's own time is 16 bits and prints as it is.
        {"own time", Command(CMD_WAIT, -32768), "-32768 ◆ ウエイト ◆"},
    });

    // The animation sum keeps its cap after every frame: a later negative frame counts from 9999.
    m_Database.m_vAnime[1].m_vFrame.resize(3);
    // The sum goes 5000, then 11000 cut to 9999, then 9999 - 9 = 9990. Capping just once at the
    // end would give 10991 and print 9999, so the negative frame tells the two ways apart.
    m_Database.m_vAnime[1].m_vFrame[2].m_nTime = -9;
    EXPECT_EQ(Line(Command(CMD_ANIME, 0, {1})), "9990 ◆ アニメの実行 ◆ 歩き");
    // An effect's frames beyond 32 bits saturate.
    m_Database.m_vEffect[2].m_vFrame.resize(3);
    // Two such frames already overflow a signed 32-bit sum, so the addition itself has to
    // saturate; limiting the result afterwards would be too late.
    for (auto& frame : m_Database.m_vEffect[2].m_vFrame) frame.m_nTime = INT32_MAX;
    EXPECT_EQ(Line(Command(CMD_EFFECT, 0, {2})), "2147483647 ◆ エフェクトの実行 ◆ 長い");
}

// Each table entry is the formatter of its kind (the line names the kind of its table), and the
// item kinds 2 to 21 share those of character kinds 17 to 36.
TEST_F(CmdTextTest, TablesHoldEachKindsFormatter)
{
    // Kind 0 has no formatter in either table, which is why callers have to check the entry before
    // calling it, as Line does.
    EXPECT_EQ(CharaCmdSummaries[0], nullptr);
    EXPECT_EQ(ItemCmdSummaries[0], nullptr);
    for (int32_t k = 1; k < CHARA_CMD_KINDS; k++) {
        cEdCommand cmd = Command(k, 1);
        // Both records are attached whatever the kind, so a formatter that reads one goes through
        // its full path instead of stopping at time and kind.
        cmd.NewMove();
        cmd.NewShot();
        // ASSERT stops the test here, since the search below would fail on an empty line and hide
        // the real cause.
        ASSERT_NE(CharaCmdSummaries[k], nullptr) << k;
        // The kind name is searched for together with its separators, because the time before it
        // and the details after it differ by kind. The parameters are all 0, so effects and
        // pictures give their removal line, and its doubled separator still contains this text.
        const std::string strKind = std::string(" ◆ ") + CharaCmdKindTable[k].lpName + " ◆";
        EXPECT_NE(Line(cmd).find(strKind), std::string::npos) << k << " " << Line(cmd);
    }
    EXPECT_EQ(ItemCmdSummaries[ITEM_CMD_CHANGE_FLOW], CmdTextFlowChange);
    for (int32_t k = 2; k < ITEM_CMD_KINDS; k++) {
        // The offset pairs item kind 2 with character kind 17 and item kind 21 with 36. As one
        // function serves both owners, it has to take the kind's name from the table of the
        // command's owner, which the search below checks.
        EXPECT_EQ(ItemCmdSummaries[k], CharaCmdSummaries[k + ITEM_KIND_OFFSET]) << k;
        const cEdCommand cmd = Command(k, 1, {}, false, CMD_OWNER_ITEM);
        const std::string strKind = std::string(" ◆ ") + ItemCmdKindTable[k].lpName + " ◆";
        EXPECT_NE(Line(cmd).find(strKind), std::string::npos) << k << " " << Line(cmd);
    }
}

TEST_F(CmdTextTest, SharedPartsAppend)
{
    cEdCommand cmd = Command(CMD_WAIT, 1, {}, true);
    // The text starts out non-empty so that a part which assigns instead of appending would lose
    // the x.
    std::string strText = "x";
    // The time printed is the argument, not the command's own time of 1, and 70000 shows that it
    // is passed in 32 bits.
    CmdTimeText(strText, cmd, 70000);
    CmdFormatParallel(strText, cmd, "%s-%d", "a", 5);
    CmdKindText(strText, cmd);
    CmdSeparator(strText);
    EXPECT_EQ(strText, "xP-70000P-a-5 ◆ ウエイト ◆");
    // The parallel format keeps at most 255 characters.
    std::string strLong;
    // The command isn't parallel, so no P- takes up room and the 400 letters are cut to exactly
    // 255.
    CmdFormatParallel(strLong, Command(CMD_WAIT, 1), "%s", std::string(400, 'a').c_str());
    EXPECT_EQ(strLong, std::string(255, 'a'));

    EXPECT_DOUBLE_EQ(CmdEstimatedTime(20, 3, 0), 4.0);
    // Unit 1 counts in dots: 3 dots at 12 per unit of time are 0.25. The function returns the
    // exact value; the rounding to 0.3 seen in the lines happens when it is printed.
    EXPECT_DOUBLE_EQ(CmdEstimatedTime(20, 3, 1), 0.25);
    EXPECT_DOUBLE_EQ(CmdEstimatedTime(0, 3, 0), 0.0);
    // The sign follows the first angle minus the second: -360 degrees at 12 per unit of time, for
    // speed 20, make -30. The line of a circle from 0 to 360 shows 30.0, so the order of the
    // arguments matters to the caller.
    EXPECT_DOUBLE_EQ(CmdEstimatedTime2(0, 360, 20), -30.0);
    // Speed 0 gives 0 here as well, whatever the angles.
    EXPECT_DOUBLE_EQ(CmdEstimatedTime2(360, 0, 0), 0.0);
}

}  // namespace
