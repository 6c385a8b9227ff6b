// main() of the program: Qt starts after the program's static initialisation; then OwlMain.
#include "platform/classlib/owl_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return OwlMain(argc, argv);
}
