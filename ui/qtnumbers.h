// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The desktop's side of the number text: the user's locale's symbols from QLocale, and QString
// wrappers over the plain readers and writers in text/numbers.h.
#pragma once

#include "text/numbers.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace steer {

// The locale's number symbols. Numbers are written without digit grouping and a group
// separator is never read (QLocale::OmitGroupSeparator and RejectGroupSeparator).
NumberSymbols numberSymbols(const QLocale& locale = QLocale());

std::u16string toU16String(const QString& text);
QString toQString(std::u16string_view text);

// The plain functions in the default locale (QLocale()), for the boxes.
std::optional<double> textToNumber(const QString& text);
QString formatFixed(double value, int decimals);
QString numberToText(double value);

} // namespace steer
