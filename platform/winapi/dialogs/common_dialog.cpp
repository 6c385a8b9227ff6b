/*
 * Turns an OPENFILENAME request into a modal Qt file dialog and writes the user's choice back into
 * the same structure. The two public functions differ only in the save flag passed to
 * RunFileDialog, which builds a FileDialogWindow, runs the modal loop and then reads the result.
 * The dialog's accept() is the gate: it records a path only after its checks pass, so an empty
 * chosen path after the loop means nothing was chosen. Text crosses between ANSI and QString on
 * the way in and out.
 */
#include "platform/winapi/dialogs/common_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <vector>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/file_dialog_window.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/dialogs/modal_observer.h"
#include "platform/winapi/windows/qt_bridge.h"

using dialog_text::FromAnsi;
using dialog_text::ToAnsi;

namespace {

// "description (patterns)" for each pair of the filter; "*.*" matches every file.
QStringList NameFilters(LPCSTR filter) {
    QStringList out;
    if (filter == nullptr) return out;
    const char* p = filter;
    while (*p != 0) {
        QString description = FromAnsi(p);
        p += std::strlen(p) + 1;
        QString patterns = FromAnsi(p);
        // A description with no patterns after it leaves p on the terminating zero, so the loop
        // ends instead of running past the list. "Text", "*.txt;*.log" becomes "Text (*.txt
        // *.log)".
        if (*p != 0) p += std::strlen(p) + 1;
        QStringList list;
        for (QString pattern : patterns.split(QChar(';'), Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            list << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
        }
        if (list.isEmpty()) list << QStringLiteral("*");
        out << description + QStringLiteral(" (") + list.join(QChar(' ')) + QChar(')');
    }
    return out;
}

}  // namespace

FileDialogWindow::FileDialogWindow(QWidget* parent, OPENFILENAME& ofn, bool save)
    : QFileDialog(parent), ofn_(ofn), save_(save) {
    // Qt's own widgets are required: OfferedName and TypeName look up the name field as a child
    // widget.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // accept() asks the overwrite question itself, and only with OFN_OVERWRITEPROMPT.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setOption(QFileDialog::HideNameFilterDetails, true);
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(!save && (ofn.Flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
    setWindowTitle(ofn.lpstrTitle != nullptr ? FromAnsi(ofn.lpstrTitle)
                                             : QString::fromLatin1(save ? "Save As" : "Open"));
    setWindowModality(Qt::ApplicationModal);
    QStringList filters = NameFilters(ofn.lpstrFilter);
    if (!filters.isEmpty()) {
        setNameFilters(filters);
        // From 1-based to 0-based: 2 selects filters[1], while 0 and 1 both select the first. An
        // index past the end selects nothing here.
        int index = ofn.nFilterIndex > 0 ? int(ofn.nFilterIndex) - 1 : 0;
        if (index < filters.size()) selectNameFilter(filters[index]);
    }
    QString directory =
        ofn.lpstrInitialDir != nullptr ? FromAnsi(ofn.lpstrInitialDir) : QDir::currentPath();
    QString offered = ofn.lpstrFile != nullptr ? FromAnsi(ofn.lpstrFile) : QString();
    if (!offered.isEmpty()) {
        QFileInfo info(offered);
        // A folder in the offered name wins over lpstrInitialDir. A relative one such as
        // "docs/a.txt" is resolved against the current directory.
        if (info.isAbsolute() || offered.contains(QChar('/'))) {
            directory = info.absolutePath();
            offered = info.fileName();
        }
    }
    setDirectory(directory);
    if (!offered.isEmpty()) selectFile(offered);
    if (ofn.lpstrDefExt != nullptr && *ofn.lpstrDefExt != 0) {
        setDefaultSuffix(FromAnsi(ofn.lpstrDefExt));
    }
}

QString FileDialogWindow::OfferedName() const {
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) return edit->text();
    return {};
}

// An absolute name is split into folder and file name, a relative one goes into the field
// unchanged. Nothing is accepted yet.
void FileDialogWindow::TypeName(const QString& name) {
    QString path = name;
    QFileInfo info(path);
    if (info.isAbsolute()) {
        setDirectory(info.absolutePath());
        path = info.fileName();
    }
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        edit->setText(path);
    } else {
        selectFile(path);
    }
}

// Each refusal returns before chosen_ is set and without calling the base class, so the dialog
// stays open for another try.
void FileDialogWindow::accept() {
    QStringList files = selectedFiles();
    if (files.isEmpty()) return;
    QString path = QDir::cleanPath(files.first());
    QFileInfo info(path);
    if (info.isDir()) {
        QFileDialog::accept();  // opens the folder
        return;
    }
    HWND owner = WindowOfWidget(this);
    std::string bytes = ToAnsi(QDir::toNativeSeparators(path));
    // The length is counted in converted bytes plus the terminating zero: with nMaxFile 260, the
    // longest path accepted has 259 bytes.
    if (ofn_.lpstrFile == nullptr || bytes.size() + 1 > ofn_.nMaxFile) {
        std::string text = "The path of the chosen file is too long:\r\n" + bytes;
        ::MessageBox(owner, text.c_str(), ToAnsi(windowTitle()).c_str(),
                     MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!save_ && (ofn_.Flags & OFN_FILEMUSTEXIST) != 0 && !info.exists()) {
        std::string text = bytes + "\r\nFile not found.";
        ::MessageBox(owner, text.c_str(), ToAnsi(windowTitle()).c_str(),
                     MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (save_ && (ofn_.Flags & OFN_OVERWRITEPROMPT) != 0 && info.exists()) {
        std::string text = bytes + " already exists.\r\nDo you want to replace it?";
        if (::MessageBox(owner, text.c_str(), ToAnsi(windowTitle()).c_str(),
                         MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            return;
        }
    }
    // Must be set before the base accept(), which closes the dialog through done(), where chosen_
    // is tested.
    chosen_ = path;
    ended_ = true;
    QFileDialog::accept();
}

void FileDialogWindow::done(int r) {
    // A rejection always ends the dialog; an acceptance does so only once a path is recorded.
    if (r != QDialog::Accepted || !chosen_.isEmpty()) ended_ = true;
    QFileDialog::done(r);
}

namespace {

BOOL RunFileDialog(OPENFILENAME* ofn, bool save) {
    if (ofn == nullptr || ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) return FALSE;
    QWidget* parent = nullptr;
    if (ofn->hwndOwner != nullptr) {
        if (QWidget* widget = WidgetOfWindow(ofn->hwndOwner)) parent = widget->window();
    }
    // The pointer becomes null if the dialog is destroyed while the loop runs, for example along
    // with its parent; the checks below then prevent its use and a second delete.
    QPointer<FileDialogWindow> dialog = new FileDialogWindow(parent, *ofn, save);
    RunModalLoop(*dialog, [&dialog] {
        if (!dialog.isNull()) dialog->reject();
    });
    if (dialog.isNull()) return FALSE;
    QString chosen = dialog->Chosen();
    // Read the filter and the path before the dialog is deleted.
    int filterIndex = int(dialog->nameFilters().indexOf(dialog->selectedNameFilter()));
    delete dialog.data();
    // On Cancel the caller's structure is left unchanged.
    if (chosen.isEmpty()) return FALSE;

    std::string path = ToAnsi(QDir::toNativeSeparators(chosen));
    dialog_text::CopyToBuffer(path, ofn->lpstrFile, int(ofn->nMaxFile));
    size_t slash = path.find_last_of('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    ofn->nFileOffset = WORD(nameStart);
    size_t dot = path.find_last_of('.');
    // The dot must lie after the first character of the name. "/home/u/a.tar.gz" gives name offset
    // 8 and extension offset 14; ".profile" or a dot in a folder name gives 0.
    ofn->nFileExtension = WORD(dot != std::string::npos && dot > nameStart ? dot + 1 : 0);
    // Back to 1-based; without a matching filter the caller's value stays.
    if (filterIndex >= 0) ofn->nFilterIndex = DWORD(filterIndex + 1);
    if (ofn->lpstrFileTitle != nullptr && ofn->nMaxFileTitle > 0) {
        dialog_text::CopyToBuffer(path.substr(nameStart), ofn->lpstrFileTitle,
                                  int(ofn->nMaxFileTitle));
    }
    return TRUE;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, true); }
