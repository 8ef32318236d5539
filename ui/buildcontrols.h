// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A window's widgets, made from its form's table of controls, and the real Tab key's order
// taken from the form.
#pragma once

#include "controltable.h"
#include "form.h"

#include <QColor>
#include <QWidget>

namespace steer {

// A colour of the tables as the desktop paints it; Plain gives the colour passed in (none:
// the widget's own text colour).
QColor colourOf(forms::ColourRole role, const QColor& plain = QColor());

// One widget for each row of the table, made in the table's order for the form's control of
// that name: placed at its twips, its type and colour as the row says.
void buildControlWidgets(QWidget* window, forms::Form& form, const forms::ControlRow* rows,
                         std::size_t count);

template <std::size_t N>
void buildControlWidgets(QWidget* window, forms::Form& form, const forms::WindowTable<N>& table)
{
    buildControlWidgets(window, form, table.rows.data(), N);
}

// The widgets' focus chain in the form's tab order, so that a real Tab follows the form.
void orderTabsAsForm(QWidget* window, const forms::Form& form);

} // namespace steer
