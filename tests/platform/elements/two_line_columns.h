// Reads the element values of a two-line set by the columns of the published format, and the
// files of orbit reference data.
#pragma once

#include <string>
#include <vector>

#include "platform/elements/orbit_model.h"

namespace elements_test {

// Element values of lines 1 and 2 of a two-line set.
elements::MeanElements ParseTwoLines(const std::string& line1, const std::string& line2);

// Text of a reference file in the test fixture folder.
std::string FixturePath(const std::string& name);

// Fields of one line of comma-separated values (no quoting of commas is needed by the files).
std::vector<std::string> SplitCsv(const std::string& line);

}  // namespace elements_test
