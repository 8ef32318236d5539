// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The number and tyre-size text in plain C++ (text/), with the locales' symbols handed in
// as the desktop or the page hands them: what each reader takes and refuses, what each
// writer writes, that everything written reads back in every locale of the fuzzers' table,
// and that reading grows in step with the text. Rows marked "found by fuzzing" are the
// fuzzers' findings.
#include "fuzz/check.h"
#include "fuzz/locales.h"
#include "text/numbers.h"
#include "text/steps.h"
#include "text/tiresize.h"
#include "text/utf.h"

#include <QtTest>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

using namespace steer;

Q_DECLARE_METATYPE(std::u16string)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<std::u32string>)
Q_DECLARE_METATYPE(std::optional<TireSize>)

namespace {

// Looks the name up in the fuzzers' table by a linear scan; an unknown name ends the whole run
// through qFatal instead of returning, so a mistyped locale in a row cannot pass unnoticed.
const fuzz::TableLocale& tableLocale(const QString& name)
{
    for (const fuzz::TableLocale& l : fuzz::kLocales) {
        if (name == QLatin1String(l.name))
            return l;
    }
    qFatal("no locale %s in the table", qPrintable(name));
}

// Returns a reference into the table entry that tableLocale found, so each row hands the readers
// and writers the same symbols the fuzzers use.
const NumberSymbols& symbols(const QString& name)
{
    return tableLocale(name).symbols;
}

QString show(const std::u16string& text)
{
    QString shown;
    for (char16_t c : text)
        shown += c >= 0x20 && c < 0x7F ? QString(QChar(c))
                                       : QStringLiteral("\\u%1").arg(int(c), 4, 16, QChar(u'0'));
    return shown;
}

// Seventeen significant digits tell any two doubles apart, so a mismatch in the last bit still
// shows in the message.
QString show(std::optional<double> value)
{
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("refused");
}

// The value a text written in the locale shows, read by the C++ library's own reader.
std::optional<double> shownValue(const std::u16string& text, const NumberSymbols& locale)
{
    // std::from_chars knows only the C spelling, so the text is first spelled in C from the
    // locale's symbols before the library reads it.
    const std::string c = fuzz::spelledInC(text, locale);
    double value = 0;
    const char* begin = c.data();
    const char* end = begin + c.size();
    // std::from_chars accepts a leading minus but not a plus, so a plus is skipped here and "+120"
    // reads as 120.
    if (!c.empty() && c[0] == '+')
        ++begin;
    // from_chars reads both fixed and exponent forms, rounding to nearest, and reports a value
    // outside the double range as an error, which is refused below.
    const auto [at, error] = std::from_chars(begin, end, value);
    // Characters left after the number also refuse it, so "5x" is not read as 5: the whole text
    // must be a single number.
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// Concatenates part the given number of times; a count of zero or less gives empty text.
std::u16string repeated(std::u16string_view part, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

} // namespace

// QTest runs each slot once per row that its _data slot adds, fetching the row's columns with
// QFETCH.
class TestText : public QObject {
    Q_OBJECT

private slots:
    void codePoints_data();
    void codePoints();
    void utf8_data();
    void utf8();
    void textToNumber_data();
    void textToNumber();
    void formatFixed_data();
    void formatFixed();
    void numberToText_data();
    void numberToText();
    void everyTableLocaleReadsBackWhatItWrites_data();
    void everyTableLocaleReadsBackWhatItWrites();
    void readTireSize_data();
    void readTireSize();
    void readingGrowsInStepWithTheText_data();
    void readingGrowsInStepWithTheText();
    void scrollPosition_data();
    void scrollPosition();
};

// A text that is not well-formed UTF-16 has no code points at all: any lone or misordered
// surrogate refuses the whole text rather than being replaced.
void TestText::codePoints_data()
{
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<std::optional<std::u32string>>("points");
    const std::optional<std::u32string> malformed;
    QTest::newRow("ASCII") << std::u16string(u"12.5") << std::optional<std::u32string>(U"12.5");
    QTest::newRow("Arabic-Indic") << std::u16string(u"\u0661\u066b\u0665")
                                  << std::optional<std::u32string>(U"\u0661\u066b\u0665");
    // U+11137 lies beyond the 16-bit range, so it is two units, high surrogate then low, and a
    // single code point.
    QTest::newRow("Chakma one, a surrogate pair")
        << std::u16string(u"\U00011137") << std::optional<std::u32string>(U"\U00011137");
    QTest::newRow("lone high surrogate at the end") << std::u16string(u"1\xd804") << malformed;
    QTest::newRow("high surrogate before a private-use character")
        << std::u16string(u"\xd803\ue136") << malformed;
    // A direction mark between the two halves breaks the pair, so each half stands alone.
    QTest::newRow("high surrogate before a direction mark")
        << std::u16string(u"\xd804\u200e\xdd37") << malformed;
    QTest::newRow("lone low surrogate") << std::u16string(u"\xdd37") << malformed;
    QTest::newRow("pair the wrong way round") << std::u16string(u"\xdd37\xd804") << malformed;
}

// For well-formed rows, encoding the code points again must give back the original units, so the
// two conversions are inverse on valid text.
void TestText::codePoints()
{
    QFETCH(std::u16string, text);
    QFETCH(std::optional<std::u32string>, points);
    QVERIFY(steer::codePoints(text) == points);
    if (points)
        QVERIFY(toUtf16(*points) == text);
}

void TestText::utf8_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<std::u16string>("utf16");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("ASCII") << QByteArray("120/70-17") << std::u16string(u"120/70-17") << true;
    // One character of each encoded length: U+00D7 takes two bytes, U+2212 three, and U+11137
    // four, which is a surrogate pair in UTF-16.
    QTest::newRow("two, three and four bytes") << QByteArray("\xc3\x97\xe2\x88\x92\xf0\x91\x84\xb7")
                                               << std::u16string(u"\u00d7\u2212\U00011137") << true;
    // The literal is split because "\x802" would be read as a single hex escape swallowing the 2.
    QTest::newRow("stray continuation byte") << QByteArray("1\x80"
                                                           "2")
                                             << std::u16string(u"1\ufffd2") << false;
    QTest::newRow("cut short") << QByteArray("1\xe2\x88") << std::u16string(u"1\ufffd\ufffd")
                               << false;
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << std::u16string(u"\ufffd\ufffd") << false;
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80") << std::u16string(u"\ufffd\ufffd\ufffd") << false;
}

// Reading is checked on every row, writing back only on well-formed rows, since U+FFFD encodes as
// EF BF BD rather than as the bytes it replaced.
void TestText::utf8()
{
    QFETCH(QByteArray, utf8);
    QFETCH(std::u16string, utf16);
    QFETCH(bool, wellFormed);
    QVERIFY(utf8ToUtf16(std::string_view(utf8.constData(), std::size_t(utf8.size()))) == utf16);
    if (wellFormed)
        QCOMPARE(QByteArray::fromStdString(utf16ToUtf8(utf16)), utf8);
    // A lone surrogate has no UTF-8: it is written as U+FFFD.
    QCOMPARE(utf16ToUtf8(u"1\xd804"
                         "2"),
             std::string("1\xef\xbf\xbd"
                         "2"));
}

void TestText::textToNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<std::optional<double>>("value");
    const std::optional<double> refused;
    // Keeps each row on one line; a plain double converts to the optional column, and refused
    // stands for an empty optional.
    auto row = [](const char* name, const char* locale, std::u16string text,
                  std::optional<double> value) {
        QTest::newRow(name) << QString::fromLatin1(locale) << text << value;
    };

    row("plain", "C", u"96.4", 96.4);
    // Blanks at either end are dropped, no-break and narrow no-break spaces included, while a
    // blank inside the number refuses it.
    row("blanks about it", "C", u" \t96.4\u00a0\u202f", 96.4);
    row("signs", "C", u"+120", 120.0);
    row("Unicode minus in any locale", "de_DE", u"\u221250", -50.0);
    row("fraction alone", "C", u".5", 0.5);
    row("separator last", "C", u"5.", 5.0);
    row("exponent", "C", u"1.2e+2", 120.0);
    row("capital exponent and negative power", "de_DE", u"1200E-1", 120.0);
    row("exponent without digits", "C", u"12e", refused);
    row("exponent alone", "C", u"e5", refused);
    row("lone separator", "C", u".", refused);
    row("lone sign", "C", u"-", refused);
    row("two signs", "C", u"--5", refused);
    row("sign apart", "C", u"- 5", refused);
    row("blank inside", "C", u"1 000", refused);
    row("sign after the digits", "C", u"5-", refused);
    row("two separators", "C", u"9.6.4", refused);
    // The library reader accepts these words, but textToNumber refuses them, so only finite values
    // come out of it.
    row("inf", "C", u"inf", refused);
    row("nan", "C", u"nan", refused);
    row("hexadecimal", "C", u"0x10", refused);
    row("other scripts' digits", "C", u"\u0661\u0662\u0660", refused);
    // A long run of leading blanks is skipped in full and does not count against the number.
    row("40000 blanks first", "C", std::u16string(40000, u' ') + u"120", 120.0);

    // The largest and the smallest.
    row("largest double", "C", u"1.7976931348623157e308", DBL_MAX);
    // The text lies above DBL_MAX but short of halfway to the next step beyond it, so rounding to
    // nearest still gives DBL_MAX; one more in the last digit passes the half and is refused
    // instead of becoming infinity.
    row("still rounds to the largest", "C", u"1.7976931348623158e308", DBL_MAX);
    row("beyond the largest", "C", u"1.7976931348623159e308", refused);
    // Rounding DBL_MAX to fifteen digits gives ...232e+308, which lies past that half and reads as
    // no number; the fifteen digits cut short, ...231, read back.
    row("what numberToText wrote for the largest", "C", u"1.79769313486232e+308", refused);
    row("what it writes now", "C", u"1.79769313486231e+308", 1.79769313486231e308);
    row("400 digits", "C", std::u16string(400, u'9'), refused);
    row("1e400", "C", u"1e400", refused);
    // Half the smallest subnormal lies between the two texts below: just above it rounds up to
    // 5e-324, just below it rounds to zero, which counts as refused since the text has nonzero
    // digits.
    row("smallest subnormal", "C", u"5e-324", 5e-324);
    row("just above half the smallest subnormal", "C", u"2.4703282292062328e-324", 5e-324);
    row("below half: no nonzero double", "C", u"2.4703282292062327e-324", refused);
    row("1e-400", "C", u"1e-400", refused);
    // Zero stays zero whatever its exponent and keeps its minus, which the test slot checks
    // through the sign bit.
    row("zero in any spelling", "C", u"-0.000e-999999999999", -0.0);
    row("exponent of a hundred digits", "C", u"1e1" + std::u16string(100, u'0'), refused);
    row("negative exponent of a hundred digits", "C", u"1e-1" + std::u16string(100, u'0'), refused);
    // Leading zeros of an exponent do not count toward its size: a hundred zeros followed by 1 is
    // the exponent 1, giving 10.
    row("exponent led by a hundred zeros", "C", u"1e" + std::u16string(100, u'0') + u"1", 10.0);
    // The digit 1 stands 1001 places after the point and the exponent moves it back by 1001, so
    // the value is exactly 1.
    row("point and exponent far apart", "C", u"0." + std::u16string(1000, u'0') + u"1e1001", 1.0);

    // Exact halves between two doubles go to the even one, unless a digit far beyond the
    // 800 a reader keeps says the value lies above the half.
    row("half, to even below", "C", u"9007199254740993", 9007199254740992.0);
    row("half, to even above", "C", u"9007199254740995", 9007199254740996.0);
    row("half and a trailing zero run", "C", u"9007199254740993." + std::u16string(900, u'0'),
        9007199254740992.0);
    // A nonzero digit after 900 zeros puts the value just above the half, so it rounds up to
    // 2^53+2.
    row("half and a 1 beyond 800 digits", "C",
        u"9007199254740993." + std::u16string(900, u'0') + u"1", 9007199254740994.0);

    // The point of a Latin keyboard where the locale's separator is not ASCII, and only
    // there; group separators nowhere.
    row("ar_EG: Latin point", "ar_EG", u"96.4", 96.4);
    row("ar_EG: own separator and digits", "ar_EG", u"\u0669\u0666\u066b\u0664", 96.4);
    // Arabic-Indic and Latin digits may mix in one number: U+0669 is nine and then 2, giving 92.
    row("ar_EG: digits of both kinds", "ar_EG", u"\u06692", 92.0);
    // The Arabic thousands separator is refused like every group separator, so the text is no
    // number rather than 1000.
    row("ar_EG: group separator", "ar_EG", u"1\u066c000", refused);
    row("de_DE: point", "de_DE", u"96.4", refused);
    row("de_DE: grouped thousands", "de_DE", u"1.234", refused);
    row("fr_FR: narrow no-break space inside", "fr_FR", u"1\u202f000", refused);
    row("wae_CH: apostrophe", "wae_CH", u"1\u2019000", refused);
    row("ff_Adlm_GN: reversed comma", "ff_Adlm_GN", u"1\u2e41000", refused);
    row("en_US: comma", "en_US", u"1,000", refused);

    // Direction marks, wherever they stand.
    row("he_IL: marked minus", "he_IL", u"\u200e-0.39", -0.39);
    row("lrc_IR: marks both sides", "lrc_IR", u"\u200e-\u200e\u06f1\u06f0", -10.0);
    row("fa_IR: marked Unicode minus", "fa_IR", u"\u200e\u2212\u06f1\u06f0", -10.0);
    // In any locale, marks may stand even between the digits, here U+200F and U+061C inside 123.
    row("marks among the digits", "C", u"1\u200f2\u061c3", 123.0);

    // Exponents as the locales write them.
    row("sv_SE: times ten to the", "sv_SE", u"1\u00d710^+16", 1e16);
    // The exponent may carry a Unicode minus and a leading zero: ×10^−03 is 10^-3, and 1,5 times
    // that is 0.0015.
    row("sv_SE: negative power", "sv_SE", u"1,5\u00d710^\u221203", 0.0015);
    row("se_NO: middle dot", "se_NO", u"1\u00b710^2", 100.0);
    row("uk_UA: Cyrillic E", "uk_UA", u"1\u04152", 100.0);
    row("ar_EG: own exponent", "ar_EG", u"\u0661\u0627\u0633\u061c+\u0661\u0666", 1e16);
    // The fa_IR marker holds Persian digits of its own, yet the mantissa stays 1: ۱×۱۰^+۱۶ is
    // 1e16.
    row("fa_IR: exponent holding digits", "fa_IR", u"\u06f1\u00d7\u06f1\u06f0^\u200e+\u06f1\u06f6",
        1e16);
    // A marker with no mantissa before it is refused, just as an exponent with no digits after it
    // is.
    row("sv_SE: exponent without mantissa", "sv_SE", u"\u00d710^+16", refused);

    // Digits beyond the 16-bit range, and text that is not UTF-16 (found by fuzzing).
    row("ccp_BD: Chakma one two", "ccp_BD", u"\U00011137\U00011138", 12.0);
    row("ff_Adlm_GN: Adlam one zero", "ff_Adlm_GN", u"\U0001e951\U0001e950", 10.0);
    // The unit after the high surrogate is no low surrogate, so no digit is formed and the text is
    // refused, not read from either unit.
    row("ccp_BD: high surrogate and a private-use character", "ccp_BD", u"\xd803\ue136", refused);
    row("ff_Adlm_GN: high surrogate and a private-use character", "ff_Adlm_GN", u"\xd83a\ue951",
        refused);
    row("ccp_BD: lone high surrogate", "ccp_BD", u"1\xd804", refused);
    row("ccp_BD: lone low surrogate", "ccp_BD", u"\xdd37", refused);
    row("ccp_BD: direction mark inside a pair", "ccp_BD", u"\xd804\u200e\xdd37", refused);
}

void TestText::textToNumber()
{
    QFETCH(QString, locale);
    QFETCH(std::u16string, text);
    QFETCH(std::optional<double>, value);
    const std::optional<double> read = steer::textToNumber(text, symbols(locale));
    QVERIFY2(read == value,
             qPrintable(QStringLiteral("%1 read as %2").arg(show(text), show(read))));
    // -0.0 == 0.0 holds, so the sign bits are compared separately; *value is reached only after
    // read == value has passed, so both hold a value.
    if (read)
        QCOMPARE(std::signbit(*read), std::signbit(*value));
}

void TestText::formatFixed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<std::u16string>("text");
    auto row = [](const char* name, const char* locale, double value, int decimals,
                  std::u16string text) {
        QTest::newRow(name) << QString::fromLatin1(locale) << value << decimals << text;
    };

    row("whole millimetres", "C", 47.1755712, 0, u"47");
    // The quotient of two inexact doubles lands next to 25 and shows as 25.00 from either side.
    row("inches", "C", 635 / 25.4, 2, u"25.00");
    // en_US writes no group separator, which the reader would refuse.
    row("no grouping", "en_US", 12345.6, 0, u"12346");
    // Exact halves away from zero, as Qt's own numbers have it (printf's "%.2f" writes 0.12).
    row("exact half", "C", 0.125, 2, u"0.13");
    row("exact half, whole", "C", 2.5, 0, u"3");
    row("negative exact half", "C", -2.5, 0, u"-3");
    row("a hair above a half", "C", 0.005, 2, u"0.01");
    // No minus on a value that shows as zero.
    row("negative, shown as 0", "C", -0.4, 0, u"0");
    row("negative, shown as 0.00", "de_DE", -0.004, 2, u"0,00");
    row("negative zero", "C", -0.0, 1, u"0.0");
    // -5e-324 shows as zero at two decimals and so takes no minus, like -0.004.
    row("smallest subnormal", "C", -5e-324, 2, u"0.00");
    // 1e23 is not exact as a double: every digit of the stored value is written out, not a rounded
    // 1e23.
    row("every digit of a large value", "C", 1e23, 0, u"99999999999999991611392");
    // -10/25.4 is about -0.3937, which gives -0.39: an Arabic letter mark, then the minus,
    // Arabic-Indic digits and the Arabic decimal separator.
    row("negative inches, Egyptian", "ar_EG", -10 / 25.4, 2, u"\u061c-\u0660\u066b\u0663\u0669");
    // -72.6231434 rounds to -73, written with a left-to-right mark and a Unicode minus before
    // Persian digits.
    row("Persian", "fa_IR", -72.6231434, 0, u"\u200e\u2212\u06f7\u06f3");
    // 25.25 is exact in binary, so this is a true tie, which goes away from zero to 25.3, in
    // digits of two units each.
    row("Chakma, beyond 16 bits", "ccp_BD", 25.25, 1, u"\U00011138\U0001113b.\U00011139");
    row("Adlam, beyond 16 bits", "ff_Adlm_GN", -0.39, 1, u"-\U0001e950.\U0001e954");
    // Infinity and NaN are written as words, -inf with sv_SE's Unicode minus; the reader refuses
    // these words, so they never read back.
    row("infinity", "sv_SE", -INFINITY, 1, u"\u2212inf");
    row("not a number", "C", NAN, 1, u"nan");
}

void TestText::formatFixed()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(std::u16string, text);
    const std::u16string written = steer::formatFixed(value, decimals, symbols(locale));
    QVERIFY2(written == text, qPrintable(show(written)));
}

// Fifteen significant digits with trailing zeros dropped: plain notation for exponents from -4 to
// 14, the exponent form otherwise, with a sign and at least two exponent digits, as 1e+15 and
// 1e-05 show.
void TestText::numberToText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::u16string>("text");
    auto row = [](const char* name, const char* locale, double value, std::u16string text) {
        QTest::newRow(name) << QString::fromLatin1(locale) << value << text;
    };

    row("estimate", "C", 599.8, u"599.8");
    row("fifteen digits", "C", 638.134231420255, u"638.134231420255");
    // Sixteen digits cut to fifteen leave a tie, which rounds up to 1.00000000000001, and at 1e15
    // or more the exponent form is used.
    row("sixteen digits, an exact half", "C", 1000000000000005.0, u"1.00000000000001e+15");
    row("largest without exponent", "C", 1e14, u"100000000000000");
    row("exponent from 1e15", "C", 1e15, u"1e+15");
    // Rounding to fifteen digits can carry into the next power of ten, so the form is chosen after
    // rounding: 999999999999999.9 becomes 1e+15.
    row("rounds up into the exponent form", "C", 999999999999999.9, u"1e+15");
    row("smallest without exponent", "C", 1e-4, u"0.0001");
    row("exponent below 1e-4", "C", 1e-5, u"1e-05");
    // en_US writes a capital E where C writes a lower-case e.
    row("negative", "en_US", -2.5e17, u"-2.5E+17");
    row("zero", "C", 0.0, u"0");
    row("negative zero", "C", -0.0, u"0");
    // The smallest subnormal gets fifteen digits of its exact value, not the 5e-324 the reader
    // accepts.
    row("smallest subnormal", "C", 5e-324, u"4.94065645841247e-324");
    // Rounded to the nearest, the largest doubles would be written beyond the largest
    // double, text that reads as no number (found by fuzzing): cut to 15 digits instead.
    row("largest double", "C", DBL_MAX, u"1.79769313486231e+308");
    row("largest double, negative", "de_DE", -DBL_MAX, u"-1,79769313486231E+308");
    row("first double rounding past the largest", "C", 1.7976931348623151e308,
        u"1.79769313486231e+308");
    row("last double rounding to nearest", "C", 1.7976931348623149e308, u"1.79769313486231e+308");
    // Well below the largest, rounding is to nearest as elsewhere: ...230|49 becomes ...230, and
    // the trailing zero is dropped.
    row("below, rounded up as ever", "C", 1.7976931348623049e308, u"1.7976931348623e+308");
    row("sv_SE: times ten to the", "sv_SE", 1.40000000000004e16, u"1,40000000000004\u00d710^+16");
    row("sv_SE: negative power", "sv_SE", 1e-5, u"1\u00d710^\u221205");
    // ar_DZ puts a left-to-right mark between the E and the exponent's sign.
    row("ar_DZ: marked exponent sign", "ar_DZ", 1.40000000000004e16, u"1,40000000000004E\u200e+16");
    row("ar_EG: own exponent", "ar_EG", 1e16, u"\u0661\u0627\u0633\u061c+\u0661\u0666");
    row("lrc_IR: marks both sides", "lrc_IR", -2.5e17,
        u"\u200e-\u200e\u06f2\u066b\u06f5\u00d7\u06f1\u06f0^\u200e+\u200e\u06f1\u06f7");
    // Two digits of exponent as QLocale counts them, in UTF-16 units: one Chakma digit is two.
    row("ccp_BD: one-digit exponent", "ccp_BD", 1e-5, u"\U00011137E-\U0001113b");
    // 1e21 needs two Adlam digits for its exponent 21, while 1e-5 gets one Chakma digit because
    // that digit alone already fills two units.
    row("ff_Adlm_GN: two-digit exponent", "ff_Adlm_GN", 1e21, u"\U0001e951E+\U0001e952\U0001e951");
    row("infinity", "C", INFINITY, u"inf");
}

void TestText::numberToText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(std::u16string, text);
    const std::u16string written = steer::numberToText(value, symbols(locale));
    QVERIFY2(written == text, qPrintable(show(written)));
}

void TestText::everyTableLocaleReadsBackWhatItWrites_data()
{
    QTest::addColumn<QString>("locale");
    for (const fuzz::TableLocale& l : fuzz::kLocales)
        QTest::newRow(l.name) << QString::fromLatin1(l.name);
}

// Every written text must be accepted by the library reader, and textToNumber must read it to the
// same double; numberToText's text must also come within 1e-14 of the value, relative to its size.
void TestText::everyTableLocaleReadsBackWhatItWrites()
{
    QFETCH(QString, locale);
    const NumberSymbols& s = symbols(locale);
    // Fixed values cover ties, negative zero, subnormals, DBL_MIN and the doubles near DBL_MAX.
    std::vector<double> values = {
        0.0,  -0.0,  0.125,  -2.5,    -0.004,     47.1755712, 635 / 25.4,
        1e15, 1e-5,  5e-324, DBL_MIN, DBL_MAX,    -DBL_MAX,   1.7976931348623151e308,
        1e16, 1e300, 1e-300, 599.8,   -72.6231434};
    // A spread over every exponent: bit patterns of a fixed sequence.
    std::uint64_t bits = 0x9E3779B97F4A7C15u;
    // Draws 64-bit patterns until there are 400 values, keeping only the finite ones: NaN and
    // infinity are written as words that never read back.
    while (values.size() < 400) {
        // A linear congruential step on an unsigned value, which wraps modulo 2^64, so the
        // sequence is the same on every run.
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        double v = 0;
        // memcpy takes the bits over as a double without breaking the aliasing rules that a
        // pointer cast would break.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    for (double value : values) {
        // formatFixed's text is checked only for reading back, not for closeness: at up to two
        // decimals a tiny value shows as zero.
        for (int decimals : {0, 1, 2}) {
            const std::u16string text = steer::formatFixed(value, decimals, s);
            const std::optional<double> shown = shownValue(text, s);
            // The library reader must accept the text first, or the comparison below would pass
            // with both readers refusing.
            QVERIFY2(shown, qPrintable(show(text)));
            QVERIFY2(steer::textToNumber(text, s) == shown, qPrintable(show(text)));
        }
        const std::u16string text = steer::numberToText(value, s);
        const std::optional<double> shown = shownValue(text, s);
        QVERIFY2(shown, qPrintable(show(text)));
        QVERIFY2(steer::textToNumber(text, s) == shown, qPrintable(show(text)));
        // For 0.0 and -0.0 the bound is zero, so zero must come back exactly.
        QVERIFY2(std::fabs(*shown - value) <= std::fabs(value) * 1e-14, qPrintable(show(text)));
    }
}

// Width, slash, ratio, an optional construction code, then the rim; blanks around the parts and
// marks after the size are allowed, and anything else refuses the whole text.
void TestText::readTireSize_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<std::optional<TireSize>>("size");
    const std::optional<TireSize> refused;
    auto row = [](const char* name, const char* locale, std::u16string text,
                  std::optional<TireSize> size) {
        QTest::newRow(name) << QString::fromLatin1(locale) << text << size;
    };
    // Width 120, ratio 70 and rim 17, shared by every row that spells 120/70 17.
    const TireSize size12070{120, 70, 17};

    row("dash", "en_US", u"120/70-17", size12070);
    row("ZR", "en_US", u"120/70ZR17", size12070);
    row("R after a blank", "en_US", u"120/70 R17", size12070);
    row("ZR between blanks", "en_US", u"180/55 ZR 17", TireSize{180, 55, 17});
    row("bias-belted", "en_US", u"130/90B16", TireSize{130, 90, 16});
    row("diagonal", "en_US", u"130/90D16", TireSize{130, 90, 16});
    // A speed letter before R and a bracketed load and speed code are taken as marks and do not
    // change the size.
    row("older speed code", "en_US", u"120/70 VR17 (73W)", size12070);
    row("RR", "en_US", u"120/70RR17", size12070);
    row("blanks alone", "en_US", u"120/70 17", size12070);
    row("blanks everywhere", "en_US", u" 120 / 70 - 17 ", size12070);
    row("motorcycle mark", "en_US", u"130/90-16 M/C", TireSize{130, 90, 16});
    row("load, speed and TL, lower case", "en_US", u" 120/70zr17 (58W) TL ", size12070);
    row("TL/TT and REINF", "en_US", u"120/70-17 TL/TT REINF", size12070);
    row("no-break space before a mark", "en_US", u"120/70-17\u00a058W", size12070);
    row("half-open brackets", "en_US", u"120/70-17 (58W 58W)", size12070);
    // Zero width reads: the reader checks the text's shape, not whether the size is plausible.
    row("zero width is still a size", "en_US", u"0/70-17", TireSize{0, 70, 17});
    // The rim may have a fraction, written with the locale's decimal separator.
    row("de_DE: fractional rim", "de_DE", u"110/80-16,5", TireSize{110, 80, 16.5});
    row("ar_EG: own digits", "ar_EG", u"\u0661\u0662\u0660/\u0667\u0660-\u0661\u0667", size12070);
    row("ar_EG: own separator", "ar_EG", u"120/70-16\u066b5", TireSize{120, 70, 16.5});
    row("fa_IR: Persian digits", "fa_IR", u"\u06f1\u06f2\u06f0/\u06f7\u06f0-\u06f1\u06f7",
        size12070);
    row("ccp_BD: digits beyond 16 bits", "ccp_BD",
        u"\U00011137\U00011138\U00011136/\U0001113d\U00011136-\U00011137\U0001113d", size12070);
    row("he_IL: direction marks", "he_IL", u"\u200e120/70\u200e-17", size12070);

    row("no rim", "en_US", u"120/70", refused);
    // With no dash, R or blank between them, ratio and rim run together into the figure 7017, and
    // the text is refused.
    row("ratio and rim run together", "en_US", u"120/7017", refused);
    row("words after it", "en_US", u"120/70-17 please", refused);
    row("inch size", "en_US", u"3.00-18", refused);
    row("de_DE: point", "de_DE", u"110/80-16.5", refused);
    row("en_US: group separator", "en_US", u"1,200/70-17", refused);
    // A figure may carry no sign, though textToNumber accepts one.
    row("negative width", "en_US", u"-120/70-17", refused);
    row("negative ratio", "en_US", u"120/-70-17", refused);
    row("unknown construction code", "en_US", u"120/70X17", refused);
    row("two construction codes", "en_US", u"120/70B R17", refused);
    // A load index of four digits is refused, while two, as in 58W, are taken.
    row("four-digit load index", "en_US", u"120/70-17 1234W", refused);
    row("three letters", "en_US", u"120/70-17 (58WWW)", refused);
    row("mark run on", "en_US", u"120/70-17 M/CX", refused);
    row("mark without a blank", "en_US", u"120/70-17M/C", refused);
    // Tyre figures take no exponent, though a number does.
    row("exponent in a figure", "en_US", u"1e2/70-17", refused);
    row("lone surrogate", "ccp_BD", u"120/70-1\xd804", refused);
}

// Each field is compared with QCOMPARE so that a mismatch prints both values; the fields are read
// only when both hold a size, since has_value was compared first.
void TestText::readTireSize()
{
    QFETCH(QString, locale);
    QFETCH(std::u16string, text);
    QFETCH(std::optional<TireSize>, size);
    const std::optional<TireSize> read = steer::readTireSize(text, symbols(locale));
    QCOMPARE(read.has_value(), size.has_value());
    if (size) {
        QCOMPARE(read->width, size->width);
        QCOMPARE(read->ratio, size->ratio);
        QCOMPARE(read->rim, size->rim);
    }
}

void TestText::readingGrowsInStepWithTheText_data()
{
    // Each row builds a text of about n code units; the reader's steps at 4 KB must stay
    // within six times those at 1 KB (a reader that reads anything twice per character
    // takes sixteen), and below a few steps a unit plus a bounded conversion per figure.
    QTest::addColumn<std::function<std::u16string(int)>>("text");
    // True sends the text to readTireSize, false to textToNumber.
    QTest::addColumn<bool>("tyre");
    using Make = std::function<std::u16string(int)>;
    QTest::newRow("number: long mantissa")
        << Make([](int n) { return u"1." + std::u16string(n, u'3') + u"e-5"; }) << false;
    QTest::newRow("number: long exponent")
        << Make([](int n) { return u"1e-" + std::u16string(n, u'0') + u"5"; }) << false;
    // Blanks after a number, then junk: the junk comes only at the end, after the whole run of
    // blanks.
    QTest::newRow("number: blanks, then junk")
        << Make([](int n) { return u"1" + std::u16string(n, u' ') + u"x"; }) << false;
    QTest::newRow("number: direction marks")
        << Make([](int n) { return repeated(u"\u200e1", n / 2); }) << false;
    // Each five-unit piece starts the multi-unit exponent marker of sv_SE again.
    QTest::newRow("number: a multi-character exponent over and over")
        << Make([](int n) { return repeated(u"1\u00d710^", n / 5); }) << false;
    QTest::newRow("tyre: a long figure")
        << Make([](int n) { return u"1." + std::u16string(n, u'9') + u"/70-17"; }) << true;
    QTest::newRow("tyre: many marks")
        << Make([](int n) { return u"120/70-17" + repeated(u" (58W)", n / 6); }) << true;
    QTest::newRow("tyre: blanks, then junk")
        << Make([](int n) { return u"120/70-17" + std::u16string(n, u' ') + u"x"; }) << true;
    // Half of n copies of "1/" give a slash every two units.
    QTest::newRow("tyre: slashes") << Make([](int n) { return repeated(u"1/", n / 2); }) << true;
    // Figures made of separators, 1,1,... then 7.7.... around the slash, each about half the text
    // long.
    QTest::newRow("tyre: figures of separators") << Make([](int n) {
        return repeated(u"1,", n / 4) + u"/" + repeated(u"7.", n / 4) + u"-17";
    }) << true;
}

void TestText::readingGrowsInStepWithTheText()
{
    QFETCH(std::function<std::u16string(int)>, text);
    QFETCH(bool, tyre);
    // sv_SE is used for its multi-unit exponent marker ×10^.
    const NumberSymbols& s = symbols(QStringLiteral("sv_SE"));
    auto steps = [&](int n) {
        const std::u16string t = text(n);
        // Reset so that counted holds only the steps of this one call.
        detail::readerSteps = 0;
        if (tyre)
            steer::readTireSize(t, s);
        else
            steer::textToNumber(t, s);
        const std::uint64_t counted = detail::readerSteps;
        // As the tyre fuzzer holds it: a few steps a unit, a bounded conversion a figure.
        [&] {
            // The +1 keeps the bound positive on empty text; at n = 4096 it allows 16 × 4097 +
            // 150000 = 215552 steps.
            QVERIFY2(counted <= 16 * (t.size() + 1) + 3 * 50'000,
                     qPrintable(QString::number(counted)));
        }();
        return counted;
    };
    const std::uint64_t small = steps(1024);
    const std::uint64_t large = steps(4096);
    // Makes sure the 1 KB text really exercises the reader, so the ratio below is not taken
    // between tiny counts.
    QVERIFY(small > 1000);
    // Four times the text may take at most six times the steps: a reader that grows in step takes
    // about four times as many.
    QVERIFY2(large <= 6 * small,
             qPrintable(QStringLiteral("%1 steps at 1 KB, %2 at 4 KB").arg(small).arg(large)));
}

// Values round to the nearest whole number, ties to even, and are then held within -50 to 200; NaN
// gives the minimum.
void TestText::scrollPosition_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("nearest") << 47.1755712 << 47;
    QTest::newRow("24.5 to the even 24") << 24.5 << 24;
    QTest::newRow("-12.5 to the even -12") << -12.5 << -12;
    QTest::newRow("beyond the maximum") << 247.18 << 200;
    QTest::newRow("beyond the minimum") << -137.7 << -50;
    QTest::newRow("not a number: the minimum") << double(NAN) << -50;
}

void TestText::scrollPosition()
{
    QFETCH(double, value);
    QFETCH(int, position);
    QCOMPARE(steer::scrollPosition(value, -50, 200), position);
}

// QTEST_APPLESS_MAIN runs the slots without a QApplication.
QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
