// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// What the X server shows of the main window after each kind of change, against the window
// drawn afresh: a change must reach the screen. A window that misses a repaint keeps the old
// wheel and axis there, while the diagram elements' coordinates and any fresh rendering
// (grab()) are right. Under Xvfb with the openbox window manager, started by openbox.sh.
//   xvfb-run -a -s "-noreset" openbox.sh tst_onscreen
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"
#include "scrollbarparts.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace steer;

namespace {

// Bounds on waiting for the X server and for a repaint, generous for a loaded machine; each
// wait ends as soon as what it waits for is there.
constexpr int kShownMilliseconds = 60000;
constexpr int kRepaintMilliseconds = 30000;

QImage rgb(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// The window as the X server holds it, and as the window draws itself now.
QImage onScreen(QWidget* window)
{
    return rgb(window->screen()->grabWindow(window->winId()));
}

QImage drawnAfresh(QWidget* window)
{
    return rgb(window->grab());
}

// Where two images of the same window differ: how many pixels, by how much at most, and the
// box around them. Empty if nowhere. No tolerance: the same painting code draws both, and a
// repaint clipped to part of an antialiased line computes each pixel it paints as a whole
// rendering does, edges included.
QString differences(const QImage& screen, const QImage& fresh)
{
    if (screen.size() != fresh.size())
        return QStringLiteral("the screen holds %1x%2 px, the window draws %3x%4")
            .arg(screen.width())
            .arg(screen.height())
            .arg(fresh.width())
            .arg(fresh.height());
    int count = 0;
    int worst = 0;
    QRect around;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        const auto* f = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(s[x]) - qRed(f[x])), std::abs(qGreen(s[x]) - qGreen(f[x])),
                          std::abs(qBlue(s[x]) - qBlue(f[x]))});
            if (d > 0) {
                ++count;
                worst = std::max(worst, d);
                around |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral(
               "%1 px on screen differ from the window drawn afresh, by up to %2 levels, "
               "within %3,%4 %5x%6")
        .arg(count)
        .arg(worst)
        .arg(around.x())
        .arg(around.y())
        .arg(around.width())
        .arg(around.height());
}

// Waits, within the bound, until the X server shows the window as it draws itself now.
// Returns what still differs at the end, with both images kept in the working folder.
QString screenCatchesUp(QWidget* window, const QString& label, int milliseconds)
{
    QImage screen;
    QImage fresh;
    QString found;
    (void)QTest::qWaitFor(
        [&] {
            screen = onScreen(window);
            fresh = drawnAfresh(window);
            found = differences(screen, fresh);
            return found.isEmpty();
        },
        milliseconds);
    if (!found.isEmpty()) {
        QString name = label;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        screen.save(
            QDir::current().filePath(QStringLiteral("tst_onscreen-%1-screen.png").arg(name)));
        fresh.save(QDir::current().filePath(QStringLiteral("tst_onscreen-%1-fresh.png").arg(name)));
    }
    return found;
}

// Every coordinate of the diagram's lines and circles.
QList<float> diagram(const QWidget* window)
{
    QList<float> all;
    for (const char* name :
         {"lnRake", "lnTrail", "lnTread", "lnOffset", "Line1", "clDiameter", "clAxle"}) {
        const QObject* e = window->findChild<QObject*>(QLatin1String(name));
        for (const char* p : {"X1", "Y1", "X2", "Y2", "Left", "Top", "Width", "Height"}) {
            if (e && e->property(p).isValid())
                all << e->property(p).toFloat();
        }
    }
    return all;
}

enum class Change { WheelByBar, TrailTyped, RakeByKeys, OffsetWithTrailUnknown, TyreEstimate };

} // namespace

Q_DECLARE_METATYPE(Change)

class TestOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changeReachesTheScreen_data();
    void changeReachesTheScreen();

private:
    template <typename T> T* find(const char* name) const
    {
        return w_->findChild<T*>(QLatin1String(name));
    }
    // Types into a box and presses Enter; what went wrong, if anything.
    QString type(const char* box, const QString& text);

    OpenCalculator w_;
};

void TestOnScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    useCalculatorStyle();
    // A steady text cursor: a blinking one would be drawn on screen in one phase and
    // afresh in the other.
    QApplication::setCursorFlashTime(0);
}

void TestOnScreen::init()
{
    w_.open();
    w_->show();
    // Typing needs the keyboard: the window manager gives it to the new window.
    QVERIFY(QTest::qWaitForWindowActive(w_.get(), kShownMilliseconds));
}

void TestOnScreen::cleanup()
{
    w_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TestOnScreen::type(const char* name, const QString& text)
{
    auto* box = find<QLineEdit>(name);
    // A click gives the box the keyboard while its window has it; the window manager may
    // move the activation for a moment, as windows come and go.
    const bool focused = QTest::qWaitFor(
        [this, box] {
            if (!w_->isActiveWindow())
                return false;
            QTest::mouseClick(box, Qt::LeftButton);
            return box->hasFocus();
        },
        kShownMilliseconds);
    if (!focused)
        return QStringLiteral("%1 did not take the focus").arg(QLatin1String(name));
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    // Enter takes the text in by moving the focus on, once the event loop runs.
    if (!QTest::qWaitFor([box] { return !box->hasFocus(); }, kRepaintMilliseconds))
        return QStringLiteral("Enter did not leave %1").arg(QLatin1String(name));
    return {};
}

void TestOnScreen::changeReachesTheScreen_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("wheel by its scroll bar's track") << Change::WheelByBar;
    QTest::newRow("trail typed, keeping its fraction") << Change::TrailTyped;
    QTest::newRow("rake by the keyboard") << Change::RakeByKeys;
    QTest::newRow("offset typed, the trail solved") << Change::OffsetWithTrailUnknown;
    QTest::newRow("tyre size estimated") << Change::TyreEstimate;
}

void TestOnScreen::changeReachesTheScreen()
{
    QFETCH(Change, change);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    QString found =
        screenCatchesUp(w_.get(), row + QStringLiteral(" at start"), kShownMilliseconds);
    QVERIFY2(found.isEmpty(), qPrintable(found));
    const QList<float> before = diagram(w_.get());
    QCOMPARE(before.size(), 28);

    switch (change) {
    case Change::WheelByBar: {
        auto* bar = find<QScrollBar>("scDiameter");
        QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(bar, QStyle::SC_ScrollBarAddPage));
        break;
    }
    case Change::TrailTyped: {
        const QString failed = type("txmmTrail", QLocale().toString(96.4, 'f', 1));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        break;
    }
    case Change::RakeByKeys: {
        auto* bar = find<QScrollBar>("scRake");
        bar->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
        break;
    }
    case Change::OffsetWithTrailUnknown: {
        QTest::mouseClick(find<QAbstractButton>("opTrail"), Qt::LeftButton);
        const QString failed = type("txmmOffset", QStringLiteral("20"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        break;
    }
    case Change::TyreEstimate: {
        QTest::mouseClick(find<QPushButton>("comTire"), Qt::LeftButton);
        auto* tire = find<QWidget>("fmTire");
        QVERIFY(tire);
        const std::pair<const char*, const char*> size[] = {
            {"Text1", "120"}, {"Text2", "70"}, {"Text3", "17"}};
        for (auto [name, text] : size)
            QTest::keyClicks(tire->findChild<QLineEdit*>(QLatin1String(name)), QLatin1String(text));
        QTest::mouseClick(tire->findChild<QPushButton*>(QStringLiteral("comEstimate")),
                          Qt::LeftButton);
        QVERIFY(!tire->isVisible());
        break;
    }
    }

    // The change moved the diagram: otherwise the screen would show it by standing still.
    QVERIFY(diagram(w_.get()) != before);
    found = screenCatchesUp(w_.get(), row, kRepaintMilliseconds);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

QTEST_MAIN(TestOnScreen)
#include "tst_onscreen.moc"
