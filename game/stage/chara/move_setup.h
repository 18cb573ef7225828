// The set-up of the movement and jump commands when their flow instance is made: angles, target
// offsets, radius and phases from the command's movement record, the clone value and the placement
// facing, and the speed or time of the movements that have a distance.
#pragma once
#include <cstdint>

class cCharaBase;
class cCommandInstance;

enum { COMMAND_KIND_COUNT = 37 };

// (command instance, object, placement facing); null for kinds without a set-up.
typedef void (*MOVESETUPPROC)(cCommandInstance& cmd, cCharaBase& chara, int32_t nFacing);

// Indexed by the command kind: 2 straight, 3 ground turn, 4 circle, 5 charge, 6 homing,
// 7 off-screen avoiding, 10 jump.
extern const MOVESETUPPROC g_MoveSetupTable[COMMAND_KIND_COUNT];
