// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The controls of the calculator's windows, each a Qt widget bent in one place to behave
// as the handlers expect:
//  - a text box reports losing the focus only when the focus passes to another control of
//    the same window, and hands every typed character to its key handler first;
//  - a text box has no limit on length;
//  - a scroll bar tells a change of its value apart from the steps of a thumb drag, takes
//    the focus by Tab, click and wheel while it is enabled, and steps left for Left and
//    right for Right;
//  - the option buttons form one Tab stop, at the selected button, take a click anywhere
//    in their rectangle, and raise their click again when the selected one is clicked;
//  - a command button raises its own click, takes the focus only while it is enabled, and
//    its caption wraps rather than being cut off;
//  - a label keeps its clicks, so that only the window's bare background counts as a
//    click on the window;
//  - a Tab keystroke can be queued, to be delivered like a typed one.
// How the windows themselves meet the desktop (style, type, colours, size) is in desktop.h.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace steer {

class TextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool Locked READ isLocked WRITE setLocked)

public:
    explicit TextBox(const QString& name, QWidget* parent);

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // The strip the box shows its line of text in, in its own coordinates: the inside of
    // its frame less the text margins and the margin the line edit keeps either side.
    QRect textArea() const;
    // Whether the text, set in the font, shows whole, with room for the cursor after it;
    // wider, the line edit scrolls it.
    bool showsWhole(const QString& text, const QFont& font) const;

signals:
    // A character key typed while the box has the focus, before it takes effect. The
    // handler may change the code; 0 swallows the key.
    void KeyPress(short& KeyAscii);
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    // Range and stored value are given before anything can listen, so that building the
    // window raises no change.
    ScrollBar(const QString& name, int minimum, int maximum, int largeStep, int storedValue,
              QWidget* parent);

signals:
    // The value changed: by an arrow, the track, the keyboard, the end of a drag, or code.
    void Change();
    // The thumb is being dragged and the value already holds its new place.
    void Scroll();

protected:
    void changeEvent(QEvent* event) override;

private:
    void routeValueChange();
    void endDrag();

    int valueAtPress_ = 0;
};

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString& name, const QString& caption, QWidget* parent);

signals:
    // Raised once each time the button becomes selected, by the user or by code, and
    // again when the user clicks it while it is already selected.
    void Click();

protected:
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectionChanged(bool selected);
    QList<OptionButton*> group() const;

    bool selectedAtPress_ = false;
};

class Label : public QLabel {
    Q_OBJECT

public:
    Label(const QString& name, const QString& caption, QWidget* parent);
};

// A command button whose caption wraps onto further lines when it is wider than the button.
// It is never a default button: Enter and Escape do not press it.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& name, const QString& caption, QWidget* parent);

    // Where the caption is set, wrapped and centred: inside the button's bevel.
    QRect captionArea() const;

signals:
    // The button was pressed, by the pointer, the keyboard, a screen reader or code. The
    // handler listens here rather than to clicked(): Qt's accessibility reports a button as
    // the controller of whatever receives clicked(), which would make it claim its own window.
    void Click();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Queues one Tab keystroke to the window; it moves the focus when the event loop next
// processes input, after the running handler has returned.
void sendTab(QWidget* window);

} // namespace steer
