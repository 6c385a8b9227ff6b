// A temporary working folder for tests of the program, and whole-file helpers.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/winapi/files.h"

// A fresh temporary folder that is the working folder while the object lives.
class TempWorkingFolder {
public:
    TempWorkingFolder() {
        previous_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kulmo-shell-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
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

