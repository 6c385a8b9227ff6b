#include "app/tracking/track_schedule.h"

constinit TrackPointQueue TrackSchedule;

TrackPointQueue::~TrackPointQueue() { Clear(); }

bool TrackPointQueue::Append(std::uint8_t hour, std::uint8_t minute, std::uint8_t second,
                             double azimuth, double elevation) {
    if (Count == MaxCount) {
        return false;
    }
    auto* point = new TrackPoint{minute, hour, second, azimuth, elevation, nullptr};
    if (Count == 0) {
        head = point;
    } else {
        tail->Next = point;
    }
    tail = point;
    ++Count;
    return true;
}

void TrackPointQueue::PopHead() {
    if (Count == 0) {
        return;
    }
    TrackPoint* old = head;
    head = old->Next;
    delete old;
    --Count;
    if (Count == 0) {
        head = nullptr;
        tail = nullptr;
    }
}

void TrackPointQueue::Clear() {
    while (Count != 0) {
        PopHead();
    }
}

bool EnqueueTrackPoint(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, double azimuth,
                       double elevation) {
    return TrackSchedule.Append(hour, minute, second, azimuth, elevation);
}
