// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "diagram.h"
#include "fmgeo.h"
#include "fmtire.h"
#include "numbers.h"
#include "quantities.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <array>

namespace steer {

namespace {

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

void describeRow(QWidget* window, const QuantityFacts& row)
{
    const QString noun = text(row.noun);
    const QString tooltip = text(row.tooltip);

    describe(control(window, row.option), QStringLiteral("Solve for %1").arg(noun),
             QStringLiteral("Makes the %1 the unknown, solved from the other three.").arg(noun),
             tooltip);

    for (const BoxFacts& box : kBoxes) {
        if (box.quantity != row.quantity)
            continue;
        QWidget* boxWidget = control(window, box.name);
        describe(boxWidget, text(box.spoken),
                 QStringLiteral("Taken in when you press Enter or leave the box. "
                                "Read-only while the %1 is the unknown.").arg(noun),
                 tooltip);
        auto* label = control<QLabel>(window, box.unit);
        describe(label, text(box.unitSpoken),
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

// Keeps the main window's description stating the quantities the diagram shows and which
// of them is the unknown. It writes a new description only when one of those has changed.
class DiagramDescription : public QObject {
public:
    explicit DiagramDescription(fmGeo* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(QStringLiteral("diagramDescription"));
        connect(window, &fmGeo::displayChanged, this, &DiagramDescription::refresh);
        refresh();
    }

private:
    struct Shown {
        std::array<double, 4> values{};
        Quantity unknown = Quantity::Offset;
        bool operator==(const Shown&) const = default;
    };

    void refresh()
    {
        const Shown now{{window_->Diameter(), window_->Rake(), window_->Trail(), window_->Offset()},
                        window_->SolveFor()};
        if (described_ && now == shown_)
            return;
        shown_ = now;
        described_ = true;
        window_->setAccessibleDescription(
            QStringLiteral("Side view of the front wheel: diameter %1 mm, rake %2 degrees, "
                           "trail %3 mm, offset %4 mm. The %5 is the unknown.")
                .arg(formatFixed(now.values[0], 0), formatFixed(now.values[1], 1),
                     formatFixed(now.values[2], 0), formatFixed(now.values[3], 0),
                     text(factsOf(now.unknown).noun)));
    }

    fmGeo* window_;
    Shown shown_;
    bool described_ = false;
};

} // namespace

void describeMainWindow(fmGeo* window)
{
    for (const QuantityFacts& row : kQuantities)
        describeRow(window, row);

    const QString tyreTip = QStringLiteral("Estimate the wheel diameter from a metric tyre size, such as 120/70-17");
    describe(control(window, "comTire"), QStringLiteral("Estimate diameter from metric tire size"),
             QStringLiteral("Opens a window that turns a tyre size, such as 120/70-17, into the "
                            "wheel diameter. Unavailable while the wheel diameter is the unknown."),
             tyreTip);

    new DiagramDescription(window);
}

void describeTireWindow(fmTire* window)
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

namespace {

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

} // namespace steer
