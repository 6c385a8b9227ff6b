#include "app/shell/about_dialog.h"

#include <cstdio>

#include "platform/winapi/system/system.h"
#include "platform/winapi/system/version_info.h"
#include "resources/resource_ids.h"

namespace {

constexpr unsigned kTextLimit = 255;

}  // namespace

ProjectRCVersion::ProjectRCVersion(TModule* module) {
    char fileName[256] = {};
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
    translation_ = static_cast<std::uint32_t*>(value);
    // Swap the halves: read as one number it becomes language * 65536 + code page.
    *translation_ = (*translation_ << 16) | (*translation_ >> 16);
}

ProjectRCVersion::~ProjectRCVersion() = default;

DWORD ProjectRCVersion::Translation() const { return data_ ? *translation_ : 0; }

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

kulmoAboutDlg::kulmoAboutDlg(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

kulmoAboutDlg::~kulmoAboutDlg() {
    if (IsWindow()) Destroy();
}

void kulmoAboutDlg::SetupWindow() {
    auto* version = new TStatic(this, IDC_ABOUT_VERSION, kTextLimit);
    auto* copyright = new TStatic(this, IDC_ABOUT_COPYRIGHT, kTextLimit);
    auto* specialBuild = new TStatic(this, IDC_ABOUT_SPECIAL_BUILD, kTextLimit);
    TDialog::SetupWindow();

    ProjectRCVersion info(GetModule());
    const char* name = nullptr;
    const char* productVersion = nullptr;
    if (info.QueryProductName(name) && info.QueryProductVersion(productVersion)) {
        char word[128] = {};
        version->GetText(word, sizeof word);
        char text[256];
        std::snprintf(text, sizeof text, "%s %s %s", name, word, productVersion);
        version->SetText(text);
    }
    const char* legal = nullptr;
    if (info.QueryLegalCopyright(legal)) copyright->SetText(legal);
    const char* special = nullptr;
    if (info.QuerySpecialBuild(special)) specialBuild->SetText(special);
}
