// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsfile.h"

#include <QStringDecoder>

namespace {

// decodeLine strips this mark from any line that starts with it, not only from the first.
const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

// Calls visit(line, end) for every line, its end being "\n", "\r\n", "\r" or, for a last line
// without one, empty.
template<typename Visit>
void forEachLine(QByteArrayView bytes, Visit &&visit)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        // For "a\r\nb" the first call gets "a" with "\r\n", the second "b" with an empty end.
        const qsizetype endSize = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        visit(bytes.sliced(start, i - start), bytes.sliced(i, endSize));
        // Skipping the "\n" of a "\r\n" pair keeps it from counting as an extra empty line.
        i += endSize - 1;
        start = i + 1;
    }
    // Bytes that end in a line end give no trailing empty line.
    if (start < bytes.size())
        visit(bytes.sliced(start), QByteArrayView());
}

QString decodeLine(QByteArrayView raw)
{
    if (raw.startsWith(ByteOrderMark))
        raw = raw.sliced(ByteOrderMark.size());
    bool ascii = true;
    for (char c : raw)
        ascii = ascii && uchar(c) < 0x80;
    // Bytes below 0x80 read the same in Latin-1 and in UTF-8, so a pure ASCII line needs no
    // decoder.
    if (ascii)
        return QString::fromLatin1(raw);
    // A new stateless decoder for each line keeps an error in one line from touching the next.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    // Written by hand in an editor set to a Western code page.
    if (utf8.hasError())
        return QString::fromLatin1(raw);
    return text;
}

bool isBlank(QChar c)
{
    // Only space and tab are blanks; any other whitespace stays part of names and values.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

struct Parsed
{
    enum Kind { Nothing, Section, Entry } kind = Nothing;
    QStringView name;
    QStringView value;
};

// The views point into text.
Parsed parse(const QString &text)
{
    const QStringView line = trimBlanks(text);
    if (line.isEmpty() || line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#'))
        return {};
    if (line.front() == QLatin1Char('[')) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        // The name runs to the first "]", or to the end of the line when there is none, so "[
        // Zeiger ]x" names "Zeiger".
        return {Parsed::Section, trimBlanks(line.sliced(1, (close < 0 ? line.size() : close) - 1)), {}};
    }
    // Split at the first "=", so a value may itself hold "="; a line without one, or with an empty
    // key, is ignored.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    const QStringView key = trimBlanks(line.first(equals));
    if (key.isEmpty())
        return {};
    return {Parsed::Entry, key, trimBlanks(line.sliced(equals + 1))};
}

bool sameName(QStringView a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the value is one quoted text: its first quote closes only at its last character.
bool isWhollyQuoted(QStringView value)
{
    if (value.size() < 2 || value.front() != QLatin1Char('"') || value.back() != QLatin1Char('"'))
        return false;
    const qsizetype last = value.size() - 1;
    // A backslash also takes the character after it, so a quote right before the closing one is
    // escaped and the value is not wholly quoted.
    for (qsizetype i = 1; i < last;) {
        if (value[i] == QLatin1Char('\\')) {
            if (i + 1 == last)
                return false;
            i += 2;
        } else if (value[i] == QLatin1Char('"')) {
            return false;
        } else {
            ++i;
        }
    }
    return true;
}

int digitValue(QChar c, int base)
{
    if (c.unicode() >= 0x80)
        return -1;
    const qsizetype letter = QLatin1String("abcdef").indexOf(c.toLower());
    // 'F' in base 16 gives 15; '8' in base 8 gives -1, as does any non-ASCII digit.
    const int d = c.isDigit() ? c.digitValue() : letter >= 0 ? int(letter) + 10 : -1;
    return d >= 0 && d < base ? d : -1;
}

// Up to maxDigits digits of the base from position at: the number and how many there were.
std::pair<int, int> number(QStringView text, qsizetype at, int base, int maxDigits)
{
    int value = 0;
    int digits = 0;
    // At most four hex digits fit a char16_t; three octal digits reach 511 at most.
    while (digits < maxDigits && at + digits < text.size()) {
        const int d = digitValue(text[at + digits], base);
        if (d < 0)
            break;
        value = value * base + d;
        ++digits;
    }
    return {value, digits};
}

QString unescapeQuoted(QStringView in)
{
    static const QString Named = QStringLiteral("abfnrtv\"'?\\");
    static const QString Meant = QStringLiteral("\a\b\f\n\r\t\v\"'?\\");
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size();) {
        const QChar c = in[i];
        if (c != QLatin1Char('\\') || i + 1 == in.size()) {
            out += c;
            ++i;
            continue;
        }
        const QChar next = in[i + 1];
        // Named and Meant are paired by position: "\n" finds 'n' at the index of the newline in
        // Meant.
        if (const qsizetype named = Named.indexOf(next); named >= 0) {
            out += Meant[named];
            i += 2;
        } else if (next == QLatin1Char('x') && digitValue(i + 2 < in.size() ? in[i + 2] : QChar(), 16) >= 0) {
            const auto [value, digits] = number(in, i + 2, 16, 4);
            out += QChar(char16_t(value));
            i += 2 + digits;
        } else if (digitValue(next, 8) >= 0) {
            // "\101" gives 'A' and "\0" the null character.
            const auto [value, digits] = number(in, i + 1, 8, 3);
            out += QChar(char16_t(value));
            i += 1 + digits;
        } else {
            // No escape a person means: the backslash is itself.
            out += c;
            ++i;
        }
    }
    return out;
}

QString unescapePlain(QStringView in)
{
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Outside quotes only "\\" and "\"" are escapes, so "a\nb" keeps its backslash.
        if (in[i] == QLatin1Char('\\') && i + 1 < in.size()
            && (in[i + 1] == QLatin1Char('\\') || in[i + 1] == QLatin1Char('"')))
            ++i;
        out += in[i];
    }
    return out;
}

QString decodeValue(QStringView value)
{
    // Outer blanks were already trimmed by parse; quotes are the only way to keep them.
    QString text = isWhollyQuoted(value) ? unescapeQuoted(value.sliced(1, value.size() - 2)) : unescapePlain(value);
    // Undoes the doubling of a leading '@' that encodeValue writes.
    if (text.startsWith(QLatin1String("@@")))
        text.remove(0, 1);
    return text;
}

bool isHexDigit(QChar c)
{
    return digitValue(c, 16) >= 0;
}

// Qt's INI writer's form: quoted where the value holds a separator, a quote, a backslash or a
// control character, or starts or ends with a blank; escapes as C has them, a hex digit after a
// numeric escape escaped as well so that it does not join it.
QByteArray encodeValue(const QString &value)
{
    // A leading '@' is doubled, so the value reads back as plain text once decodeValue removes
    // one.
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    // parse trims blanks at both ends, so a value with a space at either end needs quotes to keep
    // it.
    bool quoted = !text.isEmpty() && (text.front() == QLatin1Char(' ') || text.back() == QLatin1Char(' '));
    QByteArray out;
    out.reserve(text.size() + 2);
    QString plain;
    bool escapeNextHexDigit = false;
    auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    auto escaped = [&](const QByteArray &escape, bool numeric) {
        flush();
        out += escape;
        // Every escape forces quotes, because unescapePlain reads only "\\" and "\"".
        escapeNextHexDigit = numeric;
        quoted = true;
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (escapeNextHexDigit && isHexDigit(c)) {
            // After "\0", a following '1' is written "\x31", or the reader would take "\01" as one
            // octal escape; hex escapes chain, as they take up to four digits.
            escaped("\\x" + QByteArray::number(u, 16), true);
            continue;
        }
        escapeNextHexDigit = false;
        // clang-format off
        switch (u) {
        case u'\0': escaped("\\0", true); break;
        case u'\a': escaped("\\a", false); break;
        case u'\b': escaped("\\b", false); break;
        case u'\f': escaped("\\f", false); break;
        case u'\n': escaped("\\n", false); break;
        case u'\r': escaped("\\r", false); break;
        case u'\t': escaped("\\t", false); break;
        case u'\v': escaped("\\v", false); break;
        case u'"': escaped("\\\"", false); break;
        case u'\\': escaped("\\\\", false); break;
        // clang-format on
        default:
            if (u < 0x20 || u == 0x7F) {
                // Other control characters and DEL become lowercase hex, so ESC is written "\x1b".
                escaped("\\x" + QByteArray::number(u, 16), true);
            } else {
                // Separators force quotes even when nothing in the value needs an escape.
                quoted = quoted || u == u';' || u == u',' || u == u'=';
                plain += c;
            }
        }
    }
    flush();
    return quoted ? '"' + out + '"' : out;
}

} // namespace

SettingsFile::SettingsFile(const QByteArray &bytes)
{
    forEachLine(bytes, [this](QByteArrayView raw, QByteArrayView end) {
        // Each line keeps its own bytes and end, so bytes() writes back every untouched line
        // exactly as it was read.
        m_lines.append({raw.toByteArray(), end.toByteArray()});
    });
    if (!m_lines.isEmpty() && !m_lines.first().end.isEmpty())
        m_lineEnd = m_lines.first().end;
}

std::optional<QString> SettingsFile::find(const QByteArray &bytes, const QString &section, const QString &key)
{
    bool inSection = false;
    QString found;
    bool given = false;
    // The last matching entry wins, across repeated sections of the same name too.
    forEachLine(bytes, [&](QByteArrayView raw, QByteArrayView) {
        const QString text = decodeLine(raw);
        const Parsed line = parse(text);
        if (line.kind == Parsed::Section) {
            inSection = sameName(line.name, section);
        } else if (line.kind == Parsed::Entry && inSection && sameName(line.name, key)) {
            found = line.value.toString();
            given = true;
        }
    });
    // An entry with an empty value gives an empty text; only a missing key gives no value.
    if (!given)
        return std::nullopt;
    return decodeValue(found);
}

std::optional<QString> SettingsFile::value(const QString &section, const QString &key) const
{
    // The lines are joined again and read as a whole file is read, so a value set here reads back
    // the way a stored one does.
    return find(bytes(), section, key);
}

void SettingsFile::setValue(const QString &section, const QString &key, const QString &value)
{
    QList<qsizetype> mentions;
    // The last header or entry of any section with this name, so a new key goes after that
    // section's last entry and any comment after it stays after it.
    qsizetype lastOfSection = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString text = decodeLine(m_lines[i].raw);
        const Parsed line = parse(text);
        if (line.kind == Parsed::Section) {
            inSection = sameName(line.name, section);
            if (inSection)
                lastOfSection = i;
        } else if (line.kind == Parsed::Entry && inSection) {
            lastOfSection = i;
            if (sameName(line.name, key))
                mentions.append(i);
        }
    }
    const QByteArray entry = entryLine(key, value);
    if (!mentions.isEmpty()) {
        // The last mention, the one find reads, is rewritten in place; earlier ones are removed
        // from the highest index down, so no removal shifts one still to come.
        m_lines[mentions.takeLast()].raw = entry;
        for (qsizetype i = mentions.size() - 1; i >= 0; --i)
            m_lines.removeAt(mentions[i]);
        return;
    }
    auto endLine = [this](qsizetype i) {
        // A last line without an end gets one before anything follows it, or the two lines would
        // join.
        if (m_lines[i].end.isEmpty())
            m_lines[i].end = m_lineEnd;
    };
    if (lastOfSection >= 0) {
        endLine(lastOfSection);
        m_lines.insert(lastOfSection + 1, {entry, m_lineEnd});
        return;
    }
    if (!m_lines.isEmpty()) {
        endLine(m_lines.size() - 1);
        // A blank line sets the new section apart, unless the file already ends with one.
        if (!trimBlanks(decodeLine(m_lines.last().raw)).isEmpty())
            m_lines.append({QByteArray(), m_lineEnd});
    }
    // The new section goes at the end of the file, with its name written as given, without
    // escaping.
    m_lines.append({'[' + section.toUtf8() + ']', m_lineEnd});
    m_lines.append({entry, m_lineEnd});
}

QByteArray SettingsFile::bytes() const
{
    QByteArray out;
    for (const Line &line : m_lines)
        out += line.raw + line.end;
    return out;
}

QByteArray SettingsFile::entryLine(const QString &key, const QString &value)
{
    // The key is written as given, in UTF-8; only the value is escaped.
    return key.toUtf8() + '=' + encodeValue(value);
}
