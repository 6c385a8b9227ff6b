// What the element-file readers share: an element set as read, and the file's text cut into
// lines the way the readers see them.
#pragma once

#include <string>

#include "app/data/file_reading.h"
#include "app/data/satellite_database.h"

// One set read from an element file: the satellite's name as the file gives it (it may be
// longer than a record holds) and its elements.
struct ElementSet {
    std::string Name;
    KeplerElements Elements{};
};

// Longest line the readers take at once; a longer line arrives as several lines.
inline constexpr std::size_t MaxElementLineLength = 99;

// Cuts the bytes of an element file into the lines its readers see, one at a time. A carriage
// return right before a line feed is dropped; each line ends after its line feed or after
// MaxElementLineLength bytes, whichever comes first (so a line of exactly that length is
// followed by an empty one). The line feed is not part of the line, and a line ends at its
// first NUL byte.
class ElementLineReader {
  public:
    explicit ElementLineReader(ByteSource& source) : source(source) {}

    // The next line; false at the end of the bytes (or where a read failed).
    bool Next(std::string& line);

  private:
    ByteSource& source;
};

// Reads a real number as "%lf" does, from column of line: blanks before it are skipped and
// the number ends at the first character that cannot belong to it. False, with value
// unchanged, when the column lies past the end of the line or holds no number.
bool ReadRealAt(const std::string& line, std::size_t column, double& value);
