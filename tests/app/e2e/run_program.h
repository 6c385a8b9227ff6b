// The whole program, run in this process.
#pragma once

#include "app/shell/kulmo_app.h"
#include "app/shell/shell_state.h"
#include "platform/classlib/owl_main.h"
#include "platform/winapi/windows/timer.h"

// Runs the program in the working folder as "kulmo" without arguments and returns its exit
// code; its timer is killed afterwards.
inline int RunProgram() {
    char name[] = "kulmo";
    char* argv[] = {name, nullptr};
    const int exitCode = OwlMain(1, argv);
    if (ProgramTimerId != 0) KillTimer(nullptr, ProgramTimerId);
    ProgramTimerId = 0;
    return exitCode;
}
