// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The colours the windows' tables name, each written by the desktop and the page in their own
// terms: a caption's (controltable.h) and a diagram element's outline (diagramtable.h).
#pragma once

namespace steer::forms {

// Plain is the window's text colour for a caption, black for an outline.
enum class ColourRole { Plain, Red, Green, Blue };

} // namespace steer::forms
