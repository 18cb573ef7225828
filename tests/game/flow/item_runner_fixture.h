// Player 1 set up on a small stage scene for the item command tests, with builders of item
// commands: "フローの変更" with its flows, the status operation on the taker's HP, and a flow whose
// one command is "アイテムの取得" (command kind 24) run by an executor that hands the player the
// fixture's item list. The executor table entry is put back afterwards.
#pragma once
#include "game/flow/execute_command.h"
#include "game/flow/item_commands.h"
#include "game/flow/status_fields.h"
#include "game/flow/status_ops.h"
#include "game/stage/chara/chara.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "tests/game/stage/player_fixture.h"

#include <vector>

enum { CHARA_CMD_GET_ITEM = 24 };  // "アイテムの取得" among the character commands

class ItemRunnerFixture : public PlayerFixture {
protected:
    ItemRunnerFixture() : m_lpSavedGetItem(g_CommandTable[CHARA_CMD_GET_ITEM])
    {
        g_CommandTable[CHARA_CMD_GET_ITEM] = &GiveFixtureItem;
        s_lpCurrent = this;
    }
    ~ItemRunnerFixture() override
    {
        g_CommandTable[CHARA_CMD_GET_ITEM] = m_lpSavedGetItem;
        s_lpCurrent = nullptr;
    }

    // A flow of one always-running command of the kind, with an ID.
    static cEdFlow IdFlow(int8_t nId, int8_t nKind = 1)
    {
        cEdFlow flow = Flow({Command(nKind, 0)}, nId);
        flow.m_nTrigger = 0;
        return flow;
    }

    // "フローの変更" with its operation, ID and flows.
    static cEdCommand FlowChange(int32_t nOperation, int32_t nId, std::vector<cEdFlow> flows = {})
    {
        cEdCommand cmd;
        cmd.m_nOwner = 1;
        cmd.m_nKind = ITEM_CMD_CHANGE_FLOW;
        cmd.m_ParamList.assign(2, 0);
        cmd.m_ParamList[PARAM_CHANGE_FLOW_OPERATION] = nOperation;
        cmd.m_ParamList[PARAM_CHANGE_FLOW_DELETE_ID] = nId;
        for (cEdFlow& f : flows) cmd.m_FlowList.push_back(f);
        return cmd;
    }

    // "ステータスの操作" (item kind 7) on the taker's HP.
    static cEdCommand HpOperation(int32_t nOp, int32_t nValue)
    {
        cEdCommand cmd;
        cmd.m_nOwner = 1;
        cmd.m_nKind = 7;
        cmd.m_ParamList.assign(18, 0);
        cmd.m_ParamList[PARAM_STATUS_LEFT_OWNER] = STATUS_SELF;
        cmd.m_ParamList[PARAM_STATUS_LEFT_ITEM] = STATUS_HP;
        cmd.m_ParamList[PARAM_STATUS_OPERATION] = nOp;
        cmd.m_ParamList[PARAM_STATUS_CONST] = nValue;
        return cmd;
    }

    static cEdCommand ItemCommand(int8_t nKind)
    {
        cEdCommand cmd;
        cmd.m_nOwner = 1;
        cmd.m_nKind = nKind;
        return cmd;
    }

    // Player 1 with flows of these IDs (placed facing right, HP 10).
    cPlayer& PlayerWithFlows(const std::vector<int8_t>& ids)
    {
        cEdChara entry = PlayerEntry();
        for (int8_t id : ids) entry.m_FlowList.push_back(IdFlow(id));
        return SetUpPlayer(entry);
    }

    // The IDs of the character's flow instances, in order; every instance must point at the entry's
    // flow of its index.
    static std::vector<int32_t> FlowIds(const cCharaBase& p)
    {
        std::vector<int32_t> ids;
        EXPECT_EQ(p.m_vFlows.Count(), p.m_Entry.m_FlowList.Count());
        for (int32_t i = 0; i < p.m_vFlows.Count(); i++) {
            const cFlowInstance& flow = p.m_vFlows[i];
            EXPECT_EQ(flow.m_nIndex, i);
            if (i < p.m_Entry.m_FlowList.Count()) {
                EXPECT_EQ(flow.m_lpDef, &p.m_Entry.m_FlowList[i]);
            }
            ids.push_back(flow.m_lpDef ? flow.m_lpDef->m_nID : -1);
        }
        return ids;
    }

    cEdCommandList m_items;                // the list "アイテムの取得" gives
    std::vector<int32_t> m_vGetResults;    // RunItemCommands' result of each call
    std::vector<int32_t> m_vFlowsDuringRun;  // the taker's flow count right after each call
    std::vector<int32_t> m_vPendingDuringRun;  // its pending list's size right after each call

private:
    static void GiveFixtureItem(cCharaBase* lpChara, cCommandInstance&)
    {
        ItemRunnerFixture& f = *s_lpCurrent;
        f.m_vGetResults.push_back(RunItemCommands(lpChara, f.m_items));
        f.m_vFlowsDuringRun.push_back(lpChara->m_vFlows.Count());
        const cPlayer* lpPlayer = dynamic_cast<const cPlayer*>(lpChara);
        f.m_vPendingDuringRun.push_back(lpPlayer ? lpPlayer->m_vPendingFlowChanges.Count() : -1);
    }

    static ItemRunnerFixture* s_lpCurrent;
    COMMANDPROC m_lpSavedGetItem;
};

inline ItemRunnerFixture* ItemRunnerFixture::s_lpCurrent = nullptr;
