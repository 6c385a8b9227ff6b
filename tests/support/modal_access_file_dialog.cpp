/*
 * Reads and answers an open file dialog for a test's handler. The actions ask CheckOpen first,
 * while the queries give empty results once the window is gone. Choosing ends in accept, Cancel
 * and Esc in reject, and the system close and Alt+F4 in close.
 */
#include "tests/support/modal_access_file_dialog.h"

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/file_dialog_window.h"

using dialog_text::FromAnsi;
using dialog_text::ToAnsi;

FileDialogAccess::FileDialogAccess(FileDialogWindow& dialog) : dialog_(&dialog) {}

QWidget* FileDialogAccess::Widget() const { return dialog_; }

// dialog_ turns null when the window is deleted; Ended covers a dialog that is finished but still
// exists.
bool FileDialogAccess::IsOpen() const { return dialog_ && !dialog_->Ended(); }

std::string FileDialogAccess::Caption() const {
    return dialog_ ? ToAnsi(dialog_->windowTitle()) : std::string();
}

std::string FileDialogAccess::OfferedFileName() const {
    return dialog_ ? ToAnsi(dialog_->OfferedName()) : std::string();
}

// Qt writes the path with "/" between folders on every platform.
std::string FileDialogAccess::Directory() const {
    return dialog_ ? ToAnsi(dialog_->directory().absolutePath()) : std::string();
}

std::vector<std::string> FileDialogAccess::Filters() const {
    std::vector<std::string> out;
    if (dialog_) {
        for (const QString& filter : dialog_->nameFilters()) out.push_back(ToAnsi(filter));
    }
    return out;
}

void FileDialogAccess::ChooseFile(const std::string& name) {
    if (!CheckOpen("ChooseFile(\"" + name + "\")")) return;
    // The name must be typed before accept, which acts on what the dialog holds then.
    dialog_->TypeName(FromAnsi(name));
    dialog_->accept();
}

void FileDialogAccess::Ok() {
    if (CheckOpen("Ok()")) dialog_->accept();
}

void FileDialogAccess::Cancel() {
    if (CheckOpen("Cancel()")) dialog_->reject();
}

void FileDialogAccess::PressEscape() {
    if (CheckOpen("PressEscape()")) dialog_->reject();
}

void FileDialogAccess::SystemClose() {
    if (CheckOpen("SystemClose()")) dialog_->close();
}

void FileDialogAccess::PressAltF4() {
    if (CheckOpen("PressAltF4()")) dialog_->close();
}
