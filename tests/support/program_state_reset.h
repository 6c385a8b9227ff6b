// One reset of the program-wide state for tests of the program, before and after each test.
#pragma once

#include <gtest/gtest.h>

// Every program-wide variable of the program at its value at load, level by level: the
// database closed, empty and named "new.sdb"; no current satellite and no SelectedSat value
// read; the site settings at their defaults; no rotator, zero point, positions or motor status;
// the Kepler edit buffer empty; no schedule; no display window, the window buttons up, no dials
// or lamps; the jog speed 0 and no jog direction; no status bar, the tick counter at 0, the
// program's timer killed, no start-up window or picture; no database emptied by a cancelled
// File Open; the seams at their own functions. Also no modal handlers, and the stand-in rotator
// and orbit libraries as new. The state that the application object and the dialog objects
// hold (the exit save's print of the database, whether the settings file may be written, the
// clock dialog's hundredths) starts anew with each object.
void ResetProgramState();

// A test that starts and ends with the program-wide state reset.
class ProgramStateTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};
