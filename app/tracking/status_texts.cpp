/*
 * Formats the status bar's texts as strings. The tracking, database and port texts pass through
 * Compose, whose fixed buffer cuts off whatever exceeds the limit, and the Widest functions feed
 * those same formatters extreme values, so a changed format also changes the measured widths.
 */
#include "app/tracking/status_texts.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Composes into a buffer of 26 characters and the terminating zero.
__attribute__((format(printf, 1, 2))) std::string Compose(const char* format, ...) {
    char buffer[kStatusTextMax + 1];
    va_list args;
    va_start(args, format);
    // The size passed includes the terminating zero, so a longer text is cut to 26 characters and
    // stays terminated.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

}  // namespace

std::string TimeOfDayText(int hour, int minute, int second) {
    return Compose("%02d:%02d:%02d", hour, minute, second);
}

std::string TrackingText(const std::string& satellite, double azimuth, double elevation) {
    return Compose("%s A:%.0f E:%.0f", satellite.c_str(), azimuth + 0.5, elevation + 0.5);
}

std::string DatabaseText(const std::string& satellite, const std::string& fileName) {
    if (fileName.size() < 12) return Compose("%.8s  /  %s", satellite.c_str(), fileName.c_str());
    // Fills the limit exactly: 8 name characters, 8 of separator and dots, and the last 10 of the
    // file name.
    return Compose("%.8s   / ...%s", satellite.c_str(),
                   fileName.substr(fileName.size() - 10).c_str());
}

std::string NoDatabaseText() { return "no Database"; }

std::string PortText(int port) {
    if (port != 0) return Compose("Scanner at Com%i", port);
    return "no Scanner";
}

std::vector<std::string> WidestPositionTexts() {
    const std::string name(14, 'W');
    // 14 capitals plus " A:360 E:-90" make 26 characters; -0.9 becomes -0.4 and prints as "-0".
    return {TrackingText(name, 359.9, -90.4), TrackingText(name, -0.9, -10.4),
            DatabaseText(name, "WWWWWWWWWWWW"), DatabaseText(name, "WWWWWWWWWWW"),
            NoDatabaseText()};
}

std::vector<std::string> WidestTimeTexts() { return {"00:00:00", "88:88:88", "23:59:59"}; }

std::vector<std::string> WidestPortTexts() { return {PortText(-128), PortText(0)}; }
