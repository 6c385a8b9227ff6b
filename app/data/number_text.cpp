/*
 * Prints and scans numbers with the C locale's rules without touching the locale of other threads.
 * Doubles go through std::to_chars first and fall back to AppendFormatted, which switches this
 * thread's locale while it prints. Scanning passes the C locale straight to the library call, and
 * the scanners that take a text pointer move it only on success, so a caller can try another
 * reading at the same place.
 */
#include "app/data/number_text.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

locale_t CLocale() {
    // Created on first use and kept for the life of the process, since every later call shares it.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Uses the C locale on this thread for the lifetime of the object.
class CLocaleScope {
  public:
    CLocaleScope() : previous(uselocale(CLocale())) {}
    // Runs on each way out of the scope, so an early return also gives the thread its former
    // locale back.
    ~CLocaleScope() { uselocale(previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous;
};

}  // namespace

void AppendFormatted(std::string& out, const char* format, ...) {
    CLocaleScope scope;
    char small[128];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(small, sizeof small, format, arguments);
    va_end(arguments);
    if (length < 0) {
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        out.append(small, static_cast<std::size_t>(length));
        return;
    }
    const std::size_t start = out.size();
    // One byte more than the text, for the NUL that vsnprintf writes: 200 characters grow out by
    // 201, and the last resize drops the extra one.
    out.resize(start + static_cast<std::size_t>(length) + 1);
    // The first vsnprintf used up the argument list, so it has to be started again.
    va_start(arguments, format);
    std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, arguments);
    va_end(arguments);
    out.resize(start + static_cast<std::size_t>(length));
}

namespace {

// std::to_chars with a precision writes what printf writes in the C locale.
template <typename... Format>
bool AppendChars(std::string& out, Format... format) {
    // The largest double has 309 digits before the point, so with sign and point even 80 decimals
    // fit; a result that does not fit leaves out untouched.
    char text[400];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, format...);
    if (result.ec != std::errc()) {
        return false;
    }
    out.append(text, result.ptr);
    return true;
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals) {
    if (!AppendChars(out, value, std::chars_format::fixed, decimals)) {
        AppendFormatted(out, "%.*lf", decimals, value);
    }
}

void AppendGeneral(std::string& out, double value, int digits) {
    if (!AppendChars(out, value, std::chars_format::general, digits)) {
        AppendFormatted(out, "%.*lg", digits, value);
    }
}

void AppendInteger(std::string& out, long value) { AppendChars(out, value); }

bool ScanReal(const char*& text, double& value) {
    char* end = nullptr;
    const double scanned = strtod_l(text, &end, CLocale());
    if (end == text) {
        return false;
    }
    value = scanned;
    text = end;
    return true;
}

std::optional<double> ScanNumberField(std::string_view text) {
    // The copy sets the length limit and supplies the closing NUL that strtod_l needs and a
    // string_view may lack.
    const std::string field(text.substr(0, kNumberFieldChars));
    const char* scan = field.c_str();
    double value = 0.0;
    if (!ScanReal(scan, value)) {
        return std::nullopt;
    }
    return value;
}

bool ScanFiniteReal(const char*& text, double& value) {
    // Scans with a copy of the pointer, so a rejected "inf" leaves text where it was.
    const char* scan = text;
    double scanned = 0.0;
    if (!ScanReal(scan, scanned) || !std::isfinite(scanned)) {
        return false;
    }
    value = scanned;
    text = scan;
    return true;
}

bool ScanInteger(const char*& text, std::int16_t& value, IntegerOverflow overflow) {
    char* end = nullptr;
    // An overflow inside strtoll_l would set errno; the caller's value is put back.
    const int savedErrno = errno;
    const long long scanned = strtoll_l(text, &end, 0, CLocale());
    errno = savedErrno;
    if (end == text) {
        return false;
    }
    if (overflow == IntegerOverflow::Saturate) {
        constexpr long long low = std::numeric_limits<std::int16_t>::min();
        constexpr long long high = std::numeric_limits<std::int16_t>::max();
        value = static_cast<std::int16_t>(std::clamp(scanned, low, high));
    } else {
        // 40000 becomes 40000 - 65536 = -25536 here, while Saturate gives 32767.
        value = static_cast<std::int16_t>(static_cast<unsigned long long>(scanned));
    }
    text = end;
    return true;
}
