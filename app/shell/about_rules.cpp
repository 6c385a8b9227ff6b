/*
 * Loads a module's version resource into one buffer and answers strings from it by key, and builds
 * the about box's version line. The constructor does all the file work; the queries then only
 * build a path from the stored translation and look it up. Any failure while loading drops the
 * buffer, so a non-null data_ means that translation_ is valid too.
 */
#include "app/shell/about_rules.h"

#include <cstdio>

#include "platform/winapi/system/system.h"
#include "platform/winapi/system/version_info.h"

ProjectRCVersion::ProjectRCVersion(TModule* module) {
    char fileName[256] = {};
    // A null instance names the file of the running program.
    GetModuleFileName(module != nullptr ? module->GetInstance() : nullptr, fileName,
                      sizeof fileName);
    OemToAnsi(fileName, fileName);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(fileName, &handle);
    if (size == 0) return;
    data_ = std::make_unique<unsigned char[]>(size);
    if (!GetFileVersionInfo(fileName, handle, size, data_.get())) {
        data_.reset();
        return;
    }
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(data_.get(), "\\VarFileInfo\\Translation", &value, &length) ||
        length < sizeof(std::uint32_t)) {
        data_.reset();
        return;
    }
    // Points into data_ and is changed in place, so the swap must happen exactly once. For US
    // English with code page 1252 the number read is 0x04E40409; swapped it is 0x040904E4, which
    // Query prints as the block name 040904e4.
    translation_ = static_cast<std::uint32_t*>(value);
    // Swap the halves: read as one number it becomes language * 65536 + code page.
    *translation_ = (*translation_ << 16) | (*translation_ >> 16);
}

ProjectRCVersion::~ProjectRCVersion() = default;

DWORD ProjectRCVersion::Translation() const { return data_ ? *translation_ : 0; }

// On failure text is left untouched. The answer points into data_, so callers must not free it.
// The longest key used here gives a path of 39 characters, well within the buffer.
bool ProjectRCVersion::Query(const char* key, const char*& text) const {
    if (!data_) return false;
    char path[128];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%08lx\\%s",
                  static_cast<unsigned long>(*translation_), key);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(data_.get(), path, &value, &length)) return false;
    text = static_cast<const char*>(value);
    return true;
}

bool ProjectRCVersion::QueryProductName(const char*& text) const {
    return Query("ProductName", text);
}
bool ProjectRCVersion::QueryProductVersion(const char*& text) const {
    return Query("ProductVersion", text);
}
bool ProjectRCVersion::QueryLegalCopyright(const char*& text) const {
    return Query("LegalCopyright", text);
}
bool ProjectRCVersion::QuerySpecialBuild(const char*& text) const {
    return Query("SpecialBuild", text);
}

// snprintf cuts a longer line at 255 characters and still terminates it.
std::string AboutVersionText(const char* name, const char* word, const char* version) {
    char text[256];
    std::snprintf(text, sizeof text, "%s %s %s", name, word, version);
    return text;
}
