// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "qtnumbers.h"

namespace steer {

NumberSymbols numberSymbols(const QLocale& locale)
{
    NumberSymbols symbols;
    symbols.decimal = toU16String(locale.decimalPoint());
    symbols.minus = toU16String(locale.negativeSign());
    symbols.plus = toU16String(locale.positiveSign());
    symbols.exponent = toU16String(locale.exponential());
    // By code point: some scripts' digits lie beyond the 16-bit range (Chakma, Adlam).
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    // A zero digit other than one code point falls back to the ASCII zero.
    symbols.zero = zero.size() == 1 ? char32_t(zero.first()) : U'0';
    return symbols;
}

// Copies the UTF-16 code units as they are: a surrogate pair stays two units, and size() counts
// units, not characters.
std::u16string toU16String(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          std::size_t(text.size()));
}

// QChar and char16_t are both one UTF-16 unit, so the view's units become the string's unchanged.
QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

// QLocale() is read on each call, so a changed default locale applies to the next call.
std::optional<double> textToNumber(const QString& text)
{
    return textToNumber(toU16String(text), numberSymbols());
}

QString formatFixed(double value, int decimals)
{
    return toQString(formatFixed(value, decimals, numberSymbols()));
}

QString numberToText(double value)
{
    return toQString(numberToText(value, numberSymbols()));
}

} // namespace steer
