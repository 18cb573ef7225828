// The commands that create objects in a formation: the shot command (code 11) and the block,
// character and item summons (codes 13, 14, 15). Each command body resolves the direction and
// fills a spawn record; the formation ("フォーメーション", one of six fire patterns) lays out the
// positions and velocities; the spawn step creates at each position the object that the running
// command's code asks for. Angles are degrees, 0 = left, 90 = up; a speed s at angle a moves by
// (-s cos a, -s sin a) dots per frame.
#pragma once
#include "base/containers.h"
#include "game/stage/spawn/spawn_params.h"
#include "model/flow/shot.h"
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

#include <cstdint>

class cCharaBase;
class cCommandInstance;
class cShot;

// "方向" values that depend on the owner or on the input; the others are resolved codes already.
enum {
    SPAWN_DIR_FORWARD = 0,    // "前"
    SPAWN_DIR_BACKWARD = 1,   // "後"
    SPAWN_DIR_FORWARD_Y = 4,  // "前Y"
    SPAWN_DIR_BACKWARD_Y = 5, // "後Y"
    SPAWN_DIR_INPUT = 12,     // "入力方向"
};

// Command codes that reach the spawn step.
enum { SPAWN_SHOT = 11, SPAWN_SWORD = 12, SPAWN_BLOCK = 13, SPAWN_CHARA = 14, SPAWN_ITEM = 15 };

// The resolved direction code of a "方向" value for an owner facing nFacing (1 right, 0 left).
// nHeldIndex is player 1's direction list held now (1..8: left, right, up, down, up-left,
// down-left, up-right, down-right); any other value is no direction, and "入力方向" then fires
// forward.
int32_t ResolveDirection(int32_t nDir, int32_t nFacing, int32_t nHeldIndex);
// The same with the owner's facing and the keys player 1 holds now.
int32_t ResolveSpawnDirection(int32_t nDir, const cCharaBase& owner);

// The angle offset of clone nClone: "角度のズレ" + its per-clone share x nClone, turned to 360 - a
// when "使用者が右向きなら逆回転" is set and the owner faces right, then with a spread s
// ("分散角度") other than 0 moved by one random number: NextRandom() mod (2s + 1) - s.
int32_t SpawnAngle(const cEdShot& params, int32_t nFacing, int32_t nClone);
// The fire-position offsets of clone nClone ("発射位置のズレ" plus the per-clone shares),
// negated on an axis whose flip is set while the owner faces right.
void SetCloneOffsets(SPAWNPARAMS& spawn, const cEdShot& params, int32_t nFacing, int32_t nClone);

// One formation: the shot list (null for summons), the owner, the running command, its
// parameters and the spawn record of the round.
using FIREPATTERNOP = void (*)(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command,
                               cEdShot& params, SPAWNPARAMS& spawn);

// A row lies along the direction from the fire origin beside the owner; "発射数" objects.
void FireStraightA(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                   SPAWNPARAMS& spawn);
void FireStraightB(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                   SPAWNPARAMS& spawn);
// A fan of "発射数" objects "角度" degrees apart, centred on the direction (or on the target
// with "ターゲットを狙う"), all from one point.
void FireSpread(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                SPAWNPARAMS& spawn);
// "発射数" rows of "列の数" columns from the edge of the view toward the owner's target; nothing
// without a target.
void FireLightning(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                   SPAWNPARAMS& spawn);
// "発射数" objects leaving the owner's centre evenly around a circle (a step of 360 / n degrees).
void FireBurst(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
               SPAWNPARAMS& spawn);
// "発射数" objects on a circle of "距離(hbl)" around the owner's target, each flying toward its
// centre; nothing without a target.
void FireSurround(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                  SPAWNPARAMS& spawn);

// The formations by the record's "フォーメーション", with their names and the labels of their
// parameters as the Editor shows them.
struct FIREPATTERN {
    const char* lpName;
    const SHOTPARAMLABEL* lpParams;  // three labels
    FIREPATTERNOP lpFire;
};
extern const FIREPATTERN FIRE_PATTERNS[SHOT_PATTERN_COUNT];
// The formation of the record; one outside the table runs nothing.
void RunFirePattern(cList<cShot>* lpShotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params,
                    SPAWNPARAMS& spawn);

// The body of the shot command: size from "サイズ", the direction, then "分身数" + 1 rounds of
// the formation, round i with clone index i and the speed, angle, range, lifetime and offsets of
// that clone.
void FirePattern(cList<cShot>& shotList, cCharaBase& owner, cCommandInstance& command, cEdShot& params);
// The bodies of the summons: an entry number outside the summon palette's list (a negative one
// too), or a character entry that the player operates, does nothing; otherwise the formation
// runs once with clone 0 and speed 1. A block summon of type 2 starts a new list of toggled
// cells.
void SummonCharaCmd(cCharaBase& owner, cCommandInstance& command, cEdShot& params);
void SummonItemCmd(cCharaBase& owner, cCommandInstance& command, cEdShot& params);
void SummonBlockCmd(cCharaBase& owner, cCommandInstance& command, cEdShot& params);

// The entry lists of the command's summon palette: the common palette's ("コモンパレット") or
// the stage palette of the play ("ステージパレット").
cEdBlockList& SummonBlockList(const cEdShot& params);
cEdCharaList& SummonCharaList(const cEdShot& params);
cEdItemList& SummonItemList(const cEdShot& params);

// Creates at spawn x, y the one object that the running command's code asks for: a shot with
// the next shot id (code 11), a block, a character or an item of the summon palette (13, 14, 15;
// the entry through the list's checked access); nothing for any other code.
void SpawnObject(cList<cShot>* lpShotList, SPAWNPARAMS& spawn, cCharaBase& owner, cCommandInstance& command,
                 cEdShot& params);
