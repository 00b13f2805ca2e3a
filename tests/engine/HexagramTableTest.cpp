#include "engine/HexagramTable.h"

#include <QtTest>
#include <set>

using namespace modVellamyDivination;

namespace {
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}
} // namespace

class HexagramTableTest : public QObject {
    Q_OBJECT

private slots:
    void findHexagram_data() {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1/1") << 1 << 1 << "111111" << 1 << "The Creative";
        QTest::newRow("8/8") << 8 << 8 << "222222" << 2 << "The Receptive";
        QTest::newRow("3/2") << 3 << 2 << "121211" << 38 << "Opposition";
        QTest::newRow("3/8") << 3 << 8 << "121222" << 35 << "Progress";
        QTest::newRow("4/4") << 4 << 4 << "221221" << 51 << "The Arousing (Shock, Thunder)";
        QTest::newRow("7/7") << 7 << 7 << "122122" << 52 << "Keeping Still, Mountain";
        QTest::newRow("7/4") << 7 << 4 << "122221" << 27
                             << "The Corners Of The Mouth (Providing Nourishment)";
        QTest::newRow("3/6") << 3 << 6 << "121212" << 64 << "Before Completion";
        QTest::newRow("1/8") << 1 << 8 << "111222" << 12 << "Standstill (Stagnation)";
        QTest::newRow("2/1") << 2 << 1 << "211111" << 43 << "Break-through (Resoluteness)";
    }
    void findHexagram() {
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, pattern);
        QFETCH(int, number);
        QFETCH(QString, name);
        const HexagramMatch match = FindHexagram(upper, lower);
        QCOMPARE(Q(match.castPattern), pattern);
        QVERIFY(match.row != nullptr);
        QCOMPARE(match.row->number, number);
        QCOMPARE(Q(match.row->name), name);
    }

    void findHexagram_all64PairsGive64Hexagrams() {
        std::set<int> numbers;
        for (int upper = 1; upper <= 8; ++upper) {
            for (int lower = 1; lower <= 8; ++lower) {
                const HexagramMatch match = FindHexagram(upper, lower);
                QVERIFY(match.row != nullptr);
                QCOMPARE(Q(match.row->pattern), Q(match.castPattern));
                numbers.insert(match.row->number);
            }
        }
        QCOMPARE(numbers.size(), std::size_t{64});
        QCOMPARE(*numbers.begin(), 1);
        QCOMPARE(*numbers.rbegin(), 64);
    }

    void rows_areNumberedInOrder() {
        for (int n = 1; n <= HexagramTable::size; ++n)
            QCOMPARE(HexagramTable::row(n)->number, n);
    }

    void findHexagram_outOfRangeFindsNothing_data() {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        for (int bad : {0, 9, -1, 32767, -32768}) {
            QTest::addRow("upper %d", bad) << bad << 1;
            QTest::addRow("lower %d", bad) << 1 << bad;
        }
    }
    void findHexagram_outOfRangeFindsNothing() {
        QFETCH(int, upper);
        QFETCH(int, lower);
        const HexagramMatch match = FindHexagram(upper, lower);
        QVERIFY(match.row == nullptr);
        QVERIFY(match.castPattern.empty());
        QVERIFY(HexagramTable::row(upper == 1 ? lower * 100 : upper * 100) == nullptr);
    }

    void changedPattern_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("moving");
        QTest::addColumn<QString>("changed");
        QTest::newRow("line 1 of 111111") << "111111" << 1 << "111112";
        QTest::newRow("line 6 of 222222") << "222222" << 6 << "122222";
        QTest::newRow("line 3 of 121212") << "121212" << 3 << "121112";
        QTest::newRow("line 4 of 212221") << "212221" << 4 << "211221";
        QTest::newRow("moving 0") << "121212" << 0 << "121212";
        QTest::newRow("moving 7") << "121212" << 7 << "121212";
        QTest::newRow("moving -1") << "121212" << -1 << "121212";
        QTest::newRow("moving 32767") << "121212" << 32767 << "121212";
        QTest::newRow("moving -32768") << "121212" << -32768 << "121212";
        QTest::newRow("empty pattern") << "" << 3 << "";
    }
    void changedPattern() {
        QFETCH(QString, pattern);
        QFETCH(int, moving);
        QFETCH(QString, changed);
        QCOMPARE(Q(ChangedPattern(pattern.toStdString(), moving)), changed);
    }

    void changedPattern_twiceGivesBackThePattern() {
        for (const HexagramRow& row : HexagramTable::rows()) {
            for (int line = 1; line <= 6; ++line) {
                const std::string once = ChangedPattern(row.pattern, line);
                QVERIFY(once != row.pattern);
                QCOMPARE(Q(ChangedPattern(once, line)), Q(row.pattern));
            }
        }
    }
};

int RunHexagramTableTest(int argc, char** argv) {
    HexagramTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HexagramTableTest.moc"
