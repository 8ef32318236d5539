// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Both windows under a real X11 window manager, openbox on Xvfb, started by openbox.sh:
// the title bar buttons each window offers, the tyre window kept with the main window as
// its transient, and a click on the tyre-size button bringing the tyre window back to the
// front with the keyboard once the main window has been clicked over it. Clicks are real
// pointer clicks on the X server (xdotool), read as the window manager reads them.
//   xvfb-run -a -s "-noreset" openbox.sh tst_windowmanager
#include "controls.h"
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"
#include "fmtire.h"

#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace steer;

namespace {

// A bound on anything the X server, the window manager or a tool does, generous for a loaded
// two-core machine: each wait ends as soon as what it waits for is there.
constexpr int kWaitMilliseconds = 60000;

// What a command prints, or nothing if it fails.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(kWaitMilliseconds) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The window ids a property of a window (or of the root) holds, in order.
QList<WId> windowIds(const QString& property, WId window = 0)
{
    QStringList args;
    if (window)
        args << QStringLiteral("-id") << QString::number(window);
    else
        args << QStringLiteral("-root");
    const QString text = run(QStringLiteral("xprop"), args << property);
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& m : hex.globalMatch(text.section(QLatin1Char(':'), 1)))
        ids << m.captured().toULongLong(nullptr, 16);
    return ids;
}

// The actions the window manager allows a window: what its title bar offers.
QStringList allowedActions(WId window)
{
    const QString text =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                      QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    QStringList actions;
    for (const QString& a : text.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
        actions << a.trimmed();
    return actions;
}

// Whether the window manager stacks one window above another.
bool isAbove(WId upper, WId lower)
{
    const QList<WId> stacking = windowIds(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    return stacking.contains(lower) && stacking.indexOf(upper) > stacking.indexOf(lower);
}

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
QList<quint32> motifHints(WId window)
{
    const QString text =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window), QStringLiteral("_MOTIF_WM_HINTS")});
    QList<quint32> values;
    for (const QString& v :
         text.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << v.trimmed().toUInt(nullptr, 0);
    return values;
}
constexpr quint32 kMinimizeButton = 1u << 5;
constexpr quint32 kMaximizeButton = 1u << 6;

// What keeps the window from being shown by the window manager where Qt puts it, or nothing:
// listed among its clients, mapped, and its top left corner on the X server where Qt maps
// the window's. Only then does a real click land where Qt expects it.
QString notInPlace(QWidget* window)
{
    if (!windowIds(QStringLiteral("_NET_CLIENT_LIST")).contains(window->winId()))
        return QStringLiteral("not among the window manager's clients");
    const QString info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    if (!info.contains(QLatin1String("Map State: IsViewable")))
        return QStringLiteral("not mapped");
    static const QRegularExpression corner(
        QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)\\s+Absolute upper-left Y:\\s+(-?\\d+)"));
    const QRegularExpressionMatch m = corner.match(info);
    const QPoint onServer =
        m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
    const QPoint forQt = window->mapToGlobal(QPoint(0, 0));
    if (onServer != forQt)
        return QStringLiteral("at %1,%2 on the X server, at %3,%4 for Qt")
            .arg(onServer.x())
            .arg(onServer.y())
            .arg(forQt.x())
            .arg(forQt.y());
    return {};
}

// Waits, within the bound, until the window manager has the window in place; what is still
// off at the end, or nothing.
QString placedByTheWindowManager(QWidget* window)
{
    if (!window)
        return QStringLiteral("no window");
    QString off;
    (void)QTest::qWaitFor([&] { return (off = notInPlace(window)).isEmpty(); }, kWaitMilliseconds);
    return off;
}

// Waits, within the bound, until the window is the application's active window.
bool becomesActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                           kWaitMilliseconds);
}

// A left click of the real pointer at a point of a widget.
bool click(QWidget* widget, QPoint at)
{
    const QPoint p = widget->mapToGlobal(at);
    // The server takes the move and the click in order (no --sync: it waits for a move
    // that never comes when the pointer is already there).
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(p.x()),
                              QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")})
           == 0;
}

bool click(QWidget* widget)
{
    return click(widget, widget->rect().center());
}

// A point of the main window's bare background, clear of every control and of the tyre
// window.
QPoint bareBackground(QtGeoWindow* main, const QWidget* tire)
{
    for (int y = 5; y < main->height(); y += 10) {
        for (int x = 5; x < main->width(); x += 10) {
            const QPoint p(x, y);
            if (!main->childAt(p)
                && !(tire && tire->frameGeometry().contains(main->mapToGlobal(p))))
                return p;
        }
    }
    return {-1, -1};
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void titleBarButtons();
    void tyreWindowBelongsToTheMainWindow();
    void tyreButtonBringsTheTyreWindowBack();

private:
    // Clicks comTire; the tyre window it shows, once the window manager has it in place.
    QtTireWindow* openTire();
    QtTireWindow* tire() const { return w_->findChild<QtTireWindow*>(QStringLiteral("fmTire")); }

    OpenCalculator w_;
};

void TestWindowManager::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(windowIds(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).size() == 1,
             "no window manager: run through openbox.sh");
    useCalculatorStyle();
}

void TestWindowManager::init()
{
    w_.open();
    w_->show();
    // The tests click the window with the real pointer: it must be where Qt thinks it is.
    const QString off = placedByTheWindowManager(w_.get());
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("the main window: ") + off));
}

void TestWindowManager::cleanup()
{
    w_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QtTireWindow* TestWindowManager::openTire()
{
    if (!click(w_->findChild<QPushButton*>(QStringLiteral("comTire"))))
        return nullptr;
    if (!QTest::qWaitFor([this] { return tire() && tire()->isVisible(); }, kWaitMilliseconds))
        return nullptr;
    const QString off = placedByTheWindowManager(tire());
    if (!off.isEmpty())
        qWarning("the tyre window: %s", qPrintable(off));
    return off.isEmpty() ? tire() : nullptr;
}

void TestWindowManager::titleBarButtons()
{
    QtTireWindow* t = openTire();
    QVERIFY(t);
    // The buttons Qt asks the window manager to draw, from the window flags.
    const QList<quint32> mainHints = motifHints(w_->winId());
    const QList<quint32> tyreHints = motifHints(t->winId());
    QCOMPARE(mainHints.size(), 5);
    QCOMPARE(tyreHints.size(), 5);
    QCOMPARE(mainHints.at(2) & (kMinimizeButton | kMaximizeButton), kMinimizeButton);
    QCOMPARE(tyreHints.at(2) & (kMinimizeButton | kMaximizeButton), 0u);

    // What the window manager lets the user do with each, size hints read too.
    const QStringList main = allowedActions(w_->winId());
    const QStringList tyre = allowedActions(t->winId());
    QVERIFY2(main.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(main.join(' ')));
    QVERIFY2(tyre.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(tyre.join(' ')));
    QVERIFY2(main.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(main.join(' ')));
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                               "_NET_WM_ACTION_RESIZE"}) {
        QVERIFY2(!main.contains(QLatin1String(action)), qPrintable(main.join(' ')));
        QVERIFY2(!tyre.contains(QLatin1String(action)), qPrintable(tyre.join(' ')));
    }
}

void TestWindowManager::tyreWindowBelongsToTheMainWindow()
{
    QtTireWindow* t = openTire();
    QVERIFY(t);
    QCOMPARE(windowIds(QStringLiteral("WM_TRANSIENT_FOR"), t->winId()), QList<WId>{w_->winId()});
}

void TestWindowManager::tyreButtonBringsTheTyreWindowBack()
{
    QPointer<QtTireWindow> t = openTire();
    QVERIFY(t);
    // Shown, it takes the activation.
    QVERIFY2(becomesActive(t), "the tyre window did not become active");
    const WId tyreId = t->winId();
    auto* width = t->findChild<QtTextBox*>(QStringLiteral("Text1"));
    QTest::keyClicks(width, QStringLiteral("120"));
    const QPoint placed = t->pos();

    // A click on the main window takes the activation from the tyre window.
    const QPoint background = bareBackground(w_.get(), t);
    QVERIFY(background.x() >= 0);
    QVERIFY(click(w_.get(), background));
    QVERIFY2(becomesActive(w_.get()), "the main window did not become active");
    // Transient for the main window, the tyre window stays above it.
    QVERIFY(isAbove(tyreId, w_->winId()));

    // The tyre-size button brings the same window back, as it was, with the keyboard.
    QVERIFY(click(w_->findChild<QPushButton*>(QStringLiteral("comTire"))));
    QVERIFY2(becomesActive(t), "the tyre window did not become active again");
    auto activeId = [] { return windowIds(QStringLiteral("_NET_ACTIVE_WINDOW")); };
    (void)QTest::qWaitFor([&] { return activeId() == QList<WId>{tyreId}; }, kWaitMilliseconds);
    QCOMPARE(activeId(), QList<WId>{tyreId});
    QCOMPARE(tire(), t.data());
    QCOMPARE(w_->findChildren<QtTireWindow*>().size(), 1);
    QCOMPARE(t->winId(), tyreId);
    QCOMPARE(t->pos(), placed);
    QCOMPARE(width->text(), QStringLiteral("120"));
    QCOMPARE(QApplication::focusWidget(), width);
    QVERIFY(isAbove(tyreId, w_->winId()));
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
