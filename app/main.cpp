#include "platform/ExecutableName.h"
#include "platform/QtDesktop.h"
#include "shell/Program.h"

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends through its exit screen, never by its last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::QtDesktop desktop;
    shell::Program program(desktop, platform::ExecutableName(),
                           [](int status) { std::exit(status); });
    // QApplication has taken its own options out of the arguments by now.
    program.Start(QCoreApplication::arguments());
    return QApplication::exec();
}
