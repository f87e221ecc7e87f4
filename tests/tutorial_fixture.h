#pragma once

#include "form1_fixture.h"

inline QByteArray recordsAt(std::initializer_list<const char*> seconds)
{
    QByteArray text;
    for (const char* s : seconds)
        text += gbkRecord("Part:", (QByteArray("0:") + s + "/" + s).constData());
    return text + "\r\n";
}

class TutorialTest : public Form1Test {
protected:
    // Starts a tutorial of the given length with repeat mode as chosen, and lets the tick
    // take the length.
    Form1& startTutorial(const QByteArray& records, bool repeat, int count, double length = 30)
    {
        writeFile("system.txt",
                  QByteArray("replaymode:") + (repeat ? "True" : "False")
                      + "\r\nrepnumber:" + QByteArray::number(count) + "\r\n");
        player.length = length;
        Form1& w = start(makeTutorial("lesson", records));
        while (w.SongLen == 0) w.Timer3_Timer();
        return w;
    }

    void tickAt(double position)
    {
        player.position = position;
        form->Timer3_Timer();
    }
};
