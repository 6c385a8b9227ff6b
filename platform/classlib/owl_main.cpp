// main() of the program: Qt starts after the program's static initialisation; then OwlMain.
#include "platform/classlib/owl_main.h"

#include <QApplication>
#include <csignal>

int main(int argc, char* argv[]) {
    // Before anything can write: a write beyond the file-size limit then fails with an error
    // that its caller sees, as on Windows, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    return OwlMain(argc, argv);
}
