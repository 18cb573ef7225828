// Per-step arithmetic of the movements: values per second as values per logic step, the overlap
// of a range around an object with another object's span (the distance conditions), and the waves
// of the circle movement and the wave shots.
#pragma once
#include <cstdint>

// A value per second of play as a value per logic step: v / N / 60.
double PerSecToStep(double v);

// Whether the range around [start, start + size] meets the other span [otherStart, otherEnd]
// narrowed by inset at both ends. The range reaches back below the centre and front above it; a
// side of 0 ends at the centre, unless bothSides is set and both are 0 (then the range is the
// object itself).
int32_t RangeOverlap(int32_t nStart, int32_t nSize, int32_t nOtherStart, int32_t nOtherEnd, int32_t nInset,
                     int32_t nBack, int32_t nFront, int32_t bBothSides);

// One step of a wave of amplitude a dots at rate degrees per frame: the offset of this step (the
// derivative of a x sin) at the phase (degrees x N) plus the offset in degrees. The phase then
// advances by the increment and wraps once it reaches 360 x N.
double WaveOffset(int32_t nAmplitude, int32_t nRate, double& dPhase, double dIncrement, double dOffset);
// The same step's change of the offset (the second derivative), with the same phase update.
double WaveAccel(int32_t nAmplitude, int32_t nRate, double& dPhase, double dIncrement, double dOffset);
