// Small lookups over the program's resources for the tests.
#pragma once

#include <string>

#include "resources/kulmo_resources.h"

// Gives a pointer into the resource table, not a copy, or null when no dialog has the id. The
// lookups for bitmaps, icons, menus and accelerator tables work the same way.
inline const DialogTemplate* FindDialog(int id) {
    for (const DialogTemplate& d : KulmoResources().dialogs)
        if (d.id == id) return &d;
    return nullptr;
}

// Gives the text itself, not the entry. With an id stored twice the first one wins, so a repeat
// does not show here.
inline const char* FindString(int id) {
    for (const StringResource& s : KulmoResources().strings)
        if (s.id == id) return s.text;
    return nullptr;
}

inline const BitmapResource* FindBitmap(int id) {
    for (const BitmapResource& b : KulmoResources().bitmaps)
        if (b.id == id) return &b;
    return nullptr;
}

inline const IconResource* FindIcon(int id) {
    for (const IconResource& i : KulmoResources().icons)
        if (i.id == id) return &i;
    return nullptr;
}

inline const MenuTemplate* FindMenu(int id) {
    for (const MenuTemplate& m : KulmoResources().menus)
        if (m.id == id) return &m;
    return nullptr;
}

inline const AcceleratorTable* FindAccelerators(int id) {
    for (const AcceleratorTable& a : KulmoResources().acceleratorTables)
        if (a.id == id) return &a;
    return nullptr;
}

// Lets a test compare or print a text that may be null, from which a std::string cannot be built.
inline std::string Text(const char* s) { return s ? s : "<null>"; }
