/*
 * Keeps a horizontal position, a vertical position and a speed in memory and lets the exported
 * functions move, set and read them. The jog functions go through MoveUpward or MoveDownward,
 * which wrap to 16 bits and then apply a limit, while the set and go-to functions store the value
 * as given. All of them share one model without a lock, so calls have to come one at a time.
 */
#include "rotorlib/azelcom.h"

#include <cstring>

namespace {

// The rotator model; zero when the library is loaded.
struct RotatorModel {
    std::int16_t horizontal;
    std::int16_t vertical;
    std::int16_t speed;
};

RotatorModel model;

constexpr float HorizontalMaximum = 2550.0f;
constexpr float VerticalMaximum = 675.0f;
constexpr std::int16_t FastStep = 100;
constexpr std::uint8_t PortNumber = 5;
constexpr std::int16_t MotorStatusWord = 0x00A9;
constexpr std::int16_t VersionNumber = 0x0100;
constexpr char VersionText[] = "Dummy";

// Signed 16-bit arithmetic: wraps at the 16-bit limits.
std::int16_t Wrap(int value) {
    // The detour through the unsigned type gives the wrapped bit pattern: 32767 + 100 = 32867
    // comes out as -32669.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

// Zero until SETROTORSPEED has been called, so slow jogs before that leave the position where it
// is.
std::int16_t SlowStep() { return Wrap(model.speed * 10); }

void MoveUpward(std::int16_t& position, std::int16_t step, float maximum) {
    position = Wrap(position + step);
    // Tested after the step: 2500 + 100 = 2600 is held at 2550.
    if (static_cast<float>(position) > maximum) {
        position = static_cast<std::int16_t>(maximum);
    }
}

void MoveDownward(std::int16_t& position, std::int16_t step) {
    position = Wrap(position - step);
    // The lower limit is 0 on both axes: 50 - 100 = -50 becomes 0.
    if (position < 0) {
        position = 0;
    }
}

}  // namespace

extern "C" {

// Non-zero, so callers find a rotator present.
std::uint8_t SCANNERTEST() { return PortNumber; }

std::int16_t AZELCOMVERSION() { return VersionNumber; }

std::int16_t SENDFASTUP() {
    MoveUpward(model.vertical, FastStep, VerticalMaximum);
    return 0;
}

std::int16_t SENDSLOWUP() {
    MoveUpward(model.vertical, SlowStep(), VerticalMaximum);
    return 0;
}

std::int16_t SENDFASTDOWN() {
    MoveDownward(model.vertical, FastStep);
    return 0;
}

std::int16_t SENDSLOWDOWN() {
    MoveDownward(model.vertical, SlowStep());
    return 0;
}

std::int16_t SENDFASTLEFT() {
    MoveDownward(model.horizontal, FastStep);
    return 0;
}

std::int16_t SENDSLOWLEFT() {
    MoveDownward(model.horizontal, SlowStep());
    return 0;
}

std::int16_t SENDFASTRIGHT() {
    MoveUpward(model.horizontal, FastStep, HorizontalMaximum);
    return 0;
}

std::int16_t SENDSLOWRIGHT() {
    MoveUpward(model.horizontal, SlowStep(), HorizontalMaximum);
    return 0;
}

std::int16_t SENDSTOP() { return 0; }

std::int16_t GETMOTORSTATUS() { return MotorStatusWord; }

std::int16_t SETROTORSPEED(std::int8_t speed) {
    model.speed = speed;
    return 1;
}

std::int16_t GETVERTPOS() { return model.vertical; }

std::int16_t SETVERTPOS(std::int16_t position) {
    model.vertical = position;
    return 1;
}

std::int16_t GETHORZPOS() { return model.horizontal; }

std::int16_t SETHORZPOS(std::int16_t position) {
    model.horizontal = position;
    return 1;
}

void GETSCANVERSION(std::int8_t* buffer) { std::memcpy(buffer, VersionText, sizeof VersionText); }

std::int16_t OPENCOM(std::int8_t /*port*/) { return PortNumber; }

std::int16_t CLOSECOM() { return 1; }

std::int16_t SENDCOM(std::uint8_t /*byte*/) { return 1; }

std::int16_t READCOM() { return 1; }

void GOTOPOS(std::int16_t horizontal, std::int16_t vertical) {
    model.horizontal = horizontal;
    model.vertical = vertical;
}

std::uint8_t GOTOZEROPOS(std::int16_t horizontal, std::int16_t vertical) {
    GOTOPOS(horizontal, vertical);
    return 1;
}

// The model has no separate zero point: GOTOZEROPOS overwrites the position, and this reads the
// position back.
void GETZEROPOS(std::int16_t& horizontal, std::int16_t& vertical) {
    horizontal = model.horizontal;
    vertical = model.vertical;
}

}  // extern "C"
