// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "announcer.h"
#include "boxaccessible.h"
#include "controls.h"
#include "controltable.h"
#include "words.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <array>

namespace steer {

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// "2 of 4" for an option button: Qt 6.4 reports no group (member-of) relation, from which
// a screen reader would count the button's place itself.
QString placeInGroup(QWidget* control)
{
    auto* option = qobject_cast<QRadioButton*>(control);
    if (!option || !option->parentWidget())
        return {};
    const QList<QRadioButton*> group =
        option->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    return QStringLiteral("%1 of %2. ").arg(group.indexOf(option) + 1).arg(group.size());
}

void describe(QWidget* window, const std::vector<forms::ControlWords>& words)
{
    for (const forms::ControlWords& w : words) {
        QWidget* control = window->findChild<QWidget*>(QString::fromStdString(w.control));
        if (!control)
            continue;
        control->setAccessibleName(text(w.name));
        control->setAccessibleDescription(placeInGroup(control) + text(w.description));
        control->setToolTip(text(w.tooltip));
        // The buddy is what a screen reader reads as "label for" (the box itself reports no
        // "labelled by", so that it keeps its own name: boxaccessible.h). With no
        // '&' in the caption it makes no keyboard shortcut, and a click on the label still
        // does nothing.
        const forms::ControlRow* row = forms::kGeoTable.find(w.control);
        auto* label = qobject_cast<QLabel*>(control);
        if (label && row && !row->labelFor.empty())
            label->setBuddy(window->findChild<QWidget*>(
                QString::fromLatin1(row->labelFor.data(), qsizetype(row->labelFor.size()))));
    }
}

} // namespace

void describeMainWindow(QWidget* window, const forms::fmGeo& form)
{
    // Its description, of the diagram, is the desk's to tell (forms/desk.h).
    describe(window, forms::mainWindowWords(form));
}

void describeTireWindow(QWidget* window)
{
    window->setAccessibleDescription(text(forms::tireWindowDescription()));
    describe(window, forms::tireWindowWords());
}

namespace {

// The main window: its widgets, then the announcer, which has no widget of its own.
class MainWindowAccessible : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + (announcer() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index == QAccessibleWidget::childCount() && announcer())
            return QAccessible::queryAccessibleInterface(announcer());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && announcer() && child->object() == announcer())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QtAnnouncer* announcer() const { return announcerOf(widget()); }
};

// The window classes presented, by class name.
QHash<QString, WindowRole>& windowRoles()
{
    static QHash<QString, WindowRole> roles;
    return roles;
}

QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    // Qt asks with the name of each class of the object, most derived first, so the object
    // is one of these windows, or a box, when the name is theirs.
    if (className == QLatin1String(QtTextBox::staticMetaObject.className()))
        return boxAccessible(static_cast<QtTextBox*>(object));
    const auto role = windowRoles().constFind(className);
    if (role == windowRoles().cend())
        return nullptr;
    auto* window = static_cast<QWidget*>(object);
    if (*role == WindowRole::Frame)
        return new MainWindowAccessible(window);
    return new QAccessibleWidget(window, QAccessible::Dialog);
}

} // namespace

void presentWindow(const QMetaObject& windowClass, WindowRole role)
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
    windowRoles().insert(QString::fromLatin1(windowClass.className()), role);
}

} // namespace steer
