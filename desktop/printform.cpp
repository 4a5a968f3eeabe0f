// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/printform.h"

#include "desktop/systempaper.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace PrintForm {

namespace {

QSizeF inches(QSizeF twips)
{
    constexpr qreal TwipsPerInch = 1440;
    return twips / TwipsPerInch;
}

// The printer under another name. A widget rendered onto a printer itself is first drawn into a
// bitmap of the page's pixels (QWidget::render does so for every printer), which would print
// the texts as pixels; onto this device, which paints with the printer's own engine, each widget
// paints straight onto the page.
class PageDevice : public QPaintDevice
{
public:
    explicit PageDevice(QPrinter &printer)
        : m_printer(printer)
    {
    }
    QPaintEngine *paintEngine() const override { return m_printer.paintEngine(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_printer.width();
        case PdmHeight:
            return m_printer.height();
        case PdmWidthMM:
            return m_printer.widthMM();
        case PdmHeightMM:
            return m_printer.heightMM();
        case PdmNumColors:
            return m_printer.colorCount();
        case PdmDepth:
            return m_printer.depth();
        case PdmDpiX:
            return m_printer.logicalDpiX();
        case PdmDpiY:
            return m_printer.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_printer.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_printer.physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            // Qt adds metrics over releases (6.8 the encoded ratios); its own answer for a
            // device of ratio 1 fits them.
            break;
        }
        return QPaintDevice::metric(metric);
    }

private:
    QPrinter &m_printer;
};

} // namespace

QPageLayout::Orientation orientationFor(QSizeF clientTwips)
{
    return clientTwips.width() > clientTwips.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void setUp(QPrinter &printer, QSizeF clientTwips)
{
    printer.setPageOrientation(orientationFor(clientTwips));
    printer.setPageSize(SystemPaper::paperFor(printer));
}

QRectF placement(QSizeF inches, QSizeF area, int resolution)
{
    QSizeF size = inches * resolution;
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area, Qt::KeepAspectRatio);
    return {QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

bool print(QWidget &client, QSizeF clientTwips, QPrinter &printer)
{
    const QSize pixels = client.size();
    if (pixels.isEmpty() || clientTwips.isEmpty())
        return false;
    PageDevice page(printer);
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
    const QRectF target = placement(inches(clientTwips), area, printer.resolution());
    // The client paints in its own pixels; the painter takes them to the printer's.
    painter.translate(target.topLeft());
    painter.scale(target.width() / pixels.width(), target.height() / pixels.height());
    painter.setClipRect(QRect(QPoint(), pixels));
    // A picture drawn as an image goes into the page as it is, never as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    client.render(&painter, QPoint(), QRegion(QRect(QPoint(), pixels)),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

} // namespace PrintForm
