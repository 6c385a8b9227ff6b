// The texts of the status bar's three fields, each at most 26 characters.
#pragma once

#include <string>
#include <vector>

constexpr std::size_t kStatusTextMax = 26;

// "09:05:03"
std::string TimeOfDayText(int hour, int minute, int second);
// "AO-10 A:124 E:13": the next position, rounded by adding 0.5.
std::string TrackingText(const std::string& satellite, double azimuth, double elevation);
// "OSCAR-10  /  new.sdb", or for names of 12 characters or more "OSCAR-10   / ...KEPLER.SDB".
std::string DatabaseText(const std::string& satellite, const std::string& fileName);
std::string NoDatabaseText();
// "Scanner at Com3", or "no Scanner" for port 0.
std::string PortText(int port);

// The widest texts each field can receive, for sizing the fields: the longest forms, with a
// wide capital in every place a name fills.
std::vector<std::string> WidestPositionTexts();
std::vector<std::string> WidestTimeTexts();
std::vector<std::string> WidestPortTexts();
