// A module's resources, reached through the window system.
//
// The program registers its resource data once (RegisterModuleResources) and gets its instance
// handle; every lookup below takes that handle. Names are numbers given with MAKEINTRESOURCE
// (or "#<number>" texts).
#pragma once

#include <QPixmap>

#include "platform/winapi/system/resource_types.h"
#include "platform/winapi/types.h"

// Registers a module's resources; the data must outlive its use. Answers the module's instance
// handle. The first module registered is the program's (GetProgramInstance).
HINSTANCE RegisterModuleResources(const ModuleResources& resources);
HINSTANCE GetProgramInstance();                                 // null before any registration
const ModuleResources* GetModuleResources(HINSTANCE instance);  // null for an unknown handle
HINSTANCE GetModuleHandle(LPCSTR moduleName);                   // null name: the program

// Text of a string resource, cut to maxCount - 1 characters and zero-terminated. Answers the
// number of characters copied, 0 when there is no such string.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int maxCount);

// Pictures. Null (or a null pixmap) when there is no such resource.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);  // the colour image of the icon
BOOL DestroyIcon(HICON icon);
QPixmap LoadBitmapPixmap(HINSTANCE instance, int id);
QPixmap LoadIconPixmap(HINSTANCE instance, int id, bool monochrome = false);

// Resource lookups by template.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name);
const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name);
const AcceleratorTable* FindAcceleratorTable(HINSTANCE instance, LPCSTR name);

// Raw access to a resource's bytes (user-defined types such as 257, RT_RCDATA). type is
// MAKEINTRESOURCE(number).
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);  // null when not found
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);          // 0 for null
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);          // null for null
void* LockResource(HGLOBAL loaded);                                // the bytes, read-only
BOOL UnlockResource(HGLOBAL loaded);
BOOL FreeResource(HGLOBAL loaded);
