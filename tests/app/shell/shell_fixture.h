// Shared set-up of the shell's tests: a temporary working folder, the program's resources,
// the stand-in rotator and a clean program-wide state.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/data/program_state.h"
#include "app/shell/shell_state.h"
#include "app/shell/timer_routine.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/button_gadget.h"
#include "platform/winapi/modal_test_hook.h"
#include "platform/winapi/resources.h"
#include "resources/kulmo_resources.h"
#include "tests/app/shell/temp_folder.h"
#include "tests/app/tracking/fake_azelcom.h"
#include "tests/app/tracking/fake_elements.h"

inline void EnsureProgramResources() {
    if (GetProgramInstance() == nullptr) RegisterModuleResources(KulmoResources());
}

// Program-wide state as the program has it when loaded.
inline void ResetProgramState() {
    ResetFakeRotor();
    ResetFakeOrbit();
    ClearModalHandlers();
    TrackSchedule.Clear();
    SatelliteDatabase->Clear();
    SatelliteDatabase->Open = 0;
    SatelliteDatabase->FileName = "new.sdb";
    CurrentSatelliteName[0] = '\0';
    SiteSettings = DefaultSiteSettings;
    RotatorPort = 0;
    ZeroPoint = {0, 0};
    LastRotatorPosition = {0, 0};
    TickCounter = 0;
    for (TButtonGadget* b : {WindowButtons.Azimut, WindowButtons.Elevation, WindowButtons.Status})
        b->SetButtonState(TButtonGadget::Up);
}

// Writes a database file holding the elliptical AO-10 and the geosynchronous ASTRA.
inline void WriteSampleDatabase(const std::string& fileName) {
    Satellitendatenbank sample;
    sample.AddOrbitSatellite("AO-10", 10, 20, 30, 40, 0.5, 2.0, 0, 0, 0, 123.5, 26);
    sample.AddGeoSatellite("ASTRA", 19.2);
    sample.AddLocation("HOME", 12.2, 51.2, 100.0);
    sample.FileName = fileName;
    ASSERT_TRUE(sample.Save());
}
