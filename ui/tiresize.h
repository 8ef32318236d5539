// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The Qt face of the tyre-size reader in text/tiresize.h.
#pragma once

#include "text/tiresize.h"

#include <QString>

#include <optional>

namespace steer {

// A whole size in the default locale's numbers (QLocale()).
std::optional<TireSize> readTireSize(const QString& text);

} // namespace steer
