#pragma once

#include <QMainWindow>
#include <QTime>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "playback/timeline_geometry.h"
#include "playback/video_overlay.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_history.h"
#include "segments/tutorial_records.h"

class ClickLabel;
class DesktopShell;
class MediaPlayer;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class UserDialogs;
struct LayoutPass;
struct SettingsState;
enum class WindowState;
enum class ToolWindow;

// The main window: it owns the program's shared state, its controls and every command.
// The command bodies live in the folder of their subsystem.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(MediaPlayer& player, UserDialogs& dialogs, DesktopShell& shell,
          const QString& programDir, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up after the single-instance check: everything up to the first show.
    void startUp(const QString& commandLineText, int screenWidthTwips);

    const QString& programDirectory() const { return programDir; }
    QString panelText(const QString& key) const;
    // What is drawn over the video now: in full screen, the counter and the latest message.
    VideoOverlay videoOverlay() const;

    // Shared variables.
    QString SoftVer1;
    bool replaymode = false;
    int replaynumber = 0;
    int replayok = 0;
    QString keyorder;
    QString keyorderlist;
    int guangaoCount = 0;
    QString guangaoWord;
    QString nowPlayfile2;
    QString CanOpenExt;
    bool OpenFullScr = false;
    int allnowline = 0;
    int allcline = 0;
    int nowPage1InAll = 0;
    QString nowPlayNow;
    bool userRM = false;
    int volum = 0;
    int timer1number = 0;
    bool isplaying = false;
    QString allfilelist;
    QString openfoldpath;
    QString nowplayfile;
    bool pressctrl = false;
    double NowLine1 = 0;
    double NowLine2 = 0;
    double SongLen = 0;
    double SongDo = 0;
    QString sl2;
    QString sd2;
    int PartPage = 0;
    int NowLine = 0;
    double playspeed = 0;
    bool ismv = false;

    // The records of the open tutorial, each followed by CR LF. Only setNowtxt changes them, so
    // the parsed records beside them always agree.
    const QString& nowtxt() const { return nowRecords.text(); }
    void setNowtxt(const QString& text) { nowRecords.setText(text); }
    // The seconds of record `index`. No index outside 0 ... allcline is ever read: one outside
    // reads the nearest record there is, and 0 when there is none.
    double recordValue(int index) const;

    // How the open tutorial's annotation file is encoded, and whether it may be rewritten.
    AnnotationEncoding nowtxtEncoding = AnnotationEncoding::Gbk;
    bool nowtxtWritable = false;

    // Controls.
    QWidget* client = nullptr;
    ClickLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    QWidget* WindowsMediaPlayer1 = nullptr;
    ClickLabel* Pic1 = nullptr;
    ClickLabel* Label5 = nullptr;
    ClickLabel* Label3 = nullptr;
    std::array<ClickLabel*, 27> leftlist{};
    ClickLabel* Label2 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label1 = nullptr;
    ClickLabel *P1 = nullptr, *P12 = nullptr, *P2 = nullptr, *P22 = nullptr, *P3 = nullptr,
               *P32 = nullptr, *P4 = nullptr, *P42 = nullptr, *P5 = nullptr, *P52 = nullptr,
               *P6 = nullptr, *P62 = nullptr, *P622 = nullptr, *P7 = nullptr, *P72 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QTimer* Timer4 = nullptr;
    QTimer* Timer5 = nullptr;
    QTimer* Timer6 = nullptr;
    QTimer* echoTimer = nullptr;  // ends the message echo over a full-screen video

    // Menus and their items.
    QMenu *filem = nullptr, *controln = nullptr, *asgdfgsd = nullptr, *fhsdfsd = nullptr,
          *addtools = nullptr, *helpm = nullptr, *setval100 = nullptr, *speednum = nullptr,
          *replaysetnum = nullptr;
    QAction *alllist = nullptr, *dghdffsadsf = nullptr, *sgdgdfsasdf = nullptr,
            *sdsafsdf = nullptr, *openfile1 = nullptr, *openfold = nullptr,
            *gsdgosdfadg = nullptr, *exitm = nullptr;
    QAction *playnum = nullptr, *pausenum = nullptr, *stopnum = nullptr, *beforemov = nullptr,
            *nextmov = nullptr, *backsong = nullptr, *nextsong = nullptr,
            *partreplay = nullptr, *keyboardused = nullptr, *fullscr = nullptr,
            *fgsdfaf = nullptr;
    QAction *valadd = nullptr, *valjjj = nullptr, *val100 = nullptr, *val000 = nullptr;
    QAction *addspeednum = nullptr, *lownum = nullptr, *lowspeed40 = nullptr,
            *goodspeed = nullptr;
    QAction *re2 = nullptr, *re3 = nullptr, *re4 = nullptr, *re5 = nullptr, *re6 = nullptr,
            *re7 = nullptr, *re8 = nullptr, *re9 = nullptr, *re10 = nullptr, *re20 = nullptr,
            *re30 = nullptr, *re50 = nullptr, *re100 = nullptr, *re500 = nullptr,
            *re1000 = nullptr, *re10w = nullptr;
    QAction *addpart = nullptr, *editpart = nullptr, *delpart = nullptr,
            *fhfdhghjhfds = nullptr, *alldelpart = nullptr, *fjdfsaf = nullptr,
            *whatispart = nullptr;
    QAction *win111 = nullptr, *win222 = nullptr, *win333 = nullptr, *sfdasgf = nullptr,
            *dgsdgkk = nullptr, *fdgdfsdasa = nullptr, *jjmode = nullptr;
    QAction *sdfasdffs = nullptr, *sxsdfsd = nullptr, *efgdssd = nullptr,
            *sdfsdfsf = nullptr;
    QAction *qreadme = nullptr, *readmetxt = nullptr, *forsoftn = nullptr,
            *forzorvat = nullptr, *checknew = nullptr, *dghdffsadsf2 = nullptr,
            *hfdgasdf = nullptr;

    // The clock the tip rotation reads; tests set their own.
    std::function<QTime()> currentTime = [] { return QTime::currentTime(); };

    // Play, pause and stop.
    void playnum_Click();
    void pausenum_Click();
    void P3_Click();
    void P3_2();
    void stopnum_Click();

    // Window placement.
    void win111_Click();
    void win222_Click();
    void win333_Click();

    void exitm_Click();

    // Web pages.
    void checknew_Click();
    void dghdffsadsf_Click();
    void hfdgasdf_Click();
    void readmetxt_Click();
    void sdsafsdf_Click();
    // A click on the video area or on the logo Pic1.
    void WindowsMediaPlayer1_Click();

    // System tools.
    void sdfasdffs_Click();
    void sxsdfsd_Click();
    void efgdssd_Click();
    void sdfsdfsf_Click();
    void fgsdfaf_Click();
    // Starts a tool file of the program directory, if it is there and executable.
    void startTool(const QString& fileName, ToolWindow window);
    // Restart and shut-down: asks, writes the settings, says so, starts the tool.
    void confirmThenLeave(const QString& question, const QString& message,
                          const QString& fileName);

    // Picture buttons.
    void P32_Click();
    void P7_Click();
    void Timer1_Timer();

    // Annotation file of the open tutorial. Writers return false, with the learner told
    // why, when the file could not be replaced; the file is then as it was.
    bool Savenowtxt();
    bool writeAnnotation(const QString& records);
    void AddPart2txt(double& Ptime);

    // Segment list.
    void FlashRL();
    void clearRL();
    void Label2_Click();
    void Label3_Click();
    void leftlist_Click(int row);
    void fhfdhghjhfds_Click();
    void fjdfsaf_Click();

    // Segment editing.
    void addpart_Click();
    void editpart_Click();
    void delpart_Click();
    void alldelpart_Click();

    // Segment navigation.
    void P1_Click();
    void P4_Click();
    void beforemov_Click() { P1_Click(); }
    void nextmov_Click() { P4_Click(); }
    void leftlist_DblClick(int row);

    // Repeat engine.
    void Timer3_Timer();
    void P6_Click();
    void P62_Click();
    void partreplay_Click();
    // The sixteen repeat-count items re2 ... re10w share this body.
    void re_Click(int count);
    void Timer5_Timer();

    // Full screen.
    void fullscr_Click();
    void echoTimer_Timer();

    // End of media and position display.
    void PlayStateChange(int NewState);
    void Timer6_Timer();
    void WindowsMediaPlayer1_LoadFailed(const QString& address);

    // Media sources.
    void openfile1_Click();
    void openfold_Click();
    // What open media and open folder do with the file or folder chosen; a drop does the same.
    void openMediaFile(const QString& path);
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

    // Tutorial library.
    void alllist_Click();
    // Starts the video chosen in the library; false, with the learner told why, when it has
    // no annotation file or is gone.
    bool startLibraryTutorial(const QString& fileName);

    // Speed and volume.
    void addspeednum_Click();
    void lownum_Click();
    void lowspeed40_Click();
    void goodspeed_Click();
    void valadd_Click();
    void valjjj_Click();
    void val100_Click();
    void val000_Click();

    // Layout and window state.
    void jjmode_Click();
    void fdgdfsdasa_Click();
    void dgsdgkk_Click();
    void sfdasgf_Click();

    // The timeline over the video, seeking, frame steps and shaping the lesson by hand.
    // Shows the timeline for `holdMs`, then it fades; a mouse move over the video shows it
    // for 2 s, the key T for 3 s.
    void showTimeline(int holdMs);
    void timelineTimer_Timer();
    // A click on the timeline, or the end of a drag of its position: in a tutorial the
    // segment that holds that time becomes current, and the player goes there.
    void seekOnTimeline(double seconds);
    // Record `index` moves to `seconds`, rewritten as the value editor rewrites it; the
    // segment it ends becomes current, shown at its new end.
    void moveRecord(int index, double seconds);
    // The point of the one selected row moves by so many seconds, or video frames.
    void nudgeSelected(double seconds);
    void nudgeSelectedFrames(int frames);
    // Paused, one frame forward or back.
    void stepFrame(bool forward);
    // Forward (or back, for a negative count) by so many seconds from where playback is.
    void seekBy(double seconds);
    // Takes back the last change of the annotation file, or makes again the last taken back.
    void undoChange();
    void redoChange();
    // What the repeat plays now, marked on the timeline; nothing outside repeat mode.
    std::optional<TimeSpan> repeatStretch() const;
    // Offers to go on from the segment where the learner left this tutorial last time.
    void offerToResume();
    QTimer* timelineTimer = nullptr;
    // The clock the timeline fades by, in milliseconds; tests set their own.
    std::function<std::int64_t()> steadyMs;

    // Keyboard and arrow commands. The handlers take the key codes of key_codes.h.
    void Form1_KeyDown(int KeyCode);
    void Form1_KeyUp(int KeyCode);
    void keyboardused_Click();
    // Space, and Enter with no arrows typed: play while the play picture P2 shows, else pause.
    void playOrPause();

    // Help viewer.
    void qreadme_Click();
    void forsoftn_Click();
    void forzorvat_Click();
    void whatispart_Click();
    void sgdgdfsasdf_Click();

    // Status bar and tips.
    void showMessage(const QString& text);
    void setMessageText(const QString& text);
    void setPositionText(const QString& text);
    void Timer2_Timer();
    void Timer4_Timer();
    void fitTip();

    // Settings file.
    QString settingsPath() const;
    void applySettings(const QString& text);
    bool writeSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Drag and drop: a file or folder dropped on the window opens as if chosen in its dialog.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildTimers();
    void buildStatusBar();
    void connectPictures();
    void connectHoverHints();
    void connectCommand(QAction* action, std::function<void()> run);
    void showRepeatCounter(const QString& count);
    void lightNextSegmentEnd();
    void followPlayback();
    void takeMediaLength();
    void makeSegmentCurrent(int index, double start, double end);
    double segmentStart(int index) const;
    double segmentEnd(int index) const;
    int playsLeft() const;
    bool segmentLoops() const;
    void armSegmentLoop();
    void showFirstPlay();
    void endRepeatMode();
    void WindowsMediaPlayer1_SegmentLooped();
    void countReplay();
    void pressedLook(ClickLabel* primary);
    void showPlayerFullScreen(bool on);
    void leaveFullScreenForWindowCommand();
    void updateVideoOverlay();
    void echoMessage(const QString& text);
    void WindowsMediaPlayer1_DoubleClick();
    void fitPlayerToWindow();
    void setStacking(QAction* chosen, Qt::WindowFlags hint);
    ClickLabel* addPicture(const QString& name, int left, int top, int width);

    void checkPlayerVersion();
    void restoreFolderList();
    void checkRepeatCountItem();
    std::vector<std::pair<int, QAction*>> repeatCountItems() const;
    void playCommandLine(const QString& commandLineText);
    void showStartupStoppedScreen();
    void loadAnnotation();
    void refuseAnnotation(const QString& why);

    SettingsState settingsState() const;
    void adoptSettings(const SettingsState& state);

    TutorialRecords nowRecords;
    MediaPlayer& player;
    UserDialogs& dialogs;
    DesktopShell& shell;
    QString programDir;
    WindowState layoutState() const;
    double outerWidthTwips() const;
    void setOuterSizeTwips(double W, double H);
    void keepMinimumSize();
    void runLayoutPass(double W, double H);
    void applyLayout(const LayoutPass& pass);
    std::vector<ClickLabel*> columnLabels() const;
    int screenWidthTwips = 0;
    // Full screen: whether the video fills the screen, and the window to come back to.
    bool videoOnly = false;
    bool windowedMaximized = false;
    QRect windowedGeometry;
    QRect windowedPlayerGeometry;
    // The message echoed over a full-screen video, cleared by echoTimer.
    QString echoText;
    // The video's latest click played or paused; its double-click undoes that.
    bool videoClickPlayedOrPaused = false;
    QLabel* sbr1Msg1 = nullptr;
    QLabel* sbr1Msg2 = nullptr;
    QLabel* dropTarget = nullptr;  // shown over the video area while a drag can be dropped

    // The timeline, its mouse and what it changes.
    struct TimelineGesture {
        enum class Kind { None, Position, Point } kind = Kind::None;
        int record = -1;     // the point pressed on
        double pressX = 0;
        bool moved = false;  // went further than a click
        double at = 0;       // the time the pointer stands for now
    };
    void buildPlayerKeys();
    bool timelineMouse(QEvent* event);
    void timelinePress(double x);
    void timelineMove(double x);
    void timelineRelease(double x);
    bool timelineTakesMouse() const;
    double timelineOpacityNow() const;
    void revealTimeline(int holdMs);
    TimelineScale timelineScale() const;
    std::optional<int> tickUnder(double x) const;
    void showTickCursor(double x);
    TimelineOverlay timelineOverlay() const;
    QString pointerText(double seconds) const;
    void followPosition(double seconds);
    void showSegmentRow(int index);
    void showPositionNow(double seconds);
    void WindowsMediaPlayer1_FrameStepped();
    QList<int> selectedRows() const;
    bool replaceAnnotationFile(const QString& path, const QByteArray& bytes);
    void restoreAnnotation(const std::optional<QByteArray>& bytes, bool undoing);
    void keepWhereLearnerIs(bool finished);
    TimelineGesture gesture;
    std::optional<std::int64_t> timelineShownAt;
    int timelineHoldMs = 0;
    std::optional<double> timelinePointer;
    AnnotationHistory history;
    QString tutorialInPlay;  // the tutorial whose place is kept when it is left

    // Keyboard and arrow commands.
    bool firstSightOfKey(QObject* watched, QEvent* event);
    void arrowCommandKey(int KeyCode);
    const QEvent* previewedKey = nullptr;
    const QWidget* previewedNext = nullptr;  // compared only, never followed

    // Help viewer.
    void showExplanation(const QString& text);

    // Tips.
    QString tipText;  // the whole tip; the tip line may show less
};
