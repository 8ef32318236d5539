// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// How the boxes write numbers and where the scroll bars stand for a quantity.
#include "fuzz/locales.h"
#include "localtext.h"
#include "qtnumbers.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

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
    void largestDoublesReadBack_data();
    void largestDoublesReadBack();
    void writesAsQLocaleWrites_data() { everyLocale(); }
    void writesAsQLocaleWrites();
    void readsWhatQLocaleReads_data() { everyLocale(); }
    void readsWhatQLocaleReads();
    void fuzzTableHoldsEverySetOfSymbols();

private:
    static void everyLocale();

    const QLocale userLocale_;
};

namespace {

// A spread of values: the boxes' own, exact halves, the edges of the exponent form and of
// the doubles, and `drawn` more from a fixed sequence of bit patterns over every exponent
// and of values of a box's size.
std::vector<double> spreadOfValues(int drawn)
{
    std::vector<double> values;
    auto add = [&](std::initializer_list<double> some) { values.insert(values.end(), some); };
    add({47.1755712, 635 / 25.4, -10 / 25.4, -0.004, 599.8, 638.134231420255}); // the boxes'
    add({0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 25.25, 0.005}); // exact halves, signs of zero
    add({1e14, 1e15, 1e16, 999999999999999.9, 1000000000000005.0, 1e21, 1.23456789012345e20});
    add({1e-4, 1e-5, 9.99995e-5, 1e-7, -2.5e17}); // either side of the exponent form
    add({1.7e308, DBL_MIN, 5e-324, -5e-324});
    std::uint64_t bits = 0x2545F4914F6CDD1Du;
    for (int i = 0; i < drawn; ++i) {
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
        // Two to four decimals.
        values.push_back(double(std::int64_t(bits >> 40) - (1 << 23)) / double(100 << (i % 3)));
    }
    return values;
}

// Every locale Qt knows holds one of the fuzzers' table's sets of symbols (see
// fuzzTableHoldsEverySetOfSymbols): the table's locales get the wide spread, the others a
// narrow one.
std::vector<double> spreadFor(const QLocale& locale)
{
    const bool inTable =
        std::any_of(std::begin(fuzz::kLocales), std::end(fuzz::kLocales),
                    [&](const auto& e) { return QLocale(QString::fromLatin1(e.name)) == locale; });
    return spreadOfValues(inTable ? 150 : 10);
}

// What the boxes showed before the readers and writers were plain C++: QLocale's own text,
// without a minus on a value that shows as zero.
QString qtFixed(const QLocale& locale, double value, int decimals)
{
    const QString text = locale.toString(value, 'f', decimals);
    const QString minus = locale.negativeSign();
    if (text.startsWith(minus)) {
        const QList<uint> points = text.mid(minus.size()).toUcs4();
        const bool zero = std::none_of(points.begin(), points.end(), [](uint c) {
            return QChar::isDigit(c) && QChar::digitValue(c) != 0;
        });
        if (zero)
            return text.mid(minus.size());
    }
    return text;
}

QLocale withoutGrouping(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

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
    const double estimates[] = {599.8,   177,  951.2,  638.134231420255, 1e16, 1.23456789012345e20,
                                -2.5e17, 1e-7, 1.7e308};
    for (double value : estimates) {
        const QString text = numberToText(value);
        QVERIFY2(textToNumber(text) == QString::number(value, 'g', 15).toDouble(),
                 qPrintable(text));
    }
}

void TestNumbers::typedInALocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");
    const std::optional<double> refused;

    // A Latin keyboard's point where the locale's own separator is not ASCII...
    QTest::newRow("ar_EG: Latin point") << "ar_EG"
                                        << "96.4" << std::optional(96.4);
    QTest::newRow("ar_EG: own separator") << "ar_EG"
                                          << "96\u066b4" << std::optional(96.4);
    QTest::newRow("ar_EG: own digits") << "ar_EG"
                                       << "\u0669\u0666\u066b\u0664" << std::optional(96.4);
    QTest::newRow("ar_EG: Latin minus") << "ar_EG"
                                        << "-10.5" << std::optional(-10.5);
    QTest::newRow("fa_IR: Latin point") << "fa_IR"
                                        << "96.4" << std::optional(96.4);
    QTest::newRow("ps_AF: Latin point") << "ps_AF"
                                        << "-0.39" << std::optional(-0.39);
    QTest::newRow("ar_EG: own group separator") << "ar_EG"
                                                << "1\u066c000" << refused;
    QTest::newRow("ar_EG: two points") << "ar_EG"
                                       << "9.6.4" << refused;
    // ...but nowhere the locale's own separator is an ASCII comma or point.
    QTest::newRow("de_DE: point") << "de_DE"
                                  << "96.4" << refused;
    QTest::newRow("de_DE: grouped thousands") << "de_DE"
                                              << "1.234" << refused;
    QTest::newRow("fr_FR: point") << "fr_FR"
                                  << "96.4" << refused;
    QTest::newRow("ar_DZ: point") << "ar_DZ"
                                  << "96.4" << refused;
    QTest::newRow("ar_DZ: own comma") << "ar_DZ"
                                      << "96,4" << std::optional(96.4);
    QTest::newRow("he_IL: point") << "he_IL"
                                  << "96.4" << std::optional(96.4);
    // Direction marks are invisible: a sign with or without one is the same sign.
    QTest::newRow("he_IL: marked minus") << "he_IL"
                                         << "\u200e-0.39" << std::optional(-0.39);
    QTest::newRow("he_IL: bare minus") << "he_IL"
                                       << "-0.39" << std::optional(-0.39);
    QTest::newRow("fa_IR: marked Unicode minus")
        << "fa_IR"
        << "\u200e\u2212\u06f1\u06f0" << std::optional(-10.0);
    // Exponents as the locales write them.
    QTest::newRow("sv_SE: times ten to the") << "sv_SE"
                                             << "1\u00d710^+16" << std::optional(1e16);
    QTest::newRow("ar_EG: own exponent")
        << "ar_EG"
        << "\u0661\u0627\u0633\u061c+\u0661\u0666" << std::optional(1e16);
    QTest::newRow("ar_EG: Latin exponent") << "ar_EG"
                                           << "1e16" << std::optional(1e16);
    QTest::newRow("sv_SE: exponent alone") << "sv_SE"
                                           << "\u00d710^+16" << refused;
    QTest::newRow("ar_EG: letters") << "ar_EG"
                                    << "abc" << refused;
    QTest::newRow("ar_EG: too large") << "ar_EG"
                                      << "1e400" << refused;
    // Digits beyond the 16-bit range, and text that is not UTF-16 (found by fuzzing).
    QTest::newRow("ccp_BD: Chakma digits") << "ccp_BD"
                                           << "\U00011137\U00011138" << std::optional(12.0);
    QTest::newRow("ccp_BD: lone high surrogate and another unit")
        << "ccp_BD" << QString(QChar(0xd803)) + QChar(0xe136) << refused;
    QTest::newRow("ff_Adlm_GN: lone high surrogate and another unit")
        << "ff_Adlm_GN" << QString(QChar(0xd83a)) + QChar(0xe951) << refused;
}

void TestNumbers::typedInALocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(textToNumber(text), value);
}

void TestNumbers::largestDoublesReadBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    // Rounded to the nearest of 15 digits these would pass the largest double; cut to
    // 15 digits, they read back (found by fuzzing).
    for (const char* locale : {"C", "de_DE", "sv_SE", "ar_EG", "fa_IR", "ccp_BD"}) {
        for (double value : {DBL_MAX, -DBL_MAX, 1.7976931348623151e308}) {
            QTest::addRow("%s, %.17g", locale, value) << QString::fromLatin1(locale) << value;
        }
    }
}

void TestNumbers::largestDoublesReadBack()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    const QString text = numberToText(value);
    QCOMPARE(textToNumber(text), std::optional(std::copysign(1.79769313486231e308, value)));
}

void TestNumbers::everyLocale()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale& l :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        QTest::newRow(qPrintable(l.name())) << l;
}

void TestNumbers::writesAsQLocaleWrites()
{
    // The plain writers with the symbols the desktop takes from QLocale write what QLocale
    // itself writes, character for character. The one difference is the fault fixed: 15
    // digits rounded up past the largest double.
    QFETCH(QLocale, locale);
    const QLocale qt = withoutGrouping(locale);
    const NumberSymbols symbols = numberSymbols(locale);
    for (double value : spreadFor(locale)) {
        for (int decimals : {0, 1, 2, 3, 6}) {
            const QString plain = toQString(steer::formatFixed(value, decimals, symbols));
            QCOMPARE(plain, qtFixed(qt, value, decimals));
        }
        const QString plain = toQString(steer::numberToText(value, symbols));
        if (std::fabs(value) < 1.797693134862315e308)
            QCOMPARE(plain, qt.toString(value, 'g', 15));
    }
    QCOMPARE(toQString(steer::numberToText(DBL_MAX, symbols)),
             qt.toString(1.79769313486231e308, 'g', 15));
}

void TestNumbers::readsWhatQLocaleReads()
{
    // Every way QLocale writes a value, in every format and many precisions: the plain
    // reader takes it as QLocale's C locale takes the same number written its own way,
    // and takes whatever QLocale itself reads back, at the same value.
    QFETCH(QLocale, locale);
    const QLocale qt = withoutGrouping(locale);
    const NumberSymbols symbols = numberSymbols(locale);
    const QLocale c = QLocale::c();
    int precision = 0;
    for (double value : spreadFor(locale)) {
        for (char format : {'f', 'e', 'g'}) {
            precision = (precision + 7) % 26; // 0 to 25: past 17 digits, exact halves and beyond
            const QString text = qt.toString(value, format, precision);
            const std::optional<double> plain = steer::textToNumber(toU16String(text), symbols);
            bool ok = false;
            const double inC = c.toDouble(c.toString(value, format, precision), &ok);
            QVERIFY2(plain == (ok && std::isfinite(inC) ? std::optional(inC) : std::nullopt),
                     qPrintable(text));
            const double own = qt.toDouble(text, &ok);
            if (ok && std::isfinite(own))
                QVERIFY2(plain == own, qPrintable(text));
        }
    }
}

void TestNumbers::fuzzTableHoldsEverySetOfSymbols()
{
    // The fuzzers' table (fuzz/locales.h) names a Qt locale for each set of symbols: each
    // entry is that locale's, and every locale's set is in the table.
    auto same = [](const NumberSymbols& a, const NumberSymbols& b) {
        return a.decimal == b.decimal && a.minus == b.minus && a.plus == b.plus
               && a.exponent == b.exponent && a.zero == b.zero;
    };
    for (const fuzz::TableLocale& entry : fuzz::kLocales) {
        const QLocale locale(QString::fromLatin1(entry.name));
        QVERIFY2(same(numberSymbols(locale), entry.symbols), entry.name);
        QVERIFY2(toQString(entry.group) == locale.groupSeparator(), entry.name);
    }
    for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                     QLocale::AnyTerritory)) {
        const NumberSymbols symbols = numberSymbols(l);
        const bool inTable =
            std::any_of(std::begin(fuzz::kLocales), std::end(fuzz::kLocales), [&](const auto& e) {
                return same(e.symbols, symbols) && toQString(e.group) == l.groupSeparator();
            });
        QVERIFY2(inTable, qPrintable(l.name()));
    }
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
