// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "buildcontrols.h"

#include "controls.h"
#include "desktop.h"
#include "twips.h"

#include <QLabel>
#include <string>

namespace steer {

namespace {

// The type a row's caption is set in; none for the window's own.
QFont typeOf(forms::TypeRole role, const QFont& window)
{
    // Default keeps the window's font; any other role takes the font layoutFont gives for it.
    return role == forms::TypeRole::Default ? window : layoutFont(role);
}

// A box centres its text on its line; a label's caption starts at its top.
Qt::Alignment alignmentOf(const forms::ControlRow& row)
{
    const Qt::Alignment vertical =
        row.kind == forms::ControlKind::TextBox ? Qt::AlignVCenter : Qt::AlignTop;
    // Left and Right keep the kind's vertical placement; Centre centres both ways, whatever the
    // kind.
    switch (row.align) {
    case forms::Align::Centre: return Qt::AlignCenter;
    case forms::Align::Right: return Qt::AlignRight | vertical;
    case forms::Align::Left: break;
    }
    return Qt::AlignLeft | vertical;
}

// The control is cast to the form type that the row's kind names, so a row's kind must match its
// control's real type.
QWidget* makeWidget(const forms::ControlRow& row, forms::Control* control, QWidget* window)
{
    switch (row.kind) {
    case forms::ControlKind::TextBox: {
        auto* box = new QtTextBox(*static_cast<forms::TextBox*>(control), window);
        box->setAlignment(alignmentOf(row));
        return box;
    }
    case forms::ControlKind::ScrollBar:
        return new QtScrollBar(*static_cast<forms::ScrollBar*>(control), window);
    case forms::ControlKind::OptionButton:
        return new QtOptionButton(*static_cast<forms::OptionButton*>(control), window);
    case forms::ControlKind::CommandButton:
        return new QtCommandButton(*static_cast<forms::CommandButton*>(control), window);
    case forms::ControlKind::Label: {
        auto* label = new QtLabel(*static_cast<const forms::Label*>(control), window);
        label->setAlignment(alignmentOf(row));
        return label;
    }
    }
    return nullptr;
}

} // namespace

// Plain gives back the colour passed in, by default an invalid QColor, which buildControlWidgets
// takes as leaving the widget's palette alone.
QColor colourOf(forms::ColourRole role, const QColor& plain)
{
    switch (role) {
    case forms::ColourRole::Red: return QColor(255, 0, 0);
    case forms::ColourRole::Green: return QColor(0, 255, 0);
    case forms::ColourRole::Blue: return QColor(0, 0, 255);
    case forms::ColourRole::Plain: break;
    }
    return plain;
}

void buildControlWidgets(QWidget* window, forms::Form& form, const forms::ControlRow* rows,
                         std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const forms::ControlRow& row = rows[i];
        // The row's name is copied into a std::string to pass a terminated C string to the form's
        // lookup.
        forms::Control* control = form.control(std::string(row.name).c_str());
        Q_ASSERT(control);
        // A row naming no control stops a debug build at the assertion; otherwise the row is
        // skipped and no widget is made.
        if (!control)
            continue;
        QWidget* w = makeWidget(row, control, window);
        w->setGeometry(twips(row.rect));
        if (row.type != forms::TypeRole::Default)
            w->setFont(typeOf(row.type, window->font()));
        if (const QColor colour = colourOf(row.colour); colour.isValid()) {
            // Only the caption's colour: everything else comes from the window's scheme.
            QPalette p;
            // Both roles are set because a widget draws its caption in one or the other, depending
            // on its kind.
            p.setColor(QPalette::WindowText, colour);
            p.setColor(QPalette::ButtonText, colour);
            w->setPalette(p);
        }
    }
}

void orderTabsAsForm(QWidget* window, const forms::Form& form)
{
    QWidget* previous = nullptr;
    // Each control that has a widget is chained after the previous one, in the form's order;
    // controls without a widget and labels are skipped without breaking the chain, so box, label,
    // bar gives box then bar.
    for (const forms::Control* c : form.controls()) {
        QWidget* w = widgetOf(window, c);
        if (!w || qobject_cast<QLabel*>(w)) // labels never take the focus
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace steer
