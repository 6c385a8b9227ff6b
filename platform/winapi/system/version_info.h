// Version information of a module file.
//
// The file of each registered module (GetModuleFileName: the program's path, and for further
// modules that path with "#<n>") carries the version resource registered with its resources. The
// block filled by GetFileVersionInfo is read with VerQueryValue:
//   "\"                                  the fixed information (VS_FIXEDFILEINFO)
//   "\VarFileInfo\Translation"           one DWORD: language in the low word, code page in the high
//   "\StringFileInfo\<llllcccc>\<key>"   a zero-terminated text (8 hexadecimal digits, any case)
#pragma once

#include "platform/winapi/types.h"

struct VS_FIXEDFILEINFO {
    DWORD dwSignature = 0xFEEF04BD;
    DWORD dwStrucVersion = 0;
    DWORD dwFileVersionMS = 0;
    DWORD dwFileVersionLS = 0;
    DWORD dwProductVersionMS = 0;
    DWORD dwProductVersionLS = 0;
    DWORD dwFileFlagsMask = 0;
    DWORD dwFileFlags = 0;
    DWORD dwFileOS = 0;
    DWORD dwFileType = 0;
    DWORD dwFileSubtype = 0;
    DWORD dwFileDateMS = 0;
    DWORD dwFileDateLS = 0;
};

// Size of the file's version information; 0 when it has none. *handle is set to 0.
DWORD GetFileVersionInfoSize(LPCSTR fileName, DWORD* handle);
// Copies the version information into data (at most length bytes). FALSE when it has none or
// the buffer is too small.
BOOL GetFileVersionInfo(LPCSTR fileName, DWORD handle, DWORD length, void* data);
// Points *value into block at the value of path and sets *length (characters with the zero for
// texts, bytes otherwise). FALSE when the path is not there.
BOOL VerQueryValue(const void* block, LPCSTR path, void** value, UINT* length);
