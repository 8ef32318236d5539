// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// How the boxes write numbers and where the scroll bars stand for a quantity.
#include "localtext.h"
#include "numbers.h"

#include <QtTest>

#include <optional>

using namespace steer;

Q_DECLARE_METATYPE(std::optional<double>)

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(userLocale_); }
    void cleanupTestCase() { QLocale::setDefault(userLocale_); }

    void formatFixed_data();
    void formatFixed();
    void scrollPosition_data();
    void scrollPosition();
    void everyLocaleReadsBackWhatItWrites_data();
    void everyLocaleReadsBackWhatItWrites();
    void typedInALocale_data();
    void typedInALocale();

private:
    const QLocale userLocale_;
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

void TestNumbers::everyLocaleReadsBackWhatItWrites_data()
{
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(all.size() > 300);
    for (const QLocale& l : all)
        QTest::newRow(qPrintable(l.name())) << l;
}

void TestNumbers::everyLocaleReadsBackWhatItWrites()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);

    // What the boxes show: negative, zero and positive, at 0, 1 and 2 decimals.
    const double shown[] = {-72.6231434, -10 / 25.4, -0.004, 0.0, 0.4, 47.1755712, 25.25, 1016.0};
    for (double value : shown) {
        for (int decimals : {0, 1, 2}) {
            const QString text = steer::formatFixed(value, decimals);
            const double expected = QString::number(value, 'f', decimals).toDouble();
            QVERIFY2(textToNumber(text) == expected, qPrintable(text));
        }
    }
    // What the tyre window hands over, the exponent form included.
    const double estimates[] = {599.8, 177, 951.2, 638.134231420255, 1e16, 1.23456789012345e20,
                                -2.5e17, 1e-7, 1.7e308};
    for (double value : estimates) {
        const QString text = numberToText(value);
        QVERIFY2(textToNumber(text) == QString::number(value, 'g', 15).toDouble(), qPrintable(text));
    }
}

void TestNumbers::typedInALocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");
    const std::optional<double> refused;

    // A Latin keyboard's point where the locale's own separator is not ASCII...
    QTest::newRow("ar_EG: Latin point") << "ar_EG" << "96.4" << std::optional(96.4);
    QTest::newRow("ar_EG: own separator") << "ar_EG" << "96\u066b4" << std::optional(96.4);
    QTest::newRow("ar_EG: own digits") << "ar_EG" << "\u0669\u0666\u066b\u0664" << std::optional(96.4);
    QTest::newRow("ar_EG: Latin minus") << "ar_EG" << "-10.5" << std::optional(-10.5);
    QTest::newRow("fa_IR: Latin point") << "fa_IR" << "96.4" << std::optional(96.4);
    QTest::newRow("ps_AF: Latin point") << "ps_AF" << "-0.39" << std::optional(-0.39);
    QTest::newRow("ar_EG: own group separator") << "ar_EG" << "1\u066c000" << refused;
    QTest::newRow("ar_EG: two points") << "ar_EG" << "9.6.4" << refused;
    // ...but nowhere the locale's own separator is an ASCII comma or point.
    QTest::newRow("de_DE: point") << "de_DE" << "96.4" << refused;
    QTest::newRow("de_DE: grouped thousands") << "de_DE" << "1.234" << refused;
    QTest::newRow("fr_FR: point") << "fr_FR" << "96.4" << refused;
    QTest::newRow("ar_DZ: point") << "ar_DZ" << "96.4" << refused;
    QTest::newRow("ar_DZ: own comma") << "ar_DZ" << "96,4" << std::optional(96.4);
    QTest::newRow("he_IL: point") << "he_IL" << "96.4" << std::optional(96.4);
    // Direction marks are invisible: a sign with or without one is the same sign.
    QTest::newRow("he_IL: marked minus") << "he_IL" << "\u200e-0.39" << std::optional(-0.39);
    QTest::newRow("he_IL: bare minus") << "he_IL" << "-0.39" << std::optional(-0.39);
    QTest::newRow("fa_IR: marked Unicode minus") << "fa_IR" << "\u200e\u2212\u06f1\u06f0" << std::optional(-10.0);
    // Exponents as the locales write them.
    QTest::newRow("sv_SE: times ten to the") << "sv_SE" << "1\u00d710^+16" << std::optional(1e16);
    QTest::newRow("ar_EG: own exponent") << "ar_EG" << "\u0661\u0627\u0633\u061c+\u0661\u0666" << std::optional(1e16);
    QTest::newRow("ar_EG: Latin exponent") << "ar_EG" << "1e16" << std::optional(1e16);
    QTest::newRow("sv_SE: exponent alone") << "sv_SE" << "\u00d710^+16" << refused;
    QTest::newRow("ar_EG: letters") << "ar_EG" << "abc" << refused;
    QTest::newRow("ar_EG: too large") << "ar_EG" << "1e400" << refused;
}

void TestNumbers::typedInALocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(textToNumber(text), value);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
