/*
 * Keeps the folder in a function-local static whose destructor deletes it, and aborts the process
 * when the folder cannot be made or an input cannot be opened or fully written.
 */
#include "fuzz/temp_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

struct Folder {
    Folder() {
        // mkdtemp overwrites the X's in place, so the string must be writable and afterwards holds
        // the real name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kulmo-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
    }
    ~Folder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

}  // namespace

const std::string& FuzzFolder() {
    static const Folder folder;
    return folder.path;
}

std::string WriteFuzzInput(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = FuzzFolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }
    // Empty input skips the write, but "wb" has already created or emptied the file.
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::perror(path.c_str());
        std::abort();
    }
    std::fclose(file);
    return path;
}
