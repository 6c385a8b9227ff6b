// Element files as the tests read and import them: an AMSAT file of two sets and the two lines
// of one two-line set.
#pragma once

#include <string>

// A header, then AO-13 with every value and RS-12, the last set, with few values and no empty
// line after it.
inline const std::string kAmsatTwoSets =
    "Some header text\n"
    "Epoch time:      11111.0\n"
    "\n"
    "Satellite: AO-13\n"
    "Catalog number:  19216\n"
    "Epoch time:      95120.84567678\n"
    "Element set:     123\n"
    "Inclination:       57.4150 deg\n"
    "RA of node:       212.6880 deg\n"
    "Eccentricity:    0.7217000\n"
    "Arg of perigee:   335.3100 deg\n"
    "Mean anomaly:       5.4300 deg\n"
    "Mean motion:    2.09716030 rev/day\n"
    "Decay rate:      -1.1e-07 rev/day^2\n"
    "Epoch rev:        5210\n"
    "\n"
    "Satellite: RS-12\n"
    "Epoch time:      96001.5\n"
    "Inclination:       82.9200 deg\n"
    "Mean motion:   13.74000000 rev/day\n";

// The name line and the two lines, without their line ends, of one set of the ISS.
inline const std::string kIssName = "ISS (ZARYA)";
inline const std::string kIssLine1 =
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
inline const std::string kIssLine2 =
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

// A three-line set: the name and the two lines of the ISS set, each ending in a line feed.
inline std::string ThreeLineSet(const std::string& name) {
    return name + "\n" + kIssLine1 + "\n" + kIssLine2 + "\n";
}
