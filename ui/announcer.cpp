// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace steer {

namespace {

// A notification to a screen reader: its name is the words, and it stands in the window
// with no place of its own.
class AnnouncerInterface : public QAccessibleObject {
public:
    explicit AnnouncerInterface(QtAnnouncer* announcer)
        : QAccessibleObject(announcer)
    {
    }
    QtAnnouncer* announcer() const { return static_cast<QtAnnouncer*>(object()); }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        // No description: a screen reader says it after the words, every time.
        return t == QAccessible::Name ? announcer()->words() : QString();
    }
};

QAccessibleInterface* announcerInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(QtAnnouncer::staticMetaObject.className()))
        return new AnnouncerInterface(static_cast<QtAnnouncer*>(object));
    return nullptr;
}

} // namespace

QtAnnouncer::QtAnnouncer(QWidget* window)
    : QObject(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
}

QWidget* QtAnnouncer::window() const
{
    return static_cast<QWidget*>(parent());
}

void QtAnnouncer::say(const QString& words)
{
    words_ = words;
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), words_);
    QAccessible::updateAccessibility(&announcement);
#else
    // The new name, then the notification shown afresh: Orca speaks a notification as it
    // shows, whatever has the focus, and a newer one cuts the older short.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

QtAnnouncer* announcerOf(QWidget* window)
{
    QWidget* main = window;
    while (main && main->parentWidget())
        main = main->parentWidget();
    return main ? main->findChild<QtAnnouncer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace steer
