// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

#include "fmgeo.h"

#include "accessibility.h"
#include "announcer.h"
#include "buildcontrols.h"
#include "controls.h"
#include "controltable.h"
#include "desktop.h"
#include "diagram.h"
#include "fmtire.h"
#include "qtnumbers.h"
#include "trace.h"
#include "twips.h"
#include "windowface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <string>

namespace steer {

namespace {

constexpr QtUserScale kUserScale{forms::kGeoScale};

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

} // namespace

// What the desk asks of the desktop: the main window's face, the tyre-size window made and
// dropped, the description, the answer spoken, and a call once the running event has
// returned.
class QtGeoWindow::Face : public forms::DeskScreen {
public:
    explicit Face(QtGeoWindow& window)
        : window_(window)
        , main_(window, window.desk_, forms::Window::fmGeo)
    {
    }
    ~Face() override { main_.detach(); }

    QtWindowFace& main() { return main_; }
    forms::WindowScreen& mainWindow() override { return main_; }
    forms::WindowScreen& makeTire(forms::fmTire& form) override
    {
        window_.tire_ = new QtTireWindow(&window_, form, window_.desk_);
        return window_.tire_->face();
    }
    // Closed by its close box, it is closing already; by Escape, it closes here.
    void dropTire() override
    {
        if (window_.tire_) {
            window_.tire_->detach();
            window_.tire_->close();
        }
    }
    void described(const std::u16string& text) override
    {
        window_.setAccessibleDescription(toQString(text));
    }
    void announced(const std::u16string& text) override { announcer_.say(toQString(text)); }
    // Once the event loop next processes input, after the running handler has returned.
    void callAfterEvent() override
    {
        QCoreApplication::postEvent(&afterEvent_, new QEvent(QEvent::User));
    }
    NumberSymbols numberSymbols() const override { return steer::numberSymbols(); }

private:
    class AfterEvent : public QObject {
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

    QtGeoWindow& window_;
    QtWindowFace main_;
    QtAnnouncer announcer_{&window_};
    AfterEvent afterEvent_{window_.desk_};
};

QtGeoWindow::QtGeoWindow(QWidget* parent)
    : QWidget(parent)
    , face_(std::make_unique<Face>(*this))
{
    presentWindows();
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
    face_->main().watch(form_);
    desk_.start(*face_);
    describeMainWindow(this);
    // The window shows with the focus at its first stop.
    desk_.activated(forms::Window::fmGeo);
}

QtGeoWindow::~QtGeoWindow()
{
    // The tyre-size window and every widget stop passing events to the forms before they go.
    delete tire_;
    face_->main().detach();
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
        const QColor colour = row.colour == forms::ColourRole::Red     ? kRed
                              : row.colour == forms::ColourRole::Green ? kGreen
                              : row.colour == forms::ColourRole::Blue  ? kBlue
                                                                       : QColor(Qt::black);
        DiagramElement* e = nullptr;
        if (auto* line = dynamic_cast<forms::Line*>(control))
            e = new QtLine(*line, colour,
                           row.dash == forms::Dash::Dashed ? Qt::DashLine : Qt::SolidLine,
                           row.width, this);
        else if (auto* circle = dynamic_cast<forms::CircleShape*>(control))
            e = new QtCircleShape(*circle, colour, row.width, row.filled ? colour : QColor(), this);
        if (e)
            connect(e, &DiagramElement::changed, this, qOverload<>(&QWidget::update));
    }
}

void QtGeoWindow::closeEvent(QCloseEvent* event)
{
    if (tire_)
        tire_->close();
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
    // Circles first, then lines, as the elements were laid out.
    const QList<DiagramElement*> elements =
        findChildren<DiagramElement*>(Qt::FindDirectChildrenOnly);
    for (const DiagramElement* e : elements) {
        if (qobject_cast<const QtCircleShape*>(e))
            e->paint(painter, kUserScale);
    }
    for (const DiagramElement* e : elements) {
        if (qobject_cast<const QtLine*>(e))
            e->paint(painter, kUserScale);
    }
}

} // namespace steer
