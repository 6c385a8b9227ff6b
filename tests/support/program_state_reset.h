// One reset of the program-wide state for tests of the program, before and after each test.
#pragma once

#include <gtest/gtest.h>

// The database closed, empty and named "new.sdb"; no current satellite and no SelectedSat
// value read; the site settings at their defaults; no rotator, zero point, positions or motor
// status; the Kepler edit buffer empty; no schedule; the tick counter at 0; the window buttons
// up; no modal handlers; and the stand-in rotator and orbit libraries as new.
void ResetProgramState();

// A test that starts and ends with the program-wide state reset.
class ProgramStateTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};
