// Texts of windows, dialogs and message boxes: the window system keeps Windows-1252 bytes, Qt
// shows Unicode.
#pragma once

#include <QString>
#include <string>

namespace dialog_text {

QString FromAnsi(const char* text);  // null gives an empty text
QString FromAnsi(const std::string& text);
std::string ToAnsi(const QString& text);  // characters outside the code page become '?'
// Copies text into buffer (maxCount bytes with the terminating zero); answers the length copied.
int CopyToBuffer(const std::string& text, char* buffer, int maxCount);
// Windows text with "\r\n" line breaks for Qt's "\n".
QString LineBreaks(const QString& text);
// A control text without its mnemonic marks ("&&" shows one '&').
QString WithoutMnemonics(const QString& text);

}  // namespace dialog_text
