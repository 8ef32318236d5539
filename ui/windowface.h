// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What a window's form asks of the desktop, the same for both windows: the queued Tab, the
// beep, the focus, selecting a box's text, hiding, and the user's locale's number symbols.
#pragma once

#include "controls.h"
#include "qtnumbers.h"

#include <QApplication>
#include <QLineEdit>

namespace steer {

template <class Base> class WindowFace : public Base {
public:
    WindowFace(QWidget& window, const forms::Form& form)
        : window_(window)
        , form_(form)
    {
    }
    void sendTab() override { steer::sendTab(&window_, form_); }
    void beep() override { QApplication::beep(); }
    void setFocus(forms::Control& control) override
    {
        if (QWidget* w = widgetOf(&window_, &control))
            w->setFocus(Qt::OtherFocusReason);
    }
    void selectAll(forms::TextBox& box) override
    {
        if (auto* w = qobject_cast<QLineEdit*>(widgetOf(&window_, &box)))
            w->selectAll();
    }
    void hide() override { window_.hide(); }
    NumberSymbols numberSymbols() const override { return steer::numberSymbols(); }

private:
    QWidget& window_;
    const forms::Form& form_;
};

} // namespace steer
