// The real start-up sequence (single-instance lock, seeding, update reminder, main window,
// promotion label) with the settings and the lock in a temporary folder and no update question
// due; ends at the main window's first paint.

#include "StartupProbe.h"
#include "platform/QtDesktop.h"
#include "shell/Program.h"
#include "shell/UpdateReminder.h"
#include "ui/frmMain.h"

#include <QDate>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    platform::QtDesktop desktop({settings, dir.path()});
    const QString name = QCoreApplication::applicationName();
    desktop.writeSetting(name, QStringLiteral("Settings"), modHelp::ReminderKey(),
                         modHelp::ReminderValue(QDate::currentDate()));
    desktop.flushSettings();

    FirstPaintProbe probe;
    shell::Program program(desktop, name, [](int status) { std::exit(status); });
    program.Start();
    program.mainWindow()->installEventFilter(&probe);
    return QApplication::exec();
}
