// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace steer {

namespace {

QLocale userLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Right-to-left locales put these invisible marks before a sign (and QLocale writes them),
// but QLocale::toDouble does not take them back.
bool isDirectionMark(QChar c)
{
    return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
}

QString withoutDirectionMarks(QString text)
{
    text.removeIf(isDirectionMark);
    return text;
}

// QLocale reads only a one-character exponent, so the forms that many locales write
// ("1×10^+16", "١اس+١٦") do not read back. This spells the number out again in the C
// locale's terms, symbol by symbol, from the locale's own symbols; a character that is
// not one of them refuses the whole text, so nothing foreign (a group separator, the
// other decimal separator) slips through.
std::optional<double> readSymbolBySymbol(const QString& text, const QLocale& locale)
{
    std::vector<std::pair<QString, QString>> symbols;
    auto add = [&](const QString& local, const char* c) {
        const QString bare = withoutDirectionMarks(local);
        if (!bare.isEmpty())
            symbols.emplace_back(bare, QString::fromLatin1(c));
    };
    add(locale.exponential(), "e");
    add(locale.decimalPoint(), ".");
    add(locale.negativeSign(), "-");
    add(locale.positiveSign(), "+");
    const char32_t zero = locale.zeroDigit().toUcs4().value(0);
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (char32_t d = 0; d < 10; ++d) {
        const char32_t digit = zero + d;
        add(QString::fromUcs4(&digit, 1), kDigits[d]);
        add(QString(QChar(u'0' + d)), kDigits[d]);
    }
    add(QStringLiteral("e"), "e");
    add(QStringLiteral("E"), "e");
    add(QStringLiteral("-"), "-");
    add(QStringLiteral("+"), "+");
    add(QStringLiteral("\u2212"), "-");
    const QString point = locale.decimalPoint();
    if (point.size() != 1 || point.at(0).unicode() >= 0x80)
        add(QStringLiteral("."), ".");
    // The longest symbol first: an exponent such as "×۱۰^" holds digits of its own.
    std::stable_sort(symbols.begin(), symbols.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });

    const QString bare = withoutDirectionMarks(text).trimmed();
    QString spelled;
    for (qsizetype at = 0; at < bare.size();) {
        const auto match = std::find_if(symbols.begin(), symbols.end(), [&](const auto& s) {
            return QStringView(bare).mid(at).startsWith(s.first);
        });
        if (match == symbols.end())
            return std::nullopt;
        spelled += match->second;
        at += match->first.size();
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(spelled, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> textToNumber(const QString& text)
{
    const QLocale locale = userLocale();
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (ok)
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    return readSymbolBySymbol(text, locale);
}

QString formatFixed(double value, int decimals)
{
    const QLocale locale = userLocale();
    QString text = locale.toString(value, 'f', decimals);
    const QString minus = locale.negativeSign();
    if (text.startsWith(minus)) {
        const QString digits = text.mid(minus.size());
        // By code point: some scripts' digits lie beyond the 16-bit range.
        const QList<uint> points = digits.toUcs4();
        const bool zero = std::none_of(points.begin(), points.end(), [](uint c) {
            return QChar::isDigit(c) && QChar::digitValue(c) != 0;
        });
        if (zero)
            return digits;
    }
    return text;
}

QString numberToText(double value)
{
    return userLocale().toString(value, 'g', 15);
}

int scrollPosition(double value, int minimum, int maximum)
{
    if (!(value > minimum))
        return minimum;
    if (!(value < maximum))
        return maximum;
    return static_cast<int>(std::nearbyint(value));
}

} // namespace steer
