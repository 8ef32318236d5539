// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "controls.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QWindow>

#include <limits>

namespace steer {

namespace {

// A disabled control takes no focus, and says so: Qt's accessibility reports a control as
// focusable from its focus policy alone, enabled or not.
void focusOnlyWhileEnabled(QWidget* control, Qt::FocusPolicy policy)
{
    control->setFocusPolicy(control->isEnabled() ? policy : Qt::NoFocus);
}

} // namespace

TextBox::TextBox(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    // A box holds whatever is typed or pasted into it, however long.
    setMaxLength(std::numeric_limits<int>::max());
}

QRect TextBox::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
    constexpr int lineMargin = 2; // the line edit's own, either side of the text
    return inside.adjusted(lineMargin, 0, -lineMargin, 0);
}

bool TextBox::showsWhole(const QString& text, const QFont& font) const
{
    constexpr int cursorWidth = 1;
    return QFontMetrics(font).horizontalAdvance(text) + cursorWidth <= textArea().width();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        short code = static_cast<short>(text.at(0).unicode());
        emit KeyPress(code);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the focus is not leaving the box: the focus comes
    // back here when this window is active again.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    emit LostFocus();
}

ScrollBar::ScrollBar(const QString& name, int minimum, int maximum, int largeStep, int storedValue,
                     QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setObjectName(name);
    setRange(minimum, maximum);
    setPageStep(largeStep);
    setValue(storedValue);
    // The wheel takes the focus as a click does, so that a box left with a typed value
    // takes it in before the bar moves; otherwise the refresh would write over it.
    focusOnlyWhileEnabled(this, Qt::WheelFocus);
    setInvertedControls(false); // Left steps down, Right steps up
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::routeValueChange);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = value(); });
    connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::endDrag);
}

void ScrollBar::changeEvent(QEvent* event)
{
    QScrollBar::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        focusOnlyWhileEnabled(this, Qt::WheelFocus);
}

void ScrollBar::routeValueChange()
{
    if (isSliderDown())
        emit Scroll();
    else
        emit Change();
}

void ScrollBar::endDrag()
{
    // Releasing the thumb where the drag left it is one more change; a press and release
    // that moved nothing is none.
    if (value() != valueAtPress_)
        emit Change();
}

OptionButton::OptionButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, &OptionButton::selectionChanged);
    connect(this, &QAbstractButton::pressed, this, [this] { selectedAtPress_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (selectedAtPress_)
            emit Click();
    });
}

void OptionButton::selectionChanged(bool selected)
{
    // The group is one Tab stop, entered at the selected button.
    setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    if (selected)
        emit Click();
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

QList<OptionButton*> OptionButton::group() const
{
    return parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: QRadioButton::keyPressEvent(event); return;
    }
    // Arrows move through the group in its order, wrapping, and select as they go.
    const QList<OptionButton*> buttons = group();
    const qsizetype n = buttons.size();
    const qsizetype here = buttons.indexOf(this);
    for (qsizetype i = 1; i < n; ++i) {
        OptionButton* next = buttons.at(((here + step * i) % n + n) % n);
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            next->setChecked(true);
            break;
        }
    }
    event->accept();
}

Label::Label(const QString& name, const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_NoMousePropagation);
}

CommandButton::CommandButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
    setDefault(false);
    focusOnlyWhileEnabled(this, Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

void CommandButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        focusOnlyWhileEnabled(this, Qt::StrongFocus);
}

QRect CommandButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionArea(), Qt::AlignCenter | Qt::TextWordWrap, option.palette,
                         isEnabled(), caption, QPalette::ButtonText);
}

void sendTab(QWidget* window)
{
    QWindow* handle = window->window()->windowHandle();
    QObject* target = handle ? static_cast<QObject*>(handle) : window->window();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

} // namespace steer
