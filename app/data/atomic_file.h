// Whole-file reading, and replacing a file's content so that a failure part-way leaves the
// old file as it was.
#pragma once

#include <string>
#include <string_view>

// Writes content to a new file in the folder of path, flushes it to disk and renames it over
// path only when every write succeeded. An existing file keeps its permissions; a symbolic
// link is followed, so its target is replaced. Returns false, with path unchanged and no
// temporary file left behind, when any step fails.
bool WriteFileAtomically(const std::string& path, std::string_view content);

// Reads the whole content of a regular file; false when it cannot be opened or is not a
// regular file (a folder, a device, a pipe).
bool ReadWholeFile(const char* path, std::string& content);
