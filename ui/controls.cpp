// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "controls.h"

#include "qtnumbers.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>

#include <limits>

namespace steer {

namespace {

// A disabled control takes no focus, and says so: Qt's accessibility reports a control as
// focusable from its focus policy alone, enabled or not.
void focusOnlyWhileEnabled(QWidget* control, Qt::FocusPolicy policy)
{
    control->setFocusPolicy(control->isEnabled() ? policy : Qt::NoFocus);
}

// The widget shows the control's state whenever code changes it.
template <class W, class M> void showFrom(W* widget, M& model)
{
    widget->setObjectName(QString::fromLatin1(model.name()));
    model.shown = [widget] { widget->sync(); };
}

} // namespace

QtTextBox::QtTextBox(forms::TextBox& box, QWidget* parent)
    : QLineEdit(parent)
    , box_(&box)
{
    showFrom(this, box);
    // A box holds whatever is typed or pasted into it, however long.
    setMaxLength(std::numeric_limits<int>::max());
    // Whatever changes the text here, the user's typing or a test's setText, the form
    // reads it when the box is left.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (box_ && !syncing_)
            box_->edited(toU16String(text));
    });
    sync();
}

void QtTextBox::setLocked(bool locked)
{
    if (box_)
        box_->setLocked(locked);
}

void QtTextBox::sync()
{
    if (!box_)
        return;
    const QString text = toQString(box_->Text());
    if (text != this->text()) {
        syncing_ = true;
        setText(text);
        syncing_ = false;
    }
    setReadOnly(box_->Locked());
}

void QtTextBox::detach()
{
    if (box_)
        box_->shown = nullptr;
    box_ = nullptr;
}

QRect QtTextBox::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect inside = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                             .marginsRemoved(textMargins());
    constexpr int lineMargin = 2; // the line edit's own, either side of the text
    return inside.adjusted(lineMargin, 0, -lineMargin, 0);
}

bool QtTextBox::showsWhole(const QString& text, const QFont& font) const
{
    constexpr int cursorWidth = 1;
    return QFontMetrics(font).horizontalAdvance(text) + cursorWidth <= textArea().width();
}

void QtTextBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (box_ && text.size() == 1
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        short code = static_cast<short>(text.at(0).unicode());
        box_->keyPress(code);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

QtScrollBar::QtScrollBar(forms::ScrollBar& bar, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
    , bar_(&bar)
{
    showFrom(this, bar);
    // Range and value are given before anything listens, so that building the window
    // raises no change.
    setRange(bar.Min(), bar.Max());
    setSingleStep(bar.SmallChange());
    setPageStep(bar.LargeChange());
    setValue(bar.Value());
    // The wheel takes the focus as a click does, so that a box left with a typed value
    // takes it in before the bar moves; otherwise the refresh would write over it.
    focusOnlyWhileEnabled(this, Qt::WheelFocus);
    setInvertedControls(false); // Left steps down, Right steps up
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::valueChanged, this, &QtScrollBar::valueMoved);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] {
        if (bar_)
            bar_->pressThumb();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (bar_)
            bar_->releaseThumb();
    });
    sync();
}

void QtScrollBar::valueMoved(int value)
{
    if (!bar_ || syncing_)
        return;
    // The user moved it: the form takes the new value and raises the change, or the scroll
    // while the thumb is held.
    if (bar_->thumbHeld())
        bar_->dragThumb(value);
    else
        bar_->setValue(value);
}

void QtScrollBar::sync()
{
    if (!bar_)
        return;
    setEnabled(bar_->Enabled());
    if (value() != bar_->Value()) {
        syncing_ = true;
        setValue(bar_->Value());
        syncing_ = false;
    }
}

void QtScrollBar::detach()
{
    if (bar_)
        bar_->shown = nullptr;
    bar_ = nullptr;
}

void QtScrollBar::changeEvent(QEvent* event)
{
    QScrollBar::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        focusOnlyWhileEnabled(this, Qt::WheelFocus);
}

QtOptionButton::QtOptionButton(forms::OptionButton& option, QWidget* parent)
    : QRadioButton(QString::fromUtf8(option.Caption()), parent)
    , option_(&option)
{
    showFrom(this, option);
    // Qt keeps the buttons exclusive as the form does (and reports them as radio buttons);
    // a click on the selected one, which Qt takes for no change, still goes to the form.
    connect(this, &QAbstractButton::pressed, this, [this] { selectedAtPress_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (option_ && selectedAtPress_)
            option_->click();
    });
    sync();
}

void QtOptionButton::sync()
{
    if (!option_)
        return;
    syncing_ = true;
    setChecked(option_->Value());
    syncing_ = false;
    setEnabled(option_->Enabled());
    // The group is one Tab stop, entered at the selected button.
    setFocusPolicy(option_->Value() ? Qt::StrongFocus : Qt::ClickFocus);
}

void QtOptionButton::detach()
{
    if (option_)
        option_->shown = nullptr;
    option_ = nullptr;
}

void QtOptionButton::nextCheckState()
{
    // Qt asks only for a button that is not selected.
    if (option_)
        option_->click();
}

void QtOptionButton::checkStateSet()
{
    if (!option_ || syncing_)
        return;
    // The selected button of the group cannot be cleared: only selecting another does.
    if (isChecked())
        option_->setValue(true);
    else
        sync();
}

bool QtOptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void QtOptionButton::keyPressEvent(QKeyEvent* event)
{
    // The arrows move through the group as the desk says (the window's screen passes
    // them on), never as a radio button's own arrows do.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: event->accept(); return;
    default: QRadioButton::keyPressEvent(event); return;
    }
}

QtLabel::QtLabel(const forms::Label& label, QWidget* parent)
    : QLabel(QString::fromUtf8(label.Caption()), parent)
{
    setObjectName(QString::fromLatin1(label.name()));
    setAttribute(Qt::WA_NoMousePropagation);
}

QtCommandButton::QtCommandButton(forms::CommandButton& button, QWidget* parent)
    : QPushButton(QString::fromUtf8(button.Caption()), parent)
    , button_(&button)
{
    showFrom(this, button);
    setAutoDefault(false);
    setDefault(false);
    focusOnlyWhileEnabled(this, Qt::StrongFocus);
    // Listening to clicked() rather than having a handler connected to it: Qt's
    // accessibility reports a button as the controller of whatever receives clicked(),
    // which would make it claim its own window.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (button_)
            button_->click();
    });
    sync();
}

void QtCommandButton::sync()
{
    if (button_)
        setEnabled(button_->Enabled());
}

void QtCommandButton::detach()
{
    if (button_)
        button_->shown = nullptr;
    button_ = nullptr;
}

void QtCommandButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        focusOnlyWhileEnabled(this, Qt::StrongFocus);
}

QRect QtCommandButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void QtCommandButton::paintEvent(QPaintEvent*)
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

QWidget* widgetOf(QWidget* window, const forms::Control* control)
{
    if (!window || !control)
        return nullptr;
    return window->findChild<QWidget*>(QString::fromLatin1(control->name()),
                                       Qt::FindDirectChildrenOnly);
}

void detachControls(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* face = dynamic_cast<ControlFace*>(w))
            face->detach();
    }
}

} // namespace steer
