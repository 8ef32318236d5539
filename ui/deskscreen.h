// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The desktop as the forms run time's desk sees it, as the page's PageScreen is the page:
// both Qt windows, peers that know nothing of each other, made and held here (the tyre-size
// window while the desk has its form), each with its window screen; the main window's
// description, the answer spoken, and a call once the running event has returned.
#pragma once

#include "desk.h"

#include <QPointer>

#include <memory>

namespace steer {

class QtAnnouncer;
class QtGeoWindow;
class QtTireWindow;
class QtWindowScreen;

class QtDeskScreen : public forms::DeskScreen {
public:
    // The main window made for the desk's main form, hidden, before the desk starts.
    explicit QtDeskScreen(forms::Desk& desk);
    ~QtDeskScreen() override;
    QtDeskScreen(const QtDeskScreen&) = delete;
    QtDeskScreen& operator=(const QtDeskScreen&) = delete;

    QtGeoWindow& main() { return *main_; }
    // Once the desk has started: the main window's controls named for a screen reader.
    void started();

    forms::WindowScreen& mainWindow() override;
    forms::WindowScreen& makeTire(forms::fmTire& form) override;
    void dropTire() override;
    void described(const std::u16string& text) override;
    void announced(const std::u16string& text) override;
    void callAfterEvent() override;
    NumberSymbols numberSymbols() const override;

private:
    class AfterEvent;

    forms::Desk& desk_;
    std::unique_ptr<QtGeoWindow> main_;
    // The main window's; it lists it among its children for a screen reader.
    QtAnnouncer* announcer_;
    std::unique_ptr<QtWindowScreen> mainScreen_;
    // A dialog of the main window's; it deletes itself, and its screen, once closed.
    QPointer<QtTireWindow> tire_;
    QPointer<QtWindowScreen> tireScreen_;
    std::unique_ptr<AfterEvent> afterEvent_;
};

} // namespace steer
