/*
 * Converts help topics to and from a binary file image, and splits plain topic sources into title
 * and body. BuildHelpFile and ParseHelpFile mirror each other through the same constants and
 * little-endian helpers, so a change to the layout has to be made in both. ReadHelpFile only
 * collects the bytes, within the size limit, and leaves every check of the content to
 * ParseHelpFile. Both directions insist on valid UTF-8, and results are handed over only when all
 * topics have passed.
 */
#include "platform/help/help_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace help {
namespace {

// Four characters without a terminating zero, so it has to be copied and compared with an explicit
// length of 4.
constexpr char kMagic[4] = {'K', 'H', 'L', 'P'};
constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 8;
constexpr uint16_t kLayoutVersion = 1;

// Stores the low 16 bits and silently drops the rest, so callers check lengths first. Writing byte
// by byte keeps the file the same on any host byte order.
void Put16(std::vector<unsigned char>& out, size_t at, uint32_t v) {
    out[at] = static_cast<unsigned char>(v & 0xFF);
    out[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& out, size_t at, uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}
uint32_t Get16(std::span<const unsigned char> in, size_t at) {
    return uint32_t(in[at]) | (uint32_t(in[at + 1]) << 8);
}
uint32_t Get32(std::span<const unsigned char> in, size_t at) {
    return Get16(in, at) | (Get16(in, at + 2) << 16);
}

// Lets a parser reject its input in one return statement; error may be null when the caller needs
// no message.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

// Decodes each sequence to its code point, because correct bit patterns alone are not enough. E2
// 82 AC gives 2, then 0x82, then 0x20AC, and passes. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte is at i + extra and must lie inside the text; a sequence cut
        // off at the end fails here before anything is read past it.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Smallest code point that needs this many extra bytes. C0 80 decodes to 0, below 0x80,
        // and is rejected as overlong; surrogates and values above 0x10FFFF fail too.
        const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::vector<unsigned char> BuildHelpFile(const std::vector<HelpTopic>& topics, std::string* error) {
    if (topics.empty()) {
        Fail(error, "no topics");
        return {};
    }
    if (topics.size() > kMaxTopics) {
        Fail(error, "too many topics");
        return {};
    }
    // Zero filling at full size provides the padding after the texts. The topic table always fits:
    // 12 + 8 * 1024 is 8204 bytes.
    std::vector<unsigned char> out(kHelpFileSize, 0);
    std::memcpy(out.data(), kHelpSignature, 4);
    std::memcpy(out.data() + 4, kMagic, 4);
    Put16(out, 8, kLayoutVersion);
    Put16(out, 10, static_cast<uint32_t>(topics.size()));
    // Texts start right behind the table, and at moves on with each one. With two topics the first
    // text is at 28; if its title and body take 1 and 3 bytes, the second starts at 32.
    size_t at = kHeaderSize + kEntrySize * topics.size();
    for (size_t i = 0; i < topics.size(); ++i) {
        const HelpTopic& t = topics[i];
        if (!IsValidUtf8(t.title) || !IsValidUtf8(t.body)) {
            Fail(error, "topic " + std::to_string(i) + " is not valid UTF-8");
            return {};
        }
        // Lengths are stored in 16 bits, so a longer text would be written with a truncated
        // length.
        if (t.title.size() > 0xFFFF || t.body.size() > 0xFFFF) {
            Fail(error, "topic " + std::to_string(i) + " is too long");
            return {};
        }
        if (at + t.title.size() + t.body.size() > kHelpFileSize) {
            Fail(error, "the topics do not fit into " + std::to_string(kHelpFileSize) + " bytes");
            return {};
        }
        const size_t entry = kHeaderSize + kEntrySize * i;
        Put16(out, entry, static_cast<uint32_t>(t.title.size()));
        Put16(out, entry + 2, static_cast<uint32_t>(t.body.size()));
        Put32(out, entry + 4, static_cast<uint32_t>(at));
        std::memcpy(out.data() + at, t.title.data(), t.title.size());
        at += t.title.size();
        std::memcpy(out.data() + at, t.body.data(), t.body.size());
        at += t.body.size();
    }
    return out;
}

bool ParseHelpFile(std::span<const unsigned char> bytes, std::vector<HelpTopic>* topics,
                   std::string* error) {
    // Has to come first: the signature, version and count below are read from the first 12 bytes
    // without further checks.
    if (bytes.size() < kHeaderSize) return Fail(error, "the file is too short");
    if (bytes.size() > kMaxHelpFileSize) return Fail(error, "the file is too large");
    if (std::memcmp(bytes.data(), kHelpSignature, 4) != 0)
        return Fail(error, "the file is not a help file");
    if (std::memcmp(bytes.data() + 4, kMagic, 4) != 0 || Get16(bytes, 8) != kLayoutVersion)
        return Fail(error, "the help file has an unknown layout");
    const size_t count = Get16(bytes, 10);
    if (count == 0 || count > kMaxTopics) return Fail(error, "the help file holds no topics");
    if (kHeaderSize + kEntrySize * count > bytes.size())
        return Fail(error, "the help file is damaged (topic table)");
    std::vector<HelpTopic> result;
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = kHeaderSize + kEntrySize * i;
        const size_t titleLength = Get16(bytes, entry);
        const size_t bodyLength = Get16(bytes, entry + 2);
        const size_t offset = Get32(bytes, entry + 4);
        // The offset is compared with the size before the subtraction, which would otherwise wrap
        // around to a huge unsigned value. An offset equal to the size is accepted only for a
        // topic whose two texts are empty.
        if (offset < kHeaderSize + kEntrySize * count || offset > bytes.size() ||
            titleLength + bodyLength > bytes.size() - offset)
            return Fail(error, "the help file is damaged (topic " + std::to_string(i) + ")");
        HelpTopic t;
        t.title.assign(reinterpret_cast<const char*>(bytes.data() + offset), titleLength);
        t.body.assign(reinterpret_cast<const char*>(bytes.data() + offset + titleLength),
                      bodyLength);
        if (!IsValidUtf8(t.title) || !IsValidUtf8(t.body))
            return Fail(error, "the help file is damaged (topic " + std::to_string(i) + " text)");
        result.push_back(std::move(t));
    }
    *topics = std::move(result);
    return true;
}

bool ReadHelpFile(const std::string& path, std::vector<HelpTopic>* topics, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "the file cannot be opened");
    std::vector<unsigned char> bytes;
    char buffer[4096];
    // The last, partial block makes read fail but still leaves a count in gcount. A file of 5000
    // bytes yields 4096, then 904, then 0, which ends the loop. Checking the limit after each
    // block keeps a huge file from being loaded whole.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > kMaxHelpFileSize) return Fail(error, "the file is too large");
    }
    return ParseHelpFile(bytes, topics, error);
}

// "Title\r\n\r\nA\r\nB\r\n" gives the title "Title" and the body "A\nB". Dropping '\r' first is
// what lets the empty line be recognised as a single '\n'. Text without a line break becomes a
// title with an empty body.
HelpTopic ParseTopicSource(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r') clean.push_back(c);
    HelpTopic topic;
    const size_t end = clean.find('\n');
    topic.title = clean.substr(0, end);
    if (end == std::string::npos) return topic;
    std::string body = clean.substr(end + 1);
    if (!body.empty() && body.front() == '\n') body.erase(0, 1);
    while (!body.empty() && (body.back() == '\n' || body.back() == ' ')) body.pop_back();
    topic.body = std::move(body);
    return topic;
}

}  // namespace help
