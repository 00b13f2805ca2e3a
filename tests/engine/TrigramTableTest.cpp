#include "engine/TrigramTable.h"

#include <QtTest>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace modVellamyDivination;

namespace {

const std::vector<std::string> kDirections{"East",  "North",      "North East", "North West",
                                           "South", "South East", "South West", "West"};

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace

class TrigramTableTest : public QObject {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QStringList>("directions");
        QTest::newRow("4 Chen") << 4 << "Chen"
                                << "221"
                                << "Green"
                                << QStringList{"South",      "North",      "South East", "East",
                                               "South West", "North West", "North East", "West"};
        QTest::newRow("7 Ken") << 7 << "Ken"
                               << "122"
                               << "White"
                               << QStringList{"South West", "North West", "West", "North East",
                                              "South",      "North",      "East", "South East"};
        QTest::newRow("8 Kun") << 8 << "Kun"
                               << "222"
                               << "Orange" << QStringList{"North East", "West", "North West",
                                                          "South West", "East", "South East",
                                                          "South",      "North"};
        QTest::newRow("1 Chien") << 1 << "Chien"
                                 << "111"
                                 << "Gray" << QStringList{"West",       "North East", "South West",
                                                          "North West", "South East", "East",
                                                          "North",      "South"};
        QTest::newRow("6 Kan") << 6 << "Kan"
                               << "212"
                               << "Off-White"
                               << QStringList{"South East", "East",      "South",
                                              "North",      "West",      "North East",
                                              "North West", "South West"};
    }
    void rows() {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, colour);
        QFETCH(QStringList, directions);
        const TrigramRow* row = TrigramTable::row(number);
        QVERIFY(row != nullptr);
        QCOMPARE(row->number, number);
        QCOMPARE(Q(row->name), name);
        QCOMPARE(Q(row->pattern), pattern);
        QCOMPARE(Q(row->colour), colour);
        QStringList actual;
        for (auto direction : row->directions)
            actual << Q(direction);
        QCOMPARE(actual, directions);
    }

    void patterns_areTheEightDistinctStrings() {
        std::set<std::string_view> patterns;
        for (const TrigramRow& row : TrigramTable::rows()) {
            QCOMPARE(row.pattern.size(), std::size_t{3});
            QVERIFY(row.pattern.find_first_not_of("12") == std::string_view::npos);
            patterns.insert(row.pattern);
        }
        QCOMPARE(patterns.size(), std::size_t{8});
    }

    void directions_eachRowAndColumnIsAPermutation() {
        for (const TrigramRow& row : TrigramTable::rows()) {
            std::vector<std::string> sorted(row.directions.begin(), row.directions.end());
            std::sort(sorted.begin(), sorted.end());
            QVERIFY2(sorted == kDirections, row.name.data());
        }
        for (int aspect = 0; aspect < AspectCount; ++aspect) {
            std::vector<std::string> column;
            for (const TrigramRow& row : TrigramTable::rows())
                column.emplace_back(row.directions[static_cast<std::size_t>(aspect)]);
            std::sort(column.begin(), column.end());
            QVERIFY(column == kDirections);
        }
    }

    void personal_isTheTrigramsOwnPoint() {
        const char* own[] = {"North West", "West",  "South",      "East",
                             "South East", "North", "North East", "South West"};
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(Q(TrigramTable::row(n)->direction(Aspect::Personal)),
                     QString::fromUtf8(own[n - 1]));
    }

    void row_outOfRange_isNull_data() {
        QTest::addColumn<int>("number");
        for (int n : {0, 9, -1, 32767, -32768})
            QTest::addRow("%d", n) << n;
    }
    void row_outOfRange_isNull() {
        QFETCH(int, number);
        QVERIFY(TrigramTable::row(number) == nullptr);
    }
};

int RunTrigramTableTest(int argc, char** argv) {
    TrigramTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TrigramTableTest.moc"
