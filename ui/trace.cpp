// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "trace.h"

namespace steer {

Q_LOGGING_CATEGORY(lcHandlers, "steerwise.handlers", QtWarningMsg)

int HandlerTrace::depth_ = 0;

HandlerTrace::HandlerTrace(const char* name)
    : name_(name)
{
    qCDebug(lcHandlers, "%d begin %s", ++depth_, name_);
}

HandlerTrace::~HandlerTrace()
{
    qCDebug(lcHandlers, "%d end %s", depth_--, name_);
}

} // namespace steer
