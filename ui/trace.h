// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Which handler runs, and how deeply nested: the refresh re-enters the change handling of
// every scroll bar it moves, and this makes that visible. Enable with
//   QT_LOGGING_RULES="steerwise.handlers.debug=true"
#pragma once

#include <QLoggingCategory>

namespace steer {

Q_DECLARE_LOGGING_CATEGORY(lcHandlers)

// Logs "<depth> begin <name>" on construction and "<depth> end <name>" on destruction.
class HandlerTrace {
public:
    explicit HandlerTrace(const char* name);
    ~HandlerTrace();
    HandlerTrace(const HandlerTrace&) = delete;
    HandlerTrace& operator=(const HandlerTrace&) = delete;

private:
    const char* name_;
    static int depth_;
};

} // namespace steer
