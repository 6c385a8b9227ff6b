/*
 * Answers help commands by gathering topics and handing them to the program's single help window,
 * which is made when first needed and then reused. A file is read before the window is touched, so
 * a failed read leaves the topics already on display in place and only brings up a message.
 */
#include "platform/help/win_help.h"

#include <QMessageBox>
#include <QString>

#include "platform/help/help_file.h"
#include "platform/help/help_window.h"

namespace {

// The message does not block: the help engine runs beside the program.
void ReportUnreadable(const QString& file, const std::string& reason) {
    auto* box = new QMessageBox(QMessageBox::Warning, "Help",
                                QString("The help file \"%1\" cannot be shown: %2.")
                                    .arg(file, QString::fromStdString(reason)),
                                QMessageBox::Ok);
    // Nothing keeps a pointer to the box after this function returns, so closing it must also
    // delete it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("helpFileError");
    box->show();
}

void Raise(help::HelpWindow* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

BOOL WinHelp(HWND /*window*/, LPCSTR file, UINT command, DWORD /*data*/) {
    switch (command) {
        case HELP_INDEX: {
            const QString name = QString::fromLocal8Bit(file ? file : "");
            std::vector<help::HelpTopic> topics;
            std::string error = "no file name was given";
            // An empty name ends the test before any read, so the message shows the error text set
            // above.
            if (name.isEmpty() || !help::ReadHelpFile(name.toStdString(), &topics, &error)) {
                ReportUnreadable(name, error);
                return FALSE;
            }
            help::HelpWindow* window = help::HelpWindow::EnsureInstance();
            window->ShowDocument(QString("Help - %1").arg(name), std::move(topics));
            Raise(window);
            return TRUE;
        }
        case HELP_HELPONHELP: {
            help::HelpWindow* window = help::HelpWindow::EnsureInstance();
            window->ShowDocument("Help - How to Use Help", help::HelpOnHelpTopics());
            Raise(window);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
