// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/design.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;

// Pictures come from the program's resources (":/assets/...") or, for the files that lie beside
// the program, from a path. Vector drawings are rendered at the size they are shown at.
namespace Pictures {

// The most pixels on a side of a picture read from a file: a scanned A4 page at 300 dots per
// inch still fits, and decoded it takes at most 64 MB.
constexpr int MaxSide = 4096;

bool isAvailable(const QString &source);
// Reads a picture file now, as the program's LoadPicture does. A missing file, one cut short,
// one that does not hold a picture in the format its name gives, or one larger than MaxSide
// raises a RuntimeError. Returns the source to show it by.
QString loadFile(const QString &path);
QSize naturalSize(const QString &source);
// Whether the file's SHA-256 is the one written in hex in digestSource, followed there by the
// file's size in bytes, which spares hashing a file of another size. False when either cannot
// be read, so that a picture of unknown origin counts as nobody's copy.
bool hasDigest(const QString &path, const QString &digestSource);
QPixmap render(const QString &source, QSize logicalSize, qreal devicePixelRatio = 1.0);
QIcon windowIcon(const QString &source);
// Whether the painter draws for a printer or a document, where a picture keeps its own detail
// instead of the screen's pixels.
bool isForPrinter(const QPainter &painter);
// Draws the picture from its source at its own size, as the screen shows it in shown: a drawing
// as vectors (a bitmap made from a drawing, named in drawnFrom, from that drawing), a bitmap
// pixel for pixel and losslessly.
void drawForPrinter(QPainter &painter, const QString &source, const QString &drawnFrom, const QPixmap &shown);
// The device pixel ratio of the desktop, for pictures drawn before they have a window.
qreal defaultDevicePixelRatio();
// Drawn for the desktop's pixels: pass the device pixel ratio of the screen it is shown on.
QCursor cursor(const Pointer &pointer, qreal devicePixelRatio = defaultDevicePixelRatio());

} // namespace Pictures
