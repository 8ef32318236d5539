// What the calculator's windows tell a screen reader and the pointer: a name, a description
// and a one-line tooltip for every control.
#pragma once

class QWidget;

namespace steer {

// Names, describes and gives a tooltip to every control of the window, found by its object
// name; works for the main window and for the tyre-size window alike. The main window's
// own description then states the four quantities the diagram shows and which of them is
// the unknown, and is kept current from then on.
void describeControls(QWidget* window);

} // namespace steer
