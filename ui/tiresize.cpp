// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "tiresize.h"

#include "numbers.h"

#include <QRegularExpression>

namespace steer {

std::optional<TireSize> readTireSize(const QString& text)
{
    // Figures are digits and whatever separates their decimals; textToNumber decides
    // what counts in the user's locale. The ratio and the rim need something between them,
    // or "120/7017" would split anywhere.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([\d.,\x{066B}]+)\s*/\s*([\d.,\x{066B}]+)(?:\s*(?:-|[A-Z]?R|B|D)\s*|\s+))"
                       R"(([\d.,\x{066B}]+))"
                       R"((?:\s+(?:\(?\d{0,3}[A-Z]{1,2}\)?|M/C|TL/TT|REINF))*\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<double> width = textToNumber(m.captured(1));
    const std::optional<double> ratio = textToNumber(m.captured(2));
    const std::optional<double> rim = textToNumber(m.captured(3));
    if (!width || !ratio || !rim)
        return std::nullopt;
    return TireSize{*width, *ratio, *rim};
}

} // namespace steer
