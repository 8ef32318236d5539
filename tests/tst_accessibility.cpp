// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What a screen reader is told about each control and what the pointer's tooltip says, in
// both windows, and the main window's description of the diagram as the values change;
// what each window is, which label belongs to which box, and which controls can take the
// focus, as Qt's accessibility reports them to the desktop.
#include "controltable.h"
#include "controls.h"
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"
#include "localtext.h"
#include "quantities.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace steer;

namespace {

// The controls of each row of the main window, which share the row's tooltip: its option
// button, its boxes and their unit labels, and its scroll bar.
QList<QStringList> rowsOfControls()
{
    QList<QStringList> rows;
    for (const forms::QuantityFacts& q : forms::kQuantities) {
        QStringList row{QLatin1String(q.option), QLatin1String(q.bar)};
        for (const forms::BoxFacts& b : forms::kBoxes) {
            if (b.quantity == q.quantity)
                row << QLatin1String(b.name)
                    << QString::fromLatin1(forms::kGeoTable.unitLabelOf(b.name).data());
        }
        rows << row;
    }
    return rows;
}

const QList<QStringList> kRows = rowsOfControls();

// Every control of a window, as its table lists them: each is reached or read.
template <std::size_t N> QStringList controlsOf(const forms::WindowTable<N>& table)
{
    QStringList all;
    for (const forms::ControlRow& row : table.rows)
        all << QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
    return all;
}

const QStringList kMainControls = controlsOf(forms::kGeoTable);
const QStringList kTireControls = controlsOf(forms::kTireTable);

QString spoken(QWidget* w, QAccessible::Text t)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QString();
}

QAccessibleInterface* accessible(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// The objects a control stands in the given relation to, as Qt reports them.
QObjectList related(QObject* o, QAccessible::Relation relation)
{
    QObjectList objects;
    for (const auto& [other, kind] : accessible(o)->relations(relation)) {
        if (kind & relation)
            objects.append(other->object());
    }
    return objects;
}

// Every control has a name and a description a screen reader speaks, and a tooltip; no two
// controls that take the focus sound alike.
void checkDescribed(QWidget* window, const QStringList& names)
{
    QSet<QString> heard;
    for (const QString& name : names) {
        QWidget* c = window->findChild<QWidget*>(name);
        QVERIFY2(c, qPrintable(name));
        const QString spokenName = spoken(c, QAccessible::Name);
        QVERIFY2(!spokenName.isEmpty(), qPrintable(name + " has no accessible name"));
        QVERIFY2(!spoken(c, QAccessible::Description).isEmpty(),
                 qPrintable(name + " has no accessible description"));
        QVERIFY2(!c->toolTip().isEmpty(), qPrintable(name + " has no tooltip"));
        QVERIFY2(!c->toolTip().contains('\n'), qPrintable(name + "'s tooltip is not one line"));
        if (c->focusPolicy() != Qt::NoFocus) {
            const QString heardAs =
                QString::number(QAccessible::queryAccessibleInterface(c)->role()) + ':'
                + spokenName;
            QVERIFY2(!heard.contains(heardAs), qPrintable(name + " sounds like another control"));
            heard.insert(heardAs);
        }
    }
    QVERIFY(!spoken(window, QAccessible::Description).isEmpty());
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        useCalculatorStyle();
        w_.open();
    }
    void cleanup() { w_.reset(); }

    void everyControlIsNamedDescribedAndTipped();
    void namesSayWhatAndInWhichUnit_data();
    void namesSayWhatAndInWhichUnit();
    void eachRowSharesOneTooltip();
    void diagramDescriptionFollowsTheValues();
    void windowsAreWindows_data();
    void windowsAreWindows();
    void eachUnitLabelsItsBox_data();
    void eachUnitLabelsItsBox();
    void noControlClaimsToControlAnything();
    void aDisabledControlIsNotFocusable_data();
    void aDisabledControlIsNotFocusable();
    void boxTextIsOneRun();
    void answerAndRefusalSpokenByTheNotification();
    void helpSaysNoStateAndOptionsTheirPlace();

private:
    QWidget* openTire()
    {
        static_cast<QAbstractButton*>(control("comTire"))->click();
        return w_->findChild<QWidget*>("fmTire");
    }

    QWidget* control(const char* name) const { return w_->findChild<QWidget*>(name); }
    QString shown(const char* box) const { return w_->findChild<QtTextBox*>(box)->text(); }

    OpenCalculator w_;
};

void TestAccessibility::everyControlIsNamedDescribedAndTipped()
{
    checkDescribed(w_.get(), kMainControls);
    if (QTest::currentTestFailed())
        return;

    // The tyre-size window, once the main window has opened it.
    static_cast<QAbstractButton*>(control("comTire"))->click();
    QWidget* tire = w_->findChild<QWidget*>("fmTire");
    QVERIFY(tire);
    checkDescribed(tire, kTireControls);
}

void TestAccessibility::namesSayWhatAndInWhichUnit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("inch diameter") << "txinDiameter"
                                   << "Wheel diameter in inches";
    QTest::newRow("millimetre diameter") << "txmmDiameter"
                                         << "Wheel diameter in millimetres";
    QTest::newRow("rake box") << "txRake"
                              << "Rake, degrees";
    QTest::newRow("trail bar") << "scTrail"
                               << "Trail, millimetres";
    QTest::newRow("wheel option") << "opWheel"
                                  << "Solve for wheel diameter";
    QTest::newRow("rake option") << "opRake"
                                 << "Solve for rake";
    QTest::newRow("trail option") << "opTrail"
                                  << "Solve for trail";
    QTest::newRow("offset option") << "opOffset"
                                   << "Solve for offset";
    QTest::newRow("unit label") << "in3"
                                << "inches";
}

void TestAccessibility::namesSayWhatAndInWhichUnit()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* c = w_->findChild<QWidget*>(control);
    QVERIFY(c);
    QCOMPARE(spoken(c, QAccessible::Name), name);
}

void TestAccessibility::eachRowSharesOneTooltip()
{
    QSet<QString> rowTips;
    for (const QStringList& row : kRows) {
        const QString tip = w_->findChild<QWidget*>(row.first())->toolTip();
        for (const QString& name : row)
            QCOMPARE(w_->findChild<QWidget*>(name)->toolTip(), tip);
        rowTips.insert(tip);
    }
    QCOMPARE(rowTips.size(), kRows.size());
    QCOMPARE(control("opRake")->toolTip(),
             QStringLiteral("Angle of the steering axis from the vertical"));
}

void TestAccessibility::diagramDescriptionFollowsTheValues()
{
    // The description states what the boxes show, at once, after every kind of change.
    auto expected = [this](const char* unknown) {
        return QStringLiteral("Side view of the front wheel: diameter %1 mm, rake %2 degrees, "
                              "trail %3 mm, offset %4 mm. The %5 is the unknown.")
            .arg(shown("txmmDiameter"), shown("txRake"), shown("txmmTrail"), shown("txmmOffset"),
                 QString::fromLatin1(unknown));
    };
    auto description = [this] { return spoken(w_.get(), QAccessible::Description); };

    QCOMPARE(description(), expected("offset"));
    QVERIFY(description().contains(QStringLiteral("diameter 635 mm")));
    QVERIFY(description().contains(QStringLiteral("offset 47 mm")));

    w_->findChild<QScrollBar*>("scDiameter")->setValue(700);
    QCOMPARE(shown("txmmDiameter"), QStringLiteral("700"));
    QCOMPARE(description(), expected("offset"));
    const QString beforeSwitch = description();

    static_cast<QAbstractButton*>(control("opTrail"))->setChecked(true);
    QCOMPARE(description(), expected("trail"));
    QVERIFY(description() != beforeSwitch);

    w_->findChild<QScrollBar*>("scOffset")->setValue(10);
    QCOMPARE(shown("txmmOffset"), QStringLiteral("10"));
    QCOMPARE(description(), expected("trail"));

    // Taken in from a box, as the tyre-size window hands its estimate over.
    static_cast<QLineEdit*>(control("txmmDiameter"))->setText(local("599.8"));
    w_->form().txmmDiameter_lostfocus();
    QCOMPARE(shown("txmmDiameter"), QStringLiteral("600"));
    QCOMPARE(description(), expected("trail"));
}

void TestAccessibility::windowsAreWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // A frame and a dialog to the desktop's screen reader, not bare panes.
    QTest::newRow("main window") << "fmGeo" << int(QAccessible::Window) << "Steerwise Calculator";
    QTest::newRow("tyre-size window")
        << "fmTire" << int(QAccessible::Dialog) << "Estimate Diameter From Metric Tire Size";
}

void TestAccessibility::windowsAreWindows()
{
    QFETCH(QString, window);
    QFETCH(int, role);
    QFETCH(QString, name);
    QWidget* shown = window == QLatin1String("fmTire") ? openTire() : w_.get();
    QVERIFY(shown);
    QAccessibleInterface* a = accessible(shown);
    QVERIFY(a);
    QCOMPARE(int(a->role()), role);
    QCOMPARE(a->text(QAccessible::Name), name);
    QVERIFY(!a->text(QAccessible::Description).isEmpty());
    // Still the window's own: its controls are its children, and it has no parent but the
    // application.
    QVERIFY(a->childCount() > 0);
    QCOMPARE(a->parent()->role(), QAccessible::Application);
}

void TestAccessibility::eachUnitLabelsItsBox_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("inch diameter") << "in1"
                                   << "txinDiameter";
    QTest::newRow("millimetre diameter") << "mm1"
                                         << "txmmDiameter";
    QTest::newRow("rake") << "deg"
                          << "txRake";
    QTest::newRow("inch trail") << "in2"
                                << "txinTrail";
    QTest::newRow("millimetre trail") << "mm2"
                                      << "txmmTrail";
    QTest::newRow("inch offset") << "in3"
                                 << "txinOffset";
    QTest::newRow("millimetre offset") << "mm3"
                                       << "txmmOffset";
}

void TestAccessibility::eachUnitLabelsItsBox()
{
    QFETCH(QString, label);
    QFETCH(QString, box);
    QWidget* l = w_->findChild<QWidget*>(label);
    QWidget* b = w_->findChild<QWidget*>(box);
    QVERIFY(l && b);
    // The label labels the box; the box reports no label, so that a screen reader, which
    // names a box after its label first, reads the box's own name, quantity and unit.
    QCOMPARE(related(l, QAccessible::Labelled), QObjectList{b});
    QVERIFY(related(b, QAccessible::Label).isEmpty());
    QVERIFY(spoken(b, QAccessible::Name).endsWith(spoken(l, QAccessible::Name)));
    QVERIFY(spoken(b, QAccessible::Name) != spoken(l, QAccessible::Name));
    // The label's caption makes no keyboard shortcut.
    QVERIFY(spoken(b, QAccessible::Accelerator).isEmpty());
}

void TestAccessibility::noControlClaimsToControlAnything()
{
    // Qt reads a receiver of a button's click as a thing the button controls; the handlers
    // of both windows are not that. The only relations are unit labels and their boxes.
    QWidget* tire = openTire();
    QVERIFY(tire);
    for (QWidget* window : {static_cast<QWidget*>(w_.get()), tire}) {
        QVERIFY(accessible(window)->relations().isEmpty());
        for (QWidget* c : window->findChildren<QWidget*>()) {
            QAccessibleInterface* a = accessible(c);
            if (!a)
                continue;
            for (const auto& [other, kind] : a->relations()) {
                const QString what = c->objectName() + " to " + other->object()->objectName();
                QVERIFY2(kind == QAccessible::Label || kind == QAccessible::Labelled,
                         qPrintable(what));
                QVERIFY2(qobject_cast<QLabel*>(kind == QAccessible::Label ? other->object() : c),
                         qPrintable(what));
            }
        }
    }
}

void TestAccessibility::aDisabledControlIsNotFocusable_data()
{
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QStringList>("disabled");
    // Choosing an unknown disables its bar, and the tyre button with the diameter's; the
    // bar the previous unknown had is enabled again.
    QTest::newRow("offset, at start") << "" << QStringList{"scOffset"};
    QTest::newRow("wheel diameter") << "opWheel" << QStringList{"scDiameter", "comTire"};
    QTest::newRow("rake") << "opRake" << QStringList{"scRake"};
    QTest::newRow("trail") << "opTrail" << QStringList{"scTrail"};
}

void TestAccessibility::aDisabledControlIsNotFocusable()
{
    QFETCH(QString, unknown);
    QFETCH(QStringList, disabled);
    if (!unknown.isEmpty())
        static_cast<QAbstractButton*>(w_->findChild<QWidget*>(unknown))->click();
    for (const char* name : {"scDiameter", "scRake", "scTrail", "scOffset", "comTire"}) {
        QWidget* c = control(name);
        const QAccessible::State state = accessible(c)->state();
        const bool off = disabled.contains(QLatin1String(name));
        QVERIFY2(bool(state.disabled) == off, name);
        QVERIFY2(bool(state.focusable) == !off, name);
        // Enabled, it takes the focus by Tab and by click (a bar by the wheel too).
        if (off)
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
        else
            QVERIFY2((c->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus, name);
    }
}

void TestAccessibility::boxTextIsOneRun()
{
    // One run of attributes over the whole number, from any offset: a screen reader builds
    // the line it speaks from the runs, and an empty one loses the last digit.
    QAccessibleInterface* box = accessible(control("txmmDiameter"));
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("635"));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("635"));
    for (int offset : {0, 1, 2, 3}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
    int lineStart = -1;
    int lineEnd = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &lineStart, &lineEnd),
             QStringLiteral("635"));
    QCOMPARE(lineEnd, 3);
    // Editable while it takes typing; read-only, and not editable, while the unknown's.
    QVERIFY(box->state().editable && !box->state().readOnly);
    QAccessibleInterface* locked = accessible(control("txmmOffset"));
    QVERIFY(locked->state().readOnly && !locked->state().editable);
}

void TestAccessibility::answerAndRefusalSpokenByTheNotification()
{
    // The window's last child to a screen reader: a notification, with no widget and no
    // place in the layout, whose name is what was last said.
    QAccessibleInterface* window = accessible(w_.get());
    QAccessibleInterface* notification = window->child(window->childCount() - 1);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(window->indexOfChild(notification), window->childCount() - 1);
    QCOMPARE(notification->parent()->object(), w_.get());
    // No description, which a screen reader would say after the words every time.
    QVERIFY(notification->text(QAccessible::Description).isEmpty());
    QVERIFY(notification->text(QAccessible::Name).isEmpty()); // nothing said at start

    auto said = [&] {
        QCoreApplication::processEvents(); // the desk tells once the event has returned
        return notification->text(QAccessible::Name);
    };
    static_cast<QAbstractButton*>(control("opRake"))->click();
    QCOMPARE(said(), QStringLiteral("Rake %1 degrees.").arg(local("25.0")));
    auto* mm = static_cast<QLineEdit*>(control("txmmDiameter"));
    mm->setText(local("700"));
    w_->form().txmmDiameter_lostfocus();
    QCOMPARE(said(), QStringLiteral("Rake %1 degrees.").arg(shown("txRake")));
    QVERIFY(shown("txRake") != local("25.0"));
    QCOMPARE(notification->text(QAccessible::Description), QString()); // said once
    // A refusal, in words, after the beep.
    mm->setText(QStringLiteral("abc"));
    w_->form().txmmDiameter_lostfocus();
    QCOMPARE(said(), QStringLiteral("Not a number: the values stay as they were."));
    QCOMPARE(notification->text(QAccessible::Description), QString());
}

void TestAccessibility::helpSaysNoStateAndOptionsTheirPlace()
{
    // What the name and state say is not said again: no description tells of a box being
    // read-only or a control unavailable, which the state says where it holds.
    QWidget* tire = openTire();
    QVERIFY(tire);
    for (QWidget* window : {static_cast<QWidget*>(w_.get()), tire}) {
        for (QWidget* c : window->findChildren<QWidget*>()) {
            const QString help = spoken(c, QAccessible::Description);
            QVERIFY2(!help.contains(QStringLiteral("read-only"), Qt::CaseInsensitive)
                         && !help.contains(QStringLiteral("unavailable"), Qt::CaseInsensitive),
                     qPrintable(c->objectName() + ": " + help));
        }
    }
    // Qt 6.4 reports no group for the option buttons: each says its place itself.
    const char* options[] = {"opWheel", "opRake", "opTrail", "opOffset"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(spoken(control(options[i]), QAccessible::Description)
                     .startsWith(QStringLiteral("%1 of 4. ").arg(i + 1)),
                 options[i]);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
