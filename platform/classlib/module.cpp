// Modules.
#include "platform/classlib/module.h"

#include "platform/winapi/system/resources.h"

// Finds strings through an instance handle; a module without one, such as the shared program
// module, looks up the program's instance at each call.
HINSTANCE TModule::GetInstance() const { return instance_ ? instance_ : GetProgramInstance(); }

std::string TModule::LoadString(UINT id) const {
    char buffer[512];
    const int n = ::LoadString(GetInstance(), id, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, size_t(n)) : std::string();
}

TModule* GetProgramModule() {
    static TModule program(nullptr);
    return &program;
}
