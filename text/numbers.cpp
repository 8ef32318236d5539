// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "numbers.h"

#include "characters.h"
#include "decimal.h"
#include "steps.h"
#include "utf.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace steer {

namespace detail {

// Direction marks are dropped wherever they stand, so a sign or digit set between marks reads as
// if the marks were absent. One step is counted per code point looked at, kept or not.
std::u32string withoutMarks(std::u32string_view text)
{
    std::u32string bare;
    bare.reserve(text.size());
    for (char32_t c : text) {
        if (!isDirectionMark(c))
            bare += c;
    }
    countSteps(text.size());
    return bare;
}

std::u32string bareSymbol(std::u16string_view symbol)
{
    // Ill-formed UTF-16 in a locale symbol yields an empty string, which symbolsOf then leaves
    // out, so such a symbol never matches.
    const std::optional<std::u32string> points = codePoints(symbol);
    return points ? withoutMarks(*points) : std::u32string();
}

} // namespace detail

namespace {

using detail::Decimal;

enum class Kind { Digit, Point, Minus, Plus, Exponent };

struct Symbol {
    std::u32string text;
    Kind kind;
};

// What the reader takes, longest first: an exponent such as "×۱۰^" holds digits of its own.
std::vector<Symbol> symbolsOf(const NumberSymbols& locale)
{
    std::vector<Symbol> symbols;
    // An empty text is left out because it would match at every position and advance the reader by
    // nothing.
    auto add = [&](std::u32string text, Kind kind) {
        if (!text.empty())
            symbols.push_back({std::move(text), kind});
    };
    add(detail::bareSymbol(locale.exponent), Kind::Exponent);
    add(detail::bareSymbol(locale.decimal), Kind::Point);
    add(detail::bareSymbol(locale.minus), Kind::Minus);
    add(detail::bareSymbol(locale.plus), Kind::Plus);
    // The built-in symbols follow the locale's own. Because stable_sort keeps this order among
    // texts of equal length, a locale symbol is tried before a built-in one of the same length.
    add(U"e", Kind::Exponent);
    add(U"E", Kind::Exponent);
    add(U"-", Kind::Minus);
    add(U"\u2212", Kind::Minus);
    add(U"+", Kind::Plus);
    // A Latin keyboard's point where the locale's own separator is not ASCII; where it is
    // a comma, a point groups digits (1.234 is no "one and a bit" in German).
    if (locale.decimal.size() != 1 || locale.decimal[0] >= 0x80)
        add(U".", Kind::Point);
    // Lengths are counted in code points, so a four-code-point exponent such as "×۱۰^" is tried
    // before its own digits could be read one by one.
    std::stable_sort(symbols.begin(), symbols.end(), [](const Symbol& a, const Symbol& b) {
        return a.text.size() > b.text.size();
    });
    return symbols;
}

// The grammar: [sign] (digits [point [digits]] | point digits) [exponent [sign] digits].
enum class State {
    Start,
    Signed,
    Whole,
    // A point with no digit before it is not accepting until a fraction digit follows, so "." and
    // "-." are not numbers.
    LonePoint,
    Fraction,
    Exponent,
    ExponentSigned,
    ExponentDigits
};

// "5." is accepted because the point moves Whole to Fraction. An empty text stays in Start and is
// rejected.
bool accepting(State s)
{
    return s == State::Whole || s == State::Fraction || s == State::ExponentDigits;
}

// The digits of a number at or above 1e309 or whose exponent is this large are not
// finite, whatever else they say.
constexpr long long kExponentCeiling = 1'000'000'000'000'000;

std::optional<double> readNumber(std::u32string_view text, const NumberSymbols& locale)
{
    const std::vector<Symbol> symbols = symbolsOf(locale);
    Decimal digits;
    bool negative = false;
    bool negativeExponent = false;
    long long exponent = 0;
    State state = State::Start;

    for (std::size_t at = 0; at < text.size();) {
        detail::countSteps(1);
        Kind kind = Kind::Digit;
        // Each character is first read as a locale digit. Symbols are searched when it is no
        // digit, or when the longest symbol (front, since sorted longest first) spans several code
        // points and so might begin with a digit. The built-ins are always present, so front()
        // exists.
        int digit = detail::digitValue(text[at], locale.zero);
        std::size_t length = 1;
        if (digit < 0 || symbols.front().text.size() > 1) {
            const auto match = std::find_if(symbols.begin(), symbols.end(), [&](const Symbol& s) {
                return text.substr(at, s.text.size()) == s.text;
            });
            if (match != symbols.end()) {
                kind = match->kind;
                length = match->text.size();
            } else if (digit < 0) {
                return std::nullopt;
            }
        }
        at += length;

        switch (kind) {
        case Kind::Digit:
            switch (state) {
            case State::Start:
            case State::Signed:
            case State::Whole:
                digits.appendDigit(digit, false);
                state = State::Whole;
                break;
            case State::LonePoint:
            case State::Fraction:
                digits.appendDigit(digit, true);
                state = State::Fraction;
                break;
            case State::Exponent:
            case State::ExponentSigned:
            case State::ExponentDigits:
                // The clamp keeps exponent * 10 + digit far inside long long however many exponent
                // digits follow: 10^15 * 10 + 9 stays near 10^16.
                exponent = std::min(exponent * 10 + digit, kExponentCeiling);
                state = State::ExponentDigits;
                break;
            }
            break;
        case Kind::Point:
            // A second point, as in "1.2.3", or a point inside the exponent, as in "1e5.0", is
            // rejected.
            if (state == State::Start || state == State::Signed)
                state = State::LonePoint;
            else if (state == State::Whole)
                state = State::Fraction;
            else
                return std::nullopt;
            break;
        case Kind::Minus:
        case Kind::Plus:
            // A sign is taken only first or right after the exponent symbol, so "--1" and "1-" are
            // rejected. A plus resets nothing that was set.
            if (state == State::Start) {
                negative = kind == Kind::Minus;
                state = State::Signed;
            } else if (state == State::Exponent) {
                negativeExponent = kind == Kind::Minus;
                state = State::ExponentSigned;
            } else {
                return std::nullopt;
            }
            break;
        case Kind::Exponent:
            // The exponent needs mantissa digits before it: "e5" and ".e5" are rejected, while
            // "5.e3" is accepted.
            if (state != State::Whole && state != State::Fraction)
                return std::nullopt;
            state = State::Exponent;
            break;
        }
    }
    // Texts ending early, such as "1e", "-" or "2e+", are rejected here.
    if (!accepting(state))
        return std::nullopt;

    // The exponent is applied once, after all digits are read. For "12.5e-1" the digits are 0.125
    // × 10^2; scaling by -1 gives 0.125 × 10^1, which is 1.25.
    digits.scaleByPowerOfTen(negativeExponent ? -exponent : exponent);
    const double magnitude = digits.toDouble();
    // Too large for a double, or too small to be told from zero: not a number here.
    if (!std::isfinite(magnitude) || (magnitude == 0 && !digits.isZero()))
        return std::nullopt;
    // The sign is applied to the converted magnitude, and negating a zero magnitude gives -0.0.
    return negative ? -magnitude : magnitude;
}

// ---- Writing ------------------------------------------------------------------------

// The significant digits numberToText writes.
constexpr int kSignificant = 15;
// Plain digits from 1e-4, the exponent form from 1e15.
constexpr int kLowestPlainPoint = -3;

// Writes digits in the locale's own digit characters, zero-filling positions outside the
// significant digits. formatFixed relies on this to pad decimals, and numberToText to write
// place-holding zeros.
class Writer {
public:
    Writer(const Decimal& digits, const NumberSymbols& locale)
        : digits_(digits)
        , locale_(locale)
    {
    }

    void symbol(const std::u16string& s) { text_ += s; }
    void digit(int d) { appendUtf16(text_, locale_.zero + static_cast<char32_t>(d)); }
    // The digit at `index` of the significant digits; zero before and after them.
    void digitAt(int index)
    {
        // An index below zero stands between the point and the first significant digit. For
        // 0.0012, held as 0.12 × 10^-2, indices -2 and -1 write "00".
        digit(index >= 0 && index < digits_.count() ? digits_.digit(index) : 0);
    }
    void digits(int from, int to)
    {
        for (int i = from; i < to; ++i)
            digitAt(i);
    }
    std::u16string& text() { return text_; }

private:
    const Decimal& digits_;
    const NumberSymbols& locale_;
    std::u16string text_;
};

std::u16string special(double value, const NumberSymbols& locale)
{
    if (std::isnan(value))
        return u"nan";
    // NaN is written without a sign. Only negative infinity takes the locale's minus.
    return value < 0 ? locale.minus + u"inf" : std::u16string(u"inf");
}

const Decimal& largestDouble()
{
    // DBL_MAX is expanded to its exact digits once, on the first call, and kept for every later
    // comparison.
    static const Decimal largest = Decimal::exactly(DBL_MAX);
    return largest;
}

} // namespace

std::optional<double> textToNumber(std::u16string_view text, const NumberSymbols& locale)
{
    const std::optional<std::u32string> points = codePoints(text);
    if (!points)
        return std::nullopt;
    // Marks are removed before blanks are trimmed, so a mark among leading or trailing blanks does
    // not stop the trim. Blanks inside the number are left for the reader to judge.
    const std::u32string bare = detail::withoutMarks(*points);
    std::size_t begin = 0;
    std::size_t end = bare.size();
    while (begin < end && detail::isBlank(bare[begin]))
        ++begin;
    while (end > begin && detail::isBlank(bare[end - 1]))
        --end;
    detail::countSteps(bare.size());
    return readNumber(std::u32string_view(bare).substr(begin, end - begin), locale);
}

std::u16string formatFixed(double value, int decimals, const NumberSymbols& locale)
{
    if (!std::isfinite(value))
        return special(value, locale);
    if (decimals < 0)
        decimals = 6; // as printf and QLocale take a negative precision
    Decimal shown = Decimal::exactly(value);
    // Keeping point + decimals significant digits cuts at the wanted decimal place. For 0.125 with
    // two decimals, point is 0, keep is 2, and the digits become "13", giving "0.13".
    shown.roundHalfUp(shown.point() + decimals);

    Writer w(shown, locale);
    // A value with no digits left, such as -0.0, shows without a minus.
    if (std::signbit(value) && shown.count() > 0)
        w.symbol(locale.minus);
    // The whole part fills with zeros past the significant digits: 1200, held as 0.12 × 10^4,
    // writes "1200".
    if (shown.point() > 0)
        w.digits(0, shown.point());
    else
        w.digit(0);
    if (decimals > 0) {
        w.symbol(locale.decimal);
        w.digits(shown.point(), shown.point() + decimals);
    }
    return std::move(w.text());
}

std::u16string numberToText(double value, const NumberSymbols& locale)
{
    if (!std::isfinite(value))
        return special(value, locale);
    const Decimal exact = Decimal::exactly(value);
    Decimal shown = exact;
    // DBL_MAX rounded to 15 digits is 1.79769313486232e308, above DBL_MAX itself, so it falls back
    // to the truncated 1.79769313486231e308.
    shown.roundHalfUp(kSignificant);
    // Rounded up past the largest double, the text would read back as infinite.
    if (compare(shown, largestDouble()) > 0) {
        shown = exact;
        shown.truncate(kSignificant);
    }

    Writer w(shown, locale);
    // A zero of either sign has no digits and shows as a plain "0".
    if (shown.count() == 0) {
        w.digit(0);
        return std::move(w.text());
    }
    if (std::signbit(value))
        w.symbol(locale.minus);
    const int point = shown.point();
    // Plain form covers 1e-4, held as 0.1 × 10^-3, through fifteen whole digits. 1e15, held as 0.1
    // × 10^16, takes the exponent form.
    if (point >= kLowestPlainPoint && point <= kSignificant) {
        if (point > 0) {
            w.digits(0, point);
        } else {
            w.digit(0);
            w.symbol(locale.decimal);
            w.digits(point, 0);
        }
        // A separator and fraction are written only when digits remain past the point. 12.5 gives
        // "12.5", while 1200 gives no separator.
        if (shown.count() > point) {
            if (point > 0)
                w.symbol(locale.decimal);
            w.digits(std::max(point, 0), shown.count());
        }
        return std::move(w.text());
    }

    // One digit before the separator, then the exponent with a sign always present. 1.5e-7, held
    // as 0.15 × 10^-6, gives power -7 and "1.5e-07".
    w.digitAt(0);
    if (shown.count() > 1) {
        w.symbol(locale.decimal);
        w.digits(1, shown.count());
    }
    w.symbol(locale.exponent);
    const int power = point - 1;
    w.symbol(power < 0 ? locale.minus : locale.plus);
    // At least two digits, counted as QLocale counts them, in UTF-16 units: a digit beyond
    // the 16-bit range (Chakma, Adlam) needs no leading zero.
    std::u16string powerDigits;
    // Digits are produced least significant first and each is inserted at the front.
    for (int p = power < 0 ? -power : power; p > 0 || powerDigits.empty(); p /= 10) {
        std::u16string one;
        appendUtf16(one, locale.zero + static_cast<char32_t>(p % 10));
        powerDigits.insert(0, one);
    }
    while (powerDigits.size() < 2) {
        std::u16string one;
        appendUtf16(one, locale.zero);
        powerDigits.insert(0, one);
    }
    w.text() += powerDigits;
    return std::move(w.text());
}

int scrollPosition(double value, int minimum, int maximum)
{
    // The negated comparisons also send NaN to the minimum. Clamping before the cast keeps the
    // conversion to int within range.
    if (!(value > minimum))
        return minimum;
    if (!(value < maximum))
        return maximum;
    // Under the default rounding mode, nearbyint rounds halves to even: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace steer
