// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Response: the time of one change through the real main window, drawn on screen, against
// one flat refresh of the bare reference window (seven texts and four positions written
// once, then drawn).
//
// Two changes are timed, 10,000 of each:
//  - a typed trail that nests the deepest refresh: from the window as it starts, 97.3 mm
//    moves the trail's scroll bar, whose change moves the offset's, each running a whole
//    change sequence inside the refresh before it; 95.3 and 97.3 alternate so that every
//    entry does so;
//  - one step of a dragged scroll bar thumb, back and forth along the diameter's bar.
// For each: median, 99th percentile, the ratio of the medians to the flat refresh, and the
// ratio of the last thousand steps to the first thousand (growth).
//
//   bench_response [steps]
#include "desktop.h"
#include "program.h"
#include "fmgeo.h"
#include "reference.h"
#include "scrollbarparts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Lets the refresh's drawing happen, as the event loop would before the next input.
void drawn()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct Summary {
    double median, p99, growth;
};

Summary summarise(const std::vector<double>& us)
{
    auto percentile = [](std::vector<double> v, double p) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    };
    const size_t k = std::min<size_t>(1000, us.size() / 2);
    const std::vector<double> first(us.begin(), us.begin() + k), last(us.end() - k, us.end());
    return {percentile(us, 0.5), percentile(us, 0.99),
            percentile(last, 0.5) / percentile(first, 0.5)};
}

std::vector<double> timeSteps(int steps, const std::function<void(int)>& step)
{
    std::vector<double> us;
    us.reserve(size_t(steps));
    QElapsedTimer clock;
    for (int i = 0; i < steps; ++i) {
        clock.start();
        step(i);
        us.push_back(double(clock.nsecsElapsed()) / 1000);
    }
    return us;
}

void fail(const char* what)
{
    std::fprintf(stderr, "bench_response: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    steer::useCalculatorStyle();
    const int steps = argc > 1 ? std::max(2000, std::atoi(argv[1])) : 10000;

    steer::bench::BareWindow bare;
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        fail("the bare window did not show");
    const std::vector<double> flat = timeSteps(steps, [&bare](int i) {
        const double d = i % 2 ? 1.0 : 0.0;
        bare.refresh(635 + d, 25 + d, 96 + d, 47 + d);
        drawn();
    });
    bare.hide();

    steer::Program calculator;
    steer::QtGeoWindow& w = calculator.window();
    w.show();
    if (!QTest::qWaitForWindowActive(&w))
        fail("the main window did not become active");
    auto* trail = w.findChild<QLineEdit*>(QStringLiteral("txmmTrail"));
    auto* trailBar = w.findChild<QScrollBar*>(QStringLiteral("scTrail"));
    auto* offsetBar = w.findChild<QScrollBar*>(QStringLiteral("scOffset"));
    const QString texts[2] = {QLocale().toString(97.3, 'f', 1), QLocale().toString(95.3, 'f', 1)};
    const long rssBeforeTyping = steer::bench::residentKb();
    const std::vector<double> typed = timeSteps(steps, [&](int i) {
        // Typing is the user's; the change starts when Enter takes the value in.
        trail->setFocus(Qt::MouseFocusReason);
        trail->setText(texts[i % 2]);
        const int offsetWas = offsetBar->value();
        QTest::keyClick(trail, Qt::Key_Return);
        drawn();
        if (trailBar->value() != (i % 2 ? 95 : 97) || offsetBar->value() == offsetWas)
            fail("the typed trail did not move both scroll bars");
    });
    const long rssAfterTyping = steer::bench::residentKb();

    auto* diameter = w.findChild<QScrollBar*>(QStringLiteral("scDiameter"));
    const QPoint start = steer::centreOf(diameter, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(diameter, Qt::LeftButton, {}, start);
    int changes = 0;
    const std::vector<double> dragged = timeSteps(steps, [&](int i) {
        // Back and forth across 80 pixels, one pixel a step.
        const int phase = i % 160;
        const int dx = phase < 80 ? phase + 1 : 159 - phase;
        const int was = diameter->value();
        QTest::mouseMove(diameter, start + QPoint(dx, 0));
        drawn();
        changes += diameter->value() != was;
    });
    QTest::mouseRelease(diameter, Qt::LeftButton, {}, start);
    if (changes < steps / 2)
        fail("the drag moved the diameter too seldom");
    const long rssAfterDrag = steer::bench::residentKb();

    const Summary f = summarise(flat), t = summarise(typed), d = summarise(dragged);
    std::printf("response, %d steps each, platform %s\n", steps,
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  flat refresh of the bare window: median %.1f us, p99 %.1f us\n", f.median,
                f.p99);
    std::printf(
        "  typed trail, nested refreshes:   median %.1f us, p99 %.1f us, ratio %.2f, growth %.2f\n",
        t.median, t.p99, t.median / f.median, t.growth);
    std::printf(
        "  thumb drag step:                 median %.1f us, p99 %.1f us, ratio %.2f, growth %.2f"
        " (%d of the steps moved the value)\n",
        d.median, d.p99, d.median / f.median, d.growth, changes);
    std::printf("  p99 against one frame at 120 Hz (8333 us): typed %.3f, drag %.3f\n",
                t.p99 / 8333.3, d.p99 / 8333.3);
    std::printf("  resident memory: %ld kB before typing, %ld kB after, %ld kB after the drag\n",
                rssBeforeTyping, rssAfterTyping, rssAfterDrag);
    return 0;
}
