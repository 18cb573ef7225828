// ターゲットの設定, ステータスの操作2, アイテムの取得 and ステージクリア on a small stage scene:
// player 1 in group 0 and characters placed by the test in their group lists, screen and stage dots
// alike.
#include "base/log/log.h"
#include "game/flow/cmd_stage.h"
#include "game/flow/execute_command.h"
#include "game/flow/flow_instance.h"
#include "game/flow/item_commands.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/stage/chara/chara.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"
#include "model/palette/palette.h"
#include "model/worldmap/worldmap.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

enum { ITEM_KIND_OFFSET = 15 };

cEdCommand Params(int8_t nKind, std::vector<int32_t> params)
{
    cEdCommand cmd;
    cmd.m_nKind = nKind;
    for (int32_t p : params) cmd.m_ParamList.push_back(p);
    return cmd;
}

// An item command: the kind as the item table numbers it.
cEdCommand ItemParams(int8_t nCharaKind, std::vector<int32_t> params)
{
    cEdCommand cmd = Params(static_cast<int8_t>(nCharaKind - ITEM_KIND_OFFSET), params);
    cmd.m_nOwner = 1;
    return cmd;
}

// Runs the flow executor of the command's kind for the character.
void Execute(cCharaBase& chara, cEdCommand& def)
{
    cCommandInstance cmd;
    cmd.m_lpDef = &def;
    ExecuteCommand(&chara, cmd);
}

int32_t LineCount(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int32_t n = 0;
    while (std::getline(in, line)) n++;
    return n;
}

int32_t Count(const cVector<cCharaBase*>& v, const cCharaBase* c) { return static_cast<int32_t>(std::count(v.begin(), v.end(), c)); }

class StageCommands : public StageFixture {
protected:
    StageCommands() : m_savedPalette(g_EdCommonPalette), m_savedData(g_PlayData), m_nSavedW(g_EdWorldMap.m_nWidth),
                      m_nSavedH(g_EdWorldMap.m_nHeight)
    {
        cPlayer& p = Player1();
        p.m_nId = 1;
        p.m_nKind = 0;
        p.m_bActive = 1;
        p.m_Entry.m_nHP = 100;
        p.m_nHP = 100;
        p.m_vVars.assign(9, 0);
        Put(p, 300, 200, 0);
    }
    ~StageCommands() override
    {
        g_EdCommonPalette = m_savedPalette;
        g_PlayData = m_savedData;
        g_EdWorldMap.m_nWidth = m_nSavedW;
        g_EdWorldMap.m_nHeight = m_nSavedH;
    }

    // A computer character with the id, character ID and group at (x, y), active and on screen.
    cChara& Enemy(int32_t nId, int8_t nCid, int32_t nGroup, int32_t x, int32_t y)
    {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.m_nId = nId;
        c.m_nKind = 1;
        c.m_Entry.m_nCharaID = nCid;
        c.m_bActive = 1;
        c.m_Entry.m_nHP = c.m_nHP = 10;
        Put(c, x, y, nGroup);
        return c;
    }
    void Put(cCharaBase& c, int32_t x, int32_t y, int32_t nGroup)
    {
        c.m_nGroup = nGroup;
        c.m_nDrawWidth = c.m_nDrawHeight = c.m_nWidth = c.m_nHeight = 32;
        c.m_dX = x;
        c.m_dY = y;
        c.m_nScreenLeft = x;
        c.m_nScreenTop = y;
        c.m_bOnScreen = 1;
        scene.m_vCharaGroups[nGroup].push_back(&c);
    }
    // ターゲットの設定 with who, group, all groups, range and the ID filter; nothing excluded.
    static cEdCommand Target(int32_t nWho, int32_t nGroup, int32_t bAll, int32_t bById = 0, int32_t nCid = 0,
                             int32_t bNotSelf = 1)
    {
        return Params(CMD_TARGET, {nWho, nGroup, bAll, 0, bNotSelf, 0, 0, 0, bById, nCid});
    }

private:
    cEdPalette m_savedPalette;
    cPlayData m_savedData;
    int32_t m_nSavedW, m_nSavedH;
};

// Whom each way of choosing picks: the player, itself, the nearest of a group or of all groups (on
// screen first), the first of a group with the character ID; none found leaves no target.
TEST_F(StageCommands, TargetPicksByEachWayOfChoosing)
{
    cChara& runner = Enemy(10, 1, 1, 100, 100);
    cChara& far2 = Enemy(11, 5, 2, 400, 100);
    cChara& near2 = Enemy(12, 6, 2, 160, 100);
    cChara& near3 = Enemy(13, 6, 3, 120, 100);
    cChara& offscreen3 = Enemy(14, 5, 3, 104, 100);
    offscreen3.m_bOnScreen = 0;
    struct CASE {
        const char* lpWhat;
        cEdCommand cmd;
        const cCharaBase* lpExpected;
    };
    const CASE cases[] = {
        {"the player", Target(0, 0, 0), &Player1()},
        {"itself", Target(1, 0, 0), &runner},
        {"nearest of group 2", Target(2, 2, 0), &near2},
        {"nearest of all groups, on screen first", Target(2, 0, 1), &near3},
        {"nearest of group 2 with ID 5", Target(2, 2, 0, 1, 5), &far2},
        {"nearest of an empty group", Target(2, 5, 0), nullptr},
        {"first of group 3", Target(3, 3, 0), &near3},
        {"first with ID 5 over all groups", Target(3, 0, 1, 1, 5), &far2},
        {"first of group 1 but itself", Target(3, 1, 0), nullptr},
        {"first of group 1 with itself", Target(3, 1, 0, 0, 0, 0), &runner},
    };
    for (const CASE& c : cases) {
        cEdCommand def = c.cmd;
        Execute(runner, def);
        EXPECT_EQ(runner.m_lpTarget, c.lpExpected) << c.lpWhat;
    }
}

// The character leaves its old target's pursuers and joins the new one's once, also when the same
// target is chosen again; with none found it is in no list.
TEST_F(StageCommands, TargetMovesTheCharacterBetweenPursuerLists)
{
    cChara& runner = Enemy(10, 1, 1, 100, 100);
    cChara& other = Enemy(11, 1, 2, 200, 100);
    cEdCommand toPlayer = Target(0, 0, 0);
    cEdCommand toOther = Target(2, 2, 0);
    cEdCommand toNone = Target(2, 6, 0);
    Execute(runner, toPlayer);
    EXPECT_EQ(Count(Player1().m_vTargetedBy, &runner), 1);
    Execute(runner, toOther);
    Execute(runner, toOther);
    EXPECT_EQ(runner.m_lpTarget, &other);
    EXPECT_EQ(Count(Player1().m_vTargetedBy, &runner), 0);
    EXPECT_EQ(Count(other.m_vTargetedBy, &runner), 1);
    Execute(runner, toNone);
    EXPECT_EQ(runner.m_lpTarget, nullptr);
    EXPECT_EQ(Count(other.m_vTargetedBy, &runner), 0);
    // The item form acts on the player who took the item.
    cEdCommand item = ItemParams(CMD_TARGET, {2, 2, 0, 0, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(g_ItemCommandTable[item.m_nKind](&Player1(), item), 0);
    EXPECT_EQ(Player1().m_lpTarget, &other);
    EXPECT_EQ(Count(other.m_vTargetedBy, &Player1()), 1);
}

// 消滅 on the target: the target vanishes quietly and the stage checks it, the runner stays; on a
// player its HP becomes 0; on itself no pending check. Without a target nothing happens.
TEST_F(StageCommands, VanishActsOnTheSubjectAndAsksForTheCheckOnlyForAnother)
{
    cChara& runner = Enemy(10, 1, 1, 100, 100);
    cChara& victim = Enemy(11, 1, 2, 200, 100);
    cEdCommand vanishTarget = Params(CMD_STATUS2, {1, 0, 0});
    cEdCommand vanishSelf = Params(CMD_STATUS2, {0, 0, 0});

    Execute(runner, vanishTarget);  // no target
    EXPECT_EQ(scene.m_bHpCheckPending, 0);
    EXPECT_EQ(runner.m_bEraseQuietly, 0);

    runner.m_lpTarget = &victim;
    Execute(runner, vanishTarget);
    EXPECT_EQ(victim.m_bEraseQuietly, 1);
    EXPECT_EQ(runner.m_bEraseQuietly, 0);
    EXPECT_EQ(scene.m_bHpCheckPending, 1);

    scene.m_bHpCheckPending = 0;
    runner.m_lpTarget = &Player1();
    Execute(runner, vanishTarget);
    EXPECT_EQ(Player1().m_nHP, 0);
    EXPECT_EQ(Player1().m_bEraseQuietly, 0);
    EXPECT_EQ(scene.m_bHpCheckPending, 1);

    scene.m_bHpCheckPending = 0;
    cChara& self = Enemy(12, 1, 1, 300, 100);
    Execute(self, vanishSelf);
    EXPECT_EQ(self.m_bEraseQuietly, 1);
    EXPECT_EQ(scene.m_bHpCheckPending, 0);
}

// The flag states take the row chosen, held to their values; 飛行 changes nothing on a stage
// character; the scroll modes of the system go to their axes.
TEST_F(StageCommands, StateRowsBecomeTheStatesValues)
{
    cChara& c = Enemy(10, 1, 1, 100, 100);
    struct CASE {
        int32_t nItem, nRow;
        int32_t (*fnRead)(const cChara&);
        int32_t nExpected;
    };
    const CASE cases[] = {
        {1, 1, [](const cChara& x) -> int32_t { return x.m_Entry.m_bTransparent; }, 1},
        {1, 5, [](const cChara& x) -> int32_t { return x.m_Entry.m_bTransparent; }, 1},
        {2, 1, [](const cChara& x) -> int32_t { return x.m_Entry.m_bFixDir; }, 1},
        {4, 2, [](const cChara& x) -> int32_t { return x.m_Entry.m_nInvincible; }, 2},
        {4, -3, [](const cChara& x) -> int32_t { return x.m_Entry.m_nInvincible; }, 0},
        {6, 1, [](const cChara& x) -> int32_t { return x.m_bScrollSync; }, 1},
        {3, 1, [](const cChara& x) -> int32_t { return x.m_bNoGravity; }, 0},
    };
    for (const CASE& k : cases) {
        cEdCommand def = Params(CMD_STATUS2, {0, k.nItem, k.nRow});
        Execute(c, def);
        EXPECT_EQ(k.fnRead(c), k.nExpected) << "item " << k.nItem << " row " << k.nRow;
    }
    EXPECT_EQ(CharaStateValue(5, 0), 1) << "巨大化's first row is scale 1";
    EXPECT_EQ(CharaStateValue(5, 3), 4);
    EXPECT_EQ(CharaStateValue(7, 1), 0);

    const int32_t nSavedX = g_PlayStage.m_nScrollModeX, nSavedY = g_PlayStage.m_nScrollModeY;
    cEdCommand autoX = Params(CMD_STATUS2, {2, 0, 1});
    Execute(c, autoX);
    EXPECT_EQ(g_PlayStage.m_nScrollModeX, 1);
    EXPECT_EQ(scene.m_ScrollX.m_bAutoOn, 1);
    cEdCommand followY = Params(CMD_STATUS2, {2, 1, 0});
    g_PlayStage.m_nScrollModeY = 1;
    Execute(c, followY);
    EXPECT_EQ(g_PlayStage.m_nScrollModeY, 0);
    g_PlayStage.m_nScrollModeX = nSavedX;
    g_PlayStage.m_nScrollModeY = nSavedY;
}

// ステージクリア: the next stage by each transition, the world-map cursor held inside the map; the
// flow ends the stage, the item form stops its list with 1.
TEST_F(StageCommands, StageClearChoosesTheNextStageAndEndsThePlay)
{
    cChara& c = Enemy(10, 1, 1, 100, 100);
    g_PlayData.m_nPart = 4;
    g_EdWorldMap.m_nWidth = 10;
    g_EdWorldMap.m_nHeight = 8;
    struct CASE {
        std::vector<int32_t> params;
        int32_t nNext, nMapX, nMapY;
    };
    const CASE cases[] = {
        {{0, 9, 0, 3, 3}, 5, -1, -1},
        {{1, 9, 0, 3, 3}, 9, -1, -1},
        {{2, 9, 1, 3, 30}, 0, 3, 7},
        {{0, 0, 1, -2, 2}, 5, 0, 2},
    };
    for (const CASE& k : cases) {
        g_PlayData.m_nMapX = g_PlayData.m_nMapY = -1;
        scene.m_nEndRequest = 0;
        cEdCommand def = Params(CMD_STAGE_CLEAR, k.params);
        Execute(c, def);
        EXPECT_EQ(scene.m_nNextStage, k.nNext);
        EXPECT_EQ(g_PlayData.m_nMapX, k.nMapX);
        EXPECT_EQ(g_PlayData.m_nMapY, k.nMapY);
        EXPECT_EQ(scene.m_nEndRequest, 1);
    }
    scene.m_nEndRequest = 0;
    cEdCommandList list;
    list.push_back(ItemParams(CMD_STAGE_CLEAR, {1, 7, 0, 0, 0}));
    list.push_back(ItemParams(CMD_STATUS2, {0, 1, 1}));
    EXPECT_EQ(RunItemCommands(&Player1(), list), 1);
    EXPECT_EQ(scene.m_nNextStage, 7);
    EXPECT_EQ(Player1().m_Entry.m_bTransparent, 0) << "the list stops after the clear";
    EXPECT_EQ(scene.m_nEndRequest, 0) << "the item's caller ends the stage";
}

// アイテムの取得: player 1 runs the palette item's list; its result becomes the stage's result only
// when it is not 0; an item that gets itself, directly or through another, runs once per chain
// with one line in the log.
TEST_F(StageCommands, GetItemRunsTheItemOnceInAChain)
{
    cChara& c = Enemy(10, 1, 1, 100, 100);
    cEdItemList& items = g_EdCommonPalette.m_vItem;
    items.resize(5);
    // 1: makes the player transparent. 2: clears the stage. 3: gets itself. 4: gets 3... via 1.
    items[1].m_CmdList.clear();
    items[1].m_CmdList.push_back(ItemParams(CMD_STATUS2, {0, 1, 1}));
    items[2].m_CmdList.clear();
    items[2].m_CmdList.push_back(ItemParams(CMD_STAGE_CLEAR, {1, 6, 0, 0, 0}));
    items[3].m_CmdList.clear();
    items[3].m_CmdList.push_back(ItemParams(CMD_GET_ITEM, {0, 4}));
    items[4].m_CmdList.clear();
    items[4].m_CmdList.push_back(ItemParams(CMD_GET_ITEM, {0, 3}));
    items[4].m_CmdList.push_back(ItemParams(CMD_GET_ITEM, {0, 1}));

    cEdCommand get1 = Params(CMD_GET_ITEM, {0, 1});
    scene.m_nEndRequest = 2;
    Execute(c, get1);
    EXPECT_EQ(Player1().m_Entry.m_bTransparent, 1);
    EXPECT_EQ(c.m_Entry.m_bTransparent, 0);
    EXPECT_EQ(scene.m_nEndRequest, 2) << "a death asked for earlier stays";

    scene.m_nEndRequest = 0;
    cEdCommand get2 = Params(CMD_GET_ITEM, {0, 2});
    Execute(c, get2);
    EXPECT_EQ(scene.m_nEndRequest, 1);
    EXPECT_EQ(scene.m_nNextStage, 6);

    scene.m_nEndRequest = 0;
    Player1().m_Entry.m_bTransparent = 0;
    cTempDir dir;
    const std::string log = dir.Path() + "/EC_Game.txt";
    InitErrorLog(1, log.c_str());
    cEdCommand get3 = Params(CMD_GET_ITEM, {0, 3});
    Execute(c, get3);
    InitErrorLog(0, "");
    EXPECT_EQ(LineCount(log), 1) << "one line for the refused get of item 3";
    EXPECT_EQ(Player1().m_Entry.m_bTransparent, 1) << "item 4 goes on after the refused get";
    EXPECT_EQ(scene.m_nEndRequest, 0);

    // A palette or entry that does not exist gives nothing.
    for (const std::vector<int32_t>& p : {std::vector<int32_t>{0, 9}, std::vector<int32_t>{5, 1}}) {
        cEdCommand bad = Params(CMD_GET_ITEM, p);
        EXPECT_EQ(CmdGetItem(&c, bad), 0);
    }
}

}  // namespace
