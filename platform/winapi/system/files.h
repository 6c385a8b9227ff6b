// Files through handles.
#pragma once

#include <cstdint>
#include <string>

#include "platform/winapi/types.h"

constexpr HFILE HFILE_ERROR = -1;
constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes = sizeof(OFSTRUCT);
    BYTE fFixedDisk = 1;
    WORD nErrCode = 0;
    WORD reserved1 = 0;
    WORD reserved2 = 0;
    char szPathName[OFS_MAXPATHNAME] = {};  // the full name found or made (cut to fit)
};

// OpenFile modes.
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_CREATE = 0x1000;  // creates (or empties) the file and opens it for writing
constexpr UINT OF_DELETE = 0x0200;  // deletes the file; answers 1 on success
constexpr UINT OF_EXIST = 0x4000;   // tests for the file and closes it again; answers 1 when found

// A name with a folder is used as given. A bare name is looked for in the working folder, then
// in the installation's help folder (OF_EXIST and opening for reading); OF_CREATE makes a bare
// name in the working folder. Answers HFILE_ERROR on failure with nErrCode set.
HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT mode);

// Count is 16-bit as the platform has it. Answers the bytes moved, or UINT(HFILE_ERROR).
UINT _lwrite(HFILE file, const void* data, uint16_t count);
UINT _lread(HFILE file, void* data, uint16_t count);
HFILE _lclose(HFILE file);  // 0 on success, HFILE_ERROR otherwise

// The installation's help folder: <folder of the program>/help unless set. Tests set it.
std::string GetInstallationHelpFolder();
void SetInstallationHelpFolder(const std::string& folder);
