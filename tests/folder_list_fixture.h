#pragma once

#include "app/click_label.h"
#include "form1_fixture.h"

// A folder play list in music/ of the program folder.
class FolderListTest : public Form1Test {
protected:
    QString folder() const { return home.path() + "/music/"; }

    // Makes a file for every named entry of list and plays the list from its start.
    Form1& playList(const QString& list)
    {
        for (const QString& entry : list.split('|'))
            if (!entry.isEmpty()) writeFile("music/" + entry, "media");
        Form1& w = start();
        w.openfoldpath = folder();
        w.allfilelist = list;
        w.gsdgosdfadg_Click();
        return w;
    }

    bool lit(int row) const { return form->leftlist[row]->foreColor() == QColor(0, 255, 0); }
};
