// A PC clock for tests: reads give the times a test sets; nothing reaches the machine's clock.
#pragma once

#include <deque>

#include "platform/winapi/system/clock.h"

class FakeClock : public PcClock {
  public:
    FakeClock() { previous_ = SetPcClockSeam(this); }
    ~FakeClock() override { SetPcClockSeam(previous_); }

    void Set(int year, int month, int day, int hour, int minute, int second) {
        date_ = PcDate{static_cast<int16_t>(year), static_cast<uint8_t>(month),
                       static_cast<uint8_t>(day)};
        time_ = PcTime{static_cast<uint8_t>(hour), static_cast<uint8_t>(minute),
                       static_cast<uint8_t>(second), 0};
    }
    // Times of day that the following reads give, one each, before the set time again.
    void QueueTimes(std::deque<PcTime> times) { queued_ = std::move(times); }

    void Read(PcDate& date, PcTime& time) override {
        date = date_;
        if (!queued_.empty()) {
            time_ = queued_.front();
            queued_.pop_front();
        }
        time = time_;
        ++reads;
    }
    bool SetDate(const PcDate&) override { return false; }
    bool SetTime(const PcTime&) override { return false; }

    int reads = 0;

  private:
    PcClock* previous_;
    PcDate date_{2026, 5, 1};
    PcTime time_{10, 15, 30, 0};
    std::deque<PcTime> queued_;
};
