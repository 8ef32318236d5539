// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the calculator says without moving the focus: the answer after a change and the
// words of a refused value, spoken by the desktop's screen reader as a notification. The
// announcer is no widget: it shows nothing and takes no room, and is known only on the
// accessibility bus, as the main window's last child, with the role of a notification.
// Qt 6.4 has no announcement of its own; a notification object that shows again with new
// words is what Orca speaks, without a focus move. From Qt 6.8 on, Qt's polite
// announcement event carries the words instead.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace steer {

class QtAnnouncer : public QObject {
    Q_OBJECT

public:
    // Belongs to the main window, which lists it among its children for a screen reader.
    explicit QtAnnouncer(QWidget* window);

    // Says the words; a newer message replaces the one being said.
    void say(const QString& words);
    // The last words said.
    const QString& words() const { return words_; }
    QWidget* window() const;

private:
    QString words_;
};

// The announcer of the window's main window, found from either window; null if none.
QtAnnouncer* announcerOf(QWidget* window);

} // namespace steer
