#include "platform/QtDesktop.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <thread>

int RunProgramTest(int argc, char** argv);
int RunUpdateReminderTest(int argc, char** argv);
int RunExitScreenTest(int argc, char** argv);
int RunQtDesktopTest(int argc, char** argv);
int RunStartWithFileTest(int argc, char** argv);
int RunKeyboardFocusTest(int argc, char** argv);

int main(int argc, char** argv) {
    // Started again by the single-instance tests as a second process that claims the lock in
    // the given folder, says whether it got it, and then waits to be killed.
    if (const QByteArray folder = qgetenv("VELLAMY_TEST_LOCK_FOLDER"); !folder.isEmpty()) {
        QCoreApplication app(argc, argv);
        platform::QtDesktop desktop({QString(), QString::fromLocal8Bit(folder)});
        std::puts(desktop.claimSingleInstance() ? "claimed" : "refused");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale::c());
    int failures = 0;
    for (auto run : {RunProgramTest, RunUpdateReminderTest, RunExitScreenTest, RunQtDesktopTest,
                     RunStartWithFileTest, RunKeyboardFocusTest})
        failures += run(argc, argv);
    return failures == 0 ? 0 : 1;
}
