#include "accessibility.h"

#include "diagram.h"
#include "fmgeo.h"
#include "fmtire.h"
#include "numbers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <vector>

namespace steer {

namespace {

struct Named {
    const char* object;
    const char* name;
};

// A box and the unit label beside it.
struct Entry {
    Named box;
    Named unit;
};

// One row of the main window: a quantity with its option button, boxes, unit labels and
// scroll bar, all of which share the row's one-line tooltip.
struct Row {
    const char* noun;     // as it reads inside a sentence
    const char* title;    // as it starts a name
    const char* tooltip;  // what the quantity is
    const char* option;
    const char* bar;
    const char* barUnit;  // the unit the scroll bar counts in
    std::vector<Entry> entries;
};

const std::array<Row, 4>& rows()
{
    static const std::array<Row, 4> table{{
        {"wheel diameter", "Wheel diameter", "Outside diameter of the front wheel",
         "opWheel", "scDiameter", "millimetres",
         {{{"txinDiameter", "Wheel diameter in inches"}, {"in1", "inches"}},
          {{"txmmDiameter", "Wheel diameter in millimetres"}, {"mm1", "millimetres"}}}},
        {"rake", "Rake", "Angle of the steering axis from the vertical",
         "opRake", "scRake", "degrees",
         {{{"txRake", "Rake, degrees"}, {"deg", "degrees"}}}},
        {"trail", "Trail",
         "Distance along the ground from where the steering axis meets it to the tyre's contact point",
         "opTrail", "scTrail", "millimetres",
         {{{"txinTrail", "Trail in inches"}, {"in2", "inches"}},
          {{"txmmTrail", "Trail in millimetres"}, {"mm2", "millimetres"}}}},
        {"offset", "Offset",
         "Distance of the wheel axle from the steering axis, at right angles to the axis",
         "opOffset", "scOffset", "millimetres",
         {{{"txinOffset", "Offset in inches"}, {"in3", "inches"}},
          {{"txmmOffset", "Offset in millimetres"}, {"mm3", "millimetres"}}}},
    }};
    return table;
}

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

template <class W = QWidget>
W* control(QWidget* window, const char* name)
{
    return window->findChild<W*>(QLatin1String(name));
}

void describe(QWidget* w, const QString& name, const QString& description, const QString& tooltip)
{
    if (!w)
        return;
    w->setAccessibleName(name);
    w->setAccessibleDescription(description);
    w->setToolTip(tooltip);
}

void describeRow(QWidget* window, const Row& row)
{
    const QString noun = text(row.noun);
    const QString tooltip = text(row.tooltip);

    describe(control(window, row.option), QStringLiteral("Solve for %1").arg(noun),
             QStringLiteral("Makes the %1 the unknown, solved from the other three.").arg(noun),
             tooltip);

    for (const auto& [box, unit] : row.entries) {
        QWidget* boxWidget = control(window, box.object);
        describe(boxWidget, text(box.name),
                 QStringLiteral("Taken in when you press Enter or leave the box. "
                                "Read-only while the %1 is the unknown.").arg(noun),
                 tooltip);
        auto* label = control<QLabel>(window, unit.object);
        describe(label, text(unit.name),
                 QStringLiteral("Unit of the %1 box beside it.").arg(noun), tooltip);
        // The buddy is what a screen reader reads as "label for" and "labelled by". With no
        // '&' in the caption it makes no keyboard shortcut, and a click on the label still
        // does nothing.
        if (label && boxWidget)
            label->setBuddy(boxWidget);
    }

    if (auto* bar = control<QScrollBar>(window, row.bar)) {
        const QString unit = text(row.barUnit);
        describe(bar, QStringLiteral("%1, %2").arg(text(row.title), unit),
                 QStringLiteral("Whole %1 from %2 to %3: the arrow keys step by %4, Page Up and "
                                "Page Down by %5. Unavailable while the %6 is the unknown.")
                     .arg(unit)
                     .arg(bar->minimum())
                     .arg(bar->maximum())
                     .arg(bar->singleStep())
                     .arg(bar->pageStep())
                     .arg(noun),
                 tooltip);
    }
}

// Keeps the main window's description stating the quantities the diagram shows. It looks
// again whenever a diagram element moves, a box is rewritten or the unknown changes, and
// writes a new description only when a value or the unknown has changed.
class DiagramDescription : public QObject {
public:
    explicit DiagramDescription(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(QStringLiteral("diagramDescription"));
        for (const Row& row : rows()) {
            if (auto* option = control<QAbstractButton>(window, row.option))
                options_.append({option, row.noun});
        }
        auto look = [this] { refresh(); };
        for (DiagramElement* element : window->findChildren<DiagramElement*>())
            connect(element, &DiagramElement::changed, this, look);
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            connect(box, &QLineEdit::textChanged, this, look);
        for (const auto& [option, noun] : options_)
            connect(option, &QAbstractButton::toggled, this, look);
        refresh();
    }

private:
    struct Shown {
        std::array<double, 4> values{};
        const char* unknown = nullptr;
        bool operator==(const Shown&) const = default;
    };

    void refresh()
    {
        Shown now;
        const char* properties[] = {"Diameter", "Rake", "Trail", "Offset"};
        for (std::size_t i = 0; i < now.values.size(); ++i)
            now.values[i] = window_->property(properties[i]).toDouble();
        for (const auto& [option, noun] : options_) {
            if (option->isChecked())
                now.unknown = noun;
        }
        if (described_ && now == shown_)
            return;
        shown_ = now;
        described_ = true;

        QString description =
            QStringLiteral("Side view of the front wheel: diameter %1 mm, rake %2 degrees, "
                           "trail %3 mm, offset %4 mm.")
                .arg(formatFixed(now.values[0], 0), formatFixed(now.values[1], 1),
                     formatFixed(now.values[2], 0), formatFixed(now.values[3], 0));
        if (now.unknown)
            description += QStringLiteral(" The %1 is the unknown.").arg(text(now.unknown));
        window_->setAccessibleDescription(description);
    }

    QWidget* window_;
    QList<std::pair<QAbstractButton*, const char*>> options_;
    Shown shown_;
    bool described_ = false;
};

void describeMainWindow(QWidget* window)
{
    for (const Row& row : rows())
        describeRow(window, row);

    const QString tyreTip = QStringLiteral("Estimate the wheel diameter from a metric tyre size, such as 120/70-17");
    describe(control(window, "comTire"), QStringLiteral("Estimate diameter from metric tire size"),
             QStringLiteral("Opens a window that turns a tyre size, such as 120/70-17, into the "
                            "wheel diameter. Unavailable while the wheel diameter is the unknown."),
             tyreTip);

    new DiagramDescription(window);
}

void describeTireWindow(QWidget* window)
{
    window->setAccessibleDescription(
        QStringLiteral("Type a metric tyre size as width, aspect ratio and rim diameter, as in "
                       "120/70-17, and press Estimate to enter its outside diameter as the "
                       "wheel diameter."));
    describe(control(window, "Text1"), QStringLiteral("Tyre width in millimetres"),
             QStringLiteral("The first figure of the size: 120 in 120/70-17."),
             QStringLiteral("Tyre width in millimetres"));
    describe(control(window, "Text2"), QStringLiteral("Aspect ratio, percent"),
             QStringLiteral("The second figure of the size: 70 in 120/70-17."),
             QStringLiteral("Sidewall height as a percentage of the tyre width"));
    describe(control(window, "Text3"), QStringLiteral("Rim diameter in inches"),
             QStringLiteral("The last figure of the size: 17 in 120/70-17."),
             QStringLiteral("Rim diameter in inches"));
    describe(control(window, "Label1"), QStringLiteral("slash"),
             QStringLiteral("Separates the width from the aspect ratio."),
             QStringLiteral("Width / aspect ratio"));
    describe(control(window, "Label2"), QStringLiteral("dash"),
             QStringLiteral("Separates the aspect ratio from the rim diameter."),
             QStringLiteral("Aspect ratio - rim diameter"));
    describe(control(window, "comEstimate"), QStringLiteral("Estimate"),
             QStringLiteral("Enters the outside diameter of this tyre on its rim as the main "
                            "window's wheel diameter in millimetres, then hides this window."),
             QStringLiteral("Enter the estimated diameter in the main window"));
}

QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    // Qt asks with the name of each class of the object, most derived first, so the object
    // is one of these windows when the name is theirs.
    if (className == QLatin1String(fmGeo::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(fmTire::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

void presentWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void describeControls(QWidget* window)
{
    if (window->objectName() == QLatin1String("fmTire"))
        describeTireWindow(window);
    else
        describeMainWindow(window);
}

} // namespace steer
