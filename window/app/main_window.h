#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "app/full_screen_support.h"
#include "app/practice_ini.h"
#include "app/ui_language.h"
#include "app/window_layout.h"
#include "playback/play_loop.h"
#include "playback/segment_bar_geometry.h"
#include "playback/video_overlay.h"
#include "practice/practice_tools.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_history.h"
#include "segments/annotation_reading.h"
#include "segments/repeat_plan.h"
#include "segments/settled_reading.h"
#include "segments/tutorial_records.h"

class ClickLabel;
struct CommandRow;
struct RemoteState;
class DesktopShell;
class MediaPlayer;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class UserDialogs;
struct LayoutPass;
struct SettingsState;
enum class ToolWindow;

// The main window: it owns the program's shared state, its controls and every command. The
// command bodies live in this layer's folder of their subsystem, in the files named
// form1_*.cpp; the pure rules they use sit in the folder of the same name under rules/. Each
// section below names its file, within window/.
// The members keep the short names of the window design; a cryptic one says what it is. A
// command is named after its menu item or control with "_Click", a timer's handler after its
// timer with "_Timer", so the item's comment below says what the command does.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // Construction, controls and timers: app/form1_main_window.cpp.
    Form1(MediaPlayer& mediaPlayer, UserDialogs& userDialogs, DesktopShell& desktopShell,
          const QString& directory, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up after the single-instance check: everything up to the first show
    // (app/form1_startup.cpp).
    void startUp(const QString& commandLineText, int screenTwips);

    QString panelText(const QString& key) const;  // messages/form1_status_bar.cpp
    // What is drawn over the video now: in full screen, the counter and the latest message
    // (app/form1_full_screen.cpp).
    VideoOverlay videoOverlay() const;

    // Shared variables, which the commands of every subsystem read and set. The current
    // segment, allnowline, NowLine1 and NowLine2, follows the repeat engine below: only the
    // segment's moves set it.
    QString SoftVer1;          // program version, "1.71"
    bool replaymode = false;   // repeat mode is on
    int replaynumber = 0;      // plays of each segment in repeat mode; kEndlessRepeatCount: endless
    int replayok = 0;          // which play of the current segment runs, from 1
    QString keyorder;          // the arrows typed so far in keyboard-control mode
    QString keyorderlist;      // the arrow commands as "name:arrows" joined by "|"
    int guangaoCount = 0;      // counter sent with the stopped-screen page
    QString guangaoWord;       // text added to the stopped-screen page's address
    QString nowPlayfile2;      // the media Stop replaced with the stopped-screen page
    QString CanOpenExt;        // file patterns the folder scan takes
    bool OpenFullScr = false;  // the learner asked for full screen
    int allcline = 0;          // records of the open tutorial less one; -1 for none
    int nowPage1InAll = 0;     // record shown in the list's first row
    QString nowPlayNow;        // the lit point; after its "/", the current segment end's seconds
    bool userRM = false;       // repeat mode as the learner last chose it
    int volum = 0;             // volume 0-100 as the player read it back
    int timer1number = 0;      // ms since a picture button was pressed
    bool isplaying = false;    // a media was started and not stopped; paused counts
    QString allfilelist;       // the folder play list's file names, each after a "|"
    QString openfoldpath;      // the folder play list's folder, ending in "/"
    QString nowplayfile;       // path of the media to play, or playing
    bool pressctrl = false;    // Ctrl is held, as this window saw it
    double SongLen = 0;        // media length in seconds; 0 until the player knows it
    double SongDo = 0;         // playing position in seconds
    QString sl2;               // the length as shown
    QString sd2;               // the position as shown
    int PartPage = 0;          // page of the list shown, from 1
    int NowLine = 0;           // row of the current segment's end on the page shown
    double playspeed = 0;      // playback rate, 1.0 normal
    bool ismv = false;         // the media is a tutorial with its annotation file

    // The records of the open tutorial, each followed by CR LF. Only setNowtxt changes them, so
    // the parsed records beside them always agree.
    const QString& nowtxt() const { return nowRecords.text(); }
    void setNowtxt(const QString& text) { nowRecords.setText(text); }
    // The seconds of record `index`, as the tutorial's segments read it
    // (segments/tutorial_segments.h; the body in segments/form1_annotation_file.cpp).
    double recordValue(int index) const;

    // The stopped screen is the site's page, loaded into the player. While the build names no
    // real site, the logo over the black video area stands in for the page and nothing is
    // fetched; a click on it still opens the click-through page.
    bool siteStoppedScreen = false;

    // Whether full screen is the window manager's to make, or the program's own.
    const FullScreenSupport* fullScreenSupport = &displayFullScreenSupport();

    // How the open tutorial's annotation file is encoded, and whether it may be rewritten.
    AnnotationEncoding nowtxtEncoding = AnnotationEncoding::Gbk;
    bool nowtxtWritable = false;
    // The file as it was last read or written, and whether it holds lines the next rewrite
    // drops, so that it is backed up first.
    FileStamp nowtxtStamp;
    bool nowtxtBackupDue = false;
    // How long a write waits for another program to finish writing the file it changed, and
    // the clock and the sleep it waits by; tests set their own.
    SettleTimes annotationSettling;
    std::function<std::chrono::milliseconds()> settleClock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
    std::function<void(std::chrono::milliseconds)> settleSleep =
        [](std::chrono::milliseconds span) { std::this_thread::sleep_for(span); };

    // Controls, made in app/form1_main_window.cpp.
    QWidget* client = nullptr;
    // The banner, tiled to the right for wide windows.
    ClickLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QWidget* WindowsMediaPlayer1 = nullptr;         // the video area
    ClickLabel* Pic1 = nullptr;                     // the logo over the video area
    ClickLabel* Label5 = nullptr;                   // the repetition counter
    ClickLabel* Label3 = nullptr;                   // the list's page-up arrow
    std::array<ClickLabel*, kListRows> leftlist{};  // the list rows
    ClickLabel* Label2 = nullptr;                   // the list's page-down arrow
    ClickLabel* Label4 = nullptr;                   // black filler under the list
    ClickLabel* Label1 = nullptr;                   // the tip line
    // Picture buttons, each over its alternate: P1/P12 previous, P2/P22 play/pause, P3/P32
    // stop, P4/P42 next, P5/P52 slow/normal speed, P7/P72 full screen; P6 switches repeat on,
    // P62 switches it off, and so does P622, shown while the counter is.
    ClickLabel *P1 = nullptr, *P12 = nullptr, *P2 = nullptr, *P22 = nullptr, *P3 = nullptr,
               *P32 = nullptr, *P4 = nullptr, *P42 = nullptr, *P5 = nullptr, *P52 = nullptr,
               *P6 = nullptr, *P62 = nullptr, *P622 = nullptr, *P7 = nullptr, *P72 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    QTimer* Timer1 = nullptr;        // ends a picture button's pressed look
    QTimer* Timer2 = nullptr;        // rotates the tip line
    QTimer* Timer3 = nullptr;        // the repeat engine's tick while a tutorial plays
    QTimer* Timer4 = nullptr;        // puts the message panel's idle text back
    QTimer* Timer5 = nullptr;        // hides the repetition counter
    QTimer* Timer6 = nullptr;        // the position display of other media
    QTimer* echoTimer = nullptr;     // ends the message echo over a full-screen video
    QTimer* countInTimer = nullptr;  // moves the count-in's countdown on

    // Menus and their items, built in app/form1_menu_bar.cpp from the menu layout
    // (rules/app/menu_layout.h) and the command table (rules/input/command_table.h).
    QMenu* filem = nullptr;           // 文件: file
    QMenu* controln = nullptr;        // 播放控制: playback
    QMenu* asgdfgsd = nullptr;        // 列表: the segment list
    QMenu* fhsdfsd = nullptr;         // 窗口状态: the window
    QMenu* addtools = nullptr;        // 附加功能: system tools
    QMenu* practicem = nullptr;       // 练习: the practice tools
    QMenu* helpm = nullptr;           // 帮助: help
    QMenu* setval100 = nullptr;       // 音量设置: volume
    QMenu* speednum = nullptr;        // 播放速度: speed
    QMenu* replaysetnum = nullptr;    // 复读次数: repeat count
    QMenu* languagem = nullptr;       // 语言 / Language
    QAction* alllist = nullptr;       // the tutorial library
    QAction* maketutorial = nullptr;  // make the video that plays a tutorial
    QAction* dghdffsadsf = nullptr;   // new tutorials on the web site
    QAction* sgdgdfsasdf = nullptr;   // how to make a tutorial
    QAction* sdsafsdf = nullptr;      // open the tutorial folder
    QAction* openfile1 = nullptr;     // open media
    QAction* openfold = nullptr;      // open a folder
    QAction* gsdgosdfadg = nullptr;   // play the folder play list
    QAction* exitm = nullptr;         // exit
    QAction* playnum = nullptr;
    QAction* pausenum = nullptr;
    QAction* stopnum = nullptr;
    QAction* beforemov = nullptr;     // previous segment
    QAction* nextmov = nullptr;       // next segment
    QAction* backsong = nullptr;      // previous file
    QAction* nextsong = nullptr;      // next file
    QAction* partreplay = nullptr;    // repeat mode
    QAction* keyboardused = nullptr;  // keyboard-control mode
    QAction* fullscr = nullptr;
    QAction* fgsdfaf = nullptr;      // open or close the disc tray
    QAction* valadd = nullptr;       // volume up 5 %
    QAction* valjjj = nullptr;       // volume down 5 %
    QAction* val100 = nullptr;       // loudest
    QAction* val000 = nullptr;       // quietest
    QAction* addspeednum = nullptr;  // 3 % faster
    QAction* lownum = nullptr;       // 3 % slower
    QAction* lowspeed40 = nullptr;   // slow motion, 50 %
    QAction* goodspeed = nullptr;    // normal speed
    // The repeat counts 2 ... 1000 and endless; each item carries its count.
    QAction *re2 = nullptr, *re3 = nullptr, *re4 = nullptr, *re5 = nullptr, *re6 = nullptr,
            *re7 = nullptr, *re8 = nullptr, *re9 = nullptr, *re10 = nullptr, *re20 = nullptr,
            *re30 = nullptr, *re50 = nullptr, *re100 = nullptr, *re500 = nullptr, *re1000 = nullptr,
            *re10w = nullptr;
    QAction* addpart = nullptr;         // insert a segment point
    QAction* editpart = nullptr;        // edit the selected point
    QAction* delpart = nullptr;         // delete the selected rows
    QAction* fhfdhghjhfds = nullptr;    // select nothing
    QAction* alldelpart = nullptr;      // delete every row
    QAction* fjdfsaf = nullptr;         // redraw the list
    QAction* whatispart = nullptr;      // what a segment is
    QAction* win111 = nullptr;          // always on top
    QAction* win222 = nullptr;          // normal stacking
    QAction* win333 = nullptr;          // always at the bottom
    QAction* sfdasgf = nullptr;         // minimise
    QAction* dgsdgkk = nullptr;         // maximise
    QAction* fdgdfsdasa = nullptr;      // restore
    QAction* jjmode = nullptr;          // banner off and on
    QAction* sdfasdffs = nullptr;       // memory tidy
    QAction* sxsdfsd = nullptr;         // junk cleaning
    QAction* efgdssd = nullptr;         // restart the computer
    QAction* sdfsdfsf = nullptr;        // shut the computer down
    QAction* mirrorview = nullptr;      // the mirror view
    QAction* countin = nullptr;         // the count-in before each repeat
    QAction* speedladder = nullptr;     // the speed ladder
    QAction* buildup = nullptr;         // build-up practice
    QAction* seamlessrepeat = nullptr;  // the seamless jump back of a repeat
    QAction* qreadme = nullptr;         // arrow-command help
    QAction* readmetxt = nullptr;       // the user guide on the web site
    QAction* forsoftn = nullptr;        // about the program
    QAction* forzorvat = nullptr;       // about the author
    QAction* checknew = nullptr;        // a newer version on the web site
    QAction* dghdffsadsf2 = nullptr;    // new tutorials on the web site
    QAction* hfdgasdf = nullptr;        // the feedback page
    QAction* langsystem = nullptr;      // the language of the system
    QAction* langzh = nullptr;          // Chinese
    QAction* langen = nullptr;          // English

    // The clock the tip rotation reads; tests set their own.
    std::function<QTime()> currentTime = [] { return QTime::currentTime(); };
    // Seconds on a clock that never jumps, for the count-in; tests set their own.
    std::function<double()> monotonicSeconds = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };

    // Play, pause and stop: playback/form1_play_control.cpp.
    void playnum_Click();
    void pausenum_Click();
    void P3_Click();
    void P3_2();  // the stopped state, without the stopped-screen page

    // Window stacking: app/form1_window_placement.cpp.
    void win111_Click();
    void win222_Click();
    void win333_Click();
    // Shows the window in front, as it was before it was minimised.
    void bringToFront();

    void exitm_Click();  // app/form1_startup.cpp
    // The session ends, or a signal asks the program to end: the close runs as ever, but asks
    // nothing and shows no message, since nobody may be there to answer (app/form1_startup.cpp).
    void closeUnattended();
    // The session manager asks for everything to be saved; the program may go on running.
    void saveUnattended();

    // Web pages: web_tools/form1_web_pages.cpp.
    void checknew_Click();
    void dghdffsadsf_Click();
    void hfdgasdf_Click();
    void readmetxt_Click();
    void sdsafsdf_Click();
    // A click on the video area or on the logo Pic1.
    void WindowsMediaPlayer1_Click();
    // Points the player at the stopped-screen page, or lets the logo stand in for it.
    void loadStoppedScreen();
    // The player's address as the commands read it: the stopped-screen page while the logo
    // stands in for it.
    QString playerAddress() const;
    void setPlayerUrl(const QString& address);

    // System tools: web_tools/form1_system_tools.cpp.
    void sdfasdffs_Click();
    void sxsdfsd_Click();
    void efgdssd_Click();
    void sdfsdfsf_Click();
    void fgsdfaf_Click();
    // Starts a tool file of the program directory, if it is there and executable.
    void startTool(const QString& fileName, ToolWindow window);
    // Restart and shut-down: asks, counts down, writes the settings, says so, starts the tool.
    void confirmThenLeave(const QString& question, const QString& action, const QString& message,
                          const QString& fileName);
    // One second of the countdown before a restart or shut-down; tests shorten it.
    std::chrono::milliseconds countdownStep{1000};

    // Picture buttons: app/form1_toolbar.cpp.
    void P32_Click();
    void P7_Click();
    void Timer1_Timer();

    // Annotation file of the open tutorial: segments/form1_annotation_file.cpp. A writer
    // applies its change to the records the file holds (read again if an outside program
    // changed it) and writes the result; the change gives nullopt when it no longer applies.
    // Returns the records written, or nullopt, with the learner told why, when the file was
    // left as it was.
    using RecordsChange = std::function<std::optional<QString>(const QString& records)>;
    std::optional<QString> rewriteAnnotation(const RecordsChange& change);
    bool Savenowtxt();                // writes nowtxt back
    void AddPart2txt(double& Ptime);  // inserts a point at SongDo, none for a Ptime of 0 or less

    // Segment list: segments/form1_segment_list.cpp.
    void FlashRL();  // draws the page shown
    void clearRL();  // blanks the list
    void Label2_Click();
    void Label3_Click();
    void leftlist_Click(int row);
    void fhfdhghjhfds_Click();
    void fjdfsaf_Click();

    // Segment editing: segments/form1_segment_editing.cpp.
    void addpart_Click();
    void editpart_Click();
    void delpart_Click();
    void alldelpart_Click();

    // Segment navigation: segments/form1_navigation.cpp.
    void P1_Click();
    void P4_Click();
    void leftlist_DblClick(int row);

    // Repeat engine: segments/form1_repeat_engine.cpp.
    void Timer3_Timer();
    void P6_Click();
    void P62_Click();
    void partreplay_Click();
    // The sixteen repeat-count items re2 ... re10w share this body.
    void re_Click(int count);
    void Timer5_Timer();

    // Full screen: app/form1_full_screen.cpp.
    void fullscr_Click();
    void echoTimer_Timer();

    // End of media and position display: playback/form1_end_of_media.cpp.
    void PlayStateChange(int NewState);
    void Timer6_Timer();
    void WindowsMediaPlayer1_LoadFailed(const QString& address);

    // Media sources: playback/form1_media_sources.cpp.
    void openfile1_Click();
    void openfold_Click();
    // What open media and open folder do with the file or folder chosen; a drop does the same.
    void openMediaFile(const QString& path);
    // A file handed over by a second start: played as open media plays it, with the window
    // brought to the front; "" only brings the window to the front.
    void openHandedOver(const QString& path);
    void openFolder(const QString& path);
    void gsdgosdfadg_Click();
    void backsong_Click();
    void nextsong_Click();
    bool folderListActive() const
    {
        return allfilelist.contains('|') && !openfoldpath.isEmpty() && !ismv;
    }
    // Starts an entry of the folder play list afresh.
    void startFolderEntry(const QString& entry);
    void startListedFile();

    // Tutorial library: playback/form1_tutorial_library.cpp.
    void alllist_Click();
    // Starts the video chosen in the library; false, with the learner told why, when it has
    // no annotation file or is gone.
    bool startLibraryTutorial(const QString& fileName);

    // Practice tools: practice/form1_practice.cpp. The mirror view, a count-in before each
    // repeat, a speed ladder across the plays and build-up practice, set in the 练习 menu.
    PracticeChoices practice;
    // What practice.ini holds; the practice tools keep their choices and the mirrored videos
    // in it, other parts may keep their own groups there.
    PracticeIni practiceIni;
    // 0 while the current segment plays on its own; from 1, the play of the joined stretch
    // ending with it (build-up practice).
    int joinedPlay = 0;
    // Each repeat's jump back is seamless (its passes on one timeline); off, mpv jumps back.
    bool seamlessRepeat = true;
    void mirrorview_Click();
    void countin_Click();
    void speedladder_Click();
    void buildup_Click();
    void seamlessrepeat_Click();
    void countInTimer_Timer();
    bool countInRunning() const { return countInLength > 0; }
    // Ends a running count-in; with `resume`, playback goes on from the pass's first frame.
    void endCountIn(bool resume);
    // A speed the learner sets wins over the ladder, which goes off; the message says so.
    void learnerTakesSpeed();
    // The speed commands' messages; after the ladder gave way to one, they say so too.
    void showSpeedMessage(const QString& text);
    // The speed the player plays at: the ladder's step while it runs, else the learner's own.
    double playedRate() const;

    // Making a tutorial: playback/form1_tutorial_making.cpp. The ordinary video that plays
    // outside the tutorial folder goes into it as a link, or as a copy where links cannot be
    // made, with an empty annotation file, and plays on as a tutorial where it was.
    void maketutorial_Click();
    bool canMakeTutorial() const;
    // How a link to the video is made in the tutorial folder; false where the file system has
    // none. Tests make it fail.
    std::function<bool(const QString& video, const QString& link)> makeLink;

    // Speed and volume: playback/form1_speed_volume.cpp.
    void addspeednum_Click();
    void lownum_Click();
    void lowspeed40_Click();
    void goodspeed_Click();
    void valadd_Click();
    void valjjj_Click();
    void val100_Click();
    void val000_Click();
    // The speed and volume messages of the commands above.
    void showSpeed();
    void showVolume();

    // Layout, the banner and the window's size: app/form1_layout_pass.cpp.
    void jjmode_Click();
    void fdgdfsdasa_Click();
    void dgsdgkk_Click();
    void sfdasgf_Click();

    // The segment bar over the video: playback/form1_segment_bar.cpp. It shows for `holdMs`, then
    // fades; a mouse move over the video shows it for 2 s, the key T for 3 s.
    void showSegmentBar(int holdMs);
    void segmentBarTimer_Timer();
    // What the repeat plays now, marked on the segment bar; nothing outside repeat mode.
    std::optional<TimeSpan> repeatStretch() const;
    QTimer* segmentBarTimer = nullptr;
    // The clock the segment bar fades by, in milliseconds; tests set their own.
    std::function<std::int64_t()> steadyMs;

    // Seeking and frame steps: playback/form1_seeking.cpp.
    // Goes to `seconds`, from a click on the segment bar, the end of a drag along it, the arrows
    // or a remote: in a tutorial the segment that holds that time becomes current.
    void seekTo(double seconds);
    // One frame forward or back, while paused.
    void stepFrame(bool forward);
    // 5 s forward or back from where playback is, back to 0:00 at most; nothing when it
    // would reach the end.
    void jumpFiveSeconds(bool forward);

    // Moving points by hand: segments/form1_point_moves.cpp.
    // Record `index` moves to `seconds`, rewritten as the value editor rewrites it; the
    // segment it ends becomes current, shown at its new end.
    void moveRecord(int index, double seconds);
    // The point of the one selected row moves by so many seconds, or video frames.
    void nudgeSelected(double seconds);
    void nudgeSelectedFrames(int frames);

    // Undo and redo of the annotation file: segments/form1_undo.cpp. Takes back the last
    // change of the file, or makes again the last one taken back.
    void undoChange();
    void redoChange();

    // Where the learner left a tutorial: segments/form1_resume.cpp. Offers to go on from the
    // segment where the learner left this tutorial last time, and leaves it paused there.
    void offerToResume();

    // Keyboard and arrow commands: input/form1_key_handler.cpp. The handlers take the key
    // codes of key_codes.h and find the commands they run in command_table.h.
    void Form1_KeyDown(int KeyCode);
    void Form1_KeyUp(int KeyCode);
    void keyboardused_Click();
    // Play while the play picture P2 shows, else pause.
    void playOrPause();
    // Space, and Enter with no arrows typed: a running count-in ends at once, otherwise play
    // or pause.
    void playPauseKey();

    // Remotes: remote/form1_remotes.cpp. What the media-player bus asks of the window; a
    // gamepad and a clicker send keys. Each does nothing where the bus says it cannot be done.
    RemoteState remoteState() const;
    void remoteNext();
    void remotePrevious();
    void remotePlay();
    void remotePause();
    void remotePlayPause();
    void remoteStop();
    void remoteSeekTo(double seconds);
    void remoteSetSpeed(double speed);
    void remoteSetVolume(int volume);
    // "Track" and "None" switch repeat mode on and off as F4 does; what cannot be done here
    // changes nothing.
    void remoteSetLoopStatus(const QString& status);
    void raiseWindow();

    // Help viewer: messages/form1_help_commands.cpp.
    void qreadme_Click();
    void forsoftn_Click();
    void forzorvat_Click();
    void whatispart_Click();
    void sgdgdfsasdf_Click();

    // The language of the program's texts: app/form1_language.cpp. Kept in practice.ini and
    // taken at the next start, since every text is set up once.
    void langsystem_Click();
    void langzh_Click();
    void langen_Click();
    void chooseLanguage(LanguageChoice choice);
    void markLanguageChoice();

    // Status bar and tips: messages/form1_status_bar.cpp.
    void showMessage(const QString& text);
    // Shown once the running command is done, after the messages it shows itself; notes of
    // one command are shown together.
    void noteAfterCommand(const QString& text);
    void setMessageText(const QString& text);
    void setPositionText(const QString& text);
    void Timer2_Timer();
    void Timer4_Timer();
    void fitTip();

    // Settings file: app/form1_settings.cpp. Written back in the encoding it was read in.
    QString settingsPath() const;
    TextEncoding settingsEncoding = TextEncoding::Utf8;
    void applySettings(const QString& text);
    bool writeSettings();
    // Set for a close or save that nobody watches: a write that fails is not reported.
    bool unattended = false;

protected:
    void closeEvent(QCloseEvent* event) override;                // app/form1_startup.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;  // input/form1_key_handler.cpp
    void resizeEvent(QResizeEvent* event) override;              // app/form1_layout_pass.cpp
    void showEvent(QShowEvent* event) override;                  // app/form1_window_placement.cpp
    // Drag and drop: a file or folder dropped on the window opens as if chosen in its dialog
    // (app/form1_drag_drop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window's collaborators, each behind its interface so that tests can fake it.
    TutorialRecords nowRecords;
    MediaPlayer& player;
    UserDialogs& dialogs;
    DesktopShell& shell;
    QString programDir;

    // Construction: app/form1_main_window.cpp, app/form1_menu_bar.cpp, app/form1_toolbar.cpp.
    void buildControls();
    void buildMenus();
    void addMenuItem(QMenu* menu, const CommandRow& row);
    void buildTimers();
    void buildStatusBar();   // messages/form1_status_bar.cpp
    void buildPlayerKeys();  // input/form1_player_keys.cpp
    void connectPictures();
    void connectHoverHints();
    void connectCommand(QAction* action, std::function<void()> run);
    ClickLabel* addPicture(const QString& name, int left, int top, int width);
    void pressedLook(ClickLabel* primary);

    // Start-up: app/form1_startup.cpp.
    void checkPlayerVersion();
    void restoreFolderList();
    void checkRepeatCountItem();
    std::vector<std::pair<int, QAction*>> repeatCountItems() const;
    void playCommandLine(const QString& commandLineText);
    void showStartupStoppedScreen();

    // Settings file: app/form1_settings.cpp.
    SettingsState settingsState() const;
    void adoptSettings(const SettingsState& state);

    // Annotation file: segments/form1_annotation_file.cpp.
    void loadAnnotation();
    void adoptAnnotationFile(const AnnotationRead& read);
    void refuseAnnotation(const QString& why);
    // Puts the bytes in place of the file at once; false, with the learner told why, if not.
    bool replaceAnnotationFile(const QString& path, const QByteArray& bytes);
    // The file at path once another program that changed it has stopped writing.
    SettledRead readSettledAnnotation(const QString& path);

    // Making a tutorial: playback/form1_tutorial_making.cpp.
    void updateMakeTutorial();
    std::optional<QString> chooseTutorialName(const QString& folder, const QString& proposed);
    bool placeInTutorialFolder(const QString& video, const QString& target);
    bool writeEmptyAnnotation(const QString& video);

    // Repeat engine: segments/form1_repeat_engine.cpp.
    void followPlayback();
    void takeMediaLength();
    void lightNextSegmentEnd();
    // The current segment's moves. Only setCurrentSegment writes currentSegment below; the
    // others are built on it.
    void makeSegmentCurrent(int index, double start, double end);
    void makeSegmentCurrent(int index, double start, double end, const QString& litPoint);
    void setCurrentSegment(int index, double start, double end);
    void clearCurrentSegment();
    TutorialSegments tutorialSegments() const;
    double segmentStart(int index) const;
    double segmentEnd(int index) const;
    // What the plan of the repeat is made from (segments/repeat_plan.h).
    RepeatState repeatState() const;
    void armSegmentLoop();
    void WindowsMediaPlayer1_SegmentLooped();
    void countPass(const RepeatJump& jump);
    void showFirstPlay();
    void showRepeatCounter();
    QString repeatCounterCaption() const;
    void setCounterCaption(const QString& caption);
    // The counter's face size; a caption too wide for the counter gets a smaller one.
    static constexpr int kCounterPoints = 36;
    void endRepeatMode();

    // The current segment: the record that ends it and its bounds. Nothing but
    // setCurrentSegment can change it; everyone reads it as allnowline, NowLine1 and NowLine2.
    class CurrentSegment {
    public:
        const int& recordIndex() const { return index; }
        const double& startSeconds() const { return start; }
        const double& endSeconds() const { return end; }

    private:
        friend void Form1::setCurrentSegment(int, double, double);
        int index = 0;
        double start = 0;
        double end = 0;
    };
    CurrentSegment currentSegment;

public:
    const int& allnowline = currentSegment.recordIndex();    // record that ends the current segment
    const double& NowLine1 = currentSegment.startSeconds();  // its start, seconds
    const double& NowLine2 = currentSegment.endSeconds();    // its end, seconds

private:
    // Layout: app/form1_layout_pass.cpp.
    WindowState layoutState() const;
    double outerWidthTwips() const;
    void setOuterSizeTwips(double W, double H);
    void keepMinimumSize();
    void runLayoutPass(double W, double H);
    void applyLayout(const LayoutPass& pass);
    std::vector<ClickLabel*> columnLabels() const;
    int screenWidthTwips = 0;

    // Window stacking: app/form1_window_placement.cpp.
    void setStacking(QAction* chosen, Qt::WindowFlags hint);
    bool shownOnce = false;  // the window was shown and activated once

    // Full screen: app/form1_full_screen.cpp.
    void showPlayerFullScreen(bool on);
    void leaveFullScreen();
    void leaveFullScreenForWindowCommand();
    void fitPlayerToWindow();
    void WindowsMediaPlayer1_DoubleClick();
    void updateVideoOverlay();
    void echoMessage(const QString& text);
    // Whether the video fills the screen, and the window to come back to.
    bool videoOnly = false;
    bool windowedMaximized = false;
    // The program filled the screen itself, and puts the window back itself.
    bool filledScreenItself = false;
    QRect windowedGeometry;
    QRect windowedPlayerGeometry;
    // The message echoed over a full-screen video, cleared by echoTimer.
    QString echoText;
    // The video's latest click played or paused; its double-click undoes that.
    bool videoClickPlayedOrPaused = false;

    // Status bar: messages/form1_status_bar.cpp.
    QLabel* sbr1Msg1 = nullptr;  // the position panel
    QLabel* sbr1Msg2 = nullptr;  // the message panel
    QString tipText;             // the whole tip; the tip line may show less
    QStringList pendingNotes;    // for noteAfterCommand

    // Drag and drop: app/form1_drag_drop.cpp.
    QLabel* dropTarget = nullptr;  // shown over the video area while a drag can be dropped

    // The segment bar's view and mouse: playback/form1_segment_bar.cpp.
    struct SegmentBarGesture {
        enum class Kind { None, Position, Point } kind = Kind::None;
        int record = -1;  // the point pressed on
        double pressX = 0;
        bool moved = false;  // went further than a click
        double at = 0;       // the time the pointer stands for now
    };
    bool segmentBarMouse(QEvent* event);
    void segmentBarPress(double x);
    void segmentBarMove(double x);
    void segmentBarRelease(double x);
    bool segmentBarTakesMouse() const;
    double segmentBarOpacityNow() const;
    void revealSegmentBar(int holdMs);
    SegmentBarScale segmentBarScale() const;
    std::optional<int> tickUnder(double x) const;
    void showTickCursor(double x);
    SegmentBarOverlay segmentBarOverlay() const;
    QString pointerText(double seconds) const;
    SegmentBarGesture gesture;
    std::optional<std::int64_t> segmentBarShownAt;
    int segmentBarHoldMs = 0;
    std::optional<double> segmentBarPointer;

    // Seeking: playback/form1_seeking.cpp.
    void followSeekInTutorial(double seconds);
    void showSegmentRow(int index);
    void showPositionNow(double seconds);
    void WindowsMediaPlayer1_FrameStepped();

    // Moving points: segments/form1_point_moves.cpp.
    QList<int> selectedRows() const;

    // Undo and redo: segments/form1_undo.cpp; each write of the file is recorded in
    // segments/form1_annotation_file.cpp.
    void restoreAnnotation(const std::optional<QByteArray>& bytes, bool undoing);
    AnnotationHistory history;

    // Where the learner left a tutorial: segments/form1_resume.cpp.
    void keepWhereLearnerIs(bool finished);
    // The segment that ends at record `segment` becomes current, the player at its start.
    void goOnFrom(int segment);
    QString tutorialInPlay;  // the tutorial whose place is kept when it is left

    // Keyboard and arrow commands: input/form1_key_handler.cpp.
    bool firstSightOfKey(QObject* watched, QEvent* event);
    void arrowCommandKey(int KeyCode);
    bool takesBackAnArrow() const;
    const QEvent* previewedKey = nullptr;
    const QWidget* previewedNext = nullptr;  // compared only, never followed

    // Remotes: remote/form1_remotes.cpp.
    bool remoteCanStep() const;
    double remoteLength() const;

    // Help viewer: messages/form1_help_commands.cpp.
    void showExplanation(const QString& text);

    // Stopped screen: web_tools/form1_web_pages.cpp. The page the logo stands in for; "" once
    // anything else is loaded.
    QString standInPage;

    // Practice tools: practice/form1_practice.cpp.
    void setPracticeChoice(PracticeTool tool, int choice);
    QAction* practiceItem(PracticeTool tool) const;
    void showPracticeChoices();
    void readPracticeIni();
    // practice.ini as the tools and the places stand now; false when it cannot be written.
    bool savePracticeIni();
    void writePracticeIni();
    void mirrorFor(const QString& media);
    void applyPlayRate();
    bool beginCountIn(const RepeatPass& pass);
    void countInNewSegment();
    // The ladder's speed the player runs at now, in percent; none while the learner's own
    // speed plays.
    std::optional<int> ladderPercent;
    QString countdown;      // the count-in's digit on the screen, empty when none runs
    int countInLength = 0;  // seconds of the count-in running, 0 when none runs
    double countInStartedAt = 0;
    // A manual speed command ended the ladder: its message says so.
    bool ladderEndedBySpeed = false;
};
