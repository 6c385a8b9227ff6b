/*
 * Cuts lines of fixed-width text into numbers by zero-based offsets, so offset 18 is the
 * nineteenth character, and hands the values on as printed, with no change of units.
 */
#include "tests/platform/elements/two_line_columns.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace elements_test {
namespace {

double Number(const std::string& line, std::size_t column, std::size_t width) {
    // std::stod would accept a field cut short by the end of the line, so the full width must be
    // present; offset 52 with width 11 needs at least 63 characters.
    if (line.size() < column + width) throw std::runtime_error("short line: " + line);
    return std::stod(line.substr(column, width));
}

// Sign, five digits with an assumed leading point, exponent sign and digit: " 28098-4".
double ExponentField(const std::string& line, std::size_t column) {
    // " 28098-4" splits into mantissa 0.28098 and exponent -4, which gives 0.000028098; a minus in
    // the first place makes the result negative.
    const std::string field = line.substr(column, 8);
    const double mantissa = std::stod("0." + field.substr(1, 5));
    const int exponent = std::stoi(field.substr(6, 2));
    return (field[0] == '-' ? -mantissa : mantissa) * std::pow(10.0, exponent);
}

}  // namespace

elements::MeanElements ParseTwoLines(const std::string& line1, const std::string& line2) {
    elements::MeanElements e{};
    e.epochYear = std::stoi(line1.substr(18, 2));
    e.epochDay = Number(line1, 20, 12);
    e.decay = Number(line1, 33, 10);
    e.ballisticCoefficient = ExponentField(line1, 44);
    e.bstar = ExponentField(line1, 53);
    e.inclination = Number(line2, 8, 8);
    e.rightAscension = Number(line2, 17, 8);
    // The field is printed without its decimal point, so "0006703" stands for 0.0006703.
    e.eccentricity = std::stod("0." + line2.substr(26, 7));
    e.argumentOfPerigee = Number(line2, 34, 8);
    e.meanAnomaly = Number(line2, 43, 8);
    e.meanMotion = Number(line2, 52, 11);
    return e;
}

std::string FixturePath(const std::string& name) {
    return std::string(KULMO_ORBIT_FIXTURES) + "/" + name;
}

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    return fields;
}

}  // namespace elements_test
