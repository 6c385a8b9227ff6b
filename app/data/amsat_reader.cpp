/*
 * Turns the lines of an AMSAT file into element sets, one at a time. Lines are passed over until
 * one starts a set; those after it are matched against a table of keys that tells where each value
 * begins. One group of values lives through the whole reading, and each satellite gets a copy of
 * it as it stands when its block ends. The vector form runs the same loop over bytes in memory.
 */
#include "app/data/amsat_reader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

bool IsNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 33 && byte <= 127;
}

// Splits the value year * 1000 + day of year. The year is cut toward zero; one beyond the
// 16-bit range is held at its limit, and a value that is not a number gives year and day 0.
void SetEpoch(double value, KeplerElements& elements) {
    if (std::isnan(value)) {
        elements.EpochYear = 0;
        elements.EpochDay = 0.0;
        return;
    }
    // 98123.5 gives year 98 and day 123.5. Cutting toward zero leaves a negative value with a
    // negative day: -1500 gives year -1 and day -500.
    const double year = std::trunc(value / 1000.0);
    // Infinity minus infinity is not a number, so an infinite value gets day 0 here, and its year
    // is held at the limit below.
    elements.EpochDay = std::isinf(value) ? 0.0 : value - 1000.0 * year;
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // The limits are applied while the year is still a double, because converting one outside the
    // 16-bit range is undefined.
    elements.EpochYear = static_cast<std::int16_t>(year < lowest    ? lowest
                                                   : year > highest ? highest
                                                                    : year);
}

enum class Field {
    Epoch,
    RightAscension,
    Inclination,
    Eccentricity,
    ArgumentOfPerigee,
    MeanAnomaly,
    MeanMotion,
    Decay
};

struct Key {
    const char* text;
    std::size_t column;
    Field field;
};

// No key is the start of another, so at most one fits a line and their order is free; the two
// "Mean" keys differ only in their sixth character.
constexpr Key keys[] = {
    {"Epoch time", 11, Field::Epoch},      {"RA", 11, Field::RightAscension},
    {"Incl", 12, Field::Inclination},      {"Ecc", 13, Field::Eccentricity},
    {"Arg", 15, Field::ArgumentOfPerigee}, {"Mean a", 13, Field::MeanAnomaly},
    {"Mean m", 12, Field::MeanMotion},     {"Decay", 11, Field::Decay},
};

// Takes the value of a keyed line into the set; other lines, and values that do not parse,
// change nothing.
void TakeValue(const std::string& line, KeplerElements& elements) {
    for (const Key& key : keys) {
        if (line.compare(0, std::strlen(key.text), key.text) != 0) {
            continue;
        }
        double value = 0.0;
        if (!ReadRealAt(line, key.column, value)) {
            return;
        }
        switch (key.field) {
            case Field::Epoch:
                SetEpoch(value, elements);
                break;
            case Field::RightAscension:
                elements.RightAscension = value;
                break;
            case Field::Inclination:
                elements.Inclination = value;
                break;
            case Field::Eccentricity:
                elements.Eccentricity = value;
                break;
            case Field::ArgumentOfPerigee:
                elements.ArgumentOfPerigee = value;
                break;
            case Field::MeanAnomaly:
                elements.MeanAnomaly = value;
                break;
            case Field::MeanMotion:
                elements.MeanMotion = value;
                break;
            case Field::Decay:
                elements.Decay = value;
                break;
        }
        return;
    }
}

}  // namespace

// Skips the first run and the gap after it, then takes the next run: "Satellite: AO-10 x" gives
// "AO-10", while "Satellite:AO-10" is a single run and gives an empty name.
std::string AmsatSetName(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && IsNameCharacter(line[i])) {
        ++i;
    }
    while (i < line.size() && !IsNameCharacter(line[i])) {
        ++i;
    }
    const std::size_t start = i;
    while (i < line.size() && IsNameCharacter(line[i])) {
        ++i;
    }
    return line.substr(start, i - start);
}

void ReadAmsatSets(ElementLineReader& lines, const std::function<void(const ElementSet&)>& take) {
    KeplerElements values{};  // carried over from one set to the next
    std::string start;
    std::string line;
    bool more = lines.Next(start);
    while (more) {
        if (start.compare(0, 10, "Satellite:") != 0) {
            more = lines.Next(start);
            continue;
        }
        ElementSet set;
        set.Name = AmsatSetName(start);
        // The end of the file also leaves this loop, with more false, and the set read so far is
        // still handed on.
        while ((more = lines.Next(line))) {
            TakeValue(line, values);
            if (line.empty() || !IsNameCharacter(line[0])) {
                break;
            }
        }
        values.BallisticCoefficient = 0.0;
        values.Bstar = 0.0;
        set.Elements = values;
        take(set);
        // Reading goes on after the line that ended the set.
        if (more) {
            more = lines.Next(start);
        }
    }
}

std::vector<ElementSet> ReadAmsatSets(std::string_view bytes) {
    ByteSource source(bytes);
    ElementLineReader lines(source);
    std::vector<ElementSet> sets;
    ReadAmsatSets(lines, [&sets](const ElementSet& set) { sets.push_back(set); });
    return sets;
}
