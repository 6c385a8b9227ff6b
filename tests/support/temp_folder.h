// A temporary working folder for tests of the program, and whole-file helpers.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/winapi/files.h"

inline constexpr const char* kWorkingFolderPrefix = "kulmo-shell-";

// Removes the working folders of test processes that ended without removing their own (a
// crash, or a kill after a timeout). A folder's name carries the id of the process that made
// it; folders of processes that still run are left alone.
inline void RemoveFoldersOfEndedTests() {
    std::error_code error;
    const std::string prefix = kWorkingFolderPrefix;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::size_t dash = name.find('-', prefix.size());
        if (dash == std::string::npos || dash == prefix.size()) continue;
        const std::string digits = name.substr(prefix.size(), dash - prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        if (pid <= 0 || pid == static_cast<long>(getpid())) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

// A fresh temporary folder that is the working folder while the object lives.
class TempWorkingFolder {
  public:
    TempWorkingFolder() {
        RemoveFoldersOfEndedTests();
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() /
                               (kWorkingFolderPrefix + std::to_string(getpid()) + "-XXXXXX"))
                                  .string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
        // The platform's help search must not find a file outside this folder.
        helpFolder_ = GetInstallationHelpFolder();
        std::filesystem::create_directory(path_ / "help");
        SetInstallationHelpFolder((path_ / "help").string());
    }
    ~TempWorkingFolder() {
        SetInstallationHelpFolder(helpFolder_);
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
    std::string helpFolder_;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}
