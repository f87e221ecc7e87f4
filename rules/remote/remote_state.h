#pragma once

#include <QString>

#include "remote/mpris_values.h"

// What the window shows a remote of its state: the media-player bus reads its properties from
// it. Times in seconds; rate and volume as the bus gives them.
struct RemoteState {
    QString playbackStatus = "Stopped";
    QString loopStatus = "None";
    QString trackId = kNoTrack;
    QString title;
    QString url;
    double length = 0;
    double position = 0;
    double rate = 1.0;  // the speed played, the speed ladder's step included
    double volume = 1.0;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canPlay = false;
    bool canPause = false;
    bool canSeek = false;
};
