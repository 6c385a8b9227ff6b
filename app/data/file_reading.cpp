/*
 * Supplies bytes from a file or from memory through one pair of pointers, and builds whole lines
 * on top of them. When the pointers meet, Refill loads the next block; a memory source has no
 * descriptor, so it simply ends there. A read error stays set in the source, and TextLineReader
 * checks it before each chunk and again before it hands out a line.
 */
#include "app/data/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 1 << 16;

ReadSeam readSeam = nullptr;

ssize_t ReadBlock(int fd, void* buffer, std::size_t size) {
    return readSeam != nullptr ? readSeam(fd, buffer, size) : ::read(fd, buffer, size);
}

}  // namespace

ReadSeam SetReadSeam(ReadSeam read) {
    const ReadSeam previous = readSeam;
    readSeam = read;
    return previous;
}

ByteSource::ByteSource(const char* path) {
    if (path == nullptr) {
        return;
    }
    // Non-blocking, so that opening a pipe does not wait for a writer.
    fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    // Checked on the open descriptor, so the file tested is the very one that will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fd = -1;
        return;
    }
    open = true;
    buffer = std::make_unique<char[]>(BlockSize);
}

ByteSource::ByteSource(std::string_view bytes)
    : open(true), at(bytes.data()), end(bytes.data() + bytes.size()) {}

ByteSource::~ByteSource() {
    if (fd >= 0) {
        ::close(fd);
    }
}

// Overwrites the buffer, so it may run only when at has reached end. On an error both pointers
// stay equal, which callers see as the end of the bytes.
bool ByteSource::Refill() {
    if (fd < 0 || failed) {
        return false;
    }
    for (;;) {
        const ssize_t got = ReadBlock(fd, buffer.get(), BlockSize);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failed = true;
            return false;
        }
        at = buffer.get();
        end = at + got;
        return got > 0;
    }
}

bool TextLineReader::Next(std::string& line, bool* endedByLineFeed) {
    // Room for the longest line and a carriage return before its line feed.
    constexpr std::size_t limit = MaxTextLineLength + 1;
    line.clear();
    bool any = false;
    bool lineFeed = false;
    bool overlong = false;
    while (!Failed()) {
        const std::string_view at = source.Available();
        if (at.empty()) {
            break;
        }
        any = true;
        const void* found = std::memchr(at.data(), '\n', at.size());
        const std::size_t length =
            found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - at.data())
                             : at.size();
        const std::size_t room = limit - line.size();
        // With LongLines::Cut, room drops to 0 once the line is full; later chunks add nothing but
        // are still skipped up to the line feed.
        overlong = overlong || length > room;
        if (overlong && policy == LongLines::Fail) {
            break;
        }
        line.append(at.data(), length < room ? length : room);
        source.Skip(found != nullptr ? length + 1 : length);
        if (found != nullptr) {
            lineFeed = true;
            break;
        }
    }
    if (lineFeed && !overlong && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // A line of 16777216 bytes plus a carriage return just fills the limit and passes, since the
    // return is gone by now; without a line feed that extra byte makes it too long.
    if (overlong || line.size() > MaxTextLineLength) {
        metLongLine = true;
        failed = failed || policy == LongLines::Fail;
        if (line.size() > MaxTextLineLength) {
            line.resize(MaxTextLineLength);
        }
    }
    if (endedByLineFeed != nullptr) {
        *endedByLineFeed = lineFeed;
    }
    // Bytes gathered before a read error are not reported as a line.
    return any && !Failed();
}
