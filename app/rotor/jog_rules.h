// The rules of the three jog dialogs (manual control, set zero point, move zero point): the
// jog speed and the active directions they share, what each button sends to the rotator, and
// what each dialog's close step does with the zero point.
#pragma once

#include <cstdint>
#include <functional>

#include "app/data/program_state.h"

// 1 to 7 select the slow jog commands at that speed, 8 the fast ones.
inline constexpr std::int8_t kJogStartSpeed = 2;
inline constexpr std::int8_t kJogFastSpeed = 8;

extern std::int8_t JogSpeed;

// 1 while that direction's jog command is the one last sent on its axis. Left and right
// exclude each other, as do up and down; one flag of each pair may be set together.
struct JogDirectionFlagSet {
    std::int16_t Left;
    std::int16_t Right;
    std::int16_t Up;
    std::int16_t Down;
};

extern JogDirectionFlagSet JogDirectionFlags;

// Shows the speed in the dialog's speed field.
using ShowJogSpeed = std::function<void(std::int8_t speed)>;

// All four directions inactive (each dialog's construction).
void ClearJogDirections();

// The set-up: speed 2, sent to the rotator, then shown.
void StartJogSpeed(const ShowJogSpeed& show);

// The direction buttons: the fast command at speed 8, else the slow one; then the flags.
void JogLeft();
void JogRight();
void JogUp();
void JogDown();

// Stop: SENDSTOP, then all flags cleared; the speed stays.
void JogStop();

// "<": one slower (sent and shown) unless at 1; on the change from 8 to 7 the active
// directions go on with their slow commands.
void JogSlower(const ShowJogSpeed& show);
// ">": one faster (sent and shown) unless at 8; then at 8, also when it already was, the
// active directions are sent their fast commands.
void JogFaster(const ShowJogSpeed& show);

// The rotator's position as it answers now: GETHORZPOS, then GETVERTPOS.
RotatorSteps ReadRotatorPosition();

// The zero point shifted by the rotator's move from start to now, in signed 16-bit steps.
RotatorSteps ShiftedZeroPoint(RotatorSteps zero, RotatorSteps start, RotatorSteps now);

// The close steps, after the dialog has ended: each sends SENDSTOP first.
void FinishManualControl();
void FinishZeroSet();                     // ZeroPoint = the rotator's position now
void FinishZeroMove(RotatorSteps start);  // ZeroPoint shifted by the move since start
