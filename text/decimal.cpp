// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "decimal.h"

#include "steps.h"

#include <cstring>
#include <limits>

namespace steer::detail {

namespace {

// Shifts by more bits than this are done in parts, so that a digit times 2^bits plus a
// carry still fits in 64 bits.
constexpr int kMaxShift = 60;

// Bits that a number of i decimal digits before its point can lose and keep at least
// one: 2^bits <= 10^i.
constexpr int kBitsPerPower[] = {1, 3, 6, 9, 13, 16, 19, 23, 26};
constexpr int kBitsWhenLarger = 27;

// Beyond these the result is infinite, or zero, whatever the digits.
constexpr long long kPointOverflows = 310;
constexpr long long kPointUnderflows = -330;
constexpr long long kExponentLimit = 1'000'000'000'000'000;

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023;

} // namespace

Decimal Decimal::exactly(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << kMantissaBits) - 1);
    int exponent = static_cast<int>((bits >> kMantissaBits) & 0x7FF);
    if (exponent == 0)
        exponent = 1; // subnormal
    else
        mantissa |= std::uint64_t(1) << kMantissaBits;

    Decimal d;
    char reversed[20];
    int n = 0;
    for (std::uint64_t m = mantissa; m > 0; m /= 10)
        reversed[n++] = static_cast<char>(m % 10);
    for (int i = 0; i < n; ++i)
        d.digits_[i] = static_cast<unsigned char>(reversed[n - 1 - i]);
    d.count_ = n;
    d.point_ = n;
    d.trimZeros();
    d.shift(exponent - kExponentBias - kMantissaBits);
    return d;
}

void Decimal::appendDigit(int digit, bool afterSeparator)
{
    if (count_ == 0 && digit == 0) {
        // A leading zero: it moves the point only after the separator.
        if (afterSeparator)
            --point_;
        return;
    }
    if (count_ < kDigits)
        digits_[count_++] = static_cast<unsigned char>(digit);
    else if (digit != 0)
        cut_ = true;
    if (!afterSeparator)
        ++point_;
}

void Decimal::scaleByPowerOfTen(long long exponent)
{
    if (exponent > kExponentLimit)
        exponent = kExponentLimit;
    if (exponent < -kExponentLimit)
        exponent = -kExponentLimit;
    point_ += exponent;
}

void Decimal::trimZeros()
{
    while (count_ > 0 && digits_[count_ - 1] == 0)
        --count_;
    if (count_ == 0) {
        point_ = 0;
        cut_ = false;
    }
}

void Decimal::shift(int bits)
{
    if (count_ == 0)
        return;
    for (; bits > kMaxShift; bits -= kMaxShift)
        shiftLeft(kMaxShift);
    for (; bits < -kMaxShift; bits += kMaxShift)
        shiftRight(kMaxShift);
    if (bits > 0)
        shiftLeft(bits);
    else if (bits < 0)
        shiftRight(-bits);
}

void Decimal::shiftLeft(int bits)
{
    // From the last digit up; the carry out of the first becomes new leading digits.
    unsigned char product[kDigits + 20];
    int at = count_ + 20;
    std::uint64_t carry = 0;
    for (int i = count_ - 1; i >= 0; --i) {
        const std::uint64_t n = (std::uint64_t(digits_[i]) << bits) + carry;
        product[--at] = static_cast<unsigned char>(n % 10);
        carry = n / 10;
    }
    for (; carry > 0; carry /= 10)
        product[--at] = static_cast<unsigned char>(carry % 10);
    const int total = count_ + 20 - at;
    countSteps(static_cast<std::uint64_t>(total));
    point_ += total - count_;
    const int kept = total < kDigits ? total : kDigits;
    std::memcpy(digits_, product + at, static_cast<std::size_t>(kept));
    for (int i = kept; i < total; ++i)
        cut_ = cut_ || product[at + i] != 0;
    count_ = kept;
    trimZeros();
}

void Decimal::shiftRight(int bits)
{
    // Long division by 2^bits, from the first digit; the quotient never overtakes the
    // digits still to be read, so it is written in place.
    int read = 0;
    int written = 0;
    std::uint64_t n = 0;
    while ((n >> bits) == 0) {
        n = n * 10 + (read < count_ ? digits_[read] : 0);
        ++read;
    }
    point_ -= read - 1;
    const std::uint64_t mask = (std::uint64_t(1) << bits) - 1;
    for (; read < count_; ++read) {
        digits_[written++] = static_cast<unsigned char>(n >> bits);
        n = (n & mask) * 10 + digits_[read];
    }
    for (; n > 0; n = (n & mask) * 10) {
        const auto digit = static_cast<unsigned char>(n >> bits);
        if (written < kDigits)
            digits_[written++] = digit;
        else if (digit != 0)
            cut_ = true;
    }
    countSteps(static_cast<std::uint64_t>(written));
    count_ = written;
    trimZeros();
}

std::uint64_t Decimal::roundedInteger() const
{
    // Called with fewer than 20 digits before the point.
    std::uint64_t n = 0;
    int i = 0;
    for (; i < point_ && i < count_; ++i)
        n = n * 10 + digits_[i];
    for (; i < point_; ++i)
        n *= 10;
    const long long first = point_; // the first digit after the point
    bool up = false;
    if (first >= 0 && first < count_) {
        if (digits_[first] == 5 && first + 1 == count_)
            up = cut_ || (first > 0 && digits_[first - 1] % 2 == 1); // a tie: to even
        else
            up = digits_[first] >= 5;
    }
    return up ? n + 1 : n;
}

double Decimal::toDouble() const
{
    Decimal d = *this;
    d.trimZeros();
    if (d.count_ == 0)
        return 0.0;
    if (d.point_ > kPointOverflows)
        return std::numeric_limits<double>::infinity();
    if (d.point_ < kPointUnderflows)
        return 0.0;

    // Halve or double until 0.5 <= d < 1, keeping value = d x 2^exponent.
    int exponent = 0;
    while (d.point_ > 0) {
        const int bits = d.point_ < 9 ? kBitsPerPower[d.point_] : kBitsWhenLarger;
        d.shift(-bits);
        exponent += bits;
    }
    while (d.point_ < 0 || (d.point_ == 0 && d.digits_[0] < 5)) {
        const int bits = -d.point_ < 9 ? kBitsPerPower[-d.point_] : kBitsWhenLarger;
        d.shift(bits);
        exponent -= bits;
    }
    // As 1 <= 2d < 2, the binary exponent is one less; below the normal range the
    // digits give way instead.
    int binary = exponent - 1;
    const int minimum = 1 - kExponentBias;
    if (binary < minimum) {
        d.shift(binary - minimum);
        binary = minimum;
    }
    if (binary > kExponentBias)
        return std::numeric_limits<double>::infinity();
    d.shift(kMantissaBits + 1);
    std::uint64_t mantissa = d.roundedInteger();
    if (mantissa == std::uint64_t(1) << (kMantissaBits + 1)) {
        mantissa >>= 1;
        if (++binary > kExponentBias)
            return std::numeric_limits<double>::infinity();
    }
    std::uint64_t bits = mantissa;
    if (mantissa >> kMantissaBits) // normal; otherwise subnormal, with an exponent field of 0
        bits = (std::uint64_t(binary + kExponentBias) << kMantissaBits)
               | (mantissa & ((std::uint64_t(1) << kMantissaBits) - 1));
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void Decimal::roundHalfUp(int keep)
{
    if (keep >= count_)
        return;
    if (keep < 0) {
        count_ = 0;
        trimZeros();
        return;
    }
    const bool up = digits_[keep] >= 5;
    count_ = keep;
    cut_ = false;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits_[i] == 9)
            --i;
        if (i < 0) {
            digits_[0] = 1;
            count_ = 1;
            ++point_;
        } else {
            ++digits_[i];
            count_ = i + 1;
        }
    }
    trimZeros();
}

void Decimal::truncate(int keep)
{
    if (keep < count_) {
        count_ = keep < 0 ? 0 : keep;
        cut_ = false;
        trimZeros();
    }
}

int compare(const Decimal& a, const Decimal& b)
{
    if (a.count_ == 0 || b.count_ == 0)
        return (a.count_ > 0) - (b.count_ > 0);
    if (a.point_ != b.point_)
        return a.point_ < b.point_ ? -1 : 1;
    for (int i = 0; i < a.count_ && i < b.count_; ++i) {
        if (a.digits_[i] != b.digits_[i])
            return a.digits_[i] < b.digits_[i] ? -1 : 1;
    }
    if (a.count_ != b.count_)
        return a.count_ < b.count_ ? -1 : 1;
    return int(a.cut_) - int(b.cut_);
}

} // namespace steer::detail
