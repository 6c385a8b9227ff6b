// The file-open and file-save dialogs of the class library, on the common file dialogs.
//
//   TOpenSaveDialog::TData data(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
//                               "Satellite-Database(*.sdb)|*.sdb|All Files(*.*)|*.*|");
//   if (TFileOpenDialog(frame, data, 0, "Open Satellite-Database").Execute() == IDOK)
//       Open(data.FileName);
//
// The data outlives the dialogs: FileName keeps the name chosen last (the full path) and the
// next dialog offers it.
#pragma once

#include <string>

#include "platform/classlib/dialog.h"
#include "platform/winapi/dialogs/common_dialog.h"

class TOpenSaveDialog : public TDialog {
  public:
    struct TData {
        // filter: "description|patterns|description|patterns|...|" (patterns separated by ';').
        // maxPath 0: a file-name buffer of 80 bytes.
        TData(uint32_t flags = 0, const char* filter = nullptr, char* customFilter = nullptr,
              char* initialDir = nullptr, char* defExt = nullptr, int maxPath = 0);
        ~TData();
        TData(const TData& other);
        TData& operator=(const TData& other);

        void SetFilter(const char* filter = nullptr);  // null: no filter

        uint32_t Flags;
        uint32_t Error = 0;  // 0, or why the last dialog failed
        char* FileName;      // MaxPath bytes; empty at first
        std::string Filter;  // as given to SetFilter
        std::string CustomFilter;
        int FilterIndex;  // 1-based index of the filter shown, 0 the first
        std::string InitialDir;
        std::string DefExt;
        int MaxPath;
    };

    TOpenSaveDialog(TWindow* parent, TData& data, const char* title, bool save,
                    TModule* module = nullptr);

    // IDOK with the chosen path in Data.FileName, or IDCANCEL (FileName as it was).
    int Execute() override;

    TData& Data;

  protected:
    std::string title_;
    bool save_;
};

class TFileOpenDialog : public TOpenSaveDialog {
  public:
    // templateId: the standard dialog only (0).
    TFileOpenDialog(TWindow* parent, TData& data, TResId templateId = 0,
                    const char* title = nullptr, TModule* module = nullptr);
};

class TFileSaveDialog : public TOpenSaveDialog {
  public:
    TFileSaveDialog(TWindow* parent, TData& data, TResId templateId = 0,
                    const char* title = nullptr, TModule* module = nullptr);
};
