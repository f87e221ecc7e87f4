#pragma once

#include <QStringList>

#include "app/click_label.h"
#include "tutorial_fixture.h"

// A tutorial in repeat mode driven by the fake player's clock: time passes in steps of 10 ms,
// the player plays and loops on its own, the tick comes every 100 ms while it runs, and the
// count-in's timer whenever it is armed (it reads the same clock, so an early call does no harm).
class PracticeTest : public TutorialTest {
protected:
    static constexpr double kStep = 0.01;

    // Each pass in the order it began: the counter's caption, "@", and where the pass started.
    QStringList passes;

    Form1& startPractice(const QByteArray& records, int count, double length,
                         const QByteArray& practiceIni = {})
    {
        QFile::remove(programDir() + "/practice.ini");
        if (!practiceIni.isEmpty()) writeFile("practice.ini", practiceIni);
        // The clock is the player's from the start: opening the tutorial may count in.
        beforeStart = [this](Form1& w) { w.monotonicSeconds = [this] { return player.clock; }; };
        Form1& w = startTutorial(records, true, count, length);
        player.seeks.clear();
        passes.clear();
        shownCounter = w.Label5->text();
        logPass();
        return w;
    }

    void runFor(double seconds)
    {
        for (long step = std::lround(seconds / kStep); step > 0; --step) {
            player.advance(kStep);
            if (form->countInTimer->isActive()) form->countInTimer_Timer();
            if (form->Timer3->isActive() && ++stepsSinceTick == 10) {
                stepsSinceTick = 0;
                form->Timer3_Timer();
            }
            if (form->Label5->text() != shownCounter) {
                shownCounter = form->Label5->text();
                logPass();
            }
        }
    }

    // Runs until `done` holds, at most `limit` seconds; false when it never does.
    bool runUntil(const std::function<bool()>& done, double limit = 600)
    {
        for (double ran = 0; ran < limit; ran += kStep) {
            if (done()) return true;
            runFor(kStep);
        }
        return done();
    }

    static QString secondsText(double seconds) { return QString::number(seconds, 'g', 6); }

private:
    // A joined pass starts where the player jumped to; a segment's pass at the segment's start.
    void logPass()
    {
        const bool joined = shownCounter.startsWith("合");
        passes << shownCounter + "@" + secondsText(joined ? player.position : form->NowLine1);
    }

    QString shownCounter;
    int stepsSinceTick = 0;
};
