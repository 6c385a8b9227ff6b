// Reader of element files in the AMSAT format: a "Satellite:" line starts a set, keyed lines
// ("Epoch time:", "Inclination:", ...) give its values, and the first line that begins with
// a blank, a control byte or a byte of 128 or more (normally the empty line) ends it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/data/element_lines.h"

// Every set of the file, in file order, handed to take as soon as it is read. A value that a
// set lacks is the one of the set before it (0 in the first set); ballistic coefficient and
// BSTAR term are always 0.
void ReadAmsatSets(ElementLineReader& lines, const std::function<void(const ElementSet&)>& take);

// Every set in the file's bytes at once.
std::vector<ElementSet> ReadAmsatSets(std::string_view bytes);

// The name on a "Satellite:" line: the second run of characters 33 to 127, empty if none.
std::string AmsatSetName(const std::string& line);
