#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The program binds to the library by these two plain names; nothing of the model is visible.
TEST(ElementsExports, OnlyTheTwoEntryPoints) {
    void* library = dlopen(ELEMENTS_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_NE(dlsym(library, "GEOPOSITION"), nullptr);
    EXPECT_NE(dlsym(library, "ORBITPOSITION"), nullptr);
    for (const char* hidden :
         {"_ZN8elements15InitialiseOrbitERKNS_12MeanElementsERNS_10OrbitModelE",
          "_ZN8elements14PropagateOrbitERNS_10OrbitModelEdPdS2_"}) {
        EXPECT_EQ(dlsym(library, hidden), nullptr) << hidden;
    }
    dlclose(library);
}

}  // namespace
