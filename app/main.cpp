// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "program.h"
#include "desktop.h"
#include "fmgeo.h"
#include "version.h"

#include <QApplication>
#include <QIcon>

// The application's name, version, desktop file name and icon are all set on the QApplication
// before any window exists.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Steerwise"));
    QApplication::setApplicationVersion(QString::fromLatin1(steer::kVersion));
    QApplication::setDesktopFileName(QStringLiteral(STEER_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(STEER_ICON)));
    // The calculator's style is set before the Program makes its first widget.
    steer::useCalculatorStyle();

    // The Program's constructor loads the main window and gives it its focus, so the window is
    // already loaded when shown.
    steer::Program program;
    program.window().show();
    return QApplication::exec();
}
