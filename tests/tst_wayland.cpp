// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Both windows under a real Wayland compositor, a weston that wayland.sh starts: a
// maximize or full-screen request, from the program, from the title bar Qt draws or from
// the compositor's own shortcut, is obeyed as the protocol demands without ending the
// program, every control stays where the layout puts it, and nothing the user had or
// typed is lost. Any other size goes back to the layout's. The same requests over and over
// while the machine is kept busy on purpose end nothing either.
//   wayland.sh tst_wayland imposedSize
//   wayland.sh tst_wayland underLoad
//   xvfb-run wayland.sh --keyboard tst_wayland compositorShortcut
#include "controls.h"
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"
#include "fmtire.h"

#include <QPointer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

using namespace steer;

namespace {

// A bound on anything the compositor does, generous for a loaded two-core machine: each wait
// ends as soon as what it waits for is there.
constexpr int kWaitMilliseconds = 60000;

constexpr int kBusyProcesses = 6;
constexpr int kRounds = 3;

// Every control's place in the window, the text of every box of both windows, and the four
// quantities.
struct Snapshot {
    QMap<QString, QRect> places;
    QMap<QString, QString> texts;
    QList<double> quantities;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const QWidget* window, const QtGeoWindow& main)
{
    Snapshot s;
    for (const QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isWindow())
            s.places.insert(c->objectName(), c->geometry());
    }
    for (const QtTextBox* b : main.findChildren<QtTextBox*>())
        s.texts.insert(b->objectName(), b->text());
    s.quantities = {main.Diameter(), main.Rake(), main.Trail(), main.Offset()};
    return s;
}

QString describe(const Snapshot& s)
{
    QStringList parts;
    for (auto it = s.places.cbegin(); it != s.places.cend(); ++it) {
        const QRect& r = it.value();
        parts << QStringLiteral("%1 %2,%3 %4x%5")
                     .arg(it.key())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    for (auto it = s.texts.cbegin(); it != s.texts.cend(); ++it)
        parts << QStringLiteral("%1 \"%2\"").arg(it.key(), it.value());
    for (double q : s.quantities)
        parts << QString::number(q, 'g', 17);
    return parts.join(QStringLiteral("; "));
}

// A round trip through the compositor: a new window is exposed only once the compositor has
// configured it, after it has dealt with every request sent before, the window's last
// commit included. A commit it refused would have ended the program on the way.
bool compositorAnswers()
{
    QWidget probe;
    probe.setObjectName(QStringLiteral("probe"));
    probe.resize(40, 30);
    probe.show();
    return QTest::qWaitForWindowExposed(&probe, kWaitMilliseconds);
}

// Waits, within the bound, until the window has the layout's size again.
bool backToSize(QWidget* window, QSize layoutSize)
{
    return QTest::qWaitFor([&] { return window->size() == layoutSize; }, kWaitMilliseconds);
}

// Waits, within the bound, until the window is larger than its layout both ways: the
// compositor's configure has been applied.
bool enlarged(QWidget* window, QSize layoutSize)
{
    return QTest::qWaitFor(
        [&] {
            return window->width() > layoutSize.width() && window->height() > layoutSize.height();
        },
        kWaitMilliseconds);
}

enum class Request { Maximize, TitleBarMaximize, FullScreen, Resize };

void ask(QWidget* window, Request request)
{
    QWindow* handle = window->windowHandle();
    switch (request) {
    case Request::Maximize: window->showMaximized(); break;
    // What Qt's own title bar does for its maximize button: straight to the window handle.
    case Request::TitleBarMaximize:
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        break;
    case Request::FullScreen: window->showFullScreen(); break;
    case Request::Resize: handle->resize(window->size() + QSize(200, 150)); break;
    }
}

// Processes that keep every core busy while they live, so that the compositor and the program
// wait their turn for one, as on a loaded machine. Each is killed when this ends, and by the
// kernel if the test program itself is ended first.
class Load {
public:
    explicit Load(int processes)
    {
        const pid_t test = ::getpid();
        for (int i = 0; i < processes; ++i) {
            auto& p = busy_.emplace_back(std::make_unique<QProcess>());
            p->setChildProcessModifier([test] {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() != test)
                    ::_exit(0);
            });
            p->start(QStringLiteral("sh"),
                     {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        }
    }
    ~Load()
    {
        for (auto& p : busy_) {
            p->kill();
            p->waitForFinished(-1);
        }
    }
    bool running() const
    {
        for (const auto& p : busy_) {
            if (!p->waitForStarted(kWaitMilliseconds))
                return false;
        }
        return true;
    }

private:
    std::vector<std::unique_ptr<QProcess>> busy_;
};

} // namespace

Q_DECLARE_METATYPE(Request)

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void imposedSize_data();
    void imposedSize();
    void compositorShortcut_data();
    void compositorShortcut();
    void underLoad_data();
    void underLoad();

private:
    // The window under test, shown, with something typed and not yet taken in, in the
    // main window and in the tyre window when that is the one.
    QWidget* open(const QString& window);
    // The tyre window, shown from the main window's button.
    QWidget* showTire();
    // The window took the compositor's size and kept everything; then, given back, the
    // layout's size.
    void checkKept(QWidget* target, QSize layoutSize, const Snapshot& before);

    OpenCalculator w_;
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    useCalculatorStyle();
}

void TestWayland::init()
{
    w_.open();
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get(), kWaitMilliseconds));
}

void TestWayland::cleanup()
{
    w_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* TestWayland::open(const QString& window)
{
    // Typed as the box's own typing does: the headless compositor has no keyboard, and Qt's
    // text input there would read the missing seat on a key event.
    QtTextBox* rake = w_->findChild<QtTextBox*>(QStringLiteral("txRake"));
    rake->setFocus();
    rake->insert(QStringLiteral("3"));
    if (window == QLatin1String("fmGeo"))
        return w_.get();
    QWidget* tire = showTire();
    if (!tire)
        return nullptr;
    tire->findChild<QtTextBox*>(QStringLiteral("Text1"))->insert(QStringLiteral("120"));
    tire->findChild<QtTextBox*>(QStringLiteral("Text2"))->insert(QStringLiteral("70"));
    return tire;
}

QWidget* TestWayland::showTire()
{
    QTest::mouseClick(w_->findChild<QPushButton*>(QStringLiteral("comTire")), Qt::LeftButton);
    auto* tire = w_->findChild<QtTireWindow*>(QStringLiteral("fmTire"));
    if (!tire || !QTest::qWaitForWindowExposed(tire, kWaitMilliseconds))
        return nullptr;
    return tire;
}

void TestWayland::checkKept(QWidget* target, QSize layoutSize, const Snapshot& before)
{
    const QPointer<QWidget> alive(target);
    target->repaint(); // committed at the compositor's size
    QVERIFY(compositorAnswers());
    QVERIFY(alive);
    const Snapshot during = snapshot(target, *w_);
    QVERIFY2(during == before,
             qPrintable(describe(during) + QStringLiteral("\nwas\n") + describe(before)));

    target->showNormal();
    (void)backToSize(target, layoutSize);
    QCOMPARE(target->size(), layoutSize);
    target->repaint();
    QVERIFY(compositorAnswers());
    QVERIFY(alive);
    const Snapshot after = snapshot(target, *w_);
    QVERIFY2(after == before,
             qPrintable(describe(after) + QStringLiteral("\nwas\n") + describe(before)));
}

void TestWayland::imposedSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Request>("request");

    for (const char* window : {"fmGeo", "fmTire"}) {
        const QString w = QString::fromLatin1(window);
        QTest::addRow("%s maximized", window) << w << Request::Maximize;
        QTest::addRow("%s maximized from the title bar", window) << w << Request::TitleBarMaximize;
        QTest::addRow("%s full screen", window) << w << Request::FullScreen;
        QTest::addRow("%s resized", window) << w << Request::Resize;
    }
}

void TestWayland::imposedSize()
{
    QFETCH(QString, window);
    QFETCH(Request, request);

    QWidget* target = open(window);
    QVERIFY(target);
    const QSize layoutSize = target->size();
    const Snapshot before = snapshot(target, *w_);
    QVERIFY(compositorAnswers());

    ask(target, request);
    if (request == Request::Resize) {
        // Not a size the protocol obliges the window to take: it keeps its own.
        (void)backToSize(target, layoutSize);
        QCOMPARE(target->size(), layoutSize);
    } else {
        // The window took the compositor's size.
        QVERIFY2(enlarged(target, layoutSize),
                 qPrintable(QStringLiteral("%1x%2").arg(target->width()).arg(target->height())));
    }
    checkKept(target, layoutSize, before);
}

void TestWayland::compositorShortcut_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("fmGeo") << "fmGeo";
    QTest::newRow("fmTire") << "fmTire";
}

void TestWayland::compositorShortcut()
{
    QFETCH(QString, window);

    QWidget* target = open(window);
    QVERIFY(target);
    // The shortcut acts on the window that has the compositor's keyboard focus.
    QVERIFY2(QTest::qWaitFor([target] { return target->isActiveWindow(); }, kWaitMilliseconds),
             "no keyboard focus: run under xvfb-run through wayland.sh --keyboard");
    const QSize layoutSize = target->size();
    const Snapshot before = snapshot(target, *w_);

    // weston's desktop shell maximizes the focused window on Super+Shift+M, whatever its
    // size hints say; Qt learns of it only from the configure that follows.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("key"), QStringLiteral("super+shift+m")}),
             0);
    QVERIFY2(enlarged(target, layoutSize),
             qPrintable(QStringLiteral("%1x%2").arg(target->width()).arg(target->height())));
    QVERIFY(target->windowState() & Qt::WindowMaximized);
    checkKept(target, layoutSize, before);
}

void TestWayland::underLoad_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("maximized") << Request::Maximize << false;
    QTest::newRow("full screen") << Request::FullScreen << false;
    QTest::newRow("maximized, the tyre window opened and closed") << Request::Maximize << true;
    QTest::newRow("full screen, the tyre window opened and closed") << Request::FullScreen << true;
}

void TestWayland::underLoad()
{
    QFETCH(Request, request);
    QFETCH(bool, reopened);
    const Load load(kBusyProcesses);
    QVERIFY(load.running());

    QPointer<QWidget> tire = open(QStringLiteral("fmTire"));
    QVERIFY(tire);
    const QSize mainSize = w_->size();
    const QSize tireSize = tire->size();
    for (int round = 0; round < kRounds; ++round) {
        if (!tire)
            tire = showTire();
        QVERIFY(tire);
        ask(w_.get(), request);
        ask(tire, request);
        QVERIFY(enlarged(w_.get(), mainSize));
        QVERIFY(enlarged(tire, tireSize));
        // Committed at the compositor's size before the next request: weston drops a
        // request to leave a state that comes between a configure's ack and its commit.
        w_->repaint();
        tire->repaint();
        QVERIFY(compositorAnswers());
        w_->showNormal();
        if (reopened) {
            tire->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!tire);
        } else {
            tire->showNormal();
            QVERIFY(backToSize(tire, tireSize));
        }
        QVERIFY(backToSize(w_.get(), mainSize));
    }
    w_->repaint();
    QVERIFY(compositorAnswers());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
