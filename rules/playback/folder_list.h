#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The folder play list is kept as file names each preceded by "|" ("|a.mp3|b.wmv"): split at
// "|", entry 0 is always empty and the first file is entry 1. The full path of an entry is the
// list's folder (ending in "/") followed by the entry.

// A name is listed when its extension (the text after the last ".", or the whole name when it
// has none), in lower case, occurs anywhere in the accepted-extension text. The test is a
// substring search on purpose: "mp3" without a dot and one-letter extensions pass too.
bool isListedMedia(const QString& fileName, const QString& canOpenExt);

// A name holding the list's separator "|", or a line end (the list is one line of the
// settings file), cannot be stored in the list.
bool fitsInPlayList(const QString& fileName);

struct FolderPlayList {
    QString list;     // the listed names among the folder's, in their order
    int leftOut = 0;  // media names left out because they cannot be stored
};
FolderPlayList folderPlayList(const QStringList& fileNames, const QString& canOpenExt);

// What the learner is told about the media names left out of the list.
QString leftOutMessage(int leftOut);

// Indices of the entries whose full path equals path, first occurrence first.
QList<int> entryIndicesOf(const QStringList& entries, const QString& folder, const QString& path);

struct ListStep {
    int index = -1;       // the entry reached; -1 when there is none
    QStringList skipped;  // entries passed over because their file is gone
};

// From entry `from`, the nearest entry in direction `step` (+1 or -1) that is not empty and
// whose file `exists`; entry 0 is never reached and there is no wrap-around.
ListStep neighbourEntry(const QStringList& entries, int from, int step,
                        const std::function<bool(const QString& entry)>& exists);

// The existence test of a list in folder: folder + entry is a file.
std::function<bool(const QString& entry)> existingIn(const QString& folder);

// What the message panel says about entries passed over because their file is gone.
QString skippedMessage(const QStringList& skipped);
