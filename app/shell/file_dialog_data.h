// What the program's file dialogs are given: the flags of every one of them (6) and the
// filters of the database dialogs and of the import dialogs.
#pragma once

#include "platform/winapi/dialogs/common_dialog.h"

inline constexpr DWORD kFileDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
inline constexpr const char* kDatabaseFilter =
    "Satellite-Database(*.sdb)|*.sdb|All Files(*.*)|*.*|";
inline constexpr const char* kImportFilter = "All Files(*.*)|*.*|";
