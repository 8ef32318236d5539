// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "fmgeo.h"
#include "fmtire.h"
#include "qtnumbers.h"
#include "words.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <array>

namespace steer {

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

void describe(QWidget* window, const std::vector<forms::ControlWords>& words)
{
    for (const forms::ControlWords& w : words) {
        QWidget* control = window->findChild<QWidget*>(QString::fromStdString(w.control));
        if (!control)
            continue;
        control->setAccessibleName(text(w.name));
        control->setAccessibleDescription(text(w.description));
        control->setToolTip(text(w.tooltip));
        // The buddy is what a screen reader reads as "label for" and "labelled by". With no
        // '&' in the caption it makes no keyboard shortcut, and a click on the label still
        // does nothing.
        auto* label = qobject_cast<QLabel*>(control);
        if (label && !w.labelFor.empty())
            label->setBuddy(window->findChild<QWidget*>(QString::fromStdString(w.labelFor)));
    }
}

// Keeps the main window's description stating the quantities the diagram shows and which
// of them is the unknown. It writes a new description only when one of those has changed.
class DiagramDescription : public QObject {
public:
    explicit DiagramDescription(QtGeoWindow* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(QStringLiteral("diagramDescription"));
        connect(window, &QtGeoWindow::displayChanged, this, &DiagramDescription::refresh);
        refresh();
    }

private:
    struct Shown {
        std::array<double, 4> values{};
        Quantity unknown = Quantity::Offset;
        bool operator==(const Shown&) const = default;
    };

    void refresh()
    {
        const Shown now{{window_->Diameter(), window_->Rake(), window_->Trail(), window_->Offset()},
                        window_->SolveFor()};
        if (described_ && now == shown_)
            return;
        shown_ = now;
        described_ = true;
        window_->setAccessibleDescription(toQString(
            forms::diagramDescription(window_->form().quantities(), now.unknown, numberSymbols())));
    }

    QtGeoWindow* window_;
    Shown shown_;
    bool described_ = false;
};

} // namespace

void describeMainWindow(QtGeoWindow* window)
{
    describe(window, forms::mainWindowWords(window->form()));
    new DiagramDescription(window);
}

void describeTireWindow(QtTireWindow* window)
{
    window->setAccessibleDescription(text(forms::tireWindowDescription()));
    describe(window, forms::tireWindowWords());
}

namespace {

QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    // Qt asks with the name of each class of the object, most derived first, so the object
    // is one of these windows when the name is theirs.
    if (className == QLatin1String(QtGeoWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(QtTireWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

void presentWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace steer
