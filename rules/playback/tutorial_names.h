#pragma once

#include <QString>

#include <functional>
#include <optional>

// Names for a tutorial made from a video of the learner's.

// The file name under which the video goes into the tutorial folder when the learner types
// entered: trimmed, and with the video's own extension added unless entered already ends in a
// video extension. nullopt when it cannot be a file name there: empty, "." or "..", or with
// "/" or a control character in it.
std::optional<QString> tutorialFileName(const QString& entered, const QString& videoExtension);

// name itself when it is free, otherwise the first free one of "base (2).ext", "base (3).ext" ...
QString freeTutorialName(const QString& name, const std::function<bool(const QString&)>& taken);
