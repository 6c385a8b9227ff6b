// Tests of the application object against the stand-in rotator and orbit libraries.
#pragma once

#include <memory>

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

    TempWorkingFolder folder;
    std::unique_ptr<kulmoApp> app;
};
