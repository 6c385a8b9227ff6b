/*
 * Turns typed text into values a record can hold and fills names into question texts.
 */
#include "app/dialogs/two_mode_editor_rules.h"

#include <cmath>
#include <optional>

#include "app/data/number_text.h"
#include "app/data/satellite_database.h"

std::string CutRecordName(const std::string& text) { return text.substr(0, MaxRecordNameLength); }

double FieldNumber(const char* text) {
    // Null text is treated like text without a number, so both end as 0.0 below.
    const std::optional<double> value = text != nullptr ? ScanNumberField(text) : std::nullopt;
    return value && std::isfinite(*value) ? *value : 0.0;
}

std::string QuestionWithName(const char* format, const std::string& name) {
    std::string text = format;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}
