#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "fake_player.h"
#include "qt_application.h"
#include "scripted_dialogs.h"

// The real main window in a program folder of its own, against the fake player.
class Form1Test : public ::testing::Test {
protected:
    QApplication& app = testApplication();  // before any widget member
    QTemporaryDir home;
    FakePlayer player;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    std::unique_ptr<Form1> form;
    // Whether the stopped screen is the site's page; the build's own choice when unset.
    std::optional<bool> siteStoppedScreen;
    // Set on the window before it starts, such as a clock of the test's own.
    std::function<void(Form1&)> beforeStart;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath("MV");
    }

    QString programDir() const { return home.path(); }

    QString writeFile(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = home.path() + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray readFile(const QString& relative) const
    {
        QFile file(home.path() + "/" + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Form1& start(const QString& commandLine = QString(), int screenTwips = 1920 * 15)
    {
        form = std::make_unique<Form1>(player, dialogs, shell, programDir());
        if (siteStoppedScreen) form->siteStoppedScreen = *siteStoppedScreen;
        if (beforeStart) beforeStart(*form);
        form->startUp(commandLine, screenTwips);
        return *form;
    }

    // A tutorial in MV/ with its annotation file in GBK ("┇" is A9 AB).
    QString makeTutorial(const QString& name, const QByteArray& annotation)
    {
        const QString video = writeFile("MV/" + name + ".wmv", "video");
        writeFile("MV/" + name + ".txt", annotation);
        return video;
    }
};

// A build that names a real site: the stopped screen is the site's page in the player.
class RealSiteTest : public Form1Test {
protected:
    RealSiteTest() { siteStoppedScreen = true; }
};

inline QByteArray gbkRecord(const char* before, const char* after)
{
    return QByteArray(before) + "\xA9\xAB" + after + "\r\n";
}
