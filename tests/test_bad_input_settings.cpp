// Bad settings files: the program starts with each, without a word, on the values it could
// read and defaults for the rest; closing writes a clean file that starts it the same way
// again, and a stored folder list survives whole. Single odd values have their table in
// test_form1_startup.
#include "form1_fixture.h"

#include "app/click_label.h"

namespace {

struct SettingsCase {
    const char* name;
    QByteArray file;
    int volume;
    double speed;
    int repeatCount;
    bool keyboard;
    const char* firstListed;  // the first row of the restored folder list, "" for none
};

void PrintTo(const SettingsCase& c, std::ostream* out)
{
    *out << c.name;
}

QByteArray garbage()
{
    QByteArray text;
    quint32 seed = 2024;
    for (int i = 0; i < 64 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        const char c = char(' ' + (seed >> 16) % 95);
        text += (seed >> 8) % 41 == 0 ? QByteArray("\r\n") : QByteArray(1, c);
    }
    return text;
}

QByteArray tenMegabytesOfLines()
{
    QByteArray text;
    while (text.size() < 10 << 20)
        text += "line of nothing: " + QByteArray::number(text.size()) + "\r\n";
    return text + "vol:40\r\n";
}

QByteArray tenMegabyteList()
{
    QByteArray list = "openfoldpath=/music/\r\nallfilelist:";
    for (int i = 0; list.size() < 10 << 20; ++i) list += "|song" + QByteArray::number(i) + ".mp3";
    return list + "\r\n";
}

// Copied from an older Windows installation: GBK, with a GBK folder and list.
QByteArray gbkFromWindows()
{
    return QByteArray("vol:70\r\nopenfoldpath=/\xC3\xBD\xCC\xE5/\r\n"
                      "allfilelist:|\xCE\xE8\xB5\xB8.mp3|b.mp3\r\n");
}

std::vector<SettingsCase> settingsCases()
{
    return {
        {"garbage", garbage(), 100, 1.0, 5, false, ""},
        {"huge_numbers",
         "vol:99999999999999999999\r\nplayspeed:1e400\r\nrepnumber:-1e300\r\nkeycontrol:1e308\r\n",
         100, 1.0, 5, true, ""},
        {"missing_keys", "keycontrol:True\r\n", 100, 1.0, 5, true, ""},
        {"duplicated_keys",
         "vol:10\r\nvol:20\r\nvol:abc\r\nplayspeed:2\r\nplayspeed:0.5\r\nrepnumber:3\r\nrepnumber:"
         "7\r\n"
         "keycontrol:True\r\nkeycontrol:False\r\nallfilelist:|a.mp3\r\nopenfoldpath=/music/\r\n"
         "allfilelist:|b.mp3\r\n",
         20, 0.5, 7, false, "b.mp3"},
        {"ten_MB_of_lines", tenMegabytesOfLines(), 40, 1.0, 5, false, ""},
        {"ten_MB_folder_list", tenMegabyteList(), 100, 1.0, 5, false, "song0.mp3"},
        {"GBK_from_an_older_Windows", gbkFromWindows(), 70, 1.0, 5, false, "舞蹈.mp3"},
    };
}

class BadSettingsFile : public Form1Test, public ::testing::WithParamInterface<SettingsCase> {
protected:
    void expectStartedWith(const SettingsCase& c)
    {
        Form1& w = start();
        EXPECT_EQ(w.volum, c.volume);
        EXPECT_EQ(player.volume(), c.volume);
        EXPECT_EQ(w.playspeed, c.speed);
        EXPECT_EQ(w.replaynumber, c.repeatCount);
        EXPECT_EQ(w.keyboardused->isChecked(), c.keyboard);
        EXPECT_EQ(w.leftlist[0]->text(), c.firstListed);
        EXPECT_TRUE(dialogs.shown.isEmpty());
        w.close();
    }
};

TEST_P(BadSettingsFile, StartsOnWhatItCanReadAndClosesWithACleanFile)
{
    const SettingsCase& c = GetParam();
    writeFile("system.txt", c.file);
    expectStartedWith(c);

    const QByteArray written = readFile("system.txt");
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines[0].startsWith("vol:") && lines[7].startsWith("allfilelist:"));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    const qsizetype list = c.file.lastIndexOf("allfilelist:");
    if (*c.firstListed) {
        EXPECT_TRUE(written.contains(c.file.mid(list, c.file.indexOf('\r', list) - list)));
    }

    expectStartedWith(c);
    EXPECT_EQ(readFile("system.txt"), written);
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadSettingsFile, ::testing::ValuesIn(settingsCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// A value the window holds with a line end inside (a name from a disk or an archive) is never
// written as settings lines of its own: the next start has the settings of this one.
TEST_F(Form1Test, AValueWithALineEndPlantsNoSettings)
{
    const struct {
        const char* name;
        QString Form1::*value;
        const char* text;
    } cases[] = {
        {"folder", &Form1::openfoldpath, "/m/a\r\nvol:0\r\nkeycontrol:True\r\n/"},
        {"list", &Form1::allfilelist, "|a.mp3|b\nvol:0\nkeycontrol:True.mp3"},
        {"parameter", &Form1::guangaoWord, "x\rvol:0\rkeycontrol:True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("system.txt",
                  "vol:60\r\nkeycontrol:False\r\nopenfoldpath=/m/\r\nallfilelist:|a.mp3\r\n");
        Form1& w = start();
        w.*c.value = c.text;
        w.close();
        EXPECT_EQ(readFile("system.txt").count('\n'), 8);
        Form1& again = start();
        EXPECT_EQ(again.volum, 60);
        EXPECT_FALSE(again.keyboardused->isChecked());
        EXPECT_FALSE((again.*c.value).contains(QStringLiteral("vol:0")));
        again.close();
    }
}

}  // namespace
