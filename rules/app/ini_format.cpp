/*
 * Converts between the bytes of an INI file and a sorted map of "group/key" to text. Reading goes
 * through LineReader, which cuts the bytes into logical lines and finds each line's "="; parseIni
 * then tells headers from keys and has the unescape functions decode names and values. Writing
 * walks the map once and appends escaped names and values to one buffer. The two directions mirror
 * each other: what the append functions escape or quote is what the reader would otherwise take
 * for syntax or drop, so a change on one side needs its counterpart on the other.
 */
#include "app/ini_format.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSpace(char c)
{
    return isBlank(c) || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int octalValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// Takes a UTF-16 unit, so the range test must come before the narrowing: U+0130 cut to a char
// would be 0x30 and pass for the digit "0".
bool isHexDigit(char16_t c)
{
    return c < 0x80 && hexValue(char(c)) >= 0;
}

// One line of the file: a quoted value may run over several lines, and an unquoted ";" ends
// the line (what follows it is a comment).
struct Line {
    QByteArrayView text;
    qsizetype equals = -1;  // the first "=" outside quotes, within text
};

// Hands out views into the bytes it was given and copies nothing, so those bytes must outlive the
// reader and every Line filled from it.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : bytes_(bytes)
    {
        if (bytes_.startsWith("\xEF\xBB\xBF")) at_ = 3;
    }

    // Skips white space, empty lines and comment lines, then takes one logical line; false means
    // the end of the bytes. The line break itself stays unread and is skipped by the next call.
    bool next(Line& line)
    {
        for (;;) {
            while (at_ < bytes_.size() && isSpace(bytes_[at_])) ++at_;
            if (at_ >= bytes_.size()) return false;
            if (bytes_[at_] != ';') break;
            while (at_ < bytes_.size() && bytes_[at_] != '\n' && bytes_[at_] != '\r') ++at_;
        }
        const qsizetype start = at_;
        bool quoted = false;
        line.equals = -1;
        while (at_ < bytes_.size()) {
            const char c = bytes_[at_];
            if (!quoted && (c == '\n' || c == '\r' || c == ';')) break;
            ++at_;
            // at_ is already past the "=", hence the 1 taken off; for "a=b" equals becomes 1.
            // Later "=" characters belong to the value.
            if (c == '=' && !quoted && line.equals < 0) line.equals = at_ - 1 - start;
            if (c == '"') quoted = !quoted;
            // Stepping over the escaped character keeps \" from switching the quotes and an
            // escaped line break from ending the line.
            if (c == '\\' && at_ < bytes_.size()) skipEscaped();
        }
        line.text = bytes_.sliced(start, at_ - start);
        return true;
    }

private:
    // The character after a backslash; a line break there continues the line.
    void skipEscaped()
    {
        const char c = bytes_[at_++];
        if ((c == '\n' || c == '\r') && at_ < bytes_.size()) {
            const char after = bytes_[at_];
            // The two different break characters of a CR LF pair count as one break, while two
            // equal ones are two.
            if ((after == '\n' || after == '\r') && after != c) ++at_;
        }
    }

    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

// Reverses appendEscapedName. In "%U4E2D" the digits start two places after the "%", and the four
// of them give the unit 0x4E2D. A "%" without enough valid hex digits behind it stays as it is.
QString unescapedName(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString name;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        const qsizetype digits = text.mid(i + 1, 1) == u"U" ? 4 : 2;
        const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        const ushort code = c == u'%' && first + digits <= text.size()
            ? text.mid(first, digits).toUShort(&ok, 16)
            : 0;
        if (!ok) {
            name += c;
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

// Never shortens the text below keep, which protects blanks that came from an escape or from
// inside quotes.
void chopTrailingBlanks(QString& text, qsizetype keep)
{
    while (text.size() > keep && (text.endsWith(u' ') || text.endsWith(u'\t'))) text.chop(1);
}

// Decodes one value in a single pass, collecting list items at unquoted commas. For a, "b c" ,d
// the items are "a", "b c" and "d": blanks around the quotes are skipped, the one inside stays,
// and the result is "a,b c,d". Without such a comma, current is the whole value.
QString unescapedValue(QByteArrayView bytes)
{
    QString current;
    QStringList items;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;  // the current item had quotes
    qsizetype keep = 0;   // what the end's blanks may not be chopped into
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < bytes.size() && isBlank(bytes[i])) ++i;
        keep = current.size();
    };
    skipBlanks();
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\\') {
            if (++i >= bytes.size()) break;
            const char e = bytes[i++];
            static constexpr std::pair<char, char> kEscapes[] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},  {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'},
            };
            bool simple = false;
            for (const auto& [letter, meaning] : kEscapes)
                if (e == letter) {
                    current += QLatin1Char(meaning);
                    simple = true;
                }
            const int base = e == 'x' ? 16 : octalValue(e) >= 0 ? 8 : 0;
            if (base != 0) {
                // An octal escape has already consumed its first digit as e, a hex one only its
                // "x". So \101 starts at 1 and goes through 8 to 65, an "A", while \x1f starts at
                // 0 and goes through 1 to 31. Longer runs keep only the low 16 bits.
                char16_t code = base == 8 ? char16_t(octalValue(e)) : 0;
                const auto digit = [&](char d) { return base == 16 ? hexValue(d) : octalValue(d); };
                // "\x" with no digit after it adds nothing.
                const bool any = base == 8 || (i < bytes.size() && digit(bytes[i]) >= 0);
                for (; i < bytes.size() && digit(bytes[i]) >= 0; ++i)
                    code = char16_t(code * base + digit(bytes[i]));
                if (any) current += QChar(code);
            } else if (!simple && (e == '\n' || e == '\r') && i < bytes.size()
                       && (bytes[i] == '\n' || bytes[i] == '\r') && bytes[i] != e) {
                ++i;
            }
            // What an escape gave is not to be chopped: in an unquoted value ending in \t and a
            // space, the space goes and the tab stays.
            keep = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) chopTrailingBlanks(current, keep);
            isList = true;
            items << current;
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            // Starts one past i because a comma inside quotes arrives here too and must be
            // consumed. The run stops only at ASCII characters, so it never cuts a UTF-8 sequence
            // in two.
            qsizetype end = i + 1;
            while (end < bytes.size() && bytes[end] != '\\' && bytes[end] != '"'
                   && bytes[end] != ',')
                ++end;
            current += QString::fromUtf8(bytes.sliced(i, end - i));
            i = end;
        }
    }
    if (!quoted) chopTrailingBlanks(current, keep);
    if (isList) {
        items << current;
        current = items.join(u',');
    }
    // A doubled "@" marks text that began with one.
    return current.startsWith("@@"_L1) ? current.mid(1) : current;
}

// Works on single UTF-16 units: U+00E9 becomes %E9, U+4E2D becomes %U4E2D, and a surrogate pair
// becomes two %U groups that the reader puts together again. "=", ";" and "]" are escaped as well,
// so a name cannot end its key or header early.
void appendEscapedName(QByteArray& out, const QString& name)
{
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-' || c == '.') {
            out += char(c);
        } else if (c == '/') {
            out += '\\';
        } else {
            out += '%';
            if (c > 0xFF) out += 'U';
            for (int shift = c > 0xFF ? 12 : 4; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
}

void appendEscapedValue(QByteArray& out, const QString& text)
{
    const QString value = text.startsWith(u'@') ? u'@' + text : text;
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool hexBefore = false;  // a digit right after a \x escape would be read as part of it
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // hexBefore stays set here, because this escape is open to a following digit too: U+001F
        // and then "ab" is written \x1f\x61\x62.
        if (hexBefore && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        hexBefore = false;
        switch (c) {
        case '\0':
            out += "\\0";
            hexBefore = true;
            break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                // A surrogate pair has to be converted in one piece; each half alone is not valid
                // text and would be lost.
                hexBefore = true;
            } else if (QChar::isHighSurrogate(c) && i + 1 < value.size()) {
                out += value.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(QChar(c)).toUtf8();
            }
        }
    }
    // Quotes are decided once the whole value is known. Outside them the reader would chop the
    // outer spaces, end the line at ";" and split at ",". Tabs are already written as \t and need
    // none. The size test comes first because an empty value has no character at start.
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

}  // namespace

// Damage is only flagged and reading goes on, so the caller decides whether to use the values.
// When a key occurs twice, the later value wins.
IniContents parseIni(QByteArrayView bytes)
{
    IniContents contents;
    LineReader reader(bytes);
    QString group;
    Line line;
    while (reader.next(line)) {
        if (line.text.startsWith('[')) {
            qsizetype close = line.text.indexOf(']');
            if (close < 0) {
                contents.damaged = true;
                // The rest of the line serves as the name: "[abc" gives close 4 and the name
                // "abc".
                close = line.text.size();
            }
            const QByteArray name = line.text.sliced(1, close - 1).toByteArray().trimmed();
            // "%general" needs its own branch: "ge" is no hex pair, so unescapedName would leave
            // the "%" in the group's name.
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                group.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                group = QString::fromLatin1(name.mid(1)) + u'/';
            else
                group = unescapedName(name) + u'/';
            continue;
        }
        if (line.equals < 0) {
            contents.damaged = true;
            continue;
        }
        qsizetype keyEnd = line.equals;
        while (keyEnd > 0 && isBlank(line.text[keyEnd - 1])) --keyEnd;
        contents.values.insert(group + unescapedName(line.text.first(keyEnd)),
                               unescapedValue(line.text.sliced(line.equals + 1)));
    }
    return contents;
}

// The map's order keeps the keys of a named group together, as they share everything up to the
// "/", so a header is due whenever the group changes.
QByteArray iniText(const QMap<QString, QString>& values)
{
    QByteArray out;
    // Unset differs from the empty group, so a first key without a group still gets its [General]
    // header.
    std::optional<QString> group;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString itsGroup = slash < 0 ? QString() : it.key().left(slash);
        if (itsGroup != group) {
            if (group) out += '\n';
            group = itsGroup;
            out += '[';
            // A group named "general" would read as no group at all.
            if (itsGroup.isEmpty())
                out += "General";
            else if (itsGroup.compare("general"_L1, Qt::CaseInsensitive) == 0)
                out += "%General";
            else
                appendEscapedName(out, itsGroup);
            out += "]\n";
        }
        // Only the first "/" separates: "a/b/c" becomes b\c under [a] and reads back the same.
        // Without a "/", slash is -1 and the whole key is taken.
        appendEscapedName(out, it.key().mid(slash + 1));
        out += '=';
        appendEscapedValue(out, it.value());
        out += '\n';
    }
    return out;
}
