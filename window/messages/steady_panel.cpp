#include "messages/steady_panel.h"

#include <QEvent>
#include <QLabel>

SteadyPanel::SteadyPanel(QLabel* label, QWidget* parent) : QWidget(parent), label_(label)
{
    label_->setParent(this);
    setSizePolicy(label_->sizePolicy());
}

// The label's own wishes, its minimum size included, as a layout would have read them.
QSize SteadyPanel::sizeHint() const
{
    return label_->sizeHint().expandedTo(label_->minimumSize());
}

QSize SteadyPanel::minimumSizeHint() const
{
    return label_->minimumSizeHint().expandedTo(label_->minimumSize());
}

bool SteadyPanel::event(QEvent* event)
{
    // The label's new text arrives here as a layout request, since this panel has no layout.
    if (event->type() == QEvent::LayoutRequest && sizeHint() != laidOutHint_) {
        laidOutHint_ = sizeHint();
        updateGeometry();
    }
    return QWidget::event(event);
}

void SteadyPanel::resizeEvent(QResizeEvent* event)
{
    laidOutHint_ = sizeHint();
    label_->setGeometry(rect());
    QWidget::resizeEvent(event);
}
