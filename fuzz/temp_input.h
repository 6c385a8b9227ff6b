// Hands fuzz input to readers that take a file name: one temporary folder per process,
// removed when the process ends normally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The process's folder, made on first use.
const std::string& FuzzFolder();

// Writes the bytes to the named file in that folder and returns its path.
std::string WriteFuzzInput(const char* name, const std::uint8_t* data, std::size_t size);
