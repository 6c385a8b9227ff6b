// A fresh folder under the system's temporary folder for a benchmark's files, removed with
// its content afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kulmo-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string File(const std::string& name) const { return (path / name).string(); }

    std::filesystem::path path;
};
