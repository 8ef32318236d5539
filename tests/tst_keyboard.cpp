// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The whole calculator from the keyboard alone: every key goes to the active window, as a
// typed key does, and reaches whichever control has the focus. No mouse event is sent.
#include "controls.h"
#include "entryfixture.h"
#include "qtnumbers.h"

#include <QtTest>

using namespace steer;

// A typed or stepped value as it settles: the check after each change solves the changed
// quantity again, which may leave it off the whole number by a rounding error.
#define SETTLED(quantity, expected)                                                                \
    QVERIFY2(qAbs(value(quantity) - (expected)) < 1e-4,                                            \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                                    \
                            .arg(quantity)                                                         \
                            .arg(value(quantity), 0, 'f', 6)                                       \
                            .arg(expected)))

class TestKeyboard : public QObject, public EntryFixture {
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void everyInputTheUnknownAndTheTyreWindow();

private:
    static QString focused()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), k, mods);
    }
    // Replaces the focused box's text by typing, then leaves it with Enter or Tab.
    static void type(const QString& text, Qt::Key leaveWith)
    {
        key(Qt::Key_A, Qt::ControlModifier); // select all
        for (QChar c : text)
            QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
        key(leaveWith);
        QCoreApplication::processEvents(); // the Tab that Enter queues
    }
    // Tab or Shift+Tab until the named control has the focus.
    static bool tabTo(const QString& name, bool back = false)
    {
        for (int i = 0; i < 20 && focused() != name; ++i)
            key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return focused() == name;
    }
    double value(const char* quantity) const { return w->property(quantity).toDouble(); }
    QString text(const char* box) const { return w->findChild<QtTextBox*>(box)->text(); }
};

void TestKeyboard::everyInputTheUnknownAndTheTyreWindow()
{
    QCOMPARE(focused(), QStringLiteral("txinDiameter"));

    // Each box in turn, left with Enter or Tab; each value settles on its scroll bar.
    type("26", Qt::Key_Return); // 660.4 mm
    QCOMPARE(focused(), QStringLiteral("txmmDiameter"));
    SETTLED("Diameter", 660.0);
    type("640", Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txRake"));
    SETTLED("Diameter", 640.0);
    type("27", Qt::Key_Return);
    SETTLED("Rake", 27.0);
    QCOMPARE(focused(), QStringLiteral("txinTrail"));
    type("4", Qt::Key_Return); // 101.6 mm
    SETTLED("Trail", 102.0);
    QCOMPARE(focused(), QStringLiteral("txmmTrail"));
    type("100", Qt::Key_Tab);
    SETTLED("Trail", 100.0);
    QCOMPARE(text("txinTrail"), formatFixed(100 / 25.4, 2));

    // The offset is the unknown: its boxes are read-only and its bar is skipped.
    const double offset = value("Offset");
    QCOMPARE(focused(), QStringLiteral("txinOffset"));
    type("9", Qt::Key_Tab);
    QCOMPARE(value("Offset"), offset);
    QCOMPARE(focused(), QStringLiteral("txmmOffset"));
    key(Qt::Key_Tab);

    // The scroll bars, bottom row up, by the arrow and page keys.
    QCOMPARE(focused(), QStringLiteral("scTrail"));
    key(Qt::Key_Right);
    SETTLED("Trail", 101.0);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("scRake"));
    key(Qt::Key_Left);
    SETTLED("Rake", 26.0);
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("scDiameter"));
    key(Qt::Key_PageUp);
    SETTLED("Diameter", 690.0);
    QVERIFY(value("Offset") != offset);

    // The unknown, by the arrow keys in the option group.
    key(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("opOffset"));
    key(Qt::Key_Up);
    QCOMPARE(focused(), QStringLiteral("opTrail"));
    QVERIFY(w->findChild<QtOptionButton*>("opTrail")->isChecked());
    QVERIFY(!w->findChild<QtScrollBar*>("scTrail")->isEnabled());

    // Now the offset is an input: back to its boxes and its bar.
    QVERIFY(tabTo("txmmOffset", true));
    type("30", Qt::Key_Return);
    SETTLED("Offset", 30.0);
    QCOMPARE(focused(), QStringLiteral("scOffset"));
    key(Qt::Key_Right);
    SETTLED("Offset", 31.0);
    QVERIFY(tabTo("txinOffset", true));
    type("1", Qt::Key_Return); // 25.4 mm
    SETTLED("Offset", 25.0);
    QCOMPARE(text("txmmTrail"), formatFixed(value("Trail"), 0));

    // The tyre-size window: opened with Space, filled in, estimated with Space.
    QVERIFY(tabTo("comTire"));
    key(Qt::Key_Space);
    QWidget* tire = w->findChild<QWidget*>("fmTire");
    QVERIFY(tire);
    QVERIFY(QTest::qWaitForWindowActive(tire));
    QCOMPARE(focused(), QStringLiteral("Text1"));
    type("120", Qt::Key_Tab);
    type("70", Qt::Key_Tab);
    type("17", Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("comEstimate"));
    key(Qt::Key_Space);
    QVERIFY(!tire->isVisible());
    SETTLED("Diameter", 600.0); // 599.8 mm, settled on its scroll bar
    QCOMPARE(text("txmmDiameter"), QStringLiteral("600"));

    // The window manager hands the focus back to the main window (the offscreen platform
    // does not), and the keyboard goes on where it was.
    w->activateWindow();
    QTRY_COMPARE(focused(), QStringLiteral("comTire"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
