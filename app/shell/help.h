// The program's help file: written from its resource when missing, shown by the help engine.
#pragma once

#include <cstdint>

#include "platform/winapi/types.h"

class TApplication;

inline constexpr const char* kHelpFileName = "kulmoeng.hlp";

// 1 when the file is found by the platform's search or was written whole from the help
// resource, else 0. The bytes go to a temporary file first, which is renamed to fileName
// only when every byte was written, so no half-written help file is ever left behind.
int ExtractHelpFile(TApplication* application, HINSTANCE instance, const char* fileName);

// 0 when the help file is not available, else the help engine's answer.
std::uint16_t ShowHelp(TApplication* application, HWND owner, const char* fileName, UINT command,
                       DWORD data);
