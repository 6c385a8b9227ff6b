// The rules of the move-to-position dialog: what its fields show, the list of geosynchronous
// satellites, and the target that OK sends the rotator to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/program_state.h"

// The geosynchronous satellites of the database, in its list order.
std::vector<const SatelliteRecord*> GeoSatelliteList(const Satellitendatenbank& database);
// The first of them named exactly so, or null.
const SatelliteRecord* FindGeoSatellite(const Satellitendatenbank& database, const char* name);

// The fields' texts at set-up: the position of the last poll less the zero point, in degrees
// with one decimal.
std::string ShownAzimuth(RotatorSteps position, RotatorSteps zero);
std::string ShownElevation(RotatorSteps position, RotatorSteps zero);

// The fields' texts for a satellite's direction: azimuth with one decimal, elevation with two.
std::string SatelliteAzimuthText(double azimuth);
std::string SatelliteElevationText(double elevation);

// The target in steps, truncated toward zero: absolute degrees plus the zero point, or
// offsets from the rotator's position (`current`, which already holds the zero point). None
// when it lies outside 0..2550 or 0..675, judged on the whole value before it is narrowed to
// 16 bits.
std::optional<RotatorSteps> GotoTarget(double azimuth, double elevation, bool absolute,
                                       RotatorSteps zero, RotatorSteps current);

struct GotoMessage {
    const char* text;
    const char* caption;
};

// The OK step after the fields are read (ScanNumberField): no number in a field or a target out of
// range sends nothing; otherwise GOTOZEROPOS (with the zero point) or GOTOPOS is sent. Relative
// mode asks the rotator for its position first. Answers the message to show.
GotoMessage MoveToPosition(std::optional<double> azimuth, std::optional<double> elevation,
                           bool absolute, bool withZeroPoint);
