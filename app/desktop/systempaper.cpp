#include "systempaper.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <langinfo.h>
#include <paper.h>

#include <cstdlib>

namespace SystemPaper {

namespace {

QPageSize fromSize(QSizeF size, QPageSize::Unit unit)
{
    // A4 and Letter as their own names, so that a queue gets "media=A4", not a custom size.
    const QPageSize::PageSizeId id = QPageSize::id(size, unit, QPageSize::FuzzyMatch);
    return id == QPageSize::Custom ? QPageSize(size, unit) : QPageSize(id);
}

// What libpaper says: PAPERSIZE, the file PAPERCONF names, or /etc/papersize. Invalid when none
// of them says anything, since libpaper's own fallback is a fixed size and not the machine's.
QPageSize libpaperSize()
{
    paperinit();
    QPageSize size;
    if (char *name = systempapername()) {
        if (const struct paper *info = paperinfo(name))
            size = fromSize({paperpswidth(info), paperpsheight(info)}, QPageSize::Point);
        std::free(name);
    }
    paperdone();
    return size;
}

QPageSize localeSize()
{
#ifdef _NL_PAPER_HEIGHT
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
    const QPageSize configured = libpaperSize();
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
