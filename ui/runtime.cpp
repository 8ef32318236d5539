#include "runtime.h"

#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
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

QFont layoutFont(const QString& family, qreal points, bool bold)
{
    constexpr double pixelsPerInch = 1440 / kTwipsPerPixel;
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * pixelsPerInch / 72));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QFont defaultLayoutFont()
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 8);
}

QPalette lightSchemeOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Greyed text keeps 4.5:1 on the button face and on a light background.
    const QColor greyed(96, 96, 96);
    const QColor face(240, 240, 240);

    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, black);
    p.setColor(QPalette::Base, white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Text, black);
    p.setColor(QPalette::PlaceholderText, QColor(112, 112, 112));
    p.setColor(QPalette::BrightText, white);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, black);
    p.setColor(QPalette::Light, white);
    p.setColor(QPalette::Midlight, QColor(202, 202, 202));
    p.setColor(QPalette::Mid, QColor(184, 184, 184));
    p.setColor(QPalette::Dark, QColor(159, 159, 159));
    p.setColor(QPalette::Shadow, QColor(118, 118, 118));
    // Dark enough that white selected text on it reads at 4.5:1 and more.
    p.setColor(QPalette::Highlight, QColor(38, 101, 170));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::Link, QColor(0, 0, 238));
    p.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::PlaceholderText, QPalette::ToolTipText})
        p.setColor(QPalette::Disabled, role, greyed);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

namespace {

// A window without size limits that takes the size imposed on it maximized or full
// screen, and answers any other size with its layout's.
class LayoutSizeKeeper : public QObject {
public:
    LayoutSizeKeeper(QWidget* window, QSize size)
        : QObject(window)
        , window_(window)
        , size_(size)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Answered once the resize has been dealt with, so that the window's own size is
        // its reply to whatever the compositor proposed.
        if (watched == window_ && event->type() == QEvent::Resize && window_->size() != size_
            && !imposed())
            QMetaObject::invokeMethod(this, &LayoutSizeKeeper::restore, Qt::QueuedConnection);
        return false;
    }

private:
    bool imposed() const
    {
        return window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    void restore()
    {
        if (!imposed() && window_->size() != size_)
            window_->resize(size_);
    }

    QWidget* window_;
    QSize size_;
};

} // namespace

void holdLayoutSize(QWidget* window, QSize size)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->setFixedSize(size);
        return;
    }
    window->resize(size);
    new LayoutSizeKeeper(window, size);
}

void useCalculatorStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void sendTab(QWidget* window)
{
    QWindow* handle = window->window()->windowHandle();
    QObject* target = handle ? static_cast<QObject*>(handle) : window->window();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

} // namespace steer
