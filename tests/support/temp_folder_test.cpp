// The temporary folders of tests do not pile up in the system's temporary folder.
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    // _exit skips the exit handlers and output buffers the child has copied from the test process.
    if (child == 0) _exit(0);
    int status = 0;
    // Waiting also reaps the child. Until then its id would still count as existing for kill, and
    // the sweep would keep its folder.
    waitpid(child, &status, 0);
    return child;
}

std::filesystem::path FolderOf(long pid, const char* rest) {
    return std::filesystem::temp_directory_path() /
           (std::string(kTempFolderPrefix) + std::to_string(pid) + rest);
}

TEST(TempWorkingFolderTest, RemovedWithItsContent) {
    std::filesystem::path path;
    {
        TempWorkingFolder folder;
        path = folder.Path();
        // The relative name lands in the temporary folder because that is the working folder now.
        WriteWholeFile("left.sdb", "x");
        EXPECT_TRUE(std::filesystem::exists(path / "left.sdb"));
        EXPECT_EQ(
            path.filename().string().rfind(kTempFolderPrefix + std::to_string(getpid()) + "-", 0),
            0u);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TempWorkingFolderTest, FoldersOfEndedTestsAreRemovedAndLiveOnesKept) {
    const std::filesystem::path ended = FolderOf(EndedProcess(), "-Ab12Cd");
    // The parent stands for another process that still runs. This process's own id would not do,
    // as the sweep skips it before asking kill.
    const std::filesystem::path alive = FolderOf(getppid(), "-Ef34Gh");
    for (const auto& path : {ended, alive}) {
        // Each folder gets a subfolder and a file, so the sweep passes only if it removes content
        // as well.
        std::filesystem::create_directories(path / "help");
        WriteWholeFile(path / "sats.sdb", "x");
    }
    { TempWorkingFolder folder; }
    EXPECT_FALSE(std::filesystem::exists(ended));
    EXPECT_TRUE(std::filesystem::exists(alive));
    // The sweep keeps this folder while the parent runs, so the test has to remove it itself.
    std::filesystem::remove_all(alive);
}

}  // namespace
