// The yardstick for start-up: a bare widget of the main window's size, shown the same way.

#include "StartupProbe.h"

#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(544, 425);
    FirstPaintProbe probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
