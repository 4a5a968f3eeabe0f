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

// The first word of a papersize file that is not a comment, as libpaper reads it.
QString paperNameIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QString line = QString::fromLocal8Bit(file.readLine(4096)).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            return line.section(QLatin1Char(' '), 0, 0);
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
