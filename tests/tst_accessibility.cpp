// What a screen reader is told about each control and what the pointer's tooltip says, in
// both windows, and the main window's description of the diagram as the values change.
#include "fmgeo.h"
#include "localtext.h"
#include "runtime.h"

#include <QAccessible>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace steer;

namespace {

const QStringList kMainControls{
    "txinDiameter", "txmmDiameter", "txRake", "txinTrail", "txmmTrail", "txinOffset",
    "txmmOffset", "scDiameter", "scRake", "scTrail", "scOffset", "opWheel", "opRake",
    "opTrail", "opOffset", "comTire", "in1", "mm1", "deg", "in2", "mm2", "in3", "mm3"};

const QStringList kTireControls{"Text1", "Text2", "Text3", "Label1", "Label2", "comEstimate"};

// The controls of each row of the main window, which share the row's tooltip.
const QList<QStringList> kRows{
    {"opWheel", "txinDiameter", "txmmDiameter", "in1", "mm1", "scDiameter"},
    {"opRake", "txRake", "deg", "scRake"},
    {"opTrail", "txinTrail", "txmmTrail", "in2", "mm2", "scTrail"},
    {"opOffset", "txinOffset", "txmmOffset", "in3", "mm3", "scOffset"}};

QString spoken(QWidget* w, QAccessible::Text t)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QString();
}

// Every control has a name and a description a screen reader speaks, and a tooltip; no two
// controls that take the focus sound alike.
void checkDescribed(QWidget* window, const QStringList& names)
{
    QSet<QString> heard;
    for (const QString& name : names) {
        QWidget* c = window->findChild<QWidget*>(name);
        QVERIFY2(c, qPrintable(name));
        const QString spokenName = spoken(c, QAccessible::Name);
        QVERIFY2(!spokenName.isEmpty(), qPrintable(name + " has no accessible name"));
        QVERIFY2(!spoken(c, QAccessible::Description).isEmpty(),
                 qPrintable(name + " has no accessible description"));
        QVERIFY2(!c->toolTip().isEmpty(), qPrintable(name + " has no tooltip"));
        QVERIFY2(!c->toolTip().contains('\n'), qPrintable(name + "'s tooltip is not one line"));
        if (c->focusPolicy() != Qt::NoFocus) {
            const QString heardAs =
                QString::number(QAccessible::queryAccessibleInterface(c)->role()) + ':' + spokenName;
            QVERIFY2(!heard.contains(heardAs), qPrintable(name + " sounds like another control"));
            heard.insert(heardAs);
        }
    }
    QVERIFY(!spoken(window, QAccessible::Description).isEmpty());
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        useCalculatorStyle();
        w_ = std::make_unique<fmGeo>();
    }
    void cleanup() { w_.reset(); }

    void everyControlIsNamedDescribedAndTipped();
    void namesSayWhatAndInWhichUnit_data();
    void namesSayWhatAndInWhichUnit();
    void eachRowSharesOneTooltip();
    void diagramDescriptionFollowsTheValues();

private:
    QWidget* control(const char* name) const { return w_->findChild<QWidget*>(name); }
    QString shown(const char* box) const { return w_->findChild<TextBox*>(box)->text(); }

    std::unique_ptr<fmGeo> w_;
};

void TestAccessibility::everyControlIsNamedDescribedAndTipped()
{
    checkDescribed(w_.get(), kMainControls);
    if (QTest::currentTestFailed())
        return;

    // The tyre-size window, once the main window has opened it.
    static_cast<QAbstractButton*>(control("comTire"))->click();
    QWidget* tire = w_->findChild<QWidget*>("fmTire");
    QVERIFY(tire);
    checkDescribed(tire, kTireControls);
}

void TestAccessibility::namesSayWhatAndInWhichUnit_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("inch diameter") << "txinDiameter" << "Wheel diameter in inches";
    QTest::newRow("millimetre diameter") << "txmmDiameter" << "Wheel diameter in millimetres";
    QTest::newRow("rake box") << "txRake" << "Rake, degrees";
    QTest::newRow("trail bar") << "scTrail" << "Trail, millimetres";
    QTest::newRow("wheel option") << "opWheel" << "Solve for wheel diameter";
    QTest::newRow("rake option") << "opRake" << "Solve for rake";
    QTest::newRow("trail option") << "opTrail" << "Solve for trail";
    QTest::newRow("offset option") << "opOffset" << "Solve for offset";
    QTest::newRow("unit label") << "in3" << "inches";
}

void TestAccessibility::namesSayWhatAndInWhichUnit()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* c = w_->findChild<QWidget*>(control);
    QVERIFY(c);
    QCOMPARE(spoken(c, QAccessible::Name), name);
}

void TestAccessibility::eachRowSharesOneTooltip()
{
    QSet<QString> rowTips;
    for (const QStringList& row : kRows) {
        const QString tip = w_->findChild<QWidget*>(row.first())->toolTip();
        for (const QString& name : row)
            QCOMPARE(w_->findChild<QWidget*>(name)->toolTip(), tip);
        rowTips.insert(tip);
    }
    QCOMPARE(rowTips.size(), kRows.size());
    QCOMPARE(control("opRake")->toolTip(), QStringLiteral("Angle of the steering axis from the vertical"));
}

void TestAccessibility::diagramDescriptionFollowsTheValues()
{
    // The description states what the boxes show, at once, after every kind of change.
    auto expected = [this](const char* unknown) {
        return QStringLiteral("Side view of the front wheel: diameter %1 mm, rake %2 degrees, "
                              "trail %3 mm, offset %4 mm. The %5 is the unknown.")
            .arg(shown("txmmDiameter"), shown("txRake"), shown("txmmTrail"), shown("txmmOffset"),
                 QString::fromLatin1(unknown));
    };
    auto description = [this] { return spoken(w_.get(), QAccessible::Description); };

    QCOMPARE(description(), expected("offset"));
    QVERIFY(description().contains(QStringLiteral("diameter 635 mm")));
    QVERIFY(description().contains(QStringLiteral("offset 47 mm")));

    w_->findChild<QScrollBar*>("scDiameter")->setValue(700);
    QCOMPARE(shown("txmmDiameter"), QStringLiteral("700"));
    QCOMPARE(description(), expected("offset"));
    const QString beforeSwitch = description();

    static_cast<QAbstractButton*>(control("opTrail"))->setChecked(true);
    QCOMPARE(description(), expected("trail"));
    QVERIFY(description() != beforeSwitch);

    w_->findChild<QScrollBar*>("scOffset")->setValue(10);
    QCOMPARE(shown("txmmOffset"), QStringLiteral("10"));
    QCOMPARE(description(), expected("trail"));

    // Taken in from a box, as the tyre-size window hands its estimate over.
    w_->txmmDiameterBox()->setText(local("599.8"));
    w_->txmmDiameter_lostfocus();
    QCOMPARE(shown("txmmDiameter"), QStringLiteral("600"));
    QCOMPARE(description(), expected("trail"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
