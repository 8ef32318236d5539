// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "fmtire.h"

#include "accessibility.h"
#include "buildcontrols.h"
#include "controls.h"
#include "desktop.h"
#include "placement.h"
#include "twips.h"
#include "typestyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace steer {

namespace {

// The boxes are narrow for their large type: a rim of 16.5 would scroll its first digit out
// of sight. Where the text is wider than the box, the type shrinks until all of it shows,
// down to the tables' smallest size (forms::kSmallestSizePoints).
void keepWholeTextInView(QtTextBox* box, const QFont& font)
{
    const int smallest = layoutPixels(forms::kSmallestSizePoints);
    QFont fitted = font;
    for (int size = font.pixelSize(); size >= smallest; --size) {
        fitted.setPixelSize(size);
        if (box->showsWhole(box->text(), fitted))
            break;
    }
    if (fitted != box->font())
        box->setFont(fitted);
}

forms::Rect toRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

} // namespace

// A dialog of the main window's, so that window managers keep it above its owner: on X11,
// Qt marks only dialogs and tools as transient for their parent.
QtTireWindow::QtTireWindow(QWidget* owner, forms::fmTire& form, forms::Desk& desk)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
    , owner_(owner)
    , form_(form)
    , desk_(desk)
{
    presentWindow(staticMetaObject, WindowRole::Dialog);
    setObjectName(QStringLiteral("fmTire"));
    setWindowTitle(QString::fromLatin1(forms::kTireTable.title.data()));
    // The close box destroys the window; the next opening builds it afresh. Closing it
    // never ends the program: the main window does that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    holdLayoutSize(this, twips(forms::kTireClient).size());
    // The system's colours, whole; the type in the layout's sizes, whatever the desktop's.
    setFont(defaultLayoutFont());

    buildControls();
    placeBesideOwner();
    describeTireWindow(this);
}

QtTireWindow::~QtTireWindow()
{
    detach();
}

void QtTireWindow::detach()
{
    attached_ = false;
    detachControls(this);
}

void QtTireWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (attached_)
        desk_.closeAsked(forms::Window::fmTire);
}

void QtTireWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && desk_.escapePressed(forms::Window::fmTire)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool QtTireWindow::focusNextPrevChild(bool next)
{
    desk_.tabPressed(forms::Window::fmTire, !next);
    return true;
}

void QtTireWindow::buildControls()
{
    // Not a default button: Enter in a box does nothing here.
    buildControlWidgets(this, form_, forms::kTireTable);
    for (QtTextBox* box : findChildren<QtTextBox*>(Qt::FindDirectChildrenOnly)) {
        const QFont sizeFont = box->font();
        connect(box, &QLineEdit::textChanged, box,
                [box, sizeFont] { keepWholeTextInView(box, sizeFont); });
    }
    // The real Tab key follows the form's order, as in the main window. The first focus is
    // the desk's to give, when it shows the window.
    orderTabsAsForm(this, form_);
}

void QtTireWindow::placeBesideOwner()
{
    // Where forms::placeDialog says; unplaced, the windowing system chooses, as it does where
    // it places windows itself and ignores the move.
    const QScreen* screen = owner_->screen();
    if (!screen)
        return;
    // The window manager frames this window as it frames the main window.
    const QRect main = owner_->frameGeometry();
    const QSize outer = size() + (main.size() - owner_->size());
    const QRect controls(owner_->mapToGlobal(owner_->childrenRect().topLeft()),
                         owner_->childrenRect().size());
    const forms::DialogSpot spot =
        forms::placeDialog(toRect(main), toRect(screen->availableGeometry()), outer.width(),
                           outer.height(), toRect(controls));
    if (spot.place != forms::DialogPlace::Unplaced)
        move(spot.left, spot.top);
}

} // namespace steer
