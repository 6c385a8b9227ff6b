/*
 * Checks how a help file gets from a module's resources to disk and is then shown. HelpModule
 * registers a module with a resource of a chosen size, and its handle goes to ExtractHelpFile,
 * which returns 1 when a file is there to use and 0 when none could be made. The file names are
 * relative, so they resolve inside the fixture's temporary working folder.
 */
#include "app/shell/help.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/help/win_help.h"
#include "resources/resource_ids.h"
#include "tests/app/shell/shell_fixture.h"

namespace {

// A module whose only resource is a help resource of the given size (none for size 0).
class HelpModule {
  public:
    // The bytes run 1, 8, 15 and so on, through 256 different values before repeating, so a
    // shifted or missing byte shows in a comparison. raw_ points into bytes_ and resources_ points
    // at raw_, so the object must stay in place while its handle is in use.
    explicit HelpModule(size_t size) : bytes_(size) {
        for (size_t i = 0; i < size; ++i) bytes_[i] = static_cast<unsigned char>(i * 7 + 1);
        raw_ = RawResource{RT_HELP_FILE, IDR_HELP_FILE, bytes_.data(), bytes_.size()};
        resources_.raw =
            size > 0 ? std::span<const RawResource>(&raw_, 1) : std::span<const RawResource>();
        resources_.version = nullptr;
        instance_ = RegisterModuleResources(resources_);
    }
    HINSTANCE Instance() const { return instance_; }
    std::string Bytes() const { return std::string(bytes_.begin(), bytes_.end()); }

  private:
    std::vector<unsigned char> bytes_;
    RawResource raw_{};
    ModuleResources resources_{};
    HINSTANCE instance_ = nullptr;
};

class HelpFileTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureProgramResources(); }
    TempWorkingFolder folder;
};

TEST_F(HelpFileTest, WrittenOnceWithExactlyTheResourceBytes) {
    HelpModule module(32768);
    EXPECT_EQ(ExtractHelpFile(nullptr, module.Instance(), "kulmoeng.hlp"), 1);
    EXPECT_EQ(ReadWholeFile("kulmoeng.hlp"), module.Bytes());
    // Different content makes a second extraction visible: the next call must succeed without
    // touching the file.
    WriteWholeFile("kulmoeng.hlp", "changed by hand");
    EXPECT_EQ(ExtractHelpFile(nullptr, module.Instance(), "kulmoeng.hlp"), 1);
    EXPECT_EQ(ReadWholeFile("kulmoeng.hlp"), "changed by hand");
}

TEST_F(HelpFileTest, AFileTheSearchFindsElsewhereIsUsedUnchanged) {
    HelpModule module(100);
    WriteWholeFile(folder.Path() / "help" / "kulmoeng.hlp", "installed");
    EXPECT_EQ(ExtractHelpFile(nullptr, module.Instance(), "kulmoeng.hlp"), 1);
    EXPECT_FALSE(std::filesystem::exists("kulmoeng.hlp"));
}

TEST_F(HelpFileTest, NothingHalfWrittenIsLeftBehind) {
    struct Case {
        const char* what;
        size_t size;
    } cases[] = {{"no help resource", 0}, {"a resource too long for one write", 70000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HelpModule module(c.size);
        EXPECT_EQ(ExtractHelpFile(nullptr, module.Instance(), "kulmoeng.hlp"), 0);
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "help"));
        // This iterator does not descend into folders, which is why "help" is checked separately
        // above.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            EXPECT_TRUE(entry.is_directory()) << entry.path();
    }
}

TEST_F(HelpFileTest, ProgramHelpResourceIsAHelpFile) {
    EXPECT_EQ(ExtractHelpFile(nullptr, GetProgramInstance(), "kulmoeng.hlp"), 1);
    const std::string bytes = ReadWholeFile("kulmoeng.hlp");
    ASSERT_GE(bytes.size(), 4u);
    // The length is passed because the last byte is zero and would otherwise end the string after
    // three.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x3F\x5F\x03\x00", 4));
}

TEST_F(HelpFileTest, ShowHelpWritesTheFileAndShowsIt) {
    EXPECT_EQ(ShowHelp(nullptr, nullptr, kHelpFileName, HELP_INDEX, 0), 1);
    EXPECT_TRUE(std::filesystem::exists(kHelpFileName));
    EXPECT_EQ(ShowHelp(nullptr, nullptr, kHelpFileName, HELP_HELPONHELP, 0), 1);
}

}  // namespace
