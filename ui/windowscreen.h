// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// One window on the desktop as the forms run time's desk sees it, the same for both windows:
// it reports the focus entering a control of the window, or leaving it for nothing, and does
// what the desk asks (the focus, a box's text selected, shown or hidden, a beep, a refusal's
// words spoken). The desktop's screen (deskscreen.h) holds one for each window.
#pragma once

#include "announcer.h"
#include "controls.h"
#include "desk.h"
#include "desktop.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace steer {

class QtWindowScreen : public QObject, public forms::WindowScreen {
public:
    QtWindowScreen(QWidget& window, forms::Desk& desk, forms::Window id, QtAnnouncer& announcer)
        : window_(window)
        , desk_(desk)
        , id_(id)
        , announcer_(announcer)
    {
    }

    // Once the window's widgets are built: the focus entering or leaving each is reported.
    void watch(const forms::Form& form)
    {
        for (forms::Control* c : form.controls()) {
            if (QWidget* w = widgetOf(&window_, c)) {
                controls_.insert(w, c);
                w->installEventFilter(this);
            }
        }
    }
    // Before the form goes: nothing is reported any more.
    void detach()
    {
        for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
            it.key()->removeEventFilter(this);
        controls_.clear();
    }

    bool focus(forms::Control& control, forms::FocusBy how) override
    {
        QWidget* w = widgetOf(&window_, &control);
        if (!w)
            return false;
        // By Tab a box's whole text is selected, as Qt does for a Tab.
        w->setFocus(how == forms::FocusBy::Tab       ? Qt::TabFocusReason
                    : how == forms::FocusBy::Backtab ? Qt::BacktabFocusReason
                                                     : Qt::OtherFocusReason);
        // A window that is not active keeps it as its focus widget for when it is.
        return w->hasFocus();
    }
    void selectAll(forms::TextBox& box) override
    {
        if (auto* w = qobject_cast<QLineEdit*>(widgetOf(&window_, &box)))
            w->selectAll();
    }
    void show() override
    {
        // Already shown, it may be lost behind another window: it comes to the front as it
        // is. Either way it takes the keyboard, also where the windowing system would leave
        // it with the other window.
        if (window_.isVisible())
            window_.raise();
        else
            window_.show();
        window_.activateWindow();
    }
    void hide() override { window_.hide(); }
    void beep() override { ringBell(); }
    // After the beep, the words are spoken where the focus is; nothing shows them.
    void refused(const forms::TextBox*, const std::u16string& words) override
    {
        announcer_.say(QString::fromStdU16String(words));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // An arrow on an option button: the desk selects the next and moves the focus.
            auto* option = forms::controlAs<forms::OptionButton>(controls_.value(watched));
            const auto* key = static_cast<QKeyEvent*>(event);
            const int step = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left      ? -1
                             : key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1
                                                                                         : 0;
            if (option && step) {
                desk_.optionArrow(*option, step);
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            if (forms::Control* c = controls_.value(watched))
                desk_.focusEntered(id_, *c);
        } else if (event->type() == QEvent::FocusOut && controls_.contains(watched)) {
            // Another window or a popup taking the keyboard is not the focus going to
            // nothing: it comes back here when this window is active again.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && !QApplication::focusWidget())
                desk_.focusLeft(id_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    forms::Desk& desk_;
    forms::Window id_;
    QtAnnouncer& announcer_;
    QHash<QObject*, forms::Control*> controls_;
};

} // namespace steer
