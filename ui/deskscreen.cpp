// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "deskscreen.h"

#include "accessibility.h"
#include "announcer.h"
#include "fmgeo.h"
#include "fmtire.h"
#include "qtnumbers.h"
#include "windowscreen.h"

#include <QCoreApplication>
#include <QEvent>

namespace steer {

// Tells the desk that the event has returned, once the event loop next processes input.
class QtDeskScreen::AfterEvent : public QObject {
public:
    explicit AfterEvent(forms::Desk& desk)
        : desk_(desk)
    {
    }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        desk_.eventReturned();
        return true;
    }

private:
    forms::Desk& desk_;
};

QtDeskScreen::QtDeskScreen(forms::Desk& desk)
    : desk_(desk)
    , main_(std::make_unique<QtGeoWindow>(desk.geo(), desk))
    , announcer_(new QtAnnouncer(main_.get()))
    , mainScreen_(std::make_unique<QtWindowScreen>(*main_, desk, forms::Window::fmGeo, *announcer_))
    , afterEvent_(std::make_unique<AfterEvent>(desk))
{
    mainScreen_->watch(desk.geo());
    // Closing the main window ends the program and closes the tyre-size window with it.
    QObject::connect(main_.get(), &QtGeoWindow::closing, main_.get(), [this] {
        if (tire_)
            tire_->close();
    });
}

QtDeskScreen::~QtDeskScreen()
{
    // Both windows and every widget stop passing events to the forms before they go.
    if (tireScreen_)
        tireScreen_->detach();
    delete tire_;
    mainScreen_->detach();
}

void QtDeskScreen::started()
{
    describeMainWindow(main_.get(), desk_.geo());
}

forms::WindowScreen& QtDeskScreen::mainWindow()
{
    return *mainScreen_;
}

forms::WindowScreen& QtDeskScreen::makeTire(forms::fmTire& form)
{
    tire_ = new QtTireWindow(main_.get(), form, desk_);
    // It goes with its window: the window may still be taking its last events once dropped.
    tireScreen_ = new QtWindowScreen(*tire_, desk_, forms::Window::fmTire, *announcer_);
    tireScreen_->setParent(tire_);
    tireScreen_->watch(form);
    return *tireScreen_;
}

void QtDeskScreen::dropTire()
{
    if (tireScreen_)
        tireScreen_->detach();
    // Closed by its close box, it is closing already; by Escape, it closes here.
    if (tire_) {
        tire_->detach();
        tire_->close();
    }
}

void QtDeskScreen::described(const std::u16string& text)
{
    main_->setAccessibleDescription(toQString(text));
}

void QtDeskScreen::announced(const std::u16string& text)
{
    announcer_->say(toQString(text));
}

void QtDeskScreen::callAfterEvent()
{
    QCoreApplication::postEvent(afterEvent_.get(), new QEvent(QEvent::User));
}

NumberSymbols QtDeskScreen::numberSymbols() const
{
    return steer::numberSymbols();
}

} // namespace steer
