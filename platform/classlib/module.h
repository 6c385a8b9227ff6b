// Modules and resource names of the class library.
#pragma once

#include <string>

#include "platform/winapi/types.h"

// A resource name: a number or a text.
class TResId {
  public:
    TResId() = default;
    TResId(int id) : name_(MAKEINTRESOURCE(uintptr_t(id))) {}
    TResId(LPCSTR name) : name_(name) {}
    operator LPCSTR() const { return name_; }
    bool IsInt() const { return IS_INTRESOURCE(name_); }
    int GetInt() const { return int(reinterpret_cast<uintptr_t>(name_)); }
    bool IsNull() const { return name_ == nullptr; }

  private:
    LPCSTR name_ = nullptr;
};

// A module: an instance handle through which resources are found.
class TModule {
  public:
    explicit TModule(HINSTANCE instance = nullptr) : instance_(instance) {}
    virtual ~TModule() = default;
    HINSTANCE GetInstance() const;  // the program's instance when none was given
    operator HINSTANCE() const { return GetInstance(); }
    std::string LoadString(UINT id) const;  // empty when there is no such string

  private:
    HINSTANCE instance_;
};

// The program's module (its resources as registered with RegisterModuleResources).
TModule* GetProgramModule();
