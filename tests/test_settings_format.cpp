/*
 * Checks the text form of the program's settings in both directions. settingsFileText() turns a
 * SettingsState into eight lines, and readSettingsText() brings a file to one text with uniform
 * line ends. applySettingsText() then changes a given state line by line, so what a file does not
 * set keeps its starting value. Applying also fills in what follows from a value, such as flags,
 * visibility and the volume and rate for the player. The tests cover round trips, damaged input,
 * line ends, file size and the encoding, which a rewrite has to preserve where it can.
 */
#include "app/settings_format.h"

#include "app/atomic_file.h"
#include "app/text_codec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Start-up state before applying, with the variables at their zero values.
SettingsState zeroStart()
{
    SettingsState s;
    s.volum = 0;
    s.playspeed = 0.0;
    return s;
}

// Works on its own copy of the start state, so cases cannot influence each other.
SettingsState applied(const QString& text, SettingsState start = zeroStart())
{
    applySettingsText(text, start);
    return start;
}

// A failed ASSERT leaves just this helper and not the calling test, but the test is still marked
// as failed.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Compares the values that a file restores unchanged. guangaoWord is left out because "empty" is
// read back as an empty string, and the derived fields because each test sets its own expectation
// for them.
void expectSameSettings(const SettingsState& a, const SettingsState& b)
{
    EXPECT_EQ(a.volum, b.volum);
    EXPECT_EQ(a.playspeed, b.playspeed);
    EXPECT_EQ(a.partreplay, b.partreplay);
    EXPECT_EQ(a.replaynumber, b.replaynumber);
    EXPECT_EQ(a.keyboardused, b.keyboardused);
    EXPECT_EQ(a.openfoldpath, b.openfoldpath);
    EXPECT_EQ(a.allfilelist, b.allfilelist);
}

}  // namespace

TEST(SettingsFile, FreshRunWritesTheEightLines)
{
    SettingsState s;
    s.volum = 80;
    s.playspeed = 0.5;
    s.partreplay = true;
    s.replaynumber = 5;
    s.keyboardused = false;
    s.guangaoWord = "empty";
    // Keys without a value are still written, so the file has eight lines in any case. The folder
    // is the one key followed by "=" instead of ":".
    EXPECT_EQ(settingsFileText(s),
              QByteArray("vol:80\r\nplayspeed:0.5\r\nreplaymode:True\r\n"
                         "repnumber:5\r\nkeycontrol:False\r\n"
                         "guangaoWord:empty\r\nopenfoldpath=\r\nallfilelist:\r\n"));
}

TEST(SettingsFile, SpeedTextIsPlainDecimalOfAtMost15Digits)
{
    // Rounding to 15 digits removes the noise of binary sums: 1.0699999999999998 becomes 1.07, and
    // 1 + 3 * 0.035 becomes 1.105. Small values must not turn into exponent form either, so
    // 0.0000001 is written out.
    const struct {
        double speed;
        const char* text;
    } cases[] = {{1, "1"},
                 {0.5, "0.5"},
                 {0.535, "0.535"},
                 {1.5, "1.5"},
                 {2, "2"},
                 {0.123456789012345, "0.123456789012345"},
                 {0.0000001, "0.0000001"},
                 // Sums of speed steps carry binary noise past the 15th digit.
                 {1.0699999999999998, "1.07"},
                 {0.1 + 0.2, "0.3"},
                 {1 + 3 * 0.035, "1.105"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsState s;
        s.playspeed = c.speed;
        const QByteArray bytes = settingsFileText(s);
        // The line ends on both sides make this match the whole line, so surplus digits after the
        // expected ones fail.
        EXPECT_TRUE(bytes.contains(QByteArray("\r\nplayspeed:") + c.text + "\r\n"))
            << bytes.constData();
        // Between 1 and 10, rounding to 15 digits moves a value by up to 5e-15, so an exact
        // comparison would be too strict.
        EXPECT_NEAR(applied(QString::fromUtf8(bytes)).playspeed, c.speed, 1e-14);
    }
}

TEST(SettingsFile, WriteThenReadRestoresEveryValue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("system.txt");

    const struct {
        const char* name;
        std::function<void(SettingsState&)> set;
    } cases[] = {
        {"fresh run",
         [](SettingsState& s) {
             s.volum = 80;
             s.playspeed = 0.5;
             s.replaynumber = 5;
         }},
        {"non-ASCII folder with space",
         [](SettingsState& s) {
             s.volum = 0;
             s.playspeed = 0.535;
             s.partreplay = false;
             s.replaynumber = 5001;
             s.keyboardused = true;
             // Colons, equals signs, spaces and Chinese characters inside names must survive,
             // though the first two also separate keys from values.
             s.openfoldpath = QStringLiteral("/home/用户/舞 蹈/a=b:c/");
             s.allfilelist = QStringLiteral("|第一课.mp4|b c.mkv|d:1.mp3|x=y:z.wmv");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsState written;
        c.set(written);
        written.guangaoWord = "empty";
        QString error;
        ASSERT_TRUE(writeFileAtomically(path, settingsFileText(written), &error))
            << error.toStdString();

        SettingsState other = zeroStart();
        // The start state differs from the written one on purpose. A line that is skipped while
        // reading would leave these values behind and fail the checks.
        other.partreplay = !written.partreplay;
        other.guangaoWord = "stale";
        const SettingsState read = applied(readSettingsText(path), other);
        expectSameSettings(read, written);
        // "empty" in the file stands for no word at all, so it replaces "stale" with an empty
        // string.
        EXPECT_EQ(read.guangaoWord, QString());
        EXPECT_EQ(read.userRM, written.partreplay);
        EXPECT_EQ(read.P6Visible, !written.partreplay);
    }
}

TEST(SettingsFile, ApplyingLines)
{
    // A case is a text, a check and the state to start from. Without a third entry the start is
    // zeroStart(); cases with SettingsState{} show that a bad value keeps the program's defaults.
    const struct {
        const char* text;
        std::function<void(const SettingsState&)> check;
        SettingsState start = zeroStart();
    } cases[] = {
        {"vol:150",
         [](const SettingsState& s) {
             // Values beyond the range are pulled to its ends, 150 to 100 and -5 to 0. val100 and
             // val000 mark the two ends and are both off in between, as for 55.
             EXPECT_EQ(s.volum, 100);
             EXPECT_TRUE(s.val100);
             EXPECT_FALSE(s.val000);
             EXPECT_EQ(s.playerVolume, 100);
         }},
        {"vol:-5",
         [](const SettingsState& s) {
             EXPECT_EQ(s.volum, 0);
             EXPECT_FALSE(s.val100);
             EXPECT_TRUE(s.val000);
             EXPECT_EQ(s.playerVolume, 0);
         }},
        {"vol:55",
         [](const SettingsState& s) {
             EXPECT_EQ(s.volum, 55);
             EXPECT_FALSE(s.val100);
             EXPECT_FALSE(s.val000);
             EXPECT_EQ(s.playerVolume, 55);
         }},
        {"vol:abc",
         [](const SettingsState& s) {
             // "abc" is no number, so the 0 from the start state stays. The flags and the player's
             // volume are still set, from that 0.
             EXPECT_EQ(s.volum, 0);
             EXPECT_FALSE(s.val100);
             EXPECT_TRUE(s.val000);
             EXPECT_EQ(s.playerVolume, 0);
         }},
        // Starting from the program's own 100, a bad value keeps 100.
        {"vol:",
         [](const SettingsState& s) {
             EXPECT_EQ(s.volum, 100);
             EXPECT_TRUE(s.val100);
             EXPECT_EQ(s.playerVolume, 100);
         },
         SettingsState{}},
        {"vol:99999999",
         [](const SettingsState& s) {
             EXPECT_EQ(s.volum, 100);
             EXPECT_TRUE(s.val100);
             EXPECT_EQ(s.playerVolume, 100);
         },
         SettingsState{}},
        {"vol:80.5", [](const SettingsState& s) { EXPECT_EQ(s.volum, 80); }},
        {"playspeed:0",
         [](const SettingsState& s) {
             // The flags follow the 0 that was read, but a player cannot run at speed 0, so speed
             // and rate end up as 1. That is why lowspeed40 is on while playspeed is 1.
             EXPECT_TRUE(s.lowspeed40);
             EXPECT_FALSE(s.goodspeed);
             EXPECT_FALSE(s.P5Visible);
             EXPECT_EQ(s.playspeed, 1.0);
             EXPECT_EQ(s.playerRate, 1.0);
         }},
        {"playspeed:0.5",
         [](const SettingsState& s) {
             EXPECT_TRUE(s.lowspeed40);
             EXPECT_FALSE(s.P5Visible);
             EXPECT_EQ(s.playspeed, 0.5);
             EXPECT_EQ(s.playerRate, 0.5);
         }},
        {"playspeed:1",
         [](const SettingsState& s) {
             EXPECT_FALSE(s.lowspeed40);
             EXPECT_TRUE(s.goodspeed);
             EXPECT_TRUE(s.P5Visible);
             EXPECT_EQ(s.playerRate, 1.0);
         }},
        {"playspeed:fast",
         [](const SettingsState& s) {
             // No number here, so the 0 of the start state stays and takes the same path as
             // "playspeed:0".
             EXPECT_TRUE(s.lowspeed40);
             EXPECT_FALSE(s.P5Visible);
             EXPECT_EQ(s.playerRate, 1.0);
         }},
        {"playspeed:1e300",
         [](const SettingsState& s) {
             // Far out of range, so the value is refused and the 1.0 from the start state remains.
             EXPECT_EQ(s.playspeed, 1.0);
             EXPECT_TRUE(s.goodspeed);
             EXPECT_EQ(s.playerRate, 1.0);
         },
         SettingsState{}},
        {"playspeed:2.015",
         [](const SettingsState& s) {
             EXPECT_EQ(s.playspeed, 2.015);
             EXPECT_EQ(s.playerRate, 2.015);
         },
         SettingsState{}},
        {"replaymode:True",
         [](const SettingsState& s) {
             EXPECT_TRUE(s.partreplay);
             EXPECT_FALSE(s.P6Visible);
             EXPECT_TRUE(s.userRM);
         },
         [] {
             // Starts with repeat off, because the default is on and would hide a line that was
             // never applied.
             SettingsState s = zeroStart();
             s.partreplay = false;
             return s;
         }()},
        {"replaymode:False",
         [](const SettingsState& s) {
             EXPECT_FALSE(s.partreplay);
             EXPECT_TRUE(s.P6Visible);
             EXPECT_FALSE(s.userRM);
         }},
        // An unchecked repeat mode never shows a hidden P6 again.
        {"replaymode:0",
         [](const SettingsState& s) {
             EXPECT_FALSE(s.partreplay);
             EXPECT_FALSE(s.P6Visible);
             EXPECT_FALSE(s.userRM);
         },
         [] {
             SettingsState s = zeroStart();
             // Starts hidden, so the check can tell "left alone" from "shown again".
             s.P6Visible = false;
             return s;
         }()},
        // A bad value keeps the check mark it had, and the rest of the key still follows it.
        {"replaymode:maybe",
         [](const SettingsState& s) {
             EXPECT_TRUE(s.partreplay);
             EXPECT_FALSE(s.P6Visible);
             EXPECT_TRUE(s.userRM);
         }},
        {"repnumber:5001", [](const SettingsState& s) { EXPECT_EQ(s.replaynumber, 5001); }},
        {"repnumber:40000", [](const SettingsState& s) { EXPECT_EQ(s.replaynumber, 0); }},
        {"repnumber 7", [](const SettingsState& s) { EXPECT_EQ(s.replaynumber, 0); }},
        {"keycontrol:True", [](const SettingsState& s) { EXPECT_TRUE(s.keyboardused); }},
        {"guangaoWord:empty", [](const SettingsState& s) { EXPECT_EQ(s.guangaoWord, QString()); }},
        {"guangaoWord:Empty", [](const SettingsState& s) { EXPECT_EQ(s.guangaoWord, "Empty"); }},
        {"guangaoWord:&u=7:rest", [](const SettingsState& s) { EXPECT_EQ(s.guangaoWord, "&u=7"); }},
        // Linux names hold ":" and "=": the folder and the list run to the end of their line,
        // and what they hold is names, never other settings.
        {"openfoldpath=/mnt/a=b/",
         [](const SettingsState& s) { EXPECT_EQ(s.openfoldpath, "/mnt/a=b/"); }},
        {"allfilelist:|d:1.mp3|a=b.wmv|x.mp4",
         [](const SettingsState& s) { EXPECT_EQ(s.allfilelist, "|d:1.mp3|a=b.wmv|x.mp4"); }},
        {"allfilelist:|vol:7.mp3|openfoldpath=x.mp3|keycontrol:True.ogg",
         [](const SettingsState& s) {
             EXPECT_EQ(s.allfilelist, "|vol:7.mp3|openfoldpath=x.mp3|keycontrol:True.ogg");
             // No value means that no volume line was applied, so the player is not told anything.
             // The "vol:7" inside the name must not count as one.
             EXPECT_EQ(s.playerVolume, std::nullopt);
             EXPECT_EQ(s.openfoldpath, QString());
             EXPECT_FALSE(s.keyboardused);
         }},
        {"openfoldpath=/m/repnumber:9/allfilelist:/",
         [](const SettingsState& s) {
             EXPECT_EQ(s.openfoldpath, "/m/repnumber:9/allfilelist:/");
             // The text "repnumber:9" belongs to the folder's name. Were it searched for anywhere
             // in the line, the count would become 9.
             EXPECT_EQ(s.replaynumber, 0);
             EXPECT_EQ(s.allfilelist, QString());
         }},
        {"openfoldpath=/media/usb:1/mv/",
         [](const SettingsState& s) { EXPECT_EQ(s.openfoldpath, "/media/usb:1/mv/"); }},
        {"allfilelist:|a.mp4|b.mp4",
         [](const SettingsState& s) { EXPECT_EQ(s.allfilelist, "|a.mp4|b.mp4"); }},
        {"Vol:80\r\nPlayspeed:2\r\nREPLAYMODE:False",
         [](const SettingsState& s) {
             // Keys are matched with their exact case, so none of the three lines has an effect
             // and the start values stay.
             EXPECT_EQ(s.volum, 0);
             EXPECT_EQ(s.playerVolume, std::nullopt);
             EXPECT_EQ(s.playerRate, std::nullopt);
             EXPECT_TRUE(s.partreplay);
         }},
        {"vol:30\r\nkeycontrol:True\r\nvol:70\r\nkeycontrol:False",
         [](const SettingsState& s) {
             // Lines are applied from top to bottom and a later one wins: 30 is replaced by 70,
             // and True by False.
             EXPECT_EQ(s.volum, 70);
             EXPECT_EQ(s.playerVolume, 70);
             EXPECT_FALSE(s.keyboardused);
         }},
        // Both keys on one line take the same value, the text after the first ":".
        {"playspeed:2:vol:",
         [](const SettingsState& s) {
             // The value runs from the first colon to the next, here "2", and serves as volume 2
             // and as speed 2.0.
             EXPECT_EQ(s.volum, 2);
             EXPECT_EQ(s.playspeed, 2.0);
             EXPECT_TRUE(s.goodspeed);
         }},
        {"hello\r\n::::\r\n=\r\n\r\nrepnumber:9\r\nplayspeed:",
         [](const SettingsState& s) {
             // Lines without a known key are passed over and do not end the reading, so the count
             // after them still arrives.
             EXPECT_EQ(s.replaynumber, 9);
             EXPECT_EQ(s.playerVolume, std::nullopt);
             // An empty speed keeps the start's 0, for which the player gets 1.0. val100 below is
             // untouched, as no volume line was there to clear it.
             EXPECT_EQ(s.playerRate, 1.0);
             EXPECT_TRUE(s.val100);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        c.check(applied(QString::fromUtf8(c.text), c.start));
    }
}

TEST(SettingsFile, ReadingNormalisesLineEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("system.txt");
    // A lone CR, a lone LF and the pair CR LF each count as one line end and come out as CR LF. In
    // the fourth case "\n\n\r\r" is four ends, as LF followed by CR is no pair. A last line
    // without an end gets one, but an empty file stays empty.
    const struct {
        QByteArray bytes;
        const char* text;
    } cases[] = {
        {"vol:42\r\nkeycontrol:True\r\n", "vol:42\r\nkeycontrol:True\r\n"},
        {"vol:42\rkeycontrol:True\r", "vol:42\r\nkeycontrol:True\r\n"},
        {"vol:42\nkeycontrol:True", "vol:42\r\nkeycontrol:True\r\n"},
        {"a\n\n\r\rb\r\n\r\n", "a\r\n\r\n\r\n\r\nb\r\n\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeBytes(path, c.bytes);
        EXPECT_EQ(readSettingsText(path), QString::fromUtf8(c.text));
    }
    writeBytes(path, "vol:42\rkeycontrol:True\r");
    const SettingsState s = applied(readSettingsText(path));
    EXPECT_EQ(s.volum, 42);
    EXPECT_TRUE(s.keyboardused);

    // A missing file reads as empty text, so a first start simply keeps the state it has.
    EXPECT_EQ(readSettingsText(dir.filePath("missing.txt")), QString());
}

TEST(SettingsFile, LargeFileIsReadAndAppliedWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("system.txt");
    // The same key stands at both ends of more than 10 MB. A read that stops early would leave the
    // volume at 10 instead of 42.
    QByteArray bytes = "vol:10\n";
    const QByteArray filler = "filler line without any key, just noise 0123456789\n";
    while (bytes.size() < 10 * 1024 * 1024) bytes += filler;
    bytes += "vol:42\nopenfoldpath=/home/用户/\n";
    writeBytes(path, bytes);

    const QString text = readSettingsText(path);
    EXPECT_TRUE(text.endsWith(QStringLiteral("vol:42\r\nopenfoldpath=/home/用户/\r\n")));
    const SettingsState s = applied(text);
    EXPECT_EQ(s.volum, 42);
    EXPECT_EQ(s.openfoldpath, QStringLiteral("/home/用户/"));
}

// A line end inside a value would start a line of its own at the next start: "vol:0" or
// "keycontrol:True" planted by a name. Such a value is left out; the others stay as they are.
TEST(SettingsFile, NoValueIsWrittenWithALineEndInside)
{
    // A folder or word with a line end is dropped as a whole. In the list just the affected
    // entries go: of "a.mp3", "x\nvol:0.mp3", "b\rrepnumber:9.mp3" and "c.mp3", the first and the
    // last remain. A lone CR or LF counts too, because reading treats either one as a line end.
    const struct {
        const char* name;
        std::function<void(SettingsState&)> set;
        const char* folder;  // what reads back
        const char* list;
        const char* word;
    } cases[] = {
        {"folder",
         [](SettingsState& s) { s.openfoldpath = "/m/a\r\nvol:0\r\nkeycontrol:True\r\n/"; }, "",
         "|a.mp3|b.mp3", ""},
        {"folder_LF_only", [](SettingsState& s) { s.openfoldpath = "/m/a\nvol:0/"; }, "",
         "|a.mp3|b.mp3", ""},
        {"list_entry",
         [](SettingsState& s) { s.allfilelist = "|a.mp3|x\nvol:0.mp3|b\rrepnumber:9.mp3|c.mp3"; },
         "/m/", "|a.mp3|c.mp3", ""},
        {"parameter", [](SettingsState& s) { s.guangaoWord = "x\r\nkeycontrol:True"; }, "/m/",
         "|a.mp3|b.mp3", ""},
        {"colons_equals_and_bars_stay", [](SettingsState& s) { s.openfoldpath = "/m/a=b:c|d/"; },
         "/m/a=b:c|d/", "|a.mp3|b.mp3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsState s;
        // Values that no case touches, apart from the one set by c.set(). The volume of 60 would
        // turn into 0 if a planted "vol:0" were read as a line.
        s.volum = 60;
        s.openfoldpath = "/m/";
        s.allfilelist = "|a.mp3|b.mp3";
        c.set(s);
        const QByteArray written = settingsFileText(s);
        // Eight lines with one CR LF each. A ninth of either character would mean that a value
        // brought its own line end along.
        EXPECT_EQ(written.count('\n'), 8);
        EXPECT_EQ(written.count('\r'), 8);
        const SettingsState read = applied(QString::fromUtf8(written), SettingsState{});
        EXPECT_EQ(read.volum, 60);
        EXPECT_FALSE(read.keyboardused);
        EXPECT_EQ(read.replaynumber, 0);
        EXPECT_EQ(read.openfoldpath, c.folder);
        EXPECT_EQ(read.allfilelist, c.list);
        EXPECT_EQ(read.guangaoWord, c.word);
    }
}

// A system.txt copied from an older Windows installation is GBK. It is read as GBK and written
// back in GBK; a UTF-8 one stays UTF-8.
TEST(SettingsFile, ReadInItsEncodingAndWrittenBackInIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("system.txt");
    const QString folder = QStringLiteral("/媒体/舞蹈/");
    const QString list = QStringLiteral("|第一课.mp4|慢速.wmv");
    const QString text = "openfoldpath=" + folder + "\r\nallfilelist:" + list + "\r\n";
    // Dereferenced without a check, which holds as long as the names above consist of characters
    // that GBK has.
    const QByteArray gbk = *encodeStrictly(text, TextEncoding::Gbk);
    const struct {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
    } cases[] = {
        {"GBK", gbk, TextEncoding::Gbk},
        {"UTF-8", text.toUtf8(), TextEncoding::Utf8},
        {"ASCII", "vol:5\r\n", TextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.bytes);
        // Preset to the opposite of what is expected, so the check fails if readSettingsText()
        // does not set it.
        TextEncoding encoding =
            c.encoding == TextEncoding::Gbk ? TextEncoding::Utf8 : TextEncoding::Gbk;
        const SettingsState read = applied(readSettingsText(path, &encoding), SettingsState{});
        EXPECT_EQ(encoding, c.encoding);
        // The ASCII case holds no names. Its bytes are the same in both encodings, and it is
        // reported as UTF-8.
        if (c.bytes != "vol:5\r\n") {
            EXPECT_EQ(read.openfoldpath, folder);
            EXPECT_EQ(read.allfilelist, list);
        }
        const QByteArray written = settingsFileText(read, encoding);
        // Decoding with the expected encoding must give the same text as the UTF-8 form of the
        // same state. If the bytes do not decode, the empty fallback makes the comparison fail.
        EXPECT_EQ(decodeStrictly(written, c.encoding).value_or(QString()),
                  QString::fromUtf8(settingsFileText(read)));
    }
}

// A name GBK cannot hold is never written as "?": that file is written in UTF-8, which the next
// start reads as such.
TEST(SettingsFile, ANameGbkCannotHoldIsWrittenInUtf8)
{
    SettingsState s;
    s.openfoldpath = QStringLiteral("/舞蹈/😀/");
    // One character outside GBK switches the whole file to UTF-8, though the other two would fit.
    // A file with mixed encodings could not be decoded as either.
    EXPECT_EQ(settingsFileText(s, TextEncoding::Gbk), settingsFileText(s, TextEncoding::Utf8));
}
