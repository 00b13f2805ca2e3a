#include "WidgetProbe.h"
#include "platform/FakeDesktop.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

using modVellamyDivination::Casting;
using testsupport::Child;

Q_DECLARE_METATYPE(Casting)

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

struct Window {
    platform::FakeDesktop desktop;
    ui::frmMain form{desktop, QStringLiteral("https://www.example.com")};
    Window() {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    QString focus() const { return QApplication::focusWidget()->objectName(); }
    // Presses Tab until the focus comes back to where it started; returns the names on the way.
    QStringList tabRound() {
        QStringList names;
        const QString start = focus();
        do {
            names << focus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (focus() != start && names.size() < 50);
        return names;
    }
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void entryView_focusFollowsTheEyeAndEveryStopHasAName() {
        Window w;
        Child<QWidget>(&w.form, "Label14")->setFocus();
        const QStringList round = w.tabRound();
        QCOMPARE(round, (QStringList{"Label14", "cmdOpen", "txtName(0)", "txtName(1)", "cboDate",
                                     "cboMonth", "cboYear", "cmdProceed", "lblCobrand"}));
        for (const QString& name : round)
            QVERIFY2(!AccessibleName(Child<QWidget>(&w.form, name)).isEmpty(), qPrintable(name));
    }

    void resultView_focusFollowsTheEye() {
        Window w;
        Child<QLineEdit>(&w.form, "txtName(0)")->setText("Ann");
        Child<QLineEdit>(&w.form, "txtName(1)")->setText("Lee");
        Child<QPushButton>(&w.form, "cmdProceed")->click();
        Child<QWidget>(&w.form, "Label14")->setFocus();
        const QStringList round = w.tabRound();
        QCOMPARE(round, (QStringList{"Label14", "TS", "RTB(0)", "RTB(1)", "cmdSave", "cmdBack",
                                     "lblCobrand"}));
        for (const QString& name : round)
            QVERIFY2(!AccessibleName(Child<QWidget>(&w.form, name)).isEmpty(), qPrintable(name));
    }

    void resultView_picturesAndValuesReadSensibly() {
        Window w;
        Child<QLineEdit>(&w.form, "txtName(0)")->setText("Ann");
        Child<QLineEdit>(&w.form, "txtName(1)")->setText("Lee");
        Child<QPushButton>(&w.form, "cmdProceed")->click();
        auto* topOfHexagram = Child<QWidget>(&w.form, "picLine(6)");
        QCOMPARE(topOfHexagram->accessibleName(), QStringLiteral("Hexagram line 6"));
        QCOMPARE(topOfHexagram->accessibleDescription(), QStringLiteral("broken line"));
        QCOMPARE(Child<QWidget>(&w.form, "picLine(3)")->accessibleName(),
                 QStringLiteral("Lower Trigram line 3"));
        QCOMPARE(Child<QWidget>(&w.form, "lblResult(10)")->accessibleDescription(),
                 QStringLiteral("Lower Trigram Success"));
        QCOMPARE(AccessibleName(Child<QWidget>(&w.form, "lblResult(10)")), QStringLiteral("North"));
    }

    void wholeReading_fromTheKeyboardAlone() {
        Window w;
        QTemporaryDir dir;
        w.desktop.saveAnswers = {dir.filePath("keys.vmy")};
        w.desktop.openAnswers = {dir.filePath("keys.vmy")};
        auto press = [&](Qt::Key key, int times = 1) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
        };
        Child<QWidget>(&w.form, "cmdOpen")->setFocus();
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Ann");
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "Lee");
        press(Qt::Key_Tab);
        press(Qt::Key_Down, 14); // day 15
        press(Qt::Key_Tab);
        press(Qt::Key_Down, 2); // March
        press(Qt::Key_Tab);
        press(Qt::Key_Down, 82); // 1982
        press(Qt::Key_Tab);
        QCOMPARE(w.focus(), QStringLiteral("cmdProceed"));
        press(Qt::Key_Space);
        QCOMPARE(w.form.nameCasting(), (Casting{6, 5, 3}));
        QCOMPARE(w.form.birthCasting(), (Casting{1, 7, 2}));
        QCOMPARE(Child<QStackedWidget>(&w.form, "views")->currentWidget()->objectName(),
                 QStringLiteral("fraResult"));

        Child<QWidget>(&w.form, "TS")->setFocus();
        press(Qt::Key_Right); // the birth-date tab
        QCOMPARE(Child<QTabBar>(&w.form, "TS")->currentIndex(), 1);
        while (w.focus() != QStringLiteral("cmdSave"))
            press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QCOMPARE(w.desktop.saveDialogs.size(), std::size_t{1});
        press(Qt::Key_Tab);
        QCOMPARE(w.focus(), QStringLiteral("cmdBack"));
        press(Qt::Key_Space);
        Child<QWidget>(&w.form, "cmdOpen")->setFocus();
        press(Qt::Key_Space);
        QCOMPARE(w.desktop.openDialogs.size(), std::size_t{1});
        QCOMPARE(w.form.nameCasting(), (Casting{6, 5, 3}));
        QVERIFY(w.desktop.messages.empty());
    }
};

int RunAccessibilityTest(int argc, char** argv) {
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
