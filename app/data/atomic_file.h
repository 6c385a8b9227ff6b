// Replacing a file's content so that a failure part-way leaves the old file as it was, and
// keeping a copy of a file before anything can replace it.
#pragma once

#include <string>
#include <string_view>

// Writes content to a temporary file beside path, flushes it to disk and renames it over
// path only when every write succeeded. An existing file keeps its permissions; a symbolic
// link is followed, so its target is replaced, or created where the link points when nothing
// is there yet (and the save fails, leaving the link, when the target's folder is missing).
// Returns false, with path unchanged and no temporary file left behind, when any step fails.
//
// Each target has one temporary name (TemporaryFileFor), so a save killed before its rename
// leaves at most one file behind, which the next save of that target removes; a save of the
// same target running in another process at that moment makes this one fail.
//
// Where the folder does not let the temporary file be created for lack of permission but the
// file itself may be written, the file is rewritten in place (write, flush, fsync), as a plain
// rewrite would. Then the whole content must fit the file-size limit and the disk before the
// first byte is written, and a write that still fails puts the old content back when the file
// could be read.
bool WriteFileAtomically(const std::string& path, std::string_view content);

// The name of the temporary file that WriteFileAtomically uses for the file at path (the
// target of a symbolic link): a hidden name in the same folder.
std::string TemporaryFileFor(const std::string& path);

// Seam: called by WriteFileAtomically when the temporary file is written and flushed, right
// before it is renamed over the target; tests put in one that kills or holds the saving process.
// Sets the function (null: none) and returns the one set before.
using BeforeRenameSeam = void (*)();
BeforeRenameSeam SetBeforeRenameSeam(BeforeRenameSeam hook);

// Copies the file at path whole to the first free name of path + suffix, path + suffix + ".1",
// path + suffix + ".2", ...; the copy is flushed to disk. A file of one of the names before the
// free one that already holds the same bytes is taken as the copy, and none is made. Returns
// the copy's name, or an empty string, with no copy left behind, when no copy could be made.
std::string CopyToFreeName(const std::string& path, const std::string& suffix);
