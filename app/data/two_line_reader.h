// Reader of two-line element files: a name line in front of the two lines of each set in
// the published NORAD format (columns counted from 0 below).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/element_lines.h"

// Every set of the file, in file order, handed to take as soon as it is read: a line that
// begins with "2" right after one that begins with "1" closes a set, and the line in front of
// those two names it. Satellite numbers and checksums are not compared.
void ReadTwoLineSets(ElementLineReader& lines, const std::function<void(const ElementSet&)>& take);

// Every set in the file's bytes at once.
std::vector<ElementSet> ReadTwoLineSets(std::string_view bytes);

// The elements of one set from its two element lines. A field that holds no number, or lies
// past the end of its line, gives 0.
KeplerElements TwoLineElements(const std::string& line1, const std::string& line2);

// Every character 33 to 127 of the name line, in order; all others are dropped.
std::string TwoLineName(const std::string& nameLine);

// An eight-character field "sddddd" exponent-sign exponent-digit (for example "-11606-4")
// read as +-0.ddddd times 10 to the power +-e. Text of fewer than two characters, or a field
// that gives no number, reads as 0.
double ParseTleExponentField(const char* text);
