// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Values entered through the real window: typed into boxes, set with the scroll bars, and
// taken in by Enter, Tab, or a click on the window.
#include "entryfixture.h"
#include "localtext.h"
#include "qtnumbers.h"

#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>

using namespace steer;

class TestEntry : public QObject, public EntryFixture {
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void typedValueSettles_data();
    void typedValueSettles();
    void leavingAnInchBoxRereadsItsText();
    void leavingTheUnknownsLockedBoxChangesNothing();
    void textThatIsNotANumberKeepsTheValues_data();
    void textThatIsNotANumberKeepsTheValues();
    void clickOnTheBackgroundTakesTheValueIn();
    void clickOnTheBackgroundMovesTheFocusOn_data();
    void clickOnTheBackgroundMovesTheFocusOn();
    void contextMenuIsNotLeavingTheBox();
    void doubleClickOnTheBackgroundIsOneClick();
    void clickOnALabelDoesNothing_data();
    void clickOnALabelDoesNothing();
    void anotherWindowTakingTheFocusIsNotLeavingTheBox_data();
    void anotherWindowTakingTheFocusIsNotLeavingTheBox();
    void scrollBarArrowsTrackAndKeys();
    void thumbDragUpdatesAtEveryStep();
    void wheelOverABarKeepsTheTypedValue_data();
    void wheelOverABarKeepsTheTypedValue();
    void clickOnTheThumbIsNoChange();
    void axisStandsOnTheTrailFoot_data();
    void axisStandsOnTheTrailFoot();
};

void TestEntry::typedValueSettles_data()
{
    QTest::addColumn<QString>("unknown"); // option button selected first
    QTest::addColumn<int>("diameterBar"); // where scDiameter is moved first, 0 for nowhere
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quantity"); // the quantity checked, and its expected value
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("checkBox"); // a box checked, and its expected text
    QTest::addColumn<QString>("checkText");

    // A fraction survives only where rounding leaves the bar where it stood.
    QTest::newRow("640.4 keeps its fraction") << "opOffset" << 640 << "txmmDiameter"
                                              << "640.4"
                                              << "Diameter" << 640.4 << 1e-9 << "txinDiameter"
                                              << "25.21";
    QTest::newRow("640.4, offset") << "opOffset" << 640 << "txmmDiameter"
                                   << "640.4"
                                   << "Offset" << 48.32 << 0.005 << "txmmDiameter"
                                   << "640";
    QTest::newRow("640.6 ends as 641") << "opOffset" << 640 << "txmmDiameter"
                                       << "640.6"
                                       << "Diameter" << 641.0 << 1e-6 << "txinDiameter"
                                       << "25.24";
    QTest::newRow("640.6, offset") << "opOffset" << 640 << "txmmDiameter"
                                   << "640.6"
                                   << "Offset" << 48.44 << 0.005 << "txmmDiameter"
                                   << "641";
    QTest::newRow("4 in of trail ends as 102 mm") << "opOffset" << 0 << "txinTrail"
                                                  << "4"
                                                  << "Trail" << 102.0 << 1e-6 << "txinTrail"
                                                  << "4.02";
    QTest::newRow("4 in of trail, offset") << "opOffset" << 0 << "txinTrail"
                                           << "4"
                                           << "Offset" << 41.74 << 0.005 << "txmmTrail"
                                           << "102";
    QTest::newRow("96.4 mm of trail stays") << "opOffset" << 0 << "txmmTrail"
                                            << "96.4"
                                            << "Trail" << 96.4 << 1e-9 << "txinTrail"
                                            << "3.80";
    QTest::newRow("96.4 mm of trail, offset") << "opOffset" << 0 << "txmmTrail"
                                              << "96.4"
                                              << "Offset" << 46.813 << 0.0005 << "txinOffset"
                                              << "1.84";
    QTest::newRow("97.3 moves two bars") << "opOffset" << 0 << "txmmTrail"
                                         << "97.3"
                                         << "Trail" << 97.0 << 1e-6 << "txinTrail"
                                         << "3.82";
    QTest::newRow("97.3, offset") << "opOffset" << 0 << "txmmTrail"
                                  << "97.3"
                                  << "Offset" << 46.269 << 0.0005 << "txmmOffset"
                                  << "46";
    QTest::newRow("97.3, offset in inches") << "opOffset" << 0 << "txmmTrail"
                                            << "97.3"
                                            << "Offset" << 46.269 << 0.0005 << "txinOffset"
                                            << "1.82";
    // Limits: a typed value is held first, and the check may move it further.
    QTest::newRow("300 mm held at 400") << "opOffset" << 0 << "txmmDiameter"
                                        << "300"
                                        << "Diameter" << 400.0 << 1e-6 << "txmmDiameter"
                                        << "400";
    QTest::newRow("40 in held at 800") << "opOffset" << 0 << "txinDiameter"
                                       << "40"
                                       << "Diameter" << 800.0 << 1e-6 << "txinDiameter"
                                       << "31.50";
    QTest::newRow("25 in is 635 mm") << "opOffset" << 0 << "txinDiameter"
                                     << "25"
                                     << "Diameter" << 635.0 << 1e-6 << "txmmDiameter"
                                     << "635";
    QTest::newRow("-6 in of trail gives way") << "opOffset" << 0 << "txinTrail"
                                              << "-6"
                                              << "Trail" << -72.62 << 0.005 << "txinTrail"
                                              << "-2.86";
    QTest::newRow("-6 in of trail, mm") << "opOffset" << 0 << "txinTrail"
                                        << "-6"
                                        << "Offset" << 200.0 << 0.0 << "txmmTrail"
                                        << "-73";
    QTest::newRow("offset on its limit stays") << "opTrail" << 0 << "txmmOffset"
                                               << "-50"
                                               << "Offset" << -50.0 << 1e-4 << "txmmOffset"
                                               << "-50";
    QTest::newRow("offset below its limit") << "opTrail" << 0 << "txmmOffset"
                                            << "-60"
                                            << "Offset" << -50.0 << 1e-4 << "txinOffset"
                                            << "-1.97";
    QTest::newRow("offset below its limit, trail") << "opTrail" << 0 << "txmmOffset"
                                                   << "-60"
                                                   << "Trail" << 203.22 << 0.005 << "txmmTrail"
                                                   << "203";
    // Degrees take no factor.
    QTest::newRow("30 degrees") << "opOffset" << 0 << "txRake"
                                << "30"
                                << "Rake" << 30.0 << 1e-4 << "txRake"
                                << "30.0";
    QTest::newRow("25.3 degrees keeps its fraction") << "opOffset" << 0 << "txRake"
                                                     << "25.3"
                                                     << "Rake" << 25.3 << 1e-4 << "txRake"
                                                     << "25.3";
    QTest::newRow("25.6 degrees ends as 26") << "opOffset" << 0 << "txRake"
                                             << "25.6"
                                             << "Rake" << 26.0 << 1e-4 << "txRake"
                                             << "26.0";
    QTest::newRow("a negative trail") << "opOffset" << 0 << "txmmTrail"
                                      << "-10"
                                      << "Trail" << -10.0 << 1e-6 << "txinTrail"
                                      << "-0.39";
    // An exact half puts the bar on the even neighbour: 96.5 leaves it at 96, so the half
    // stays; -12.5 moves it to -12, which the trail then takes.
    QTest::newRow("96.5 stays, its bar on the even 96") << "opOffset" << 0 << "txmmTrail"
                                                        << "96.5"
                                                        << "Trail" << 96.5 << 1e-9 << "txinTrail"
                                                        << "3.80";
    QTest::newRow("-12.5 ends on the even -12") << "opOffset" << 0 << "txmmTrail"
                                                << "-12.5"
                                                << "Trail" << -12.0 << 1e-6 << "txinTrail"
                                                << "-0.47";
}

void TestEntry::typedValueSettles()
{
    QFETCH(QString, unknown);
    QFETCH(int, diameterBar);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    QFETCH(double, tolerance);
    QFETCH(QString, checkBox);
    QFETCH(QString, checkText);

    if (unknown != QLatin1String("opOffset"))
        QTest::mouseClick(option(unknown), Qt::LeftButton);
    if (diameterBar) {
        bar("scDiameter")->setValue(diameterBar);
        QCOMPARE(w->Diameter(), double(diameterBar));
    }
    type(box, local(text));

    const double actual = w->property(quantity.toLatin1()).toDouble();
    QVERIFY2(std::fabs(actual - value) <= tolerance,
             qPrintable(QStringLiteral("%1 = %2").arg(quantity).arg(actual, 0, 'f', 7)));
    QCOMPARE(this->box(checkBox)->text(), local(checkText));
}

void TestEntry::leavingAnInchBoxRereadsItsText()
{
    bar("scDiameter")->setValue(640);
    QCOMPARE(box("txinDiameter")->text(), local("25.20"));
    QTest::mouseClick(box("txinDiameter"), Qt::LeftButton);
    QTest::keyClick(box("txinDiameter"), Qt::Key_Tab);
    QVERIFY(box("txmmDiameter")->hasFocus());
    QCOMPARE(w->Diameter(), 25.20 * 25.4); // 640.08: the bar stays at 640, so it remains
    QCOMPARE(bar("scDiameter")->value(), 640);
    QCOMPARE(box("txmmDiameter")->text(), QStringLiteral("640"));
}

void TestEntry::leavingTheUnknownsLockedBoxChangesNothing()
{
    const double offset = w->Offset();
    QtTextBox* locked = box("txmmOffset");
    QVERIFY(locked->isLocked());
    QTest::mouseClick(locked, Qt::LeftButton);
    QVERIFY(locked->hasFocus());
    QTest::keyClicks(locked, "999"); // the user cannot change a locked box
    QCOMPARE(locked->text(), QStringLiteral("47"));
    QTest::keyClick(locked, Qt::Key_Tab);
    QVERIFY(!locked->hasFocus());
    QCOMPARE(w->Offset(), offset);
    QCOMPARE(box("txinOffset")->text(), local("1.86"));
}

void TestEntry::textThatIsNotANumberKeepsTheValues_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "txmmDiameter"
                           << "";
    QTest::newRow("lone sign") << "txRake"
                               << "-";
    QTest::newRow("letters") << "txinTrail"
                             << "abc";
    QTest::newRow("trailing letters") << "txmmTrail"
                                      << "12abc";
    QTest::newRow("infinity") << "txinDiameter"
                              << "inf";
    QTest::newRow("not a number") << "txmmTrail"
                                  << "nan";
    QTest::newRow("too large for a double") << "txmmDiameter"
                                            << "1e400";
    QTest::newRow("inches that overflow in millimetres") << "txinDiameter" << local("1.5e308");
    QTest::newRow("group separator") << "txmmDiameter"
                                     << "1" + typedGroupSeparator() + "500";
}

void TestEntry::textThatIsNotANumberKeepsTheValues()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    const QList<double> before{w->Diameter(), w->Rake(), w->Trail(), w->Offset()};
    const QString shown = this->box(box)->text();
    const int bells = bellsRung();
    edit(box, text);
    // Typing nothing leaves the selected text: Delete empties the box.
    if (text.isEmpty())
        QTest::keyClick(this->box(box), Qt::Key_Delete);
    QCOMPARE(this->box(box)->text(), text);
    QTest::keyClick(this->box(box), Qt::Key_Return);
    QTRY_VERIFY(!this->box(box)->hasFocus());
    QCOMPARE((QList<double>{w->Diameter(), w->Rake(), w->Trail(), w->Offset()}), before);
    QCOMPARE(bellsRung(), bells + 1);        // refused with the bell, once
    QCOMPARE(this->box(box)->text(), shown); // rewritten from the unchanged quantity
}

void TestEntry::clickOnTheBackgroundTakesTheValueIn()
{
    edit("txmmTrail", "120");
    QCOMPARE(w->Trail(), 96.0); // typing alone changes nothing
    // The diagram's area is background: a click there moves the focus on.
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(150, 150));
    QTRY_VERIFY(box("txinOffset")->hasFocus());
    QCOMPARE(w->Trail(), 120.0);
}

void TestEntry::clickOnTheBackgroundMovesTheFocusOn_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to"); // the next stop in the tab order
    QTest::newRow("from a box") << "txmmTrail"
                                << "txinOffset";
    QTest::newRow("from a scroll bar") << "scRake"
                                       << "scDiameter";
    QTest::newRow("from the option buttons") << "opOffset"
                                             << "comTire";
}

void TestEntry::clickOnTheBackgroundMovesTheFocusOn()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    control(from)->setFocus(Qt::TabFocusReason);
    QVERIFY(control(from)->hasFocus());
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(150, 150));
    QTRY_VERIFY2(control(to)->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
}

void TestEntry::contextMenuIsNotLeavingTheBox()
{
    QtTextBox* trail = box("txmmTrail");
    edit("txmmTrail", "120");
    // The menu takes the keyboard while it is open; the box keeps its typed text, and gets
    // the focus back when the menu closes.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              trail->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(trail, &request);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(w->Trail(), 96.0);
    QCOMPARE(trail->text(), QStringLiteral("120"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(trail->hasFocus());
    QCOMPARE(w->Trail(), 96.0);
    QCOMPARE(trail->text(), QStringLiteral("120"));
    QTest::keyClick(trail, Qt::Key_Return);
    QTRY_COMPARE(w->Trail(), 120.0);
}

void TestEntry::doubleClickOnTheBackgroundIsOneClick()
{
    edit("txmmTrail", "120");
    // Through the window, as the platform delivers it: press, release, and the second
    // press as a double-click.
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, QPoint(150, 150));
    QTRY_VERIFY(!box("txmmTrail")->hasFocus());
    QTest::qWait(50); // a second Tab, had one been queued, has arrived by now
    QVERIFY(box("txinOffset")->hasFocus());
    QCOMPARE(w->Trail(), 120.0);
}

void TestEntry::clickOnALabelDoesNothing_data()
{
    // Each unit label is its box's label for a screen reader; a click on it neither moves
    // the focus to that box nor leaves the one being typed in.
    QTest::addColumn<QString>("label");
    QTest::newRow("unit of the box being typed in") << "mm2";
    QTest::newRow("unit of another box") << "in1";
    QTest::newRow("rake unit") << "deg";
}

void TestEntry::clickOnALabelDoesNothing()
{
    QFETCH(QString, label);
    QtTextBox* trail = box("txmmTrail");
    edit("txmmTrail", "120");
    QTest::mouseClick(control(label), Qt::LeftButton);
    QTest::qWait(20);
    QVERIFY(trail->hasFocus());
    QCOMPARE(w->Trail(), 96.0);
}

void TestEntry::anotherWindowTakingTheFocusIsNotLeavingTheBox_data()
{
    QTest::addColumn<bool>("tire");
    QTest::newRow("a window of another program") << false;
    QTest::newRow("the tyre-size window, its first box") << true;
}

void TestEntry::anotherWindowTakingTheFocusIsNotLeavingTheBox()
{
    QFETCH(bool, tire);
    QtTextBox* trail = box("txmmTrail");
    edit("txmmTrail", "120");
    QWidget other;
    QWidget* taker = &other;
    if (tire) {
        // Opened by its button's handler, as a key would, the box keeping the focus till then.
        w->form().comTire.click();
        taker = w->findChild<QWidget*>(QStringLiteral("fmTire"));
        QVERIFY(taker);
        QTRY_COMPARE(QApplication::focusWidget(), taker->findChild<QWidget*>("Text1"));
    } else {
        other.show();
        other.activateWindow();
    }
    QVERIFY(QTest::qWaitForWindowActive(taker));
    QCOMPARE(w->Trail(), 96.0);
    QCOMPARE(trail->text(), QStringLiteral("120"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(trail->hasFocus());
    QCOMPARE(w->Trail(), 96.0);
    QCOMPARE(trail->text(), QStringLiteral("120"));
}

void TestEntry::scrollBarArrowsTrackAndKeys()
{
    QtScrollBar* rake = bar("scRake");
    QTest::mouseClick(rake, Qt::LeftButton, {}, centreOf(rake, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(rake->value(), 26);
    QVERIFY(std::fabs(w->Rake() - 26) < 1e-4);
    QCOMPARE(box("txRake")->text(), local("26.0"));

    // A click in the track steps by the large step of 10.
    QTest::mouseClick(rake, Qt::LeftButton, {}, centreOf(rake, QStyle::SC_ScrollBarAddPage));
    QCOMPARE(rake->value(), 36);
    QVERIFY(std::fabs(w->Rake() - 36) < 1e-4);

    // The bar took the focus; Left steps down and Right steps up.
    QVERIFY(rake->hasFocus());
    QTest::keyClick(rake, Qt::Key_Left);
    QCOMPARE(rake->value(), 35);
    QTest::keyClick(rake, Qt::Key_Right);
    QTest::keyClick(rake, Qt::Key_Right);
    QCOMPARE(rake->value(), 37);
    QVERIFY(std::fabs(w->Rake() - 37) < 1e-4);
    QCOMPARE(box("txmmOffset")->text(), formatFixed(w->Offset(), 0));
}

void TestEntry::thumbDragUpdatesAtEveryStep()
{
    QtScrollBar* diameter = bar("scDiameter");
    const QPoint thumb = centreOf(diameter, QStyle::SC_ScrollBarSlider);

    const float wheelWidth = w->findChild<QObject*>("clDiameter")->property("Width").toFloat();
    QTest::mousePress(diameter, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(diameter, thumb + QPoint(30, 0));
    QVERIFY(diameter->isSliderDown());
    QVERIFY(diameter->value() > 635);
    // Before the release: the quantity, the unknown, the boxes and the diagram follow.
    QCOMPARE(w->Diameter(), double(diameter->value()));
    QCOMPARE(box("txmmDiameter")->text(), QString::number(diameter->value()));
    QVERIFY(w->findChild<QObject*>("clDiameter")->property("Width").toFloat() > wheelWidth);
    const double offsetDuringDrag = w->Offset();
    QVERIFY(offsetDuringDrag > 47.2);

    QTest::mouseMove(diameter, thumb + QPoint(60, 0));
    QVERIFY(w->Offset() > offsetDuringDrag);
    QTest::mouseRelease(diameter, Qt::LeftButton, {}, thumb + QPoint(60, 0));
    QVERIFY(!diameter->isSliderDown());
    QCOMPARE(w->Diameter(), double(diameter->value()));
}

void TestEntry::wheelOverABarKeepsTheTypedValue_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("moves"); // the offset's bar is disabled while the offset is solved
    QTest::newRow("enabled bar") << "scRake" << true;
    QTest::newRow("disabled bar") << "scOffset" << false;
}

void TestEntry::wheelOverABarKeepsTheTypedValue()
{
    QFETCH(QString, bar);
    QFETCH(bool, moves);
    QtScrollBar* turned = this->bar(bar);
    const int before = turned->value();
    edit("txmmTrail", "120");

    // Delivered to the window at the bar's place, as the platform delivers a real wheel.
    const QPointF at = turned->mapTo(w.get(), QPointF(turned->rect().center()));
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel); // sendEvent would clear it
    qApp->notify(w->windowHandle(), &wheel);

    // The typed trail is never lost: taken in before the bar moved, or still in its box.
    if (moves) {
        QCOMPARE(w->Trail(), 120.0);
        QCOMPARE(box("txmmTrail")->text(), QStringLiteral("120"));
        QVERIFY(turned->hasFocus());
        QVERIFY(turned->value() != before);
        QVERIFY(std::fabs(w->Rake() - turned->value()) < 1e-4);
    } else {
        QCOMPARE(turned->value(), before);
        QCOMPARE(box("txmmTrail")->text(), QStringLiteral("120"));
        QVERIFY(box("txmmTrail")->hasFocus());
        QTest::keyClick(box("txmmTrail"), Qt::Key_Return);
        QTRY_COMPARE(w->Trail(), 120.0);
    }
}

void TestEntry::clickOnTheThumbIsNoChange()
{
    // 640.4 taken in leaves the bar at 640; a press and release on the thumb that does not
    // move it changes nothing, and the fraction stays.
    QtScrollBar* diameter = bar("scDiameter");
    diameter->setValue(640);
    type("txmmDiameter", local("640.4"));
    QCOMPARE(w->Diameter(), 640.4);
    QCOMPARE(diameter->value(), 640);
    const QPoint thumb = centreOf(diameter, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(diameter, Qt::LeftButton, {}, thumb);
    QVERIFY(diameter->isSliderDown());
    QTest::mouseRelease(diameter, Qt::LeftButton, {}, thumb);
    QCOMPARE(diameter->value(), 640);
    QCOMPARE(w->Diameter(), 640.4);
}

void TestEntry::axisStandsOnTheTrailFoot_data()
{
    QTest::addColumn<QString>("unknown"); // option button selected first
    QTest::addColumn<QString>("control"); // where the change is made
    QTest::addColumn<QString>("text");    // typed into it; for a scroll bar, its right arrow

    // Every way the trail changes. Where its bar stays where it stood, or the trail is the
    // unknown, the window refreshes once, with no nested refresh drawing over it: there an
    // axis drawn from the trail's old foot would stay.
    QTest::newRow("trail typed, its bar staying") << "opOffset"
                                                  << "txmmTrail"
                                                  << "96.4";
    QTest::newRow("trail typed, its bar moving") << "opOffset"
                                                 << "txmmTrail"
                                                 << "97.3";
    QTest::newRow("trail typed in inches") << "opOffset"
                                           << "txinTrail"
                                           << "4";
    QTest::newRow("trail by its bar") << "opOffset"
                                      << "scTrail"
                                      << "";
    QTest::newRow("trail held at its limit") << "opOffset"
                                             << "txmmTrail"
                                             << "400";
    QTest::newRow("trail solved from the rake") << "opTrail"
                                                << "scRake"
                                                << "";
    QTest::newRow("trail solved from a typed offset") << "opTrail"
                                                      << "txmmOffset"
                                                      << "20.4";
    QTest::newRow("trail solved from a typed diameter") << "opTrail"
                                                        << "txmmDiameter"
                                                        << "640";
}

void TestEntry::axisStandsOnTheTrailFoot()
{
    QFETCH(QString, unknown);
    QFETCH(QString, control);
    QFETCH(QString, text);
    auto element = [this](const char* name) { return w->findChild<QObject*>(QLatin1String(name)); };
    auto at = [&](const char* name, const char* coordinate) {
        return element(name)->property(coordinate).toDouble();
    };
    if (unknown != QLatin1String("opOffset"))
        QTest::mouseClick(option(unknown), Qt::LeftButton);
    const double trailBefore = w->Trail();
    const double groundY = at("Line1", "Y1");
    QCOMPARE(at("lnRake", "Y1"), groundY);

    if (text.isEmpty()) {
        QtScrollBar* b = bar(control);
        QTest::mouseClick(b, Qt::LeftButton, {}, centreOf(b, QStyle::SC_ScrollBarAddLine));
    } else {
        type(control, local(text));
    }
    QVERIFY2(w->Trail() != trailBefore, qPrintable(QString::number(w->Trail(), 'g', 17)));

    // The trail's mark where the trail puts it, 5.4 units to the millimetre back from the
    // contact point at x 2500; the steering axis drawn from its foot, on the ground line,
    // 6800 units long at the rake.
    const double foot = 2500 - w->Trail() * 5.4;
    const double rake = w->Rake() * 3.14159 / 180;
    QVERIFY2(std::fabs(at("lnTrail", "X1") - foot) < 0.01,
             qPrintable(QString::number(at("lnTrail", "X1"))));
    QCOMPARE(at("lnTrail", "X2"), at("lnTrail", "X1"));
    QCOMPARE(at("lnRake", "X1"), at("lnTrail", "X1"));
    QCOMPARE(at("lnRake", "Y1"), groundY);
    QVERIFY(std::fabs(at("lnRake", "X2") - at("lnRake", "X1") - std::sin(rake) * 6800) < 0.01);
    QVERIFY(std::fabs(at("lnRake", "Y1") - at("lnRake", "Y2") - std::cos(rake) * 6800) < 0.01);
}

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
