// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "reference.h"

#include "geometry.h"
#include "qtnumbers.h"
#include "twips.h"

#include <QFile>

#include <cmath>

namespace steer::bench {

BareWindow::BareWindow()
{
    // The window and its widgets are placed by twips rectangles with the same positions as the
    // main window's table rows; the window cannot be resized.
    setFixedSize(twips(0, 0, 9885, 7485).size());
    setWindowTitle(QStringLiteral("Reference"));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(background);
    // Without auto-fill the palette's Window colour would not be painted behind the widgets.
    setAutoFillBackground(true);

    // The boxes are made in the order the refresh indexes them: diameter in inches and mm, rake,
    // trail in inches and mm, offset in inches and mm.
    const int boxPlaces[7][2] = {{7560, 3120}, {8600, 3120}, {7560, 4080}, {7560, 5040},
                                 {8595, 5040}, {7560, 6000}, {8598, 6000}};
    for (const auto& p : boxPlaces) {
        auto* b = new QLineEdit(this);
        b->setGeometry(twips(p[0], p[1], 735, 285));
        boxes << b;
    }
    const int barTops[4] = {3480, 4440, 5400, 6360};
    // The bars take their ranges from the model's design limits in this order, which is the order
    // the refresh writes bars 0 to 3 in.
    const Quantity quantities[4] = {Quantity::Diameter, Quantity::Rake, Quantity::Trail,
                                    Quantity::Offset};
    for (int i = 0; i < 4; ++i) {
        auto* s = new QScrollBar(Qt::Horizontal, this);
        const Range range = kDesignLimits.of(quantities[i]);
        s->setRange(range.Min, range.Max);
        s->setGeometry(twips(5640, barTops[i], 3975, 255));
        bars << s;
    }
    const int optionTops[4] = {3143, 4080, 5063, 6023};
    const char* const captions[4] = {"Diameter", "Rake", "Trail", "Offset"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(captions[i]), this);
        o->setGeometry(twips(5640, optionTops[i], 1334, 255));
        options << o;
    }
    // The last option made is Offset, and it starts checked.
    options.last()->setChecked(true);
    button = new QPushButton(QStringLiteral("Estimate diameter from metric tire size"), this);
    button->setGeometry(twips(6360, 1800, 3015, 495));
    // Each row is x, y and width in twips; every label is 255 twips high.
    const int labelPlaces[7][3] = {{8280, 3136, 255}, {9240, 3129, 375}, {8280, 4080, 855},
                                   {8280, 5056, 255}, {9240, 5049, 375}, {8280, 6016, 255},
                                   {9240, 6009, 375}};
    const char* const units[7] = {" in", "mm", " degrees", " in", "mm", " in", "mm"};
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(QString::fromLatin1(units[i]), this);
        l->setGeometry(twips(labelPlaces[i][0], labelPlaces[i][1], labelPlaces[i][2], 255));
        labels << l;
    }
}

void BareWindow::refresh(double diameter, double rake, double trail, double offset)
{
    // Each length goes into an inch box to two places and a millimetre box to whole numbers; its
    // bar gets the value rounded by nearbyint, which in the default rounding mode takes ties to
    // even, so 47.5 becomes 48 and 46.5 becomes 46.
    boxes[0]->setText(formatFixed(diameter / kMillimetresPerInch, 2));
    boxes[1]->setText(formatFixed(diameter, 0));
    bars[0]->setValue(int(std::nearbyint(diameter)));
    boxes[2]->setText(formatFixed(rake, 1));
    bars[1]->setValue(int(std::nearbyint(rake)));
    boxes[3]->setText(formatFixed(trail / kMillimetresPerInch, 2));
    boxes[4]->setText(formatFixed(trail, 0));
    bars[2]->setValue(int(std::nearbyint(trail)));
    boxes[5]->setText(formatFixed(offset / kMillimetresPerInch, 2));
    boxes[6]->setText(formatFixed(offset, 0));
    bars[3]->setValue(int(std::nearbyint(offset)));
    update(); // the diagram's area is drawn again after every change
}

namespace {

// Reads the whole status file and returns the first space-separated number after the line that
// starts with the field name and a colon, so "VmHWM:  12345 kB" gives 12345; the colon keeps a
// longer field that shares the prefix from matching. Gives -1 if the file does not open or no line
// matches.
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

// VmHWM is the process's peak resident set size.
long peakResidentKb()
{
    return statusKb("VmHWM");
}

// VmRSS is the resident set size at the moment of the call.
long residentKb()
{
    return statusKb("VmRSS");
}

} // namespace steer::bench
