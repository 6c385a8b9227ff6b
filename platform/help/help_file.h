// The help file format read by the help engine.
//
// A help file begins with the Windows Help signature and then holds topics in this
// layout (all numbers little-endian):
//
//   offset  size  contents
//        0     4  signature 3F 5F 03 00
//        4     4  "KHLP"
//        8     2  layout version, 1
//       10     2  topic count n, 1 to kMaxTopics
//       12   8*n  one entry per topic: title length (2), body length (2), offset of the
//                 title (4); the body follows its title directly
//        …        the texts: UTF-8, lines of the body separated by '\n'
//        …        zero bytes up to the end of the file
//
// Topic 0 is the contents topic. Files written by BuildHelpFile are exactly
// kHelpFileSize bytes long; the reader accepts any size up to kMaxHelpFileSize as long as
// every entry lies inside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace help {

inline constexpr size_t kHelpFileSize = 32768;
inline constexpr size_t kMaxHelpFileSize = 1 << 20;
inline constexpr size_t kMaxTopics = 1024;
inline constexpr unsigned char kHelpSignature[4] = {0x3F, 0x5F, 0x03, 0x00};

struct HelpTopic {
    std::string title;
    std::string body;
};

// Lays the topics out as a help file of exactly kHelpFileSize bytes. Returns an empty
// vector and sets *error when there are no topics, a text is not valid UTF-8 or longer
// than 65535 bytes, or everything does not fit.
std::vector<unsigned char> BuildHelpFile(const std::vector<HelpTopic>& topics, std::string* error);

// Reads the topics of a help file. Returns false and sets *error for anything that is not
// a well-formed help file of this layout.
bool ParseHelpFile(std::span<const unsigned char> bytes, std::vector<HelpTopic>* topics,
                   std::string* error);

// Reads and parses the file at path (relative paths from the working folder).
bool ReadHelpFile(const std::string& path, std::vector<HelpTopic>* topics, std::string* error);

// Parses a topic source text: its first line is the title, the rest (after one optional
// empty line) the body; '\r' is dropped and trailing empty lines removed.
HelpTopic ParseTopicSource(const std::string& text);

bool IsValidUtf8(std::string_view text);

}  // namespace help
