#pragma once

#include <QByteArray>
#include <QString>

// Replaces a user's file in one step (temporary file, then rename), so a failed write leaves
// the old file as it was. On failure returns false and says why in *error, in the program's
// language.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);
