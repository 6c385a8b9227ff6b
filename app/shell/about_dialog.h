// The about box (dialog 22000) and the reader of the program's version resource.
#pragma once

#include <memory>

#include "platform/classlib/dialog.h"
#include "platform/classlib/module.h"

// Reads the version resource of a module's file once; the texts it answers live as long as it.
class ProjectRCVersion {
  public:
    explicit ProjectRCVersion(TModule* module);
    virtual ~ProjectRCVersion();
    ProjectRCVersion(const ProjectRCVersion&) = delete;
    ProjectRCVersion& operator=(const ProjectRCVersion&) = delete;

    bool QueryProductName(const char*& text) const;
    bool QueryProductVersion(const char*& text) const;
    bool QueryLegalCopyright(const char*& text) const;
    bool QuerySpecialBuild(const char*& text) const;

    // The translation as language * 65536 + code page; 0 without version data.
    DWORD Translation() const;

  private:
    bool Query(const char* key, const char*& text) const;
    std::unique_ptr<unsigned char[]> data_;
    std::uint32_t* translation_ = nullptr;
};

class kulmoAboutDlg : public TDialog {
  public:
    kulmoAboutDlg(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~kulmoAboutDlg() override;

    void SetupWindow() override;
};
