/*
 * Converts between degrees and 16-bit rotator steps by fixed scale factors and a zero point per
 * axis. Conversion to steps may leave the rotator's range, so callers check the result with
 * StepsInRange before moving.
 */
#include "app/tracking/step_conversion.h"

#include <cmath>
#include <limits>

namespace {

int16_t TruncateToSteps(double value) {
    // NaN fails both comparisons below, and casting it to an integer would be undefined.
    if (std::isnan(value)) return 0;
    if (value >= 32767.0) return std::numeric_limits<int16_t>::max();
    if (value <= -32768.0) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(std::trunc(value));
}

}  // namespace

int16_t AzimuthToSteps(double azimuth, int16_t zero) {
    // With zero point 5, 100 degrees give 680 + 5 = 685 steps.
    return TruncateToSteps(azimuth * 2550.0 / 375.0 + static_cast<double>(zero));
}

int16_t ElevationToSteps(double elevation, int16_t zero) {
    return TruncateToSteps(elevation * 675.0 / 100.0 + static_cast<double>(zero));
}

RotatorSteps DegreesToSteps(double azimuth, double elevation, RotatorSteps zero) {
    return {AzimuthToSteps(azimuth, zero.Horizontal), ElevationToSteps(elevation, zero.Vertical)};
}

double StepsToAzimuth(int16_t steps, int16_t zero) {
    // The cast brings the int difference back to 16 bits: 32767 - (-1) wraps to -32768.
    auto difference = static_cast<int16_t>(steps - zero);
    return static_cast<double>(difference) / 2550.0 * 375.0;
}

double StepsToElevation(int16_t steps, int16_t zero) {
    auto difference = static_cast<int16_t>(steps - zero);
    return static_cast<double>(difference) / 675.0 * 100.0;
}

bool StepsInRange(RotatorSteps steps) {
    return steps.Horizontal >= 0 && steps.Horizontal <= kHorizontalMaxSteps &&
           steps.Vertical >= 0 && steps.Vertical <= kVerticalMaxSteps;
}
