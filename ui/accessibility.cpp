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

} // namespace

void describeMainWindow(QtGeoWindow* window)
{
    // Its description, of the diagram, is the desk's to tell (forms/desk.h).
    describe(window, forms::mainWindowWords(window->form()));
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
