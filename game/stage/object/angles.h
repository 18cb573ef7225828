// The stage's angles are whole or real degrees; their sines, cosines and arc tangents go through
// our own trigonometry (base/trig.h) so that every build computes the same bits, and degrees
// become radians here only.
#pragma once

// Radians per degree, the one factor of every conversion.
extern const double RADIANS_PER_DEGREE;
// Pi as the conversions back to degrees use it.
extern const double STAGE_PI;

// sin and cos of an angle in degrees: TsSin(d x RADIANS_PER_DEGREE).
double SinDeg(double dDegrees);
double CosDeg(double dDegrees);
// The angle of (x, y) in degrees, -180 .. 180: TsAtan2(y, x) x 180 / pi, worked left to right.
double Atan2Deg(double y, double x);
