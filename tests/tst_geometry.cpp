// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The geometry model against its worked values, to the seven decimals they are quoted to.
#include "geometry.h"

#include <QtTest>

#include <cmath>

using namespace steer;

// Registering both enums lets QTest store them in data columns and QFETCH read them back;
// addColumn<Quantity> and addColumn<Entry> depend on it.
Q_DECLARE_METATYPE(steer::Quantity)
Q_DECLARE_METATYPE(steer::Entry)

namespace {

// A value quoted to seven decimals is right when it rounds to the quoted figure.
bool sevenDecimals(double actual, double quoted)
{
    // Within half a unit of the seventh decimal either way: 47.17560044 against 47.1756004 differs
    // by 4e-8 and passes, while 47.1756005 differs by 1e-7 and fails.
    return std::fabs(actual - quoted) <= 0.5e-7;
}

// On failure it prints the actual value to ten decimals, so any drift past the seventh shows. Both
// arguments are expanded more than once, so they should have no side effects.
#define QCOMPARE7(actual, quoted)                                                                  \
    QVERIFY2(                                                                                      \
        sevenDecimals(actual, quoted),                                                             \
        qPrintable(                                                                                \
            QStringLiteral("got %1, expected %2").arg(actual, 0, 'f', 10).arg(quoted, 0, 'f', 7)))

// Diameter 635, rake 25, trail 96 and an offset quoted to seven decimals, in the order the
// Geometry initialiser takes its fields; checks() solves the offset again before using it.
const Geometry kStart{635, 25, 96, 47.1756004};

} // namespace

// Each slot with a _data twin runs once per row of its table; the last slot runs once, without a
// table.
class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void solvers_data();
    void solvers();
    void arcsin_data();
    void arcsin();
    void calcWritesOnlyTheUnknown_data();
    void calcWritesOnlyTheUnknown();
    void unknownFollowsTheButtons_data();
    void unknownFollowsTheButtons();
    void clamp_data();
    void clamp();
    void checks_data();
    void checks();
    void recomputedQuantityIsLimitedByALaterCheck();
};

// Each row names the quantity to solve and gives 0 in that quantity's own column; the other three
// are the inputs.
void TestGeometry::solvers_data()
{
    QTest::addColumn<Quantity>("solve");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("rake");
    QTest::addColumn<double>("trail");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("expected");

    // Offset from the start values: 47.1757505 would mean the full pi had been used.
    const double offset = FINDOFFSET({635, 25, 96, 0});
    // The rows that feed the solved offset back in recover trail 96 and diameter 635 to seven
    // decimals, but rake comes back as 24.9999949, about 5e-6 short of 25.
    QTest::newRow("offset, start")
        << Quantity::Offset << 635.0 << 25.0 << 96.0 << 0.0 << 47.1756004;
    QTest::newRow("trail back") << Quantity::Trail << 635.0 << 25.0 << 0.0 << offset << 96.0;
    QTest::newRow("diameter back") << Quantity::Diameter << 0.0 << 25.0 << 96.0 << offset << 635.0;
    QTest::newRow("rake back is not exact")
        << Quantity::Rake << 635.0 << 0.0 << 96.0 << offset << 24.9999949;
    // Rake 53.9056884 is also the value checks() expects when a rake of 65 pulls the offset to
    // 200.
    QTest::newRow("rake, offset 200")
        << Quantity::Rake << 635.0 << 0.0 << 96.0 << 200.0 << 53.9056884;
    QTest::newRow("diameter, no offset")
        << Quantity::Diameter << 0.0 << 25.0 << 96.0 << 0.0 << 411.7457249;
    // A negative trail is an ordinary result here, not an error.
    QTest::newRow("negative trail")
        << Quantity::Trail << 400.0 << 10.0 << 0.0 << 200.0 << -167.8199989;
    // At rake 65 the offset solves to 247.1804540, past the 200 that clamp() holds an offset to;
    // the solver returns it unlimited.
    QTest::newRow("offset beyond its limit")
        << Quantity::Offset << 635.0 << 65.0 << 96.0 << 0.0 << 247.1804540;
}

void TestGeometry::solvers()
{
    QFETCH(Quantity, solve);
    QFETCH(double, diameter);
    QFETCH(double, rake);
    QFETCH(double, trail);
    QFETCH(double, offset);
    QFETCH(double, expected);

    const Geometry g{diameter, rake, trail, offset};
    double result = 0;
    // The switch covers all four quantities; result starts at 0, so a missed case fails the
    // comparison instead of reading an unset value.
    switch (solve) {
    case Quantity::Offset: result = FINDOFFSET(g); break;
    case Quantity::Trail: result = FINDTRAIL(g); break;
    case Quantity::Diameter: result = FINDDIAMETER(g); break;
    case Quantity::Rake: result = FINDRAKE(g); break;
    }
    QCOMPARE7(result, expected);
}

void TestGeometry::arcsin_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("degrees");
    QTest::newRow("0") << 0.0 << 0.0;
    // The expected value sits 2.53e-5 above an exact 30 degrees, so an exact arcsine would fail
    // this row.
    QTest::newRow("0.5") << 0.5 << 30.0000253;
    QTest::newRow("-0.5") << -0.5 << -30.0000253;
    // Where the formula has no value the arcsine's limit stands in.
    QTest::newRow("1") << 1.0 << 90.0;
    QTest::newRow("-1") << -1.0 << -90.0;
    QTest::newRow("beyond 1") << 1.2 << 90.0;
    QTest::newRow("beyond -1") << -3.0 << -90.0;
}

void TestGeometry::arcsin()
{
    QFETCH(double, x);
    QFETCH(double, degrees);
    const double result = ARCSIN(x);
    QVERIFY(std::isfinite(result));
    QCOMPARE7(result, degrees);
    // Zero must come back exactly zero, not merely within 5e-8.
    if (x == 0)
        QCOMPARE(result, 0.0);
}

void TestGeometry::calcWritesOnlyTheUnknown_data()
{
    QTest::addColumn<Quantity>("unknown");
    QTest::newRow("diameter") << Quantity::Diameter;
    QTest::newRow("rake") << Quantity::Rake;
    QTest::newRow("trail") << Quantity::Trail;
    QTest::newRow("offset") << Quantity::Offset;
}

void TestGeometry::calcWritesOnlyTheUnknown()
{
    QFETCH(Quantity, unknown);
    // Inconsistent on purpose, so that the solved value differs from the one stored.
    Geometry g{600, 30, 80, 10};
    const Geometry before = g;
    // CALC changes the geometry in place and is given the unknown to solve.
    CALC(g, unknown);
    for (Quantity q : {Quantity::Diameter, Quantity::Rake, Quantity::Trail, Quantity::Offset}) {
        // The unknown must move and the other three must stay exactly equal; this only means
        // something because the start values disagree.
        if (q == unknown)
            QVERIFY(valueOf(g, q) != valueOf(before, q));
        else
            QCOMPARE(valueOf(g, q), valueOf(before, q));
    }
}

// The three flags stand for the offset, wheel and trail option buttons; the rake has no flag and
// is the fallback.
void TestGeometry::unknownFollowsTheButtons_data()
{
    QTest::addColumn<bool>("opOffset");
    QTest::addColumn<bool>("opWheel");
    QTest::addColumn<bool>("opTrail");
    QTest::addColumn<Quantity>("unknown");
    QTest::newRow("offset") << true << false << false << Quantity::Offset;
    QTest::newRow("wheel") << false << true << false << Quantity::Diameter;
    QTest::newRow("trail") << false << false << true << Quantity::Trail;
    QTest::newRow("rake button, or none at all") << false << false << false << Quantity::Rake;
    // With all three set, the offset wins, so the offset flag is tested before the others.
    QTest::newRow("offset is tested first") << true << true << true << Quantity::Offset;
}

void TestGeometry::unknownFollowsTheButtons()
{
    QFETCH(bool, opOffset);
    QFETCH(bool, opWheel);
    QFETCH(bool, opTrail);
    QFETCH(Quantity, unknown);
    QCOMPARE(unknownFrom(opOffset, opWheel, opTrail), unknown);
}

void TestGeometry::clamp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("expected");
    QTest::newRow("diameter 1000") << 1000.0 << Quantity::Diameter << 800.0;
    // 40 in is 1016 mm, which lands on the same 800 ceiling as 1000.
    QTest::newRow("diameter of 40 in") << 40 * 25.4 << Quantity::Diameter << 800.0;
    QTest::newRow("rake -5") << -5.0 << Quantity::Rake << 10.0;
    QTest::newRow("offset 200.4") << 200.4 << Quantity::Offset << 200.0;
    QTest::newRow("trail on its limit") << 300.0 << Quantity::Trail << 300.0;
    QTest::newRow("rake keeps its fraction") << 30.3 << Quantity::Rake << 30.3;
    // 9.9999980 is where a rake can end after a check, as a checks() row shows; CLAMP lifts it to
    // 10.
    QTest::newRow("just below the minimum") << 9.9999980 << Quantity::Rake << 10.0;
}

void TestGeometry::clamp()
{
    QFETCH(double, value);
    QFETCH(Quantity, quantity);
    QFETCH(double, expected);
    // CLAMP writes the limited value back into its first argument.
    CLAMP(value, kDesignLimits.of(quantity));
    QCOMPARE(value, expected); // exact: a limit is a whole number, a value inside is untouched
}

void TestGeometry::checks_data()
{
    QTest::addColumn<Quantity>("unknown");
    QTest::addColumn<Quantity>("changed");
    QTest::addColumn<double>("value");
    QTest::addColumn<Entry>("from");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("rake");
    QTest::addColumn<double>("trail");
    QTest::addColumn<double>("offset");
    // True when the changed value was not kept as given: either it was held within its limits as
    // typed, or it yielded so the unknown could stay within its own.
    QTest::addColumn<bool>("gaveWay"); // what enterValue returns

    using Q = Quantity;
    // The changed quantity yields where the unknown meets a limit...
    QTest::newRow("rake 65, offset pulled to 200")
        << Q::Offset << Q::Rake << 65.0 << Entry::ScrollBar << 635.0 << 53.9056884 << 96.0 << 200.0
        << true;
    QTest::newRow("trail -150, offset pulled to 200")
        << Q::Offset << Q::Trail << -150.0 << Entry::ScrollBar << 635.0 << 25.0 << -72.6231434
        << 200.0 << true;
    QTest::newRow("trail 300, offset pulled to -50")
        << Q::Offset << Q::Trail << 300.0 << Entry::ScrollBar << 635.0 << 25.0 << 203.2214596
        << -50.0 << true;
    QTest::newRow("rake 10, diameter pulled to 800")
        << Q::Diameter << Q::Rake << 10.0 << Entry::ScrollBar << 800.0 << 20.0810562 << 96.0
        << 47.1756004 << true;
    QTest::newRow("rake 65, diameter pulled to 400")
        << Q::Diameter << Q::Rake << 65.0 << Entry::ScrollBar << 400.0 << 37.9187004 << 96.0
        << 47.1756004 << true;
    QTest::newRow("rake 65, trail pulled to 300")
        << Q::Trail << Q::Rake << 65.0 << Entry::ScrollBar << 635.0 << 49.5767090 << 300.0
        << 47.1756004 << true;
    QTest::newRow("trail -150, rake pulled to 10")
        << Q::Rake << Q::Trail << -150.0 << Entry::ScrollBar << 635.0 << 10.0 << 8.0803981
        << 47.1756004 << true;
    // A typed value is held within its limits first, and may then give way further.
    QTest::newRow("typed trail -152.4, held at -150, then yields")
        << Q::Offset << Q::Trail << -152.4 << Entry::TextBox << 635.0 << 25.0 << -72.6231434
        << 200.0 << true;
    // Typed 1000 is clamped to 800 and counts as giving way, although the offset, 82.0415578,
    // lands within its limits.
    QTest::newRow("typed diameter 1000, held at 800")
        << Q::Offset << Q::Diameter << 1000.0 << Entry::TextBox << 800.0 << 25.0 << 96.0
        << 82.0415578 << true;
    // A scroll-bar value is not clamped: the diameter stays 1000, the offset 124.3033244 fits, and
    // nothing gave way.
    QTest::newRow("a bar's position is taken as it is")
        << Q::Offset << Q::Diameter << 1000.0 << Entry::ScrollBar << 1000.0 << 25.0 << 96.0
        << 124.3033244 << false;
    QTest::newRow("typed rake 70, held at 65, then yields")
        << Q::Offset << Q::Rake << 70.0 << Entry::TextBox << 635.0 << 53.9056884 << 96.0 << 200.0
        << true;
    // ...and is solved again, slightly off, where nothing was pulled.
    QTest::newRow("diameter 400, within") << Q::Offset << Q::Diameter << 400.0 << Entry::ScrollBar
                                          << 400.0 << 25.0 << 96.0 << -2.4819754 << false;
    QTest::newRow("rake 10, offset within") << Q::Offset << Q::Rake << 10.0 << Entry::ScrollBar
                                            << 635.0 << 10.0000016 << 96.0 << -39.4082872 << false;
    // The rake ends at 9.9999980, just under its minimum of 10, and stays there; this call does
    // not clamp it.
    QTest::newRow("rake 10, trail within, rake ends below 10")
        << Q::Trail << Q::Rake << 10.0 << Entry::ScrollBar << 635.0 << 9.9999980 << 8.0803981
        << 47.1756004 << false;
    // The diameter is left at 800.0001333, above 800; the last test shows a later change pulling
    // it back.
    QTest::newRow("diameter 800, rake within, diameter ends above 800")
        << Q::Rake << Q::Diameter << 800.0 << Entry::ScrollBar << 800.0001333 << 20.0810562 << 96.0
        << 47.1756004 << false;
}

void TestGeometry::checks()
{
    QFETCH(Quantity, unknown);
    QFETCH(Quantity, changed);
    QFETCH(double, value);
    QFETCH(Entry, from);

    Geometry g = kStart;
    // Solving the offset first makes the start values agree with one another before the change is
    // applied.
    g.Offset = FINDOFFSET(g); // the start state, with its offset as solved
    const bool held = enterValue(g, changed, value, from, unknown, kDesignLimits);

    QFETCH(double, diameter);
    QFETCH(double, rake);
    QFETCH(double, trail);
    QFETCH(double, offset);
    QCOMPARE7(g.Diameter, diameter);
    QCOMPARE7(g.Rake, rake);
    QCOMPARE7(g.Trail, trail);
    QCOMPARE7(g.Offset, offset);
    QFETCH(bool, gaveWay);
    QCOMPARE(held, gaveWay);
}

void TestGeometry::recomputedQuantityIsLimitedByALaterCheck()
{
    // After the diameter was set to 800 with the rake unknown, it stands at 800.0001333;
    // the next change, of the trail, puts it through the limit rule.
    Geometry g{800, 25, 96, 0};
    // The offset comes from the 635 mm start, so the geometry disagrees with its 800 mm diameter
    // until the first enterValue solves the rake.
    g.Offset = FINDOFFSET({635, 25, 96, 0});
    enterValue(g, Quantity::Diameter, 800, Entry::ScrollBar, Quantity::Rake, kDesignLimits);
    QVERIFY(g.Diameter > 800);

    // The diameter is neither the changed quantity nor the unknown here, yet it comes back exactly
    // 800: this call also limits a value that an earlier check solved past its limit.
    enterValue(g, Quantity::Trail, 100, Entry::ScrollBar, Quantity::Rake, kDesignLimits);
    QCOMPARE(g.Diameter, 800.0);
    QCOMPARE7(g.Rake, 20.6062940);
    QCOMPARE7(g.Trail, 99.9999498);
}

// QTEST_APPLESS_MAIN creates no application object; these tests need only the geometry functions.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
