/*
 * Opens the new-tutorials address through the shell, then shows a hint.
 */
#include "app/main_window.h"
#include "web_tools/desktop_shell.h"
#include "web_tools/site_address.h"

void Form1::dghdffsadsf_Click()
{
    shell.openAddress(newTutorialsAddress(SoftVer1));
    showMessage("提示：不定期会出新的视频教程，安装方法请参考说明。");
}
