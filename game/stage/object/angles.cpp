#include "game/stage/object/angles.h"

#include "base/trig.h"

// Replays repeat a play only when every build computes the same bits: x87 arithmetic (an i686 build
// without -msse2 -mfpmath=sse) rounds intermediate results differently.
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__SSE2_MATH__)
#error "the stage runtime needs SSE2 floating-point arithmetic (-msse2 -mfpmath=sse)"
#endif

const double RADIANS_PER_DEGREE = 0.017453292519943295;
const double STAGE_PI = 3.141592653589793;

double SinDeg(double dDegrees) { return TsSin(dDegrees * RADIANS_PER_DEGREE); }
double CosDeg(double dDegrees) { return TsCos(dDegrees * RADIANS_PER_DEGREE); }
double Atan2Deg(double y, double x) { return TsAtan2(y, x) * 180 / STAGE_PI; }
