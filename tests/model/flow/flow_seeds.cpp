/*
 * Builds small flow, list, command, condition, key condition, movement and shot records in memory
 * and returns their saved bytes as named seeds. One well-filled flow supplies the parts that
 * several seeds reuse, while the others start from new records. Most seeds are saved with the
 * global data version switched for the length of one save, but the flow list is saved under
 * whatever version the caller has set, so that must already be 420. Seeds written at an older
 * version are marked as not current, because saving them again gives the newer layout.
 */
#include "tests/model/flow/flow_seeds.h"

#include "model/database/database.h"
#include "model/flow/flow.h"

namespace {

template <class R>
std::string FileAt(R& record, int32_t nVersion)
{
    // The global version selects which members a save registers, so it is put back before
    // returning; otherwise later saves would use the old layout. The record is taken by non-const
    // reference because saving can write repaired values back into it.
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    record.SaveTo(sink);
    g_nDataVersion = nSaved;
    return sink.Bytes();
}

cEdCommand Command(int nOwner, int nKind, int32_t nFill)
{
    cEdCommand cmd;
    cmd.m_nOwner = static_cast<int8_t>(nOwner);
    cmd.m_nKind = static_cast<int8_t>(nKind);
    const CMDKINDNAME* lpKind = FindCmdKind(nOwner, nKind);
    // The parameter count comes from the command table, and nFill goes into each parameter. An
    // owner and kind that the table does not know give an empty list.
    cmd.m_ParamList.assign(static_cast<size_t>(lpKind ? lpKind->nParams : 0), nFill);
    return cmd;
}

// A flow with a little of everything: conditions, key steps, moving, shooting and summoning
// commands, a message and code text.
cEdFlow FullFlow()
{
    cEdFlow flow;
    flow.m_nID = 3;
    flow.m_nTrigger = 7;
    flow.m_nKeyTolerance = 5;
    flow.m_CondList.resize(2);
    flow.m_CondList[0].m_nKind = COND_STATUS;
    flow.m_CondList[0].m_nLeftItem = 1;
    flow.m_CondList[0].m_nRightType = 1;
    flow.m_CondList[0].m_nRandMax = 50;
    flow.m_CondList[1].m_nKind = COND_DISTANCE;
    flow.m_CondList[1].m_nValue = 6;
    flow.m_KeyCondList.resize(2);
    flow.m_KeyCondList[0].m_KeyList[2] = KEY_STATE_PRESSED;
    flow.m_KeyCondList[1].m_KeyList[11] = KEY_STATE_RELEASED;
    flow.m_KeyCondList[1].m_bPressUnlimited = 1;

    // NewMove and NewShot have to run before anything is written through m_spMove or m_spShot,
    // since Command calls neither.
    cEdCommand move = Command(0, CMD_MOVE_LINE, 0);
    move.NewMove();
    move.m_spMove->m_nAngle = 90;
    move.m_nTime = 20;
    cEdCommand shot = Command(0, CMD_SHOT, 0);
    shot.NewShot();
    shot.m_spShot->m_nCount = 3;
    shot.m_spShot->m_nGraphic = 4;
    shot.m_spShot->m_nMoveType = 5;
    cEdCommand sword = Command(0, CMD_SWORD, 0);
    sword.NewShot();
    cEdCommand summon = Command(0, CMD_SUMMON_CHARA, 0);
    summon.NewShot();
    summon.m_spShot->m_nSummonEntry = 1;
    cEdCommand message = Command(0, CMD_MESSAGE, 1);
    message.m_strText = "Hello\r\nworld";
    cEdCommand status = Command(0, CMD_STATUS, 0);
    // This index relies on the table giving the status command at least five parameters.
    status.m_ParamList[4] = 11;
    cEdCommand code = Command(0, CMD_CODE, 0);
    code.m_strText = "$a = 1";
    cEdCommand picture = Command(0, CMD_PICTURE, 1);
    flow.m_CmdList = {move, shot, sword, summon, message, status, code, picture};
    return flow;
}

}  // namespace

std::vector<FLOWSEED> FlowSeedFiles()
{
    std::vector<FLOWSEED> seeds;
    cEdFlow full = FullFlow();
    seeds.push_back({"flow_full.dat", FileAt(full, 420), SEED_FLOW, true});
    cEdFlow plain;
    seeds.push_back({"flow_default.dat", FileAt(plain, 420), SEED_FLOW, true});
    // A second full flow is built here so that the old trigger and group do not leak into the one
    // that later seeds copy. Trigger 11 at version 131 is one that loading renumbers.
    cEdFlow old = FullFlow();
    old.m_nTrigger = 11;
    old.m_nGroup = 2;
    seeds.push_back({"flow_v131.dat", FileAt(old, 131), SEED_FLOW, false});

    cEdFlowList list(3, full);
    // Gives the loader a flow to drop when it reads by the Game's rules, between two that stay.
    list[1].m_bTestPlayOnly = 1;
    list[2] = plain;
    {
        cMemorySink sink;
        SaveListTo(list, sink);
        seeds.push_back({"flow_list.dat", sink.Bytes(), SEED_FLOW_LIST, true});
    }

    cEdCommand change = Command(1, ITEM_CMD_CHANGE_FLOW, 0);
    change.m_FlowList = {full, plain};
    change.m_FlowList[1].m_bTestPlayOnly = 1;
    seeds.push_back({"command_change_flow.dat", FileAt(change, 420), SEED_COMMAND, true});
    cEdCommand target = Command(0, CMD_TARGET, 2);
    seeds.push_back({"command_target_v188.dat", FileAt(target, 188), SEED_COMMAND, false});
    cEdCommand graphic = Command(0, CMD_SHOT, 0);
    graphic.NewShot();
    graphic.m_spShot->m_nGraphic = 9;
    seeds.push_back({"command_shot_v210.dat", FileAt(graphic, 210), SEED_COMMAND, false});

    cEdCondition cond = full.m_CondList[0];
    seeds.push_back({"condition_status.dat", FileAt(cond, 420), SEED_CONDITION, true});
    seeds.push_back({"condition_v109.dat", FileAt(cond, 109), SEED_CONDITION, false});
    cEdKeyCond key = full.m_KeyCondList[1];
    seeds.push_back({"key_cond.dat", FileAt(key, 420), SEED_KEY_COND, true});
    cEdMove move;
    move.m_nDistanceUnit = 1;
    seeds.push_back({"move.dat", FileAt(move, 420), SEED_MOVE, true});
    // The distance unit set above has no place in a version-157 file, so this seed loads with unit
    // 0.
    seeds.push_back({"move_v157.dat", FileAt(move, 157), SEED_MOVE, false});
    cEdShot shotRecord;
    shotRecord.m_bFailOnPlayer = 1;
    shotRecord.m_nMoveType = 6;
    seeds.push_back({"shot.dat", FileAt(shotRecord, 420), SEED_SHOT, true});
    // At version 196 a load derives fail on enemy from fail on player, and scroll sync from
    // movement type 6.
    seeds.push_back({"shot_v196.dat", FileAt(shotRecord, 196), SEED_SHOT, false});
    return seeds;
}
