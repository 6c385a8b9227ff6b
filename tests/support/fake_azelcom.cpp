/*
 * Answers the rotator commands from one shared FakeRotor record, with no hardware behind them. A
 * test presets the answers there, the program calls the C functions, and the test reads back the
 * logged calls and the position. Moves take effect at once: GOTOPOS and GOTOZEROPOS store their
 * target as the position that the next query gives. The record lives as long as the process, so
 * ResetFakeRotor must run between tests.
 */
#include "tests/support/fake_azelcom.h"

#include <algorithm>

#include "platform/classlib/xmsg.h"
#include "rotorlib/azelcom.h"

namespace {

void Log(const std::string& call) { TheFakeRotor().calls.push_back(call); }

// The eight direction commands and SENDSTOP all answer 0, so only the logged name tells them
// apart.
std::int16_t Jog(const char* name) {
    Log(name);
    return 0;
}

}  // namespace

// Whole entries are compared, arguments included: "SENDCOM 65" can be counted, while "SENDCOM"
// alone matches no entry.
int FakeRotor::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// rfind with position 0 tests only the start of an entry. "GOTOZEROPOS 0 0" differs at its fifth
// letter and is left out.
std::vector<std::string> FakeRotor::Gotos() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.rfind("GOTOPOS ", 0) == 0) out.push_back(c);
    return out;
}

FakeRotor& TheFakeRotor() {
    static FakeRotor rotor;
    return rotor;
}

// The record is overwritten in place, so references got from TheFakeRotor earlier stay valid.
void ResetFakeRotor() { TheFakeRotor() = FakeRotor{}; }

extern "C" {

std::uint8_t SCANNERTEST() {
    Log("SCANNERTEST");
    return TheFakeRotor().port;
}
std::int16_t AZELCOMVERSION() { return 0x0100; }
std::int16_t SENDFASTUP() { return Jog("SENDFASTUP"); }
std::int16_t SENDSLOWUP() { return Jog("SENDSLOWUP"); }
std::int16_t SENDFASTDOWN() { return Jog("SENDFASTDOWN"); }
std::int16_t SENDSLOWDOWN() { return Jog("SENDSLOWDOWN"); }
std::int16_t SENDFASTLEFT() { return Jog("SENDFASTLEFT"); }
std::int16_t SENDSLOWLEFT() { return Jog("SENDSLOWLEFT"); }
std::int16_t SENDFASTRIGHT() { return Jog("SENDFASTRIGHT"); }
std::int16_t SENDSLOWRIGHT() { return Jog("SENDSLOWRIGHT"); }
std::int16_t SENDSTOP() { return Jog("SENDSTOP"); }

std::int16_t GETMOTORSTATUS() {
    FakeRotor& r = TheFakeRotor();
    ++r.statusPolls;
    // The count has already gone up, so polls number from 1 and a failAtStatusPoll of 0 matches
    // none. The throw comes before the queue is touched: the queued status is left for the next
    // poll.
    if (r.statusPolls == r.failAtStatusPoll) throw xmsg("Rotator status could not be read");
    if (!r.statuses.empty()) {
        std::int16_t s = r.statuses.front();
        r.statuses.pop_front();
        return s;
    }
    return r.status;
}

std::int16_t SETROTORSPEED(std::int8_t speed) {
    Log("SETROTORSPEED " + std::to_string(speed));
    return 1;
}
std::int16_t GETVERTPOS() { return TheFakeRotor().vertical; }
std::int16_t SETVERTPOS(std::int16_t position) {
    TheFakeRotor().vertical = position;
    return 1;
}
std::int16_t GETHORZPOS() { return TheFakeRotor().horizontal; }
std::int16_t SETHORZPOS(std::int16_t position) {
    TheFakeRotor().horizontal = position;
    return 1;
}
void GETSCANVERSION(std::int8_t* buffer) {
    const char text[] = "Dummy";
    // Five letters and the closing zero are copied, so the caller's buffer needs room for six
    // bytes.
    for (int i = 0; i < 6; ++i) buffer[i] = static_cast<std::int8_t>(text[i]);
}
std::int16_t OPENCOM(std::int8_t) { return TheFakeRotor().port; }
std::int16_t CLOSECOM() {
    Log("CLOSECOM");
    return 1;
}
std::int16_t SENDCOM(std::uint8_t byte) {
    Log("SENDCOM " + std::to_string(byte));
    return 1;
}
std::int16_t READCOM() {
    FakeRotor& r = TheFakeRotor();
    Log("READCOM");
    if (!r.readAnswers.empty()) {
        std::int16_t a = r.readAnswers.front();
        r.readAnswers.pop_front();
        return a;
    }
    return r.readAnswer;
}
void GOTOPOS(std::int16_t horizontal, std::int16_t vertical) {
    FakeRotor& r = TheFakeRotor();
    r.horizontal = horizontal;
    r.vertical = vertical;
    Log("GOTOPOS " + std::to_string(horizontal) + " " + std::to_string(vertical));
}
std::uint8_t GOTOZEROPOS(std::int16_t horizontal, std::int16_t vertical) {
    FakeRotor& r = TheFakeRotor();
    r.horizontal = horizontal;
    r.vertical = vertical;
    Log("GOTOZEROPOS " + std::to_string(horizontal) + " " + std::to_string(vertical));
    return r.gotoZeroAnswer;
}
void GETZEROPOS(std::int16_t& horizontal, std::int16_t& vertical) {
    horizontal = TheFakeRotor().horizontal;
    vertical = TheFakeRotor().vertical;
}

}  // extern "C"
