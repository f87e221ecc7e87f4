/*
 * Keeps whole-file states in a row with a cursor on the current one. Undo and redo only move the
 * cursor, while a change cuts off the states after it and appends its own.
 */
#include "segments/annotation_history.h"

void AnnotationHistory::opened(const QString& path, const QByteArray& bytes)
{
    if (path == path_ && bytes == current()) return;
    path_ = path;
    states_ = {bytes};
    cursor_ = 0;
    bytes_ = std::size_t(bytes.size());
}

void AnnotationHistory::changed(const QByteArray& bytes)
{
    while (states_.size() > cursor_ + 1) {
        bytes_ -= std::size_t(states_.back().size());
        states_.pop_back();
    }
    states_.push_back(bytes);
    bytes_ += std::size_t(bytes.size());
    ++cursor_;
    trim();
}

std::optional<QByteArray> AnnotationHistory::undoTarget() const
{
    if (cursor_ == 0) return std::nullopt;
    return states_[cursor_ - 1];
}

std::optional<QByteArray> AnnotationHistory::redoTarget() const
{
    if (cursor_ + 1 >= states_.size()) return std::nullopt;
    return states_[cursor_ + 1];
}

void AnnotationHistory::undone()
{
    if (cursor_ > 0) --cursor_;
}

void AnnotationHistory::redone()
{
    if (cursor_ + 1 < states_.size()) ++cursor_;
}

void AnnotationHistory::trim()
{
    // Dropping the front state shifts the others down, so the cursor steps down too. It stops at
    // 0, so the current state stays even when it alone exceeds the limit.
    while (bytes_ > maxBytes_ && cursor_ > 0) {
        bytes_ -= std::size_t(states_.front().size());
        states_.pop_front();
        --cursor_;
    }
}
