// Degrees to rotator steps and back, with the zero point.
#pragma once

#include <cstdint>

#include "app/data/program_state.h"

constexpr int16_t kHorizontalMaxSteps = 2550;  // 375 degrees
constexpr int16_t kVerticalMaxSteps = 675;     // 100 degrees

// The step count before it is narrowed to 16 bits: multiply, then divide, then add the
// offset (the zero point, or a position to move from) in doubles; truncate toward zero.
double AzimuthStepCount(double azimuth, double offset);
double ElevationStepCount(double elevation, double offset);

// The step count with the zero point, narrowed: counts outside the 16-bit range are held at
// its limits.
int16_t AzimuthToSteps(double azimuth, int16_t zero);
int16_t ElevationToSteps(double elevation, int16_t zero);
RotatorSteps DegreesToSteps(double azimuth, double elevation, RotatorSteps zero);

// Subtract the zero point in 16-bit arithmetic, divide, then multiply.
double StepsToAzimuth(int16_t steps, int16_t zero);
double StepsToElevation(int16_t steps, int16_t zero);

// Both axes within 0..2550 and 0..675, bounds included.
bool StepsInRange(RotatorSteps steps);
