// AZELCOM: controller of the antenna rotator over an RS-232 serial line. Every rotator command
// of the program passes through these functions; in this build they answer from an in-memory
// model of the rotator, with no serial input or output.
#pragma once

#include <cstdint>

extern "C" {

// Low byte: the rotator's COM port number, 0 = no rotator.
std::uint8_t SCANNERTEST();
std::int16_t AZELCOMVERSION();

// Jog commands: fast moves 100 steps, slow moves speed x 10 steps.
std::int16_t SENDFASTUP();
std::int16_t SENDSLOWUP();
std::int16_t SENDFASTDOWN();
std::int16_t SENDSLOWDOWN();
std::int16_t SENDFASTLEFT();
std::int16_t SENDSLOWLEFT();
std::int16_t SENDFASTRIGHT();
std::int16_t SENDSLOWRIGHT();
std::int16_t SENDSTOP();

std::int16_t GETMOTORSTATUS();
std::int16_t SETROTORSPEED(std::int8_t speed);

std::int16_t GETVERTPOS();
std::int16_t SETVERTPOS(std::int16_t position);
std::int16_t GETHORZPOS();
std::int16_t SETHORZPOS(std::int16_t position);

// Writes the version text and its terminating zero (6 bytes) into buffer.
void GETSCANVERSION(std::int8_t* buffer);

std::int16_t OPENCOM(std::int8_t port);
std::int16_t CLOSECOM();
std::int16_t SENDCOM(std::uint8_t byte);
// The byte read, -1 = no answer.
std::int16_t READCOM();

void GOTOPOS(std::int16_t horizontal, std::int16_t vertical);
// Non-zero = done, 0 = refused.
std::uint8_t GOTOZEROPOS(std::int16_t horizontal, std::int16_t vertical);
void GETZEROPOS(std::int16_t& horizontal, std::int16_t& vertical);

}  // extern "C"
