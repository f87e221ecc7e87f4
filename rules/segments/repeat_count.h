#pragma once

#include <QString>

#include <optional>

// How many times repeat mode plays each segment, and how its counter runs.

// The count that stands for "endless". It is what the settings file stores for it.
inline constexpr int kEndlessRepeatCount = 5001;
// The count a settings file without a usable one gives.
inline constexpr int kDefaultRepeatCount = 5;

// The number of the play that follows play `played` of a segment played `count` times. The
// endless counter goes back to 0 after 4800, so it never reaches its count.
int nextPlay(int played, int count);

// The counter's caption: the play that has started, or "合" and the play of a joined stretch,
// with the speed ladder's step beside it while the ladder runs: "2", "2 · 75%", "合1".
QString counterCaption(int play, int joinedPlay, std::optional<int> ladderPercent);
