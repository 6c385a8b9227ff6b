// A stand-in orbit library with the two entry points of ELEMENTS and positions a test chooses.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct FakeOrbitCall {
    double meanAnomaly, rightAscension, argumentOfPerigee, inclination, eccentricity, meanMotion,
        decay, ballisticCoefficient, bstar;
    std::int16_t epochYear;
    double epochDay;
    std::int16_t year, month, day, hour, minute, second;
    double siteLongitude, siteLatitude, siteAltitude;
    std::int16_t utcOffset;
};

struct FakeGeoCall {
    double satelliteLongitude, siteLongitude, siteLatitude;
};

struct FakeFix {
    double azimuth, elevation;
};

struct FakeOrbit {
    // Position for an elliptical orbit; none: no position.
    std::function<std::optional<FakeFix>(const FakeOrbitCall&)> orbit;
    std::optional<FakeFix> geo = FakeFix{180.0, 45.0};
    std::vector<FakeOrbitCall> orbitCalls;
    std::vector<FakeGeoCall> geoCalls;
};

FakeOrbit& TheFakeOrbit();
void ResetFakeOrbit();
