// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The main window as it first shows: every text, scroll bar, quantity and diagram
// coordinate, and the chain of change handlers that start-up runs on the way.
#include "controls.h"
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"
#include "layoutcheck.h"
#include "localtext.h"

#include <QtTest>

#include <cmath>

using namespace steer;

namespace {

// Checks the main window exactly as it first opens: box texts and locks, scroll bar positions and
// states, the solved quantities, diagram coordinates, layout in twips, window properties, and the
// order of the change handlers that start-up runs. A single OpenCalculator, w_, is opened once in
// initTestCase and shared by every test. QtTest runs the slots in declaration order, so window,
// which shows the window, runs last, after the tests that only read it. handlerLog holds every
// steerwise.handlers message written while the window opens, such as "1 begin Form_Load".
QStringList handlerLog;

// Records each message of the category whole, so both begin and end lines of every handler are
// kept.
void captureHandlers(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (QLatin1String(context.category) == QLatin1String("steerwise.handlers"))
        handlerLog << message;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void positionsAndStates();
    void quantities();
    void diagram_data();
    void diagram();
    void changeHandlersNestOnceEach();
    void layout_data();
    void layout();
    void window();

private:
    OpenCalculator w_;
};

void TestStartup::initTestCase()
{
    useCalculatorStyle();
    QLoggingCategory::setFilterRules(QStringLiteral("steerwise.handlers.debug=true"));
    // The handler is installed only around open, so handlerLog holds start-up's messages and
    // nothing later; afterwards the previous handler and the filter rules are restored.
    QtMessageHandler previous = qInstallMessageHandler(captureHandlers);
    w_.open();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
}

void TestStartup::texts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // The inch and millimetre texts agree: 635 / 25.4 = 25.00, trail 96 / 25.4 = 3.7795 shows as
    // 3.78, and offset 47.1756 / 25.4 = 1.8573 shows as 1.86.
    QTest::newRow("txinDiameter") << "txinDiameter"
                                  << "25.00";
    QTest::newRow("txmmDiameter") << "txmmDiameter"
                                  << "635";
    QTest::newRow("txRake") << "txRake"
                            << "25.0";
    QTest::newRow("txinTrail") << "txinTrail"
                               << "3.78";
    QTest::newRow("txmmTrail") << "txmmTrail"
                               << "96";
    QTest::newRow("txinOffset") << "txinOffset"
                                << "1.86";
    QTest::newRow("txmmOffset") << "txmmOffset"
                                << "47";
}

void TestStartup::texts()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    auto* b = w_->findChild<QtTextBox*>(box);
    QVERIFY(b);
    QCOMPARE(b->text(), local(text));
    // Only the unknown's boxes are locked.
    QCOMPARE(b->isLocked(), box.endsWith(QLatin1String("Offset")));
}

void TestStartup::positionsAndStates()
{
    // The bars sit at the whole values the boxes show.
    const QList<std::pair<const char*, int>> positions{
        {"scDiameter", 635}, {"scRake", 25}, {"scTrail", 96}, {"scOffset", 47}};
    for (auto [name, position] : positions) {
        auto* bar = w_->findChild<QtScrollBar*>(QString::fromLatin1(name));
        QVERIFY(bar);
        QCOMPARE(bar->value(), position);
        // Only the unknown's bar, scOffset, is disabled.
        QCOMPARE(bar->isEnabled(), QByteArray(name) != "scOffset");
    }
    QVERIFY(w_->findChild<QtOptionButton*>("opOffset")->isChecked());
    for (const char* name : {"opWheel", "opRake", "opTrail"})
        QVERIFY(!w_->findChild<QtOptionButton*>(name)->isChecked());
    // comTire is enabled because the offset, not the wheel, is the unknown.
    QVERIFY(w_->findChild<QPushButton*>("comTire")->isEnabled());
}

void TestStartup::quantities()
{
    // Accepts values that agree to 7 decimals. The rake is expected at 24.9999949, not exactly 25,
    // even though its text and bar show 25. Failures print the value to 9 decimals.
    auto near7 = [](double a, double b) { return std::fabs(a - b) <= 0.5e-7; };
    QCOMPARE(w_->Diameter(), 635.0);
    QVERIFY2(near7(w_->Rake(), 24.9999949), qPrintable(QString::number(w_->Rake(), 'f', 9)));
    QCOMPARE(w_->Trail(), 96.0);
    QVERIFY2(near7(w_->Offset(), 47.1755712), qPrintable(QString::number(w_->Offset(), 'f', 9)));
}

void TestStartup::diagram_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    // The wheel is 3429 across for 635 mm, 5.4 per mm. Its centre is x = 785.5 + 1714.5 = 2500 and
    // y = 3071 + 1714.5 = 4785.5, which is the Y1 of lnTread, lnOffset and lnTrail. Its bottom,
    // 3071 + 3429 = 6500, lies within tolerance of the axis foot's 6500.5.
    QTest::newRow("wheel width") << "clDiameter"
                                 << "Width" << 3429.0;
    QTest::newRow("wheel height") << "clDiameter"
                                  << "Height" << 3429.0;
    QTest::newRow("wheel left") << "clDiameter"
                                << "Left" << 785.5;
    QTest::newRow("wheel top") << "clDiameter"
                               << "Top" << 3071.0;
    QTest::newRow("axle top") << "clAxle"
                              << "Top" << 4685.5;
    QTest::newRow("axle left, as laid out") << "clAxle"
                                            << "Left" << 2399.6;
    QTest::newRow("tread from the axle") << "lnTread"
                                         << "Y1" << 4785.5;
    QTest::newRow("offset from the axle") << "lnOffset"
                                          << "Y1" << 4785.5;
    QTest::newRow("trail mark top") << "lnTrail"
                                    << "Y1" << 4785.5;
    QTest::newRow("trail mark x1") << "lnTrail"
                                   << "X1" << 1981.6;
    QTest::newRow("trail mark x2") << "lnTrail"
                                   << "X2" << 1981.6;
    QTest::newRow("axis foot") << "lnRake"
                               << "X1" << 1981.6;
    QTest::newRow("axis foot on the ground") << "lnRake"
                                             << "Y1" << 6500.5;
    QTest::newRow("axis top x") << "lnRake"
                                << "X2" << 4855.4;
    QTest::newRow("axis top y") << "lnRake"
                                << "Y2" << 337.6;
    QTest::newRow("offset end x") << "lnOffset"
                                  << "X2" << 2730.6;
    QTest::newRow("offset end y") << "lnOffset"
                                  << "Y2" << 4893.2;
    QTest::newRow("ground") << "Line1"
                            << "X2" << 4999.5;
}

void TestStartup::diagram()
{
    QFETCH(QString, element);
    QFETCH(QString, property);
    QFETCH(double, value);
    auto* e = w_->findChild<QObject*>(element);
    QVERIFY(e);
    const QVariant v = e->property(property.toLatin1());
    // A tolerance of 0.05 lets one-decimal expectations such as 2399.6 pass; failures show the
    // value to 3 decimals.
    QVERIFY2(std::fabs(v.toDouble() - value) <= 0.05,
             qPrintable(
                 QStringLiteral("%1.%2 = %3").arg(element, property).arg(v.toDouble(), 0, 'f', 3)));
}

void TestStartup::changeHandlersNestOnceEach()
{
    // Start-up moves the rake bar from 24, whose change moves the trail bar from 102, whose
    // change moves the disabled offset bar from 0: three changes, each inside the last.
    QStringList changes;
    // Only _Change lines are kept, so other handlers logged between them do not disturb the
    // nesting check.
    for (const QString& line : handlerLog) {
        if (line.contains(QLatin1String("_Change")))
            changes << line;
    }
    const QStringList expected{
        "2 begin scRake_Change", "3 begin scTrail_Change", "4 begin scOffset_Change",
        "4 end scOffset_Change", "3 end scTrail_Change",   "2 end scRake_Change",
    };
    // Each change's leading number is one higher than that of the change it began inside, and the
    // ends come in reverse order.
    QCOMPARE(changes, expected);
    // Form_Load is the first message and opOffset_Click the second, so the offset is chosen as the
    // unknown before any bar moves.
    QCOMPARE(handlerLog.first(), QStringLiteral("1 begin Form_Load"));
    QVERIFY(handlerLog.indexOf(QStringLiteral("2 begin opOffset_Click")) == 1);
}

void TestStartup::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("txinDiameter") << "txinDiameter" << QRect(7560, 3120, 735, 285);
    QTest::newRow("txmmTrail") << "txmmTrail" << QRect(8595, 5040, 735, 285);
    QTest::newRow("scOffset") << "scOffset" << QRect(5640, 6360, 3975, 255);
    QTest::newRow("opWheel") << "opWheel" << QRect(5640, 3143, 1334, 255);
    QTest::newRow("comTire") << "comTire" << QRect(6360, 1800, 3015, 495);
    QTest::newRow("deg") << "deg" << QRect(8280, 4080, 855, 255);
    QTest::newRow("mm3") << "mm3" << QRect(9240, 6009, 375, 255);
}

void TestStartup::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    auto* widget = w_->findChild<QWidget*>(name);
    QVERIFY(widget);
    const QRect g = widget->geometry();
    // offLayout is given the pixel geometry and the expected twips; an empty result passes, and
    // any text is used as the failure message.
    const QString off = offLayout(g, twips);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void TestStartup::window()
{
    QCOMPARE(w_->windowTitle(), QStringLiteral("Steerwise Calculator"));
    QCOMPARE(w_->size(), QSize(659, 499));
    // Equal minimum and maximum sizes make the window fixed in size.
    QCOMPARE(w_->minimumSize(), w_->maximumSize());
    QVERIFY(!(w_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w_->palette().color(QPalette::Window), QColor(224, 224, 224));
    QCOMPARE(w_->findChild<QtOptionButton*>("opRake")->font().family(),
             QStringLiteral("Bitstream Vera Sans"));
    // 9.75 and 8 points as drawn, at 96 pixels to the inch.
    QCOMPARE(w_->findChild<QtOptionButton*>("opRake")->font().pixelSize(), 13);
    // 8 × 96 / 72 = 10.67, expected as 11.
    QCOMPARE(w_->findChild<QWidget*>("deg")->font().pixelSize(), 11);

    w_->show();
    // The focus is checked only once the window is active; start-up leaves it in the first
    // diameter box.
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QCOMPARE(QApplication::focusWidget(), w_->findChild<QWidget*>("txinDiameter"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
