// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The windows' behaviour with no window system at all: the run time's rules as every face
// gets them (where a Tab lands, nested change events, one selected option), and both
// windows' handlers driven through a face that only records what it is asked.
#include "geoform.h"
#include "handlertrace.h"
#include "tireform.h"

#include <QtTest>

#include <string>
#include <vector>

using namespace steer;
using namespace steer::forms;

namespace {

QString q(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

// A face that records every request.
class RecordingFace : public GeoFace {
public:
    void sendTab() override { ++tabs; }
    void beep() override { ++beeps; }
    void setFocus(Control& c) override { focus = c.name(); }
    void selectAll(TextBox& b) override { selected = b.name(); }
    void hide() override { hidden = true; }
    NumberSymbols numberSymbols() const override { return {}; }
    void showTire() override { ++tireShown; }

    int tabs = 0;
    int beeps = 0;
    int tireShown = 0;
    bool hidden = false;
    QString focus;
    QString selected;
};

QStringList trace;

void record(const char* what, int depth, const char* handler)
{
    if (QLatin1String(what) == QLatin1String("begin"))
        trace << QStringLiteral("%1 %2").arg(depth).arg(QLatin1String(handler));
}

struct Loaded {
    Loaded()
    {
        form.attach(face);
        form.Form_Load();
    }
    fmGeo form;
    RecordingFace face;
};

// The Tab stops from nothing, all the way round, as names.
QStringList tabCycle(const fmGeo& form, bool backwards)
{
    QStringList visited;
    const Control* at = nullptr;
    for (int i = 0; i < 40; ++i) {
        at = form.tabTarget(at, backwards);
        if (!at || (!visited.isEmpty() && visited.first() == QLatin1String(at->name())))
            break;
        visited << QLatin1String(at->name());
    }
    return visited;
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void tabStopsFollowTheUnknown_data();
    void tabStopsFollowTheUnknown();
    void barAssignmentRaisesChangeOnlyWhenNew();
    void thumbDragScrollsThenChangesOnceWhereItEnds();
    void optionGroupKeepsOneSelected();
    void optionArrowsWrapBothWays_data();
    void optionArrowsWrapBothWays();
    void typedTrailSettlesOnTheBarsWholeNumber();
    void refusedTextKeepsTheValues();
    void enterAndBackgroundClickSendOneTabEach();
    void tireEstimateIsTakenAsTyped();
    void tireRefusesBlamingTheBox_data();
    void tireRefusesBlamingTheBox();
};

void TestForms::tabStopsFollowTheUnknown_data()
{
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QStringList>("forwards");
    // Disabled bars and the disabled button are skipped; the options are one stop.
    QTest::newRow("offset") << "opOffset"
                            << QStringList{"txinDiameter", "txmmDiameter", "txRake",
                                           "txinTrail",    "txmmTrail",    "txinOffset",
                                           "txmmOffset",   "scTrail",      "scRake",
                                           "scDiameter",   "opOffset",     "comTire"};
    QTest::newRow("diameter") << "opWheel"
                              << QStringList{"txinDiameter", "txmmDiameter", "txRake",
                                             "txinTrail",    "txmmTrail",    "txinOffset",
                                             "txmmOffset",   "scOffset",     "scTrail",
                                             "scRake",       "opWheel"};
}

void TestForms::tabStopsFollowTheUnknown()
{
    QFETCH(QString, unknown);
    QFETCH(QStringList, forwards);
    Loaded w;
    static_cast<OptionButton*>(w.form.control(unknown.toLatin1().constData()))->click();
    QCOMPARE(tabCycle(w.form, false), forwards);
    QStringList backwards = forwards;
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(tabCycle(w.form, true), backwards);
    // From the last stop a Tab wraps to the first, and labels never take it.
    QCOMPARE(QLatin1String(
                 w.form.tabTarget(w.form.control(forwards.last().toLatin1().constData()))->name()),
             forwards.first());
    // From a label's place in the order, on to the button, or round to the first box where
    // the button is disabled.
    QCOMPARE(QLatin1String(w.form.tabTarget(&w.form.deg)->name()),
             unknown == QLatin1String("opWheel") ? QStringLiteral("txinDiameter")
                                                 : QStringLiteral("comTire"));
}

void TestForms::barAssignmentRaisesChangeOnlyWhenNew()
{
    ScrollBar bar("sc", -10, 10, 3, 0);
    int changes = 0, scrolls = 0, shown = 0;
    bar.Change = [&] {
        ++changes;
        // Nested: the handler sees the new value and may assign again.
        if (bar.Value() == 7)
            bar.setValue(5);
    };
    bar.Scroll = [&] { ++scrolls; };
    bar.shown = [&] { ++shown; };

    bar.setValue(0);
    QCOMPARE(changes, 0);
    bar.setValue(7);
    QCOMPARE(bar.Value(), 5);
    QCOMPARE(changes, 2);
    bar.setValue(99); // held within the range
    QCOMPARE(bar.Value(), 10);
    bar.setEnabled(false);
    bar.setValue(-3); // code still moves a disabled bar, with its change
    QCOMPARE(changes, 4);
    bar.arrow(1);
    bar.track(-1);
    bar.pressThumb();
    QCOMPARE(bar.Value(), -3); // the user moves nothing on it
    QCOMPARE(changes, 4);
    QCOMPARE(scrolls, 0);
    bar.setEnabled(true);
    bar.arrow(1);
    bar.track(-1);
    QCOMPARE(bar.Value(), -5);
    QCOMPARE(changes, 6);
    QVERIFY(shown >= changes);
}

void TestForms::thumbDragScrollsThenChangesOnceWhereItEnds()
{
    ScrollBar bar("sc", 0, 100, 10, 50);
    QStringList events;
    bar.Change = [&] { events << QStringLiteral("change %1").arg(bar.Value()); };
    bar.Scroll = [&] { events << QStringLiteral("scroll %1").arg(bar.Value()); };
    bar.pressThumb();
    bar.dragThumb(52);
    bar.dragThumb(52);
    bar.dragThumb(55);
    bar.releaseThumb();
    QCOMPARE(events, (QStringList{"scroll 52", "scroll 55", "change 55"}));
    events.clear();
    // Back where it started: no change on release.
    bar.pressThumb();
    bar.dragThumb(60);
    bar.dragThumb(55);
    bar.releaseThumb();
    QCOMPARE(events, (QStringList{"scroll 60", "scroll 55"}));
}

void TestForms::optionGroupKeepsOneSelected()
{
    Loaded w;
    trace.clear();
    setTraceSink(record);
    w.form.opRake.setValue(true);
    w.form.opRake.click(); // the selected one, clicked again
    w.form.opWheel.click();
    setTraceSink(nullptr);
    QCOMPARE(trace, (QStringList{"1 opRake_Click", "1 opRake_Click", "1 opWheel_Click"}));
    int selected = 0;
    for (const OptionButton* b : w.form.options.buttons())
        selected += b->Value();
    QCOMPARE(selected, 1);
    QVERIFY(w.form.opWheel.Value());
    QCOMPARE(w.form.SolveFor(), Quantity::Diameter);
    QVERIFY(!w.form.comTire.Enabled());
    QVERIFY(w.form.txmmDiameter.Locked());
}

void TestForms::optionArrowsWrapBothWays_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("to");
    QTest::newRow("up on the first") << "opWheel" << -1 << "opOffset";
    QTest::newRow("down on the last") << "opOffset" << 1 << "opWheel";
    QTest::newRow("down in the middle") << "opRake" << 1 << "opTrail";
}

void TestForms::optionArrowsWrapBothWays()
{
    QFETCH(QString, from);
    QFETCH(int, direction);
    QFETCH(QString, to);
    Loaded w;
    auto* start = static_cast<OptionButton*>(w.form.control(from.toLatin1().constData()));
    start->click();
    const OptionButton* reached = start->arrow(direction);
    QVERIFY(reached);
    QCOMPARE(QLatin1String(reached->name()), to);
    QVERIFY(reached->Value());
    QVERIFY(!start->Value());
}

void TestForms::typedTrailSettlesOnTheBarsWholeNumber()
{
    Loaded w;
    QCOMPARE(q(w.form.txmmOffset.Text()), QStringLiteral("47"));
    trace.clear();
    setTraceSink(record);
    w.form.txmmTrail.edited(u"97.3");
    w.form.txmmTrail.lostFocus();
    setTraceSink(nullptr);
    // The bar moved to 97 raised its change, nested inside the refresh; the offset solved
    // from it moved its own (disabled) bar to 46, nested once more.
    QCOMPARE(trace,
             (QStringList{"1 txmmTrail_lostfocus", "2 scTrail_Change", "3 scOffset_Change"}));
    QCOMPARE(w.form.quantities().Trail, 97.0);
    QCOMPARE(w.form.scTrail.Value(), 97);
    QCOMPARE(q(w.form.txmmTrail.Text()), QStringLiteral("97"));
    QCOMPARE(q(w.form.txinTrail.Text()), QStringLiteral("3.82"));
    QCOMPARE(qRound(w.form.quantities().Offset * 1000), 46269);
    QCOMPARE(q(w.form.txmmOffset.Text()), QStringLiteral("46"));
    QCOMPARE(q(w.form.txinOffset.Text()), QStringLiteral("1.82"));
    // The axis starts at the new trail foot, on the ground.
    QCOMPARE(w.form.lnRake.X1(), w.form.lnTrail.X1());
    QCOMPARE(w.form.lnRake.X1(), float(2500 - 97 * 5.4));
    QCOMPARE(w.face.beeps, 0);
}

void TestForms::refusedTextKeepsTheValues()
{
    Loaded w;
    const Geometry before = w.form.quantities();
    for (const char16_t* text : {u"", u"abc", u"1e999", u"nan", u"1,2.3"}) {
        w.form.txRake.edited(text);
        w.form.txRake.lostFocus();
        QCOMPARE(w.form.quantities().Rake, before.Rake);
        QCOMPARE(w.form.quantities().Offset, before.Offset);
        QCOMPARE(q(w.form.txRake.Text()), QStringLiteral("25.0"));
    }
    QCOMPARE(w.face.beeps, 5);
}

void TestForms::enterAndBackgroundClickSendOneTabEach()
{
    Loaded w;
    short enter = 13;
    short digit = '7';
    w.form.txRake.keyPress(digit);
    QCOMPARE(w.face.tabs, 0);
    w.form.txRake.keyPress(enter);
    QCOMPARE(w.face.tabs, 1);
    QCOMPARE(enter, short(13)); // the box keeps the key
    w.form.Form_Click();
    QCOMPARE(w.face.tabs, 2);
    w.form.comTire.click();
    QCOMPARE(w.face.tireShown, 1);
    w.form.opWheel.click();
    w.form.comTire.click(); // disabled while the diameter is the unknown
    QCOMPARE(w.face.tireShown, 1);
}

void TestForms::tireEstimateIsTakenAsTyped()
{
    Loaded w;
    fmTire tire(w.form);
    RecordingFace tireFace;
    tire.attach(tireFace);
    tire.Text1.edited(u"120");
    tire.Text2.edited(u"70");
    tire.Text3.edited(u"17");
    tire.comEstimate.click();
    // 17 in and two sidewalls of 84 mm: 599.8 mm, which the diameter's bar settles at 600.
    QCOMPARE(w.form.quantities().Diameter, 600.0);
    QCOMPARE(q(w.form.txmmDiameter.Text()), QStringLiteral("600"));
    QVERIFY(tireFace.hidden);
    QCOMPARE(tireFace.focus, QStringLiteral("Text1"));
    QVERIFY(tire.Text1.Text().empty() && tire.Text2.Text().empty() && tire.Text3.Text().empty());
    QCOMPARE(tireFace.beeps, 0);
}

void TestForms::tireRefusesBlamingTheBox_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("rim");
    QTest::addColumn<QString>("blamed");
    QTest::newRow("no ratio") << "120"
                              << ""
                              << "17"
                              << "Text2";
    QTest::newRow("zero rim") << "120"
                              << "70"
                              << "0"
                              << "Text3";
    QTest::newRow("negative width") << "-120"
                                    << "70"
                                    << "17"
                                    << "Text1";
    QTest::newRow("overflow") << "1e308"
                              << "1e300"
                              << "17"
                              << "Text1";
    QTest::newRow("whole size, zero rim") << "120/70-0"
                                          << ""
                                          << ""
                                          << "Text1";
}

void TestForms::tireRefusesBlamingTheBox()
{
    QFETCH(QString, width);
    QFETCH(QString, ratio);
    QFETCH(QString, rim);
    QFETCH(QString, blamed);
    Loaded w;
    const Geometry before = w.form.quantities();
    fmTire tire(w.form);
    RecordingFace tireFace;
    tire.attach(tireFace);
    tire.Text1.edited(width.toStdU16String());
    tire.Text2.edited(ratio.toStdU16String());
    tire.Text3.edited(rim.toStdU16String());
    tire.comEstimate.click();
    QCOMPARE(tireFace.beeps, 1);
    QCOMPARE(tireFace.focus, blamed);
    QCOMPARE(tireFace.selected, blamed);
    QVERIFY(!tireFace.hidden);
    QCOMPARE(q(tire.Text1.Text()), width); // the size stays to be put right
    QCOMPARE(w.form.quantities().Diameter, before.Diameter);
    QCOMPARE(q(w.form.txmmDiameter.Text()), QStringLiteral("635"));
}

QTEST_GUILESS_MAIN(TestForms)
#include "tst_forms.moc"
