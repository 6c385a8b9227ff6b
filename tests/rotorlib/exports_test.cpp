/*
 * Loads the library at run time and looks up its functions by unmangled name, so a function
 * exported under a C++ mangled name, or not at all, is reported.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The program binds to the library by these plain names.
TEST(AzelcomExports, CommandSetUnderItsNames) {
    // RTLD_NOW resolves undefined functions during loading, so a library that lacks one fails
    // here, and dlerror gives the reason.
    void* library = dlopen(AZELCOM_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const char* names[] = {
        "SCANNERTEST",  "AZELCOMVERSION", "SENDFASTUP",     "SENDSLOWUP",    "SENDFASTDOWN",
        "SENDSLOWDOWN", "SENDFASTLEFT",   "SENDSLOWLEFT",   "SENDFASTRIGHT", "SENDSLOWRIGHT",
        "SENDSTOP",     "GETMOTORSTATUS", "SETROTORSPEED",  "GETVERTPOS",    "SETVERTPOS",
        "GETHORZPOS",   "SETHORZPOS",     "GETSCANVERSION", "OPENCOM",       "CLOSECOM",
        "SENDCOM",      "READCOM",        "GOTOPOS",        "GOTOZEROPOS",   "GETZEROPOS",
    };
    for (const char* name : names) {
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    }
    dlclose(library);
}

}  // namespace
