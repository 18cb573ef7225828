// The spawn record of one command that creates objects in a formation (the shot command and the
// block, character and item summons): the shares of the clone being fired, the resolved
// direction, where the row starts and how it goes on, and the object being created now. It lives
// for one command execution; the lightning formation copies it per row.
#pragma once
#include <cstdint>

// Resolved direction codes (the "方向" values that need no owner's facing keep their number).
enum {
    SPAWN_DIR_LEFT = 2,
    SPAWN_DIR_RIGHT = 3,
    SPAWN_DIR_UP = 6,
    SPAWN_DIR_DOWN = 7,
    SPAWN_DIR_UP_LEFT = 8,
    SPAWN_DIR_DOWN_LEFT = 9,
    SPAWN_DIR_UP_RIGHT = 10,
    SPAWN_DIR_DOWN_RIGHT = 11,
    SPAWN_DIR_CODES = 13,
};

struct SPAWNPARAMS {
    int16_t nCloneIndex = 0;   // clone number 0 .. clones; the shot's clone index
    double dSpeed = 0;         // dots per frame
    int32_t nAngle = 0;        // angle offset in degrees after mirroring and spread
    int32_t nRange = 0;        // half blocks
    int32_t nLifetime = 0;     // 1/10 s
    double dVx = 0;            // velocity of the object being spawned, dots per frame
    double dVy = 0;
    int32_t nX = 0;            // stage position (top left of its box) of the object being spawned
    int32_t nY = 0;
    int32_t nBaseX = 0;        // the first object of the row
    int32_t nBaseY = 0;
    int32_t nStepX = 0;        // from one object of the row to the next
    int32_t nStepY = 0;
    int32_t nColumnStepX = 0;  // from one column to the next (lightning)
    int32_t nColumnStepY = 0;
    int32_t nWidth = 0;        // size of the object being spawned
    int32_t nHeight = 0;
    int32_t nOffsetX = 0;      // this clone's offset of the fire position
    int32_t nOffsetY = 0;
    int32_t nDirection = 0;    // resolved direction code (SPAWN_DIR_...)
};

// The base angle of each resolved direction code, in whole degrees and as reals (codes without a
// direction of their own give 0).
extern const int32_t DIRECTION_ANGLES[SPAWN_DIR_CODES];
extern const double DIRECTION_ANGLES_REAL[SPAWN_DIR_CODES];

// 1 / sqrt(2), the factor of the diagonal directions, computed at start-up.
extern const double g_dK;
