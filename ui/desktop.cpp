// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "desktop.h"

#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <QWidget>

namespace steer {

int layoutPixels(qreal points)
{
    constexpr double pixelsPerInch = 1440 / kTwipsPerPixel;
    return forms::typePixels(points, pixelsPerInch);
}

QFont layoutFont(const QString& family, qreal points, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(layoutPixels(points));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QFont layoutFont(forms::TypeRole role)
{
    const forms::TypeStyle style = forms::typeStyle(role);
    return layoutFont(QString::fromLatin1(style.family.data(), qsizetype(style.family.size())),
                      style.points, style.bold);
}

QFont defaultLayoutFont()
{
    return layoutFont(forms::TypeRole::Default);
}

QPalette lightSchemeOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Greyed text keeps 4.5:1 on the buttons' grey and on a light background.
    const QColor greyed(96, 96, 96);
    const QColor buttonGrey(240, 240, 240);

    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, black);
    p.setColor(QPalette::Base, white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Text, black);
    p.setColor(QPalette::PlaceholderText, QColor(112, 112, 112));
    p.setColor(QPalette::BrightText, white);
    p.setColor(QPalette::Button, buttonGrey);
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
    p.setColor(QPalette::Disabled, QPalette::Base, buttonGrey);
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

namespace {
int bells = 0;
} // namespace

void ringBell()
{
    ++bells;
    QApplication::beep();
}

int bellsRung()
{
    return bells;
}

void holdLayoutSize(QWidget* window, QSize size)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->setFixedSize(size);
        return;
    }
    // Qt's Wayland windows count as hidden once a frame callback is 100 ms late, as it is on
    // a loaded machine, and a hidden window tells the compositor nothing of a new size: a
    // maximize configured then is acknowledged and the window resized, but the compositor
    // keeps the old geometry, and the first frame after the late callback is committed with
    // it, which the compositor punishes by ending the connection. With no such limit the
    // window stays shown and every size it takes is sent before the acknowledgement. Read
    // when the platform window is made, so set before either window is shown.
    qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
    window->resize(size);
    new LayoutSizeKeeper(window, size);
}

void useCalculatorStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace steer
