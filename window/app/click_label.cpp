/*
 * Turns the raw Qt mouse events of a label into signals and writes its colours into the palette.
 * Left-button releases and double-clicks are fed to clicks_, whose answer on a release decides
 * whether clicked goes out. Each handler then passes the event on to QLabel.
 */
#include "app/click_label.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and mouseMoved would miss
    // plain hovering.
    setMouseTracking(true);
}

static void setRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    widget->setPalette(palette);
}

void ClickLabel::setForeColor(const QColor& color)
{
    setRoleColor(this, QPalette::WindowText, color);
}

QColor ClickLabel::foreColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void ClickLabel::setBackColor(const QColor& color)
{
    // A plain label lets its parent show through, so the Window colour needs this to be painted.
    setAutoFillBackground(true);
    setRoleColor(this, QPalette::Window, color);
}

QColor ClickLabel::backColor() const
{
    return palette().color(QPalette::Active, QPalette::Window);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit released();
        // The label keeps the mouse while a button is down, so a release may lie outside it.
        if (clicks_.released(rect().contains(event->position().toPoint()))) emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        clicks_.doubleClicked();
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}
