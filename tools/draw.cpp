// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the pictures the build makes from the program's own drawings and screens:
//
//   zeigerdiplom-draw bmp DRAWING.svg FILE.bmp       the drawing at its own size on white, as a
//                                                    24-bit BMP (the certificate's picture)
//   zeigerdiplom-draw ico DRAWING.svg FILE.ico       an icon file of 32 x 32 and 16 x 16 (the faces)
//   zeigerdiplom-draw png DRAWING.svg FILE.png SIDE  a square picture (the menu's icons)
//   zeigerdiplom-draw tile SCREEN FILE.png [SCALE]   a hub tile from a game screen
#include "app/startup.h"
#include "model/pictures.h"
#include "model/randomsource.h"
#include "tools/offscreenprogram.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

bool drawBmp(const QString &drawing, const QString &file)
{
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return false;
    QImage image(renderer.defaultSize(), QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.save(file, "BMP");
}

template<typename T>
void put(QByteArray &out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), sizeof le);
}

// One image as an icon stores it: a bitmap header of twice the height (colour rows and mask
// rows), 32-bit colour rows bottom up, then the one-bit mask rows bottom up, 1 for transparent.
QByteArray iconImage(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put<quint32>(out, 40);
    put<qint32>(out, w);
    put<qint32>(out, 2 * h);
    put<quint16>(out, 1);
    put<quint16>(out, 32);
    put<quint32>(out, 0);
    put<quint32>(out, quint32(w * h * 4 + maskStride * h));
    for (int i = 0; i < 4; ++i)
        put<quint32>(out, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x)
            put<quint32>(out, image.pixel(x, y));
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

bool drawIco(const QString &drawing, const QString &file)
{
    const QList<int> sides{32, 16};
    QList<QByteArray> images;
    for (int side : sides) {
        const QPixmap picture = Pictures::render(drawing, QSize(side, side));
        if (picture.isNull())
            return false;
        images.append(iconImage(picture.toImage()));
    }
    QByteArray icon;
    put<quint16>(icon, 0);
    put<quint16>(icon, 1);
    put<quint16>(icon, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        icon.append(char(sides[i]));
        icon.append(char(sides[i]));
        icon.append(char(0));
        icon.append(char(0));
        put<quint16>(icon, 1);
        put<quint16>(icon, 32);
        put<quint32>(icon, quint32(images[i].size()));
        put<quint32>(icon, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        icon.append(image);
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(icon) == icon.size();
}

bool drawPng(const QString &drawing, const QString &file, int side)
{
    const QPixmap picture = Pictures::render(drawing, QSize(side, side));
    return !picture.isNull() && picture.save(file, "PNG");
}

// 800 x 600 in all for a 12000 x 9000 twip screen: a 3 pixel frame and a title bar.
QImage withTitleBar(const QImage &client, const QString &title)
{
    const int border = 3;
    const int titleHeight = 22 - border;
    QImage framed(client.width() + 2 * border, client.height() + titleHeight + 2 * border, QImage::Format_RGB32);
    framed.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&framed);
    // The title bar runs from a middle blue into light blue and a grey band of the frame parts
    // it from the client area, so that it stands out from a navy level as from the white maze.
    const QRect bar(border, border, framed.width() - 2 * border, titleHeight - 3);
    QLinearGradient caption(bar.topLeft(), bar.topRight());
    caption.setColorAt(0, QColor(0x10, 0x40, 0xA0));
    caption.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
    p.fillRect(bar, caption);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(border + 5, border, framed.width(), titleHeight - 3), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.drawImage(border, border + titleHeight, client);
    return framed;
}

// The screen loaded offscreen with a fixed random seed, framed with a plain title bar as the
// desktop shows it, scaled to 400 x 300, or with a SCALE of 2 to 800 x 600 for desktops with
// twice the pixels.
bool drawTile(const QString &screenName, const QString &file, int scale)
{
    SeededRandom random(1440);
    OffscreenProgram offscreen(random);
    Program &program = offscreen.program;
    Screen *screen = program.screen(screenName);
    if (!screen) {
        std::fprintf(stderr, "no screen named %s\n", qPrintable(screenName));
        return false;
    }
    program.nav().show(*screen);
    QApplication::processEvents();
    const QImage client = screen->window()->grab().toImage();
    const QImage tile = withTitleBar(client, screen->caption())
                            .scaled(400 * scale, 300 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return tile.save(file, "PNG");
}

int usage(const QString &tool)
{
    std::fprintf(stderr,
                 "usage: %1$s bmp DRAWING.svg FILE.bmp\n"
                 "       %1$s ico DRAWING.svg FILE.ico\n"
                 "       %1$s png DRAWING.svg FILE.png SIDE\n"
                 "       %1$s tile SCREEN FILE.png [SCALE]\n",
                 qPrintable(tool));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    preferOffscreenPlatform();
    QApplication app(argc, argv);
    // The drawings' texts and the screens need the program's fonts and style.
    configureApplication(app);
    const QStringList args = app.arguments();
    const QString kind = args.value(1);
    bool drawn = false;
    if (kind == QLatin1String("bmp") && args.size() == 4) {
        drawn = drawBmp(args.at(2), args.at(3));
    } else if (kind == QLatin1String("ico") && args.size() == 4) {
        drawn = drawIco(args.at(2), args.at(3));
    } else if (kind == QLatin1String("png") && args.size() == 5 && args.at(4).toInt() > 0) {
        drawn = drawPng(args.at(2), args.at(3), args.at(4).toInt());
    } else if (kind == QLatin1String("tile") && (args.size() == 4 || args.size() == 5)) {
        const int scale = args.size() == 5 ? args.at(4).toInt() : 1;
        if (scale < 1)
            return usage(args.at(0));
        drawn = drawTile(args.at(2), args.at(3), scale);
    } else {
        return usage(args.at(0));
    }
    if (!drawn)
        std::fprintf(stderr, "could not draw %s\n", qPrintable(args.value(3)));
    return drawn ? 0 : 1;
}
