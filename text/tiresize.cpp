// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "tiresize.h"

#include "characters.h"
#include "steps.h"
#include "utf.h"

namespace steer {

namespace {

bool isAsciiLetter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

char32_t upper(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

// One pass over the size, left to right: every decision is taken on the next character
// or two, and nothing is read twice.
class Scanner {
public:
    Scanner(std::u32string_view text, const NumberSymbols& locale)
        : text_(text)
        , locale_(locale)
        , decimal_(detail::bareSymbol(locale.decimal))
    {
    }

    bool atEnd() const { return at_ == text_.size(); }
    char32_t peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : char32_t(0);
    }
    void advance(std::size_t n = 1)
    {
        at_ += n;
        detail::countSteps(n);
    }

    std::size_t blanks()
    {
        const std::size_t from = at_;
        while (!atEnd() && detail::isBlank(peek()))
            advance();
        return at_ - from;
    }

    bool take(char32_t c)
    {
        if (peek() != c)
            return false;
        advance();
        return true;
    }

    // Digits and whatever may separate their decimals; the number reader decides what
    // they mean in the locale.
    std::optional<double> figure()
    {
        const std::size_t from = at_;
        while (!atEnd() && isFigureCharacter(peek()))
            advance();
        if (at_ == from)
            return std::nullopt;
        return textToNumber(toUtf16(text_.substr(from, at_ - from)), locale_);
    }

    // Between the aspect ratio and the rim: a dash or a construction code with blanks
    // about it, or blanks alone.
    bool construction()
    {
        const std::size_t before = blanks();
        if (take(U'-')) {
        } else if (isAsciiLetter(peek()) && upper(peek(1)) == U'R') {
            advance(2); // ZR, VR, HR...
        } else if (const char32_t c = upper(peek()); c == U'R' || c == U'B' || c == U'D') {
            advance();
        } else {
            return before > 0;
        }
        blanks();
        return true;
    }

    // A load and speed mark ("58W", "(73W)"), or M/C, TL/TT or REINF, ending at a blank or
    // at the end.
    bool mark()
    {
        for (std::u32string_view word : {U"M/C", U"TL/TT", U"REINF"}) {
            if (wordAhead(word)) {
                advance(word.size());
                return true;
            }
        }
        take(U'(');
        for (int digits = 0; digits < 3 && detail::digitValue(peek(), locale_.zero) >= 0; ++digits)
            advance();
        if (!isAsciiLetter(peek()))
            return false;
        advance();
        if (isAsciiLetter(peek()))
            advance();
        take(U')');
        return atEnd() || detail::isBlank(peek());
    }

private:
    bool isFigureCharacter(char32_t c) const
    {
        return detail::digitValue(c, locale_.zero) >= 0 || c == U'.' || c == U',' || c == 0x066B
               || decimal_.find(c) != std::u32string::npos;
    }

    // The word, in either case, followed by a blank or the end.
    bool wordAhead(std::u32string_view word) const
    {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (upper(peek(i)) != word[i])
                return false;
        }
        const char32_t after = peek(word.size());
        return at_ + word.size() == text_.size() || detail::isBlank(after);
    }

    std::u32string_view text_;
    const NumberSymbols& locale_;
    std::u32string decimal_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<TireSize> readTireSize(std::u16string_view text, const NumberSymbols& locale)
{
    const std::optional<std::u32string> points = codePoints(text);
    if (!points)
        return std::nullopt;
    const std::u32string bare = detail::withoutMarks(*points);
    Scanner s(bare, locale);

    s.blanks();
    const std::optional<double> width = s.figure();
    s.blanks();
    if (!width || !s.take(U'/'))
        return std::nullopt;
    s.blanks();
    const std::optional<double> ratio = s.figure();
    if (!ratio || !s.construction())
        return std::nullopt;
    const std::optional<double> rim = s.figure();
    if (!rim)
        return std::nullopt;
    // Marks, each after a blank, then blanks to the end.
    while (true) {
        const std::size_t blanks = s.blanks();
        if (s.atEnd())
            break;
        if (blanks == 0 || !s.mark())
            return std::nullopt;
    }
    return TireSize{*width, *ratio, *rim};
}

} // namespace steer
