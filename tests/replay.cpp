// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Plays user actions on the desktop calculator and says what it shows after each, so that
// the calculator's other toolkit (the web page) can be driven through the same actions and
// compared with it. Reads one action a line on standard input, as JSON; answers each with
// one line of JSON on standard output:
//   {"state": {...}}                      after the action
//   {"state": {...}, "steps": [...]}      a drag: also the state and target after each move
//   {"error": "..."}                      an action it does not know; the window is as it was
//   {"state": {...}, "geometry": {...}}   for "geometry": each shown window's controls
// The state: "boxes" {name: {"text", "readOnly"}} for the seven main-window boxes, "bars"
// {name: {"value", "min", "max", "enabled"}}, "option" (the selected option button), "focus"
// (the objectName of the focused control, "" for none), "comTire" (enabled), "tire"
// ({"visible", "texts": [Text1, Text2, Text3]}).
//
// Actions, by "do":
//   state                                    nothing; answers the state
//   type {box, text, finish, x, y}           click into the box, select all, delete, type the
//                                            text, then finish: "enter", "tab", "background"
//                                            (a click on the window at x, y) or "none"
//   enter {box}                              click into the box and press Enter
//   background {x, y}                        click the main window at x, y (layout pixels)
//   tab {shift}                              Tab or Shift+Tab to the focused control
//   arrow {bar, dir}, track {bar, dir}       click an arrow, or the track beside the thumb;
//                                            dir -1 left, 1 right
//   drag {bar, to: [fractions]}              press the thumb, move it to each fraction of its
//                                            travel, release; each step answers its "dx", the
//                                            pointer's offset from the press in pixels, "pos",
//                                            where it put the thumb along the groove, and
//                                            "travel", the thumb's whole travel
//   wheel {bar, notches}                     turn the wheel over the bar; positive notches
//                                            turn it towards the user (down)
//   barkeys {bar, keys: [...]}               click the thumb, then the keys, by their DOM
//                                            names (ArrowLeft, PageUp, Home, ...)
//   option {name}                            click an option button
//   optionkeys {keys: [...]}                 click the selected option button, then the keys
//   keys {keys: [...]}                       the keys, to whatever has the focus
//   tireOpen, tireClose                      click comTire; the tyre window's close box
//   tireEstimate {texts: [a, b, c]}          type the three boxes and click comEstimate
//   geometry                                 nothing; answers also, for each shown window by
//                                            its objectName, "client" [width, height] and
//                                            "controls" {name: {"kind", "rect": [x, y, w, h]}},
//                                            in pixels of the window's client area, and
//                                            "twipsPerPixel"
//
// Every answer also has "trace": the handlers that ran since the last answer, from the
// program's handler log (the "steerwise.handlers" category), as "<depth> begin|end <name>";
// the first answer's starts with the window's loading.
//
// Every control is found by its objectName and driven with Qt Test's mouse and key
// gestures, as a user drives it: nothing here knows how the windows are built.
#include "controltable.h"
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"
#include "scrollbarparts.h"
#include "twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The windows' controls of a kind, as their tables list them.
template <std::size_t N>
QStringList controlsOf(const steer::forms::WindowTable<N>& table, steer::forms::ControlKind kind)
{
    QStringList names;
    for (const steer::forms::ControlRow& row : table.rows) {
        if (row.kind == kind)
            names.append(QString::fromLatin1(row.name.data(), qsizetype(row.name.size())));
    }
    return names;
}

const QStringList kBoxes = controlsOf(steer::forms::kGeoTable, steer::forms::ControlKind::TextBox);
const QStringList kBars = controlsOf(steer::forms::kGeoTable, steer::forms::ControlKind::ScrollBar);
const QStringList kOptions =
    controlsOf(steer::forms::kGeoTable, steer::forms::ControlKind::OptionButton);
const QStringList kTireBoxes =
    controlsOf(steer::forms::kTireTable, steer::forms::ControlKind::TextBox);

// The handler log, kept until the next answer takes it.
QJsonArray& handlerLog()
{
    static QJsonArray log;
    return log;
}

void keepHandlerLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("steerwise.handlers"))
        handlerLog().append(message);
    else if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The one place that knows how the calculator is started: as the program starts it.
steer::OpenCalculator openCalculator()
{
    steer::useCalculatorStyle();
    steer::OpenCalculator calculator;
    calculator.open();
    return calculator;
}

// Lets queued events (the Tab that Enter sends, deferred deletes) take effect.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Qt::Key keyNamed(const QString& name)
{
    static const QHash<QString, Qt::Key> keys{
        {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right}, {"ArrowUp", Qt::Key_Up},
        {"ArrowDown", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp},    {"PageDown", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},      {"End", Qt::Key_End},          {"Enter", Qt::Key_Return},
        {"Tab", Qt::Key_Tab},        {"Escape", Qt::Key_Escape},    {"Space", Qt::Key_Space}};
    return keys.value(name, Qt::Key_unknown);
}

class Replay {
public:
    Replay()
        : main_(openCalculator())
    {
        main_->show();
        activate(main_.get());
        settle();
    }

    QJsonObject apply(const QJsonObject& a)
    {
        const QString what = a.value("do").toString();
        QString error;
        QJsonArray steps;
        if (what == "state" || what == "geometry") {
        } else if (what == "keys") {
            keys(a.value("keys").toArray()); // wherever the focus is, either window
        } else if (what == "tireEstimate") {
            estimate(a.value("texts").toArray());
        } else if (what == "tireClose") {
            if (QWidget* t = tire())
                t->close();
            settle();
            handBackActivation();
        } else {
            // Every other action is in the main window: a click there activates it.
            activate(main_.get());
            if (what == "type")
                type(a);
            else if (what == "enter")
                enter(a);
            else if (what == "background")
                clickBackground(a);
            else if (what == "tab")
                tab(a.value("shift").toBool());
            else if (what == "arrow" || what == "track")
                clickBarPart(a, what == "arrow");
            else if (what == "drag")
                steps = drag(a);
            else if (what == "wheel")
                wheel(a);
            else if (what == "barkeys")
                barKeys(a);
            else if (what == "option")
                clickOption(a.value("name").toString());
            else if (what == "optionkeys")
                optionKeys(a);
            else if (what == "tireOpen")
                QTest::mouseClick(find<QAbstractButton>("comTire"), Qt::LeftButton);
            else
                error = QStringLiteral("unknown action \"%1\"").arg(what);
        }
        settle();
        if (!error.isEmpty())
            return {{"error", error}};
        QJsonObject answer{{"state", state()}, {"trace", handlerLog()}};
        handlerLog() = QJsonArray();
        if (what == "drag")
            answer.insert("steps", steps);
        if (what == "geometry")
            answer.insert("geometry", geometry());
        return answer;
    }

private:
    template <typename T> T* find(const QString& name) const { return main_->findChild<T*>(name); }

    QWidget* tire() const
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("fmTire"))
                return w;
        }
        return nullptr;
    }

    static void activate(QWidget* window)
    {
        if (!window->isActiveWindow()) {
            window->activateWindow();
            (void)QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000);
        }
    }

    // A window manager gives the activation back to the main window when the tyre window
    // it came from goes; the offscreen platform leaves no window active.
    void handBackActivation()
    {
        if (!QApplication::activeWindow())
            activate(main_.get());
        settle();
    }

    static void selectAllAndType(QLineEdit* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
    }

    // Key by key, as a keyboard of the locale types it: Qt Test's own typing takes only
    // Latin-1, so other characters go as the key a keyboard layout reports for them.
    static void typeText(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(widget, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
    }

    QPoint at(const QJsonObject& a) const
    {
        return {a.value("x").toInt(100), a.value("y").toInt(100)};
    }

    void type(const QJsonObject& a)
    {
        auto* box = find<QLineEdit>(a.value("box").toString());
        selectAllAndType(box, a.value("text").toString());
        const QString finish = a.value("finish").toString();
        if (finish == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (finish == "tab")
            QTest::keyClick(box, Qt::Key_Tab);
        else if (finish == "background")
            QTest::mouseClick(main_.get(), Qt::LeftButton, {}, at(a));
    }

    void enter(const QJsonObject& a)
    {
        auto* box = find<QLineEdit>(a.value("box").toString());
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void clickBackground(const QJsonObject& a)
    {
        QTest::mouseClick(main_.get(), Qt::LeftButton, {}, at(a));
    }

    // Keys go to the focused window, as typed keys do, and reach its focused control.
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        if (QWindow* window = QGuiApplication::focusWindow())
            QTest::keyClick(window, k, mods);
    }

    void tab(bool shift)
    {
        if (shift)
            key(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            key(Qt::Key_Tab);
    }

    void clickBarPart(const QJsonObject& a, bool arrow)
    {
        auto* bar = find<QScrollBar>(a.value("bar").toString());
        const bool right = a.value("dir").toInt() > 0;
        const QStyle::SubControl part =
            arrow ? (right ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine)
                  : (right ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
        QTest::mouseClick(bar, Qt::LeftButton, {}, steer::centreOf(bar, part));
    }

    // Presses the thumb at its centre and moves it so that its left edge stands at each
    // fraction of its travel along the groove, then releases it. Answers, for each move, how
    // far the pointer is from where it pressed, the value the thumb's place stands for (as
    // the bar reckons it from the pointer) and the state after it.
    QJsonArray drag(const QJsonObject& a)
    {
        auto* bar = find<QScrollBar>(a.value("bar").toString());
        const QStyleOptionSlider opt = steer::sliderOption(bar);
        QStyle* style = bar->style();
        const QRect groove =
            style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
        const QRect thumb =
            style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        const int travel = groove.width() - thumb.width();
        const QPoint press = thumb.center();
        const int grip = press.x() - thumb.x();
        QTest::mousePress(bar, Qt::LeftButton, {}, press);
        settle();
        QJsonArray steps;
        QPoint pointer = press;
        for (const QJsonValue f : a.value("to").toArray()) {
            const int left = groove.x() + qRound(f.toDouble() * travel);
            pointer = QPoint(left + grip, press.y());
            QTest::mouseMove(bar, pointer);
            settle();
            const int target = QStyle::sliderValueFromPosition(bar->minimum(), bar->maximum(),
                                                               left - groove.x(), travel);
            steps.append(QJsonObject{{"dx", pointer.x() - press.x()},
                                     {"pos", left - groove.x()},
                                     {"travel", travel},
                                     {"target", target},
                                     {"state", state()}});
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, pointer);
        return steps;
    }

    // Delivered to the window at the bar's place, as the platform delivers a real wheel.
    void wheel(const QJsonObject& a)
    {
        auto* bar = find<QScrollBar>(a.value("bar").toString());
        QWidget* window = bar->window();
        const QPointF where = bar->mapTo(window, QPointF(bar->rect().center()));
        const int notches = a.value("notches").toInt();
        QWheelEvent event(where, window->mapToGlobal(where), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window->windowHandle(), &event);
    }

    void keys(const QJsonArray& names)
    {
        for (const QJsonValue k : names) {
            key(keyNamed(k.toString()));
            settle();
        }
    }

    void barKeys(const QJsonObject& a)
    {
        auto* bar = find<QScrollBar>(a.value("bar").toString());
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          steer::centreOf(bar, QStyle::SC_ScrollBarSlider));
        settle();
        keys(a.value("keys").toArray());
    }

    void clickOption(const QString& name)
    {
        QTest::mouseClick(find<QRadioButton>(name), Qt::LeftButton);
    }

    void optionKeys(const QJsonObject& a)
    {
        clickOption(selectedOption());
        settle();
        keys(a.value("keys").toArray());
    }

    void estimate(const QJsonArray& texts)
    {
        QWidget* t = tire();
        if (!t || !t->isVisible())
            return;
        activate(t);
        for (int i = 0; i < 3; ++i)
            selectAllAndType(t->findChild<QLineEdit*>(kTireBoxes[i]), texts.at(i).toString());
        QTest::mouseClick(t->findChild<QAbstractButton*>("comEstimate"), Qt::LeftButton);
        settle();
        if (!t->isVisible())
            handBackActivation();
    }

    QString selectedOption() const
    {
        for (const QString& name : kOptions) {
            if (find<QRadioButton>(name)->isChecked())
                return name;
        }
        return {};
    }

    // What kind of control a widget is, by the class it is made of; empty for none.
    static QString kindOf(const QWidget* w)
    {
        if (qobject_cast<const QLineEdit*>(w))
            return QStringLiteral("TextBox");
        if (qobject_cast<const QScrollBar*>(w))
            return QStringLiteral("ScrollBar");
        if (qobject_cast<const QRadioButton*>(w))
            return QStringLiteral("OptionButton");
        if (qobject_cast<const QAbstractButton*>(w))
            return QStringLiteral("CommandButton");
        if (qobject_cast<const QLabel*>(w))
            return QStringLiteral("Label");
        return {};
    }

    // Every named control of each shown window, where it stands in the window.
    QJsonObject geometry() const
    {
        QJsonObject windows;
        for (QWidget* window : {static_cast<QWidget*>(main_.get()), tire()}) {
            if (!window || !window->isVisible())
                continue;
            QJsonObject controls;
            for (const QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QString kind = kindOf(w);
                if (w->objectName().isEmpty() || kind.isEmpty())
                    continue;
                const QRect r = w->geometry();
                controls.insert(
                    w->objectName(),
                    QJsonObject{{"kind", kind},
                                {"rect", QJsonArray{r.x(), r.y(), r.width(), r.height()}}});
            }
            windows.insert(window->objectName(),
                           QJsonObject{{"client", QJsonArray{window->width(), window->height()}},
                                       {"controls", controls}});
        }
        windows.insert("twipsPerPixel", steer::kTwipsPerPixel);
        return windows;
    }

    QJsonObject state() const
    {
        QJsonObject boxes;
        for (const QString& name : kBoxes) {
            const auto* box = find<QLineEdit>(name);
            boxes.insert(name, QJsonObject{{"text", box->text()}, {"readOnly", box->isReadOnly()}});
        }
        QJsonObject bars;
        for (const QString& name : kBars) {
            const auto* bar = find<QScrollBar>(name);
            bars.insert(name, QJsonObject{{"value", bar->value()},
                                          {"min", bar->minimum()},
                                          {"max", bar->maximum()},
                                          {"enabled", bar->isEnabled()}});
        }
        QJsonObject tireState{{"visible", false}, {"texts", QJsonArray()}};
        if (QWidget* t = tire(); t && t->isVisible()) {
            QJsonArray texts;
            for (const QString& name : kTireBoxes)
                texts.append(t->findChild<QLineEdit*>(name)->text());
            tireState = {{"visible", true}, {"texts", texts}};
        }
        const QWidget* focus = QApplication::focusWidget();
        return {{"boxes", boxes},
                {"bars", bars},
                {"option", selectedOption()},
                {"focus", focus ? focus->objectName() : QString()},
                {"comTire", find<QAbstractButton>("comTire")->isEnabled()},
                {"tire", tireState}};
    }

    steer::OpenCalculator main_;
};

void answer(const QJsonObject& o)
{
    const QByteArray line = QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qInstallMessageHandler(keepHandlerLog);
    QLoggingCategory::setFilterRules(QStringLiteral("steerwise.handlers.debug=true"));
    Replay replay;
    std::string line;
    int c;
    // One action a line; the answer goes out before the next line is read.
    while (true) {
        line.clear();
        while ((c = std::getc(stdin)) != EOF && c != '\n')
            line.push_back(char(c));
        if (line.empty() && c == EOF)
            break;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        if (!doc.isObject())
            answer({{"error", QStringLiteral("not a JSON object: %1").arg(error.errorString())}});
        else
            answer(replay.apply(doc.object()));
        if (c == EOF)
            break;
    }
    return 0;
}
