#include "app/shell/settings_file.h"

void ReadSettingsFile(const char* /*path*/) {}

bool WriteSettingsFile(const char* /*path*/) {
    return false;
}
