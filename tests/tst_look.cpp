// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Both windows on any desktop: every caption readable on what it is drawn on under a light,
// a dark and high-contrast application palettes, and every caption whole in its control under
// larger application fonts; each set before the windows open, as a desktop sets it, and
// again while they are open, as a desktop changes it.
#include "contrast.h"
#include "entryfixture.h"
#include "fmtire.h"
#include "layoutcheck.h"

#include <QLabel>
#include <QStyleOptionButton>
#include <QtTest>

using namespace steer;

namespace {

// A desktop's colour scheme, whole: every role in every colour group.
QPalette scheme(QColor window, QColor windowText, QColor base, QColor text, QColor button,
                QColor buttonText, QColor highlight, QColor highlightedText)
{
    QPalette p(windowText, button, button.lighter(130), button.darker(160), button.darker(130),
               text, windowText, base, window);
    p.setColor(QPalette::ButtonText, buttonText);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, highlightedText);
    p.setColor(QPalette::PlaceholderText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

// A platform theme may also give each kind of control a palette or font of its own.
const char* const kControlClasses[] = {"QLabel",      "QLineEdit",    "QAbstractButton",
                                       "QPushButton", "QRadioButton", "QScrollBar"};

struct DesktopPalette {
    const char* name;
    QPalette palette;
    bool perControl = false;
};

const QList<DesktopPalette>& palettes()
{
    const QColor black(0, 0, 0), white(255, 255, 255), yellow(255, 255, 0), cyan(0, 255, 255);
    const QPalette dark =
        scheme(QColor(42, 46, 50), QColor(252, 252, 252), QColor(27, 30, 32), QColor(252, 252, 252),
               QColor(49, 54, 59), QColor(252, 252, 252), QColor(61, 174, 233), QColor(27, 30, 32));
    static const QList<DesktopPalette> all{
        {"light", scheme(QColor(239, 239, 239), black, white, black, QColor(239, 239, 239), black,
                         QColor(48, 140, 198), white)},
        {"dark", dark},
        {"dark for each control", dark, true},
        {"black on white",
         scheme(white, black, white, black, white, black, QColor(0, 0, 128), white)},
        {"white on black", scheme(black, white, black, white, black, white, cyan, black)},
        {"yellow on black", scheme(black, yellow, black, yellow, black, yellow, cyan, black)},
    };
    return all;
}

// The desktop sets its palette or font on the application; the change reaches the windows
// through the event queue. Setting it for the whole application drops those of each kind.
void useDesktopPalette(const QPalette& palette, bool perControl = false)
{
    QApplication::setPalette(palette);
    for (const char* name : kControlClasses) {
        if (perControl)
            QApplication::setPalette(palette, name);
    }
    QCoreApplication::sendPostedEvents();
}

void useDesktopPalette(const QString& name)
{
    for (const DesktopPalette& p : palettes()) {
        if (name == QLatin1String(p.name))
            useDesktopPalette(p.palette, p.perControl);
    }
}

void useDesktopFont(const QFont& font, bool perControl = false)
{
    QApplication::setFont(font);
    for (const char* name : kControlClasses) {
        if (perControl)
            QApplication::setFont(font, name);
    }
    QCoreApplication::sendPostedEvents();
}

// When the desktop's palette or font is set: before the windows open, or while they are.
const std::pair<const char*, bool> kWhen[] = {{"at start", true}, {"while open", false}};

enum class State { Shown, Selected, Disabled };

struct Caption {
    const char* window;
    const char* name;
    State state = State::Shown;
    QColor prescribed = {}; // the layout's own colour, kept whatever its contrast
};

const QList<Caption>& captions()
{
    static const QList<Caption> all{
        {"fmGeo", "in1"},
        {"fmGeo", "mm1"},
        {"fmGeo", "deg"},
        {"fmGeo", "in2"},
        {"fmGeo", "mm2"},
        {"fmGeo", "in3"},
        {"fmGeo", "mm3"},
        {"fmGeo", "opWheel"},
        {"fmGeo", "opRake", State::Shown, QColor(255, 0, 0)},
        {"fmGeo", "opTrail", State::Shown, QColor(0, 255, 0)},
        {"fmGeo", "opOffset", State::Shown, QColor(0, 0, 255)},
        {"fmGeo", "txinDiameter"},
        {"fmGeo", "txmmDiameter"},
        {"fmGeo", "txRake"},
        {"fmGeo", "txinTrail"},
        {"fmGeo", "txmmTrail"},
        {"fmGeo", "txinOffset"},
        {"fmGeo", "txmmOffset"}, // locked: the unknown
        {"fmGeo", "txRake", State::Selected},
        {"fmGeo", "comTire"},
        {"fmGeo", "comTire", State::Disabled},
        {"fmTire", "Label1"},
        {"fmTire", "Label2"},
        {"fmTire", "Text1"},
        {"fmTire", "Text2"},
        {"fmTire", "Text3"},
        {"fmTire", "comEstimate"},
    };
    return all;
}

QString rowName(const Caption& c)
{
    const char* states[] = {"", ", selected", ", disabled"};
    return QLatin1String(c.name) + QLatin1String(states[int(c.state)]);
}

// Where a control sets its caption, in its own coordinates, and how it lays it out there.
std::pair<QRect, int> captionLayout(QWidget* c)
{
    if (auto* box = qobject_cast<QtTextBox*>(c)) {
        // One pixel of the strip stays free for the cursor after the text.
        return {box->textArea().adjusted(0, 0, -1, 0), int(box->alignment())};
    }
    if (auto* button = qobject_cast<QtCommandButton*>(c))
        return {button->captionArea(), Qt::AlignCenter | Qt::TextWordWrap};
    if (auto* option = qobject_cast<QRadioButton*>(c)) {
        QStyleOptionButton o;
        o.initFrom(option);
        o.text = option->text();
        return {option->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, option),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
    }
    auto* label = qobject_cast<QLabel*>(c);
    return {label->contentsRect(), int(label->alignment())};
}

QString captionText(QWidget* c)
{
    if (auto* box = qobject_cast<QLineEdit*>(c))
        return box->text();
    return c->property("text").toString();
}

QString describe(const QColor& fg, const QColor& bg)
{
    return QStringLiteral("%1 on %2, %3:1")
        .arg(fg.name(), bg.name())
        .arg(contrastRatio(fg, bg), 0, 'f', 2);
}

} // namespace

class TestLook : public QObject, public EntryFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionsReadable_data();
    void captionsReadable();
    void diagramStaysVisible_data();
    void diagramStaysVisible();
    void layoutKeepsUnderAnyFont_data();
    void layoutKeepsUnderAnyFont();
    void captionsFit_data();
    void captionsFit();

private:
    // The main window, and the tyre window over it holding a size.
    void openBoth();
    // Closes both windows and opens them again.
    void reopen();
    QtTireWindow* tire() const { return w->findChild<QtTireWindow*>(QStringLiteral("fmTire")); }
    QWidget* find(const QString& window, const QString& name) const
    {
        QWidget* in = window == QLatin1String("fmTire") ? static_cast<QWidget*>(tire()) : w.get();
        return in ? in->findChild<QWidget*>(name) : nullptr;
    }
    // Every control of both windows, with its place and its font.
    QList<std::tuple<QString, QRect, QFont>> controls() const;

    QPalette desktopPalette_;
    QFont desktopFont_;
};

void TestLook::initTestCase()
{
    useCalculatorStyle();
    desktopPalette_ = QApplication::palette();
    desktopFont_ = QApplication::font();
}

void TestLook::init()
{
    openBoth();
}

void TestLook::reopen()
{
    close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openBoth();
}

void TestLook::openBoth()
{
    open();
    QTest::mouseClick(control("comTire"), Qt::LeftButton);
    QVERIFY(tire() && tire()->isVisible());
    const std::pair<const char*, const char*> size[] = {
        {"Text1", "120"}, {"Text2", "70"}, {"Text3", "16.5"}};
    for (auto [name, text] : size)
        tire()->findChild<QtTextBox*>(QLatin1String(name))->setText(QLatin1String(text));
    QCoreApplication::sendPostedEvents(); // the windows settled before anything changes
}

void TestLook::cleanup()
{
    close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    useDesktopPalette(desktopPalette_);
    useDesktopFont(desktopFont_);
}

QList<std::tuple<QString, QRect, QFont>> TestLook::controls() const
{
    QList<std::tuple<QString, QRect, QFont>> all;
    for (QWidget* window : {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(tire())}) {
        all.append({window->objectName(), window->geometry(), window->font()});
        for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isWindow())
                all.append({c->objectName(), c->geometry(), c->font()});
        }
    }
    return all;
}

void TestLook::captionsReadable_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("prescribed");
    for (const DesktopPalette& p : palettes()) {
        for (auto [when, atStart] : kWhen) {
            for (const Caption& c : captions()) {
                QTest::addRow("%s %s: %s", p.name, when, qPrintable(rowName(c)))
                    << p.name << atStart << c.window << c.name << int(c.state) << c.prescribed;
            }
        }
    }
}

void TestLook::captionsReadable()
{
    QFETCH(QString, palette);
    QFETCH(bool, atStart);
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, state);
    QFETCH(QColor, prescribed);
    if (atStart) {
        useDesktopPalette(palette);
        reopen();
    }
    QWidget* c = find(window, name);
    QVERIFY(c);
    if (State(state) == State::Selected)
        qobject_cast<QLineEdit*>(c)->selectAll();
    if (State(state) == State::Disabled) {
        option("opWheel")->setChecked(true);
        QVERIFY(!c->isEnabled());
    }

    if (!atStart)
        useDesktopPalette(palette);

    // The colours the control paints with: labels and option buttons are drawn on their
    // window's background, boxes and buttons on a ground of their own.
    const bool onWindow = qobject_cast<QLabel*>(c) || qobject_cast<QRadioButton*>(c);
    const QWidget* ground = onWindow ? c->parentWidget() : c;
    const bool selected = State(state) == State::Selected;
    const QColor fg =
        c->palette().color(selected ? QPalette::HighlightedText : c->foregroundRole());
    const QColor bg =
        ground->palette().color(selected ? QPalette::Highlight : ground->backgroundRole());

    // And the pixels on screen where the caption is set, against the same place painted
    // with the caption's colour made transparent.
    const QImage shot = c->window()->grab().toImage();
    QPalette hidden = c->palette();
    hidden.setColor(selected ? QPalette::HighlightedText : c->foregroundRole(), Qt::transparent);
    c->setPalette(hidden);
    const QImage bare = c->window()->grab().toImage();
    const QRect area = captionLayout(c).first;
    const qreal ratio = shot.devicePixelRatio();
    const QRect pixels(c->mapTo(c->window(), area.topLeft()) * ratio, area.size() * ratio);
    const Inked inked = inkOver(shot, bare, pixels);
    // What the caption covers on screen is the colour the palette gives the ground, or a
    // shade of it.
    QVERIFY2(contrastRatio(inked.ground, bg) < 1.5, qPrintable(describe(inked.ground, bg)));

    if (prescribed.isValid()) {
        QCOMPARE(fg, prescribed);
        QVERIFY(showsColour(shot, pixels, prescribed, 8));
        return;
    }
    QVERIFY2(contrastRatio(fg, bg) >= 4.5, qPrintable(describe(fg, bg)));
    QVERIFY2(contrastRatio(inked.ink, inked.ground) >= 4.5,
             qPrintable(QStringLiteral("on screen ") + describe(inked.ink, inked.ground)));
}

void TestLook::diagramStaysVisible_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("atStart");
    for (const DesktopPalette& p : palettes()) {
        for (auto [when, atStart] : kWhen)
            QTest::addRow("%s %s", p.name, when) << p.name << atStart;
    }
}

void TestLook::diagramStaysVisible()
{
    QFETCH(QString, palette);
    QFETCH(bool, atStart);
    useDesktopPalette(palette);
    if (atStart)
        reopen();
    const QImage shot = w->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    // Units to pixels: 10000 units across 9885 twips, 8000 down 7485, 15 twips a pixel.
    auto at = [&](double x, double y) {
        return QPoint(qRound(x * 0.9885 / 15 * ratio), qRound(y * 0.935625 / 15 * ratio));
    };
    const QColor grey(224, 224, 224);
    QCOMPARE(shot.pixelColor(at(100, 100)), grey);

    // The axle: filled, its middle dark on the grey.
    const QObject* axle = w->findChild<QObject*>(QStringLiteral("clAxle"));
    const double left = axle->property("Left").toDouble(), top = axle->property("Top").toDouble();
    const QPoint middle = at(left + axle->property("Width").toDouble() / 2,
                             top + axle->property("Height").toDouble() / 2);
    const QColor hub = shot.pixelColor(middle);
    QVERIFY2(contrastRatio(hub, grey) >= 4.5, qPrintable(describe(hub, grey)));

    // The lines over the wheel and its axle, as the page paints them too: just under the
    // hub's middle the tread's green line, which starts at the axle, shows on the black.
    bool tread = false;
    for (int y = middle.y() + qRound(2 * ratio); y <= middle.y() + qRound(4 * ratio); ++y) {
        for (int x = middle.x() - qRound(ratio); x <= middle.x() + qRound(ratio); ++x) {
            const QColor c = shot.pixelColor(x, y);
            tread = tread || (c.green() > c.red() + 40 && c.green() > c.blue() + 40);
        }
    }
    QVERIFY2(tread, "the tread line is painted under the axle");

    // The wheel: its rim, at the top of the circle, dark on the grey.
    const QObject* wheel = w->findChild<QObject*>(QStringLiteral("clDiameter"));
    const QPoint rimTop =
        at(wheel->property("Left").toDouble() + wheel->property("Width").toDouble() / 2,
           wheel->property("Top").toDouble());
    QColor rim = grey;
    for (int y = rimTop.y(); y < rimTop.y() + 4 * ratio; ++y) {
        for (int x = rimTop.x() - 2 * ratio; x <= rimTop.x() + 2 * ratio; ++x) {
            if (contrastRatio(shot.pixelColor(x, y), grey) > contrastRatio(rim, grey))
                rim = shot.pixelColor(x, y);
        }
    }
    QVERIFY2(contrastRatio(rim, grey) >= 4.5, qPrintable(describe(rim, grey)));
}

namespace {

// The desktop's own font, then the same at 12 and 16 points, each set before the windows
// open and again while they are; and a bold italic 16 points for each kind of control.
struct FontCase {
    const char* name;
    int points; // 0: the desktop's own
    bool atStart;
    bool perControl = false;
};
const FontCase kFonts[] = {{"desktop's own", 0, true},
                           {"12 pt at start", 12, true},
                           {"12 pt while open", 12, false},
                           {"16 pt at start", 16, true},
                           {"16 pt while open", 16, false},
                           {"16 pt bold italic for each control at start", 16, true, true},
                           {"16 pt bold italic for each control while open", 16, false, true}};

void useDesktopFontAt(int points, bool perControl)
{
    if (points == 0)
        return;
    QFont font = QApplication::font();
    font.setPointSize(points);
    font.setBold(perControl);
    font.setItalic(perControl);
    useDesktopFont(font, perControl);
}

} // namespace

void TestLook::layoutKeepsUnderAnyFont_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("perControl");
    for (const FontCase& f : kFonts) {
        if (f.points != 0)
            QTest::newRow(f.name) << f.points << f.atStart << f.perControl;
    }
}

void TestLook::layoutKeepsUnderAnyFont()
{
    QFETCH(int, points);
    QFETCH(bool, atStart);
    QFETCH(bool, perControl);
    // Places and fonts as the windows open under the desktop's own font.
    const auto before = controls();
    useDesktopFontAt(points, perControl);
    if (atStart)
        reopen();
    const auto after = controls();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const auto& [name, place, font] = before.at(i);
        QCOMPARE(std::get<QString>(after.at(i)), name);
        QVERIFY2(std::get<QRect>(after.at(i)) == place, qPrintable(name));
        QVERIFY2(std::get<QFont>(after.at(i)) == font, qPrintable(name));
        QVERIFY2(std::get<QFont>(after.at(i)).pixelSize() > 0, qPrintable(name));
    }
}

void TestLook::captionsFit_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("perControl");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    for (const FontCase& f : kFonts) {
        for (const Caption& c : captions()) {
            if (c.state == State::Shown)
                QTest::addRow("%s: %s", f.name, c.name)
                    << f.points << f.atStart << f.perControl << c.window << c.name;
        }
    }
}

void TestLook::captionsFit()
{
    QFETCH(int, points);
    QFETCH(bool, atStart);
    QFETCH(bool, perControl);
    QFETCH(QString, window);
    QFETCH(QString, name);
    useDesktopFontAt(points, perControl);
    if (atStart)
        reopen();
    QWidget* c = find(window, name);
    QVERIFY(c);
    const auto [area, flags] = captionLayout(c);
    const QString text = captionText(c);
    QVERIFY(!text.isEmpty());
    const QString overflow = captionOverflow(c->fontMetrics(), area, flags, text);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
