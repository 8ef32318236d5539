// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The reference the window measurements are held against: a plain Qt window of the main
// window's size with the same kinds and numbers of widgets in the same places, and none
// of the calculator's handling.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

namespace steer::bench {

class BareWindow : public QWidget {
public:
    BareWindow();

    // Writes the four values into the seven boxes and four scroll bars once each, as the
    // refresh writes them, with nothing listening.
    void refresh(double diameter, double rake, double trail, double offset);

    QList<QLineEdit*> boxes;      // 7
    QList<QScrollBar*> bars;      // 4
    QList<QRadioButton*> options; // 4
    QPushButton* button = nullptr;
    QList<QLabel*> labels; // 7
};

// Peak and current resident memory of this process, in kB, from /proc/self/status.
long peakResidentKb();
long residentKb();

} // namespace steer::bench
