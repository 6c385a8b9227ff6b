// Reading outside files in a fixed amount of memory: bytes in blocks, and lines as a
// text-mode reader sees them.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Seam: the read(2) the readers use; tests put in one that fails, to show what a read error
// does. Sets the function (null: read(2) itself) and returns the one set before.
using ReadSeam = ssize_t (*)(int fd, void* buffer, std::size_t size);
ReadSeam SetReadSeam(ReadSeam read);

// Bytes from a regular file, read in blocks, or from memory.
class ByteSource {
  public:
    // The file at path; it counts as opened only when it is a regular file (not a folder,
    // a device or a pipe).
    explicit ByteSource(const char* path);
    // Bytes held by the caller, which keeps them while the source is in use.
    explicit ByteSource(std::string_view bytes);
    ~ByteSource();
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    bool IsOpen() const { return open; }
    // A read failed; the bytes end where it failed.
    bool Failed() const { return failed; }

    // The next byte (0 to 255), or -1 at the end.
    int Get() {
        if (at == end && !Refill()) {
            return -1;
        }
        return static_cast<unsigned char>(*at++);
    }
    int Peek() {
        if (at == end && !Refill()) {
            return -1;
        }
        return static_cast<unsigned char>(*at);
    }
    // The bytes at hand without taking them; empty only at the end.
    std::string_view Available() {
        if (at == end) {
            Refill();
        }
        return std::string_view(at, static_cast<std::size_t>(end - at));
    }
    // Takes count bytes of those Available gave.
    void Skip(std::size_t count) { at += count; }

  private:
    bool Refill();

    int fd = -1;
    bool open = false;
    bool failed = false;
    std::unique_ptr<char[]> buffer;
    const char* at = nullptr;
    const char* end = nullptr;
};

// Longest line the whole-line readers hold; no file the program writes comes near it.
inline constexpr std::size_t MaxTextLineLength = std::size_t{16} << 20;

// Lines as a text-mode reader sees them: a line ends at a line feed, which is not part of it,
// and a carriage return right before the line feed is dropped. A last line without a line
// feed counts when it is not empty.
class TextLineReader {
  public:
    // What happens to a line longer than MaxTextLineLength.
    enum class LongLines {
        Fail,  // the reading stops there and counts as failed
        Cut,   // the line keeps its first MaxTextLineLength bytes, the rest is skipped
    };

    TextLineReader(ByteSource& source, LongLines longLines) : source(source), policy(longLines) {}

    // The next line, and whether a line feed ended it; false at the end, after a read
    // error and after a line too long for LongLines::Fail.
    bool Next(std::string& line, bool* endedByLineFeed = nullptr);

    // A read error, or a line too long (LongLines::Fail).
    bool Failed() const { return failed || source.Failed(); }
    // Some line was longer than MaxTextLineLength (and cut, or made the reading fail).
    bool MetLongLine() const { return metLongLine; }

  private:
    ByteSource& source;
    LongLines policy;
    bool failed = false;
    bool metLongLine = false;
};
