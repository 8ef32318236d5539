// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The tyre-size window: the estimate it hands the main window, what it refuses, how it
// comes and goes, and how it ends with the main window.
#include "entryfixture.h"
#include "layoutcheck.h"
#include "fmtire.h"
#include "quantities.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace steer;

namespace {

// Everything the main window shows and holds.
struct MainState {
    QList<double> quantities;
    QStringList texts;
    QList<int> positions;
    bool operator==(const MainState&) const = default;
};

MainState mainState(const QtGeoWindow& w)
{
    MainState s{{w.Diameter(), w.Rake(), w.Trail(), w.Offset()}, {}, {}};
    for (const forms::BoxFacts& b : forms::kBoxes)
        s.texts << w.findChild<QtTextBox*>(QLatin1String(b.name))->text();
    for (const forms::QuantityFacts& q : forms::kQuantities)
        s.positions << w.findChild<QtScrollBar*>(QLatin1String(q.bar))->value();
    return s;
}

// The size's boxes, as the window's table lists them.
const QStringList kSizeBoxes = [] {
    QStringList boxes;
    for (const forms::ControlRow& row : forms::kTireTable.rows) {
        if (row.kind == forms::ControlKind::TextBox)
            boxes << QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
    }
    return boxes;
}();

// How a text shows in a tyre-size box: whole in the full type, whole in a smaller one, whole
// only in the smallest, or in none.
enum class Fit { Full, Shrunk, SmallestOnly, Never };

// The tyre-size window counts as active while its owner is (its handle is a transient of
// the owner's), so the wait is for the application's active window itself.
bool becomesActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

Q_DECLARE_METATYPE(Fit)

class TestTire : public QObject, public EntryFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void estimate_data();
    void estimate();
    void workedExample();
    void refusedInput_data();
    void refusedInput();
    void estimateWhileTheDiameterIsTheUnknown();
    void openedShownHiddenAndClosed();
    void clickedAgainWhileShown();
    void window();
    void layout_data();
    void layout();
    void wholeSizeShows_data();
    void wholeSizeShows();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();

private:
    // A click on comTire; the tyre-size window it shows.
    QtTireWindow* openTire();
    QtTireWindow* tire() const { return w->findChild<QtTireWindow*>(QStringLiteral("fmTire")); }
    QtTextBox* sizeBox(const QString& name) const { return tire()->findChild<QtTextBox*>(name); }
    void typeSize(const QString& width, const QString& ratio, const QString& rim);
    void clickEstimate();
};

void TestTire::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    open();
}

void TestTire::cleanup()
{
    close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QtTireWindow* TestTire::openTire()
{
    const bool wasShown = tire() && tire()->isVisible();
    QTest::mouseClick(control("comTire"), Qt::LeftButton);
    QtTireWindow* t = tire();
    // A window newly shown takes the activation; one already shown is left as it is.
    if (t && !wasShown && !becomesActive(t))
        return nullptr;
    return t;
}

void TestTire::typeSize(const QString& width, const QString& ratio, const QString& rim)
{
    const QStringList texts{width, ratio, rim};
    for (int i = 0; i < 3; ++i) {
        QtTextBox* b = sizeBox(kSizeBoxes.at(i));
        b->selectAll();
        b->del();
        QTest::keyClicks(b, texts.at(i));
    }
}

void TestTire::clickEstimate()
{
    QTest::mouseClick(tire()->findChild<QPushButton*>(QStringLiteral("comEstimate")),
                      Qt::LeftButton);
}

void TestTire::estimate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("rim");
    QTest::addColumn<QString>("handed");  // the text written into txmmDiameter
    QTest::addColumn<double>("diameter"); // where the main window's diameter settles
    QTest::addColumn<QString>("shown");   // and txmmDiameter after the refresh

    // From 635 on scDiameter: a new whole number on the bar ends the fraction.
    QTest::newRow("120/70-17") << "en_US"
                               << "120"
                               << "70"
                               << "17"
                               << "599.8" << 600.0 << "600";
    QTest::newRow("180/55-17") << "en_US"
                               << "180"
                               << "55"
                               << "17"
                               << "629.8" << 630.0 << "630";
    QTest::newRow("90/90-21") << "en_US"
                              << "90"
                              << "90"
                              << "21"
                              << "695.4" << 695.0 << "695";
    QTest::newRow("above the maximum") << "en_US"
                                       << "300"
                                       << "40"
                                       << "28"
                                       << "951.2" << 800.0 << "800";
    QTest::newRow("below the minimum") << "en_US"
                                       << "50"
                                       << "50"
                                       << "5"
                                       << "177" << 400.0 << "400";
    QTest::newRow("fractional rim") << "en_US"
                                    << "110"
                                    << "80"
                                    << "16.5"
                                    << "595.1" << 595.0 << "595";
    QTest::newRow("fractional width and ratio") << "en_US"
                                                << "120.5"
                                                << "72.5"
                                                << "17"
                                                << "606.525" << 607.0 << "607";
    // 634.746 rounds to 635, where the bar stands: the fraction stays.
    QTest::newRow("fraction kept") << "en_US"
                                   << "127"
                                   << "79.9"
                                   << "17"
                                   << "634.746" << 634.746 << "635";
    // The ratio is divided by 100 before it multiplies the width, for each sidewall: the
    // other order in either of the two, or both, hands over ...818.
    QTest::newRow("divided, then multiplied") << "en_US"
                                              << "160.397028806903"
                                              << "64.984528503575"
                                              << "17"
                                              << "640.266505807819" << 640.0 << "640";
    // A whole size as printed on the sidewall, in the first box.
    QTest::newRow("whole: 120/70-17") << "en_US"
                                      << "120/70-17"
                                      << ""
                                      << ""
                                      << "599.8" << 600.0 << "600";
    QTest::newRow("whole: 120/70ZR17") << "en_US"
                                       << "120/70ZR17"
                                       << ""
                                       << ""
                                       << "599.8" << 600.0 << "600";
    QTest::newRow("whole: 120/70 R17") << "en_US"
                                       << "120/70 R17"
                                       << ""
                                       << ""
                                       << "599.8" << 600.0 << "600";
    QTest::newRow("whole: 180/55 ZR 17") << "en_US"
                                         << "180/55 ZR 17"
                                         << ""
                                         << ""
                                         << "629.8" << 630.0 << "630";
    QTest::newRow("whole: 130/90B16") << "en_US"
                                      << "130/90B16"
                                      << ""
                                      << ""
                                      << "640.4" << 640.0 << "640";
    QTest::newRow("whole: 130/90-16 M/C") << "en_US"
                                          << "130/90-16 M/C"
                                          << ""
                                          << ""
                                          << "640.4" << 640.0 << "640";
    QTest::newRow("whole: load and speed marks") << "en_US"
                                                 << " 120/70zr17 (58W) TL "
                                                 << ""
                                                 << ""
                                                 << "599.8" << 600.0 << "600";
    QTest::newRow("whole: stands for all three boxes") << "en_US"
                                                       << "120/70-17"
                                                       << "55"
                                                       << "21"
                                                       << "599.8" << 600.0 << "600";
    QTest::newRow("whole: German fractional rim") << "de_DE"
                                                  << "110/80-16,5"
                                                  << ""
                                                  << ""
                                                  << "595,1" << 595.0 << "595";
    QTest::newRow("50/50-5 still held at the limit") << "en_US"
                                                     << "50/50-5"
                                                     << ""
                                                     << ""
                                                     << "177" << 400.0 << "400";
    // Right-to-left locales write direction marks, and many an exponent that QLocale alone
    // cannot read back; the main window still takes what it is handed.
    QTest::newRow("Algerian Arabic: exponent form")
        << "ar_DZ"
        << "1e16"
        << "70"
        << "17"
        << "1,40000000000004E\u200e+16" << 800.0 << "800";
    QTest::newRow("Swedish: exponent form") << "sv_SE"
                                            << "1e16"
                                            << "70"
                                            << "17"
                                            << "1,40000000000004\u00d710^+16" << 800.0 << "800";
    QTest::newRow("Egyptian Arabic: Latin digits and point")
        << "ar_EG"
        << "120"
        << "70"
        << "16.5"
        << "\u0665\u0668\u0667\u066b\u0661" << 587.0 << "\u0665\u0668\u0667";
    QTest::newRow("German decimal comma") << "de_DE"
                                          << "110"
                                          << "80"
                                          << "16,5"
                                          << "595,1" << 595.0 << "595";
    // An estimate that 15 digits rounded to the nearest would write beyond the largest
    // double (found by fuzzing): cut to 15 digits, it is taken and held at the limit.
    QTest::newRow("largest estimate") << "en_US"
                                      << "1e308"
                                      << "89.88465674311577"
                                      << "1"
                                      << "1.79769313486231E+308" << 800.0 << "800";
}

void TestTire::estimate()
{
    QFETCH(QString, locale);
    QFETCH(QString, width);
    QFETCH(QString, ratio);
    QFETCH(QString, rim);
    QFETCH(QString, handed);
    QFETCH(double, diameter);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));

    const QPointer<QtTireWindow> t = openTire();
    QVERIFY(t);
    typeSize(width, ratio, rim);
    QSignalSpy written(box("txmmDiameter"), &QLineEdit::textChanged);
    clickEstimate();

    QVERIFY(!written.isEmpty());
    QCOMPARE(written.first().first().toString(), handed);
    QVERIFY2(std::fabs(w->Diameter() - diameter) <= 1e-6,
             qPrintable(QString::number(w->Diameter(), 'g', 17)));
    QCOMPARE(box("txmmDiameter")->text(), shown);
    // Hidden, not destroyed, and emptied for the next size.
    QVERIFY(t);
    QVERIFY(!t->isVisible());
    for (const QString& name : kSizeBoxes)
        QCOMPARE(sizeBox(name)->text(), QString());
}

void TestTire::workedExample()
{
    openTire();
    typeSize("120", "70", "17");
    clickEstimate();
    QCOMPARE(bar("scDiameter")->value(), 600);
    QCOMPARE(box("txmmDiameter")->text(), QStringLiteral("600"));
    QCOMPARE(box("txinDiameter")->text(), QStringLiteral("23.62"));
    QVERIFY2(std::fabs(w->Offset() - 39.78) <= 0.005,
             qPrintable(QString::number(w->Offset(), 'f', 4)));
}

void TestTire::refusedInput_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("rim");
    QTest::addColumn<QString>("offending"); // the box that gets the focus

    QTest::newRow("empty width") << "en_US"
                                 << ""
                                 << "70"
                                 << "17"
                                 << "Text1";
    QTest::newRow("empty ratio") << "en_US"
                                 << "120"
                                 << ""
                                 << "17"
                                 << "Text2";
    QTest::newRow("empty rim") << "en_US"
                               << "120"
                               << "70"
                               << ""
                               << "Text3";
    QTest::newRow("all empty: the first") << "en_US"
                                          << ""
                                          << ""
                                          << ""
                                          << "Text1";
    QTest::newRow("letters") << "en_US"
                             << "120"
                             << "abc"
                             << "17"
                             << "Text2";
    QTest::newRow("lone sign") << "en_US"
                               << "120"
                               << "70"
                               << "-"
                               << "Text3";
    QTest::newRow("trailing letters") << "en_US"
                                      << "120mm"
                                      << "70"
                                      << "17"
                                      << "Text1";
    QTest::newRow("group separator") << "en_US"
                                     << "1,200"
                                     << "70"
                                     << "17"
                                     << "Text1";
    QTest::newRow("decimal point in German") << "de_DE"
                                             << "110"
                                             << "80"
                                             << "16.5"
                                             << "Text3";
    QTest::newRow("infinity") << "en_US"
                              << "120"
                              << "inf"
                              << "17"
                              << "Text2";
    QTest::newRow("not a number") << "en_US"
                                  << "120"
                                  << "70"
                                  << "nan"
                                  << "Text3";
    QTest::newRow("too large for a double") << "en_US"
                                            << "1e400"
                                            << "70"
                                            << "17"
                                            << "Text1";
    // Numbers all, but the estimate overflows: the largest is to blame.
    QTest::newRow("sidewall overflows") << "en_US"
                                        << "1e300"
                                        << "1e300"
                                        << "17"
                                        << "Text1";
    QTest::newRow("ratio the larger") << "en_US"
                                      << "1e200"
                                      << "1e300"
                                      << "17"
                                      << "Text2";
    QTest::newRow("rim overflows in mm") << "en_US"
                                         << "120"
                                         << "70"
                                         << "1e307"
                                         << "Text3";
    // No tyre has a width, ratio or rim of zero or less.
    QTest::newRow("negative width") << "en_US"
                                    << "-120"
                                    << "70"
                                    << "17"
                                    << "Text1";
    QTest::newRow("zero width") << "en_US"
                                << "0"
                                << "70"
                                << "17"
                                << "Text1";
    QTest::newRow("negative ratio") << "en_US"
                                    << "120"
                                    << "-70"
                                    << "17"
                                    << "Text2";
    QTest::newRow("zero rim") << "en_US"
                              << "120"
                              << "70"
                              << "0"
                              << "Text3";
    QTest::newRow("negative zero rim") << "en_US"
                                       << "120"
                                       << "70"
                                       << "-0"
                                       << "Text3";
    QTest::newRow("whole: negative width") << "en_US"
                                           << "-120/70-17"
                                           << ""
                                           << ""
                                           << "Text1";
    QTest::newRow("whole: zero width") << "en_US"
                                       << "0/70-17"
                                       << ""
                                       << ""
                                       << "Text1";
    QTest::newRow("whole: zero ratio") << "en_US"
                                       << "120/0-17"
                                       << ""
                                       << ""
                                       << "Text1";
    QTest::newRow("whole: negative ratio") << "en_US"
                                           << "120/-70-17"
                                           << ""
                                           << ""
                                           << "Text1";
    QTest::newRow("whole: zero rim") << "en_US"
                                     << "120/70-0"
                                     << ""
                                     << ""
                                     << "Text1";
    // Not whole sizes: left as refused as ever.
    QTest::newRow("whole: no rim") << "en_US"
                                   << "120/70"
                                   << ""
                                   << "17"
                                   << "Text1";
    QTest::newRow("whole: ratio and rim run together") << "en_US"
                                                       << "120/7017"
                                                       << ""
                                                       << ""
                                                       << "Text1";
    QTest::newRow("whole: words after it") << "en_US"
                                           << "120/70-17 please"
                                           << ""
                                           << ""
                                           << "Text1";
    QTest::newRow("whole: inch size") << "en_US"
                                      << "3.00-18"
                                      << ""
                                      << ""
                                      << "Text1";
    QTest::newRow("whole: point in German") << "de_DE"
                                            << "110/80-16.5"
                                            << ""
                                            << ""
                                            << "Text1";
}

void TestTire::refusedInput()
{
    QFETCH(QString, locale);
    QFETCH(QString, width);
    QFETCH(QString, ratio);
    QFETCH(QString, rim);
    QFETCH(QString, offending);
    QLocale::setDefault(QLocale(locale));

    QtTireWindow* t = openTire();
    QVERIFY(becomesActive(t));
    typeSize(width, ratio, rim);
    const MainState before = mainState(*w);
    QSignalSpy written(box("txmmDiameter"), &QLineEdit::textChanged);
    const int bells = bellsRung();
    clickEstimate();

    QVERIFY(written.isEmpty());
    QCOMPARE(bellsRung(), bells + 1);
    QVERIFY(mainState(*w) == before);
    QVERIFY(t->isVisible());
    QCOMPARE(sizeBox("Text1")->text(), width);
    QCOMPARE(sizeBox("Text2")->text(), ratio);
    QCOMPARE(sizeBox("Text3")->text(), rim);
    QtTextBox* b = sizeBox(offending);
    QCOMPARE(t->focusWidget(), b);
    QCOMPARE(b->selectedText(), b->text());
}

void TestTire::estimateWhileTheDiameterIsTheUnknown()
{
    QtTireWindow* t = openTire();
    w->activateWindow();
    QVERIFY(becomesActive(w.get()));
    QTest::mouseClick(option("opWheel"), Qt::LeftButton);
    QVERIFY(!control("comTire")->isEnabled());
    QVERIFY(t->isVisible()); // the open window stays, and can still estimate

    typeSize("300", "40", "28");
    QSignalSpy written(box("txmmDiameter"), &QLineEdit::textChanged);
    clickEstimate();
    QCOMPARE(written.first().first().toString(), QStringLiteral("951.2"));
    // The solve replaced it at once: the diameter is what the other three give, not 800.
    QVERIFY2(std::fabs(w->Diameter() - 635) <= 1e-3,
             qPrintable(QString::number(w->Diameter(), 'g', 17)));
    QCOMPARE(box("txmmDiameter")->text(), QStringLiteral("635"));
    QVERIFY(!t->isVisible());
}

void TestTire::openedShownHiddenAndClosed()
{
    QVERIFY(!tire()); // created on first use
    QPointer<QtTireWindow> first = openTire();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(first->isWindow());
    QCOMPARE(first->windowModality(), Qt::NonModal);

    // A second click changes nothing.
    QTest::keyClicks(sizeBox("Text1"), "120");
    QCOMPARE(openTire(), first.data());
    QCOMPARE(w->findChildren<QtTireWindow*>().size(), 1);
    QCOMPARE(sizeBox("Text1")->text(), QStringLiteral("120"));

    // The main window stays usable while it is shown.
    w->activateWindow();
    QVERIFY(becomesActive(w.get()));
    type("txmmTrail", "100");
    QCOMPARE(w->Trail(), 100.0);
    QVERIFY(first->isVisible());
    QCOMPARE(sizeBox("Text1")->text(), QStringLiteral("120"));

    // An estimate hides it; the next click shows the same window, emptied. Clicked as a
    // user would, in the window, active, with Estimate holding its focus.
    typeSize("120", "70", "17");
    first->activateWindow();
    QVERIFY(becomesActive(first));
    auto* estimate = first->findChild<QPushButton*>(QStringLiteral("comEstimate"));
    estimate->setFocus();
    QCOMPARE(QApplication::focusWidget(), estimate);
    clickEstimate();
    QVERIFY(first && !first->isVisible());
    // As a window manager does, the owner takes the activation back.
    w->activateWindow();
    QVERIFY(becomesActive(w.get()));
    QCOMPARE(openTire(), first.data());
    QVERIFY(first->isVisible());
    for (const QString& name : kSizeBoxes)
        QCOMPARE(sizeBox(name)->text(), QString());
    // The estimate left the window's focus at its first box, not on the button clicked.
    QTRY_COMPARE(QApplication::focusWidget(), sizeBox("Text1"));

    // The close box destroys it, and what was typed goes with it.
    QTest::keyClicks(sizeBox("Text2"), "70");
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!tire());
    QVERIFY(w->isVisible());
    QPointer<QtTireWindow> second = openTire();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    for (const QString& name : kSizeBoxes)
        QCOMPARE(sizeBox(name)->text(), QString());

    // Escape, in a box, closes it as the close box does; in the main window, nothing.
    QTest::keyClicks(sizeBox("Text1"), "90");
    QTest::keyClick(sizeBox("Text1"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QVERIFY(!tire());
    w->activateWindow();
    QVERIFY(becomesActive(w.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QtTireWindow* third = openTire();
    QVERIFY(third);
    QCOMPARE(sizeBox("Text1")->text(), QString());
}

void TestTire::clickedAgainWhileShown()
{
    // Shown but behind the main window, the same window comes back as it is, with the
    // keyboard where it was left.
    QPointer<QtTireWindow> t = openTire();
    QVERIFY(t);
    QTest::keyClicks(sizeBox("Text1"), "120");
    sizeBox("Text2")->setFocus();
    QTest::keyClicks(sizeBox("Text2"), "7");
    const QPoint placed = t->pos();
    w->activateWindow();
    QVERIFY(becomesActive(w.get()));

    QTest::mouseClick(control("comTire"), Qt::LeftButton);
    QVERIFY(becomesActive(t));
    QCOMPARE(tire(), t.data());
    QCOMPARE(w->findChildren<QtTireWindow*>().size(), 1);
    QVERIFY(t->isVisible());
    QCOMPARE(t->pos(), placed);
    QCOMPARE(QApplication::focusWidget(), sizeBox("Text2"));
    QCOMPARE(sizeBox("Text1")->text(), QStringLiteral("120"));
    QCOMPARE(sizeBox("Text2")->text(), QStringLiteral("7"));
    QCOMPARE(sizeBox("Text3")->text(), QString());
    // The main window is as it was.
    QCOMPARE(w->Diameter(), 635.0);
}

void TestTire::window()
{
    QtTireWindow* t = openTire();
    QCOMPARE(t->windowTitle(), QStringLiteral("Estimate Diameter From Metric Tire Size"));
    QCOMPARE(t->size(), QSize(312, 206));
    QCOMPARE(t->minimumSize(), t->maximumSize());
    const Qt::WindowFlags flags = t->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The system's background, not the main window's grey.
    QCOMPARE(t->palette().color(QPalette::Window),
             QApplication::palette(t).color(QPalette::Window));

    // Shown clear of the main window's controls.
    const QRect placed = t->frameGeometry();
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow())
            continue;
        const QRect onScreen(c->mapToGlobal(QPoint(0, 0)), c->size());
        QVERIFY2(!placed.intersects(onScreen), qPrintable(c->objectName()));
    }

    // Focus order, labels skipped; Enter in a box estimates nothing.
    QVERIFY(becomesActive(t));
    QCOMPARE(QApplication::focusWidget(), sizeBox("Text1"));
    const QStringList order{"Text2", "Text3", "comEstimate", "Text1"};
    for (const QString& name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    typeSize("120", "70", "17");
    QTest::keyClick(sizeBox("Text3"), Qt::Key_Return);
    QVERIFY(t->isVisible());
    QCOMPARE(w->Diameter(), 635.0);
}

void TestTire::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("pixels"); // 24 and 12 points at 96 to the inch
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::newRow("Text1") << "Text1" << QRect(240, 720, 975, 555) << 32 << false << "";
    QTest::newRow("Label1") << "Label1" << QRect(1200, 720, 735, 495) << 32 << false << "/";
    QTest::newRow("Text2") << "Text2" << QRect(1920, 720, 855, 555) << 32 << false << "";
    QTest::newRow("Label2") << "Label2" << QRect(2760, 600, 615, 615) << 32 << false << "-";
    QTest::newRow("Text3") << "Text3" << QRect(3360, 720, 855, 555) << 32 << false << "";
    QTest::newRow("comEstimate") << "comEstimate" << QRect(1560, 1920, 1455, 495) << 16 << true
                                 << "Estimate";
}

void TestTire::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QWidget* c = openTire()->findChild<QWidget*>(name);
    QVERIFY(c);
    const QRect g = c->geometry();
    const QString off = offLayout(g, twips);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QCOMPARE(c->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(c->font().pixelSize(), pixels);
    QCOMPARE(c->font().bold(), bold);
    QCOMPARE(c->property("text").toString(), text);
    if (!bold) // the boxes and labels are centred; the button keeps its own alignment
        QCOMPARE(c->property("alignment").value<Qt::Alignment>(), Qt::AlignCenter);
}

void TestTire::wholeSizeShows_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fit>("fit");
    QTest::newRow("fits at full size") << "Text3"
                                       << "17" << Fit::Full;
    QTest::newRow("a fraction") << "Text3"
                                << "16.5" << Fit::Shrunk;
    QTest::newRow("two decimals") << "Text3"
                                  << "21.25" << Fit::Shrunk;
    // A whole size typed into the first box, narrow for it.
    QTest::newRow("whole size, only at the smallest size") << "Text1"
                                                           << "90/90-21" << Fit::SmallestOnly;
    QTest::newRow("too long for any size") << "Text1"
                                           << "130/90-16 M/C" << Fit::Never;
}

void TestTire::wholeSizeShows()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(Fit, fit);
    // The type of the boxes: 24 points at 96 to the inch, shrinking no further than a pixel
    // above the main window's 8 points (11 px).
    constexpr int full = 32;
    constexpr int smallest = 12;
    openTire();
    QtTextBox* b = sizeBox(box);
    QTest::keyClicks(b, text);
    QCOMPARE(b->text(), text);
    // What of the text would not show, set in the box's type at a pixel size.
    auto overflowAt = [b](int pixels) {
        QFont font = b->font();
        font.setPixelSize(pixels);
        // One pixel of the strip stays free for the cursor after the text.
        return captionOverflow(QFontMetrics(font), b->textArea().adjusted(0, 0, -1, 0),
                               int(b->alignment()), b->text());
    };

    // No character scrolls out of sight while any size shows them all, and the type is the
    // largest that does.
    const int size = b->font().pixelSize();
    switch (fit) {
    case Fit::Full: QCOMPARE(size, full); break;
    case Fit::Shrunk:
        QVERIFY2(size > smallest && size < full, qPrintable(QString::number(size)));
        QVERIFY2(!overflowAt(size + 1).isEmpty(),
                 qPrintable(QStringLiteral("shows whole at %1 px too").arg(size + 1)));
        break;
    case Fit::SmallestOnly:
        QCOMPARE(size, smallest);
        // The row's own premise, with this machine's fonts.
        QVERIFY2(
            !overflowAt(smallest + 1).isEmpty(),
            "the text shows whole a pixel above the smallest size: the row needs a longer one");
        break;
    case Fit::Never: QCOMPARE(size, smallest); break;
    }
    const QString overflow = overflowAt(size);
    if (fit == Fit::Never) {
        QVERIFY2(!overflow.isEmpty(), "the text shows whole: the row needs a longer one");
        // The box scrolls it, as any line edit does: the end just typed, where the cursor
        // stands, stays in view.
        QCOMPARE(b->cursorPosition(), int(text.size()));
        b->repaint();
        const QRect cursor = b->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(b->textArea().contains(cursor.center()),
                 qPrintable(QStringLiteral("the cursor at %1,%2").arg(cursor.x()).arg(cursor.y())));
    } else {
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }
    b->clear();
    QCOMPARE(b->font().pixelSize(), full);
}

void TestTire::closingTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("tyre window shown") << true;
    QTest::newRow("tyre window hidden") << false;
}

void TestTire::closingTheMainWindowEndsTheProgram()
{
    QFETCH(bool, shown);
    QPointer<QtTireWindow> t = openTire();
    if (!shown) {
        typeSize("120", "70", "17");
        clickEstimate();
        QVERIFY(t && t->isHidden());
    }

    // Close the main window from inside the event loop. The loop ends a few turns later;
    // should it still run after a hundred, it is ended with a failure code.
    QObject turns;
    int turn = 0;
    std::function<void()> nextTurn = [&] {
        if (++turn > 100)
            QCoreApplication::exit(1);
        else
            QMetaObject::invokeMethod(&turns, nextTurn, Qt::QueuedConnection);
    };
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool tireShownAfterClose = true;
    QMetaObject::invokeMethod(
        &turns,
        [&] {
            w->close();
            tireShownAfterClose = t && t->isVisible(); // it goes with the main window, at once
            nextTurn();
        },
        Qt::QueuedConnection);
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(lastClosed.size(), 1);
    QVERIFY(!tireShownAfterClose);
    QVERIFY(!w->isVisible());
    QVERIFY(!t || !t->isVisible());
}

QTEST_MAIN(TestTire)
#include "tst_fmtire.moc"
