// A stand-in rotator library with the command set of AZELCOM and answers a test controls.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

struct FakeRotor {
    std::uint8_t port = 5;         // SCANNERTEST's answer
    std::int16_t status = 0x00A9;  // GETMOTORSTATUS's answer once `statuses` is used up
    std::deque<std::int16_t> statuses;
    std::int16_t readAnswer = 1;  // READCOM's answer once `readAnswers` is used up
    std::deque<std::int16_t> readAnswers;
    std::int16_t horizontal = 0;
    std::int16_t vertical = 0;
    std::uint8_t gotoZeroAnswer = 1;  // GOTOZEROPOS's answer; 0 = refused
    int statusPolls = 0;
    int failAtStatusPoll = 0;        // this GETMOTORSTATUS call throws an xmsg (0: none)
    std::vector<std::string> calls;  // every command but the status and position queries

    int Count(const std::string& call) const;
    std::vector<std::string> Gotos() const;  // "GOTOPOS h v" entries
};

FakeRotor& TheFakeRotor();
void ResetFakeRotor();
