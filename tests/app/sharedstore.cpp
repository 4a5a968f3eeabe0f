// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running instance of the program for the tests of shared accounts: the hub with the
// certificate open in edit mode, driven by one command a line on standard input, one answer a
// line on standard output.
//
//   layout K          moves and sizes both texts after K and presses "Speichern"
//   password TEXT     changes the password with the master password
//   loop layout|password K SECONDS
//                     stores again and again, K, K+1, ..., for that long;
//                     answers "done COUNT LAST MAXMS"
//   load              loads the hub and the certificate afresh; answers "shown PASSWORD
//                     TOP0 LEFT0 TOP1 LEFT1 FACE0 SIZE0 SIZE1"
//
// Every message box the program shows is answered before the command's own answer, as
// "box TEXT". sharedstore CONFIG_ROOT SYSTEM_ROOT [kiosk]; kiosk meets file permissions as an
// ordinary user does, also when the tests run as root.
#include "screens/hub/frmauswahl.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmchangepw.h"
#include "screens/urkunde/frmpasswort.h"
#include "screens/urkunde/frmurkunde.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/testprogram.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The layout numbered k: every value follows from k, so a file holding values of two layouts
// shows at once.
void applyLayout(FrmUrkunde &urkunde, int k)
{
    urkunde.ctl("cmdLabel", 0).move(float(k) + 0.5f, float(k));
    urkunde.ctl("cmdLabel", 1).move(float(k) + 1.5f, float(k) + 1);
    const FontSpec font{k % 2 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"), float(8 + k % 20)};
    urkunde.ctl("cmdLabel", 0).setFont(font);
    urkunde.ctl("cmdLabel", 1).setFont(font);
}

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 4 && QByteArray(argv[3]) == "kiosk")
        new OrdinaryUser; // for the whole run, before any thread starts
    QApplication app(argc, argv);
    configureApplication(app);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (argc < 3)
        return 2;
    SettingsStore store(QString::fromLocal8Bit(argv[1]), {QString::fromLocal8Bit(argv[2])});
    RecordingMessageBoxes boxes;
    SeededRandom random(1);
    ScriptedDialogs dialogs;
    Program program(boxes, store, random);
    program.setDialogs(dialogs);
    program.nav().setExitHandler([](int) {});
    program.vars().Schueler = QStringLiteral("Anna");
    FrmAuswahl &hub = program.frmAuswahl();
    FrmUrkunde &urkunde = program.frmUrkunde();

    auto load = [&] {
        if (urkunde.isLoaded())
            Drive::click(urkunde.ctl("cmdBeenden"));
        if (hub.isLoaded()) {
            program.nav().show(program.frmStart());
            program.nav().unload(hub);
        }
        program.nav().show(hub);
        program.nav().unload(program.frmStart());
        Drive::click(hub.ctl("cmdUrkunde"));
        Drive::click(urkunde.ctl("cmdEdit"));
        Drive::type(program.frmPasswort().ctl("txtPasswort"), program.vars().PasswortAktuell);
        Drive::click(program.frmPasswort().ctl("cmdOK"));
    };
    auto storeLayout = [&](int k) {
        applyLayout(urkunde, k);
        Drive::click(urkunde.ctl("cmdSpeichern"));
    };
    auto storePassword = [&](const QString &password) {
        program.nav().showModal(program.frmChangePW());
        FrmChangePW &change = program.frmChangePW();
        Drive::type(change.ctl("txtAltesPW"), QStringLiteral("Klassenlehrer"));
        Drive::type(change.ctl("txtNeuesPW"), password);
        Drive::click(change.ctl("cmdÄndern"));
    };
    load();

    std::string input;
    while (std::getline(std::cin, input)) {
        const QStringList words = QString::fromStdString(input).split(QLatin1Char(' '));
        const QString command = words.value(0);
        QString answer;
        if (command == QLatin1String("layout")) {
            storeLayout(words.value(1).toInt());
            answer = QStringLiteral("stored");
        } else if (command == QLatin1String("password")) {
            storePassword(words.mid(1).join(QLatin1Char(' ')));
            answer = QStringLiteral("stored");
        } else if (command == QLatin1String("loop")) {
            const bool layout = words.value(1) == QLatin1String("layout");
            int k = words.value(2).toInt();
            QElapsedTimer running;
            running.start();
            qint64 longest = 0;
            int count = 0;
            for (; running.elapsed() < words.value(3).toDouble() * 1000; ++k, ++count) {
                QElapsedTimer one;
                one.start();
                if (layout)
                    storeLayout(k);
                else
                    storePassword(QStringLiteral("P%1").arg(k));
                longest = qMax(longest, one.elapsed());
            }
            answer = QStringLiteral("done %1 %2 %3").arg(count).arg(k - 1).arg(longest);
        } else if (command == QLatin1String("load")) {
            load();
            const Control &name = urkunde.ctl("cmdLabel", 0);
            const Control &score = urkunde.ctl("cmdLabel", 1);
            answer = QStringList{QStringLiteral("shown"),
                                 program.vars().PasswortAktuell,
                                 QString::number(name.top()),
                                 QString::number(name.left()),
                                 QString::number(score.top()),
                                 QString::number(score.left()),
                                 name.font().face,
                                 QString::number(name.font().size),
                                 QString::number(score.font().size)}
                         .join(QLatin1Char('|'));
        } else {
            answer = QStringLiteral("unknown");
        }
        for (const auto &box : boxes.shown)
            say(QStringLiteral("box ") + box.text);
        boxes.shown.clear();
        say(answer);
    }
    return 0;
}
