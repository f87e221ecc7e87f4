#pragma once

// What the probes of the real window on a virtual display share: their patience, their checks,
// xdotool, and a program folder holding a copy of the demo tutorial.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

namespace window_probe {

// How long a step may take before it counts as never coming, on a slow (sanitized) build.
inline constexpr int kPatience = 15000;

inline int failures = 0;

inline void check(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) ++failures;
}

// xdotool runs on its own, so a modal window that its keys open does not hold up the rest.
inline void xdotool(const QString& script)
{
    QProcess::startDetached("sh", {"-c", script});
}

// A program folder of its own: MV/ with a copy of the demo tutorial (video and annotation
// file), and system.txt holding `settings` unless that is empty.
class DemoProgramFolder {
public:
    DemoProgramFolder(const QString& demoVideo, const QByteArray& settings)
    {
        const QFileInfo demo(demoVideo);
        QDir(dir_.path()).mkpath("MV");
        video = dir_.path() + "/MV/" + demo.fileName();
        notes = dir_.path() + "/MV/" + demo.completeBaseName() + ".txt";
        QFile::copy(demo.absoluteFilePath(), video);
        QFile::copy(demo.absolutePath() + "/" + demo.completeBaseName() + ".txt", notes);
        if (settings.isEmpty()) return;
        QFile file(dir_.path() + "/system.txt");
        if (file.open(QIODevice::WriteOnly)) file.write(settings);
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;

public:
    QString video;
    QString notes;
};

}  // namespace window_probe
