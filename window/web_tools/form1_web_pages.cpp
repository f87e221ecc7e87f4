// Form1 bodies: the web pages, the tutorial folder and a click on the video.
#include "app/click_label.h"
#include "app/main_window.h"
#include "playback/media_player.h"
#include "web_tools/desktop_shell.h"
#include "web_tools/site_address.h"

void Form1::checknew_Click()
{
    shell.openWebPage(webPage(versionCheckAddress(SoftVer1)));
    showMessage(tr("如果网上有更新的版本，打开的网页会跳出升级提示，无提示不用升级。"));
}

void Form1::dghdffsadsf_Click()
{
    shell.openWebPage(webPage(newTutorialsAddress(SoftVer1)));
    showMessage(tr("提示：不定期会出新的视频教程，安装方法请参考说明。"));
}

void Form1::hfdgasdf_Click()
{
    shell.openWebPage(webPage(feedbackAddress(SoftVer1)));
}

void Form1::readmetxt_Click()
{
    shell.openWebPage(webPage(readmeAddress()));
    win222_Click();
}

void Form1::sdsafsdf_Click()
{
    shell.openFolder(programDir + "/MV/");
}

// The stopped screen is any page of the site in the player; a click on it, or on the logo
// over it, opens the click-through page. Over media the click toggles play and pause.
void Form1::WindowsMediaPlayer1_Click()
{
    if (isSitePage(playerAddress())) {
        shell.openWebPage(webPage(stoppedScreenClickAddress(guangaoCount, SoftVer1, guangaoWord)));
        return;
    }
    playOrPause();
    videoClickPlayedOrPaused = true;
}

void Form1::loadStoppedScreen()
{
    const QString page = stoppedScreenRequest(guangaoCount, SoftVer1, guangaoWord);
    if (!siteStoppedScreen) {
        standInPage = page;
        return;
    }
    setPlayerUrl(page);
    player.play();
}

QString Form1::playerAddress() const
{
    return standInPage.isEmpty() ? player.url() : standInPage;
}

void Form1::setPlayerUrl(const QString& address)
{
    standInPage.clear();
    player.setUrl(address);
}
