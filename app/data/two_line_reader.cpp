#include "app/data/two_line_reader.h"

#include "app/data/number_text.h"

namespace {

double RealAt(const std::string& line, std::size_t column) {
    double value = 0.0;
    return ReadRealAt(line, column, value) ? value : 0.0;
}

double ExponentFieldAt(const std::string& line, std::size_t column) {
    return column < line.size() ? ParseTleExponentField(line.c_str() + column) : 0.0;
}

// Two digits at columns 18 and 19 of line 1, as character codes minus '0'.
std::int16_t EpochYear(const std::string& line1) {
    if (line1.size() < 20) {
        return 0;
    }
    const int tens = static_cast<unsigned char>(line1[18]) - '0';
    const int units = static_cast<unsigned char>(line1[19]) - '0';
    return static_cast<std::int16_t>(tens * 10 + units);
}

// Reads the fields in their order. Just before the eccentricity its assumed point is put at
// column 25 of line 2, and just before the mean motion column 63 is blanked, so that the
// number ends before the revolution number; so every field is read from its own columns.
KeplerElements TakeElements(const std::string& line1, std::string& line2) {
    KeplerElements elements{};
    elements.MeanAnomaly = RealAt(line2, 43);
    elements.RightAscension = RealAt(line2, 17);
    elements.ArgumentOfPerigee = RealAt(line2, 34);
    elements.Inclination = RealAt(line2, 8);
    if (line2.size() > 25) {
        line2[25] = '.';
    }
    elements.Eccentricity = RealAt(line2, 25);
    if (line2.size() > 63) {
        line2[63] = ' ';
    }
    elements.MeanMotion = RealAt(line2, 52);
    elements.Decay = RealAt(line1, 33);
    elements.BallisticCoefficient = ExponentFieldAt(line1, 44);
    elements.Bstar = ExponentFieldAt(line1, 53);
    elements.EpochDay = RealAt(line1, 20);
    elements.EpochYear = EpochYear(line1);
    return elements;
}

}  // namespace

double ParseTleExponentField(const char* text) {
    if (text[0] == '\0' || text[1] == '\0') {
        return 0.0;
    }
    char field[8] = {};
    for (std::size_t i = 0; i < sizeof field && text[i] != '\0'; ++i) {
        field[i] = text[i];
    }
    // sign, point, five digits, E, exponent sign, exponent digit, terminator
    char number[12] = {};
    std::size_t n = 0;
    if (field[0] == '-') {
        number[n++] = '-';
    }
    number[n++] = '.';
    for (std::size_t i = 1; i <= 5; ++i) {
        number[n++] = field[i];
    }
    number[n++] = 'E';
    if (field[6] == '-') {
        number[n++] = '-';
    }
    number[n++] = field[7];
    // A field cut short by the end of the text ends the number text there too.
    const char* scan = number;
    double value = 0.0;
    return ScanReal(scan, value) ? value : 0.0;
}

KeplerElements TwoLineElements(const std::string& line1, const std::string& line2) {
    std::string second = line2;
    return TakeElements(line1, second);
}

std::string TwoLineName(const std::string& nameLine) {
    std::string name;
    for (const char c : nameLine) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 33 && byte <= 127) {
            name.push_back(c);
        }
    }
    return name;
}

void ReadTwoLineSets(ElementLineReader& lines, const std::function<void(const ElementSet&)>& take) {
    // The line in front of the one before, the one before and the current one.
    std::string front;
    std::string before;
    std::string current;
    while (lines.Next(current)) {
        if (current.starts_with('2') && before.starts_with('1')) {
            KeplerElements elements = TakeElements(before, current);
            take(ElementSet{TwoLineName(front), elements});
        }
        front.swap(before);
        before.swap(current);
    }
}

std::vector<ElementSet> ReadTwoLineSets(std::string_view bytes) {
    ByteSource source(bytes);
    ElementLineReader lines(source);
    std::vector<ElementSet> sets;
    ReadTwoLineSets(lines, [&sets](const ElementSet& set) { sets.push_back(set); });
    return sets;
}
