// Shared set-up of the shell's tests: the application fixture and a sample database.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/data/program_state.h"
#include "app/shell/shell_state.h"
#include "app/tracking/track_schedule.h"
#include "platform/winapi/system/resources.h"
#include "resources/kulmo_resources.h"
#include "tests/support/application_test.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_elements.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/program_state_reset.h"
#include "tests/support/temp_folder.h"

// Writes a database file holding the elliptical AO-10 and the geosynchronous ASTRA.
inline void WriteSampleDatabase(const std::string& fileName) {
    Satellitendatenbank sample;
    sample.AddOrbitSatellite("AO-10", 10, 20, 30, 40, 0.5, 2.0, 0, 0, 0, 123.5, 26);
    sample.AddGeoSatellite("ASTRA", 19.2);
    sample.AddLocation("HOME", 12.2, 51.2, 100.0);
    sample.FileName = fileName;
    ASSERT_TRUE(sample.Save());
}
