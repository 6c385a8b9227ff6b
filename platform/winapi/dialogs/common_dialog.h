// The common file-open and file-save dialogs.
//
// The filter is pairs of zero-terminated texts (description, then patterns separated by ';')
// ending with an empty text. The file buffer holds the name offered when the dialog opens
// (with or without a folder) and receives the full path of the chosen file. A path that does
// not fit the buffer is refused with a message and the dialog stays open.
#pragma once

#include "platform/winapi/types.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;  // save: asks before replacing a file
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;  // open: only files that exist
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    LPCSTR lpstrFilter = nullptr;
    LPSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;          // 1-based; 0 the first filter. Set to the one chosen.
    LPSTR lpstrFile = nullptr;       // in: the name offered; out: the path chosen
    DWORD nMaxFile = 0;              // size of lpstrFile with the terminating zero
    LPSTR lpstrFileTitle = nullptr;  // out: the name without the folder (when given)
    DWORD nMaxFileTitle = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;  // null: "Open" or "Save As"
    DWORD Flags = 0;
    WORD nFileOffset = 0;          // out: where the name starts in lpstrFile
    WORD nFileExtension = 0;       // out: where the extension starts (0: none)
    LPCSTR lpstrDefExt = nullptr;  // added to a typed name without an extension
    LPARAM lCustData = 0;
};

// TRUE when the user chose a file, FALSE for Cancel (and for bad arguments).
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
