/*
 * Puts a running application around a test and sets the program-wide state that its command
 * enablers look at. SetUp registers the resources before the base fixture runs. Frame, Enabled and
 * ToolBar go through app, so they need a StartApp first and no StopApp since.
 */
#include "tests/support/application_test.h"

#include "app/data/program_state.h"
#include "app/shell/shell_state.h"
#include "app/tracking/moment.h"
#include "app/tracking/track_schedule.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/windows/timer.h"
#include "resources/kulmo_resources.h"
#include "tests/support/modal_test_hook.h"

void EnsureProgramResources() {
    if (GetProgramInstance() == nullptr) RegisterModuleResources(KulmoResources());
}

void ApplicationTest::SetUp() {
    EnsureProgramResources();
    ProgramStateTest::SetUp();
}

void ApplicationTest::TearDown() {
    // Runs even after the test's own StopApp; app is then empty and the timer id 0, so nothing
    // happens twice.
    StopApp();
    ProgramStateTest::TearDown();
}

void ApplicationTest::StartApp() {
    app = std::make_unique<kulmoApp>();
    app->InitInstance();
}

void ApplicationTest::StopApp() {
    app.reset();
    // The timer belongs to no window, so deleting the windows does not end it.
    if (ProgramTimerId != 0) KillTimer(nullptr, ProgramTimerId);
    ProgramTimerId = 0;
}

bool ApplicationTest::Enabled(UINT command) const {
    TCommandEnabler ce(command);
    Frame()->RouteCommandEnable(ce);
    return ce.GetEnabled();
}

TControlBar* ApplicationTest::ToolBar() const {
    for (TWindow* child : Frame()->Children())
        if (auto* bar = dynamic_cast<TControlBar*>(child)) return bar;
    return nullptr;
}

void ApplicationTest::SetCommandConditions(bool rotator, bool tracking, bool open,
                                           bool satellites) {
    RotatorPort = rotator ? 5 : 0;
    // Emptied first, so repeated calls with tracking leave one point, not several.
    TrackSchedule.Clear();
    if (tracking) EnqueueTrackPoint(Moment{2099, 1, 1, 1, 2, 3}, 0, 0);
    SatelliteDatabase->Clear();
    SatelliteDatabase->Open = open ? 1 : 0;
    if (satellites) SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
}

void ApplicationTest::ExpectDialogClosedByEscape(std::vector<std::string>& captions) {
    // captions is held by reference and must outlive the modal window.
    ExpectModal([&captions](ModalAccess& dialog) {
        captions.push_back(dialog.Caption());
        dialog.PressEscape();
    });
}
