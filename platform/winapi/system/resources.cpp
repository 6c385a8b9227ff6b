// The registry of module resources and the lookups through it.
#include "platform/winapi/system/resources.h"

#include <QImage>
#include <cstring>
#include <string>
#include <vector>

#include "platform/winapi/drawing/gdi_internal.h"

namespace {

// Keeps a process-wide list of registered module resources and answers lookups by module handle
// and number. A handle is the module's one-based position in that list cast to a pointer, so null
// stays free to stand for the program. A lookup turns the handle into a ModuleResources, the name
// into a number, and then scans the matching table. Pictures are built anew on each call, while
// templates and raw resources come back as pointers into the registered data. Registration has to
// come first: with an empty list the lookups find nothing.
std::vector<const ModuleResources*>& Modules() {
    // Built on the first call, so a registration made while other static objects are still being
    // set up finds a working list.
    static std::vector<const ModuleResources*> modules;
    return modules;
}

// Resource numbers from MAKEINTRESOURCE or "#<number>"; -1 when the name is not a number.
int NumberOf(LPCSTR name) {
    // A null name would also pass IS_INTRESOURCE, as number 0, so it is turned away first.
    if (!name) return -1;
    if (IS_INTRESOURCE(name)) return int(reinterpret_cast<uintptr_t>(name));
    if (name[0] == '#') {
        char* end = nullptr;
        const long v = std::strtol(name + 1, &end, 10);
        // The number must reach the end of the text: "#257" gives 257, while "#12a" stops at the
        // letter and "#" alone converts nothing, and both end as -1.
        if (end && *end == 0 && end != name + 1) return int(v);
    }
    return -1;
}

template <class T>
const T* ById(std::span<const T> items, int id) {
    // NumberOf's -1 ends here, so an unusable name can't match an item.
    if (id < 0) return nullptr;
    for (const T& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

// Wraps a picture as a new bitmap object for the caller to release; a picture that failed to load
// gives null. Icons and bitmaps both come through here, as their handles are one type.
HGDIOBJ PictureObject(const QImage& image) {
    if (image.isNull()) return nullptr;
    auto* o = new HGDIOBJ__;
    o->kind = HGDIOBJ__::Kind::Bitmap;
    o->image = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                       : image.convertToFormat(QImage::Format_RGB32);
    return o;
}

}  // namespace

HINSTANCE RegisterModuleResources(const ModuleResources& resources) {
    auto& modules = Modules();
    // Registering the same object again answers its existing handle. The comparison is by address,
    // not by content.
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i] == &resources) return reinterpret_cast<HINSTANCE>(i + 1);
    modules.push_back(&resources);
    // After the push the size equals the new position plus one: the first module gets 1, the
    // second 2.
    return reinterpret_cast<HINSTANCE>(modules.size());
}

HINSTANCE GetProgramInstance() {
    return Modules().empty() ? nullptr : reinterpret_cast<HINSTANCE>(uintptr_t(1));
}

const ModuleResources* GetModuleResources(HINSTANCE instance) {
    if (!instance) instance = GetProgramInstance();
    const uintptr_t i = reinterpret_cast<uintptr_t>(instance);
    if (i == 0 || i > Modules().size()) return nullptr;
    return Modules()[i - 1];
}

HINSTANCE GetModuleHandle(LPCSTR) { return GetProgramInstance(); }

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    // Emptied before the lookup, so a missing string leaves a valid empty text.
    buffer[0] = 0;
    const ModuleResources* m = GetModuleResources(instance);
    if (!m) return 0;
    const StringResource* s = ById(m->strings, int(id));
    if (!s || !s->text) return 0;
    // With maxCount 5, a text of 7 characters is cut to 4 and the zero goes to buffer[4].
    const int n = std::min<int>(int(std::strlen(s->text)), maxCount - 1);
    std::memcpy(buffer, s->text, size_t(n));
    buffer[n] = 0;
    return n;
}

QPixmap LoadBitmapPixmap(HINSTANCE instance, int id) {
    const ModuleResources* m = GetModuleResources(instance);
    const BitmapResource* b = m ? ById(m->bitmaps, id) : nullptr;
    if (!b || !b->xpm) return QPixmap();
    return QPixmap(b->xpm);
}

QPixmap LoadIconPixmap(HINSTANCE instance, int id, bool monochrome) {
    const ModuleResources* m = GetModuleResources(instance);
    const IconResource* icon = m ? ById(m->icons, id) : nullptr;
    if (!icon) return QPixmap();
    // An icon without a monochrome picture falls back to its colour one.
    const char* const* xpm =
        monochrome && icon->monochromeXpm ? icon->monochromeXpm : icon->colorXpm;
    return xpm ? QPixmap(xpm) : QPixmap();
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    const ModuleResources* m = GetModuleResources(instance);
    const BitmapResource* b = m ? ById(m->bitmaps, NumberOf(name)) : nullptr;
    if (!b || !b->xpm) return nullptr;
    return PictureObject(QImage(b->xpm));
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    const ModuleResources* m = GetModuleResources(instance);
    const IconResource* icon = m ? ById(m->icons, NumberOf(name)) : nullptr;
    if (!icon || !icon->colorXpm) return nullptr;
    return PictureObject(QImage(icon->colorXpm));
}

BOOL DestroyIcon(HICON icon) { return DeleteObject(icon); }

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
    const ModuleResources* m = GetModuleResources(instance);
    return m ? ById(m->dialogs, NumberOf(name)) : nullptr;
}

const MenuTemplate* FindMenuTemplate(HINSTANCE instance, LPCSTR name) {
    const ModuleResources* m = GetModuleResources(instance);
    return m ? ById(m->menus, NumberOf(name)) : nullptr;
}

const AcceleratorTable* FindAcceleratorTable(HINSTANCE instance, LPCSTR name) {
    const ModuleResources* m = GetModuleResources(instance);
    return m ? ById(m->acceleratorTables, NumberOf(name)) : nullptr;
}

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    const ModuleResources* m = GetModuleResources(instance);
    const int id = NumberOf(name), t = NumberOf(type);
    if (!m || id < 0 || t < 0) return nullptr;
    // The handle is the address of the table entry itself, which SizeofResource and LockResource
    // cast back.
    for (const RawResource& r : m->raw)
        if (r.type == t && r.id == id) return reinterpret_cast<HRSRC>(const_cast<RawResource*>(&r));
    return nullptr;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
    return resource ? DWORD(reinterpret_cast<const RawResource*>(resource)->size) : 0;
}

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) { return reinterpret_cast<HGLOBAL>(resource); }

void* LockResource(HGLOBAL loaded) {
    if (!loaded) return nullptr;
    return const_cast<unsigned char*>(reinterpret_cast<const RawResource*>(loaded)->data);
}

// LoadResource allocates nothing and LockResource locks nothing, so there is nothing to undo.
BOOL UnlockResource(HGLOBAL) { return FALSE; }
BOOL FreeResource(HGLOBAL) { return FALSE; }
