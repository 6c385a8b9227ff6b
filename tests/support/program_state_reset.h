// One reset of the program-wide state for tests of the program, before and after each test.
#pragma once

// The database closed, empty and named "new.sdb"; no current satellite; the site settings at
// their defaults; no rotator, zero point, positions or motor status; the Kepler edit buffer
// empty; no schedule; the tick counter at 0; the window buttons up; no modal handlers; and
// the stand-in rotator and orbit libraries as new.
void ResetProgramState();
