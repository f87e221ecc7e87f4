#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <deque>
#include <optional>

// What a tutorial's annotation file held after each change since the tutorial was opened, so
// that changes can be undone and redone. Whole files are kept, so an undo gives back exactly
// the bytes that were there, lines the format drops included. It does no file work itself:
// the caller writes, and reports each write that succeeded.
class AnnotationHistory {
public:
    // Whole files add up, so past this many bytes the oldest states are let go.
    static constexpr std::size_t kMaxBytes = 64u << 20;
    explicit AnnotationHistory(std::size_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}

    // A tutorial's file as it was read. Reading the file this history is about, unchanged,
    // keeps the history: a stop and a play again do not lose it.
    void opened(const QString& path, const QByteArray& bytes);
    // The file now holds `bytes`, written by a change; what could be redone is gone.
    void changed(const QByteArray& bytes);
    const QString& path() const { return path_; }
    // What the file holds, as far as this program wrote or read it last.
    const QByteArray& current() const { return states_[cursor_]; }

    // The bytes an undo or a redo writes; nullopt when there is nothing to undo or redo.
    std::optional<QByteArray> undoTarget() const;
    std::optional<QByteArray> redoTarget() const;
    // That write succeeded.
    void undone();
    void redone();

private:
    void trim();

    std::size_t maxBytes_;
    QString path_;
    std::deque<QByteArray> states_{QByteArray()};
    std::size_t cursor_ = 0;
    std::size_t bytes_ = 0;
};
