// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The handler trace as Qt logs it: which handler runs, and how deeply nested. Enable with
//   QT_LOGGING_RULES="steerwise.handlers.debug=true"
#pragma once

#include <QLoggingCategory>

namespace steer {

Q_DECLARE_LOGGING_CATEGORY(lcHandlers)

// Routes the forms' handler trace to the category, as "<depth> begin <name>" and
// "<depth> end <name>". Idempotent.
void installHandlerTrace();

} // namespace steer
