// Tests of the application object against the stand-in rotator and orbit libraries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/kulmo_app.h"
#include "platform/classlib/control_bar.h"
#include "tests/support/program_state_reset.h"
#include "tests/support/temp_folder.h"

// Registers the program's resources as the program's module, once per process.
void EnsureProgramResources();

// A temporary working folder, the program's resources and a reset program-wide state around
// each test. StartApp builds the application up to its shown main window, without its
// message loop; StopApp (also at the end of the test) deletes it and kills its timer.
class ApplicationTest : public ProgramStateTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    void StartApp();
    void StopApp();
    TFrameWindow* Frame() const { return app->GetMainWindow(); }
    // What the command's enabler answers now.
    bool Enabled(UINT command) const;
    // The frame's tool bar; null when it has none.
    TControlBar* ToolBar() const;
    // What the enablers of the commands look at: a rotator at port 5 or none, tracking (one
    // point queued far ahead) or not, the database opened or never, holding the geosynchronous
    // ASTRA or nothing.
    static void SetCommandConditions(bool rotator, bool tracking, bool open, bool satellites);
    // Queues a handler that notes the caption of the next modal window and closes it with Esc.
    static void ExpectDialogClosedByEscape(std::vector<std::string>& captions);

    TempWorkingFolder folder;
    std::unique_ptr<kulmoApp> app;
};
