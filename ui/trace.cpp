// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "trace.h"

#include "handlertrace.h"

namespace steer {

Q_LOGGING_CATEGORY(lcHandlers, "steerwise.handlers", QtWarningMsg)

void installHandlerTrace()
{
    forms::setTraceSink([](const char* what, int depth, const char* handler) {
        qCDebug(lcHandlers, "%d %s %s", depth, what, handler);
    });
}

} // namespace steer
