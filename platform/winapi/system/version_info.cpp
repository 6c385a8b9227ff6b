// Version information of the program's file, as a block the caller owns.
//
// Block layout: "KVER", total size, VS_FIXEDFILEINFO, translation DWORD and a copy, string count,
// then per string the offsets of its key and value from the block's start, then the texts.
#include "platform/winapi/system/version_info.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/winapi/system/resources.h"
#include "platform/winapi/system/system.h"

namespace {

// Builds a version block from the version resource of a registered module and reads values back
// out of such a block. GetFileVersionInfoSize and GetFileVersionInfo both build the block afresh
// through ProgramBlock, so the size told by the first fits the second while the resource stays the
// same. VerQueryValue needs no module: it works on the caller's copy by offsets from its start, so
// the block may be copied elsewhere as plain bytes. The pointers it hands out lie inside that copy
// and last as long as it does.
struct Header {
    char magic[4];
    DWORD size;
    VS_FIXEDFILEINFO fixed;
    DWORD translation;  // handed out; the caller may change it
    DWORD language;     // kept for matching string paths
    DWORD count;
};

// The registered module whose file this is, or null.
HINSTANCE ModuleOfFile(LPCSTR fileName) {
    if (!fileName || !*fileName) return nullptr;
    char own[4096];
    if (GetModuleFileName(nullptr, own, sizeof own) <= 0) return nullptr;
    const std::string name = fileName, program = own;
    // The last '#' is the one that counts, so a program path holding one itself still works:
    // "/opt/a#b/app#2" splits into the path and 2.
    const size_t hash = name.rfind('#');
    if (hash != std::string::npos && name.compare(0, hash, program) == 0) {
        const std::string digits = name.substr(hash + 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            return nullptr;
        HINSTANCE instance = reinterpret_cast<HINSTANCE>(uintptr_t(std::stoul(digits)));
        // The number after '#' is the handle itself; it counts only when a module is registered
        // under it.
        return GetModuleResources(instance) ? instance : nullptr;
    }
    std::error_code ec;
    // Compares the files rather than the spelling, so a relative path or a link to the program
    // matches too. An error, such as a missing file, counts as no match.
    if (std::filesystem::equivalent(std::filesystem::path(fileName), std::filesystem::path(own),
                                    ec))
        return GetProgramInstance();
    return nullptr;
}

std::vector<unsigned char> BuildBlock(const VersionResource& v) {
    Header h{};
    std::memcpy(h.magic, "KVER", 4);
    h.fixed.dwFileVersionMS = MAKELONG(v.fileVersion[1], v.fileVersion[0]);
    h.fixed.dwFileVersionLS = MAKELONG(v.fileVersion[3], v.fileVersion[2]);
    h.fixed.dwProductVersionMS = MAKELONG(v.productVersion[1], v.productVersion[0]);
    h.fixed.dwProductVersionLS = MAKELONG(v.productVersion[3], v.productVersion[2]);
    h.fixed.dwFileFlagsMask = 0x3F;
    h.fixed.dwFileFlags = v.fileFlags;
    h.fixed.dwFileOS = v.fileOS;
    h.fixed.dwFileType = v.fileType;
    h.translation = MAKELONG(v.language, v.codePage);
    h.language = h.translation;
    h.count = DWORD(v.stringCount);
    // Room for the offset table is set aside before any text is added, so each offset already
    // counts from the block's start. With 3 strings the texts begin 24 bytes after the header.
    std::vector<unsigned char> block(sizeof(Header) + size_t(v.stringCount) * 2 * sizeof(DWORD));
    std::vector<DWORD> offsets;
    for (const VersionString& s : v.Strings()) {
        // Key before value gives the pair order VerQueryValue reads; a null text becomes an empty
        // one.
        for (const char* text : {s.key, s.value}) {
            offsets.push_back(DWORD(block.size()));
            const char* t = text ? text : "";
            block.insert(block.end(), t, t + std::strlen(t) + 1);
        }
    }
    // The header goes in last because the total size is known only now, and because the inserts
    // above may have moved the vector's memory.
    h.size = DWORD(block.size());
    std::memcpy(block.data(), &h, sizeof h);
    if (!offsets.empty())
        std::memcpy(block.data() + sizeof(Header), offsets.data(), offsets.size() * sizeof(DWORD));
    return block;
}

std::vector<unsigned char> ProgramBlock(LPCSTR fileName) {
    HINSTANCE instance = ModuleOfFile(fileName);
    if (!instance) return {};
    const ModuleResources* m = GetModuleResources(instance);
    if (!m || !m->version) return {};
    return BuildBlock(*m->version);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

DWORD GetFileVersionInfoSize(LPCSTR fileName, DWORD* handle) {
    if (handle) *handle = 0;
    return DWORD(ProgramBlock(fileName).size());
}

BOOL GetFileVersionInfo(LPCSTR fileName, DWORD, DWORD length, void* data) {
    const std::vector<unsigned char> block = ProgramBlock(fileName);
    // A short buffer is refused whole, with nothing written to it.
    if (block.empty() || !data || length < block.size()) return FALSE;
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValue(const void* block, LPCSTR path, void** value, UINT* length) {
    if (!block || !path || !value) return FALSE;
    auto* base = static_cast<unsigned char*>(const_cast<void*>(block));
    // Copied out because the caller's buffer need not be aligned for a Header.
    Header h;
    std::memcpy(&h, base, sizeof h);
    if (std::memcmp(h.magic, "KVER", 4) != 0) return FALSE;
    const std::string p = path;
    if (p == "\\") {
        *value = base + offsetof(Header, fixed);
        if (length) *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (EqualNoCase(p, "\\VarFileInfo\\Translation")) {
        *value = base + offsetof(Header, translation);
        if (length) *length = sizeof(DWORD);
        return TRUE;
    }
    const std::string prefix = "\\StringFileInfo\\";
    // After the 16 characters of the prefix come 8 digits, a backslash and at least one character
    // of key, so the shortest path accepted has 26.
    if (p.size() <= prefix.size() + 9 || !EqualNoCase(p.substr(0, prefix.size()), prefix))
        return FALSE;
    const std::string lang = p.substr(prefix.size(), 8);
    if (p[prefix.size() + 8] != '\\') return FALSE;
    const std::string key = p.substr(prefix.size() + 9);
    char expected[9];
    // Language 0x0409 with code page 0x04E4 gives "040904e4". The untouched copy is used, so a
    // caller's change to the translation doesn't alter which paths match.
    std::snprintf(expected, sizeof expected, "%04x%04x", LOWORD(h.language), HIWORD(h.language));
    if (!EqualNoCase(lang, expected)) return FALSE;
    for (DWORD i = 0; i < h.count; ++i) {
        DWORD offs[2];
        std::memcpy(offs, base + sizeof(Header) + i * 2 * sizeof(DWORD), sizeof offs);
        const char* k = reinterpret_cast<const char*>(base + offs[0]);
        // Unlike the parts of the path before it, the key must match in case.
        if (key == k) {
            char* v = reinterpret_cast<char*>(base + offs[1]);
            *value = v;
            if (length) *length = UINT(std::strlen(v) + 1);
            return TRUE;
        }
    }
    return FALSE;
}
