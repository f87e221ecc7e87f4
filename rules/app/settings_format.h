#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "app/text_codec.h"

// What the settings file system.txt holds and what applying it touches: the program's
// variables and the check marks and button visibilities that follow from them. The defaults
// are the program's state at start-up before the file is applied.
struct SettingsState {
    int volum = 100;
    double playspeed = 1.0;
    QString guangaoWord;
    QString openfoldpath;
    QString allfilelist;
    int replaynumber = 0;
    bool userRM = false;
    bool partreplay = true;     // repeat-mode menu check mark
    bool keyboardused = false;  // keyboard-control menu check mark
    bool val100 = true;         // maximum-volume check mark
    bool val000 = false;        // minimum-volume check mark
    bool lowspeed40 = false;    // slow-speed check mark
    bool goodspeed = false;     // normal-speed check mark
    bool P5Visible = true;      // slow-motion button (hidden shows P52)
    bool P6Visible = true;      // repeat button (hidden shows P62)
    // What applying told the player, if anything; the last value wins.
    std::optional<int> playerVolume;
    std::optional<double> playerRate;
};

// Applies every recognised line of the file's text, in file order, onto state. Keys are
// case-sensitive substrings; a line may match several keys, except that a line holding the
// folder or the file list is that value's alone, up to its end; a value that does not convert
// leaves its variable unchanged.
void applySettingsText(const QString& text, SettingsState& state);

// The file's eight lines, each ending CR LF, in the encoding the file was read in; a name GBK
// cannot hold makes it UTF-8. guangaoWord is written as it is; callers store an empty one as
// "empty". A value with a CR or LF inside is left out (a list entry alone), so that no value
// can plant settings lines of its own.
QByteArray settingsFileText(const SettingsState& state, TextEncoding encoding = TextEncoding::Utf8);

// What a first start without the file applies, so the menus match the state from the start
// and a new learner's first tutorial repeats each segment five times.
QString defaultSettingsText();

// The file at path as text, every line followed by CR LF whatever its line ends were.
// A missing or unreadable file gives "". Strict, like the annotation files: UTF-8 when the
// bytes are valid UTF-8, else GBK (a file copied from an older Windows installation); bytes
// that are neither are read as UTF-8 with replacement characters. *encoding, if given, is
// the encoding the file was read in, to write it back in.
QString readSettingsText(const QString& path, TextEncoding* encoding = nullptr);
