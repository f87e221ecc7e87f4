// Form1 bodies: reading and writing the settings file system.txt.
#include "app/atomic_file.h"
#include "app/click_label.h"
#include "app/main_window.h"
#include "app/settings_format.h"
#include "app/user_dialogs.h"
#include "playback/media_player.h"

// Moves the settings between system.txt and the window's fields, menu check marks, pictures and
// player. A SettingsState is the go-between both ways: applySettings takes a snapshot, lets the
// text change it and adopts the result, so whatever the text leaves alone keeps its present value.
// writeSettings turns the same kind of snapshot into text in settingsEncoding.
QString Form1::settingsPath() const
{
    return programDir + "/system.txt";
}

SettingsState Form1::settingsState() const
{
    SettingsState state;
    state.volum = volum;
    state.playspeed = playspeed;
    state.guangaoWord = guangaoWord;
    state.openfoldpath = openfoldpath;
    state.allfilelist = allfilelist;
    state.replaynumber = replaynumber;
    state.userRM = userRM;
    state.partreplay = partreplay->isChecked();
    state.keyboardused = keyboardused->isChecked();
    state.val100 = val100->isChecked();
    state.val000 = val000->isChecked();
    state.lowspeed40 = lowspeed40->isChecked();
    state.goodspeed = goodspeed->isChecked();
    // isHidden tells the picture's own state; isVisible would be false for both while the window
    // itself is not shown.
    state.P5Visible = !P5->isHidden();
    state.P6Visible = !P6->isHidden();
    return state;
}

void Form1::adoptSettings(const SettingsState& state)
{
    volum = state.volum;
    playspeed = state.playspeed;
    guangaoWord = state.guangaoWord;
    openfoldpath = state.openfoldpath;
    allfilelist = state.allfilelist;
    replaynumber = state.replaynumber;
    userRM = state.userRM;
    // setChecked does not emit triggered, so adopting a check mark runs no command through
    // connectCommand.
    partreplay->setChecked(state.partreplay);
    keyboardused->setChecked(state.keyboardused);
    val100->setChecked(state.val100);
    val000->setChecked(state.val000);
    lowspeed40->setChecked(state.lowspeed40);
    goodspeed->setChecked(state.goodspeed);
    P5->setVisible(state.P5Visible);
    P6->setVisible(state.P6Visible);
    // settingsState leaves both optionals unset, so without a value from the text the player is
    // not touched.
    if (state.playerVolume) player.setVolume(*state.playerVolume);
    if (state.playerRate) player.setRate(*state.playerRate);
}

void Form1::applySettings(const QString& text)
{
    SettingsState state = settingsState();
    applySettingsText(text, state);
    adoptSettings(state);
}

bool Form1::writeSettings()
{
    if (guangaoWord.isEmpty()) guangaoWord = "empty";
    QString error;
    if (writeFileAtomically(settingsPath(), settingsFileText(settingsState(), settingsEncoding),
                            &error))
        return true;
    // An unattended save must not wait for an answer, so its failure shows in the return value
    // alone.
    if (!unattended)
        dialogs.inform(tr("系统提示 ..."),
                       tr("系统提示：设置没有保存，无法写入 ") + settingsPath() + tr("：") + error);
    return false;
}
