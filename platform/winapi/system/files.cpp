// Files through handles, with the platform's search for bare names.
#include "platform/winapi/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/winapi/system/system.h"

namespace fs = std::filesystem;

namespace {

std::string& HelpFolderOverride() {
    static std::string folder;
    return folder;
}

void SetPath(OFSTRUCT* info, const fs::path& path) {
    if (!info) return;
    std::error_code ec;
    const std::string full = fs::absolute(path, ec).string();
    std::strncpy(info->szPathName, full.c_str(), OFS_MAXPATHNAME - 1);
    info->szPathName[OFS_MAXPATHNAME - 1] = 0;
}

HFILE Fail(OFSTRUCT* info, int err) {
    if (info) info->nErrCode = WORD(err);
    return HFILE_ERROR;
}

bool IsBareName(const std::string& name) { return name.find('/') == std::string::npos; }

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Where an existing file of this name is: the name itself, or for a bare name the working
// folder, then the installation's help folder. Empty when not found.
fs::path Search(const std::string& name) {
    if (!IsBareName(name)) return IsFile(name) ? fs::path(name) : fs::path();
    if (IsFile(name)) return fs::path(name);
    const fs::path inHelp = fs::path(GetInstallationHelpFolder()) / name;
    if (IsFile(inHelp)) return inHelp;
    return fs::path();
}

}  // namespace

std::string GetInstallationHelpFolder() {
    if (!HelpFolderOverride().empty()) return HelpFolderOverride();
    char own[1024];
    if (GetModuleFileName(nullptr, own, sizeof own) <= 0) return "help";
    return (fs::path(own).parent_path() / "help").string();
}

void SetInstallationHelpFolder(const std::string& folder) { HelpFolderOverride() = folder; }

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* info, UINT mode) {
    if (info) info->nErrCode = 0;
    if (!fileName || !*fileName) return Fail(info, 2);
    const std::string name = fileName;
    if (mode & OF_EXIST) {
        const fs::path found = Search(name);
        if (found.empty()) return Fail(info, 2);
        SetPath(info, found);
        return 1;
    }
    if (mode & OF_DELETE) {
        const fs::path found = Search(name);
        if (found.empty()) return Fail(info, 2);
        SetPath(info, found);
        if (::unlink(found.c_str()) != 0) return Fail(info, errno == EACCES ? 5 : 2);
        return 1;
    }
    if (mode & OF_CREATE) {
        const int access = (mode & OF_READWRITE) ? O_RDWR : O_WRONLY;
        const int fd = ::open(name.c_str(), access | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return Fail(info, errno == EACCES ? 5 : 3);
        SetPath(info, name);
        return fd;
    }
    const fs::path found = Search(name);
    if (found.empty()) return Fail(info, 2);
    int access = O_RDONLY;
    if (mode & OF_READWRITE)
        access = O_RDWR;
    else if (mode & OF_WRITE)
        access = O_WRONLY;
    const int fd = ::open(found.c_str(), access | O_CLOEXEC);
    if (fd < 0) return Fail(info, errno == EACCES ? 5 : 2);
    SetPath(info, found);
    return fd;
}

namespace {

// Transfers count bytes by step(done), the call that reads or writes what is left after done
// bytes, again after an interruption; stops early at the end of the file. Answers the bytes
// transferred, or HFILE_ERROR when an error comes before any.
template <typename Step>
UINT TransferAll(HFILE file, bool hasData, uint16_t count, Step step) {
    if (file < 0 || (!hasData && count)) return UINT(HFILE_ERROR);
    size_t done = 0;
    while (done < count) {
        const ssize_t n = step(done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return done ? UINT(done) : UINT(HFILE_ERROR);
        }
        if (n == 0) break;
        done += size_t(n);
    }
    return UINT(done);
}

}  // namespace

UINT _lwrite(HFILE file, const void* data, uint16_t count) {
    const auto* p = static_cast<const char*>(data);
    return TransferAll(file, data != nullptr, count,
                       [&](size_t done) { return ::write(file, p + done, count - done); });
}

UINT _lread(HFILE file, void* data, uint16_t count) {
    auto* p = static_cast<char*>(data);
    return TransferAll(file, data != nullptr, count,
                       [&](size_t done) { return ::read(file, p + done, count - done); });
}

HFILE _lclose(HFILE file) {
    if (file < 0) return HFILE_ERROR;
    return ::close(file) == 0 ? 0 : HFILE_ERROR;
}
