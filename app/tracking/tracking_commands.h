// Start and stop tracking.
#pragma once

#include <functional>

#include "app/data/satellite_database.h"
#include "app/tracking/moment.h"

// Shows a message with an OK button and no icon; the caller chooses the owner.
using TrackingMessage = std::function<void(const char* text, const char* caption)>;

// Seconds of 24 hours: the schedule stops growing once its points span this long, since a
// point carries only a time of day.
constexpr long kScheduleSpanSeconds = 24L * 3600L;

// The current satellite when the database holds it, else "AO-13", else the first one; the
// choice becomes CurrentSatelliteName. Null when the database holds no satellite.
const SatelliteRecord* ChooseTrackingSatellite();

// Points the rotator at the chosen satellite now and, for an elliptical orbit that stands at
// or above the minimum elevation, queues its positions every update interval.
void StartTracking(const TrackingMessage& message);
// Discards the schedule; no rotator command is sent.
void StopTracking();

// Builds the schedule from `start` on (the moment of the first position that was visible).
void BuildTrackSchedule(const KeplerElements& elements, Moment start);
