// Driving the rotator to its end switches and recognising that it got there.
#pragma once

#include <cstdint>

constexpr int kEndSwitchPolls = 1200;

// The status word, taken as signed, leaves 169 (0xA9) on division by 256:
// bit 15 clear and low byte 0xA9.
bool IsEndSwitchStatus(int16_t status);

// Polls GETMOTORSTATUS until a status counts as at the end switches; every poll that does not
// adds 1 to `failedPolls`, and the wait ends when it reaches 1200. Processes no messages.
// Answers whether a poll counted.
bool WaitForEndSwitches(int& failedPolls);

// SENDFASTLEFT, SENDFASTDOWN, then the wait above from no failed polls.
bool DriveToEndSwitches();
