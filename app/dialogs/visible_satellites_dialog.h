// The visible-satellites list (dialog 10): the satellites that stand at or above the minimum
// elevation now, with azimuth and elevation; its Choose Satellite button makes the selected
// one the satellite to track.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/data/satellite_database.h"
#include "app/tracking/orbit_position.h"
#include "platform/classlib/dialog.h"

// One line of the list: the name's part before its first character outside 33..127 over 13
// blank columns (a part of 13 or 14 characters whole, followed by one blank), then
// "Azim.:%5.1lf°      Elev.:%5.1lf°" with the degree sign of the Windows code page (0xB0).
std::string VisibleSatelliteLine(const char* name, double azimuth, double elevation);
// The text of a line before its first character outside 33..127: the satellite's name.
std::string NameOfVisibleLine(const std::string& line);

// A satellite's position now, or none.
using PositionNow = std::function<std::optional<OrbitFix>(const SatelliteRecord&)>;
// The orbit library's position: geosynchronous by longitude, elliptical by its elements with
// the PC clock's date and time read anew for each call.
std::optional<OrbitFix> SatellitePositionNow(const SatelliteRecord& satellite);
// The lines of the satellites in database order whose position comes and stands at or above
// minElevation.
std::vector<std::string> VisibleSatelliteLines(const Satellitendatenbank& database,
                                               double minElevation, const PositionNow& position);

class AktivSatDialog : public TDialog {
  public:
    AktivSatDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~AktivSatDialog() override;

    void SetupWindow() override;
    // Button 102: the selected line's name (line 0 without a selection) becomes the current
    // satellite; the dialog stays open. Nothing with an empty list.
    void CmChooseSatellite();

    DECLARE_RESPONSE_TABLE(AktivSatDialog);
};
