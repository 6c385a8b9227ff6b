// The rules of the Keplerian elements dialog: the text each of its fields shows and how OK
// reads a field's text back into the element set.
#pragma once

#include <string>

#include "app/data/satellite_database.h"

// The text of field id (101..111) for the element set: "%.10lg", the epoch year "%i".
std::string KeplerFieldText(const KeplerElements& elements, int id);
// Scans the text of field id into its value ("%lg", the epoch year "%i" with its octal and hex
// prefixes). A text that does not begin with a number, or with one that is not finite, leaves
// the value as it was.
void ScanKeplerField(KeplerElements& elements, int id, const char* text);
