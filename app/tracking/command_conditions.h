// When the commands of the application's command table are available: the four conditions that
// the enablers are built from, and each command's condition built from them. The enablers ask
// at every request; the handlers do not test the conditions again.
#pragma once

// A rotator is present: the port (RotatorPort unless given) is not 0.
bool RotatorPresent();
bool RotatorPresent(int rotatorPort);
// Tracking is active: the track schedule holds at least one point.
bool TrackingActive();
// A database is open: its open flag is set.
bool DatabaseOpen();
// The database holds satellites; its open flag is not looked at.
bool SatellitesPresent();

// File New (24331) and File Open (24332): no tracking.
bool NewOrOpenAvailable();
// Save (24333), Save As (24334), the two imports (43002, 43003), Satellite-Data (24324) and
// Geographical Data (24329): a database open and no tracking.
bool DatabaseCommandAvailable();
// Start (1108): a rotator, satellites and no tracking.
bool TrackingStartAvailable();
// Stop (109): a rotator, satellites and tracking.
bool TrackingStopAvailable();
// Vissible Satellites (106): a rotator, satellites and no tracking.
bool VisibleSatellitesAvailable();
// Choose Satellite (110): satellites and no tracking.
bool ChooseSatelliteAvailable();
// Manual Control (101), Move to Position (104) and Set Zeropoint (102): a rotator and no
// tracking.
bool RotorDialogAvailable();
// Move Zeropoint (105): a rotator, also while tracking.
bool MoveZeropointAvailable();
// Set Systemtime (2106) and Local Options (111): no tracking.
bool SettingsDialogAvailable();
// The Window commands Azimut (3107), Elevation (112) and Status (113): a rotator at that port.
bool WindowCommandAvailable(int rotatorPort);
