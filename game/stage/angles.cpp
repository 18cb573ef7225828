/*
 * Trigonometry in degrees over the radian functions of base/trig.h; Atan2Deg takes y first, so
 * Atan2Deg(1, 0) gives 90.
 */
#include "game/stage/angles.h"

#include "base/trig.h"

const double RADIANS_PER_DEGREE = 0.017453292519943295;
const double STAGE_PI = 3.141592653589793;

double SinDeg(double dDegrees) { return TsSin(dDegrees * RADIANS_PER_DEGREE); }
double CosDeg(double dDegrees) { return TsCos(dDegrees * RADIANS_PER_DEGREE); }
double Atan2Deg(double y, double x) { return TsAtan2(y, x) * 180 / STAGE_PI; }
