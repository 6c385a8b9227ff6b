/*
 * Makes sure the help file exists, unpacking it from the program's resources if needed, and then
 * opens it in the help engine. ShowHelp calls ExtractHelpFile each time, so a deleted file is
 * restored at the next request; an existing one is used as it is, whatever its contents.
 */
#include "app/shell/help.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/classlib/application.h"
#include "platform/help/win_help.h"
#include "platform/winapi/system/files.h"
#include "platform/winapi/system/resources.h"
#include "resources/resource_ids.h"

int ExtractHelpFile(TApplication*, HINSTANCE instance, const char* fileName) {
    OFSTRUCT info;
    if (OpenFile(fileName, &info, OF_EXIST) != HFILE_ERROR) return 1;

    HRSRC resource =
        FindResource(instance, MAKEINTRESOURCE(IDR_HELP_FILE), MAKEINTRESOURCE(RT_HELP_FILE));
    const DWORD size = SizeofResource(instance, resource);
    HGLOBAL loaded = LoadResource(instance, resource);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    // The failures of the calls above are gathered here, before any file is created.
    if (resource == nullptr || bytes == nullptr) {
        if (loaded != nullptr) FreeResource(loaded);
        return 0;
    }

    const std::string partName = std::string(fileName) + ".part";
    OFSTRUCT partInfo;
    HFILE file = OpenFile(partName.c_str(), &partInfo, OF_CREATE);
    if (file == HFILE_ERROR) {
        UnlockResource(loaded);
        FreeResource(loaded);
        return 0;
    }
    // One write; its count is 16-bit, so a resource of 64 KiB or more comes out short.
    const UINT written = _lwrite(file, bytes, static_cast<std::uint16_t>(size));
    // The bytes belong to the locked resource, so it is released only after the write.
    UnlockResource(loaded);
    FreeResource(loaded);
    // The result of closing counts as well, since buffered data can still fail to reach the disk
    // at that point.
    const bool closed = _lclose(file) == 0;

    // A resource of 70000 bytes would be written with a count of 4464, fail the size comparison
    // and end with the temporary file deleted and 0 returned.
    if (closed && written == size && std::rename(partName.c_str(), fileName) == 0) return 1;
    OpenFile(partName.c_str(), &partInfo, OF_DELETE);
    return 0;
}

std::uint16_t ShowHelp(TApplication* application, HWND owner, const char* fileName, UINT command,
                       DWORD data) {
    HINSTANCE instance = application != nullptr ? application->GetInstance() : GetProgramInstance();
    if (ExtractHelpFile(application, instance, fileName) == 0) return 0;
    // The engine reads the file where the search found it (the working or the help folder).
    OFSTRUCT info;
    // The plain name is the fallback. A found path that fills the buffer may have been cut short,
    // so it is not used.
    std::string path = fileName;
    if (OpenFile(fileName, &info, OF_EXIST) != HFILE_ERROR &&
        std::strlen(info.szPathName) < OFS_MAXPATHNAME - 1)
        path = info.szPathName;
    return static_cast<std::uint16_t>(WinHelp(owner, path.c_str(), command, data));
}
