// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Random sessions through the real windows: clicks, typing, Enter, the window background,
// every part of the scroll bars, the keyboard, the choice of the unknown and the tyre-size
// window, with everything that must hold checked after every action.
//
// Each session is drawn from a seed. A failing session prints its seed, the shortest
// prefix that fails and a shorter sequence found by dropping actions, so that it can be
// replayed with
//   STEER_RANDOM_SEED=<seed> STEER_RANDOM_SESSIONS=1 tst_random
// STEER_RANDOM_SESSIONS (default 25) and STEER_RANDOM_ACTIONS (default 40) set the size of
// the run; the long run registered under the label "long" uses thousands of sessions.
// STEER_RANDOM_TRACE=1 prints every action with the quantities after it.
#include "controls.h"
#include "desktop.h"
#include "invariants.h"
#include "opencalculator.h"
#include "scrollbarparts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

using namespace steer;
namespace inv = steer::invariants;

namespace {

quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// Random numbers with the same sequence on every platform: only the raw engine output
// is used, never a library distribution.
class Dice {
public:
    explicit Dice(quint64 seed)
        : engine_(seed)
    {
    }
    int below(int n) { return int(engine_() % quint64(n)); }
    double uniform(double a, double b) { return a + (b - a) * double(engine_() >> 11) * 0x1.0p-53; }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937_64 engine_;
};

enum class Kind {
    Type,         // click into a box, replace its text by typing, then finish
    EnterInBox,   // click into a box and press Enter without editing
    Background,   // click the window where no control is
    Tab,          // Tab or Shift+Tab to whatever has the focus
    Arrow,        // click a scroll bar's arrow
    Track,        // click a scroll bar's track beside the thumb
    Drag,         // drag a scroll bar's thumb through several places
    BarKeys,      // click a scroll bar's thumb, then keys on the focused bar
    Option,       // click an option button
    OptionKeys,   // click the selected option button, then arrow keys
    TireOpen,     // click comTire
    TireEstimate, // type a size into the tyre window and click comEstimate
    TireClose,    // the tyre window's close box
};

enum class Finish { Enter, Background, Tab, None };

struct Action {
    Kind kind = Kind::Background;
    int target = 0; // box, bar or option index; direction for Arrow/Track; shift for Tab
    Finish finish = Finish::None;
    bool notANumber = false; // the typed text is not a finite number
    QStringList texts;       // Type: one text; TireEstimate: three
    QList<int> steps;        // Drag: offsets in pixels; the key actions: keys
    QPoint where;            // Background

    QString describe() const;
};

const char* const kOptions[] = {"opWheel", "opRake", "opTrail", "opOffset"};

QString keyName(int key)
{
    return QKeySequence(key).toString();
}

QString Action::describe() const
{
    auto keys = [this] {
        QStringList k;
        for (int key : steps)
            k << keyName(key);
        return k.join(' ');
    };
    switch (kind) {
    case Kind::Type: {
        static const char* const finishes[] = {"Enter", "a background click", "Tab", "nothing"};
        return QStringLiteral("type \"%1\" in %2, then %3")
            .arg(texts.value(0), QLatin1String(inv::kBoxes[target].name),
                 QLatin1String(finishes[int(finish)]));
    }
    case Kind::EnterInBox:
        return QStringLiteral("Enter in %1").arg(QLatin1String(inv::kBoxes[target].name));
    case Kind::Background:
        return QStringLiteral("click the background at (%1, %2)").arg(where.x()).arg(where.y());
    case Kind::Tab: return target ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    case Kind::Arrow:
        return QStringLiteral("%1 arrow of %2")
            .arg(target > 0 ? "right" : "left", inv::kBars[steps.value(0)].bar);
    case Kind::Track:
        return QStringLiteral("track %1 of the thumb of %2")
            .arg(target > 0 ? "right" : "left", inv::kBars[steps.value(0)].bar);
    case Kind::Drag: {
        QStringList d;
        for (int dx : steps)
            d << QString::number(dx);
        return QStringLiteral("drag the thumb of %1 by %2")
            .arg(inv::kBars[target].bar, d.join(", "));
    }
    case Kind::BarKeys: return QStringLiteral("on %1: %2").arg(inv::kBars[target].bar, keys());
    case Kind::Option: return QStringLiteral("click %1").arg(kOptions[target]);
    case Kind::OptionKeys: return QStringLiteral("on the option group: %1").arg(keys());
    case Kind::TireOpen: return QStringLiteral("click comTire");
    case Kind::TireEstimate:
        return QStringLiteral("estimate %1/%2-%3")
            .arg(texts.value(0), texts.value(1), texts.value(2));
    case Kind::TireClose: return QStringLiteral("close the tyre window");
    }
    return {};
}

// ---- Drawing a session ------------------------------------------------------------------

QString number(double v, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', decimals);
}

// Texts that are not finite numbers in the user's locale; typed key by key, so Latin-1.
QStringList notNumbers()
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString other = point == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    return {QString(),
            QStringLiteral(" "),
            QStringLiteral("-"),
            QStringLiteral("+"),
            QStringLiteral("abc"),
            QStringLiteral("12abc"),
            QStringLiteral("inf"),
            QStringLiteral("-inf"),
            QStringLiteral("nan"),
            QStringLiteral("1e400"),
            QStringLiteral("--5"),
            QStringLiteral("e5"),
            QStringLiteral("0x10"),
            QStringLiteral("12") + other + QStringLiteral("5"),
            QString(400, QLatin1Char('9')),
            QStringLiteral("1") + point + QStringLiteral("2") + point + QStringLiteral("3")};
}

QString drawValue(Dice& dice, const inv::BoxInfo& box, bool* notANumber)
{
    const Range r = kDesignLimits.of(box.quantity);
    const double lo = r.Min, hi = r.Max, span = hi - lo;
    *notANumber = false;
    switch (dice.below(10)) {
    case 0:
    case 1:
    case 2:
    case 3: // within the limits
        return number(dice.uniform(lo, hi) / box.toMillimetres, dice.below(4));
    case 4:
    case 5: { // on a limit, or a hair either side of it
        double v = dice.chance(50) ? lo : hi;
        if (dice.chance(50))
            v += dice.chance(50) ? 0.001 : -0.001;
        return number(v / box.toMillimetres, dice.below(5));
    }
    case 6:
    case 7: { // beyond the limits
        double v =
            dice.chance(50) ? lo - dice.uniform(0, 2 * span) : hi + dice.uniform(0, 2 * span);
        if (dice.chance(15))
            v = dice.chance(50) ? -1e6 : 1e6;
        return number(v / box.toMillimetres, dice.below(3));
    }
    default: {
        const QStringList bad = notNumbers();
        *notANumber = true;
        return bad.at(dice.below(int(bad.size())));
    }
    }
}

QStringList drawTireSize(Dice& dice, bool* notANumber)
{
    QStringList size{number(dice.uniform(70, 330), dice.below(2)),
                     number(dice.uniform(25, 100), dice.below(2)),
                     number(dice.uniform(8, 24), dice.below(2))};
    if (dice.chance(15)) // far off: the estimate is held at a limit
        size[2] = number(dice.chance(50) ? 2 : 40, 0);
    *notANumber = dice.chance(25);
    if (*notANumber) {
        const QStringList bad = notNumbers();
        size[dice.below(3)] = bad.at(dice.below(int(bad.size())));
    }
    return size;
}

QList<Action> drawSession(quint64 seed, int length)
{
    Dice dice(seed);
    QList<Action> actions;
    for (int i = 0; i < length; ++i) {
        Action a;
        const int roll = dice.below(100);
        if (roll < 26) {
            a.kind = Kind::Type;
            a.target = dice.below(int(inv::kBoxes.size()));
            bool bad = false;
            a.texts << drawValue(dice, inv::kBoxes[a.target], &bad);
            a.notANumber = bad;
            const int f = dice.below(10);
            a.finish = f < 5   ? Finish::Enter
                       : f < 7 ? Finish::Background
                       : f < 9 ? Finish::Tab
                               : Finish::None;
        } else if (roll < 30) {
            a.kind = Kind::EnterInBox;
            a.target = dice.below(int(inv::kBoxes.size()));
        } else if (roll < 34) {
            a.kind = Kind::Background;
            a.where = QPoint(5 + dice.below(350), 5 + dice.below(485));
        } else if (roll < 38) {
            a.kind = Kind::Tab;
            a.target = dice.chance(30);
        } else if (roll < 46) {
            a.kind = Kind::Arrow;
            a.target = dice.chance(50) ? 1 : -1;
            a.steps << dice.below(4);
        } else if (roll < 52) {
            a.kind = Kind::Track;
            a.target = dice.chance(50) ? 1 : -1;
            a.steps << dice.below(4);
        } else if (roll < 62) {
            a.kind = Kind::Drag;
            a.target = dice.below(4);
            const int n = 1 + dice.below(6);
            for (int k = 0; k < n; ++k)
                a.steps << dice.below(301) - 150;
        } else if (roll < 70) {
            a.kind = Kind::BarKeys;
            a.target = dice.below(4);
            static const int keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const int n = 1 + dice.below(4);
            for (int k = 0; k < n; ++k)
                a.steps << keys[dice.below(8)];
        } else if (roll < 79) {
            a.kind = Kind::Option;
            a.target = dice.below(4);
        } else if (roll < 84) {
            a.kind = Kind::OptionKeys;
            static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            const int n = 1 + dice.below(3);
            for (int k = 0; k < n; ++k)
                a.steps << keys[dice.below(4)];
        } else if (roll < 90) {
            a.kind = Kind::TireOpen;
        } else if (roll < 97) {
            a.kind = Kind::TireEstimate;
            bool bad = false;
            a.texts = drawTireSize(dice, &bad);
            a.notANumber = bad;
        } else {
            a.kind = Kind::TireClose;
        }
        actions << a;
    }
    return actions;
}

// ---- Playing a session ------------------------------------------------------------------

// Lets queued events (the Tab that Enter sends, repaints, deferred deletes) take effect.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Session {
public:
    explicit Session(inv::Extremes* seen = nullptr)
        : seen_(seen ? *seen : scratch_)
    {
        w_.open();
        w_->show();
        activate(w_.get());
    }
    ~Session()
    {
        w_.reset();
        settle();
    }

    // Plays the actions; returns the index of the first one after which something does
    // not hold, with what, or -1.
    int play(const QList<Action>& actions, QString* failure)
    {
        const bool trace = qEnvironmentVariableIsSet("STEER_RANDOM_TRACE");
        for (int i = 0; i < actions.size(); ++i) {
            *failure = apply(actions.at(i));
            settle();
            if (trace) {
                const Geometry g = inv::quantitiesOf(*w_);
                qDebug("%d. %s -> %.9g %.9g %.9g %.9g", i + 1, qPrintable(actions.at(i).describe()),
                       g.Diameter, g.Rake, g.Trail, g.Offset);
            }
            if (failure->isEmpty())
                *failure = inv::check(*w_, &seen_);
            if (!failure->isEmpty())
                return i;
        }
        return -1;
    }

    // What the window shows and holds at the end of a session.
    QStringList shown() const
    {
        const Geometry g = inv::quantitiesOf(*w_);
        QStringList s{QString::number(g.Diameter, 'g', 17), QString::number(g.Rake, 'g', 17),
                      QString::number(g.Trail, 'g', 17), QString::number(g.Offset, 'g', 17)};
        for (const inv::BoxInfo& b : inv::kBoxes)
            s << find<QtTextBox>(b.name)->text();
        for (const inv::BarInfo& b : inv::kBars)
            s << QString::number(find<QtScrollBar>(b.bar)->value());
        return s;
    }

private:
    static void activate(QWidget* window)
    {
        if (!window->isActiveWindow()) {
            window->activateWindow();
            // A window counts as active for Qt Test while a window of its own is; ask the
            // widget instead.
            (void)QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000);
        }
    }

    QWidget* tire() const { return w_->findChild<QWidget*>(QStringLiteral("fmTire")); }

    template <typename T> T* find(const char* name) const
    {
        return w_->findChild<T*>(QLatin1String(name));
    }

    QWidget* focused() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f : w_.get();
    }

    // Every user action, with what it must do on its own beyond the invariants.
    QString apply(const Action& a)
    {
        if (a.kind != Kind::TireEstimate)
            activate(w_.get());
        const Geometry before = inv::quantitiesOf(*w_);
        switch (a.kind) {
        case Kind::Type: {
            auto* box = find<QtTextBox>(inv::kBoxes[a.target].name);
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, a.texts.at(0));
            const bool typed = !box->isLocked();
            // Clicking into the box has already taken in the box the focus came from.
            const Geometry beforeLeaving = inv::quantitiesOf(*w_);
            const inv::BarInfo& row = inv::kBars[int(inv::kBoxes[a.target].quantity)];
            const int barBefore = find<QtScrollBar>(row.bar)->value();
            switch (a.finish) {
            case Finish::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Finish::Background:
                QTest::mouseClick(w_.get(), Qt::LeftButton, {}, QPoint(100, 100));
                break;
            case Finish::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
            case Finish::None: break;
            }
            settle();
            if (a.notANumber && typed && a.finish != Finish::None) {
                const Geometry after = inv::quantitiesOf(*w_);
                if (std::memcmp(&after, &beforeLeaving, sizeof after) != 0)
                    return QStringLiteral("text that is not a number changed a quantity");
                if (box->isModified())
                    return QStringLiteral("the box was not rewritten");
            }
            if (!a.notANumber && typed && a.finish != Finish::None)
                return settled(a, beforeLeaving, barBefore);
            break;
        }
        case Kind::EnterInBox: {
            auto* box = find<QtTextBox>(inv::kBoxes[a.target].name);
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_Return);
            break;
        }
        case Kind::Background: QTest::mouseClick(w_.get(), Qt::LeftButton, {}, a.where); break;
        case Kind::Tab:
            QTest::keyClick(focused(), a.target ? Qt::Key_Backtab : Qt::Key_Tab,
                            a.target ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case Kind::Arrow: {
            auto* bar = find<QtScrollBar>(inv::kBars[a.steps.value(0)].bar);
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              centreOf(bar, a.target > 0 ? QStyle::SC_ScrollBarAddLine
                                                         : QStyle::SC_ScrollBarSubLine));
            break;
        }
        case Kind::Track: {
            auto* bar = find<QtScrollBar>(inv::kBars[a.steps.value(0)].bar);
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              centreOf(bar, a.target > 0 ? QStyle::SC_ScrollBarAddPage
                                                         : QStyle::SC_ScrollBarSubPage));
            break;
        }
        case Kind::Drag: {
            auto* bar = find<QtScrollBar>(inv::kBars[a.target].bar);
            const QPoint start = centreOf(bar, QStyle::SC_ScrollBarSlider);
            QPoint at = start;
            QTest::mousePress(bar, Qt::LeftButton, {}, at);
            for (int dx : a.steps) {
                at = start + QPoint(dx, 0);
                QTest::mouseMove(bar, at);
                settle();
                // The quantity, the unknown and everything shown follow every step.
                const QString bad = inv::check(*w_, &seen_);
                if (!bad.isEmpty())
                    return QStringLiteral("during the drag, at %1: %2").arg(dx).arg(bad);
            }
            QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
            break;
        }
        case Kind::BarKeys: {
            auto* bar = find<QtScrollBar>(inv::kBars[a.target].bar);
            QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(bar, QStyle::SC_ScrollBarSlider));
            for (int key : a.steps) {
                QTest::keyClick(focused(), Qt::Key(key));
                settle();
            }
            break;
        }
        case Kind::Option:
            QTest::mouseClick(find<QtOptionButton>(kOptions[a.target]), Qt::LeftButton);
            break;
        case Kind::OptionKeys: {
            for (const char* name : kOptions) {
                auto* o = find<QtOptionButton>(name);
                if (o->isChecked()) {
                    QTest::mouseClick(o, Qt::LeftButton);
                    break;
                }
            }
            for (int key : a.steps) {
                QTest::keyClick(focused(), Qt::Key(key));
                settle();
            }
            break;
        }
        case Kind::TireOpen: {
            auto* button = find<QPushButton>("comTire");
            const bool enabled = button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            if (enabled && !(tire() && tire()->isVisible()))
                return QStringLiteral("comTire did not show the tyre window");
            if (!enabled && tire() && tire()->isVisible() && !tireWasVisible_)
                return QStringLiteral("the disabled comTire showed the tyre window");
            break;
        }
        case Kind::TireEstimate: return estimate(a, before);
        case Kind::TireClose:
            if (QWidget* t = tire())
                t->close();
            settle();
            if (tire())
                return QStringLiteral("the closed tyre window still exists");
            break;
        }
        tireWasVisible_ = tire() && tire()->isVisible();
        return {};
    }

    // A typed number within the limits keeps its fraction when its rounding leaves the
    // scroll bar where it stood, and otherwise ends as the bar's new whole number; unless
    // the unknown, solved from either, would leave its limits and the typed quantity give
    // way.
    QString settled(const Action& a, const Geometry& before, int barBefore) const
    {
        const inv::BoxInfo& box = inv::kBoxes[a.target];
        const Range r = kDesignLimits.of(box.quantity);
        const double typed = QLocale().toDouble(a.texts.at(0)) * box.toMillimetres;
        if (!(typed > r.Min && typed < r.Max))
            return {};
        // The check solves the typed quantity again, a hair off: an exact half may round
        // either way.
        if (std::fabs(typed - std::floor(typed) - 0.5) < 0.005)
            return {};
        const double rounded = inv::halfToEven(typed);
        for (const inv::BarInfo& b : inv::kBars) {
            if (!find<QtOptionButton>(b.option)->isChecked())
                continue;
            const Range u = kDesignLimits.of(b.quantity);
            for (double entered : {typed, rounded}) {
                Geometry g = before;
                valueOf(g, box.quantity) = entered;
                CALC(g, b.quantity);
                const double solved = valueOf(g, b.quantity);
                if (!(solved > u.Min && solved < u.Max))
                    return {};
            }
        }
        const double expected = rounded == barBefore ? typed : rounded;
        const double actual = valueOf(inv::quantitiesOf(*w_), box.quantity);
        if (std::fabs(actual - expected) > 0.005)
            return QStringLiteral("%1 typed as %2 with its scroll bar at %3 ended as %4, not %5")
                .arg(inv::nameOf(box.quantity))
                .arg(typed, 0, 'g', 17)
                .arg(barBefore)
                .arg(actual, 0, 'g', 17)
                .arg(expected, 0, 'g', 17);
        return {};
    }

    QString estimate(const Action& a, const Geometry& before)
    {
        QWidget* t = tire();
        if (!t || !t->isVisible())
            return {};
        activate(t);
        const char* const names[] = {"Text1", "Text2", "Text3"};
        QStringList mainTexts;
        for (const inv::BoxInfo& b : inv::kBoxes)
            mainTexts << find<QtTextBox>(b.name)->text();
        for (int i = 0; i < 3; ++i) {
            auto* box = t->findChild<QLineEdit*>(QLatin1String(names[i]));
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, a.texts.at(i));
        }
        QTest::mouseClick(t->findChild<QPushButton*>(QStringLiteral("comEstimate")),
                          Qt::LeftButton);
        settle();
        tireWasVisible_ = t->isVisible();
        if (a.notANumber) {
            // Nothing reaches the main window; the size stays to be put right.
            const Geometry after = inv::quantitiesOf(*w_);
            if (std::memcmp(&after, &before, sizeof after) != 0)
                return QStringLiteral("a size that is not a number changed a quantity");
            QStringList nowShown;
            for (const inv::BoxInfo& b : inv::kBoxes)
                nowShown << find<QtTextBox>(b.name)->text();
            if (nowShown != mainTexts)
                return QStringLiteral(
                    "a size that is not a number changed the main window's texts");
            if (!t->isVisible())
                return QStringLiteral("the tyre window closed on a size that is not a number");
            for (int i = 0; i < 3; ++i) {
                if (t->findChild<QLineEdit*>(QLatin1String(names[i]))->text() != a.texts.at(i))
                    return QStringLiteral("%1 lost its text").arg(names[i]);
            }
            return {};
        }
        if (t->isVisible())
            return QStringLiteral("the tyre window stayed open after an estimate");
        for (const char* name : names) {
            if (!t->findChild<QLineEdit*>(QLatin1String(name))->text().isEmpty())
                return QStringLiteral("%1 was not emptied").arg(name);
        }
        return {};
    }

    inv::Extremes scratch_;
    inv::Extremes& seen_;
    OpenCalculator w_;
    bool tireWasVisible_ = false;
};

int firstFailure(const QList<Action>& actions, QString* failure, inv::Extremes* seen = nullptr)
{
    Session session(seen);
    return session.play(actions, failure);
}

QString listed(const QList<Action>& actions)
{
    QString text;
    for (int i = 0; i < actions.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(actions.at(i).describe());
    return text;
}

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aSessionReplaysToTheSameWindow();
    void sessions();
};

void TestRandom::initTestCase()
{
    useCalculatorStyle();

    // Every session is checked after each action; the checks would let anything through if
    // they could not see a wrong window. A window as it starts holds; each departure made
    // here by hand is reported.
    Program calculator;
    QtGeoWindow& w = calculator.window();
    QCOMPARE(inv::check(w), QString());
    auto* trail = w.findChild<QtTextBox*>(QStringLiteral("txmmTrail"));
    trail->setText(QStringLiteral("97"));
    QVERIFY(inv::check(w).startsWith(QLatin1String("txmmTrail")));
    trail->setText(number(96, 1));
    QVERIFY(inv::check(w).contains(QLatin1String("pattern")));
    trail->setText(QStringLiteral("96"));
    QCOMPARE(inv::check(w), QString());
    w.findChild<QtOptionButton*>(QStringLiteral("opTrail"))->setChecked(true);
    w.findChild<QtTextBox*>(QStringLiteral("txinTrail"))->setLocked(false);
    QVERIFY(inv::check(w).startsWith(QLatin1String("txinTrail locked")));
    w.findChild<QtTextBox*>(QStringLiteral("txinTrail"))->setLocked(true);
    w.findChild<QtOptionButton*>(QStringLiteral("opOffset"))->setChecked(true);
    QCOMPARE(inv::check(w), QString());
    // A diagram left where an earlier change put it.
    auto* foot = w.findChild<QtLine*>(QStringLiteral("lnRake"));
    foot->setX1(foot->X1() + 5.4);
    QVERIFY(inv::check(w).startsWith(QLatin1String("lnRake.X1")));

    QVERIFY(inv::relationError({635, 25, 96, 47.1756004}) < 1e-6);
    QVERIFY(inv::relationError({635, 25, 96.02, 47.1756004}) > 0.01);
    QCOMPARE(inv::halfToEven(24.5), 24.0);
    QCOMPARE(inv::halfToEven(25.5), 26.0);
    QCOMPARE(inv::halfToEven(-12.5), -12.0);
    QCOMPARE(inv::halfToEven(-12.6), -13.0);
}

void TestRandom::aSessionReplaysToTheSameWindow()
{
    // A failing seed is only worth printing if playing its actions again, in a new window,
    // gives the same window: nothing but the actions decides where a session ends.
    const QList<Action> actions = drawSession(7, 60);
    QStringList ends[2];
    for (QStringList& end : ends) {
        Session session(nullptr);
        QString failure;
        QCOMPARE(session.play(actions, &failure), -1);
        end = session.shown();
    }
    QCOMPARE(ends[0], ends[1]);
    QVERIFY(ends[0] != Session(nullptr).shown()); // the session did change the window
}

void TestRandom::sessions()
{
    const quint64 seed = envNumber("STEER_RANDOM_SEED", 20261212);
    const int sessions = int(envNumber("STEER_RANDOM_SESSIONS", 25));
    const int length = int(envNumber("STEER_RANDOM_ACTIONS", 40));
    inv::Extremes seen;
    for (int s = 0; s < sessions; ++s) {
        const quint64 sessionSeed = seed + quint64(s);
        const QList<Action> actions = drawSession(sessionSeed, length);
        QString failure;
        const int at = firstFailure(actions, &failure, &seen);
        if (at < 0)
            continue;

        // The prefix up to the failing action is the shortest that fails; dropping
        // earlier actions one at a time, while it still fails, often shortens it further.
        const QList<Action> prefix = actions.mid(0, at + 1);
        QList<Action> reduced = prefix;
        for (qsizetype i = reduced.size() - 2; i >= 0; --i) {
            QList<Action> trial = reduced;
            trial.removeAt(i);
            QString ignored;
            if (firstFailure(trial, &ignored) == trial.size() - 1)
                reduced = trial;
        }
        QString ignored;
        const bool replays = firstFailure(prefix, &ignored) == at;
        QFAIL(qPrintable(
            QStringLiteral("session seed %1 failed after action %2: %3\n"
                           "shortest failing prefix (%4 actions%5):\n%6"
                           "reduced to %7 actions:\n%8"
                           "replay: STEER_RANDOM_SEED=%1 STEER_RANDOM_SESSIONS=1 "
                           "STEER_RANDOM_ACTIONS=%4 LC_ALL=%9 tst_random")
                .arg(sessionSeed)
                .arg(at + 1)
                .arg(failure)
                .arg(prefix.size())
                .arg(replays ? QString() : QStringLiteral(", did not fail again on replay"))
                .arg(listed(prefix))
                .arg(reduced.size())
                .arg(listed(reduced))
                .arg(qEnvironmentVariable("LC_ALL", QStringLiteral("C")))));
    }
    qInfo("%d sessions of %d actions from seed %llu: at most %.2g beyond a limit, relation within "
          "%.2g mm",
          sessions, length, seed, seen.beyondLimit, seen.relation);
}

QTEST_MAIN(TestRandom)
#include "tst_random.moc"
