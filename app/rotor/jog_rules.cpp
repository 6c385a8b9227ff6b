/*
 * Keeps the jog speed and the directions last commanded, and turns button presses into rotator
 * commands. Direction presses choose fast or slow commands by the speed and set a flag; speed
 * presses use the flags to send moving axes the other kind of command when the limit between slow
 * and fast is crossed. StartJogSpeed must run before the first press, because the speed is 0 until
 * then. The finishing functions stop the rotator and, for two dialogs, store a new ZeroPoint.
 */
#include "app/rotor/jog_rules.h"

#include "rotorlib/azelcom.h"

std::int8_t JogSpeed = 0;
// Left and Right exclude each other, as do Up and Down, but one of each pair may be set at once.
JogDirectionFlagSet JogDirectionFlags = {0, 0, 0, 0};

namespace {

// 7 is the highest speed that still uses the slow commands.
bool Fast() { return JogSpeed > 7; }

void SendSpeed(const ShowJogSpeed& show) {
    SETROTORSPEED(JogSpeed);
    // Calling an empty function object would throw, so a caller may pass none.
    if (show) show(JogSpeed);
}

// Keeps the low 16 bits, so 40000 becomes -25536.
std::int16_t Wrap16(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

}  // namespace

void ClearJogDirections() { JogDirectionFlags = {0, 0, 0, 0}; }

void StartJogSpeed(const ShowJogSpeed& show) {
    JogSpeed = kJogStartSpeed;
    SendSpeed(show);
}

void JogLeft() {
    if (Fast())
        SENDFASTLEFT();
    else
        SENDSLOWLEFT();
    JogDirectionFlags.Left = 1;
    // Only the opposite flag is cleared; a vertical movement keeps its own.
    JogDirectionFlags.Right = 0;
}

void JogRight() {
    if (Fast())
        SENDFASTRIGHT();
    else
        SENDSLOWRIGHT();
    JogDirectionFlags.Right = 1;
    JogDirectionFlags.Left = 0;
}

void JogUp() {
    if (Fast())
        SENDFASTUP();
    else
        SENDSLOWUP();
    JogDirectionFlags.Up = 1;
    JogDirectionFlags.Down = 0;
}

void JogDown() {
    if (Fast())
        SENDFASTDOWN();
    else
        SENDSLOWDOWN();
    JogDirectionFlags.Down = 1;
    JogDirectionFlags.Up = 0;
}

void JogStop() {
    SENDSTOP();
    // Without this, a later speed change could set the stopped rotator moving again.
    ClearJogDirections();
}

void JogSlower(const ShowJogSpeed& show) {
    if (JogSpeed > 1) {
        --JogSpeed;
        SendSpeed(show);
    }
    // Going from 8 to 7 leaves the fast range, so each axis in motion gets its slow command. Below
    // 7 the new speed alone is enough.
    if (JogSpeed != 7) return;
    if (JogDirectionFlags.Left) SENDSLOWLEFT();
    if (JogDirectionFlags.Right) SENDSLOWRIGHT();
    if (JogDirectionFlags.Up) SENDSLOWUP();
    if (JogDirectionFlags.Down) SENDSLOWDOWN();
}

void JogFaster(const ShowJogSpeed& show) {
    if (JogSpeed < kJogFastSpeed) {
        ++JogSpeed;
        SendSpeed(show);
    }
    // Also reached when the speed was already at the top, so another press repeats the fast
    // commands for the flagged directions.
    if (JogSpeed != kJogFastSpeed) return;
    if (JogDirectionFlags.Left) SENDFASTLEFT();
    if (JogDirectionFlags.Right) SENDFASTRIGHT();
    if (JogDirectionFlags.Up) SENDFASTUP();
    if (JogDirectionFlags.Down) SENDFASTDOWN();
}

// The axes are read one after the other, so the pair belongs together only when the rotator stands
// still.
RotatorSteps ReadRotatorPosition() {
    const std::int16_t horizontal = GETHORZPOS();
    const std::int16_t vertical = GETVERTPOS();
    return {horizontal, vertical};
}

// Adds the distance moved to the old zero point, per axis: zero 100, start 500 and now 530 give
// 130. Differences and sums wrap at 16 bits.
RotatorSteps ShiftedZeroPoint(RotatorSteps zero, RotatorSteps start, RotatorSteps now) {
    return {Wrap16(zero.Horizontal + Wrap16(now.Horizontal - start.Horizontal)),
            Wrap16(zero.Vertical + Wrap16(now.Vertical - start.Vertical))};
}

void FinishManualControl() { SENDSTOP(); }

void FinishZeroSet() {
    // Stopped before the position is read, so that the stored zero point is not taken in
    // mid-movement.
    SENDSTOP();
    ZeroPoint = ReadRotatorPosition();
}

void FinishZeroMove(RotatorSteps start) {
    SENDSTOP();
    ZeroPoint = ShiftedZeroPoint(ZeroPoint, start, ReadRotatorPosition());
}
