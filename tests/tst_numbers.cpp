// How the boxes write numbers and where the scroll bars stand for a quantity.
#include "localtext.h"
#include "numbers.h"

#include <QtTest>

using namespace steer;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void formatFixed_data();
    void formatFixed();
    void scrollPosition_data();
    void scrollPosition();
};

void TestNumbers::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole millimetres") << 47.1755712 << 0 << "47";
    QTest::newRow("inches") << 635 / 25.4 << 2 << "25.00";
    QTest::newRow("degrees") << 24.9999949 << 1 << "25.0";
    QTest::newRow("no grouping") << 12345.6 << 0 << "12346";
    QTest::newRow("negative") << -72.6231434 << 0 << "-73";
    QTest::newRow("negative inches") << -10 / 25.4 << 2 << "-0.39";
    // A value that shows as zero shows no sign.
    QTest::newRow("negative, shown as 0") << -0.4 << 0 << "0";
    QTest::newRow("negative, shown as 0.00") << -0.004 << 2 << "0.00";
    QTest::newRow("negative zero") << -0.0 << 1 << "0.0";
}

void TestNumbers::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(steer::formatFixed(value, decimals), local(text));
}

void TestNumbers::scrollPosition_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("nearest") << 47.1755712 << 47;
    QTest::newRow("24.5 to the even 24") << 24.5 << 24;
    QTest::newRow("25.5 to the even 26") << 25.5 << 26;
    QTest::newRow("-12.5 to the even -12") << -12.5 << -12;
    QTest::newRow("a hair beyond the maximum") << 200.0001333 << 200;
    QTest::newRow("beyond the maximum") << 247.18 << 200;
    QTest::newRow("beyond the minimum") << -137.7 << -50;
}

void TestNumbers::scrollPosition()
{
    QFETCH(double, value);
    QFETCH(int, position);
    QCOMPARE(steer::scrollPosition(value, -50, 200), position);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
