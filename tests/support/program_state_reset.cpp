#include "tests/support/program_state_reset.h"

#include <cstring>

#include "app/data/program_state.h"
#include "app/data/settings_file.h"
#include "app/display/display_window_state.h"
#include "app/shell/timer_routine.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/button_gadget.h"
#include "platform/winapi/modal_test_hook.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_elements.h"

void ResetProgramState() {
    ResetFakeRotor();
    ResetFakeOrbit();
    ClearModalHandlers();
    TrackSchedule.Clear();
    SatelliteDatabase->Clear();
    SatelliteDatabase->Open = 0;
    SatelliteDatabase->FileName = "new.sdb";
    std::memset(CurrentSatelliteName, 0, sizeof CurrentSatelliteName);
    SelectedSatAsRead.clear();
    SiteSettings = DefaultSiteSettings;
    RotatorPort = 0;
    MotorStatus = 0;
    ZeroPoint = {0, 0};
    LastRotatorPosition = {0, 0};
    KeplerEdit = {};
    std::memset(KeplerEditName, 0, sizeof KeplerEditName);
    TickCounter = 0;
    for (TButtonGadget* b : {WindowButtons.Azimut, WindowButtons.Elevation, WindowButtons.Status})
        b->SetButtonState(TButtonGadget::Up);
}
