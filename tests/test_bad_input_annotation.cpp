// Bad annotation files: a tutorial starts with each, plays through its segments and closes.
// What the learner sees, and that the file is left byte for byte as it was, since the learner
// changed nothing.
#include "tutorial_fixture.h"

#include "app/click_label.h"

namespace {

struct AnnotationCase {
    const char* name;
    QByteArray file;
    int records;          // records loaded and shown as rows
    bool segments;        // the tutorial offers its segment commands
    const char* message;  // the message panel once it has started
};

void PrintTo(const AnnotationCase& c, std::ostream* out)
{
    *out << c.name;
}

QByteArray withBadRecord(const char* seconds)
{
    return gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", (QByteArray("0:7/") + seconds).constData()) +
           gbkRecord("Part:", "0:9/9") + "\r\n";
}

QByteArray fortyThousandRecords()
{
    QByteArray many;
    for (int i = 0; i < 40000; ++i) many += gbkRecord("Part:", "0:1/1");
    return many;
}

QByteArray binaryJunk()
{
    QByteArray junk;
    for (int round = 0; round < 16; ++round)
        for (int byte = 0; byte < 256; ++byte) junk += char(byte ^ round);
    return junk;
}

std::vector<AnnotationCase> annotationCases()
{
    const char* const started = "开始播放:lesson.wmv";
    const char* const refused = "系统提示：段落文件的编码无法识别，本次只播放视频，不会改写该文件。";
    const QByteArray fiveMegabytes(5 << 20, 'x');
    return {
        {"empty", "", 0, true, started},
        {"lone_CR_LF", "\r\n", 0, true, started},
        {"binary_junk", binaryJunk(), 0, false, refused},
        // A lead byte followed by 7F, which is never a second byte.
        {"invalid_GBK", QByteArray("Part:\xA9\xAB" "0:5/5\r\nPart:\x81\x7F/7\r\n"), 0, false, refused},
        {"records_40000_past_16_bits", fortyThousandRecords(), 0, false,
         "系统提示：段落文件的段落太多（超过 32768 个），本次只播放视频，不会改写该文件。"},
        {"UTF8_with_the_separator",
         QString("说明：慢速跟练\r\nPart:┇0:5/5\r\nJazz:002┇0:8.20/8.2\r\n\r\n").toUtf8(), 2, true, started},
        {"line_of_5_MB_without_records", fiveMegabytes, 0, true, started},
        {"record_of_5_MB", gbkRecord("Part:", "0:5/5/" + fiveMegabytes), 1, true, started},
        {"seconds_empty", withBadRecord(""), 2, true, started},
        {"seconds_not_a_number", withBadRecord("abc"), 2, true, started},
        {"seconds_negative", withBadRecord("-5"), 3, true, started},
        {"seconds_NaN_like",
         withBadRecord("nan") + gbkRecord("Part:", "0:8/NaN") + gbkRecord("Part:", "0:8/-1.#IND"), 2, true,
         started},
        {"seconds_1e300", withBadRecord("1e300"), 3, true, started},
        {"seconds_beyond_a_double", withBadRecord("1e400"), 2, true, started},
    };
}

class BadAnnotationFile : public TutorialTest, public ::testing::WithParamInterface<AnnotationCase> {};

TEST_P(BadAnnotationFile, PlaysAndIsLeftAsItWas)
{
    const AnnotationCase& c = GetParam();
    Form1& w = startTutorial(c.file, true, 2, 30);
    EXPECT_TRUE(w.isplaying);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(w.ismv, c.segments);
    EXPECT_EQ(w.addpart->isEnabled(), c.segments);
    EXPECT_EQ(w.allcline, c.records - 1);
    EXPECT_EQ(w.panelText("sbr1Msg2"), c.message);
    for (int row = 0; row < 27; ++row)
        EXPECT_EQ(!w.leftlist[row]->text().trimmed().isEmpty(), row < c.records) << row;

    // Every segment plays its passes and the tutorial runs to its end.
    for (double at = 0; at <= 30; at += 0.25) {
        tickAt(at);
        while (player.finishLoopPass()) tickAt(player.position);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    w.close();
    EXPECT_EQ(readFile("MV/lesson.txt"), c.file);
    EXPECT_EQ(readFile("MV/lesson.wmv"), "video");
}

INSTANTIATE_TEST_SUITE_P(Matrix, BadAnnotationFile, ::testing::ValuesIn(annotationCases()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
