#pragma once

#include <QColor>
#include <QLabel>

#include "playback/click_sequence.h"

// A label that reports clicks, double-clicks, presses and mouse moves, and keeps its text and
// background colours in every palette group, so a disabled row keeps the colour it was given.
// Picture buttons are the same widget showing a pixmap.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    QColor foreColor() const;
    void setBackColor(const QColor& color);
    QColor backColor() const;

signals:
    void clicked();
    void doubleClicked();
    void pressed();
    void released();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ClickSequence clicks_;
};
