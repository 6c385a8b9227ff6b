#include "tests/support/program_state_reset.h"

#include <cstring>

#include "app/data/atomic_file.h"
#include "app/data/file_reading.h"
#include "app/data/program_state.h"
#include "app/display/chart_windows.h"
#include "app/display/display_window_state.h"
#include "app/rotor/jog_rules.h"
#include "app/shell/shell_state.h"
#include "app/shell/startup_window.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/gdi_objects.h"
#include "platform/winapi/windows/timer.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_elements.h"
#include "tests/support/modal_test_hook.h"

void ResetProgramState() {
    ResetFakeRotor();
    ResetFakeOrbit();
    // Handlers dropped here still count as unused when the test main asks after the test.
    ClearModalHandlers();
    // app/data/program_state.h
    SatelliteDatabase->Clear();
    SatelliteDatabase->Open = 0;
    SatelliteDatabase->FileName = "new.sdb";
    std::memset(CurrentSatelliteName, 0, sizeof CurrentSatelliteName);
    SiteSettings = DefaultSiteSettings;
    RotatorPort = 0;
    MotorStatus = 0;
    LastRotatorPosition = {0, 0};
    ZeroPoint = {0, 0};
    KeplerEdit = {};
    std::memset(KeplerEditName, 0, sizeof KeplerEditName);
    SelectedSatAsRead.clear();
    // app/tracking/track_schedule.h
    TrackSchedule.Clear();
    // app/display/display_window_state.h. The chart kit's descriptor stays: the kit is set up
    // once per process.
    DisplayWindowState = {};
    // The three buttons must exist by now, as the pointers are used without a check.
    for (TButtonGadget* b : {WindowButtons.Azimut, WindowButtons.Elevation, WindowButtons.Status})
        b->SetButtonState(TButtonGadget::Up);
    AzimutDataSet = 0;
    ElevationDataSet = 0;
    StatusLedGraph = nullptr;
    StatusLeds.fill(0);
    // app/rotor/jog_rules.h
    JogSpeed = 0;
    JogDirectionFlags = {0, 0, 0, 0};
    // app/shell/shell_state.h
    FrameStatusBar = nullptr;
    TickCounter = 0;
    // The timer is killed while its id is still known; 0 means none is running.
    if (ProgramTimerId != 0) KillTimer(nullptr, ProgramTimerId);
    ProgramTimerId = 0;
    // Deleting null does nothing, and clearing the pointer keeps the next reset from deleting the
    // window twice.
    delete StartupWindow;
    StartupWindow = nullptr;
    delete StartupPicture;
    StartupPicture = nullptr;
    EmptiedByCancelledOpen = false;
    // The seams.
    SetReadSeam(nullptr);
    SetBeforeRenameSeam(nullptr);
    SetChartVersionSeam(nullptr);
}
