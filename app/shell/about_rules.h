// The rules of the about box: the reader of the program's version resource and the version
// line made from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

// The about box's version line: the product name, the word that the dialog's static shows and
// the product version, a blank between each two; at most 255 characters.
std::string AboutVersionText(const char* name, const char* word, const char* version);
