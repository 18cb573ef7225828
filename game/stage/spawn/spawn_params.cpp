/*
 * Defines the angle tables, indexed by resolved direction code, and the diagonal factor.
 */
#include "game/stage/spawn/spawn_params.h"

#include <cmath>

const int32_t DIRECTION_ANGLES[SPAWN_DIR_CODES] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225, 0};
const double DIRECTION_ANGLES_REAL[SPAWN_DIR_CODES] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225, 0};
const double g_dK = 1 / std::sqrt(2.0);
