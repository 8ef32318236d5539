// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The controls of the calculator's windows as Qt widgets, each showing one control of its
// window's plain form and passing the user's actions in, bent in one place to the forms
// run time's rules (where the focus goes, and when a box counts as left, is the desk's,
// in forms/desk.h; windowscreen.h reports the focus to it):
//  - a text box hands every typed character to its key handler first;
//  - a text box has no limit on length;
//  - a scroll bar tells a change of its value apart from the steps of a thumb drag, takes
//    the focus by Tab, click and wheel while it is enabled, and steps left for Left and
//    right for Right;
//  - the option buttons form one Tab stop, at the selected button, take a click anywhere
//    in their rectangle, and raise their click again when the selected one is clicked;
//  - a command button raises its own click, takes the focus only while it is enabled, and
//    its caption wraps rather than being cut off;
//  - a label keeps its clicks, so that only the window's bare background counts as a
//    click on the window.
// How the windows themselves meet the desktop (style, type, colours, size) is in desktop.h.
#pragma once

#include "runtime.h"
#include "form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace steer {

// A widget that shows a control of a form. Detached, it passes nothing in any more: a
// window detaches its widgets before its form goes.
class ControlFace {
public:
    virtual ~ControlFace() = default;
    virtual void detach() = 0;
    // Shows the control's state again.
    virtual void sync() = 0;
};

class QtTextBox : public QLineEdit, public ControlFace {
    Q_OBJECT
    Q_PROPERTY(bool Locked READ isLocked WRITE setLocked)

public:
    QtTextBox(forms::TextBox& box, QWidget* parent);

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked);

    // The strip the box shows its line of text in, in its own coordinates: the inside of
    // its frame less the text margins and the margin the line edit keeps either side.
    QRect textArea() const;
    // Whether the text, set in the font, shows whole, with room for the cursor after it;
    // wider, the line edit scrolls it.
    bool showsWhole(const QString& text, const QFont& font) const;

    void detach() override;
    void sync() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    forms::TextBox* box_;
    bool syncing_ = false;
};

class QtScrollBar : public QScrollBar, public ControlFace {
    Q_OBJECT

public:
    QtScrollBar(forms::ScrollBar& bar, QWidget* parent);

    void detach() override;
    void sync() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void valueMoved(int value);

    forms::ScrollBar* bar_;
    bool syncing_ = false;
};

class QtOptionButton : public QRadioButton, public ControlFace {
    Q_OBJECT

public:
    QtOptionButton(forms::OptionButton& option, QWidget* parent);

    void detach() override;
    void sync() override;

protected:
    bool hitButton(const QPoint& pos) const override;
    // Selected by code through Qt (setChecked): the form selects it, as the run time would.
    void checkStateSet() override;
    // A click, by the pointer, the keyboard or a screen reader, goes to the form, which
    // selects the button, or raises its click again where it is selected.
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    forms::OptionButton* option_;
    bool syncing_ = false;
    bool selectedAtPress_ = false;
};

class QtLabel : public QLabel {
    Q_OBJECT

public:
    QtLabel(const forms::Label& label, QWidget* parent);
};

// A command button whose caption wraps onto further lines when it is wider than the button.
// It is never a default button: Enter and Escape do not press it.
class QtCommandButton : public QPushButton, public ControlFace {
    Q_OBJECT

public:
    QtCommandButton(forms::CommandButton& button, QWidget* parent);

    // Where the caption is set, wrapped and centred: inside the button's bevel.
    QRect captionArea() const;

    void detach() override;
    void sync() override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    forms::CommandButton* button_;
};

// The widget that shows the named control in the window; null if there is none.
QWidget* widgetOf(QWidget* window, const forms::Control* control);

// Detaches every control widget of the window from its form.
void detachControls(QWidget* window);

} // namespace steer
