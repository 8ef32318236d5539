// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The desktop calculator for a test, made as the program makes it (app/calculator.h) and held
// by its main window as a pointer would hold it: `w->`, `*w` and `w.get()` are the main
// window's, `w.reset()` closes the lot.
#pragma once

#include "program.h"
#include "fmgeo.h"

#include <memory>

namespace steer {

class OpenCalculator {
public:
    void open() { calculator_ = std::make_unique<Program>(); }
    void reset() { calculator_.reset(); }
    explicit operator bool() const { return calculator_ != nullptr; }

    QtGeoWindow* get() const { return calculator_ ? &calculator_->window() : nullptr; }
    QtGeoWindow* operator->() const { return get(); }
    QtGeoWindow& operator*() const { return *get(); }

private:
    std::unique_ptr<Program> calculator_;
};

} // namespace steer
