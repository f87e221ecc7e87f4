// Form1 bodies: construction, the controls and the timers.
#include "app/main_window.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QStatusBar>

#include "app/click_label.h"
#include "app/palette.h"
#include "app/twips.h"
#include "app/window_layout.h"
#include "playback/media_player.h"
#include "web_tools/site_address.h"

namespace {

// The banner and the logo carry the program's tagline in words, so each has a twin with the
// English tagline, shown where the texts are in English.
QPixmap pictureWithTagline(const QString& name)
{
    const QString tagline = QStringLiteral("舞蹈教程复读机");
    // Without a translation, translate returns the source text unchanged, so equality means the
    // Chinese picture; otherwise "banner" becomes :/resources/banner_en.png. A translator must be
    // installed before the window is built, as buildControls picks the pictures then.
    const bool english = QCoreApplication::translate("Pictures", "舞蹈教程复读机") != tagline;
    return QPixmap(QStringLiteral(":/resources/%1%2.png").arg(name, english ? "_en" : ""));
}

// The designed Song face, with the CJK faces the setup installs to fall back on.
QFont songFont(double points)
{
    QFont font("宋体");
    font.setPointSizeF(points);
    font.setFamilies({"宋体", "SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC"});
    return font;
}

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

// Makes one label of the list column. Its left edge and top are the designed ones; applyLayout
// later moves the column sideways, and jjmode_Click changes the tops.
ClickLabel* columnLabel(QWidget* parent, const QString& caption, const QColor& fore, int top,
                        int width, int height)
{
    auto* label = new ClickLabel(parent);
    label->setText(caption);
    label->setBackColor(Qt::black);
    label->setForeColor(fore);
    label->setFont(songFont(9));
    placeTwips(label, 8820, top, width, height);
    return label;
}

}  // namespace

// Builds the controls before anything that uses them and ends with the first size. The player and
// the shell are held by reference, so both must outlive the window.
Form1::Form1(MediaPlayer& mediaPlayer, UserDialogs& userDialogs, DesktopShell& desktopShell,
             const QString& directory, QWidget* parent)
    : QMainWindow(parent), player(mediaPlayer), dialogs(userDialogs), shell(desktopShell),
      programDir(directory)
{
    siteStoppedScreen = siteIsReal();
    makeLink = [](const QString& video, const QString& link) { return QFile::link(video, link); };
    setWindowTitle(tr("值在FORMLOAD设置"));
    setWindowIcon(QIcon(":/resources/movrepet.png"));
    setAcceptDrops(true);
    buildControls();
    buildMenus();
    buildPlayerKeys();
    buildTimers();
    buildStatusBar();
    connectPictures();
    connect(&player, &MediaPlayer::fullScreenChanged, this, &Form1::showPlayerFullScreen);
    connect(&player, &MediaPlayer::doubleClicked, this, &Form1::WindowsMediaPlayer1_DoubleClick);
    connect(&player, &MediaPlayer::clicked, this, &Form1::WindowsMediaPlayer1_Click);
    // The logo lies over the video and takes the clicks there, so it hands them to the same
    // handler.
    connect(Pic1, &ClickLabel::clicked, this, &Form1::WindowsMediaPlayer1_Click);
    connect(&player, &MediaPlayer::segmentLooped, this, &Form1::WindowsMediaPlayer1_SegmentLooped);
    connect(&player, &MediaPlayer::frameStepped, this, &Form1::WindowsMediaPlayer1_FrameStepped);
    // An application-wide filter gets events before the object they are meant for, so it is
    // installed only after the controls exist.
    qApp->installEventFilter(this);
    connect(&player, &MediaPlayer::playStateChange, this, &Form1::PlayStateChange);
    connect(&player, &MediaPlayer::loadFailed, this, &Form1::WindowsMediaPlayer1_LoadFailed);
    keepMinimumSize();
    // The window is not visible yet, so this call runs the layout pass itself; the figures are
    // those with the banner shown.
    setOuterSizeTwips(kMinimumWindowWidth, bannerFigures(false).minimumHeight);
}

Form1::~Form1() = default;

// Order matters: among siblings Qt draws a later child above an earlier one, and several controls
// here share a place. Positions are the designed ones in twips, until a layout pass moves them.
void Form1::buildControls()
{
    client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette background = client->palette();
    background.setColor(QPalette::Window, kWindowGrey);
    client->setPalette(background);
    setCentralWidget(client);
    // Something of the window's own holds the focus, so a menu bar left by Esc hands it back.
    client->setFocusPolicy(Qt::StrongFocus);
    client->setFocus();

    const QPixmap banner = pictureWithTagline("banner");
    // Each banner is 11640 wide: the first ends at 11685, 30 short of the second, while the second
    // ends at 23355 and runs 75 under the third.
    const int bannerLefts[4] = {45, 11715, 23280, 34920};
    const int bannerTops[4] = {45, 45, 40, 40};
    ClickLabel** banners[4] = {&Image1, &Image2, &Image3, &Image4};
    for (int i = 0; i < 4; ++i) {
        auto* image = new ClickLabel(client);
        image->setPixmap(banner);
        image->setScaledContents(true);
        placeTwips(image, bannerLefts[i], bannerTops[i], 11640, 1950);
        *banners[i] = image;
    }

    // The player supplies its own video widget, and client becomes its parent. Pic1 is made
    // afterwards and so lies above it, an order that showPlayerFullScreen restores with
    // stackUnder.
    WindowsMediaPlayer1 = player.videoWidget();
    WindowsMediaPlayer1->setParent(client);
    // Mouse moves without a button bring up the segment bar.
    WindowsMediaPlayer1->setMouseTracking(true);
    placeTwips(WindowsMediaPlayer1, 40, 2060, 8715, 6536);

    Pic1 = new ClickLabel(client);
    Pic1->setPixmap(pictureWithTagline("logo"));
    Pic1->setScaledContents(true);
    placeTwips(Pic1, 2760, 3960, 3015, 2535);

    Label3 = columnLabel(client, "↑", kDarkGreen, 2070, 2830, 195);
    // Rows are 225 apart and 195 high, leaving a gap of 30: row 0 starts at 2295, row 1 at 2520.
    for (int i = 0; i < kListRows; ++i) {
        leftlist[i] = columnLabel(client, i < 2 ? QString() : QString(" "), kDarkGreen,
                                  2295 + 225 * i, 2830, 195);
    }
    // Label4 and Label2 start in the same place, and Label2, made second, covers Label4;
    // applyLayout later gives Label4 its height.
    Label4 = columnLabel(client, QString(), kBrightGreen, 8370, 2835, 210);
    Label2 = columnLabel(client, "↓", kDarkGreen, 8370, 2835, 210);

    Label5 = new ClickLabel(client);
    Label5->setText("1000");
    Label5->setBackColor(QColor(192, 0, 192));
    Label5->setForeColor(QColor(255, 192, 255));
    QFont counterFont("Impact", kCounterPoints, QFont::Bold);
    // Where Impact is missing, a heavy condensed face keeps the digits readable; a bare
    // fontconfig match may pick a symbol font.
    counterFont.setFamilies({"Impact", "DejaVu Sans Condensed", "DejaVu Sans"});
    Label5->setFont(counterFont);
    Label5->setAlignment(Qt::AlignCenter);
    placeTwips(Label5, 8820, 990, 2830, 960);
    // Hidden, the counter is also left out of the full-screen overlay, since videoOverlay asks
    // isHidden.
    Label5->hide();

    Label1 = new ClickLabel(client);
    Label1->setBackColor(kWindowGrey);
    Label1->setForeColor(Qt::white);
    Label1->setFont(songFont(10.5));
    placeTwips(Label1, 5130, 8640, 6495, 465);
    tipText = tr("您好，运动前先热身防止受伤！");
    fitTip();

    // In each position the alternate is made first, so the primary lies above it.
    P12 = addPicture("P12", 50, 8640, 815);
    P1 = addPicture("P1", 50, 9000, 815);
    P22 = addPicture("P22", 860, 8640, 650);
    P2 = addPicture("P2", 860, 9000, 650);
    P32 = addPicture("P32", 1505, 8640, 650);
    P3 = addPicture("P3", 1505, 9000, 650);
    P42 = addPicture("P42", 2085, 8640, 650);
    P4 = addPicture("P4", 2085, 9000, 650);
    P52 = addPicture("P52", 2730, 8640, 800);
    P5 = addPicture("P5", 2730, 9000, 800);
    P62 = addPicture("P62", 3530, 8640, 650);
    P622 = addPicture("P622", 3530, 8640, 650);
    // P622 shares its place with P62 and would cover it if shown.
    P622->hide();
    P6 = addPicture("P6", 3530, 9000, 650);
    P72 = addPicture("P72", 4175, 8640, 810);
    P7 = addPicture("P7", 4175, 9000, 810);
}

// The name serves both as object name and as resource file, so P12 shows :/resources/P12.png; the
// picture is stretched to the given width and a height of 540.
ClickLabel* Form1::addPicture(const QString& name, int left, int top, int width)
{
    auto* picture = new ClickLabel(client);
    picture->setObjectName(name);
    picture->setPixmap(QPixmap(":/resources/" + name + ".png"));
    picture->setScaledContents(true);
    placeTwips(picture, left, top, width, 540);
    return picture;
}

void Form1::buildTimers()
{
    auto makeTimer = [this](int interval, bool singleShot, void (Form1::*tick)()) {
        auto* timer = new QTimer(this);
        timer->setInterval(interval);
        timer->setSingleShot(singleShot);
        // Qt's default coarse timers may be off by about 5 percent, which would be 50 ms on a
        // one-second tick.
        timer->setTimerType(Qt::PreciseTimer);
        if (tick) connect(timer, &QTimer::timeout, this, tick);
        return timer;
    };
    Timer1 = makeTimer(100, false, &Form1::Timer1_Timer);
    Timer2 = makeTimer(5000, false, &Form1::Timer2_Timer);
    Timer3 = makeTimer(100, false, &Form1::Timer3_Timer);
    Timer4 = makeTimer(10000, true, &Form1::Timer4_Timer);
    Timer5 = makeTimer(3000, true, &Form1::Timer5_Timer);
    Timer6 = makeTimer(1000, false, &Form1::Timer6_Timer);
    echoTimer = makeTimer(2000, true, &Form1::echoTimer_Timer);
    countInTimer = makeTimer(1000, true, &Form1::countInTimer_Timer);
    segmentBarTimer = makeTimer(100, false, &Form1::segmentBarTimer_Timer);
    // Timer2 alone is started here, with its first tick after 5 seconds; the others wait until
    // something starts them.
    Timer2->start();
}
