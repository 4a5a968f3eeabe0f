// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what the teacher feels on the certificate: how long it takes to open (reading
// Urkunde.bmp beside the program and the stored layout, and the first paint), what one step of
// a drag costs with its repaint, and how long a print takes from "OK" in the printer dialog to
// the job handed over: into a PDF file with the package's picture beside the program (drawn
// from its drawing) and with a school's own (printed as it is), and with a queue's name as
// argument also to that print queue (CUPS_SERVER names the server).
//
//   zeigerdiplom-bench-urkunde [QUEUE]
#include "app/startup.h"
#include "bench/samples.h"
#include "desktop/desktopdialogs.h"
#include "model/commondialog.h"
#include "model/randomsource.h"
#include "screens/hub/frmauswahl.h"
#include "screens/urkunde/frmurkunde.h"
#include "tools/offscreenprogram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// Prints into a PDF file, or to the queue when one is named, without asking.
class PrintDialogs : public DesktopDialogs
{
public:
    explicit PrintDialogs(const QString &file)
        : m_file(file)
    {
    }
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        if (!queue.isEmpty()) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(queue);
            return true;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_file);
        return true;
    }

    QString queue;

private:
    QString m_file;
};

std::vector<double> timePrints(FrmUrkunde &urkunde)
{
    std::vector<double> ms;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        urkunde.cmdDrucken_Click();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    preferOffscreenPlatform();
    QApplication app(argc, argv);
    configureApplication(app);

    SeededRandom random(1);
    OffscreenProgram offscreen(random);
    Program &program = offscreen.program;
    program.vars().Schueler = QStringLiteral("Anna");
    // The program's folder as the package fills it, the picture first the one it ships.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("Urkunde.bmp"));
    if (!QFile::copy(QStringLiteral(SHIPPED_PICTURE), picture)) {
        std::fprintf(stderr, "no %s: the certificate cannot be measured with its picture\n", SHIPPED_PICTURE);
        return 1;
    }
    program.setAppPath(folder.path());
    QTemporaryDir out;
    PrintDialogs dialogs(out.filePath(QStringLiteral("urkunde.pdf")));
    program.setDialogs(dialogs);
    FrmUrkunde &urkunde = program.frmUrkunde();
    // The hub stays open beneath, as in the program, so that closing the certificate ends nothing.
    program.nav().show(program.frmAuswahl());

    {
        std::vector<double> ms;
        for (int i = 0; i < 30; ++i) {
            QElapsedTimer timer;
            timer.start();
            program.nav().show(urkunde);
            urkunde.window()->repaint();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            program.nav().unload(urkunde);
            QApplication::processEvents();
        }
        printSamples("cert_load_ms", ms);
    }

    program.nav().show(urkunde);
    urkunde.EditierModus = -1;
    QWindow *window = urkunde.window()->windowHandle();
    {
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(100, 100));
        std::vector<double> us;
        for (int i = 0; i < 2000; ++i) {
            const QPoint at(100 + i % 500, 100 + (i / 7) % 300);
            QElapsedTimer timer;
            timer.start();
            QTest::mouseMove(window, at);
            urkunde.window()->repaint();
            us.push_back(double(timer.nsecsElapsed()) / 1e3);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(100, 100));
        printSamples("cert_drag_us", us);
    }
    {
        const std::vector<double> ms = timePrints(urkunde);
        if (QFile(out.filePath(QStringLiteral("urkunde.pdf"))).size() == 0) {
            std::fprintf(stderr, "the print wrote no PDF file\n");
            return 1;
        }
        printSamples("cert_print_ms", ms);
    }
    if (app.arguments().size() > 1) {
        dialogs.queue = app.arguments().at(1);
        printSamples("cert_print_queue_ms", timePrints(urkunde));
    }
    {
        // A school's own picture of the same size, as varied as a photograph, so that nothing
        // in it compresses away.
        QImage own(799, 599, QImage::Format_RGB888);
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                own.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 251, (x ^ y) % 256));
        QFile::remove(picture);
        own.save(picture, "BMP");
        program.nav().unload(urkunde);
        program.nav().show(urkunde);
        dialogs.queue.clear();
        printSamples("cert_print_own_ms", timePrints(urkunde));
    }
    return 0;
}
