// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "fmtire.h"

#include "accessibility.h"
#include "desktop.h"
#include "fmgeo.h"
#include "numbers.h"
#include "tiresize.h"
#include "trace.h"
#include "twips.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace steer {

namespace {

// The size is written large, in the classic dialog face; where that face is missing the
// font matcher picks a sans serif of the same size.
QFont tireFont(qreal points, bool bold)
{
    return layoutFont(QStringLiteral("MS Sans Serif"), points, bold);
}

// The boxes are narrow for their large type: a rim of 16.5 would scroll its first digit out
// of sight. Where the text is wider than the box, the type shrinks until all of it shows,
// down to a pixel above the run time's default size.
void keepWholeTextInView(TextBox* box, const QFont& font)
{
    const int smallest = defaultLayoutFont().pixelSize() + 1;
    QFont fitted = font;
    for (int size = font.pixelSize(); size >= smallest; --size) {
        fitted.setPixelSize(size);
        if (box->showsWhole(box->text(), fitted))
            break;
    }
    if (fitted != box->font())
        box->setFont(fitted);
}

} // namespace

// A dialog of the main window's, so that window managers keep it above its owner: on X11,
// Qt marks only dialogs and tools as transient for their parent.
fmTire::fmTire(fmGeo* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
    , owner_(owner)
{
    presentWindows();
    setObjectName(QStringLiteral("fmTire"));
    setWindowTitle(QStringLiteral("Estimate Diameter From Metric Tire Size"));
    // The close box destroys the window; the next opening builds it afresh. Closing it
    // never ends the program: the main window does that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    holdLayoutSize(this, twips(0, 0, 4680, 3090).size());
    // The system's colours, whole; the type in the layout's sizes, whatever the desktop's.
    setFont(defaultLayoutFont());

    buildControls();
    placeBesideOwner();
    describeTireWindow(this);
}

void fmTire::buildControls()
{
    const QFont sizeFont = tireFont(24, false);

    auto box = [&](const char* name, int left, int width) {
        auto* b = new TextBox(QString::fromLatin1(name), this);
        b->setGeometry(twips(left, 720, width, 555));
        b->setFont(sizeFont);
        b->setAlignment(Qt::AlignCenter);
        connect(b, &QLineEdit::textChanged, b, [b, sizeFont] { keepWholeTextInView(b, sizeFont); });
        return b;
    };
    auto label = [&](const char* name, const char* caption, int left, int top, int width,
                     int height) {
        auto* l = new Label(QString::fromLatin1(name), QString::fromLatin1(caption), this);
        l->setGeometry(twips(left, top, width, height));
        l->setFont(sizeFont);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // Left to right the size reads in its usual notation: width / ratio - rim.
    Text1 = box("Text1", 240, 975);
    Label1 = label("Label1", "/", 1200, 720, 735, 495);
    Text2 = box("Text2", 1920, 855);
    Label2 = label("Label2", "-", 2760, 600, 615, 615);
    Text3 = box("Text3", 3360, 855);

    // Not a default button: Enter in a box does nothing here.
    comEstimate = new CommandButton(QStringLiteral("comEstimate"), QStringLiteral("Estimate"), this);
    comEstimate->setGeometry(twips(1560, 1920, 1455, 495));
    comEstimate->setFont(tireFont(12, true));
    connect(comEstimate, &CommandButton::Click, this, &fmTire::comEstimate_Click);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, comEstimate);
    Text1->setFocus(Qt::OtherFocusReason);
}

void fmTire::placeBesideOwner()
{
    // Beside the main window, on the right where the screen has room, else on the left,
    // else below; failing all three, over the main window's diagram, clear of its
    // controls. A windowing system that places windows itself ignores the move.
    const QScreen* screen = owner_->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect main = owner_->frameGeometry();
    // The window manager frames this window as it frames the main window.
    const QSize outer = size() + (main.size() - owner_->size());
    constexpr int gap = 8;

    const QPoint candidates[] = {
        {main.right() + 1 + gap, main.top()},
        {main.left() - gap - outer.width(), main.top()},
        {main.left(), main.bottom() + 1 + gap},
    };
    for (const QPoint& at : candidates) {
        if (area.contains(QRect(at, outer))) {
            move(at);
            return;
        }
    }
    const QRect controls(owner_->mapToGlobal(owner_->childrenRect().topLeft()),
                         owner_->childrenRect().size());
    const QPoint overDiagram = main.topLeft();
    if (QRect(overDiagram, outer).right() < controls.left() && area.contains(QRect(overDiagram, outer)))
        move(overDiagram);
}

void fmTire::comEstimate_Click()
{
    HandlerTrace trace("comEstimate_Click");
    // The three figures and the box each was read from. A whole size typed or pasted into
    // the first box stands for all three.
    TextBox* from[3] = {Text1, Text2, Text3};
    std::optional<double> figures[3];
    const std::optional<double> first = textToNumber(Text1->text());
    if (const std::optional<TireSize> whole = first ? std::nullopt : readTireSize(Text1->text())) {
        figures[0] = whole->width;
        figures[1] = whole->ratio;
        figures[2] = whole->rim;
        from[1] = from[2] = Text1;
    } else {
        figures[0] = first;
        figures[1] = textToNumber(Text2->text());
        figures[2] = textToNumber(Text3->text());
    }
    // No tyre has a width, ratio or rim of zero or less: such a figure is refused like
    // text that is no number.
    for (int i = 0; i < 3; ++i) {
        if (!(figures[i] && *figures[i] > 0))
            return refuse(from[i]);
    }
    const double width = *figures[0];
    const double ratio = *figures[1];
    const double rim = *figures[2];

    // One sidewall for each side of the wheel: the ratio as a fraction, times the width.
    const double sidewall1 = ratio / 100 * width;
    const double sidewall2 = ratio / 100 * width;
    const double diameter = rim * kMillimetresPerInch + (sidewall1 + sidewall2);
    if (!std::isfinite(diameter)) {
        // Only a huge number overflows: blame the box holding the largest, the first of
        // equals.
        const auto largest = std::max_element(std::begin(figures), std::end(figures));
        return refuse(from[largest - std::begin(figures)]);
    }

    // The main window takes the estimate in as if it had been typed into the box and the
    // box left; its focus stays where it is.
    owner_->txmmDiameterBox()->setText(numberToText(diameter));
    owner_->txmmDiameter_lostfocus();

    hide();
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    // Shown again, the window is ready for the next size.
    Text1->setFocus(Qt::OtherFocusReason);
}

void fmTire::refuse(TextBox* box)
{
    // The main window is left as it was; the size stays here to be put right.
    QApplication::beep();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

} // namespace steer
