/*
 * Gives each test a private folder on disk and clears away leftovers from earlier runs.
 * Constructing a folder first sweeps the temporary directory, then creates a new one whose name
 * holds the process id that later sweeps read back. The derived class also changes two
 * process-wide settings, the current directory and the help folder, and its destructor puts both
 * back before the base destructor deletes the tree.
 */
#include "tests/support/temp_folder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/winapi/system/files.h"

void RemoveFoldersOfEndedTests() {
    std::error_code error;
    const std::string prefix = kTempFolderPrefix;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // For "kulmo-test-4321-a1B2c3" the prefix is 11 characters, the dash is found at 15 and
        // the digits are "4321". Names without that shape are skipped, not deleted.
        const std::size_t dash = name.find('-', prefix.size());
        if (dash == std::string::npos || dash == prefix.size()) continue;
        const std::string digits = name.substr(prefix.size(), dash - prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        // To kill(), zero or a negative id means a process group, so such values must not reach
        // it.
        if (pid <= 0 || pid == static_cast<long>(getpid())) continue;
        // Signal 0 only probes for existence. Any error but ESRCH, such as EPERM, can mean a live
        // process, so the folder stays.
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

TempFolder::TempFolder() {
    RemoveFoldersOfEndedTests();
    std::string pattern = (std::filesystem::temp_directory_path() /
                           (kTempFolderPrefix + std::to_string(getpid()) + "-XXXXXX"))
                              .string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

TempWorkingFolder::TempWorkingFolder() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(Path());
    helpFolder_ = GetInstallationHelpFolder();
    std::filesystem::create_directory(Path() / "help");
    SetInstallationHelpFolder((Path() / "help").string());
}

TempWorkingFolder::~TempWorkingFolder() {
    SetInstallationHelpFolder(helpFolder_);
    std::filesystem::current_path(previous_);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}
