#include "fmgeo.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Steerwise"));
    steer::useCalculatorStyle();

    steer::fmGeo window;
    window.show();
    return QApplication::exec();
}
