/*
 * Keeps the schedule as a singly linked list that owns its heap-allocated points: Append links at
 * the tail and PopHead frees from the head. Count decides whether the list is empty, so it must
 * change together with the links.
 */
#include "app/tracking/track_schedule.h"

constinit TrackPointQueue TrackSchedule;

TrackPointQueue::~TrackPointQueue() { Clear(); }

bool TrackPointQueue::Append(const Moment& when, double azimuth, double elevation) {
    // Refusing here, before allocating, keeps the 16-bit Count from overflowing.
    if (Count == MaxCount) {
        return false;
    }
    auto* point = new TrackPoint{static_cast<std::uint8_t>(when.minute),
                                 static_cast<std::uint8_t>(when.hour),
                                 static_cast<std::uint8_t>(when.second),
                                 azimuth,
                                 elevation,
                                 nullptr,
                                 when.year,
                                 static_cast<std::uint8_t>(when.month),
                                 static_cast<std::uint8_t>(when.day)};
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
    // Next must be read before the point is deleted.
    head = old->Next;
    delete old;
    --Count;
    if (Count == 0) {
        // Without this reset, both pointers would still refer to the list's end after its last
        // point is freed.
        head = nullptr;
        tail = nullptr;
    }
}

void TrackPointQueue::Clear() {
    while (Count != 0) {
        PopHead();
    }
}

bool EnqueueTrackPoint(const Moment& when, double azimuth, double elevation) {
    return TrackSchedule.Append(when, azimuth, elevation);
}
