/*
 * Starts tracking by choosing a satellite, pointing the rotator at its present position and, for
 * an elliptical orbit, filling TrackSchedule with later positions for the timer routine to send.
 * Stopping empties that schedule.
 */
#include "app/tracking/tracking_commands.h"

#include "app/data/program_state.h"
#include "app/tracking/orbit_position.h"
#include "app/tracking/step_conversion.h"
#include "app/tracking/track_schedule.h"
#include "rotorlib/azelcom.h"

namespace {

// A missing fix counts as not visible; an elevation exactly at the minimum counts as visible.
bool Visible(const std::optional<OrbitFix>& fix) {
    return fix.has_value() && fix->Elevation >= SiteSettings.MinElevation;
}

}  // namespace

const SatelliteRecord* ChooseTrackingSatellite() {
    if (const SatelliteRecord* current = SatelliteDatabase->FindSatellite(CurrentSatelliteName))
        return current;
    const SatelliteRecord* chosen = SatelliteDatabase->FindSatellite("AO-13");
    if (chosen == nullptr) chosen = SatelliteDatabase->Satellites;
    // Storing the name lets the next call find this satellite directly.
    if (chosen != nullptr) SetCurrentSatelliteName(chosen->Name);
    return chosen;
}

void StartTracking(const TrackingMessage& message) {
    const SatelliteRecord* satellite = ChooseTrackingSatellite();
    if (satellite == nullptr) return;
    const bool geosynchronous = satellite->Longitude != nullptr;

    const std::optional<OrbitFix> now = SatellitePositionNow(*satellite);

    bool inRange = false;
    RotatorSteps steps{};
    // A satellite above the minimum elevation but outside the step range gets the same message as
    // one that is not visible.
    if (Visible(now)) {
        steps = DegreesToSteps(now->Azimuth, now->Elevation, ZeroPoint);
        inRange = StepsInRange(steps);
    }
    if (!inRange) {
        message("Satellite not visible", "Error");
    } else {
        GOTOPOS(steps.Horizontal, steps.Vertical);
        if (geosynchronous) message("Scanner at Satellite-Position", "Message");
    }
    // Tests visibility, not inRange, so a schedule is also built when only the present position is
    // out of reach.
    if (geosynchronous || satellite->Elements == nullptr || !Visible(now)) return;

    // Read the date again with the time: a message box may have stood open past midnight.
    BuildTrackSchedule(*satellite->Elements, ReadClockMoment());
}

void BuildTrackSchedule(const KeplerElements& elements, Moment start) {
    const long step = static_cast<long>(SiteSettings.UpdateInterval) * 30L;
    // The interval counts half minutes, so 2 means 60 s. A step of 0 would never reach the 24-hour
    // limit below.
    if (step <= 0) return;
    Moment moment = start;
    for (long points = 0;; ++points) {
        // one more point would make the queued points span 24 hours
        if (points > 0 && points * step >= kScheduleSpanSeconds) return;
        // Advancing first puts the first point one step after `start`, as StartTracking deals with
        // the present position itself.
        moment = AdvanceMoment(moment, step);
        std::optional<OrbitFix> fix = OrbitSatellitePosition(elements, moment);
        if (!fix) return;
        if (!EnqueueTrackPoint(moment, fix->Azimuth, fix->Elevation)) return;
        // Tested after queuing, so the first point below the minimum elevation is still sent and
        // ends the pass.
        if (fix->Elevation < SiteSettings.MinElevation) return;
    }
}

void StopTracking() { TrackSchedule.Clear(); }
