/*
 * Converts dialog texts between Windows-1252 bytes and Unicode and prepares them for display. Both
 * directions use the one table for bytes 0x80..0x9F, while the other bytes equal their code
 * points. The functions keep no state.
 */
#include "platform/winapi/dialog_text.h"

#include <algorithm>
#include <cstring>

namespace dialog_text {
namespace {

// Code points of the bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString FromAnsi(const char* text) {
    QString out;
    if (text == nullptr) return out;
    // Read as unsigned, since a signed char would make bytes from 0x80 up negative and miss the
    // range test.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        unsigned char c = *p;
        if (c >= 0x80 && c < 0xA0) {
            char16_t u = kHighControls[c - 0x80];
            // A byte without a character keeps its value, so 0x81 becomes U+0081 and ToAnsi can
            // turn it back into 0x81.
            out.append(QChar(u != 0 ? u : char16_t(c)));
        } else {
            out.append(QChar(char16_t(c)));
        }
    }
    return out;
}

QString FromAnsi(const std::string& text) { return FromAnsi(text.c_str()); }

std::string ToAnsi(const QString& text) {
    std::string out;
    out.reserve(size_t(text.size()));
    // Goes by UTF-16 units, so a character outside the basic plane, being two surrogates, gives
    // two '?'.
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            out.push_back(char(u));
            continue;
        }
        const char16_t* hit = std::find(std::begin(kHighControls), std::end(kHighControls), u);
        if (u != 0 && hit != std::end(kHighControls)) {
            // The position in the table is the byte's offset from 0x80: U+20AC stands at 0 and
            // gives 0x80.
            out.push_back(char(0x80 + (hit - std::begin(kHighControls))));
        } else if (u >= 0x80 && u < 0xA0) {
            out.push_back(char(u));
        } else {
            out.push_back('?');
        }
    }
    return out;
}

// With maxCount 5, "Cancel" is cut to "Canc" plus the zero and 4 is returned. A null buffer or a
// count below 1 writes nothing.
int CopyToBuffer(const std::string& text, char* buffer, int maxCount) {
    if (buffer == nullptr || maxCount <= 0) return 0;
    int n = std::min<int>(int(text.size()), maxCount - 1);
    std::memcpy(buffer, text.data(), size_t(n));
    buffer[n] = 0;
    return n;
}

QString LineBreaks(const QString& text) {
    QString out = text;
    // Pairs go first; otherwise the next step would turn each "\r\n" into two line breaks.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    return out;
}

QString WithoutMnemonics(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar('&')) {
            // Skips the second '&' of a pair, so "&Save && Quit" gives "Save & Quit". A lone '&'
            // at the end is dropped.
            if (i + 1 < text.size() && text[i + 1] == QChar('&')) {
                out.append(QChar('&'));
                ++i;
            }
            continue;
        }
        out.append(text[i]);
    }
    return out;
}

}  // namespace dialog_text
