#include "app/data/element_lines.h"

#include "app/data/number_text.h"

std::vector<std::string> SplitElementLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;  // a line was started but not yet handed over
    auto finish = [&] {
        const std::size_t nul = line.find('\0');
        if (nul != std::string::npos) {
            line.resize(nul);
        }
        lines.push_back(std::move(line));
        line.clear();
        pending = false;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        if (c == '\n') {
            finish();
            continue;
        }
        line.push_back(c);
        pending = true;
        if (line.size() == MaxElementLineLength) {
            finish();
        }
    }
    if (pending) {
        finish();
    }
    return lines;
}

bool ReadRealAt(const std::string& line, std::size_t column, double& value) {
    if (column >= line.size()) {
        return false;
    }
    const char* text = line.c_str() + column;
    return ScanReal(text, value);
}
