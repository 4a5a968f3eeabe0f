// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text of a settings file, read as a person reads it and changed the way a careful hand
// would: only the lines of the keys written change, every other line stays byte for byte.
//
// The format is the INI form the store has always written, so files written before read the
// same:
// - a line "[Section]" starts a section; a line "Key=Value" gives a key its value; lines that
//   start with ";" or "#" are comments; any other line means nothing;
// - section and key names are matched without regard to letter case, blanks around them and
//   around the "=" do not count; a key given twice means its last line;
// - the value is everything after the first "=" to the end of the line, blanks around it
//   dropped; commas, semicolons and "=" inside it are part of it. Within a value "\\" stands for
//   one backslash and \" for a quote; any other backslash is itself;
// - a value wholly in double quotes is the text between them, with C's escapes (\t, \n, \x41,
//   \101 and the like), so that blanks at its ends and characters no line can hold survive;
// - a value that starts with "@@" stands for one that starts with "@";
// - lines may end in LF, CRLF or CR; the file may start with a UTF-8 byte-order mark; a line
//   that is not UTF-8 is read as Latin-1.
class SettingsFile
{
public:
    explicit SettingsFile(const QByteArray &bytes);

    // The value the file gives the key, if it gives one.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // The same without keeping the file's lines: for reads, which far outnumber writes.
    static std::optional<QString> find(const QByteArray &bytes, const QString &section, const QString &key);

    // Gives the key this value, on the line of the key's last mention; further mentions of it
    // are dropped, a key not mentioned yet joins the end of its section.
    void setValue(const QString &section, const QString &key, const QString &value);
    QByteArray bytes() const;

    // The line "Key=Value" as the store writes it, without its line end; it also reads back
    // exactly under Qt's own INI reader.
    static QByteArray entryLine(const QString &key, const QString &value);

private:
    struct Line
    {
        QByteArray raw;
        QByteArray end;
    };
    QList<Line> m_lines;
    QByteArray m_lineEnd = "\n";
};
