// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The boxes in the process's own locale, as LC_ALL sets it: they show its decimal
// separator, take it back, and the tyre-size estimate survives the trip through the
// millimetre diameter box. CTest runs this under C, en_US, de_DE and fr_FR.
#include "controls.h"
#include "desktop.h"
#include "fmgeo.h"
#include "opencalculator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace steer;

class TestLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup()
    {
        w_.reset();
        QLocale::setDefault(processLocale_);
    }

    void boxesShowTheSeparator();
    void boxesTakeTheSeparator_data();
    void boxesTakeTheSeparator();
    void estimateRoundTrips_data();
    void estimateRoundTrips();
    void rightToLeftBoxesReadBack_data();
    void rightToLeftBoxesReadBack();

private:
    QLineEdit* box(const char* name) const
    {
        return w_->findChild<QLineEdit*>(QLatin1String(name));
    }
    void type(QLineEdit* b, const QString& text);

    QString point_;
    const QLocale processLocale_;
    OpenCalculator w_;
};

void TestLocale::initTestCase()
{
    useCalculatorStyle();
    point_ = QLocale().decimalPoint();
    // Each copy is worth running only in the locale it was registered for: German and French
    // write a decimal comma, C and US English a point.
    const QString lang = qEnvironmentVariable("LC_ALL", qEnvironmentVariable("LANG"));
    const bool comma = lang.startsWith(QLatin1String("de")) || lang.startsWith(QLatin1String("fr"));
    const QString expected = comma ? QStringLiteral(",") : QStringLiteral(".");
    QVERIFY2(point_ == expected,
             qPrintable(QStringLiteral("the locale '%1' gives the decimal separator '%2', not '%3'")
                            .arg(lang, point_, expected)));
}

void TestLocale::init()
{
    w_.open();
    w_->show();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
}

void TestLocale::type(QLineEdit* b, const QString& text)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Return);
    QTRY_VERIFY(!b->hasFocus());
}

void TestLocale::boxesShowTheSeparator()
{
    QCOMPARE(box("txinDiameter")->text(), "25" + point_ + "00");
    QCOMPARE(box("txRake")->text(), "25" + point_ + "0");
    QCOMPARE(box("txinTrail")->text(), "3" + point_ + "78");
    QCOMPARE(box("txinOffset")->text(), "1" + point_ + "86");
    QCOMPARE(box("txmmOffset")->text(), QStringLiteral("47"));
}

void TestLocale::boxesTakeTheSeparator_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text"); // '#' stands for the decimal separator
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    // Each keeps its fraction: rounding leaves its scroll bar where it stood.
    QTest::newRow("mm") << "txmmTrail"
                        << "96#4"
                        << "Trail" << 96.4;
    QTest::newRow("inches") << "txinDiameter"
                            << "25#01"
                            << "Diameter" << 25.01 * 25.4;
    QTest::newRow("degrees") << "txRake"
                             << "25#3"
                             << "Rake" << 25.3;
    QTest::newRow("exponent") << "txmmTrail"
                              << "9#64e1"
                              << "Trail" << 96.4;
}

void TestLocale::boxesTakeTheSeparator()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    type(this->box(box.toLatin1()), QString(text).replace(QLatin1Char('#'), point_));
    const double actual = w_->property(quantity.toLatin1()).toDouble();
    // The rake is solved again by the check, a few millionths off.
    QVERIFY2(std::fabs(actual - value) < 1e-4, qPrintable(QString::number(actual, 'g', 17)));
}

void TestLocale::estimateRoundTrips_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("rim");
    QTest::addColumn<int>(
        "bar"); // where scDiameter stands first, so the estimate keeps its fraction
    QTest::addColumn<double>("diameter");
    QTest::newRow("120/70-17") << "120"
                               << "70"
                               << "17" << 600 << 599.8;
    QTest::newRow("rim of 16.5") << "120"
                                 << "70"
                                 << "16#5" << 587 << 16.5 * 25.4 + 168;
    QTest::newRow("fractions everywhere")
        << "123#4"
        << "56#7"
        << "17#3" << 579 << 17.3 * 25.4 + (56.7 / 100 * 123.4 + 56.7 / 100 * 123.4);
}

void TestLocale::estimateRoundTrips()
{
    QFETCH(QString, width);
    QFETCH(QString, ratio);
    QFETCH(QString, rim);
    QFETCH(int, bar);
    QFETCH(double, diameter);

    w_->findChild<QScrollBar*>(QStringLiteral("scDiameter"))->setValue(bar);
    QTest::mouseClick(w_->findChild<QPushButton*>(QStringLiteral("comTire")), Qt::LeftButton);
    QWidget* tire = w_->findChild<QWidget*>(QStringLiteral("fmTire"));
    QVERIFY(tire);
    QVERIFY(tire->isVisible());
    const QString size[] = {width, ratio, rim};
    for (int i = 0; i < 3; ++i) {
        auto* b = tire->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1));
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClicks(b, QString(size[i]).replace(QLatin1Char('#'), point_));
    }
    QTest::mouseClick(tire->findChild<QPushButton*>(QStringLiteral("comEstimate")), Qt::LeftButton);

    // Written with the locale's separator and read back by the box's own handling: the
    // diameter is the estimate to its 15 significant digits.
    QVERIFY(!tire->isVisible());
    QVERIFY2(std::fabs(w_->Diameter() - diameter) <= 1e-12 * diameter,
             qPrintable(QString::number(w_->Diameter(), 'g', 17)));
    QCOMPARE(w_->findChild<QScrollBar*>(QStringLiteral("scDiameter"))->value(), bar);
}

void TestLocale::rightToLeftBoxesReadBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Hebrew") << "he_IL";
    QTest::newRow("Egyptian Arabic") << "ar_EG";
    QTest::newRow("Persian") << "fa_IR";
}

void TestLocale::rightToLeftBoxesReadBack()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    init(); // a window that writes this locale's numbers from the start

    // Typed on a Latin keyboard.
    type(box("txmmTrail"), QStringLiteral("-10"));
    QCOMPARE(w_->Trail(), -10.0);
    const QString inches = box("txinTrail")->text();
    QVERIFY2(inches != QLatin1String("-0.39"), qPrintable(inches)); // written the locale's way

    // Left without editing, the inch box's own text is read back: -0.39 in.
    QTest::mouseClick(box("txinTrail"), Qt::LeftButton);
    QTest::keyClick(box("txinTrail"), Qt::Key_Return);
    QTRY_VERIFY(!box("txinTrail")->hasFocus());
    QVERIFY2(std::fabs(w_->Trail() - -0.39 * 25.4) < 1e-9,
             qPrintable(QString::number(w_->Trail(), 'g', 17)));
    QCOMPARE(box("txinTrail")->text(), inches);
}

QTEST_MAIN(TestLocale)
#include "tst_locale.moc"
