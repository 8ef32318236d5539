// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Numbers in test texts are written with a point; the boxes write and read the user's
// decimal separator. local() turns the one into the other.
#pragma once

#include <QLocale>
#include <QString>

namespace steer {

inline QString local(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The digit-group separator as typed on a keyboard: a plain blank where the locale's own
// is a narrow no-break space (French), which has no key of its own.
inline QString typedGroupSeparator()
{
    const QString group = QLocale().groupSeparator();
    return group.size() == 1 && group.at(0).unicode() < 0x80 ? group : QStringLiteral(" ");
}

} // namespace steer
