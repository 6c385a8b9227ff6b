/*
 * Converts between degrees and 16-bit steps, at 6.8 steps a degree horizontally and 6.75
 * vertically. Toward steps, the count is worked out in doubles, truncated once and then clamped;
 * on the way back the zero point comes off first.
 */
#include "app/tracking/step_conversion.h"

#include <cmath>
#include <limits>

namespace {

// A count already truncated toward zero, held within the 16-bit range.
int16_t NarrowToSteps(double count) {
    // NaN fails both comparisons below, and converting it to an integer is undefined, so it
    // becomes 0 here.
    if (std::isnan(count)) return 0;
    if (count >= 32767.0) return std::numeric_limits<int16_t>::max();
    if (count <= -32768.0) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(count);
}

}  // namespace

double AzimuthStepCount(double azimuth, double offset) {
    // 90 degrees with offset 100 gives 612 + 100 = 712. Truncating after the addition matters for
    // negative offsets: 68.68 - 100 gives -31, not -32.
    return std::trunc(azimuth * 2550.0 / 375.0 + offset);
}

double ElevationStepCount(double elevation, double offset) {
    return std::trunc(elevation * 675.0 / 100.0 + offset);
}

int16_t AzimuthToSteps(double azimuth, int16_t zero) {
    return NarrowToSteps(AzimuthStepCount(azimuth, zero));
}

int16_t ElevationToSteps(double elevation, int16_t zero) {
    return NarrowToSteps(ElevationStepCount(elevation, zero));
}

RotatorSteps DegreesToSteps(double azimuth, double elevation, RotatorSteps zero) {
    return {AzimuthToSteps(azimuth, zero.Horizontal), ElevationToSteps(elevation, zero.Vertical)};
}

double StepsToAzimuth(int16_t steps, int16_t zero) {
    // 712 steps with zero point 100 leave 612, which is 90 degrees again.
    auto difference = static_cast<int16_t>(steps - zero);
    return static_cast<double>(difference) / 2550.0 * 375.0;
}

double StepsToElevation(int16_t steps, int16_t zero) {
    auto difference = static_cast<int16_t>(steps - zero);
    return static_cast<double>(difference) / 675.0 * 100.0;
}

bool StepsInRange(RotatorSteps steps) {
    // Counts clamped to the 16-bit limits still fail here, so clamping does not make an
    // unreachable target look reachable.
    return steps.Horizontal >= 0 && steps.Horizontal <= kHorizontalMaxSteps &&
           steps.Vertical >= 0 && steps.Vertical <= kVerticalMaxSteps;
}
