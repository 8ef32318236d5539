// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Choosing the unknown: which controls open and close, the Tab stops that follow, and
// that a choice on its own changes no value.
#include "diagram.h"
#include "entryfixture.h"

#include <QtTest>

using namespace steer;

namespace {

// Tests how choosing which quantity is the unknown (opWheel, opRake, opTrail or opOffset) changes
// the window: which scroll bar is disabled, which text boxes are locked, whether comTire is
// enabled, where Tab and the arrow keys go, and that a choice on its own moves no value. Each test
// starts from a freshly opened window through EntryFixture's open and ends with close, so no state
// carries from one test to the next. Click handlers report themselves through the
// steerwise.handlers logging category. captureHandlers turns those messages into handlerLog, which
// init empties before each test.
QStringList handlerLog; // the click handlers run, in order

// Keeps only messages of the steerwise.handlers category that mark the start of a click handler,
// and records their third space-separated field, so a message such as "2 begin opRake_Click" adds
// "opRake_Click". Every other message is dropped rather than printed, because this function
// replaces the default handler for the whole run.
void captureHandlers(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QLatin1String(context.category) == QLatin1String("steerwise.handlers")
        && message.contains(QLatin1String("begin")) && message.endsWith(QLatin1String("_Click")))
        handlerLog << message.section(QLatin1Char(' '), 2);
}

// Everything the window shows: texts, positions and the diagram's coordinates.
QStringList snapshot(const QtGeoWindow& w)
{
    // Builds "name=value" lines, so two snapshots compare as plain lists. They are equal only if
    // every entry and its place in the list match.
    QStringList shown;
    for (const QtTextBox* b : w.findChildren<QtTextBox*>())
        shown << b->objectName() + '=' + b->text();
    for (const QtScrollBar* s : w.findChildren<QtScrollBar*>())
        shown << s->objectName() + '=' + QString::number(s->value());
    for (const DiagramElement* e : w.findChildren<DiagramElement*>()) {
        // property returns an invalid QVariant for a name an element lacks, and those names are
        // skipped. Values are written with 9 significant digits, so even a small shift of a
        // coordinate breaks equality.
        for (const char* p : {"X1", "Y1", "X2", "Y2", "Left", "Top", "Width", "Height"}) {
            const QVariant v = e->property(p);
            if (v.isValid())
                shown << e->objectName() + '.' + p + '=' + QString::number(v.toFloat(), 'g', 9);
        }
    }
    return shown;
}

} // namespace

class TestSolveMode : public QObject, public EntryFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        open();
        handlerLog.clear();
    }
    void cleanup() { close(); }

    void controlsFollowTheUnknown_data();
    void controlsFollowTheUnknown();
    void choosingChangesNoValue();
    void nextChangeSolvesTheNewUnknown();
    void reclickingTheSelectedButtonRaisesItsClick();
    void leavingAnEditedBoxComesBeforeTheChoice();
    void arrowKeysMoveTheChoice();
    void arrowKeysWrapRound_data();
    void arrowKeysWrapRound();
    void tabOrder_data();
    void tabOrder();
};

void TestSolveMode::initTestCase()
{
    // Enables debug output for the handlers category so that its messages reach captureHandlers.
    QLoggingCategory::setFilterRules(QStringLiteral("steerwise.handlers.debug=true"));
    // Installed once for the whole run and never removed, so every test's clicks are captured.
    qInstallMessageHandler(captureHandlers);
}

void TestSolveMode::controlsFollowTheUnknown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("disabledBar");
    QTest::addColumn<QStringList>("lockedBoxes");
    // Each row gives the option button, the one scroll bar that must then be disabled, and the
    // boxes that must be locked. Every other bar and box must stay open.
    QTest::newRow("diameter") << "opWheel"
                              << "scDiameter" << QStringList{"txinDiameter", "txmmDiameter"};
    QTest::newRow("rake") << "opRake"
                          << "scRake" << QStringList{"txRake"};
    QTest::newRow("trail") << "opTrail"
                           << "scTrail" << QStringList{"txinTrail", "txmmTrail"};
    QTest::newRow("offset") << "opOffset"
                            << "scOffset" << QStringList{"txinOffset", "txmmOffset"};
}

void TestSolveMode::controlsFollowTheUnknown()
{
    QFETCH(QString, button);
    QFETCH(QString, disabledBar);
    QFETCH(QStringList, lockedBoxes);

    // Through a detour, so that every setting has to change back.
    QTest::mouseClick(option(button == "opWheel" ? "opRake" : "opWheel"), Qt::LeftButton);
    QTest::mouseClick(option(button), Qt::LeftButton);
    QVERIFY(option(button)->isChecked());

    // Exactly one bar, the unknown's, is disabled; re-enabling the detour's bar is part of what is
    // checked.
    for (const QtScrollBar* s : w->findChildren<QtScrollBar*>())
        QCOMPARE(s->isEnabled(), s->objectName() != disabledBar);
    for (const QtTextBox* b : w->findChildren<QtTextBox*>())
        QCOMPARE(b->isLocked(), lockedBoxes.contains(b->objectName()));
    // comTire is enabled for every unknown except the wheel diameter.
    QCOMPARE(control("comTire")->isEnabled(), button != "opWheel");
    // All four options stay enabled and only the chosen one is checked, so the detour's button was
    // unchecked again.
    for (const QtOptionButton* o : w->findChildren<QtOptionButton*>()) {
        QVERIFY(o->isEnabled());
        QCOMPARE(o->isChecked(), o->objectName() == button);
    }
}

void TestSolveMode::choosingChangesNoValue()
{
    // Taken once. Each of the four clicks must leave every text, bar position and diagram
    // coordinate exactly as it was.
    const QStringList before = snapshot(*w);
    const double offset = w->Offset();
    for (const char* button : {"opWheel", "opRake", "opTrail", "opOffset"}) {
        QTest::mouseClick(option(button), Qt::LeftButton);
        QCOMPARE(snapshot(*w), before);
    }
    // The offset value itself is compared too, since the snapshot holds only what is shown.
    QCOMPARE(w->Offset(), offset);
}

void TestSolveMode::nextChangeSolvesTheNewUnknown()
{
    const double offset = w->Offset();
    // Choosing the wheel as unknown keeps the diameter at 635 until an entry changes.
    QTest::mouseClick(option("opWheel"), Qt::LeftButton);
    QCOMPARE(w->Diameter(), 635.0);
    // With the diameter now solved, only it absorbs the new trail: the trail lands within 0.001 of
    // 100 and the offset is unchanged.
    type("txmmTrail", "100");
    // More trail from the same rake and offset needs a larger wheel.
    QVERIFY(w->Diameter() > 635.0);
    QVERIFY(std::fabs(w->Trail() - 100) < 1e-3);
    QCOMPARE(w->Offset(), offset);
    // The millimetre box shows the solved diameter rounded to a whole number; for example, 641.3
    // would show as "641".
    QCOMPARE(box("txmmDiameter")->text(), QString::number(qRound(w->Diameter())));
}

void TestSolveMode::reclickingTheSelectedButtonRaisesItsClick()
{
    // The first click records exactly one handler, that of opOffset.
    QTest::mouseClick(option("opOffset"), Qt::LeftButton);
    QCOMPARE(handlerLog, QStringList{"opOffset_Click"});
    // A click at the right of the caption, still on the button, is the button's.
    QtOptionButton* rake = option("opRake");
    // Clicks 2 pixels from the right edge, at mid-height.
    QTest::mouseClick(rake, Qt::LeftButton, {}, QPoint(rake->width() - 2, rake->height() / 2));
    QVERIFY(rake->isChecked());
    QCOMPARE(handlerLog, (QStringList{"opOffset_Click", "opRake_Click"}));
}

void TestSolveMode::leavingAnEditedBoxComesBeforeTheChoice()
{
    // edit, from EntryFixture, puts 110 into the millimetre trail box; the following click must
    // take that entry in before it changes the unknown.
    edit("txmmTrail", "110");
    QTest::mouseClick(option("opWheel"), Qt::LeftButton);
    QVERIFY(option("opWheel")->isChecked());
    // The trail was taken in while the offset was still the unknown.
    QCOMPARE(w->Trail(), 110.0);
    // The offset fell below 47 while it was still being solved, and the diameter kept its 635, so
    // the wheel had not yet become the unknown when the trail was applied.
    QVERIFY(w->Offset() < 47);
    QCOMPARE(w->Diameter(), 635.0);
}

void TestSolveMode::arrowKeysMoveTheChoice()
{
    QtOptionButton* offset = option("opOffset");
    // Focus arrives as though by Tab; the arrow keys are then sent to the focused button itself.
    offset->setFocus(Qt::TabFocusReason);
    QTest::keyClick(offset, Qt::Key_Down); // wraps to the top of the group
    QVERIFY(option("opWheel")->isChecked());
    QVERIFY(option("opWheel")->hasFocus());
    // An arrow move updates the dependent controls just as a click does: with the wheel as
    // unknown, comTire is disabled.
    QVERIFY(!control("comTire")->isEnabled());
    QTest::keyClick(option("opWheel"), Qt::Key_Right);
    QVERIFY(option("opRake")->isChecked());
    QTest::keyClick(option("opRake"), Qt::Key_Up);
    QVERIFY(option("opWheel")->isChecked());
    // Each arrow move raises exactly one click handler, the newly chosen button's; giving the
    // focus raised none.
    QCOMPARE(handlerLog, (QStringList{"opWheel_Click", "opRake_Click", "opWheel_Click"}));
}

void TestSolveMode::arrowKeysWrapRound_data()
{
    QTest::addColumn<QString>("from"); // the button selected, with the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to"); // the button selected and focused after the key
    // The group order is opWheel, opRake, opTrail, opOffset. Up and Left step back, Down and Right
    // step forward, and both wrap at the ends.
    QTest::newRow("Up on the first") << "opWheel" << int(Qt::Key_Up) << "opOffset";
    QTest::newRow("Left on the first") << "opWheel" << int(Qt::Key_Left) << "opOffset";
    QTest::newRow("Down on the last") << "opOffset" << int(Qt::Key_Down) << "opWheel";
    QTest::newRow("Right on the last") << "opOffset" << int(Qt::Key_Right) << "opWheel";
    QTest::newRow("Up in the middle") << "opTrail" << int(Qt::Key_Up) << "opRake";
    QTest::newRow("Down in the middle") << "opRake" << int(Qt::Key_Down) << "opTrail";
}

void TestSolveMode::arrowKeysWrapRound()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    // The click both selects from and gives it the focus, which is checked before the key is sent.
    QTest::mouseClick(option(from), Qt::LeftButton);
    QVERIFY(option(from)->hasFocus());
    // Cleared so that only the handler raised by the key is counted.
    handlerLog.clear();

    // Typed, to whichever control has the focus.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), option(to));
    for (const QtOptionButton* o : w->findChildren<QtOptionButton*>())
        QCOMPARE(o->isChecked(), o->objectName() == to);
    QCOMPARE(handlerLog, QStringList{to + QStringLiteral("_Click")});
    // The new unknown's bar closes, the old one's opens.
    const QMap<QString, QString> bars{{"opWheel", "scDiameter"},
                                      {"opRake", "scRake"},
                                      {"opTrail", "scTrail"},
                                      {"opOffset", "scOffset"}};
    // For example, Down from opRake to opTrail disables scTrail and re-enables scRake.
    QVERIFY(!bar(bars[to])->isEnabled());
    QVERIFY(bar(bars[from])->isEnabled());
}

void TestSolveMode::tabOrder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("stops");
    // The seven boxes are the same first stops in every row.
    const QStringList boxes{"txinDiameter", "txmmDiameter", "txRake",    "txinTrail",
                            "txmmTrail",    "txinOffset",   "txmmOffset"};
    // Disabled bars and the disabled tyre button are skipped; the group is one stop, at
    // the selected button; locked boxes are stops like any other.
    QTest::newRow("offset") << "opOffset"
                            << boxes + QStringList{"scTrail",  "scRake",  "scDiameter",
                                                   "opOffset", "comTire", "txinDiameter"};
    // With the wheel as unknown, comTire is disabled and skipped, giving 12 stops here against 13
    // in the other rows.
    QTest::newRow("diameter") << "opWheel"
                              << boxes
                                     + QStringList{"scOffset", "scTrail", "scRake", "opWheel",
                                                   "txinDiameter"};
    QTest::newRow("rake") << "opRake" << boxes + QStringList{"scOffset", "scTrail", "scDiameter",
                                                             "opRake",   "comTire", "txinDiameter"};
    QTest::newRow("trail") << "opTrail"
                           << boxes + QStringList{"scOffset", "scRake",  "scDiameter",
                                                  "opTrail",  "comTire", "txinDiameter"};
}

void TestSolveMode::tabOrder()
{
    QFETCH(QString, button);
    QFETCH(QStringList, stops);
    QTest::mouseClick(option(button), Qt::LeftButton);
    // Tab starts from the first diameter box.
    box("txinDiameter")->setFocus(Qt::TabFocusReason);

    QStringList visited{QApplication::focusWidget()->objectName()};
    // Presses Tab stops.size() - 1 times. Each row ends on txinDiameter again, so the last press
    // shows that the order closes back on itself.
    for (qsizetype i = 1; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, stops);
}

QTEST_MAIN(TestSolveMode)
#include "tst_solvemode.moc"
