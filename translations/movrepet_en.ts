<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ArrowCommands</name>
    <message>
        <source>箭头命令说明</source>
        <translation>Arrow command help</translation>
    </message>
    <message>
        <source>去掉顶图/恢复</source>
        <translation>Banner off/on</translation>
    </message>
    <message>
        <source>窗口恢复</source>
        <translation>Restore window</translation>
    </message>
    <message>
        <source>上一个段落</source>
        <translation>Previous segment</translation>
    </message>
    <message>
        <source>下一个段落</source>
        <translation>Next segment</translation>
    </message>
    <message>
        <source>复读模式</source>
        <translation>Repeat mode</translation>
    </message>
    <message>
        <source>音量最小</source>
        <translation>Volume off</translation>
    </message>
    <message>
        <source>音量最大</source>
        <translation>Full volume</translation>
    </message>
    <message>
        <source>窗口最大化</source>
        <translation>Maximise window</translation>
    </message>
    <message>
        <source>全屏播放</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>停止播放</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>上一个文件</source>
        <translation>Previous file</translation>
    </message>
    <message>
        <source>下一个文件</source>
        <translation>Next file</translation>
    </message>
    <message>
        <source>播放速度减慢</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>播放速度增加</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>慢速/正常播放</source>
        <translation>Slow/normal speed</translation>
    </message>
    <message>
        <source>整理内存</source>
        <translation>Tidy memory</translation>
    </message>
    <message>
        <source>清理垃圾</source>
        <translation>Clean junk files</translation>
    </message>
    <message>
        <source>重启电脑</source>
        <translation>Restart computer</translation>
    </message>
    <message>
        <source>关闭电脑</source>
        <translation>Shut down computer</translation>
    </message>
    <message>
        <source>添加段落</source>
        <translation>Add a point</translation>
    </message>
    <message>
        <source>窗口最小化</source>
        <translation>Minimise window</translation>
    </message>
    <message>
        <source>播放媒体列表</source>
        <translation>Play media list</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>打开媒体文件</source>
        <translation>Open media file</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>箭头命令:</source>
        <translation>Arrow command: </translation>
    </message>
    <message>
        <source> (ESC键/退格键/DEL键 删除命令)</source>
        <translation>  (Esc/Backspace/Del: erase)</translation>
    </message>
    <message>
        <source> (回车确认，ESC键/退格键/DEL键 删除命令)</source>
        <translation>  (Enter: run; Esc/Backspace/Del: erase)</translation>
    </message>
    <message>
        <source>已执行箭头命令:</source>
        <translation>Arrow command done: </translation>
    </message>
    <message>
        <source>未知的命令，已清除命令，回车是暂停/播放</source>
        <translation>Unknown command, cleared. Enter pauses/plays</translation>
    </message>
    <message>
        <source>已清除命令，回车是暂停/播放</source>
        <translation>Command cleared. Enter pauses/plays</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>显示本说明后退出。</source>
        <translation>Show this help and quit.</translation>
    </message>
    <message>
        <source>显示本程序和 mpv 媒体播放器的版本后退出。</source>
        <translation>Show the versions of this program and of the mpv player, and quit.</translation>
    </message>
    <message>
        <source>KestrumMovrepet 舞蹈教程复读机：把教程视频分成小段，逐段复读、慢放。</source>
        <translation>KestrumMovrepet, a repeat player for dance tutorials: it cuts a tutorial video into short segments and repeats each one, slowly if you like.</translation>
    </message>
    <message>
        <source>媒体文件</source>
        <translation>media-file</translation>
    </message>
    <message>
        <source>要播放的媒体文件，或它的 file:// 地址。整行算作一个文件名，不必加引号。</source>
        <translation>The media file to play, or its file:// address. The whole line is one file name; no quotes needed.</translation>
    </message>
    <message>
        <source>[媒体文件]</source>
        <translation>[media-file]</translation>
    </message>
    <message>
        <source>文件名不是有效的 UTF-8 编码，本程序找不到它。请给文件改个名字再打开。</source>
        <translation>The file name is not valid UTF-8, so the program cannot find the file. Rename it and open it again.</translation>
    </message>
    <message>
        <source>文件名里有双引号（&quot;），而命令行上的双引号都会被去掉，所以找不到它。请给文件改个名字再打开。</source>
        <translation>The file name holds a double quote (&quot;), and every double quote on the command line is dropped, so the file cannot be found. Rename it and open it again.</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是媒体文件。</source>
        <translation>This is a folder, not a media file.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>系统提示：无法打开文件：</source>
        <translation>Cannot open the file: </translation>
    </message>
    <message>
        <source>movrepet：不认识的选项：%1</source>
        <translation>movrepet: unknown option: %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>用这个名字</source>
        <translation>Use this name</translation>
    </message>
    <message>
        <source>打开已有的教程</source>
        <translation>Open the existing tutorial</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>系统提示 ...</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>文件名太长</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>磁盘配额已用完</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>路径里有一段不是文件夹</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <source>同名的文件已经存在</source>
        <translation>A file of that name is already there</translation>
    </message>
    <message>
        <source>磁盘读写出错</source>
        <translation>The disk could not be read or written</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Too many files are open</translation>
    </message>
    <message>
        <source>符号链接的层数太多</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>文件正被占用</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>原因不明</source>
        <translation>The reason is unknown</translation>
    </message>
    <message>
        <source>系统错误 %1</source>
        <translation>System error %1</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>系统提示：有 %1 个文件的名字含有“|”或换行符，无法存入列表，已略过。</source>
        <translation>%1 file(s) have a &quot;|&quot; or a line break in their name and cannot go into the list; they were left out.</translation>
    </message>
    <message>
        <source>系统提示：文件已不存在，已跳过：</source>
        <translation>Skipped, no longer there: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>松开鼠标，播放这个文件夹里的媒体</source>
        <translation>Release to play the media in this folder</translation>
    </message>
    <message>
        <source>松开鼠标，播放这个文件</source>
        <translation>Release to play this file</translation>
    </message>
    <message>
        <source> ■系统提示：全屏失败，请播放时再全屏！(快捷键F11，双击视频也可).....</source>
        <translation> ■Full screen works only while playing (F11, or double-click the video).....</translation>
    </message>
    <message>
        <source>系统提示 ...</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>下次启动程序时使用所选的语言。
The chosen language applies at the next start.</source>
        <translation>The chosen language applies at the next start.
下次启动程序时使用所选的语言。</translation>
    </message>
    <message>
        <source>值在FORMLOAD设置</source>
        <translation>Set at start-up</translation>
    </message>
    <message>
        <source>您好，运动前先热身防止受伤！</source>
        <translation>Hello! Warm up before you dance, so you don&apos;t get hurt!</translation>
    </message>
    <message>
        <source>系统提示：设置没有保存，无法写入 </source>
        <translation>The settings were not saved; cannot write </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>注意：当前 [ mpv 媒体播放器 ] 的版本号：</source>
        <translation>Note: the version of the [ mpv media player ] here is </translation>
    </message>
    <message>
        <source>
本程序需要 mpv 0.35 或更新的版本才能正常工作，确认后将打开网页。</source>
        <translation>
This program needs mpv 0.35 or newer to work properly. After OK a web page opens.</translation>
    </message>
    <message>
        <source>复读模式可跳到上一段落，否则可将视频向前跳5秒 ...</source>
        <translation>Previous segment in repeat mode, otherwise 5 s back ...</translation>
    </message>
    <message>
        <source>播放中，点击暂停播放 ...</source>
        <translation>Playing; click to pause ...</translation>
    </message>
    <message>
        <source>复读模式下可跳到下一段落，否则可将视频向后跳5秒 ...</source>
        <translation>Next segment in repeat mode, otherwise 5 s forward ...</translation>
    </message>
    <message>
        <source>慢放默认速度50%，可设百份比，各种格式的文件都能慢放。点击设为慢速播放 ...</source>
        <translation>Slow play is 50% unless you set another speed; every format plays slowly. Click for slow play ...</translation>
    </message>
    <message>
        <source>慢放默认速度50%。点击设为正常速度播放 ...</source>
        <translation>Slow play is 50%. Click for normal speed ...</translation>
    </message>
    <message>
        <source>复读就是可以重复播放每个段落之间的视频N次，这个次数可以设置。现在点击启动该模式 ...</source>
        <translation>Repeat plays each segment N times; you can set N. Click to turn repeat on ...</translation>
    </message>
    <message>
        <source>复读就是可以重复播放每个段落之间的视频N次，这个次数可以设置。现在点击关闭该模式 ...</source>
        <translation>Repeat plays each segment N times; you can set N. Click to turn repeat off ...</translation>
    </message>
    <message>
        <source>播放开始后才能全屏，按F11也可，按ESC键退出全屏模式 ...</source>
        <translation>Full screen once playing (or F11); Esc leaves it ...</translation>
    </message>
    <message>
        <source>系统提示：您确定关闭键盘控制模式？</source>
        <translation>Turn keyboard-control mode off?</translation>
    </message>
    <message>
        <source>键盘控制模式已关闭</source>
        <translation>Keyboard-control mode is off</translation>
    </message>
    <message>
        <source>键盘控制模式启动，要保障窗口是激活的，否则就点一下窗口标题栏。</source>
        <translation>Keyboard-control mode is on. Keep this window active; if it is not, click its title bar.</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>播放结束</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>系统提示：这个文件无法播放，可能已损坏或格式不支持：</source>
        <translation>This file cannot be played; it may be damaged or in a format not supported: </translation>
    </message>
    <message>
        <source>系统提示：打开的媒体文件无论什么格式都能慢放。如果不在软件教程文件夹不能添加段落，可以从“文件”=》“把当前视频做成教程”把视频做成教程。您可以把主流媒体格式文件的打开方式指定为本复读机，双击文件即可用本复读机打开。</source>
        <translation>Media of any format plays slowly. Points can be added only to tutorials in the tutorial folder; File =&gt; &quot;Make this video a tutorial&quot; makes one of this video. Make this player the default for common media types, and a double-click opens a file here.</translation>
    </message>
    <message>
        <source>系统提示：各种格式的媒体文件都能慢放 ...</source>
        <translation>Media of any format plays slowly ...</translation>
    </message>
    <message>
        <source>播放文件夹</source>
        <translation>Play a folder</translation>
    </message>
    <message>
        <source>系统提示：文件夹的名字含有换行符，无法存为列表：</source>
        <translation>The folder&apos;s name holds a line break and cannot be kept as a list: </translation>
    </message>
    <message>
        <source>系统提示：已生成列表，您随时可以从“文件”=》“播放媒体列表”里直接播放，再双击右侧列表的文件名可以播放指定的文件，单击选中(按Ctrl再单击可多选)，再从菜单“段落”=》“删除选中项目”里可以删除。列表自动保存，下次启动本复读机时可直接播放此列表。</source>
        <translation>The list is made. Play it any time from File =&gt; &quot;Play media list&quot;; double-click a name in the list on the right to play that file. Click to select (Ctrl+click for more) and delete with List =&gt; &quot;Delete the selected items&quot;. The list is kept, and plays again at the next start.</translation>
    </message>
    <message>
        <source>系统提示：列表里的文件都已不存在，请重新打开文件夹：</source>
        <translation>None of the list&apos;s files is there any more; open the folder again: </translation>
    </message>
    <message>
        <source>播放继续</source>
        <translation>Playing on</translation>
    </message>
    <message>
        <source>播放失败，请先从“文件”=》“视频列表”里选择曲目！</source>
        <translation>Nothing to play: choose a tutorial from File =&gt; &quot;Tutorials&quot; first!</translation>
    </message>
    <message>
        <source>开始播放:</source>
        <translation>Playing: </translation>
    </message>
    <message>
        <source>播放暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>播放已结束或者停止</source>
        <translation>Finished or stopped</translation>
    </message>
    <message>
        <source>已跳后5秒</source>
        <translation>5 s forward</translation>
    </message>
    <message>
        <source>已跳前5秒</source>
        <translation>5 s back</translation>
    </message>
    <message>
        <source>播放速度:</source>
        <translation>Speed: </translation>
    </message>
    <message>
        <source>音量：</source>
        <translation>Volume: </translation>
    </message>
    <message>
        <source>播放速度降为50%</source>
        <translation>Speed down to 50%</translation>
    </message>
    <message>
        <source>播放速度已设为正常速度</source>
        <translation>Normal speed</translation>
    </message>
    <message>
        <source>系统提示：视频文件已不存在：</source>
        <translation>The video file is no longer there: </translation>
    </message>
    <message>
        <source>系统提示：已做成教程“%1”，现在就可以插入段落了。</source>
        <translation>&quot;%1&quot; is a tutorial now; you can insert points.</translation>
    </message>
    <message>
        <source>系统提示：教程文件夹里已经有“%1”了，不会覆盖它。</source>
        <translation>The tutorial folder already holds &quot;%1&quot;; it is not overwritten.</translation>
    </message>
    <message>
        <source>请换一个名字。</source>
        <translation> Please choose another name.</translation>
    </message>
    <message>
        <source>请换一个名字，或者打开已有的教程“%1”。</source>
        <translation> Please choose another name, or open the tutorial &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>系统提示：“%1”不能做文件名，请换一个名字。</source>
        <translation>&quot;%1&quot; cannot be a file name; please choose another.</translation>
    </message>
    <message>
        <source>这里不能建立链接，正在把视频复制到教程文件夹：</source>
        <translation>No link can be made here; copying the video into the tutorial folder: </translation>
    </message>
    <message>
        <source>系统提示：已取消复制，教程文件夹里没有留下任何文件。</source>
        <translation>Copy cancelled; nothing was left in the tutorial folder.</translation>
    </message>
    <message>
        <source>系统提示：视频复制失败，教程文件夹里没有留下任何文件：</source>
        <translation>The copy failed; nothing was left in the tutorial folder: </translation>
    </message>
    <message>
        <source>系统提示：段落文件无法写入，教程没有做成：</source>
        <translation>Cannot write the segment file, so no tutorial was made: </translation>
    </message>
    <message>
        <source>系统提示：练习设置没有保存，无法写入 </source>
        <translation>The practice settings were not saved; cannot write </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>系统提示：段落文件无法读取，本次只播放视频：</source>
        <translation>Cannot read the segment file, so only the video plays: </translation>
    </message>
    <message>
        <source>系统提示：段落文件的编码无法识别，本次只播放视频，不会改写该文件。</source>
        <translation>The segment file&apos;s encoding is unknown, so only the video plays; the file is not changed.</translation>
    </message>
    <message>
        <source>系统提示：段落文件的段落太多（超过 32768 个），本次只播放视频，不会改写该文件。</source>
        <translation>Too many points (over 32768): only the video plays; the file stays as it is.</translation>
    </message>
    <message>
        <source>系统提示：该教程有段落，可按下复读按钮进行学习!</source>
        <translation>This tutorial has segments: press the repeat button to practise!</translation>
    </message>
    <message>
        <source>系统提示：段落文件是 UTF-16 编码，可以照常复读，但本程序不会改写该文件。</source>
        <translation>The segment file is UTF-16: it repeats as usual, but this program never changes it.</translation>
    </message>
    <message>
        <source>系统提示：这个段落文件是 UTF-16 编码，本程序只读取不改写，本次不保存：</source>
        <translation>This segment file is UTF-16, which this program reads but never writes; not saved: </translation>
    </message>
    <message>
        <source>系统提示：这个段落文件没有被读入，为了不破坏它，本次不保存：</source>
        <translation>This segment file was not read, so to keep it whole it is not saved: </translation>
    </message>
    <message>
        <source>系统提示：段落文件保存失败：它已被其他程序改成本程序无法改写的样子，文件保持原样：</source>
        <translation>Not saved: another program changed the segment file into a form this program cannot write; the file is as it was: </translation>
    </message>
    <message>
        <source>段落文件已被其他程序修改，已重新读取</source>
        <translation>Another program changed the segment file; read again</translation>
    </message>
    <message>
        <source>系统提示：要修改的段落已不在段落文件里，本次没有保存。</source>
        <translation>The point to change is no longer in the file; nothing was saved.</translation>
    </message>
    <message>
        <source>系统提示：段落里有 GBK 编码无法保存的字符，本次没有保存，文件保持原样：</source>
        <translation>The points hold characters GBK cannot store; not saved, the file is as it was: </translation>
    </message>
    <message>
        <source>系统提示：原文件无法备份，本次没有保存，文件保持原样：</source>
        <translation>The file could not be backed up; not saved, the file is as it was: </translation>
    </message>
    <message>
        <source>已备份原文件：</source>
        <translation>Backed up the file as </translation>
    </message>
    <message>
        <source>系统提示：段落文件保存失败，文件保持原样：</source>
        <translation>The segment file could not be saved; it is as it was: </translation>
    </message>
    <message>
        <source>系统提示：段落已达到 32768 个的上限，不能再插入。</source>
        <translation>The file holds the most points it can (32768); no more can be inserted.</translation>
    </message>
    <message>
        <source>上一段落</source>
        <translation>Previous segment</translation>
    </message>
    <message>
        <source>下一段落</source>
        <translation>Next segment</translation>
    </message>
    <message>
        <source>从上次的段落继续？(第%1段)</source>
        <translation>Go on from where you left off? (segment %1)</translation>
    </message>
    <message>
        <source>系统提示：您确定要添加段落点？(</source>
        <translation>Add a point here? (</translation>
    </message>
    <message>
        <source>
段落文件里还没有段落，插入会改写整个文件，原文件先备份为 .bak 文件。</source>
        <translation>
The segment file holds no points yet; inserting rewrites the whole file, after a backup as a .bak file.</translation>
    </message>
    <message>
        <source>
段落文件里还没有段落，插入会改写整个文件。</source>
        <translation>
The segment file holds no points yet; inserting rewrites the whole file.</translation>
    </message>
    <message>
        <source>插入了段落时间点(已暂停):</source>
        <translation>Point inserted (paused): </translation>
    </message>
    <message>
        <source>系统提示：您确定要删除选中的项目？(如果是段落，删除成功后播放将停止)</source>
        <translation>Delete the selected items? (For points, playback stops once they are deleted.)</translation>
    </message>
    <message>
        <source>系统提示：未删除任何数据，要删除选定的段落请先在右边段落列表单击想删除的时间点，按住CTRL再点可多选。</source>
        <translation>Nothing was deleted. To delete points, first click them in the list on the right; Ctrl+click selects more.</translation>
    </message>
    <message>
        <source>系统提示：您确定要删除全部的项目？(若删除的是段落，删除成功后播放将停止，请按播放键重新播放)</source>
        <translation>Delete all items? (For points, playback stops once they are deleted; press Play to start again.)</translation>
    </message>
    <message>
        <source>已刷新列表</source>
        <translation>List refreshed</translation>
    </message>
    <message>
        <source>没有可以撤销的段落修改</source>
        <translation>No change of the points to undo</translation>
    </message>
    <message>
        <source>没有可以重做的段落修改</source>
        <translation>No change of the points to redo</translation>
    </message>
    <message>
        <source>系统提示：段落文件已被其他程序修改，为了不覆盖它的修改，本次没有%1：</source>
        <translation>Another program changed the segment file; to keep its change, nothing was %1: </translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>undone</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>redone</translation>
    </message>
    <message>
        <source>已撤销上一次段落修改</source>
        <translation>Last change of the points undone</translation>
    </message>
    <message>
        <source>已重做段落修改</source>
        <translation>Change of the points redone</translation>
    </message>
    <message>
        <source>内存释放程序已在后台执行</source>
        <translation>The memory tidy runs in the background</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled: </translation>
    </message>
    <message>
        <source>系统提示：您确定要重新启动电脑？</source>
        <translation>Restart the computer?</translation>
    </message>
    <message>
        <source>重启电脑</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>您的系统几秒后就要重启了</source>
        <translation>The computer restarts in a few seconds</translation>
    </message>
    <message>
        <source>系统提示：您确定要关闭电脑？</source>
        <translation>Shut the computer down?</translation>
    </message>
    <message>
        <source>关闭电脑</source>
        <translation>shut down</translation>
    </message>
    <message>
        <source>几秒后您的系统就要关闭了</source>
        <translation>The computer shuts down in a few seconds</translation>
    </message>
    <message>
        <source>光驱弹出/恢复</source>
        <translation>Disc tray out/in</translation>
    </message>
    <message>
        <source>如果网上有更新的版本，打开的网页会跳出升级提示，无提示不用升级。</source>
        <translation>If a newer version is out, the web page says so; if it says nothing, you are up to date.</translation>
    </message>
    <message>
        <source>提示：不定期会出新的视频教程，安装方法请参考说明。</source>
        <translation>New video tutorials come out now and then; the guide says how to install them.</translation>
    </message>
    <message>
        <source>无缝复读</source>
        <translation>Seamless repeat</translation>
    </message>
    <message>
        <source>第%1段 → %2秒</source>
        <translation>Segment %1 → %2 s</translation>
    </message>
    <message>
        <source>系统提示：播放已结束或停止，没有插入段落的位置；请先播放教程，到要分段的地方再插入段落。</source>
        <translation>Playback has ended or stopped, so there is no position to insert a point at: play the tutorial, and insert the point where the segment should end.</translation>
    </message>
    <message>
        <source>系统提示：这不是媒体文件，没有打开，正在播放的继续播放：</source>
        <translation>Not a media file, so it was not opened; what plays goes on: </translation>
    </message>
    <message>
        <source>系统提示：这些段落存成 GBK 后，再打开时会被误当作 UTF-8 或 UTF-16 文件，段落会读不出来，本次没有保存，文件保持原样：</source>
        <translation>Saved as GBK, these points would be taken for a UTF-8 or UTF-16 file when opened again and could not be read; not saved, the file is as it was: </translation>
    </message>
    <message>
        <source>系统提示：段落文件正被其他程序不停地改写，为了不覆盖它，本次没有保存，请稍后再试：</source>
        <translation>Another program keeps rewriting the segment file; not saved, so as not to overwrite it. Try again in a moment: </translation>
    </message>
    <message>
        <source>正在等待其他程序写完段落文件……</source>
        <translation>Waiting for another program to finish writing the segment file…</translation>
    </message>
</context>
<context>
    <name>Gamepads</name>
    <message>
        <source>手柄已连接：</source>
        <translation>Gamepad connected: </translation>
    </message>
    <message>
        <source>（gamepad.ini 中无法识别、已忽略：</source>
        <translation> (ignored, not understood in gamepad.ini: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>箭头命令操作说明：BR   为方便使用无线蓝牙手柄或者电脑遥控器进行遥控操作，手柄必须设上下左右箭头键、ESC键、回车键。ESC键退出全屏、删除命令及关闭说明窗口，回车键播放/暂停/确认命令，ALT键可以打开软件菜单，其它任意。输入箭头命令后状态栏有提示，回车确认执行，执行有效/无效的命令后回车键可 暂停/继续 播放。ESC键、退格键、DEL键可关闭本说明窗口。BR</source>
        <translation>Arrow commands:BR   So that a wireless gamepad or a remote can drive the program, it needs the four arrow keys, Esc and Enter. Esc leaves full screen, erases a command and closes this window; Enter plays, pauses and runs a command; Alt opens the menus. While you type arrows the status bar shows the command, and Enter runs it; after a command, Enter pauses and plays again. Esc, Backspace or Del close this window.BR</translation>
    </message>
    <message>
        <source>练习工具（菜单“练习”）：</source>
        <translation>Practice tools (menu &quot;Practice&quot;):</translation>
    </message>
    <message>
        <source>关于本软件：BR您正在使用 KestrumMovrepet v</source>
        <translation>About this program:BRThis is KestrumMovrepet v</translation>
    </message>
    <message>
        <source>BRBRBR    作者制作本软件的目的是方便大家学习动作视频，分小段复读N次，有助于看懂并模仿动作。甚至适合部分商家在店内进行全屏视频播放，支持段落无限复读。值得注意的是，各种格式的媒体都支持慢放，如果要实现自选视频的段落功能，请参考“文件”菜单“如何创建教程”的说明。有意见或者建议请在软件帮助菜单打开留言网页进行留言。本软件原来是为练习跳舞机的朋友设计的，保留了舞字标志。</source>
        <translation>BRBRBR    It is made to help you learn moves from videos: cut into short segments, each one repeated N times, a move is easier to follow and copy. A shop can even play videos full screen with segments repeating endlessly. Media of every format plays slowly; to give your own video segments, see &quot;How to make a tutorial&quot; in the File menu. Ideas and suggestions are welcome on the feedback page, from the Help menu. The program began for dance-machine players and keeps the dance sign in its logo.</translation>
    </message>
    <message>
        <source>关于作者：本软件由 KestrumMovrepet 项目制作。</source>
        <translation>About the author: this program is made by the KestrumMovrepet project.</translation>
    </message>
    <message>
        <source>关于段落的说明：插入的段落其实是个时间点，与前一个时间点形成一个段落。有了段落就能慢镜不错重复播放这些小段，方便我们看懂以及学习街舞舞步。</source>
        <translation>About segments: what you insert is a time point, and the stretch from the point before it to this one is a segment. With segments you can repeat these short pieces, slowly if you like, to follow and learn the steps.</translation>
    </message>
    <message>
        <source>如何自己创建视频曲目：BR    自选的视频想加进复读机教程列表里有段落复读功能，最简单的是播放它时在“文件”菜单选择“把当前视频做成教程”。自己动手也可以，先保障是</source>
        <translation>How to make your own tutorial:BR    To put a video of your own into the tutorial list, with segments to repeat, the simplest way is to play it and choose &quot;Make this video a tutorial&quot; in the File menu. By hand: make sure it is one of </translation>
    </message>
    <message>
        <source>格式之一(其它格式要先转换)，要转换软件就到帮助菜单“检查新教程”，在论坛里找转换器下载贴子。转换质量越高越好，转好复制到本软件程序目录 MV 文件夹，文件名可用中文，不要太复杂，切记尽量别带多余的标点符号以免影响程序识别，然后新建一个相同文件名，txt格式的文本文件；在本程序打开“文件”=&gt;“视频列表”即可见到该视频文件(看不到同名txt文件)，如看不到就检查视频与TXT文件名是否一致。列表双击文件名播放，要加段落，关掉复读，在慢境头状态下播放到喜欢的位置，先暂停然后添加段落，如果不满意就单击选中右表段落，按住CTRL可多选，然后在菜单“段落”里选择编辑或者删除。BR    作者站上会不断推出新的动作教程视频补丁，打开帮助菜单下的“检查新教程”。您也可以推荐好的视频来，请在帮助菜单“意见或建议”打开的留言网页留言给 KestrumMovrepet 项目。</source>
        <translation> (convert other formats first; for a converter, see the forum under &quot;Check for new tutorials&quot; in the Help menu; the better the quality, the better). Copy it into the MV folder in the program folder; keep the name simple, without extra punctuation, so the program can read it. Then make an empty text file of the same name ending .txt. File =&gt; &quot;Tutorials&quot; now lists the video (the .txt file is not shown); if it does not, check that both names match. Double-click a name to play it. To add points, turn repeat off, play slowly up to a place you like, pause, and insert a point. To change one, click it in the list on the right (Ctrl+click for more), then edit or delete it from the List menu.BR    New tutorial videos appear on the site from time to time: choose &quot;Check for new tutorials&quot; in the Help menu. You can recommend good videos too, on the feedback page under &quot;Ideas and suggestions&quot; in the Help menu.</translation>
    </message>
    <message>
        <source>其它按键：</source>
        <translation>Other keys:</translation>
    </message>
    <message>
        <source>键盘控制格式：BR   为方便学习，在保持窗口激活的情况下，键盘上有很多键都能直接控制程序的某些功能，或者用箭头键及回车执行功能操作，ESC关闭本窗口后按←→↑↓←→↑↓回车显示箭头命令说明。键位功能表：(不包括菜单快捷键)BR</source>
        <translation>Keyboard control:BR   While the window is active, many keys work the program directly, and arrow keys followed by Enter run its commands. Close this window with Esc, then press ←→↑↓←→↑↓ Enter for the list of arrow commands. Keys (menu shortcuts not included):BR</translation>
    </message>
    <message>
        <source>常规快捷键位功能表：</source>
        <translation>Shortcut keys:</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>帮助文件</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>使用说明：... ...</source>
        <translation>User guide: ... ...</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>系统提示：无法创建单实例锁文件，本次不检查是否已经打开了另一个播放器：</source>
        <translation>Cannot create the single-instance lock file, so this time nobody checks whether another player is open: </translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>上一段落</source>
        <translation>Previous segment</translation>
    </message>
    <message>
        <source>下一段落</source>
        <translation>Next segment</translation>
    </message>
    <message>
        <source>复读模式</source>
        <translation>Repeat mode</translation>
    </message>
    <message>
        <source>全屏播放</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>上一个文件</source>
        <translation>Previous file</translation>
    </message>
    <message>
        <source>下一个文件</source>
        <translation>Next file</translation>
    </message>
    <message>
        <source>减速播放</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>加减速播</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>50% 慢速</source>
        <translation>50% slow</translation>
    </message>
    <message>
        <source>整理内存</source>
        <translation>Tidy memory</translation>
    </message>
    <message>
        <source>插入段落</source>
        <translation>Insert a point</translation>
    </message>
    <message>
        <source>打开媒体</source>
        <translation>Open media</translation>
    </message>
    <message>
        <source>退出软件</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>教程列表</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>下载教程</source>
        <translation>New tutorials</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>音量增大</source>
        <translation>Volume up</translation>
    </message>
    <message>
        <source>音量减小</source>
        <translation>Volume down</translation>
    </message>
    <message>
        <source>键盘控制模式开/关</source>
        <translation>Keyboard control mode on/off</translation>
    </message>
    <message>
        <source>光驱弹收</source>
        <translation>Disc tray</translation>
    </message>
    <message>
        <source>删除段落</source>
        <translation>Delete points</translation>
    </message>
    <message>
        <source>取消选中</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>暂停播放</source>
        <translation>Pause/play</translation>
    </message>
    <message>
        <source>空格键/回车</source>
        <translation>Space/Enter</translation>
    </message>
    <message>
        <source>暂停/播放</source>
        <translation>Pause/play</translation>
    </message>
    <message>
        <source>后退5秒（键盘控制模式关闭时）</source>
        <translation>5 s back (keyboard control mode off)</translation>
    </message>
    <message>
        <source>前进5秒（键盘控制模式关闭时）</source>
        <translation>5 s forward (keyboard control mode off)</translation>
    </message>
    <message>
        <source>显示时间轴</source>
        <translation>Show the timeline</translation>
    </message>
    <message>
        <source>暂停时后退一帧</source>
        <translation>One frame back (paused)</translation>
    </message>
    <message>
        <source>暂停时前进一帧</source>
        <translation>One frame forward (paused)</translation>
    </message>
    <message>
        <source>选中的段落点提前0.1秒</source>
        <translation>Selected point 0.1 s earlier</translation>
    </message>
    <message>
        <source>选中的段落点推后0.1秒</source>
        <translation>Selected point 0.1 s later</translation>
    </message>
    <message>
        <source>选中的段落点提前一帧</source>
        <translation>Selected point one frame earlier</translation>
    </message>
    <message>
        <source>选中的段落点推后一帧</source>
        <translation>Selected point one frame later</translation>
    </message>
    <message>
        <source>撤销段落的修改</source>
        <translation>Undo a change of the points</translation>
    </message>
    <message>
        <source>重做段落的修改</source>
        <translation>Redo a change of the points</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>系统提示：无法启动 mpv 媒体播放器组件，程序无法运行。</source>
        <translation>The mpv media player cannot start, so the program cannot run.</translation>
    </message>
    <message>
        <source>
mpv 不接受选项 </source>
        <translation>
mpv does not accept the option </translation>
    </message>
    <message>
        <source>，没有它播放器不能安全运行。</source>
        <translation>, and the player cannot run safely without it.</translation>
    </message>
    <message>
        <source>系统提示 ...</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>MediaFormats</name>
    <message>
        <source>%1及%2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>★教程列表★★               Ctrl+F</source>
        <translation>★Tutorials★★                 Ctrl+F</translation>
    </message>
    <message>
        <source>把当前视频做成教程</source>
        <translation>Make this video a tutorial</translation>
    </message>
    <message>
        <source>★检查新教程★</source>
        <translation>★New tutorials★</translation>
    </message>
    <message>
        <source>如何自制教程</source>
        <translation>How to make a tutorial</translation>
    </message>
    <message>
        <source>打开教程文件夹</source>
        <translation>Open the tutorial folder</translation>
    </message>
    <message>
        <source>打开媒体                     Ctrl+O</source>
        <translation>Open media                   Ctrl+O</translation>
    </message>
    <message>
        <source>打开文件夹&#x3000;&#x3000;</source>
        <translation>Open folder&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>播放媒体列表&#x3000;</source>
        <translation>Play media list&#x3000;</translation>
    </message>
    <message>
        <source>退出程序                     Ctrl+Q</source>
        <translation>Quit                         Ctrl+Q</translation>
    </message>
    <message>
        <source>播放控制</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>播放&#x3000;&#x3000;(空格/回车)</source>
        <translation>Play&#x3000;&#x3000;(Space/Enter)</translation>
    </message>
    <message>
        <source>暂停&#x3000;&#x3000;(空格/回车)</source>
        <translation>Pause&#x3000;&#x3000;(Space/Enter)</translation>
    </message>
    <message>
        <source>停止    </source>
        <translation>Stop    </translation>
    </message>
    <message>
        <source>上一段   </source>
        <translation>Previous segment   </translation>
    </message>
    <message>
        <source>下一段   </source>
        <translation>Next segment   </translation>
    </message>
    <message>
        <source>上一曲   </source>
        <translation>Previous file   </translation>
    </message>
    <message>
        <source>下一曲   </source>
        <translation>Next file   </translation>
    </message>
    <message>
        <source>段落复读</source>
        <translation>Repeat segments</translation>
    </message>
    <message>
        <source>键盘控制</source>
        <translation>Keyboard control</translation>
    </message>
    <message>
        <source>全屏播放</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>光驱弹出/关闭</source>
        <translation>Eject/close disc tray</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>音量提高5%  Ctrl+1</source>
        <translation>Volume up 5%  Ctrl+1</translation>
    </message>
    <message>
        <source>音量降低5%  Ctrl+2</source>
        <translation>Volume down 5%  Ctrl+2</translation>
    </message>
    <message>
        <source>最大音量&#x3000;&#x3000;</source>
        <translation>Full volume&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>最小音量&#x3000;&#x3000;</source>
        <translation>Volume off&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>播放速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>加速 3%</source>
        <translation>Faster 3%</translation>
    </message>
    <message>
        <source>减速 3%</source>
        <translation>Slower 3%</translation>
    </message>
    <message>
        <source>慢速 50%</source>
        <translation>Slow 50%</translation>
    </message>
    <message>
        <source>正常速度</source>
        <translation>Normal speed</translation>
    </message>
    <message>
        <source>复读次数</source>
        <translation>Repeat count</translation>
    </message>
    <message>
        <source>每段重复2次</source>
        <translation>Each segment 2 times</translation>
    </message>
    <message>
        <source>每段重复3次</source>
        <translation>Each segment 3 times</translation>
    </message>
    <message>
        <source>每段重复4次</source>
        <translation>Each segment 4 times</translation>
    </message>
    <message>
        <source>每段重复5次</source>
        <translation>Each segment 5 times</translation>
    </message>
    <message>
        <source>每段重复6次</source>
        <translation>Each segment 6 times</translation>
    </message>
    <message>
        <source>每段重复7次</source>
        <translation>Each segment 7 times</translation>
    </message>
    <message>
        <source>每段重复8次</source>
        <translation>Each segment 8 times</translation>
    </message>
    <message>
        <source>每段重复9次</source>
        <translation>Each segment 9 times</translation>
    </message>
    <message>
        <source>每段重复10次</source>
        <translation>Each segment 10 times</translation>
    </message>
    <message>
        <source>每段重复20次</source>
        <translation>Each segment 20 times</translation>
    </message>
    <message>
        <source>每段重复30次</source>
        <translation>Each segment 30 times</translation>
    </message>
    <message>
        <source>每段重复50次</source>
        <translation>Each segment 50 times</translation>
    </message>
    <message>
        <source>每段重复100次</source>
        <translation>Each segment 100 times</translation>
    </message>
    <message>
        <source>每段重复500次</source>
        <translation>Each segment 500 times</translation>
    </message>
    <message>
        <source>每段重复1000次</source>
        <translation>Each segment 1000 times</translation>
    </message>
    <message>
        <source>每段重复无限次</source>
        <translation>Each segment endlessly</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <source>插入新的段落</source>
        <translation>Insert a point</translation>
    </message>
    <message>
        <source>编辑选中段落</source>
        <translation>Edit the selected point</translation>
    </message>
    <message>
        <source>删除选中项目</source>
        <translation>Delete the selected items</translation>
    </message>
    <message>
        <source>取消选中状态</source>
        <translation>Clear the selection</translation>
    </message>
    <message>
        <source>删除全部项目</source>
        <translation>Delete all items</translation>
    </message>
    <message>
        <source>刷新段落列表</source>
        <translation>Refresh the list</translation>
    </message>
    <message>
        <source>段落是什么？#</source>
        <translation>What is a segment?#</translation>
    </message>
    <message>
        <source>窗口状态</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>窗口前置</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>窗口正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>窗口置后</source>
        <translation>Always at the back</translation>
    </message>
    <message>
        <source>窗口最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>窗口最大化&#x3000;&#x3000;</source>
        <translation>Maximise&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>窗口恢复&#x3000;&#x3000;</source>
        <translation>Restore&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>去掉顶图&#x3000;&#x3000;</source>
        <translation>Banner off&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>附加功能</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>高效整理电脑内存</source>
        <translation>Tidy the computer&apos;s memory</translation>
    </message>
    <message>
        <source>清理电脑系统垃圾&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>Clean the system&apos;s junk files&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>极速重启您的电脑&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>Restart the computer&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>极速关闭您的电脑&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>Shut the computer down&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>练习</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>快捷键说明   &#x3000;</source>
        <translation>Keys and arrow commands   &#x3000;</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>关于本软件</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>关于作者</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>检查新版本</source>
        <translation>Check for a new version</translation>
    </message>
    <message>
        <source>检查新教程</source>
        <translation>Check for new tutorials</translation>
    </message>
    <message>
        <source>意见或建议</source>
        <translation>Ideas and suggestions</translation>
    </message>
    <message>
        <source>语言 / Language</source>
        <translation>Language / 语言</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow the system / 跟随系统</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>无缝复读</source>
        <translation>Seamless repeat</translation>
    </message>
</context>
<context>
    <name>Mpris</name>
    <message>
        <source>程序的对话框正在等待回答</source>
        <translation>A dialog of the program is waiting for an answer</translation>
    </message>
    <message>
        <source>请在窗口中打开文件</source>
        <translation>Please open files in the window</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>舞蹈教程复读机</source>
        <translation>Dance tutorial repeater</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>将在 %1 秒后%2（按任意键取消）</source>
        <translation>The computer will %2 in %1 s (press any key to cancel)</translation>
    </message>
    <message>
        <source>系统提示 ...</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>PracticeTools</name>
    <message>
        <source>最后两段</source>
        <translation>last 2 segments</translation>
    </message>
    <message>
        <source>最后三段</source>
        <translation>last 3 segments</translation>
    </message>
    <message>
        <source>最后四段</source>
        <translation>last 4 segments</translation>
    </message>
    <message>
        <source>从第一段起</source>
        <translation>from the first segment</translation>
    </message>
    <message>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>镜像画面</source>
        <translation>Mirror view</translation>
    </message>
    <message>
        <source>复读前倒数</source>
        <translation>Count-in</translation>
    </message>
    <message>
        <source>渐进速度</source>
        <translation>Speed ladder</translation>
    </message>
    <message>
        <source>累加练习</source>
        <translation>Build-up</translation>
    </message>
</context>
<context>
    <name>Remotes</name>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>遥控

翻页笔（演示遥控器），不必打开键盘控制模式：
</source>
        <translation>Remotes

Presentation clicker, with or without keyboard-control mode:
</translation>
    </message>
    <message>
        <source>
手柄：每个按键发出一个键盘按键；方向键、回车和 ESC 在键盘控制模式下输入箭头命令。可在程序目录的 gamepad.ini 里修改，默认：
</source>
        <translation>
Gamepad: each button sends a key; the arrows, Enter and Esc type arrow commands in keyboard-control mode. Change them in gamepad.ini in the program folder; the defaults:
</translation>
    </message>
    <message>
        <source>
媒体键、手机（KDE Connect、GSConnect）和桌面的播放控制，经会话总线上的 </source>
        <translation>
Media keys, a phone (KDE Connect, GSConnect) and the desktop&apos;s player controls, through </translation>
    </message>
    <message>
        <source>BRBR遥控：翻页笔 </source>
        <translation>BRBRRemotes: clicker </translation>
    </message>
    <message>
        <source>；手柄 </source>
        <translation>; gamepad </translation>
    </message>
    <message>
        <source>；媒体键和手机的下一首/上一首在教程里切换段落。</source>
        <translation>; in a tutorial, Next/Previous on media keys and phones step between segments.</translation>
    </message>
    <message>
        <source>（MPRIS 2）：
  下一首/上一首：教程里是下一段落/上一段落，文件夹列表里是下一个/上一个文件，其它时候跳后/跳前 5 秒
  播放、暂停、停止、跳转、速度、音量，循环是复读模式
</source>
        <translation> on the session bus (MPRIS 2):
  Next/Previous: the next/previous segment in a tutorial, the next/previous file in a folder list, otherwise 5 s forward/back
  Play, pause, stop, seek, speed, volume; the loop is the repeat mode
</translation>
    </message>
</context>
<context>
    <name>RepeatCount</name>
    <message>
        <source>合%1</source>
        <translation>Join %1</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>正在播放视频</source>
        <translation>Playing a video</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>温馨提示：运动前要热身提高肌肉温度，否则扭伤的机率会升高。</source>
        <translation>Tip: warm up before you move; cold muscles sprain more easily.</translation>
    </message>
    <message>
        <source>跳错了不要紧，音乐不会告状。</source>
        <translation>A wrong step is fine; the music won&apos;t tell.</translation>
    </message>
    <message>
        <source>镜子里那位跳得不错，记得给他鼓鼓掌。</source>
        <translation>The one in the mirror dances well. Give them a hand.</translation>
    </message>
    <message>
        <source>慢慢来，蜗牛也爬上了金字塔。</source>
        <translation>Take it slow: snails climb pyramids too.</translation>
    </message>
    <message>
        <source>今天的笨拙，是明天的基本功。</source>
        <translation>Today&apos;s clumsy steps are tomorrow&apos;s basics.</translation>
    </message>
    <message>
        <source>先学会走再学会飞，先学会数拍子再学会帅。</source>
        <translation>Walk before you fly; count the beat before you look cool.</translation>
    </message>
    <message>
        <source>腿抬不高没关系，心气先抬高。</source>
        <translation>Legs won&apos;t go high yet? Lift your spirits first.</translation>
    </message>
    <message>
        <source>重复不丢人，丢人的是只看不练。</source>
        <translation>Repeating is no shame; only watching is.</translation>
    </message>
    <message>
        <source>一、二、三、四……数错了？再来一遍！</source>
        <translation>One, two, three, four... lost count? Once more!</translation>
    </message>
    <message>
        <source>节奏感是练出来的，不是天上掉下来的。</source>
        <translation>Rhythm is practised, not given.</translation>
    </message>
    <message>
        <source>同手同脚也是一种风格，只是还不流行。</source>
        <translation>Same arm, same leg? A style that&apos;s not in fashion yet.</translation>
    </message>
    <message>
        <source>出汗是身体在给你点赞。</source>
        <translation>Sweat is your body giving you a thumbs-up.</translation>
    </message>
    <message>
        <source>耐心是最好的舞伴，从不踩你的脚。</source>
        <translation>Patience is the best partner: it never steps on your toes.</translation>
    </message>
    <message>
        <source>看十遍不如跟着跳一遍。</source>
        <translation>Dancing along once beats watching ten times.</translation>
    </message>
    <message>
        <source>每天进步一点点，一年后吓自己一跳。</source>
        <translation>A little better each day, and in a year you&apos;ll surprise yourself.</translation>
    </message>
    <message>
        <source>跳累了喝口水，高手也要补水。</source>
        <translation>Tired? Have some water. Even the best need it.</translation>
    </message>
    <message>
        <source>动作卡住了？把它切成小段，一段一段啃。</source>
        <translation>Stuck on a move? Cut it into pieces and take them one by one.</translation>
    </message>
    <message>
        <source>别跟昨天的别人比，跟昨天的自己比。</source>
        <translation>Don&apos;t compare yourself with others, only with yesterday&apos;s you.</translation>
    </message>
    <message>
        <source>练舞的人不会老，只会越来越有型。</source>
        <translation>Dancers don&apos;t get old, they get stylish.</translation>
    </message>
    <message>
        <source>今天没跳好？明天的你会感谢今天没放弃的你。</source>
        <translation>A bad day? Tomorrow&apos;s you will thank you for not giving up.</translation>
    </message>
    <message>
        <source>音乐一响，烦恼靠边站。</source>
        <translation>When the music starts, worries step aside.</translation>
    </message>
    <message>
        <source>再难的动作，也怕笨功夫。</source>
        <translation>No move is too hard for plain hard work.</translation>
    </message>
    <message>
        <source>慢速练准，快速才稳。</source>
        <translation>Get it right slowly, and fast will hold.</translation>
    </message>
    <message>
        <source>笑着练，动作都会变得好看。</source>
        <translation>Smile while you practise; every move looks better.</translation>
    </message>
    <message>
        <source>邻居敲门了？说明你的脚步很有力量。</source>
        <translation>The neighbours knocked? Your steps have power.</translation>
    </message>
    <message>
        <source>学不会的不是动作，是还没练够的次数。</source>
        <translation>It&apos;s not the move you can&apos;t learn, it&apos;s the repeats you haven&apos;t done yet.</translation>
    </message>
    <message>
        <source>摔倒了就当是地板舞的入门课。</source>
        <translation>Fell over? Call it your first floor-work lesson.</translation>
    </message>
    <message>
        <source>肌肉会记住你流过的每一滴汗。</source>
        <translation>Your muscles remember every drop of sweat.</translation>
    </message>
    <message>
        <source>跳舞没有观众也没关系，你就是第一排。</source>
        <translation>No audience? You&apos;re in the front row.</translation>
    </message>
    <message>
        <source>别着急，老师当年也是从左右不分开始的。</source>
        <translation>Relax: your teacher once mixed up left and right too.</translation>
    </message>
    <message>
        <source>今天跳一遍，明天跳十遍，后天就成了习惯。</source>
        <translation>Once today, ten times tomorrow, a habit the day after.</translation>
    </message>
    <message>
        <source>身体僵硬？多拉伸，它会慢慢听话的。</source>
        <translation>Stiff? Stretch more; your body will come round.</translation>
    </message>
    <message>
        <source>跟不上节拍时，先跟上呼吸。</source>
        <translation>Can&apos;t keep up with the beat? Keep up with your breath first.</translation>
    </message>
    <message>
        <source>认真模仿的人，迟早会有自己的风格。</source>
        <translation>Copy closely, and sooner or later you&apos;ll find your own style.</translation>
    </message>
    <message>
        <source>累了就歇一歇，坚持不等于硬撑。</source>
        <translation>Rest when you&apos;re tired; sticking with it isn&apos;t forcing it.</translation>
    </message>
    <message>
        <source>舞跳得好不好，先看笑得好不好。</source>
        <translation>A good dance starts with a good smile.</translation>
    </message>
    <message>
        <source>把难点多循环几遍，它就不难了。</source>
        <translation>Loop the hard part a few more times, and it stops being hard.</translation>
    </message>
    <message>
        <source>转圈转晕了？地球天天转，也没见它抱怨。</source>
        <translation>Dizzy from spinning? The Earth spins all day and never complains.</translation>
    </message>
    <message>
        <source>现在的你，比刚打开这个程序时更厉害了。</source>
        <translation>You&apos;re better now than when you opened this program.</translation>
    </message>
    <message>
        <source>温馨提示：学会调整呼吸有助于您的运动，均匀而平缓。不可憋气。</source>
        <translation>Tip: breathe evenly and calmly while you move. Don&apos;t hold your breath.</translation>
    </message>
    <message>
        <source>温馨提示：您转圈后会站不稳吗？您该练习平衡了，多练单脚站立。</source>
        <translation>Tip: wobbly after a spin? Train your balance: stand on one foot.</translation>
    </message>
    <message>
        <source>学舞像煮汤，火候到了自然香。</source>
        <translation>Learning to dance is like making soup: give it time.</translation>
    </message>
    <message>
        <source>别怕别人看，他们只是羡慕你敢跳。</source>
        <translation>Don&apos;t mind the onlookers; they wish they dared.</translation>
    </message>
    <message>
        <source>温馨提示：一个动作是如何出神入化的？把它做一千遍，一万遍！</source>
        <translation>Tip: how does a move become perfect? Do it a thousand, ten thousand times!</translation>
    </message>
    <message>
        <source>温馨提示：您越是进步快，水平越是高，越是多瓶颈，克服难度越是大，永远如此！</source>
        <translation>Tip: the faster you improve, the harder the next plateau. It&apos;s always so!</translation>
    </message>
    <message>
        <source>温馨提示：即使水平很高，保持一颗新手的心有助于您的提高，保持动力。</source>
        <translation>Tip: however good you get, a beginner&apos;s mind keeps you learning.</translation>
    </message>
    <message>
        <source>没有天生的舞者，只有不停练的普通人。</source>
        <translation>No one is born a dancer; there are only people who keep practising.</translation>
    </message>
    <message>
        <source>温馨提示：学习的最佳途径就是模仿，只有通过模仿，才有机会青出于蓝而胜于蓝。</source>
        <translation>Tip: the best way to learn is to copy; that is how students outgrow their teachers.</translation>
    </message>
    <message>
        <source>温馨提示：当您非常不想练，实际正是最需要练的时候。忘记惰性，逆而坚持，你会得到不俗的进步！</source>
        <translation>Tip: when you least want to practise is when you need it most. Push through, and you&apos;ll see real progress!</translation>
    </message>
    <message>
        <source>拍子数对了，动作就对了一半。</source>
        <translation>Count the beat right, and the move is half right.</translation>
    </message>
    <message>
        <source>休息也是训练的一部分，不必内疚。</source>
        <translation>Rest is part of training; no need to feel guilty.</translation>
    </message>
    <message>
        <source>一个动作练到不用想，才算真正学会。</source>
        <translation>A move is learnt when you no longer have to think about it.</translation>
    </message>
    <message>
        <source>沙发很软，但舞池更有意思。</source>
        <translation>The sofa is soft, but the dance floor is more fun.</translation>
    </message>
    <message>
        <source>温馨提示：在视频网站（比如优酷）看过的视频，其实已作为FLV文件下载到浏览器的缓存文件夹里，找出来用转换软件转成任意格式，就能拿来模仿练习。</source>
        <translation>Tip: a video you watched on a video site may still be in your browser&apos;s cache; converted to a common format, it can become a tutorial.</translation>
    </message>
    <message>
        <source>今天多练五分钟，明天少愁五分钟。</source>
        <translation>Five more minutes today, five fewer worries tomorrow.</translation>
    </message>
    <message>
        <source>温馨提示：多赞美别人是一种美德。</source>
        <translation>Tip: praising others is a virtue.</translation>
    </message>
    <message>
        <source>汗水不会骗人，镜子也不会。</source>
        <translation>Sweat doesn&apos;t lie, and neither does the mirror.</translation>
    </message>
    <message>
        <source>学跳舞最大的秘诀：再来一遍。</source>
        <translation>The big secret of learning to dance: once more.</translation>
    </message>
    <message>
        <source>跳完记得拉伸，明天的腿会谢谢你。</source>
        <translation>Stretch after dancing; your legs will thank you tomorrow.</translation>
    </message>
</context>
<context>
    <name>TutorialLibrary</name>
    <message>
        <source>说明：双击打开...</source>
        <translation>Double-click to open...</translation>
    </message>
    <message>
        <source> 教程视频列表 </source>
        <translation> Tutorial videos </translation>
    </message>
    <message>
        <source>系统提示 ...</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>系统提示：视频文件已不存在：</source>
        <translation>The video file is no longer there: </translation>
    </message>
    <message>
        <source>系统提示：如果打开不支持段落慢放的媒体，请在“文件”菜单选择“打开媒体”，教程列表只支持</source>
        <translation>To open media that is not a tutorial, choose &quot;Open media&quot; in the File menu. The tutorial list takes only </translation>
    </message>
    <message>
        <source>格式的文件，必须存在同名的txt文本文件；检查一下文件夹：</source>
        <translation> files, each with a .txt file of the same name. Check the folder: </translation>
    </message>
</context>
<context>
    <name>ValueEditor</name>
    <message>
        <source>编辑数据...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>时间点：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>(秒)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>出现错误 ...</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>系统提示：只能输入数字和小数点！</source>
        <translation>Only digits and a decimal point, please!</translation>
    </message>
</context>
</TS>
