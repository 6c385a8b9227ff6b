// Numbers in files and typed fields: printed and scanned with the point as decimal mark,
// whatever the program's locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Appends the printf-style text to out.
void AppendFormatted(std::string& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// printf's "%.<decimals>lf" without the cost of printf.
void AppendFixed(std::string& out, double value, int decimals);

// printf's "%.<digits>lg".
void AppendGeneral(std::string& out, double value, int digits);

// printf's "%i".
void AppendInteger(std::string& out, long value);

// "%lf": skips leading white space and takes the longest prefix that is a real number.
// On success stores it, moves text past it and returns true; otherwise changes nothing.
bool ScanReal(const char*& text, double& value);

// Longest text that is read from a typed number field of a dialog; what stands after it is not
// seen.
inline constexpr std::size_t kNumberFieldChars = 19;

// ScanReal on the first kNumberFieldChars characters of a typed number field's text; none when
// they do not begin with a number.
std::optional<double> ScanNumberField(std::string_view text);

// ScanReal for a typed field: a value that is not finite ("nan", "inf", or beyond the range of
// a double as "1e999") counts as no number, so nothing changes and the answer is false.
bool ScanFiniteReal(const char*& text, double& value);

// What becomes of an integer beyond the signed 16-bit range.
enum class IntegerOverflow {
    Wrap,      // it keeps its low 16 bits (the files, the elements dialog)
    Saturate,  // it is held at the nearer end of the range (the settings dialog)
};

// "%i" into a signed 16-bit integer: leading white space skipped, optional sign, then decimal,
// octal after a leading 0 or hexadecimal after 0x or 0X. On success stores it, moves text past
// it and returns true; otherwise changes nothing.
bool ScanInteger(const char*& text, std::int16_t& value,
                 IntegerOverflow overflow = IntegerOverflow::Wrap);
