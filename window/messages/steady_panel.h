#pragma once

#include <QWidget>

class QLabel;

// Holds a status-bar label whose text changes often and its width seldom, as the position does
// ten times a second. A label asks its parent for a new layout at every new text, and the status
// bar answers each such request by repainting all its panels; held here, the label repaints only
// itself, and the status bar lays out again only when the label wants another size.
class SteadyPanel : public QWidget {
public:
    explicit SteadyPanel(QLabel* label, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
    QSize laidOutHint_;
};
