// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/systempaper.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <langinfo.h>

namespace SystemPaper {

namespace {

QPageSize fromSize(QSizeF size, QPageSize::Unit unit)
{
    // A4 and Letter as their own names, so that a queue gets "media=A4", not a custom size.
    const QPageSize::PageSizeId id = QPageSize::id(size, unit, QPageSize::FuzzyMatch);
    return id == QPageSize::Custom ? QPageSize(size, unit) : QPageSize(id);
}

// The first word of a papersize file that is not a comment, as libpaper reads it: any blank
// (space, tab, line end) separates words, and a line that starts with "#" after its blanks is a
// comment however long it is. The file is small; one that is not is read up to a bound.
QString paperNameIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.read(1 << 20);
    qsizetype at = 0;
    const auto blank = [&](qsizetype i) { return QChar::isSpace(uchar(text.at(i))); };
    while (at < text.size()) {
        if (blank(at)) {
            ++at;
        } else if (text.at(at) == '#') {
            while (at < text.size() && text.at(at) != '\n')
                ++at;
        } else {
            qsizetype end = at;
            while (end < text.size() && !blank(end))
                ++end;
            return QString::fromLocal8Bit(text.mid(at, end - at));
        }
    }
    return {};
}

// What the machine's paper set-up says, read as libpaper reads it (PAPERSIZE, the file
// PAPERCONF names, the user's papersize file, /etc/papersize): the program reads the files
// itself, since Debian 12 and 13 ship libpaper under different names and one package serves
// both. Invalid when none of them names a paper Qt knows.
QPageSize configuredSize()
{
    QString name = qEnvironmentVariable("PAPERSIZE").trimmed();
    if (name.isEmpty() && qEnvironmentVariableIsSet("PAPERCONF"))
        name = paperNameIn(qEnvironmentVariable("PAPERCONF"));
    if (name.isEmpty())
        name = paperNameIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/papersize"));
    if (name.isEmpty())
        name = paperNameIn(QStringLiteral("/etc/papersize"));
    if (name.isEmpty())
        return {};
    for (int id = 0; id < QPageSize::LastPageSize; ++id) {
        const auto size = QPageSize::PageSizeId(id);
        if (QPageSize::key(size).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(size);
    }
    return {};
}

QPageSize localeSize()
{
#ifdef __GLIBC__
    // The C library hands these numbers (millimetres) back in the place of a string.
    union {
        const char *string;
        unsigned int number;
    } width{}, height{};
    width.string = nl_langinfo(_NL_PAPER_WIDTH);
    height.string = nl_langinfo(_NL_PAPER_HEIGHT);
    if (width.number > 0 && height.number > 0 && width.number < 10000 && height.number < 10000)
        return fromSize(QSizeF(width.number, height.number), QPageSize::Millimeter);
#endif
    return QPageSize(QPageSize::A4);
}

} // namespace

QPageSize machinePaper()
{
    const QPageSize configured = configuredSize();
    return configured.isValid() ? configured : localeSize();
}

QPageSize paperFor(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QPageSize queue = QPrinterInfo::printerInfo(printer.printerName()).defaultPageSize();
        if (queue.isValid())
            return queue;
    }
    return machinePaper();
}

} // namespace SystemPaper
