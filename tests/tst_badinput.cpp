// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Hostile text in every box of both windows. Text that is not a finite number changes no
// quantity and the main window shows its values again; text that is a number in some
// unusual spelling (blanks, exponents, a Unicode minus) counts as that number.
#include "controls.h"
#include "desktop.h"
#include "invariants.h"
#include "opencalculator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace steer;
namespace inv = steer::invariants;

namespace {

// Three passes deliver events that were posted while earlier ones were being handled, so the
// windows have finished reacting before anything is read.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Short printable text is typed key by key; anything else arrives as a paste would.
void replaceText(QLineEdit* box, const QString& text)
{
    // Ctrl+A then Delete clears the box with real key events, as a user would, before the new text
    // goes in.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    bool printable = text.size() <= 500;
    for (QChar c : text)
        printable = printable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (printable)
        QTest::keyClicks(box, text);
    else
        box->insert(text);
}

// Everything a test compares before and after input: the window's four quantities and the text of
// each box.
struct Shown {
    Geometry quantities;
    QStringList texts;
    bool operator==(const Shown& o) const
    {
        // memcmp compares the quantities bit for bit, so 0.0 and -0.0 count as different, and a
        // NaN only matches a NaN with the same bits.
        return std::memcmp(&quantities, &o.quantities, sizeof quantities) == 0 && texts == o.texts;
    }
};

Shown shownBy(const QtGeoWindow& w)
{
    Shown s{inv::quantitiesOf(w), {}};
    for (const inv::BoxInfo& b : inv::kBoxes)
        s.texts << w.findChild<QtTextBox*>(QLatin1String(b.name))->text().left(40);
    return s;
}

QString describe(const Shown& s)
{
    // 17 significant digits are enough to print any double so it reads back as the same value, so
    // two Shown that differ never describe alike.
    return QStringLiteral("%1 %2 %3 %4 [%5]")
        .arg(s.quantities.Diameter, 0, 'g', 17)
        .arg(s.quantities.Rake, 0, 'g', 17)
        .arg(s.quantities.Trail, 0, 'g', 17)
        .arg(s.quantities.Offset, 0, 'g', 17)
        .arg(s.texts.join(QLatin1String(", ")));
}

// A fresh calculator window, shown and made active so that clicks and keys reach the box that has
// the focus. If it never becomes active, the test only warns and goes on.
class Window {
public:
    Window()
    {
        w.open();
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("the main window did not become active");
    }

    // Types the text into the box with another quantity as the unknown, and presses Enter.
    // Returns what the window showed before the text was typed.
    Shown enter(const inv::BoxInfo& b, const QString& text)
    {
        // The Offset box gets Trail as its unknown and every other box gets Offset, so the box
        // being typed into never belongs to the unknown.
        const char* unknown = b.quantity == Quantity::Offset ? "opTrail" : "opOffset";
        QTest::mouseClick(w->findChild<QtOptionButton*>(QLatin1String(unknown)), Qt::LeftButton);
        auto* box = w->findChild<QtTextBox*>(QLatin1String(b.name));
        // Clicking the box first makes the previously focused box give up the focus and finish its
        // handling, so "before" is recorded after that has settled.
        QTest::mouseClick(box, Qt::LeftButton); // leaves the box that had the focus
        const Shown before = shownBy(*w);
        replaceText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        return before;
    }

    // Opens the tyre window and estimates 120/70-17 with one of its boxes replaced.
    QWidget* estimate(int replaced, const QString& text)
    {
        // The tyre window only exists once comTire is clicked; if it is not found, the caller gets
        // nullptr.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("comTire")), Qt::LeftButton);
        settle();
        QWidget* tire = w->findChild<QWidget*>(QStringLiteral("fmTire"));
        if (!tire)
            return nullptr;
        const QString size[] = {QStringLiteral("120"), QStringLiteral("70"), QStringLiteral("17")};
        for (int i = 0; i < 3; ++i) {
            auto* box = tire->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1));
            QTest::mouseClick(box, Qt::LeftButton);
            // Each of Text1 to Text3 gets the size 120/70/17, except the one at index replaced,
            // which gets the hostile text.
            replaceText(box, i == replaced ? text : size[i]);
        }
        QTest::mouseClick(tire->findChild<QPushButton*>(QStringLiteral("comEstimate")),
                          Qt::LeftButton);
        settle();
        return tire;
    }

    OpenCalculator w;
};

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    // The style is set once for the whole run, before any Window is opened.
    void initTestCase() { useCalculatorStyle(); }
    // Both windows run the same rows; each test picks the millimetres or inches column per box.
    void mainWindow_data() { hostileTexts(); }
    void mainWindow();
    void tyreWindow_data() { hostileTexts(); }
    void tyreWindow();

private:
    void hostileTexts();
};

void TestBadInput::hostileTexts()
{
    // "millimetres" and "inches": the plain spelling the text must count as in a box of
    // that unit, or empty where it is no finite number there.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("millimetres");
    QTest::addColumn<QString>("inches");

    // The test follows the current locale's decimal point and group separator. Any separator the
    // locale does not use as its decimal point must be refused, e.g. "96,5" where the point is
    // ".".
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const QString other = point == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    const QString group = locale.groupSeparator();
    const QString none;
    auto same = [](const char* text) { return QString::fromLatin1(text); };

    QTest::newRow("empty") << QString() << none << none;
    QTest::newRow("blanks") << QStringLiteral("   ") << none << none;
    QTest::newRow("lone minus") << QStringLiteral("-") << none << none;
    QTest::newRow("lone plus") << QStringLiteral("+") << none << none;
    QTest::newRow("lone decimal separator") << point << none << none;
    QTest::newRow("letters") << QStringLiteral("abc") << none << none;
    QTest::newRow("number and letters") << QStringLiteral("12abc") << none << none;
    QTest::newRow("letters and number") << QStringLiteral("abc12") << none << none;
    QTest::newRow("inf") << QStringLiteral("inf") << none << none;
    QTest::newRow("-inf") << QStringLiteral("-inf") << none << none;
    QTest::newRow("infinity") << QStringLiteral("infinity") << none << none;
    QTest::newRow("nan") << QStringLiteral("nan") << none << none;
    QTest::newRow("1e400") << QStringLiteral("1e400") << none << none;
    QTest::newRow("-1e400") << QStringLiteral("-1e400") << none << none;
    // Four hundred nines is beyond the largest double, so it is no finite number and is refused.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << none << none;
    QTest::newRow("400 zeros after the separator")
        << QStringLiteral("96") + point + QString(400, QLatin1Char('0')) << same("96")
        << same("96");
    // 1e307 fits in millimetres, where it shows as 99999. Multiplied by 25.4 in an inch box it
    // exceeds the largest double, so only the inch boxes refuse it.
    QTest::newRow("too large in inches only") << QStringLiteral("1e307") << same("99999") << none;
    QTest::newRow("too small in inches only") << QStringLiteral("-1e307") << same("-99999") << none;
    QTest::newRow("underflows to nothing") << QStringLiteral("1e-400") << none << none;
    // 5e-324 parses to the smallest denormal, 4.9406564584124654e-324. The expected spelling is
    // that same value written with a whole-number mantissa.
    QTest::newRow("smallest denormal") << QStringLiteral("5e-324") << same("49406564584124654e-340")
                                       << same("49406564584124654e-340");
    QTest::newRow("the other decimal separator")
        << QStringLiteral("96") + other + QStringLiteral("5") << none << none;
    QTest::newRow("group separator")
        << QStringLiteral("1") + group + QStringLiteral("000") << none << none;
    QTest::newRow("group and decimal separators")
        << QStringLiteral("1") + group + QStringLiteral("000") + point + QStringLiteral("5") << none
        << none;
    QTest::newRow("exponent") << QStringLiteral("1") + point + QStringLiteral("2e2") << same("120")
                              << same("120");
    QTest::newRow("capital exponent") << QStringLiteral("12E1") << same("120") << same("120");
    QTest::newRow("negative exponent") << QStringLiteral("1200e-1") << same("120") << same("120");
    QTest::newRow("exponent without digits") << QStringLiteral("12e") << none << none;
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << none << none;
    QTest::newRow("plus sign") << QStringLiteral("+120") << same("120") << same("120");
    QTest::newRow("leading zeros") << QStringLiteral("000120") << same("120") << same("120");
    QTest::newRow("sign apart from the digits") << QStringLiteral("- 5") << none << none;
    QTest::newRow("double sign") << QStringLiteral("--5") << none << none;
    QTest::newRow("surrounding blanks") << QStringLiteral("  120  ") << same("120") << same("120");
    QTest::newRow("Unicode minus") << QStringLiteral("\u221250") << same("-50") << same("-50");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662\u0660") << none << none;
    QTest::newRow("Devanagari digits") << QStringLiteral("\u0967\u0968\u0966") << none << none;
    QTest::newRow("full-width digits") << QStringLiteral("\uff11\uff12\uff10") << none << none;
    QTest::newRow("zero-width space") << QStringLiteral("12\u200b0") << none << none;
    QTest::newRow("no-break spaces around")
        << QStringLiteral("\u00a0120\u00a0") << same("120") << same("120");
    QTest::newRow("bell") << QStringLiteral("\a") << none << none;
    QTest::newRow("escape sequence") << QStringLiteral("\x1b[2J120") << none << none;
    QTest::newRow("embedded NUL") << QStringLiteral("12") + QChar(0) + QStringLiteral("0") << none
                                  << none;
    QTest::newRow("trailing tab") << QStringLiteral("120\t") << same("120") << same("120");
    QTest::newRow("40000 letters") << QString(40000, QLatin1Char('x')) << none << none;
    QTest::newRow("number then 40000 blanks")
        << QStringLiteral("120") + QString(40000, QLatin1Char(' ')) << same("120") << same("120");
    // A box has no limit on length: nothing typed or pasted is cut off.
    QTest::newRow("40000 blanks then a number")
        << QString(40000, QLatin1Char(' ')) + QStringLiteral("120") << same("120") << same("120");
}

void TestBadInput::mainWindow()
{
    QFETCH(QString, text);
    QFETCH(QString, millimetres);
    QFETCH(QString, inches);

    for (const inv::BoxInfo& b : inv::kBoxes) {
        // A box with a conversion factor of 1 is checked against the millimetres column; any other
        // factor uses the inches column.
        const QString plain = b.toMillimetres == 1 ? millimetres : inches;
        // Each box gets its own new window, so input given to one box cannot carry over to the
        // next.
        Window hostile;
        const Shown before = hostile.enter(b, text);
        const Shown after = shownBy(*hostile.w);
        // check returns an empty string when the window's rules still hold, and otherwise a
        // description of what broke.
        const QString broken = inv::check(*hostile.w);
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QLatin1String(b.name) + QStringLiteral(": ") + broken));
        auto* box = hostile.w->findChild<QtTextBox*>(QLatin1String(b.name));
        QVERIFY2(!box->isModified(), b.name); // the box shows a value again, not the text

        // When no plain spelling exists, the text must leave quantities and box texts exactly as
        // they were.
        if (plain.isEmpty()) {
            QVERIFY2(after == before,
                     qPrintable(QStringLiteral("%1: %2 became %3")
                                    .arg(b.name, describe(before), describe(after))));
        } else {
            // Otherwise, a second window given the plain spelling is the reference, so equal input
            // must give bit-for-bit equal results.
            Window reference;
            reference.enter(b, plain);
            const Shown expected = shownBy(*reference.w);
            QVERIFY2(after == expected,
                     qPrintable(QStringLiteral("%1: %2, as %3: %4")
                                    .arg(b.name, describe(after), plain, describe(expected))));
        }
    }
}

void TestBadInput::tyreWindow()
{
    QFETCH(QString, text);
    QFETCH(QString, millimetres);
    QFETCH(QString, inches);

    // Width and aspect ratio are plain numbers; the rim diameter is in inches. No tyre
    // has a figure of zero or less: those numbers are refused here too.
    for (int i = 0; i < 3; ++i) {
        QString plain = i < 2 ? millimetres : inches;
        if (!plain.isEmpty() && !(QLocale::c().toDouble(plain) > 0))
            plain.clear();
        Window hostile;
        // The state is taken before the tyre window is opened, since an accepted estimate changes
        // the main window.
        const Shown before = shownBy(*hostile.w);
        QWidget* tire = hostile.estimate(i, text);
        QVERIFY(tire);
        const Shown after = shownBy(*hostile.w);
        QVERIFY2(inv::check(*hostile.w).isEmpty(), qPrintable(inv::check(*hostile.w)));

        if (plain.isEmpty()) {
            QVERIFY2(after == before, qPrintable(QStringLiteral("Text%1: %2 became %3")
                                                     .arg(i + 1)
                                                     .arg(describe(before), describe(after))));
            // A refused estimate leaves the tyre window open, with the box keeping the text up to
            // its maxLength.
            QVERIFY(tire->isVisible());
            auto* box = tire->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1));
            QCOMPARE(box->text(), text.left(box->maxLength()));
        } else {
            // An accepted estimate closes the tyre window, and the result must match a reference
            // estimate made from the plain spelling.
            QVERIFY(!tire->isVisible());
            Window reference;
            QVERIFY(reference.estimate(i, plain));
            const Shown expected = shownBy(*reference.w);
            QVERIFY2(after == expected,
                     qPrintable(QStringLiteral("Text%1: %2, as %3: %4")
                                    .arg(i + 1)
                                    .arg(describe(after), plain, describe(expected))));
        }
    }
}

// QTEST_MAIN builds the QApplication the windows need and runs every private slot, with each data
// function's rows.
QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
