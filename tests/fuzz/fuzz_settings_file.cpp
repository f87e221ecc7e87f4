// The settings file system.txt as start-up reads and applies it, and as closing writes it back.
// Input: the file's bytes.
//
// Besides not crashing: the applied state stays within what the controls can show, and the
// file written for it applies again to the same saved values, as long as no stored text
// carries a key or a separator of its own.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <unistd.h>

#include "app/settings_format.h"
#include "fuzz_check.h"

namespace {

const QString& scratchFile()
{
    static const QString path = [] {
        const QString base =
            QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return base + "/fuzz_settings_file." + QString::number(qint64(getpid())) + ".txt";
    }();
    return path;
}

void writeScratch(const QByteArray& bytes)
{
    QFile file(scratchFile());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

void checkState(const SettingsState& s)
{
    FUZZ_CHECK(s.volum >= 0 && s.volum <= 100);
    FUZZ_CHECK(s.val100 == (s.volum == 100));
    FUZZ_CHECK(s.val000 == (s.volum == 0));
    FUZZ_CHECK(std::isfinite(s.playspeed) && s.playspeed > 0 && s.playspeed <= 4);
    FUZZ_CHECK(s.replaynumber >= std::numeric_limits<qint16>::min()
               && s.replaynumber <= std::numeric_limits<qint16>::max());
    if (s.playerVolume) FUZZ_CHECK(*s.playerVolume == s.volum);
    if (s.playerRate) FUZZ_CHECK(*s.playerRate == s.playspeed);
    if (s.playerRate) FUZZ_CHECK(s.lowspeed40 != s.goodspeed);
    for (const QString* text : {&s.guangaoWord, &s.openfoldpath, &s.allfilelist})
        FUZZ_CHECK(!text->contains(u'\r') && !text->contains(u'\n'));
    FUZZ_CHECK(s.guangaoWord != QStringLiteral("empty"));
}

// A parameter text that holds a key, or the ":" its value ends at, reads back differently by
// the file's design; such states are left out of the round trip. The folder and the file list
// run to the end of their lines and come back whatever they hold.
bool storesPlainTexts(const SettingsState& s)
{
    static const QStringList keys = {"vol:",         "playspeed:",  "guangaoWord:", "openfoldpath=",
                                     "allfilelist:", "replaymode:", "repnumber",    "keycontrol:"};
    for (const QString& key : keys)
        if (s.guangaoWord.contains(key)) return false;
    return !s.guangaoWord.contains(u':');
}

// A text the window may hold, from input bytes: names with ":", "=", "|", CR and LF come often,
// and so do characters beyond ASCII.
QString textFrom(QByteArrayView bytes)
{
    static constexpr char16_t kSeparators[] = u":=|\r\n";
    QString text;
    for (char byte : bytes) {
        const auto b = uchar(byte);
        text += b < 0x28 ? QChar(kSeparators[b % 5]) : QChar(b < 0x80 ? b : 0x4E00 + b);
    }
    return text;
}

bool holdsLineEnd(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// A list without line ends comes back whole; one with them, as its entries without them.
QString withoutLineEnds(const QString& list)
{
    if (!holdsLineEnd(list)) return list;
    QString kept;
    for (const QString& entry : list.split(u'|', Qt::SkipEmptyParts))
        if (!holdsLineEnd(entry)) kept += u'|' + entry;
    return kept;
}

// The folder, the list and the parameter hold those texts: the file written has its eight
// lines whatever they hold, and brings back the folder and the list, each without what
// cannot be stored on one line.
void checkValuesWritten(const QByteArray& input)
{
    SettingsState state;
    const qsizetype third = input.size() / 3;
    state.guangaoWord = textFrom(QByteArrayView(input).first(third));
    state.openfoldpath = textFrom(QByteArrayView(input).sliced(third, third));
    state.allfilelist = textFrom(QByteArrayView(input).sliced(2 * third));
    const bool folderFits = !holdsLineEnd(state.openfoldpath);
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Gbk}) {
        const QByteArray written = settingsFileText(state, encoding);
        FUZZ_CHECK(written.count('\r') == 8 && written.count('\n') == 8
                   && written.count("\r\n") == 8);
        writeScratch(written);
        TextEncoding read = encoding;
        SettingsState again;
        applySettingsText(readSettingsText(scratchFile(), &read), again);
        checkState(again);
        // By the file's rule, GBK bytes that also happen to be valid UTF-8 read as UTF-8.
        const bool ascii =
            std::all_of(written.begin(), written.end(), [](char c) { return uchar(c) < 0x80; });
        if (read != encoding && !ascii) continue;
        FUZZ_CHECK(again.openfoldpath == (folderFits ? state.openfoldpath : QString()));
        FUZZ_CHECK(again.allfilelist == withoutLineEnds(state.allfilelist));
        if (storesPlainTexts(state) && !holdsLineEnd(state.guangaoWord)) {
            FUZZ_CHECK(again.guangaoWord
                       == (state.guangaoWord == u"empty" ? QString() : state.guangaoWord));
            FUZZ_CHECK(again.volum == state.volum && again.keyboardused == state.keyboardused);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeScratch(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString text = readSettingsText(scratchFile());
    FUZZ_CHECK(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
    FUZZ_CHECK(text.count(u'\r') == text.count(QStringLiteral("\r\n")));
    FUZZ_CHECK(text.count(u'\n') == text.count(QStringLiteral("\r\n")));

    SettingsState state;
    applySettingsText(text, state);
    checkState(state);

    const QByteArray written = settingsFileText(state);
    FUZZ_CHECK(written.count("\r\n") == 8);
    writeScratch(written);
    SettingsState again;
    applySettingsText(readSettingsText(scratchFile()), again);
    checkState(again);
    if (storesPlainTexts(state)) {
        FUZZ_CHECK(again.volum == state.volum);
        // The speed is stored with 15 significant digits.
        FUZZ_CHECK(std::abs(again.playspeed - state.playspeed) <= 1e-14 * state.playspeed);
        FUZZ_CHECK(again.partreplay == state.partreplay);
        FUZZ_CHECK(again.replaynumber == state.replaynumber);
        FUZZ_CHECK(again.keyboardused == state.keyboardused);
        FUZZ_CHECK(again.guangaoWord == state.guangaoWord);
        FUZZ_CHECK(again.openfoldpath == state.openfoldpath);
        FUZZ_CHECK(again.allfilelist == state.allfilelist);
    }
    checkValuesWritten(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
