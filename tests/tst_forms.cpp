// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The windows' behaviour with no window system at all: the run time's rules as the desktop and
// the page get them (where a Tab lands, nested change events, one selected option), and both
// windows' handlers driven through a seat that only records what it is asked.
#include "desk.h"
#include "diagramtable.h"
#include "geoform.h"
#include "handlertrace.h"
#include "placement.h"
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

// A seat at the desk that records every request.
class RecordingSeat : public GeoSeat {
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
        form.attach(seat);
        form.Form_Load();
    }
    fmGeo form;
    RecordingSeat seat;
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

// A toolkit with no windows at all, as the desk sees one: it gives the focus where it is told
// and reports it where its window is shown and active, as a real one does, and records what
// it is asked to show. The user's facts are reported by the test.
class Toolkit : public DeskScreen {
public:
    explicit Toolkit(Desk::PastTheEnds realTab)
        : desk(realTab)
    {
        setTraceSink(&Toolkit::recordLeaving);
        current = this;
        geo.visible = true;
        desk.start(*this);
        desk.activated(Window::fmGeo);
        log.clear();
    }
    ~Toolkit() override
    {
        setTraceSink(nullptr);
        current = nullptr;
    }

    struct Screen : WindowScreen {
        Screen(Toolkit& kit, Window id)
            : kit(kit)
            , id(id)
        {
        }
        bool focus(Control& c, FocusBy how) override
        {
            if (!visible || kit.active != id)
                return false;
            static const char* const by[] = {"Tab", "Backtab", "code"};
            kit.log << QStringLiteral("focus %1 by %2")
                           .arg(QLatin1String(c.name()), QLatin1String(by[int(how)]));
            kit.desk.focusEntered(id, c);
            return true;
        }
        void selectAll(TextBox&) override { }
        void show() override
        {
            visible = true;
            kit.active = id;
            kit.log << QStringLiteral("show %1").arg(QLatin1String(windowName(id)));
        }
        void hide() override
        {
            visible = false;
            kit.active = Window::fmGeo;
            kit.log << QStringLiteral("hide %1").arg(QLatin1String(windowName(id)));
        }
        void beep() override { kit.log << QStringLiteral("beep"); }
        void refused(const TextBox* box, const std::u16string& words) override
        {
            kit.log << QStringLiteral("refused %1: %2")
                           .arg(QLatin1String(box ? box->name() : "-"), q(words));
        }
        Toolkit& kit;
        Window id;
        bool visible = false;
    };

    WindowScreen& mainWindow() override { return geo; }
    WindowScreen& makeTire(fmTire&) override
    {
        log << QStringLiteral("make fmTire");
        return tire;
    }
    void dropTire() override
    {
        log << QStringLiteral("drop fmTire");
        tire.visible = false;
        active = Window::fmGeo;
    }
    void described(const std::u16string& text) override
    {
        ++descriptions;
        description = q(text);
    }
    void announced(const std::u16string& text) override { answers << q(text); }
    void callAfterEvent() override { ++eventEndsAsked; }
    NumberSymbols numberSymbols() const override { return {}; }

    // The user's facts. A press in a window that is not the active one activates it first.
    void userFocus(Window w, const char* name)
    {
        if (active != w)
            userActivate(w);
        desk.focusEntered(w, *desk.control(name));
    }
    void userActivate(Window w)
    {
        active = w;
        desk.activated(w);
    }
    // Runs one of the steps the tables below are written in.
    void step(const QString& step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        const Window w = words.value(1) == QLatin1String("fmTire") ? Window::fmTire : Window::fmGeo;
        const QByteArray name = words.value(2).toLatin1();
        const QString& verb = words.first();
        if (verb == QLatin1String("enter"))
            userFocus(w, name.constData());
        else if (verb == QLatin1String("nothing"))
            desk.focusLeft(w);
        else if (verb == QLatin1String("activate"))
            userActivate(w);
        else if (verb == QLatin1String("type"))
            static_cast<TextBox*>(desk.control(name.constData()))
                ->edited(words.value(3).toStdU16String());
        else if (verb == QLatin1String("open"))
            desk.geo().comTire.click();
        else if (verb == QLatin1String("close"))
            desk.closeAsked(Window::fmTire);
        else if (verb == QLatin1String("Enter")) {
            short enter = 13;
            static_cast<TextBox*>(desk.control(name.constData()))->keyPress(enter);
        } else if (verb == QLatin1String("click")) {
            Control* c = desk.control(name.constData());
            if (auto* option = dynamic_cast<OptionButton*>(c))
                option->click();
            else
                static_cast<CommandButton*>(c)->click();
        } else if (verb == QLatin1String("bar")) {
            // A bar's gesture: an arrow step (+1, -1), the thumb pressed, dragged or let go.
            auto* bar = static_cast<ScrollBar*>(desk.control(name.constData()));
            const QString gesture = words.value(3);
            if (gesture == QLatin1String("press"))
                bar->pressThumb();
            else if (gesture == QLatin1String("release"))
                bar->releaseThumb();
            else if (gesture.startsWith(QLatin1Char('+')) || gesture.startsWith(QLatin1Char('-')))
                bar->arrow(gesture.toInt());
            else
                bar->dragThumb(gesture.toInt());
        } else if (verb == QLatin1String("returned"))
            desk.eventReturned();
        else
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }

    static void recordLeaving(const char* what, int depth, const char* handler)
    {
        const QLatin1String name(handler);
        if (current && depth == 1 && QLatin1String(what) == QLatin1String("begin")
            && name.endsWith(QLatin1String("_lostfocus")))
            current->log << QStringLiteral("lost ") + name.chopped(10);
    }
    static inline Toolkit* current = nullptr;

    Desk desk;
    Screen geo{*this, Window::fmGeo};
    Screen tire{*this, Window::fmTire};
    Window active = Window::fmGeo;
    QStringList log;
    int descriptions = 0;
    QString description;
    QStringList answers;
    int eventEndsAsked = 0;
};

} // namespace

Q_DECLARE_METATYPE(steer::forms::Rect)

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void tabStopsFollowTheUnknown_data();
    void tabStopsFollowTheUnknown();
    void barAssignmentRaisesChangeOnlyWhenNew();
    void thumbDragScrollsThenChangesOnceWhereItEnds();
    void optionGroupKeepsOneSelected();
    void diagramTableDrawsEveryShape();
    void tireWindowPlace_data();
    void tireWindowPlace();
    void optionArrowsWrapBothWays_data();
    void optionArrowsWrapBothWays();
    void typedTrailSettlesOnTheBarsWholeNumber();
    void refusedTextKeepsTheValues();
    void enterAndBackgroundClickSendOneTabEach();
    void tireEstimateIsTakenAsTyped();
    void tireRefusesBlamingTheBox_data();
    void tireRefusesBlamingTheBox();
    void userValueOnlyForAnEnabledFreeBar();

    void boxLeftOnlyWithinItsWindow_data();
    void boxLeftOnlyWithinItsWindow();
    void sentTabsWaitForTheEventsEnd();
    void realTabPastTheEnds_data();
    void realTabPastTheEnds();
    void activationPutsBackItsOwnControl();
    void focusOnlyNotedIsNeverLeft();
    void tireMadeOnFirstShowGoneWhenClosed();
    void refusalToldOnceTheEventReturns_data();
    void refusalToldOnceTheEventReturns();
    void descriptionToldOnlyWhenItChanges();
    void answerToldOnceTheEventReturns_data();
    void answerToldOnceTheEventReturns();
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

void TestForms::diagramTableDrawsEveryShape()
{
    // Every line and circle shape of the main window has its row, and every row its shape.
    fmGeo form;
    int shapes = 0;
    for (const Control* c : form.controls()) {
        if (dynamic_cast<const Line*>(c) || dynamic_cast<const CircleShape*>(c)) {
            ++shapes;
            QVERIFY2(diagramRow(c->name()), c->name());
        }
    }
    QCOMPARE(shapes, int(kDiagramTable.size()));
    // The circle fit: the box's shorter side, less the outline kept inside it; never below 0.
    QCOMPARE(fittedRadius(100, 80, 2), 39.0);
    QCOMPARE(fittedRadius(30, 60, 1), 14.5);
    QCOMPARE(fittedRadius(1, 40, 3), 0.0);
}

void TestForms::tireWindowPlace_data()
{
    // A main window of 660 x 520 at (400, 100), its controls from x = 780, and a tyre-size
    // window of 316 x 230, in screens (or pages) of varied room.
    QTest::addColumn<Rect>("area");
    QTest::addColumn<int>("controlsLeft");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    const auto row = [](const char* name, Rect area, int controlsLeft, DialogPlace place, int x,
                        int y) {
        QTest::newRow(name) << area << controlsLeft << int(place) << x << y;
    };
    row("right", {0, 0, 1920, 1080}, 780, DialogPlace::Right, 1068, 100);
    row("right, to the last pixel", {0, 0, 1384, 1080}, 780, DialogPlace::Right, 1068, 100);
    row("left", {0, 0, 1383, 1080}, 780, DialogPlace::Left, 76, 100);
    row("below", {77, 0, 1306, 1080}, 780, DialogPlace::Below, 400, 628);
    row("over the side view", {77, 0, 1306, 857}, 780, DialogPlace::OverSideView, 400, 100);
    row("over the side view, touching the controls", {77, 0, 1306, 857}, 716,
        DialogPlace::OverSideView, 400, 100);
    row("not over the controls", {77, 0, 1306, 857}, 715, DialogPlace::Unplaced, 400, 100);
    row("not off the screen", {77, 101, 1306, 756}, 780, DialogPlace::Unplaced, 400, 100);
}

void TestForms::tireWindowPlace()
{
    QFETCH(Rect, area);
    QFETCH(int, controlsLeft);
    QFETCH(int, place);
    QFETCH(int, x);
    QFETCH(int, y);
    const Rect owner{400, 100, 660, 520};
    const DialogSpot spot = placeDialog(owner, area, 316, 230, {controlsLeft, 150, 250, 450});
    QCOMPARE(int(spot.place), place);
    if (spot.place != DialogPlace::Unplaced) {
        QCOMPARE(spot.left, x);
        QCOMPARE(spot.top, y);
        QVERIFY(area.contains({spot.left, spot.top, 316, 230}));
    }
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

    // Through the desk, the button reached takes the focus, as a Tab (Shift+Tab back) gives it.
    Toolkit kit(Desk::PastTheEnds::Wrap);
    auto* option = static_cast<OptionButton*>(kit.desk.control(from.toStdString()));
    option->click();
    kit.userFocus(Window::fmGeo, from.toLatin1().constData());
    kit.log.clear();
    kit.desk.optionArrow(*option, direction);
    QCOMPARE(kit.log, QStringList{QStringLiteral("focus %1 by %2")
                                      .arg(to, direction < 0 ? QStringLiteral("Backtab")
                                                             : QStringLiteral("Tab"))});
    QCOMPARE(QLatin1String(kit.desk.focused(Window::fmGeo)->name()), to);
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
    QCOMPARE(w.seat.beeps, 0);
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
    QCOMPARE(w.seat.beeps, 5);
}

void TestForms::enterAndBackgroundClickSendOneTabEach()
{
    Loaded w;
    short enter = 13;
    short digit = '7';
    w.form.txRake.keyPress(digit);
    QCOMPARE(w.seat.tabs, 0);
    w.form.txRake.keyPress(enter);
    QCOMPARE(w.seat.tabs, 1);
    QCOMPARE(enter, short(13)); // the box keeps the key
    w.form.Form_Click();
    QCOMPARE(w.seat.tabs, 2);
    w.form.comTire.click();
    QCOMPARE(w.seat.tireShown, 1);
    w.form.opWheel.click();
    w.form.comTire.click(); // disabled while the diameter is the unknown
    QCOMPARE(w.seat.tireShown, 1);
}

void TestForms::tireEstimateIsTakenAsTyped()
{
    Loaded w;
    fmTire tire(w.form);
    RecordingSeat tireSeat;
    tire.attach(tireSeat);
    tire.Text1.edited(u"120");
    tire.Text2.edited(u"70");
    tire.Text3.edited(u"17");
    tire.comEstimate.click();
    // 17 in and two sidewalls of 84 mm: 599.8 mm, which the diameter's bar settles at 600.
    QCOMPARE(w.form.quantities().Diameter, 600.0);
    QCOMPARE(q(w.form.txmmDiameter.Text()), QStringLiteral("600"));
    QVERIFY(tireSeat.hidden);
    QCOMPARE(tireSeat.focus, QStringLiteral("Text1"));
    QVERIFY(tire.Text1.Text().empty() && tire.Text2.Text().empty() && tire.Text3.Text().empty());
    QCOMPARE(tireSeat.beeps, 0);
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
    RecordingSeat tireSeat;
    tire.attach(tireSeat);
    tire.Text1.edited(width.toStdU16String());
    tire.Text2.edited(ratio.toStdU16String());
    tire.Text3.edited(rim.toStdU16String());
    tire.comEstimate.click();
    QCOMPARE(tireSeat.beeps, 1);
    QCOMPARE(tireSeat.focus, blamed);
    QCOMPARE(tireSeat.selected, blamed);
    QVERIFY(!tireSeat.hidden);
    QCOMPARE(q(tire.Text1.Text()), width); // the size stays to be put right
    QCOMPARE(w.form.quantities().Diameter, before.Diameter);
    QCOMPARE(q(w.form.txmmDiameter.Text()), QStringLiteral("635"));
}

void TestForms::userValueOnlyForAnEnabledFreeBar()
{
    ScrollBar bar("sc", 0, 100, 10, 50);
    int changes = 0;
    bar.Change = [&] { ++changes; };
    bar.enter(60);
    QCOMPARE(bar.Value(), 60);
    bar.enter(500); // held within the range
    QCOMPARE(bar.Value(), 100);
    bar.pressThumb();
    bar.enter(20); // the held thumb has the bar
    QCOMPARE(bar.Value(), 100);
    bar.releaseThumb();
    bar.setEnabled(false);
    bar.enter(20);
    QCOMPARE(bar.Value(), 100);
    QCOMPARE(changes, 2);
}

void TestForms::boxLeftOnlyWithinItsWindow_data()
{
    // From the start: the main window active, the focus in txinDiameter.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("another control of its window")
        << QStringList{"enter fmGeo txRake", "type fmGeo txRake 30", "enter fmGeo scRake"}
        << QStringList{"lost txinDiameter", "lost txRake"};
    QTest::newRow("the same control again")
        << QStringList{"enter fmGeo txinDiameter"} << QStringList{};
    QTest::newRow("to nothing, then back")
        << QStringList{"nothing fmGeo", "enter fmGeo txinDiameter", "enter fmGeo txRake"}
        << QStringList{"lost txinDiameter", "lost txinDiameter"};
    // The other window takes the keyboard and gives it back: the box was never left, and
    // the main window puts the focus back on it.
    QTest::newRow("the other window meanwhile")
        << QStringList{"enter fmGeo txRake", "open", "enter fmTire Text2", "activate fmGeo",
                       "activate fmTire",    "close"}
        << QStringList{"lost txinDiameter",   "make fmTire",          "show fmTire",
                       "focus Text1 by code", "focus txRake by code", "focus Text2 by code",
                       "drop fmTire",         "focus txRake by code"};
}

void TestForms::boxLeftOnlyWithinItsWindow()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, log);
    Toolkit kit(Desk::PastTheEnds::Wrap);
    for (const QString& s : steps)
        kit.step(s);
    QCOMPARE(kit.log, log);
}

void TestForms::sentTabsWaitForTheEventsEnd()
{
    Toolkit kit(Desk::PastTheEnds::Leave);
    fmGeo& geo = kit.desk.geo();
    kit.userFocus(Window::fmGeo, "txRake");
    kit.log.clear();
    const double rake = geo.quantities().Rake;
    geo.txRake.edited(u"30");
    short enter = 13;
    geo.txRake.keyPress(enter);
    // Queued: nothing moves, nothing is taken in, until the event has returned.
    QVERIFY(kit.log.isEmpty());
    QCOMPARE(geo.quantities().Rake, rake);
    QCOMPARE(kit.eventEndsAsked, 1);
    kit.desk.eventReturned();
    QCOMPARE(kit.log, (QStringList{"focus txinTrail by Tab", "lost txRake"}));
    QCOMPARE(q(geo.txRake.Text()), QStringLiteral("30.0"));
    QCOMPARE(kit.desk.focused(Window::fmGeo), &geo.txinTrail);

    // Two in one event move twice; a sent Tab wraps round past the last stop, also where a
    // real one leaves the window.
    kit.userFocus(Window::fmGeo, "comTire");
    kit.log.clear();
    kit.desk.backgroundClicked(Window::fmGeo);
    kit.desk.backgroundClicked(Window::fmGeo);
    QVERIFY(kit.log.isEmpty());
    kit.desk.eventReturned();
    QCOMPARE(kit.log, (QStringList{"focus txinDiameter by Tab", "focus txmmDiameter by Tab",
                                   "lost txinDiameter"}));
    kit.desk.eventReturned(); // nothing left
    QCOMPARE(kit.log.size(), 3);

    // The tyre-size window's background has no click handler.
    kit.step(QStringLiteral("open"));
    kit.log.clear();
    kit.desk.backgroundClicked(Window::fmTire);
    kit.desk.eventReturned();
    QVERIFY(kit.log.isEmpty());
}

void TestForms::realTabPastTheEnds_data()
{
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to"); // empty: the key is left to the toolkit
    // The desktop wraps round; the page lets the focus leave the window at either end.
    QTest::newRow("desktop, past the last") << true << "fmGeo"
                                            << "comTire" << false << "txinDiameter";
    QTest::newRow("desktop, before the first") << true << "fmGeo"
                                               << "txinDiameter" << true << "comTire";
    QTest::newRow("page, past the last") << false << "fmGeo"
                                         << "comTire" << false << "";
    QTest::newRow("page, before the first") << false << "fmGeo"
                                            << "txinDiameter" << true << "";
    // Within the window both follow the form: disabled bar skipped, options one stop.
    QTest::newRow("desktop, over a disabled bar") << true << "fmGeo"
                                                  << "txmmOffset" << false << "scTrail";
    QTest::newRow("page, over a disabled bar") << false << "fmGeo"
                                               << "txmmOffset" << false << "scTrail";
    QTest::newRow("page, back from the options") << false << "fmGeo"
                                                 << "opOffset" << true << "scDiameter";
    QTest::newRow("page, on to the options") << false << "fmGeo"
                                             << "scDiameter" << false << "opOffset";
    QTest::newRow("desktop, tyre button") << true << "fmTire"
                                          << "comEstimate" << false << "Text1";
    QTest::newRow("page, tyre button") << false << "fmTire"
                                       << "comEstimate" << false << "";
    QTest::newRow("page, tyre box back") << false << "fmTire"
                                         << "Text3" << true << "Text2";
}

void TestForms::realTabPastTheEnds()
{
    QFETCH(bool, wraps);
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);
    Toolkit kit(wraps ? Desk::PastTheEnds::Wrap : Desk::PastTheEnds::Leave);
    const Window w = window == QLatin1String("fmTire") ? Window::fmTire : Window::fmGeo;
    if (w == Window::fmTire)
        kit.step(QStringLiteral("open"));
    kit.userFocus(w, from.toLatin1().constData());
    kit.log.clear();
    const bool taken = kit.desk.tabPressed(w, backwards);
    QCOMPARE(taken, !to.isEmpty());
    QCOMPARE(QLatin1String(kit.desk.focused(w)->name()), to.isEmpty() ? from : to);
    if (taken)
        QCOMPARE(kit.log.value(0),
                 QStringLiteral("focus %1 by %2").arg(to, backwards ? "Backtab" : "Tab"));
    else
        QVERIFY(kit.log.isEmpty());
}

void TestForms::activationPutsBackItsOwnControl()
{
    Toolkit kit(Desk::PastTheEnds::Wrap);
    fmGeo& geo = kit.desk.geo();
    kit.userFocus(Window::fmGeo, "scTrail");
    kit.step(QStringLiteral("open"));
    kit.userFocus(Window::fmTire, "Text3");
    QCOMPARE(kit.desk.active(), Window::fmTire);
    // While the other window is active, the trail becomes the unknown: its bar can no longer
    // take the focus, and the main window's next stop takes it.
    geo.opTrail.setValue(true);
    kit.log.clear();
    kit.userActivate(Window::fmGeo);
    QCOMPARE(kit.log, QStringList{"focus scRake by code"});
    QCOMPARE(kit.desk.active(), Window::fmGeo);
    // A control given the focus by code in a window that is not active waits for it.
    kit.log.clear();
    kit.desk.tire()->comEstimate.click(); // refused: nothing typed
    QCOMPARE(kit.log.value(0), QStringLiteral("beep"));
    QVERIFY(!kit.log.contains(QStringLiteral("focus Text1 by code")));
    QCOMPARE(kit.desk.focused(Window::fmTire), &kit.desk.tire()->Text1);
    QCOMPARE(kit.desk.focused(Window::fmGeo), &geo.scRake);
}

void TestForms::focusOnlyNotedIsNeverLeft()
{
    Toolkit kit(Desk::PastTheEnds::Wrap);
    fmGeo& geo = kit.desk.geo();
    // Another program has the keyboard. A focus given in the main window meanwhile is only
    // noted; activated again, the toolkit may give it where its own record says: neither box
    // had the keyboard when the focus moved, so neither was left.
    kit.active = Window::fmTire;
    kit.desk.stepFocus(Window::fmGeo, false);
    QCOMPARE(kit.desk.focused(Window::fmGeo), &geo.txmmDiameter);
    QVERIFY(kit.log.isEmpty());
    kit.active = Window::fmGeo;
    kit.desk.focusEntered(Window::fmGeo, geo.txRake);
    QVERIFY(kit.log.isEmpty());
    // From then on the box that has the keyboard is left as ever.
    kit.userFocus(Window::fmGeo, "scRake");
    QCOMPARE(kit.log, QStringList{"lost txRake"});
}

void TestForms::tireMadeOnFirstShowGoneWhenClosed()
{
    Toolkit kit(Desk::PastTheEnds::Leave);
    fmGeo& geo = kit.desk.geo();
    QVERIFY(!kit.desk.tire());
    kit.step(QStringLiteral("open"));
    kit.step(QStringLiteral("open")); // shown already: brought to the front as it is
    QCOMPARE(kit.log.count(QStringLiteral("make fmTire")), 1);
    QCOMPARE(kit.log.count(QStringLiteral("show fmTire")), 2);
    kit.desk.tire()->Text1.edited(u"120");
    kit.userFocus(Window::fmTire, "Text2");

    // Closed, it is gone with what was typed; the main window has the keyboard again.
    kit.log.clear();
    kit.step(QStringLiteral("close"));
    QVERIFY(!kit.desk.tire());
    QCOMPARE(kit.log, (QStringList{"drop fmTire", "focus txinDiameter by code"}));
    QVERIFY(!kit.desk.control("Text1"));

    // Opened again, made afresh at its first stop.
    kit.log.clear();
    kit.step(QStringLiteral("open"));
    QCOMPARE(kit.log, (QStringList{"make fmTire", "show fmTire", "focus Text1 by code"}));
    QVERIFY(kit.desk.tire()->Text1.Text().empty());

    // An estimate hides it and keeps it; shown again, it starts at its first box.
    fmTire& tire = *kit.desk.tire();
    tire.Text1.edited(u"120");
    tire.Text2.edited(u"70");
    tire.Text3.edited(u"17");
    kit.userFocus(Window::fmTire, "comEstimate");
    kit.log.clear();
    tire.comEstimate.click();
    QCOMPARE(kit.log, (QStringList{"hide fmTire", "focus txinDiameter by code"}));
    QCOMPARE(geo.quantities().Diameter, 600.0);
    QCOMPARE(kit.desk.tire(), &tire);
    kit.log.clear();
    kit.step(QStringLiteral("open"));
    QCOMPARE(kit.log, (QStringList{"show fmTire", "focus Text1 by code"}));

    // Escape closes it as the close box does; the main window takes no Escape.
    kit.log.clear();
    QVERIFY(!kit.desk.escapePressed(Window::fmGeo));
    QVERIFY(kit.log.isEmpty());
    QVERIFY(kit.desk.escapePressed(Window::fmTire));
    QVERIFY(!kit.desk.tire());
    QCOMPARE(kit.log, (QStringList{"drop fmTire", "focus txinDiameter by code"}));
    QVERIFY(!kit.desk.escapePressed(Window::fmTire));
}

void TestForms::refusalToldOnceTheEventReturns_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("refused");
    QTest::newRow("a box of the main window, left")
        << QStringList{"enter fmGeo txRake", "type fmGeo txRake abc", "enter fmGeo scRake"}
        << "refused txRake: Not a number: the values stay as they were.";
    QTest::newRow("a box of the main window, to nothing")
        << QStringList{"type fmGeo txinDiameter 2,,5", "nothing fmGeo"}
        << "refused txinDiameter: Not a number: the values stay as they were.";
    // The handler names the box at fault.
    QTest::newRow("the tyre's ratio")
        << QStringList{"open", "type fmTire Text1 120", "type fmTire Text3 17"}
        << "refused Text2: Not a tyre size: each figure must be a number above zero.";
}

void TestForms::refusalToldOnceTheEventReturns()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, refused);
    Toolkit kit(Desk::PastTheEnds::Leave);
    const Geometry before = kit.desk.geo().quantities();
    for (const QString& s : steps)
        kit.step(s);
    if (fmTire* tire = kit.desk.tire())
        tire->comEstimate.click();
    QCOMPARE(kit.log.count(QStringLiteral("beep")), 1);
    QVERIFY(!kit.log.last().startsWith(QStringLiteral("refused")));
    kit.desk.eventReturned();
    QCOMPARE(kit.log.last(), refused);
    kit.desk.eventReturned(); // told once
    QCOMPARE(kit.log.count(refused), 1);
    QCOMPARE(kit.desk.geo().quantities().Diameter, before.Diameter);
    QCOMPARE(kit.desk.geo().quantities().Rake, before.Rake);
}

void TestForms::descriptionToldOnlyWhenItChanges()
{
    Toolkit kit(Desk::PastTheEnds::Wrap);
    fmGeo& geo = kit.desk.geo();
    const int atStart = kit.descriptions;
    QVERIFY(atStart > 0);
    QVERIFY(kit.description.contains(QStringLiteral("offset 47 mm")));
    geo.opOffset.click(); // the unknown's click again: every setting repeated, nothing new
    geo.scRake.setValue(geo.scRake.Value());
    geo.txRake.edited(u"25.0");
    geo.txRake.lostFocus();
    QCOMPARE(kit.descriptions, atStart);
    geo.scRake.setValue(30);
    QCOMPARE(kit.descriptions, atStart + 1);
    QVERIFY(kit.description.contains(QStringLiteral("rake 30.0 degrees")));
    geo.opTrail.click();
    QCOMPARE(kit.descriptions, atStart + 2);
    QVERIFY(kit.description.contains(QStringLiteral("trail is the unknown")));
}

void TestForms::answerToldOnceTheEventReturns_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers");
    // Each row starts from the window as it loads, txinDiameter focused: a diameter of 635 mm,
    // a rake of 25.0 degrees, a trail of 96 mm, and the offset the unknown at 47 mm. Every
    // step the user takes is an event of its own, ended by "returned".
    QTest::newRow("typed, Enter: the rake solved")
        << QStringList{"click fmGeo opRake",    "returned",
                       "enter fmGeo txmmTrail", "type fmGeo txmmTrail 80",
                       "Enter fmGeo txmmTrail", "returned"}
        << QStringList{"Rake 25.0 degrees.", "Rake 22.4 degrees."};
    QTest::newRow("a bar step") << QStringList{"enter fmGeo scRake", "bar fmGeo scRake +1",
                                               "returned"}
                                << QStringList{"Offset 2.08 inches, 53 millimetres."};
    QTest::newRow("a new unknown")
        << QStringList{"click fmGeo opTrail", "returned", "click fmGeo opWheel", "returned"}
        << QStringList{"Trail 3.78 inches, 96 millimetres.",
                       "Wheel diameter 25.00 inches, 635 millimetres."};
    QTest::newRow("a tyre size's estimate")
        << QStringList{"open",
                       "returned",
                       "type fmTire Text1 120",
                       "type fmTire Text2 70",
                       "type fmTire Text3 17",
                       "click fmTire comEstimate",
                       "returned"}
        << QStringList{"Offset 1.57 inches, 40 millimetres. From the tyre size, wheel diameter "
                       "23.62 inches, 600 millimetres."};
    QTest::newRow("a typed value held at its limit")
        << QStringList{"type fmGeo txinDiameter 40", "enter fmGeo txmmDiameter", "returned"}
        << QStringList{"Offset 3.23 inches, 82 millimetres. Wheel diameter limited to 31.50 "
                       "inches, 800 millimetres."};
    QTest::newRow("a value giving way where the unknown meets its limit")
        << QStringList{"enter fmGeo txmmTrail", "returned", "type fmGeo txmmTrail 300",
                       "Enter fmGeo txmmTrail", "returned"}
        << QStringList{"Offset -1.96 inches, -50 millimetres. Trail limited to 7.99 inches, "
                       "203 millimetres."};
    // Once an event: the last of its changes.
    QTest::newRow("two steps in one event")
        << QStringList{"enter fmGeo scRake", "bar fmGeo scRake +1", "bar fmGeo scRake +1",
                       "returned", "returned"}
        << QStringList{"Offset 2.31 inches, 59 millimetres."};
    // A drag is told where it ends, once.
    QTest::newRow("a thumb drag")
        << QStringList{"enter fmGeo scRake",       "bar fmGeo scRake press",
                       "bar fmGeo scRake 26",      "returned",
                       "bar fmGeo scRake 27",      "returned",
                       "bar fmGeo scRake release", "returned"}
        << QStringList{"Offset 2.31 inches, 59 millimetres."};
    // Nothing changed, nothing told: boxes left as they show, the unknown chosen again, the
    // value a box shows typed again, a refusal (told as such), a drag back to where it began.
    QTest::newRow("boxes passed through") << QStringList{"enter fmGeo txmmDiameter",
                                                         "enter fmGeo txRake",
                                                         "enter fmGeo txinTrail",
                                                         "enter fmGeo txmmTrail",
                                                         "returned",
                                                         "nothing fmGeo",
                                                         "returned"}
                                          << QStringList{};
    QTest::newRow("the unknown chosen again")
        << QStringList{"click fmGeo opOffset", "returned"} << QStringList{};
    QTest::newRow("the value typed again")
        << QStringList{"type fmGeo txinDiameter 25", "enter fmGeo txRake", "returned"}
        << QStringList{};
    QTest::newRow("a refusal") << QStringList{"type fmGeo txinDiameter abc", "enter fmGeo txRake",
                                              "returned"}
                               << QStringList{};
    QTest::newRow("a drag back to its start") << QStringList{"enter fmGeo scRake",
                                                             "bar fmGeo scRake press",
                                                             "bar fmGeo scRake 30",
                                                             "returned",
                                                             "bar fmGeo scRake 25",
                                                             "bar fmGeo scRake release",
                                                             "returned"}
                                              << QStringList{};
}

void TestForms::answerToldOnceTheEventReturns()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    Toolkit kit(Desk::PastTheEnds::Wrap);
    for (const QString& s : steps) {
        // Nothing is told before the event has returned.
        const qsizetype told = kit.answers.size();
        kit.step(s);
        if (s != QLatin1String("returned"))
            QCOMPARE(kit.answers.size(), told);
    }
    QCOMPARE(kit.answers, answers);
}

QTEST_GUILESS_MAIN(TestForms)
#include "tst_forms.moc"
