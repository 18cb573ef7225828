#include "tools/factory/factory_palette.h"

#include "model/flow/vocabulary.h"
#include "tools/factory/factory_database.h"

namespace {

// Rows of the key list of a key condition.

// Cells of the default sheets (graphic numbers; 0 would be no graphic).
enum {
    BLOCK_CELL_SAND_TOP = 15, BLOCK_CELL_SAND = 16, BLOCK_CELL_SAND_TOP_LEFT = 17, BLOCK_CELL_SAND_TOP_RIGHT = 18,
    BLOCK_CELL_EARTH = 1, BLOCK_CELL_BRICK = 8, BLOCK_CELL_STONE = 9, BLOCK_CELL_CRATE = 12,
    BLOCK_CELL_SPIKES = 28, BLOCK_CELL_ARROW_UP = 98, BLOCK_CELL_BUSH = 75, BLOCK_CELL_FLOWER = 77,
};
enum { CHARA_ROW_RED_HERO = 1, CHARA_ROW_SLIME = 2, CHARA_ROW_WALKER = 3, CHARA_ROW_SPIKY = 5, CHARA_ROW_ROBOT = 7 };
// Shots of the shot sheet: the column of the colour (30 graphics each), the row of the shape.
enum { SHOT_YELLOW_BALL = 2 * 30 + 2, SHOT_RED_FIREBALL = 0 * 30 + 6 };
enum { ITEM_CELL_HEART = 2, ITEM_CELL_STAR = 3, ITEM_CELL_BLUE_COIN = 27 };
// Graphic kinds of an entry.
enum { GRAPHIC_BLOCKS = 0, GRAPHIC_CHARAS = 1, GRAPHIC_ITEMS = 2 };
// Block types and actions.
enum { BLOCKTYPE_PASS = 0, BLOCKTYPE_SOLID = 1, BLOCKTYPE_DEADLY = 2, BLOCKACTION_JUMP = 1 };
// Character control and factions.
enum { CONTROL_PLAYER = 0, CONTROL_COMPUTER = 1, FORCE_PLAYER = 0, FORCE_ENEMY = 1 };
// Parameters of the commands used here.
enum { JUMP_TYPE_FIXED = 0, JUMP_TYPE_KEY = 1, STAGECLEAR_WORLD = 2, OPERATION_ADD = 1, TAKE_ONCE = 0 };
// Rows of the status lists (the character statuses and the system values).
enum { STATUS_ROW_HP = 1, SYSTEM_ROW_SCORE = 3 };

cEdBlock MakeBlock(const char* lpName, int16_t nCell, int8_t nType)
{
    cEdBlock block;
    block.m_strName = lpName;
    block.m_nGraphicKind = GRAPHIC_BLOCKS;
    block.m_nGraphic = nCell;
    block.m_nBlockType = nType;
    return block;
}

// A flow that runs while one key is held (or, without bRepeat, once per press).
cEdFlow KeyFlow(int32_t nKeyRow, int8_t bRepeat)
{
    cEdFlow flow;
    HoldKey(flow, nKeyRow, bRepeat);
    return flow;
}

// A step of straight movement to one side for 1/10 s, the character turning that way.
cEdCommand WalkCommand(int8_t nDir, int16_t nSpeed)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_MOVE_LINE;
    cmd.m_nTime = 1;
    cmd.NewMove();
    cEdMove& move = *cmd.m_spMove;
    move.m_nDirMode = 0;  // "方向で指定"
    move.m_nDir = nDir;
    move.m_nTimeMode = 0; // "時間と速度を指定"
    move.m_nSpeed = nSpeed;
    move.m_bMirrorX = 0;  // left is left whichever way the player was placed
    move.m_bReverseOnTurn = 0;
    cmd.CheckData();
    return cmd;
}

// A jump: the player's as high as the key is held (nLow to nHigh half blocks), a computer
// character's always nHigh.
cEdCommand JumpCommand(int32_t nType, int32_t nHigh, int32_t nLow)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_JUMP;
    cmd.m_nSound = FACTORY_SOUND_JUMP;
    cmd.m_nAnime = FACTORY_ANIME_JUMP;
    cmd.CheckData();  // the kind's five parameters
    cmd.m_ParamList[0] = nType;
    cmd.m_ParamList[1] = 0;
    cmd.m_ParamList[2] = nHigh;
    cmd.m_ParamList[3] = 0;
    cmd.m_ParamList[4] = nLow;
    return cmd;
}

// One shot of the character's side: forward, or aimed at its target; nSpeed in tenths of a dot
// per frame, nRange in half blocks; the command lasts nTime tenths of a second.
cEdCommand ShotCommand(int16_t nGraphic, int16_t nSpeed, int16_t nRange, int8_t bAim, int16_t nTime)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_SHOT;
    cmd.m_nTime = nTime;
    cmd.m_nAnime = FACTORY_ANIME_SHOOT;
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    shot.m_nCount = 1;
    shot.m_nDir = 0;  // forward
    shot.m_bAimAtTarget = bAim;
    shot.m_nGraphic = nGraphic;
    shot.m_bUserFaction = 1;  // hits the characters of the other sides
    shot.m_nSpeed = nSpeed;
    shot.m_bRange = 1;
    shot.m_nRange = nRange;
    shot.m_nPower = 1;
    cmd.CheckData();
    return cmd;
}

cEdChara MakePlayer()
{
    cEdChara chara;
    chara.m_strName = "主人公";
    chara.m_nControl = CONTROL_PLAYER;
    chara.m_nForce = FORCE_PLAYER;
    chara.m_nGraphicKind = GRAPHIC_CHARAS;
    chara.m_nGraphic = CHARA_ROW_RED_HERO;
    chara.m_nAnimeSet = FACTORY_ANIMESET_HERO;
    chara.m_bFaceRight = 1;
    chara.m_bFixDir = 0;
    chara.m_nHP = 3;

    cEdFlow left = KeyFlow(KEY_ROW_LEFT, 1);
    left.m_CmdList.push_back(WalkCommand(DIR_LEFT, 25));
    cEdFlow right = KeyFlow(KEY_ROW_RIGHT, 1);
    right.m_CmdList.push_back(WalkCommand(DIR_RIGHT, 25));
    cEdFlow jump = KeyFlow(KEY_ROW_Z, 0);
    jump.m_CmdList.push_back(JumpCommand(JUMP_TYPE_KEY, 5, 1));
    cEdFlow attack = KeyFlow(KEY_ROW_X, 0);
    cEdCommand shot = ShotCommand(SHOT_YELLOW_BALL, 70, 16, 0, 3);
    shot.m_nSound = FACTORY_SOUND_SHOT;
    attack.m_CmdList.push_back(shot);
    chara.m_FlowList.push_back(left);
    chara.m_FlowList.push_back(right);
    chara.m_FlowList.push_back(jump);
    chara.m_FlowList.push_back(attack);
    return chara;
}

// Walking along the ground for nTime tenths of a second, turning at walls and edges.
cEdCommand TurningWalk(int16_t nSpeed, int16_t nTime)
{
    cEdCommand walk;
    walk.m_nKind = CMD_MOVE_TURN;
    walk.m_nTime = nTime;
    walk.NewMove();
    walk.m_spMove->m_nTimeMode = 0;
    walk.m_spMove->m_nSpeed = nSpeed;
    walk.CheckData();
    return walk;
}

// An enemy that walks along the ground and turns at walls and edges; touching it hurts.
cEdChara MakeWalkingEnemy(const char* lpName, int16_t nRow, int16_t nSpeed, int32_t nScore)
{
    cEdChara chara;
    chara.m_strName = lpName;
    chara.m_nControl = CONTROL_COMPUTER;
    chara.m_nForce = FORCE_ENEMY;
    chara.m_nGraphicKind = GRAPHIC_CHARAS;
    chara.m_nGraphic = nRow;
    chara.m_nAnimeSet = FACTORY_ANIMESET_ENEMY;
    chara.m_bFixDir = 0;
    chara.m_nHP = 1;
    chara.m_nBodyPower = 1;
    chara.m_nBodyImpact = 2;
    chara.m_nScore = nScore;

    cEdFlow flow;  // always
    flow.m_CmdList.push_back(TurningWalk(nSpeed, 10));
    chara.m_FlowList.push_back(flow);
    return chara;
}

// An enemy that hops along the ground, turning at walls and edges between the hops.
cEdChara MakeJumpingEnemy()
{
    cEdChara chara = MakeWalkingEnemy("ピョンピョン", CHARA_ROW_SPIKY, 10, 300);
    cEdFlow& flow = chara.m_FlowList[0];
    flow.m_CmdList.clear();
    cEdCommand hop = JumpCommand(JUMP_TYPE_FIXED, 4, 4);
    hop.m_nSound = 0;  // only the player's jumps are heard
    flow.m_CmdList.push_back(hop);
    flow.m_CmdList.push_back(TurningWalk(10, 8));
    return chara;
}

// An enemy that stands its ground and fires at the player every two seconds.
cEdChara MakeShootingEnemy()
{
    cEdChara chara = MakeWalkingEnemy("ロボ", CHARA_ROW_ROBOT, 0, 500);
    chara.m_nHP = 2;
    cEdFlow& flow = chara.m_FlowList[0];
    flow.m_CmdList.clear();
    cEdCommand wait;
    wait.m_nKind = CMD_WAIT;
    wait.m_nTime = 14;
    wait.CheckData();
    flow.m_CmdList.push_back(wait);
    flow.m_CmdList.push_back(ShotCommand(SHOT_RED_FIREBALL, 30, 24, 1, 6));
    return chara;
}

// An item command that adds a constant to a status (whose: 0 the taker, 2 the system values).
cEdCommand AddStatusCommand(int32_t nOwner, int32_t nRow, int32_t nValue)
{
    cEdCommand cmd;
    cmd.m_nOwner = CMD_OWNER_ITEM;
    cmd.m_nKind = CMD_STATUS - ITEM_KIND_OFFSET;
    cmd.CheckData();  // the kind's eighteen parameters, all 0
    cmd.m_ParamList[0] = 0;  // "ステータス"
    cmd.m_ParamList[3] = nOwner;
    cmd.m_ParamList[4] = nRow;
    cmd.m_ParamList[5] = OPERATION_ADD;
    cmd.m_ParamList[6] = OPERAND_CONST;
    cmd.m_ParamList[7] = nValue;
    return cmd;
}

cEdItem MakeItem(const char* lpName, int16_t nCell, int16_t nSound)
{
    cEdItem item;
    item.m_strName = lpName;
    item.m_nGraphicKind = GRAPHIC_ITEMS;
    item.m_nGraphic = nCell;
    item.m_nTakeMode = TAKE_ONCE;
    item.m_bShowOnTake = 0;
    item.m_nSound = nSound;
    return item;
}

}  // namespace

void BuildFactoryPalette(cEdPalette& palette)
{
    palette.SetDefaultPalette();

    cEdBlockList& blocks = palette.m_vBlock;
    blocks.push_back(MakeBlock("砂地", BLOCK_CELL_SAND_TOP, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("砂", BLOCK_CELL_SAND, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("砂地（左端）", BLOCK_CELL_SAND_TOP_LEFT, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("砂地（右端）", BLOCK_CELL_SAND_TOP_RIGHT, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("土", BLOCK_CELL_EARTH, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("レンガ", BLOCK_CELL_BRICK, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("石", BLOCK_CELL_STONE, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("木箱", BLOCK_CELL_CRATE, BLOCKTYPE_SOLID));
    blocks.push_back(MakeBlock("トゲ", BLOCK_CELL_SPIKES, BLOCKTYPE_DEADLY));
    cEdBlock spring = MakeBlock("ジャンプ台", BLOCK_CELL_ARROW_UP, BLOCKTYPE_SOLID);
    spring.m_nAction = BLOCKACTION_JUMP;
    spring.m_nActionX = 10;  // hbl
    blocks.push_back(spring);
    blocks.push_back(MakeBlock("草むら", BLOCK_CELL_BUSH, BLOCKTYPE_PASS));
    blocks.push_back(MakeBlock("花", BLOCK_CELL_FLOWER, BLOCKTYPE_PASS));

    cEdCharaList& charas = palette.m_vChara;
    charas.push_back(MakePlayer());
    charas.push_back(MakeWalkingEnemy("スライム", CHARA_ROW_SLIME, 8, 100));
    charas.push_back(MakeWalkingEnemy("トコトコ", CHARA_ROW_WALKER, 12, 200));
    charas.push_back(MakeJumpingEnemy());
    charas.push_back(MakeShootingEnemy());

    cEdItemList& items = palette.m_vItem;
    cEdItem coin = MakeItem("コイン", ITEM_CELL_BLUE_COIN, FACTORY_SOUND_COIN);
    coin.m_CmdList.push_back(AddStatusCommand(OWNER_SYSTEM, SYSTEM_ROW_SCORE, 10));
    items.push_back(coin);
    cEdItem heart = MakeItem("ハート", ITEM_CELL_HEART, FACTORY_SOUND_COIN);
    heart.m_CmdList.push_back(AddStatusCommand(OWNER_SELF, STATUS_ROW_HP, 1));
    items.push_back(heart);
    cEdItem goal = MakeItem("ゴール", ITEM_CELL_STAR, 0);
    cEdCommand clear;
    clear.m_nOwner = CMD_OWNER_ITEM;
    clear.m_nKind = CMD_STAGE_CLEAR - ITEM_KIND_OFFSET;
    clear.CheckData();
    clear.m_ParamList[0] = STAGECLEAR_WORLD;
    goal.m_CmdList.push_back(clear);
    items.push_back(goal);

    palette.CheckData();
}
