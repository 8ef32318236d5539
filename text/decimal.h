// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Exact decimal digits of a double, and the double nearest to a decimal number, without
// the C library: its number conversions follow the process locale, which the desktop sets.
#pragma once

#include <cstdint>

namespace steer::detail {

// 0.d1d2...dn x 10^point, digits without trailing zeros. Beyond kDigits significant
// digits only whether anything nonzero was cut off is kept: 767 digits tell any two
// doubles and any halfway point between them apart.
class Decimal {
public:
    static constexpr int kDigits = 800;

    // The magnitude of a finite double, every digit of it.
    static Decimal exactly(double value);

    // Builds a number digit by digit as it is read; the decimal separator and the
    // exponent come in between and after.
    void appendDigit(int digit, bool afterSeparator);
    void scaleByPowerOfTen(long long exponent);

    // The nearest double, ties to even; a magnitude beyond the largest double is infinite.
    double toDouble() const;
    bool isZero() const { return count_ == 0 && !cut_; }

    // Keeps the first `keep` significant digits, a dropped half or more rounding the
    // magnitude up (as printf's own "%.*f" does not, on exact ties: 0.125 shows as 0.13).
    void roundHalfUp(int keep);
    void truncate(int keep);

    int count() const { return count_; }
    int point() const { return static_cast<int>(point_); }
    int digit(int i) const { return digits_[i]; }
    // Compares the magnitudes.
    friend int compare(const Decimal& a, const Decimal& b);

private:
    void trimZeros();
    void shift(int bits); // times 2^bits; to the right where bits < 0
    void shiftLeft(int bits);
    void shiftRight(int bits);
    std::uint64_t roundedInteger() const;

    unsigned char digits_[kDigits] = {};
    int count_ = 0;
    long long point_ = 0;
    bool cut_ = false;
};

} // namespace steer::detail
