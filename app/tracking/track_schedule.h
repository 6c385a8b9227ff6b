// The schedule of positions that tracking sends: a first-in-first-out list of time-of-day
// points. Tracking is active exactly while it is not empty.
#pragma once

#include <cstdint>

#include "app/tracking/moment.h"

struct TrackPoint {
    std::uint8_t Minute;
    std::uint8_t Hour;  // 0 to 23
    std::uint8_t Second;
    double Azimuth;    // degrees
    double Elevation;  // degrees
    TrackPoint* Next;  // null at the tail
    // The point's date, so that a point a day ahead is not taken for one just missed.
    std::int16_t Year;
    std::uint8_t Month;
    std::uint8_t Day;

    Moment When() const { return Moment{Year, Month, Day, Hour, Minute, Second}; }
};

class TrackPointQueue {
  public:
    // Most points the count can hold.
    static constexpr std::int16_t MaxCount = INT16_MAX;

    constexpr TrackPointQueue() = default;
    ~TrackPointQueue();
    TrackPointQueue(const TrackPointQueue&) = delete;
    TrackPointQueue& operator=(const TrackPointQueue&) = delete;

    // Appends a point at the tail; false, and nothing appended, when MaxCount points are held.
    bool Append(const Moment& when, double azimuth, double elevation);
    // The oldest point, the next to be sent; null when empty.
    const TrackPoint* Head() const { return Count == 0 ? nullptr : head; }
    // Frees the oldest point; nothing when empty.
    void PopHead();
    // Frees every point.
    void Clear();
    bool Empty() const { return Count == 0; }

    std::int16_t Count = 0;

  private:
    TrackPoint* head = nullptr;
    TrackPoint* tail = nullptr;
};

// The program-wide schedule.
extern TrackPointQueue TrackSchedule;

// Appends one point to TrackSchedule; false when it is full.
bool EnqueueTrackPoint(const Moment& when, double azimuth, double elevation);
