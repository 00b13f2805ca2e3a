#include "platform/QtDesktop.h"
#include "ui/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtDesktop desktop;
    ui::frmMain form(desktop, QStringLiteral("https://www.example.com"));
    form.show();
    return app.exec();
}
