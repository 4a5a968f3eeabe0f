/*
 * Prints a screen's window as one image. The client size in twips becomes inches, then device
 * pixels at the printer's resolution. The image is scaled down only when it exceeds the printable
 * area, and it is then centred on that area.
 */
#include "printform.h"

#include "app/model/screen.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace PrintForm {

namespace {

QSizeF clientInches(const Screen &screen)
{
    constexpr float TwipsPerInch = 1440;
    return {screen.scaleWidth() / TwipsPerInch, screen.scaleHeight() / TwipsPerInch};
}

} // namespace

QPageLayout::Orientation orientationFor(const Screen &screen)
{
    const QSizeF size = clientInches(screen);
    return size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRectF placement(QSizeF inches, QSizeF area, int resolution)
{
    // Example: 8 x 6 inches at 600 dpi is 4800 x 3600 pixels. On a 4800 x 6600 area it fits
    // unscaled and sits at (0, 1500).
    QSizeF size = inches * resolution;
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area, Qt::KeepAspectRatio);
    return {QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

bool print(const Screen &screen, QPrinter &printer)
{
    QWidget *window = screen.window();
    if (!window)
        return false;
    // Hidden controls are not in the image; everything else is drawn as on the screen.
    const QImage image = window->grab().toImage();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placement(clientInches(screen), area, printer.resolution()), image);
    // The result of end() tells whether the page was finished, and it is passed on as the result
    // of the print.
    return painter.end();
}

} // namespace PrintForm
