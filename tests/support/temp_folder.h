// Temporary folders for tests, and whole-file helpers. A folder's name carries the id of the
// process that made it, so that each new folder first removes those of test processes that
// ended without removing their own (a crash, or a kill after a timeout).
#pragma once

#include <filesystem>
#include <string>

inline constexpr const char* kTempFolderPrefix = "kulmo-test-";

// Removes the folders of ended test processes; folders of processes that still run are left
// alone.
void RemoveFoldersOfEndedTests();

// A fresh folder under the system's temporary folder, removed with its content afterwards
// (also when a test took away its write permission).
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// A temporary folder that is the working folder while the object lives; the platform's help
// search finds no file outside it.
class TempWorkingFolder : public TempFolder {
  public:
    TempWorkingFolder();
    ~TempWorkingFolder();

  private:
    std::filesystem::path previous_;
    std::string helpFolder_;
};

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& content);
