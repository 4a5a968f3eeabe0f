// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/fang/frmmaus.h"
#include "screens/fang/frmwinner.h"
#include "screens/hub/frmauswahl.h"
#include "screens/splash/frmsplash.h"
#include "screens/start/frmbedienung.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmchangepw.h"
#include "screens/urkunde/frmpasswort.h"
#include "screens/urkunde/frmurkunde.h"
#include "tests/support/testprogram.h"

#include <QAbstractButton>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QTest>

// The keyboard and the window frame's close box on the program's own screens, and input that
// arrives at a screen while a modal screen stands above it.
class TestInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void inputBeneathAModalScreenDoesNothing_data();
    void inputBeneathAModalScreenDoesNothing();
    void closeBox_data();
    void closeBox();

private:
    // Goes the way a child and a teacher go to the named screen, with "Anna" as the name.
    Screen &reach(const QString &screen);
    void activate(Screen &screen);
    QStringList loaded() const;
    QString score() const;
    // Nothing here stores a password, so at most the default is ever in force.
    bool onlyTheDefaultPassword() const;

    std::unique_ptr<TestProgram> t;
};

namespace {

const QString Thanks = QStringLiteral("Vielen Dank, dass Sie sich für das Produkt entschieden haben!");

} // namespace

void TestInput::init()
{
    t = std::make_unique<TestProgram>();
}

void TestInput::cleanup()
{
    t.reset();
}

Screen &TestInput::reach(const QString &screen)
{
    using Way = TestProgram::Way;
    // The name screen is reached with the name already typed.
    const QHash<QString, Way> onTheWay{{"frmSplash", Way::Splash},
                                       {"frmStart", Way::NameTyped},
                                       {"frmBedienung", Way::Instructions},
                                       {"frmAuswahl", Way::Hub}};
    if (onTheWay.contains(screen))
        return t->walk(Way::Unstarted, onTheWay.value(screen), "Anna");
    FrmAuswahl &hub = t->reachHub("Anna");
    if (screen == "frmMaus1" || screen == "frmWinner") {
        Drive::click(hub.ctl("imgFang", 0));
        FrmMaus &level = t->program.frmMaus(1);
        if (screen == "frmMaus1")
            return level;
        // As the level's tenth press does it.
        t->nav().runHandler([&] {
            t->nav().unload(level);
            t->vars().LevelFertig = 1;
            t->nav().showModal(t->program.frmWinner());
        });
        return t->program.frmWinner();
    }
    Drive::click(hub.ctl("cmdUrkunde"));
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    if (screen == "frmUrkunde")
        return urkunde;
    Drive::click(urkunde.ctl("cmdEdit"));
    if (screen == "frmPasswort")
        return t->program.frmPasswort();
    Drive::click(t->program.frmPasswort().ctl("cmdChangePW"));
    return t->program.frmChangePW();
}

// Access keys belong to the active window; without a window manager nobody hands the
// activation back to a window beneath one that has gone.
void TestInput::activate(Screen &screen)
{
    screen.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.window()));
}

QStringList TestInput::loaded() const
{
    QStringList names;
    for (Screen *screen : t->program.screens())
        if (screen->isLoaded())
            names << screen->name();
    return names;
}

QString TestInput::score() const
{
    const Variablen &v = t->program.vars();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(v.PunkteFang.value())
        .arg(v.PunkteLaby.value())
        .arg(v.VersucheFang.value())
        .arg(v.VersucheLaby.value())
        .arg(v.Fehler.value());
}

bool TestInput::onlyTheDefaultPassword() const
{
    const QString &password = t->program.vars().PasswortAktuell;
    return password.isEmpty() || password == "731904";
}

void TestInput::keys_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QStringList>("loadedAfter");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<int>>("exits");
    const QStringList hubAndCertificate{"frmAuswahl", "frmUrkunde"};
    QTest::newRow("Alt+S on the name screen shows the instructions")
        << "frmStart" << int(Qt::Key_S) << true << QStringList{"frmStart", "frmBedienung"} << QStringList()
        << QList<int>();
    QTest::newRow("Alt+B on the name screen ends with the thanks")
        << "frmStart" << int(Qt::Key_B) << true << QStringList() << QStringList{Thanks} << QList<int>{0};
    QTest::newRow("Alt+G on the instructions opens the hub")
        << "frmBedienung" << int(Qt::Key_G) << true << QStringList{"frmAuswahl"} << QStringList() << QList<int>();
    QTest::newRow("Space on Gelesen opens the hub")
        << "frmBedienung" << int(Qt::Key_Space) << false << QStringList{"frmAuswahl"} << QStringList() << QList<int>();
    QTest::newRow("Enter on the hub presses Urkunde")
        << "frmAuswahl" << int(Qt::Key_Return) << false << hubAndCertificate << QStringList() << QList<int>();
    QTest::newRow("Space on the hub presses Urkunde")
        << "frmAuswahl" << int(Qt::Key_Space) << false << hubAndCertificate << QStringList() << QList<int>();
    QTest::newRow("Esc on the hub: no cancel button")
        << "frmAuswahl" << int(Qt::Key_Escape) << false << QStringList{"frmAuswahl"} << QStringList() << QList<int>();
    QTest::newRow("Esc on the certificate: no cancel button")
        << "frmUrkunde" << int(Qt::Key_Escape) << false << hubAndCertificate << QStringList() << QList<int>();
    // No default button either: Enter presses the button that has the focus, as on the hub.
    QTest::newRow("Enter on the certificate presses only the focused Editieren")
        << "frmUrkunde" << int(Qt::Key_Return) << false << QStringList{"frmAuswahl", "frmUrkunde", "frmPasswort"}
        << QStringList() << QList<int>();
    QTest::newRow("Esc on the password change leaves everything as it was")
        << "frmChangePW" << int(Qt::Key_Escape) << false << hubAndCertificate << QStringList() << QList<int>();
}

void TestInput::keys()
{
    QFETCH(QString, screen);
    QFETCH(int, key);
    QFETCH(bool, alt);
    QFETCH(QStringList, loadedAfter);
    QFETCH(QStringList, boxes);
    QFETCH(QList<int>, exits);

    Screen &target = reach(screen);
    if (screen == "frmChangePW") {
        // Typed as if the teacher had begun a change.
        Drive::type(target.ctl("txtAltesPW"), "731904");
        Drive::type(target.ctl("txtNeuesPW"), "Sonne");
    }
    const QString before = score();
    activate(target);
    QList<QPointer<QAbstractButton>> buttons;
    for (const auto &c : target.controls())
        if (auto *button = qobject_cast<QAbstractButton *>(c->widget()))
            buttons << button;

    Drive::key(target, Qt::Key(key), alt ? Qt::AltModifier : Qt::NoModifier);
    // An access key shows its button pressed for a moment before it clicks.
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](const auto &b) { return b && b->isDown(); }));

    QCOMPARE(loaded(), loadedAfter);
    QStringList shown;
    for (const auto &box : t->boxes.shown)
        shown << box.text;
    QCOMPARE(shown, boxes);
    QCOMPARE(t->exits, exits);
    if (loadedAfter.contains("frmBedienung") || loadedAfter.contains("frmAuswahl"))
        QCOMPARE(t->vars().Schueler, "Anna");
    QCOMPARE(score(), before);
    QVERIFY(onlyTheDefaultPassword());
    QVERIFY(QDir(t->configRoot()).isEmpty());
}

void TestInput::inputBeneathAModalScreenDoesNothing_data()
{
    QTest::addColumn<QString>("beneath");
    QTest::addColumn<QString>("button");
    // An access key pressed just before the modal screen opened, or 0 for a click that was
    // queued for the button then.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("modal");
    // clang-format off
    // Alt+S itself cannot strike twice: Qt ignores the key while its click is pending, and the
    // click that opens the instructions ends the pending one.
    QTest::newRow("name screen: a queued Start under the instructions")
        << "frmStart" << "cmdStart" << 0 << "frmBedienung";
    QTest::newRow("name screen: Alt+B under the instructions")
        << "frmStart" << "cmdBeenden" << int(Qt::Key_B) << "frmBedienung";
    QTest::newRow("hub: a queued Ende under the certificate") << "frmAuswahl" << "cmdEnde" << 0 << "frmUrkunde";
    for (const QString modal : {"frmPasswort", "frmChangePW"}) {
        const QByteArray under = (" under " + modal).toLatin1();
        QTest::newRow("certificate: Alt+S" + under) << "frmUrkunde" << "cmdSchrift" << int(Qt::Key_S) << modal;
        QTest::newRow("certificate: Alt+D" + under) << "frmUrkunde" << "cmdDrucken" << int(Qt::Key_D) << modal;
        QTest::newRow("certificate: Alt+P" + under) << "frmUrkunde" << "cmdSpeichern" << int(Qt::Key_P) << modal;
        QTest::newRow("certificate: Alt+B" + under) << "frmUrkunde" << "cmdBeenden" << int(Qt::Key_B) << modal;
    }
    // Under the prompt a second Editieren would only show the prompt that is up already.
    QTest::newRow("certificate: a queued Editieren under frmChangePW")
        << "frmUrkunde" << "cmdEdit" << 0 << "frmChangePW";
    // clang-format on
}

// Qt clicks an access key's button 100 ms after the key, whatever opened in between.
void TestInput::inputBeneathAModalScreenDoesNothing()
{
    QFETCH(QString, beneath);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, modal);

    Screen &screen = reach(beneath);
    activate(screen);
    QPointer<QAbstractButton> pressed = qobject_cast<QAbstractButton *>(screen.ctl(button).widget());
    if (key) {
        Drive::key(screen, Qt::Key(key), Qt::AltModifier);
        QVERIFY(pressed->isDown());
    } else {
        QVERIFY(QMetaObject::invokeMethod(pressed, "click", Qt::QueuedConnection));
    }

    // The screen's own way to the modal screen, before the pressed button clicks.
    if (beneath == "frmStart") {
        Drive::click(screen.ctl("cmdStart"));
        // A second "Start" would take the name anew.
        screen.ctl("txtName").setCaption("Ben");
    } else if (beneath == "frmAuswahl") {
        Drive::click(screen.ctl("cmdUrkunde"));
    } else {
        Drive::click(screen.ctl("cmdEdit"));
        if (modal == "frmChangePW")
            Drive::click(t->program.frmPasswort().ctl("cmdChangePW"));
    }
    Screen *above = t->program.screen(modal);
    QVERIFY(above->isLoaded());
    const QStringList before = loaded();

    QTRY_VERIFY(!pressed || !pressed->isDown());
    Drive::settle();

    QCOMPARE(loaded(), before);
    QCOMPARE(QApplication::activeModalWidget(), above->window());
    QCOMPARE(t->vars().Schueler, "Anna");
    QVERIFY(t->boxes.shown.isEmpty());
    QCOMPARE(t->dialogs.printerDialogs, 0);
    QVERIFY(t->dialogs.fontOpenedWith.isEmpty());
    QVERIFY(QDir(t->configRoot()).isEmpty());
    QVERIFY(t->exits.isEmpty());
    if (auto *urkunde = dynamic_cast<FrmUrkunde *>(&screen))
        QCOMPARE(urkunde->EditierModus, qint16(0));

    // Once the modal screen has gone, the screen beneath takes its input again.
    if (beneath == "frmStart") {
        Drive::click(t->program.frmBedienung().ctl("cmdGelesen"));
        QCOMPARE(loaded(), QStringList{"frmAuswahl"});
    } else if (beneath == "frmAuswahl") {
        Drive::click(t->program.frmUrkunde().ctl("cmdBeenden"));
        Drive::click(screen.ctl("cmdEnde"));
        QCOMPARE(loaded(), QStringList{"frmStart"});
    } else {
        t->nav().unload(*above);
        Drive::click(screen.ctl("cmdBeenden"));
        QCOMPARE(loaded(), QStringList{"frmAuswahl"});
    }
    QVERIFY(t->exits.isEmpty());
}

void TestInput::closeBox_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("loadedAfter");
    QTest::addColumn<QList<int>>("exits");
    // Nothing else is loaded beside these, so the program ends, and without the thanks.
    QTest::newRow("splash screen") << "frmSplash" << QStringList() << QList<int>{0};
    QTest::newRow("name screen") << "frmStart" << QStringList() << QList<int>{0};
    QTest::newRow("hub") << "frmAuswahl" << QStringList() << QList<int>{0};
    QTest::newRow("level 1") << "frmMaus1" << QStringList() << QList<int>{0};
    QTest::newRow("level-finished dialog: no attempt counted") << "frmWinner" << QStringList() << QList<int>{0};
    // The waiting "Start" goes on.
    QTest::newRow("instructions") << "frmBedienung" << QStringList{"frmAuswahl"} << QList<int>();
    QTest::newRow("password change: nothing changed")
        << "frmChangePW" << QStringList{"frmAuswahl", "frmUrkunde"} << QList<int>();
}

void TestInput::closeBox()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, loadedAfter);
    QFETCH(QList<int>, exits);

    Screen &target = reach(screen);
    if (screen == "frmChangePW") {
        Drive::type(target.ctl("txtAltesPW"), "731904");
        Drive::type(target.ctl("txtNeuesPW"), "Sonne");
    }
    // A score to keep, as after some play.
    Variablen &v = t->vars();
    v.PunkteFang = 25;
    v.PunkteLaby = 50;
    v.VersucheFang = 2;
    v.VersucheLaby = 1;
    v.Fehler = 3;
    const QString before = score();

    target.window()->close();

    QVERIFY(!target.isLoaded());
    QCOMPARE(loaded(), loadedAfter);
    QCOMPARE(t->exits, exits);
    QVERIFY(t->boxes.shown.isEmpty());
    QCOMPARE(score(), before);
    QVERIFY(onlyTheDefaultPassword());
    QVERIFY(QDir(t->configRoot()).isEmpty());
}

ZD_TEST_MAIN(TestInput, configureApplication)
#include "tst_input.moc"
