// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageLayout>
#include <QSizeF>

class QPrinter;
class QWidget;

// Printing a window: one page carrying its client area as it is shown now, at its on-screen
// size (1440 twips to the inch), placed whole and centred on the printable area. The client
// paints itself onto the printer, so texts stay text and pictures are drawn at the printer's
// resolution instead of being copied from the screen's pixels.
namespace PrintForm {

// The orientation in which a client area of this size fits the page better.
QPageLayout::Orientation orientationFor(QSizeF clientTwips);

// Sets a printer up for a client area of this size before its dialog opens: that orientation,
// on the paper the system gives the printer it starts with (a queue's default, or the
// machine's paper size), never a size of the program's own.
void setUp(QPrinter &printer, QSizeF clientTwips);

// Draws the client widget and its visible children; hidden ones are not on the page. Returns
// false when the printer could not be started or finished; what was drawn is lost then.
bool print(QWidget &client, QSizeF clientTwips, QPrinter &printer);

// Where an image of this size in inches lies on a printable area of that size in device
// pixels at that resolution: at its own size if it fits, otherwise scaled down to fit.
QRectF placement(QSizeF inches, QSizeF area, int resolution);

} // namespace PrintForm
