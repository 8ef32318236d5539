// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// A main window, shown and active, and the few gestures the entry tests are made of.
#pragma once

#include "controls.h"
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"

#include "scrollbarparts.h"

#include <QtTest>

#include <memory>

namespace steer {

class EntryFixture {
public:
    void open()
    {
        useCalculatorStyle();
        w.open();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void close() { w.reset(); }

    QtTextBox* box(const QString& name) const { return w->findChild<QtTextBox*>(name); }
    QtScrollBar* bar(const QString& name) const { return w->findChild<QtScrollBar*>(name); }
    QtOptionButton* option(const QString& name) const
    {
        return w->findChild<QtOptionButton*>(name);
    }
    QWidget* control(const QString& name) const { return w->findChild<QWidget*>(name); }

    // Clicks into the box and replaces its text by typing, leaving the focus there.
    void edit(const QString& name, const QString& text)
    {
        QtTextBox* b = box(name);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->hasFocus());
        b->selectAll();
        QTest::keyClicks(b, text);
    }

    // Edits the box and presses Enter; returns once the Tab that Enter queues has moved
    // the focus on.
    void type(const QString& name, const QString& text)
    {
        edit(name, text);
        QTest::keyClick(box(name), Qt::Key_Return);
        QTRY_VERIFY(!box(name)->hasFocus());
    }

    OpenCalculator w;
};

} // namespace steer
