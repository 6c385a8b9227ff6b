// Resources, version information, files, the system version and the clock seam.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/winapi/drawing/gdi_objects.h"
#include "platform/winapi/system/clock.h"
#include "platform/winapi/system/files.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/system/system.h"
#include "platform/winapi/system/version_info.h"
#include "tests/platform/winapi/test_resources.h"

namespace fs = std::filesystem;

namespace {

// Checks the system services against a registered module of test resources, a temporary folder
// tree and a replaceable clock. The resource and version tests reach the module through one
// handle, registered on first use and kept in a function static, so later calls do not register it
// again. The version fixture reads the running program's version block into a buffer that its
// tests query. The file fixture changes the working folder and the help folder, which belong to
// the whole process, and undoes this after each test. The clock test installs a fake through the
// seam and puts the previous clock back.
HINSTANCE Instance() {
    static HINSTANCE instance = RegisterModuleResources(test_resources::Module());
    return instance;
}

TEST(SystemVersion, ReportsAtLeast310) {
    const DWORD v = GetVersion();
    // The low word carries the major version in its low byte and the minor version in its high
    // byte, so 3.10 arrives as 0x0A03.
    const int major = LOBYTE(v), minor = HIBYTE(LOWORD(v));
    EXPECT_TRUE(major > 3 || (major == 3 && minor >= 10)) << major << "." << minor;
}

TEST(Resources, StringsAreCutToTheBuffer) {
    char buffer[8];
    // The result leaves out the terminating null: 8 bytes hold 7 characters and the null.
    EXPECT_EQ(LoadString(Instance(), 101, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Manual ");
    // A missing string gives 0 and also empties the buffer, so the text of the previous load
    // cannot be taken for it.
    EXPECT_EQ(LoadString(Instance(), 9999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(Resources, RawResourceOfType257) {
    HRSRC r = FindResource(Instance(), MAKEINTRESOURCE(1), MAKEINTRESOURCE(257));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SizeofResource(Instance(), r), DWORD(test_resources::kRawSize));
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(Instance(), r)));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 10);
    // Type and number must both match: first the number is wrong, then the type.
    EXPECT_EQ(FindResource(Instance(), MAKEINTRESOURCE(2), MAKEINTRESOURCE(257)), nullptr);
    EXPECT_EQ(FindResource(Instance(), MAKEINTRESOURCE(1), MAKEINTRESOURCE(258)), nullptr);
    EXPECT_EQ(SizeofResource(Instance(), nullptr), 0u);
}

TEST(Resources, PicturesByNumberAndByText) {
    HBITMAP a = LoadBitmap(Instance(), MAKEINTRESOURCE(101));
    // The text form "#101" names the same resource as the number 101.
    HBITMAP b = LoadBitmap(Instance(), "#101");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    BITMAP bm;
    GetObject(a, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(LoadBitmap(Instance(), MAKEINTRESOURCE(55)), nullptr);
    EXPECT_FALSE(LoadIconPixmap(Instance(), 1001).isNull());
    DeleteObject(a);
    DeleteObject(b);
}

class VersionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Called only for its registration; the handle is not needed here.
        Instance();
        char name[512];
        ASSERT_GT(GetModuleFileName(nullptr, name, sizeof name), 0);
        // Converts in place, with the same buffer as source and target.
        OemToAnsi(name, name);
        file = name;
        // Starts at 1 so that the check below proves that the call writes 0 into it.
        DWORD handle = 1;
        const DWORD size = GetFileVersionInfoSize(file.c_str(), &handle);
        EXPECT_EQ(handle, 0u);
        ASSERT_GT(size, 0u);
        data.assign(size, 0);
        ASSERT_TRUE(GetFileVersionInfo(file.c_str(), handle, size, data.data()));
    }
    std::string file;
    // The version block. The tests read it through pointers from VerQueryValue, so it must stay
    // unchanged in size while they are in use.
    std::vector<unsigned char> data;
};

TEST_F(VersionTest, TranslationSwappedGivesTheStringPath) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(data.data(), "\\VarFileInfo\\Translation", &value, &length));
    EXPECT_EQ(length, 4u);
    auto* halves = static_cast<uint16_t*>(value);
    EXPECT_EQ(halves[0], 0x0407);
    EXPECT_EQ(halves[1], 1252);
    // The block holds the language first (0x0407), then the code page (1252 = 0x04E4). Read as one
    // little-endian number that would print as 04e40407; after the swap it is 0x040704E4, the name
    // of the string table.
    std::swap(halves[0], halves[1]);  // as the reader of the version resource does
    uint32_t translation;
    std::memcpy(&translation, value, 4);
    char path[128];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%08lx\\%s",
                  static_cast<unsigned long>(translation), "ProductName");
    EXPECT_STREQ(path, "\\StringFileInfo\\040704e4\\ProductName");
    ASSERT_TRUE(VerQueryValue(data.data(), path, &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "Test Product");
    // The length of a string value counts its terminating null: 12 characters give 13.
    EXPECT_EQ(length, std::strlen("Test Product") + 1);
}

TEST_F(VersionTest, MissingValuesAndOtherTranslationsAreNotFound) {
    void* value = nullptr;
    UINT length = 0;
    // In turn: a name the table lacks, a language without a table, a path that stops at the table
    // itself, and an unknown block.
    const char* absent[] = {
        "\\StringFileInfo\\040704e4\\SpecialBuild",
        "\\StringFileInfo\\040904e4\\ProductName",
        "\\StringFileInfo\\040704e4",
        "\\NoSuchBlock",
    };
    for (const char* path : absent)
        EXPECT_FALSE(VerQueryValue(data.data(), path, &value, &length)) << path;
    // The table is found with upper-case hex digits too, so block names are compared without
    // regard to case.
    EXPECT_TRUE(
        VerQueryValue(data.data(), "\\StringFileInfo\\040704E4\\LegalCopyright", &value, &length));
    // The root path gives the fixed part of the version information, known by its signature.
    ASSERT_TRUE(VerQueryValue(data.data(), "\\", &value, &length));
    EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwSignature, 0xFEEF04BDu);
}

TEST_F(VersionTest, AModuleWithoutVersionResourceHasNoVersionInformation) {
    // Static, so that it outlives the test body, which does not take the registration back.
    static const ModuleResources bare{};
    HINSTANCE other = RegisterModuleResources(bare);
    ASSERT_NE(other, Instance());
    char name[512];
    GetModuleFileName(other, name, sizeof name);
    EXPECT_NE(file, name);
    DWORD handle = 0;
    EXPECT_EQ(GetFileVersionInfoSize(name, &handle), 0u);
    // Registering a second module must not hide the version of the first.
    EXPECT_GT(GetFileVersionInfoSize(file.c_str(), &handle), 0u);
}

TEST_F(VersionTest, OtherFilesHaveNoVersionInformation) {
    DWORD handle = 0;
    EXPECT_EQ(GetFileVersionInfoSize("/bin/sh", &handle), 0u);
    EXPECT_EQ(GetFileVersionInfoSize("", &handle), 0u);
    // Eight bytes cannot hold the block, and the call fails instead of reporting a partial copy as
    // success.
    std::vector<unsigned char> small(8);
    EXPECT_FALSE(GetFileVersionInfo(file.c_str(), 0, DWORD(small.size()), small.data()));
}

// Works in a fresh temporary folder made the working folder, with its own help folder.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/kulmo_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        old = fs::current_path();
        fs::create_directories(dir / "work");
        fs::create_directories(dir / "help");
        fs::current_path(dir / "work");
        SetInstallationHelpFolder((dir / "help").string());
    }
    void TearDown() override {
        // Leaves the temporary folder before it is removed, so the process is not left in a
        // working folder that no longer exists.
        fs::current_path(old);
        SetInstallationHelpFolder("");
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the caller goes on.
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    fs::path dir, old;
};

TEST_F(FilesTest, ExistSearchesWorkingFolderThenHelpFolder) {
    OFSTRUCT of;
    // The name is looked up three times: when no folder has it, when only the help folder has it,
    // and when both do.
    EXPECT_EQ(OpenFile("kulmoeng.hlp", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_NE(of.nErrCode, 0);
    Write(dir / "help" / "kulmoeng.hlp", "help");
    ASSERT_NE(OpenFile("kulmoeng.hlp", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(fs::path(of.szPathName), dir / "help" / "kulmoeng.hlp");
    Write(dir / "work" / "kulmoeng.hlp", "local");
    ASSERT_NE(OpenFile("kulmoeng.hlp", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(fs::path(of.szPathName), dir / "work" / "kulmoeng.hlp")
        << "the working folder comes first";
}

TEST_F(FilesTest, NameWithFolderIsNotSearched) {
    // The file does lie in the help folder, so a search that dropped "sub" from the name would
    // find it and fail the test.
    Write(dir / "help" / "x.hlp", "help");
    OFSTRUCT of;
    EXPECT_EQ(OpenFile("sub/x.hlp", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_NE(OpenFile((dir / "help" / "x.hlp").c_str(), &of, OF_EXIST), HFILE_ERROR);
}

TEST_F(FilesTest, CreateWritesInTheWorkingFolderAndDeleteRemoves) {
    OFSTRUCT of;
    HFILE f = OpenFile("out.hlp", &of, OF_CREATE);
    ASSERT_NE(f, HFILE_ERROR);
    const std::vector<char> bytes(1000, 'k');
    EXPECT_EQ(_lwrite(f, bytes.data(), uint16_t(bytes.size())), 1000u);
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(fs::file_size(dir / "work" / "out.hlp"), 1000u);
    // Deleting reports success by a value other than HFILE_ERROR; the test has nothing to close
    // afterwards.
    EXPECT_NE(OpenFile("out.hlp", &of, OF_DELETE), HFILE_ERROR);
    EXPECT_FALSE(fs::exists(dir / "work" / "out.hlp"));
    EXPECT_EQ(OpenFile("out.hlp", &of, OF_DELETE), HFILE_ERROR);
}

TEST_F(FilesTest, CountOf65536BytesIsCutToSixteenBits) {
    OFSTRUCT of;
    HFILE f = OpenFile("big.hlp", &of, OF_CREATE);
    ASSERT_NE(f, HFILE_ERROR);
    const std::vector<char> bytes(65536, 'b');
    const uint32_t size = uint32_t(bytes.size());
    // uint16_t(65536) is 0, so the call is asked to write nothing. A caller that compares the
    // result with the full size sees the difference.
    EXPECT_EQ(_lwrite(f, bytes.data(), uint16_t(size)), 0u) << "a short write";
    _lclose(f);
    EXPECT_EQ(fs::file_size(dir / "work" / "big.hlp"), 0u);
}

TEST_F(FilesTest, ReadGivesWhatTheFileHoldsUpToItsEnd) {
    Write(dir / "work" / "in.hlp", "kulmo help");
    OFSTRUCT of;
    HFILE f = OpenFile("in.hlp", &of, OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    char buffer[64] = {};
    // The ten bytes come as 5, then 5 although 64 were asked for, then 0. The end of the file is
    // thus told apart from an error, which gives HFILE_ERROR.
    EXPECT_EQ(_lread(f, buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), "kulmo");
    EXPECT_EQ(_lread(f, buffer, sizeof buffer), 5u) << "the rest, short of the count";
    EXPECT_EQ(std::string(buffer, 5), " help");
    EXPECT_EQ(_lread(f, buffer, sizeof buffer), 0u) << "at the end";
    EXPECT_EQ(_lread(f, nullptr, 1), UINT(HFILE_ERROR)) << "no buffer";
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(_lread(HFILE_ERROR, buffer, 1), UINT(HFILE_ERROR));
}

TEST_F(FilesTest, CreateInAMissingFolderFails) {
    OFSTRUCT of;
    // Creating a file does not create its folder. The handle that results is refused by writing
    // and closing as well.
    EXPECT_EQ(OpenFile("nofolder/out.hlp", &of, OF_CREATE), HFILE_ERROR);
    EXPECT_EQ(_lwrite(HFILE_ERROR, "x", 1), UINT(HFILE_ERROR));
    EXPECT_EQ(_lclose(HFILE_ERROR), HFILE_ERROR);
}

// A clock that stands still at the values in its fields until a setter stores new ones.
class FakeClock : public PcClock {
  public:
    void Read(PcDate& d, PcTime& t) override {
        d = date;
        t = time;
    }
    bool SetDate(const PcDate& d) override {
        if (refuse) return false;
        date = d;
        return true;
    }
    bool SetTime(const PcTime& t) override {
        if (refuse) return false;
        time = t;
        return true;
    }
    PcDate date{1996, 2, 29};
    PcTime time{10, 16, 30, 42};
    // When set, both setters return false before they store anything.
    bool refuse = false;
};

TEST(PcClockSeam, ReadsAndSetsThroughTheReplacement) {
    FakeClock fake;
    // The fake lives on this stack frame, so the previous clock must be back before the test
    // returns. The checks are therefore EXPECT, which carry on after a failure, and not ASSERT,
    // which would leave early.
    PcClock* old = SetPcClockSeam(&fake);
    EXPECT_EQ(ReadPcDate().year, 1996);
    EXPECT_EQ(ReadPcTime().hundredths, 42);
    EXPECT_TRUE(SetPcDate(PcDate{1997, 3, 1}));
    EXPECT_TRUE(SetPcTime(PcTime{23, 59, 58, 0}));
    EXPECT_EQ(fake.date.month, 3);
    EXPECT_EQ(fake.time.hour, 23);
    fake.refuse = true;
    EXPECT_FALSE(SetPcDate(PcDate{1998, 1, 1}));
    EXPECT_EQ(fake.date.year, 1997) << "a refusal changes nothing";
    SetPcClockSeam(old);
}

TEST(PcClockSeam, SystemClockReadsLocalTimeInRange) {
    PcDate d;
    PcTime t;
    // Uses its own clock object, not the seam. The real time is unknown here, so only ranges can
    // be checked.
    SystemPcClock().Read(d, t);
    EXPECT_GE(d.year, 2000);
    EXPECT_TRUE(d.month >= 1 && d.month <= 12);
    EXPECT_TRUE(d.day >= 1 && d.day <= 31);
    EXPECT_LT(t.hour, 24);
    EXPECT_LT(t.hundredths, 100);
}

}  // namespace
