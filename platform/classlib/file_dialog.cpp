/*
 * Shows the system's open and save dialogs with settings that the caller keeps in a TData. Execute
 * replaces the template-based run of TDialog: it lends the TData's strings and name buffer to an
 * OPENFILENAME, calls the open or save function according to save_, and stores the filter index
 * after a choice. The dialog holds the TData by reference, so it must outlive the dialog object,
 * and a chosen path lands directly in its FileName buffer.
 */
#include "platform/classlib/file_dialog.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kDefaultMaxPath = 80;

// "a|b|c|d|" to "a\0b\0c\0d\0\0".
std::string FilterPairs(const std::string& filter) {
    std::string pairs = filter;
    std::replace(pairs.begin(), pairs.end(), '|', '\0');
    // The list needs a zero after its last string and one more to end it. "a|b" and "a|b|" both
    // come out as a, zero, b, zero, zero.
    if (pairs.empty() || pairs.back() != '\0') pairs.push_back('\0');
    pairs.push_back('\0');
    return pairs;
}

}  // namespace

TOpenSaveDialog::TData::TData(uint32_t flags, const char* filter, char* customFilter,
                              char* initialDir, char* defExt, int maxPath)
    : Flags(flags),
      FileName(nullptr),
      CustomFilter(customFilter != nullptr ? customFilter : ""),
      FilterIndex(0),
      InitialDir(initialDir != nullptr ? initialDir : ""),
      DefExt(defExt != nullptr ? defExt : ""),
      MaxPath(maxPath > 0 ? maxPath : kDefaultMaxPath) {
    // Allocated in the body because FileName is declared before MaxPath and would be initialized
    // before the size is known. The parentheses zero the buffer, so the first dialog starts with
    // an empty name.
    FileName = new char[size_t(MaxPath)]();
    SetFilter(filter);
}

TOpenSaveDialog::TData::~TData() { delete[] FileName; }

// Each copy gets its own buffer, since every TData deletes its FileName. The size comes from other
// because this object's MaxPath is set last.
TOpenSaveDialog::TData::TData(const TData& other)
    : Flags(other.Flags),
      Error(other.Error),
      FileName(new char[size_t(other.MaxPath)]),
      Filter(other.Filter),
      CustomFilter(other.CustomFilter),
      FilterIndex(other.FilterIndex),
      InitialDir(other.InitialDir),
      DefExt(other.DefExt),
      MaxPath(other.MaxPath) {
    std::memcpy(FileName, other.FileName, size_t(MaxPath));
}

TOpenSaveDialog::TData& TOpenSaveDialog::TData::operator=(const TData& other) {
    if (this == &other) return *this;
    // The new buffer is allocated and filled before the old one is deleted, so a failed allocation
    // leaves this object unchanged.
    char* name = new char[size_t(other.MaxPath)];
    std::memcpy(name, other.FileName, size_t(other.MaxPath));
    delete[] FileName;
    FileName = name;
    Flags = other.Flags;
    Error = other.Error;
    Filter = other.Filter;
    CustomFilter = other.CustomFilter;
    FilterIndex = other.FilterIndex;
    InitialDir = other.InitialDir;
    DefExt = other.DefExt;
    MaxPath = other.MaxPath;
    return *this;
}

void TOpenSaveDialog::TData::SetFilter(const char* filter) {
    Filter = filter != nullptr ? filter : "";
}

// The base gets an empty resource id, as Execute here does not look up a template.
TOpenSaveDialog::TOpenSaveDialog(TWindow* parent, TData& data, const char* title, bool save,
                                 TModule* module)
    : TDialog(parent, TResId(), module),
      Data(data),
      title_(title != nullptr ? title : ""),
      save_(save) {}

int TOpenSaveDialog::Execute() {
    // This local must live until the dialog returns, because the structure only points into it.
    // Its inner zeros survive, as std::string keeps its own length.
    std::string filter = Data.Filter.empty() ? std::string() : FilterPairs(Data.Filter);
    OPENFILENAME ofn;
    ofn.hwndOwner = GetParentO() != nullptr ? GetParentO()->GetHandle() : nullptr;
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    // A negative index is raised to 0 before the conversion to unsigned, which would make it huge.
    ofn.nFilterIndex = DWORD(std::max(0, Data.FilterIndex));
    ofn.lpstrFile = Data.FileName;
    ofn.nMaxFile = DWORD(Data.MaxPath);
    ofn.lpstrInitialDir = Data.InitialDir.empty() ? nullptr : Data.InitialDir.c_str();
    ofn.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
    ofn.Flags = Data.Flags;
    ofn.lpstrDefExt = Data.DefExt.empty() ? nullptr : Data.DefExt.c_str();
    BOOL chosen = save_ ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
    Data.Error = 0;
    if (!chosen) return IDCANCEL;
    // Reached only after a choice, so a cancelled dialog keeps the earlier filter index.
    Data.FilterIndex = int(ofn.nFilterIndex);
    return IDOK;
}

TFileOpenDialog::TFileOpenDialog(TWindow* parent, TData& data, TResId, const char* title,
                                 TModule* module)
    : TOpenSaveDialog(parent, data, title, false, module) {}

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TData& data, TResId, const char* title,
                                 TModule* module)
    : TOpenSaveDialog(parent, data, title, true, module) {}
