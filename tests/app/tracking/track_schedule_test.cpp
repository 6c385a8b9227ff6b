/*
 * Exercises the first-in, first-out list of track points, both as local queues and as the
 * program-wide TrackSchedule. Points are appended, walked from the head through Next and popped,
 * while Count is compared along the way. The program-wide object outlives a single test: the test
 * that fills it clears it before and after, and the one that expects it empty does no clearing of
 * its own.
 */
#include "app/tracking/track_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Walks the links without popping, so a test can check the order and go on using the same queue.
std::vector<double> Azimuths(const TrackPointQueue& queue) {
    std::vector<double> values;
    for (const TrackPoint* p = queue.Head(); p != nullptr; p = p->Next) {
        values.push_back(p->Azimuth);
    }
    return values;
}

TEST(TrackSchedule, ProgramWideScheduleStartsEmpty) {
    EXPECT_TRUE(TrackSchedule.Empty());
    EXPECT_EQ(TrackSchedule.Count, 0);
    EXPECT_EQ(TrackSchedule.Head(), nullptr);
}

TEST(TrackSchedule, FirstInFirstOut) {
    TrackPointQueue queue;
    const Moment moments[] = {{2026, 5, 1, 10, 16, 30},
                              {2026, 5, 1, 10, 17, 30},
                              {2026, 5, 1, 23, 59, 59},
                              {2026, 5, 2, 0, 0, 10}};
    double azimuth = 100;
    for (const Moment& m : moments) {
        EXPECT_TRUE(queue.Append(m, azimuth, azimuth / 10));
        azimuth += 1;
    }
    EXPECT_EQ(queue.Count, 4);
    EXPECT_FALSE(queue.Empty());
    EXPECT_EQ(Azimuths(queue), (std::vector<double>{100, 101, 102, 103}));

    for (const Moment& m : moments) {
        const TrackPoint* head = queue.Head();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->Hour, m.hour);
        EXPECT_EQ(head->Minute, m.minute);
        EXPECT_EQ(head->Second, m.second);
        // Compares the dates as well: the same time of day on the wrong date would pass the three
        // checks above but differ here by 86400 seconds.
        EXPECT_EQ(SecondsBetween(head->When(), m), 0);
        EXPECT_EQ(head->Elevation, head->Azimuth / 10);
        queue.PopHead();
    }
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.Head(), nullptr);
    // Popping an empty queue must do nothing, so Count stays 0 and does not go to -1.
    queue.PopHead();
    EXPECT_EQ(queue.Count, 0);

    // Emptied by popping, the next append starts a new list.
    queue.Append(Moment{2026, 5, 1, 1, 2, 3}, 7, 8);
    queue.Append(Moment{2026, 5, 1, 1, 2, 4}, 9, 10);
    EXPECT_EQ(Azimuths(queue), (std::vector<double>{7, 9}));
}

TEST(TrackSchedule, ClearDiscardsEveryPoint) {
    TrackPointQueue queue;
    // Clearing a queue that never held a point has to work too.
    queue.Clear();
    for (int i = 0; i < 50; ++i) {
        queue.Append(Moment{2026, 5, 1, 12, 0, static_cast<int16_t>(i)}, i, 0);
    }
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.Head(), nullptr);
    queue.Append(Moment{2026, 5, 1, 1, 1, 1}, 42, 0);
    EXPECT_EQ(Azimuths(queue), (std::vector<double>{42}));
}

TEST(TrackSchedule, CountNeverOverflows) {
    TrackPointQueue queue;
    for (int i = 0; i < TrackPointQueue::MaxCount; ++i) {
        ASSERT_TRUE(queue.Append(Moment{2026, 5, 1, 0, 0, 0}, i, 0));
    }
    EXPECT_EQ(queue.Count, TrackPointQueue::MaxCount);
    // A full queue refuses the point and keeps its count; the pop below frees one place, after
    // which the same append succeeds.
    EXPECT_FALSE(queue.Append(Moment{2026, 5, 1, 0, 0, 0}, -1, 0));
    EXPECT_EQ(queue.Count, TrackPointQueue::MaxCount);
    queue.PopHead();
    EXPECT_TRUE(queue.Append(Moment{2026, 5, 1, 0, 0, 0}, -1, 0));
}

TEST(TrackSchedule, EnqueueTrackPointAppendsToTheProgramWideSchedule) {
    TrackSchedule.Clear();
    EXPECT_TRUE(EnqueueTrackPoint(Moment{2026, 5, 1, 10, 20, 0}, 180.0, 45.0));
    EXPECT_TRUE(EnqueueTrackPoint(Moment{2026, 5, 1, 10, 24, 30}, 181.0, 44.0));
    ASSERT_EQ(TrackSchedule.Count, 2);
    EXPECT_EQ(TrackSchedule.Head()->Hour, 10);
    EXPECT_EQ(TrackSchedule.Head()->Minute, 20);
    EXPECT_EQ(TrackSchedule.Head()->Azimuth, 180.0);
    // Leaves the shared schedule empty for whichever test runs next.
    TrackSchedule.Clear();
    EXPECT_TRUE(TrackSchedule.Empty());
}

}  // namespace
