/*
 * Turns degrees into rotator steps and back for the move dialog, and sends the resulting move.
 * MoveToPosition drives the move: it refuses missing numbers, gets the present position if the
 * move is relative, has GotoTarget compute and check the target, and sends a command only if there
 * is one. The zero point comes from shared program state, while GotoTarget gets it as a parameter
 * and so depends on its arguments alone.
 */
#include "app/rotor/goto_rules.h"

#include <cstring>

#include "app/data/number_text.h"
#include "app/rotor/jog_rules.h"
#include "app/tracking/step_conversion.h"
#include "rotorlib/azelcom.h"

namespace {

constexpr GotoMessage kOutOfRange{"Position out of Range", "Error"};
constexpr GotoMessage kAtPosition{"Quadrovel at Position", "Message"};

std::string Fixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

// NaN fails both comparisons and so is refused too.
bool Within(double value, double maximum) { return value >= 0.0 && value <= maximum; }

}  // namespace

// A record counts as geosynchronous when it has a Longitude. The pointers are borrowed from the
// database and are valid only as long as its records are.
std::vector<const SatelliteRecord*> GeoSatelliteList(const Satellitendatenbank& database) {
    std::vector<const SatelliteRecord*> list;
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next)
        if (s->Longitude != nullptr) list.push_back(s);
    return list;
}

// Uses the same Longitude test as GeoSatelliteList, so a record with orbital elements that bears
// the same name is passed over. The comparison is case-sensitive.
const SatelliteRecord* FindGeoSatellite(const Satellitendatenbank& database, const char* name) {
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next)
        if (s->Longitude != nullptr && std::strcmp(s->Name, name) == 0) return s;
    return nullptr;
}

std::string ShownAzimuth(RotatorSteps position, RotatorSteps zero) {
    return Fixed(StepsToAzimuth(position.Horizontal, zero.Horizontal), 1);
}

std::string ShownElevation(RotatorSteps position, RotatorSteps zero) {
    return Fixed(StepsToElevation(position.Vertical, zero.Vertical), 1);
}

std::string SatelliteAzimuthText(double azimuth) { return Fixed(azimuth, 1); }
std::string SatelliteElevationText(double elevation) { return Fixed(elevation, 2); }

std::optional<RotatorSteps> GotoTarget(double azimuth, double elevation, bool absolute,
                                       RotatorSteps zero, RotatorSteps current) {
    // Only the starting point differs between the modes. The current position already contains the
    // zero point, so adding that as well would count it twice.
    const RotatorSteps from = absolute ? zero : current;
    const double horizontal = AzimuthStepCount(azimuth, from.Horizontal);
    const double vertical = ElevationStepCount(elevation, from.Vertical);
    // Checked before the cast, which would hide small overruns: 2550.4 would become 2550 and -0.3
    // would become 0, yet both are refused. The casts below also rely on this check, since
    // converting a double beyond the 16-bit range is undefined.
    if (!Within(horizontal, kHorizontalMaxSteps) || !Within(vertical, kVerticalMaxSteps))
        return std::nullopt;
    return RotatorSteps{static_cast<std::int16_t>(horizontal), static_cast<std::int16_t>(vertical)};
}

GotoMessage MoveToPosition(std::optional<double> azimuth, std::optional<double> elevation,
                           bool absolute, bool withZeroPoint) {
    if (!azimuth || !elevation) return kOutOfRange;
    // Absolute mode does not use the current position, so the rotator is not asked and zeros fill
    // the argument. Relative mode reads it afresh, as the position shown at set-up may be out of
    // date.
    const RotatorSteps current = absolute ? RotatorSteps{0, 0} : ReadRotatorPosition();
    const std::optional<RotatorSteps> target =
        GotoTarget(*azimuth, *elevation, absolute, ZeroPoint, current);
    if (!target) return kOutOfRange;
    if (withZeroPoint) {
        // This command reports whether it was carried out, and 0 is shown as out of range even
        // though the target passed the check above.
        const std::uint8_t done = GOTOZEROPOS(target->Horizontal, target->Vertical);
        return done == 0 ? kOutOfRange : kAtPosition;
    }
    GOTOPOS(target->Horizontal, target->Vertical);
    return kAtPosition;
}
