// The rules of the two-mode pattern that the satellite and location editors share, without a
// window: how a typed name and a typed number become a record's, and the texts of the questions.
#pragma once

#include <string>

// A name as a record stores it: the first 14 characters of the text.
std::string CutRecordName(const std::string& text);
// A number field's value (ScanNumberField: "%lf" on its first 19 characters, leading blanks
// skipped, anything after the number ignored); 0 when it begins with no number or with one that
// is not finite.
double FieldNumber(const char* text);
// The text of a question: format with its one "%s" replaced by the name.
std::string QuestionWithName(const char* format, const std::string& name);

inline constexpr const char* kNameRefusedText = "The name can not be stored in the database";
