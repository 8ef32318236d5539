// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "fmgeo.h"

#include "accessibility.h"
#include "buildcontrols.h"
#include "controls.h"
#include "controltable.h"
#include "desktop.h"
#include "diagram.h"
#include "diagramtable.h"
#include "trace.h"
#include "twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <string>

namespace steer {

namespace {

constexpr QtUserScale kUserScale{forms::kGeoScale};

} // namespace

QtGeoWindow::QtGeoWindow(forms::fmGeo& form, forms::Desk& desk)
    : form_(form)
    , desk_(desk)
{
    presentWindow(staticMetaObject, WindowRole::Frame);
    installHandlerTrace();
    setObjectName(QStringLiteral("fmGeo"));
    setWindowTitle(QString::fromLatin1(forms::kGeoTable.title.data()));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    holdLayoutSize(this, twips(forms::kGeoClient).size());
    // The light grey background brings its own text and control colours, and the type is
    // the size the layout was drawn for: neither the desktop's palette nor its font size
    // reaches this window's controls.
    setPalette(lightSchemeOn(QColor(224, 224, 224)));
    setAutoFillBackground(true);
    setFont(defaultLayoutFont());

    buildDiagram();
    buildControls();
}

QtGeoWindow::~QtGeoWindow()
{
    // Every widget stops passing events to the form before it goes.
    detachControls(this);
    for (DiagramElement* e : findChildren<DiagramElement*>(Qt::FindDirectChildrenOnly))
        e->detach();
}

bool QtGeoWindow::focusNextPrevChild(bool next)
{
    desk_.tabPressed(forms::Window::fmGeo, !next);
    return true;
}

void QtGeoWindow::buildControls()
{
    buildControlWidgets(this, form_, forms::kGeoTable);
    // A real Tab key follows the form's order too.
    orderTabsAsForm(this, form_);
}

void QtGeoWindow::buildDiagram()
{
    // Each element as the diagram's table draws it, in the table's order.
    for (const forms::DiagramRow& row : forms::kDiagramTable) {
        forms::Control* control = form_.control(std::string(row.name).c_str());
        const QColor colour = colourOf(row.colour, Qt::black);
        DiagramElement* e = nullptr;
        if (auto* line = forms::controlAs<forms::Line>(control))
            e = new QtLine(*line, colour,
                           row.dash == forms::Dash::Dashed ? Qt::DashLine : Qt::SolidLine,
                           row.width, this);
        else if (auto* circle = forms::controlAs<forms::CircleShape>(control))
            e = new QtCircleShape(*circle, colour, row.width, row.filled ? colour : QColor(), this);
        if (e)
            connect(e, &DiagramElement::changed, this, qOverload<>(&QWidget::update));
    }
}

void QtGeoWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    QWidget::closeEvent(event);
}

void QtGeoWindow::mousePressEvent(QMouseEvent* event)
{
    backgroundPressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void QtGeoWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is part of the one click already counted; Qt
    // would otherwise take it for a new press, and its release for a second click.
    backgroundPressed_ = false;
    event->accept();
}

void QtGeoWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = backgroundPressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    backgroundPressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        desk_.backgroundClicked(forms::Window::fmGeo);
}

void QtGeoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In the diagram's table's order, as the elements were made: the page's side view paints
    // them in the same order.
    for (const DiagramElement* e : findChildren<DiagramElement*>(Qt::FindDirectChildrenOnly))
        e->paint(painter, kUserScale);
}

} // namespace steer
