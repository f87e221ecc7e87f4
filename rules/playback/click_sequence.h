#pragma once

// How a widget's left-button events become clicks: press and release make a Click; in a
// double-click (press, release, press, release) the second press is the DblClick, and its
// release is part of it, not another Click.
class ClickSequence {
public:
    // A left-button release; true when it completes a Click.
    bool released(bool insideWidget)
    {
        if (inDoubleClick_) {
            inDoubleClick_ = false;
            return false;
        }
        return insideWidget;
    }
    // The second press of a double-click.
    void doubleClicked() { inDoubleClick_ = true; }

private:
    bool inDoubleClick_ = false;
};
