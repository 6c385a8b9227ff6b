/*
 * Cuts the bytes of a ByteSource into short lines and scans numbers out of them through ScanReal,
 * so a point is the decimal mark in any locale.
 */
#include "app/data/element_lines.h"

#include "app/data/number_text.h"

bool ElementLineReader::Next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        const int c = source.Get();
        if (c < 0) {
            break;
        }
        any = true;
        if (c == '\r' && source.Peek() == '\n') {
            continue;
        }
        if (c == '\n') {
            break;
        }
        line.push_back(static_cast<char>(c));
        if (line.size() == MaxElementLineLength) {
            break;
        }
    }
    // Cut only after the loop, so bytes behind a NUL are still consumed and count toward the
    // length limit.
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) {
        line.resize(nul);
    }
    return any;
}

bool ReadRealAt(const std::string& line, std::size_t column, double& value) {
    if (column >= line.size()) {
        return false;
    }
    const char* text = line.c_str() + column;
    return ScanReal(text, value);
}
