// Sine, cosine and arc tangent of our own, worked only with IEEE additions, multiplications and
// divisions in double: the C runtimes of the builds can differ in the last bit, and the stage's
// angles (waves, shots, fire patterns, circle moves) must give the same bits in every build so
// that a replay plays the same. Angles in radians, as the standard functions take them.
// Every result is within one unit in the last place of the true value, for every finite angle.
#pragma once

// NaN for NaN and for both infinities.
double TsSin(double dAngle);
double TsCos(double dAngle);
// The angle of the point (x, y) from the positive x axis, -pi .. pi, as std::atan2 (signed zeros
// and both zeros, infinities, NaN included).
double TsAtan2(double y, double x);
