// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/hub/frmauswahl.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmchangepw.h"
#include "screens/urkunde/frmpasswort.h"
#include "screens/urkunde/frmurkunde.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/testprogram.h"

#include <QDir>
#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

// The teacher password: the prompt's verdict and the change dialog, both driven through their
// real screens from the certificate's "Editieren".
class TestPassword : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void promptVerdict_data();
    void promptVerdict();
    void everyOtherWayOutOfThePromptRefuses_data();
    void everyOtherWayOutOfThePromptRefuses();
    void passwordBoxesShowStars();
    void changeDialog_data();
    void changeDialog();
    void changedPasswordHoldsAfterARestart();
    void systemWidePasswordHoldsUntilTheUserStoresOne();
    void tabOrderAndFocus();

private:
    void openPrompt();
    void answerPrompt(const QString &typed);
    void openChangeDialog();
    QString storedPassword() const;

    // A new program for each test, made in init and dropped in cleanup, so no test sees another's
    // variables, messages or dialogs.
    std::unique_ptr<TestProgram> t;
};

// Every test starts with the certificate open over the hub, since the prompt and the change dialog
// are reached only through its cmdEdit.
void TestPassword::init()
{
    t = std::make_unique<TestProgram>();
    t->vars().Schueler = QStringLiteral("Anna");
    // The hub reads the password as it loads; the certificate opens over it.
    t->nav().show(t->program.frmAuswahl());
    Drive::click(t->program.frmAuswahl().ctl("cmdUrkunde"));
    QVERIFY(t->program.frmUrkunde().isLoaded());
}

void TestPassword::cleanup()
{
    t.reset();
}

// Expects the certificate to be out of edit mode; in edit mode the same click ends edit mode
// instead of opening the prompt.
void TestPassword::openPrompt()
{
    Drive::click(t->program.frmUrkunde().ctl("cmdEdit"));
    QVERIFY(t->program.frmPasswort().isLoaded());
}

void TestPassword::answerPrompt(const QString &typed)
{
    FrmPasswort &prompt = t->program.frmPasswort();
    Drive::type(prompt.ctl("txtPasswort"), typed);
    Drive::key(prompt, Qt::Key_Return);
    // Whatever the verdict, Return unloads the prompt, so callers can go straight on to the
    // certificate or a new prompt.
    QVERIFY(!prompt.isLoaded());
}

// Leaving the prompt for the change dialog unloads the prompt first; changeDialog checks that this
// counts as a refusal.
void TestPassword::openChangeDialog()
{
    openPrompt();
    Drive::click(t->program.frmPasswort().ctl("cmdChangePW"));
    QVERIFY(!t->program.frmPasswort().isLoaded());
    QVERIFY(t->program.frmChangePW().isLoaded());
}

QString TestPassword::storedPassword() const
{
    // Reads the file on disk directly, so the result shows what was really written; "<missing>"
    // marks a key never written, which differs from a stored empty password.
    QSettings store(t->settings.filePath("Zeigerdiplom"), QSettings::IniFormat);
    return store.value("Einstellungen/Passwort", "<missing>").toString();
}

void TestPassword::promptVerdict_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("granted");
    // clang-format off
    QTest::newRow("the default password") << "731904" << "731904" << true;
    QTest::newRow("the current password") << "Geheim" << "Geheim" << true;
    // As these rows show, the match is exact: letter case and blanks count.
    QTest::newRow("other letter case") << "Geheim" << "geheim" << false;
    QTest::newRow("trailing space") << "Geheim" << "Geheim " << false;
    QTest::newRow("leading space") << "Geheim" << " Geheim" << false;
    QTest::newRow("empty box, password set") << "731904" << "" << false;
    // An empty box matches only when the password in force is itself empty.
    QTest::newRow("empty box, empty password") << "" << "" << true;
    // The master password is taken by the change dialog (see changeDialog_data) but never opens
    // edit mode here.
    QTest::newRow("master password does not unlock") << "731904" << "Klassenlehrer" << false;
    // clang-format on
}

void TestPassword::promptVerdict()
{
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(bool, granted);
    t->vars().PasswortAktuell = current;
    t->vars().PasswortOK = granted ? 0 : -1; // the verdict of an earlier prompt must not count

    FrmUrkunde &urkunde = t->program.frmUrkunde();
    openPrompt();
    answerPrompt(typed);

    // The verdict and edit mode use -1 for granted and 0 for refused; the starting verdict set
    // above is always the opposite, so neither check can pass on a leftover value.
    QCOMPARE(t->vars().PasswortOK, granted ? qint16(-1) : qint16(0));
    QCOMPARE(urkunde.EditierModus, granted ? qint16(-1) : qint16(0));
    QCOMPARE(urkunde.ctl("cmdEdit").caption(), granted ? "Editieren beenden" : "Editieren");
    if (granted) {
        QVERIFY(t->boxes.shown.isEmpty());
    } else {
        QCOMPARE(t->boxes.shown.size(), 1);
        QCOMPARE(t->boxes.shown[0].text, "Passwort ist falsch!");
        QCOMPARE(t->boxes.shown[0].title, "Zeigerdiplom");
        QCOMPARE(t->boxes.shown[0].icon, MsgIcon::None);
    }
    // No answer leads on to the change dialog, and the program never asks to exit.
    QVERIFY(!t->program.frmChangePW().isLoaded());
    QVERIFY(t->exits.isEmpty());
}

void TestPassword::everyOtherWayOutOfThePromptRefuses_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Abbrechen") << "Abbrechen";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("title bar") << "title bar";
}

void TestPassword::everyOtherWayOutOfThePromptRefuses()
{
    QFETCH(QString, way);
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    // An earlier prompt granted edit mode, which was then left.
    openPrompt();
    answerPrompt("731904");
    QCOMPARE(t->vars().PasswortOK, qint16(-1));
    Drive::click(urkunde.ctl("cmdEdit"));
    QCOMPARE(urkunde.EditierModus, qint16(0));

    openPrompt();
    FrmPasswort &prompt = t->program.frmPasswort();
    Drive::type(prompt.ctl("txtPasswort"), "731904");
    // The correct password is already typed, so only the way out decides the verdict.
    if (way == "Abbrechen")
        Drive::click(prompt.ctl("cmdAbbrechen"));
    else if (way == "Esc")
        Drive::key(prompt, Qt::Key_Escape);
    else
        prompt.window()->close();
    QVERIFY(!prompt.isLoaded());
    QCOMPARE(t->vars().PasswortOK, qint16(0));
    QCOMPARE(urkunde.EditierModus, qint16(0));
    QCOMPARE(urkunde.ctl("cmdEdit").caption(), "Editieren");
    QVERIFY(t->boxes.shown.isEmpty());
    QVERIFY(urkunde.isLoaded());
}

void TestPassword::passwordBoxesShowStars()
{
    openPrompt();
    auto *box = qobject_cast<QLineEdit *>(t->program.frmPasswort().ctl("txtPasswort").widget());
    QCOMPARE(box->echoMode(), QLineEdit::Password);
    Drive::type(t->program.frmPasswort().ctl("txtPasswort"), "ab c");
    // Four characters, the blank included, show as four stars.
    QCOMPARE(box->displayText(), "****");
    Drive::click(t->program.frmPasswort().ctl("cmdChangePW"));
    // Clicking cmdChangePW above opened the change dialog, whose two boxes must hide their text
    // the same way.
    for (const char *name : {"txtAltesPW", "txtNeuesPW"}) {
        auto *edit = qobject_cast<QLineEdit *>(t->program.frmChangePW().ctl(name).widget());
        QTest::keyClicks(edit, "xy");
        QCOMPARE(edit->displayText(), "**");
    }
}

void TestPassword::changeDialog_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<bool>("accepted");
    // Empty means the store can be written; the two other texts are turned into a broken store in
    // changeDialog.
    QTest::addColumn<QString>("store"); // how the store fails, if it does
    // clang-format off
    QTest::newRow("current password") << "731904" << "731904" << "Sonne" << true << "";
    // The master password is taken as the old one whatever the current password is, but only in
    // its exact letter case.
    QTest::newRow("master password") << "Geheim" << "Klassenlehrer" << "Mond" << true << "";
    QTest::newRow("master password in other case") << "Geheim" << "klassenlehrer" << "Mond" << false << "";
    QTest::newRow("wrong old password") << "Geheim" << "geheim" << "Mond" << false << "";
    // An empty new password and one with blanks are taken as typed.
    QTest::newRow("empty new password") << "731904" << "731904" << "" << true << "";
    QTest::newRow("blanks kept") << "731904" << "731904" << " a b " << true << "";
    // Both failing stores still put the new password in force for this run.
    QTest::newRow("store folder read-only: in force all the same") << "731904" << "731904" << "Sonne" << true
                                                                   << "read-only folder";
    QTest::newRow("a folder where the file goes: in force all the same") << "731904" << "Klassenlehrer" << "Mond"
                                                                         << true << "folder in its place";
    // clang-format on
}

// Each row types an old and a new password and presses Return, then checks the password in force,
// the store and the message, and finally proves with the prompt which password now opens edit
// mode.
void TestPassword::changeDialog()
{
    QFETCH(QString, current);
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(bool, accepted);
    QFETCH(QString, store);
    t->vars().PasswortAktuell = current;

    openChangeDialog();
    // The prompt has already ended refused.
    QCOMPARE(t->vars().PasswortOK, qint16(0));
    QCOMPARE(t->program.frmUrkunde().EditierModus, qint16(0));

    const QString path = t->settings.filePath("Zeigerdiplom");
    const QString folder = QFileInfo(path).absolutePath();
    // Owner read and enter only: the folder exists but no file can be made in it.
    if (store == "read-only folder") {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    if (store == "folder in its place")
        QVERIFY(QDir().mkpath(path));
    FrmChangePW &change = t->program.frmChangePW();
    Drive::type(change.ctl("txtAltesPW"), old);
    Drive::type(change.ctl("txtNeuesPW"), fresh);
    {
        // The object lives only for the key press; the permissions are put back after its scope
        // ends.
        OrdinaryUser user;
        Drive::key(change, Qt::Key_Return);
    }
    // Write access is put back before any check can end the test early, so the folder is writable
    // again whatever the outcome.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!change.isLoaded());
    // No row changes the master password.
    QCOMPARE(t->vars().Generalpasswort, "Klassenlehrer");

    // Three outcomes: stored and in force, in force only, or refused with the old password kept.
    if (accepted && store.isEmpty()) {
        QCOMPARE(t->vars().PasswortAktuell, fresh);
        QCOMPARE(storedPassword(), fresh);
        QVERIFY(t->boxes.shown.isEmpty());
    } else if (accepted) {
        // In force for this run, not stored, and one message that says so.
        QCOMPARE(t->vars().PasswortAktuell, fresh);
        // Nothing reached the disk, so the key still reads as missing.
        QCOMPARE(storedPassword(), "<missing>");
        QCOMPARE(t->boxes.shown.size(), 1);
        QVERIFY2(t->boxes.shown[0].text.contains("Passwort"), qPrintable(t->boxes.shown[0].text));
        QCOMPARE(t->boxes.shown[0].icon, MsgIcon::Critical);
        QVERIFY(t->exits.isEmpty());
    } else {
        QCOMPARE(t->vars().PasswortAktuell, current);
        QCOMPARE(storedPassword(), "<missing>");
        QCOMPARE(t->boxes.shown.size(), 1);
        QCOMPARE(t->boxes.shown[0].text, "Falsches Passwort!");
        QCOMPARE(t->boxes.shown[0].title, "Bitte richtiges Passwort eingeben!");
        QCOMPARE(t->boxes.shown[0].icon, MsgIcon::None);
    }
    // The next prompt compares with the password now in force.
    t->boxes.shown.clear();
    // For the "empty new password" row this types nothing, which must then open edit mode.
    openPrompt();
    answerPrompt(accepted ? fresh : current);
    QCOMPARE(t->program.frmUrkunde().EditierModus, qint16(-1));
}

void TestPassword::changedPasswordHoldsAfterARestart()
{
    openChangeDialog();
    FrmChangePW &change = t->program.frmChangePW();
    Drive::type(change.ctl("txtAltesPW"), "Klassenlehrer");
    // Cancelling after typing a valid old password stores nothing.
    Drive::click(change.ctl("cmdAbbrechen"));
    QCOMPARE(storedPassword(), "<missing>");

    openChangeDialog();
    Drive::type(t->program.frmChangePW().ctl("txtAltesPW"), "Klassenlehrer");
    Drive::click(t->program.frmChangePW().ctl("cmdÄndern"));
    // A new password box left empty stores an empty text, which is not the same as a missing key.
    QCOMPARE(storedPassword(), "");

    // A second run of the program on the same store.
    RecordingMessageBoxes boxes;
    SeededRandom random(7);
    // A second program on the same settings and dialogs, with its own message boxes and random
    // source.
    Program again(boxes, t->settings, random);
    again.setDialogs(t->dialogs);
    // Exit requests from the second program are ignored.
    again.nav().setExitHandler([](int) {});
    again.nav().show(again.frmAuswahl());
    // The hub read the stored empty password, not the built-in default.
    QCOMPARE(again.vars().PasswortAktuell, "");
    Drive::click(again.frmAuswahl().ctl("cmdUrkunde"));
    Drive::click(again.frmUrkunde().ctl("cmdEdit"));
    // The stored empty password opens edit mode; the built-in default does not.
    Drive::type(again.frmPasswort().ctl("txtPasswort"), "731904");
    Drive::click(again.frmPasswort().ctl("cmdOK"));
    QCOMPARE(again.frmUrkunde().EditierModus, qint16(0));
    Drive::click(again.frmUrkunde().ctl("cmdEdit"));
    // OK with the box left empty matches the stored empty password.
    Drive::click(again.frmPasswort().ctl("cmdOK"));
    QCOMPARE(again.frmUrkunde().EditierModus, qint16(-1));
}

void TestPassword::systemWidePasswordHoldsUntilTheUserStoresOne()
{
    // A system-wide file gives the password while the user's own store has none.
    QDir().mkpath(t->systemRoot() + "/Zeigerdiplom");
    QFile system(t->systemRoot() + "/Zeigerdiplom/Zeigerdiplom.conf");
    QVERIFY(system.open(QIODevice::WriteOnly));
    system.write("[Einstellungen]\nPasswort=Schule 4b\n");
    system.close();
    // The hub reads the password as it loads.
    Drive::click(t->program.frmUrkunde().ctl("cmdBeenden"));
    t->nav().show(t->program.frmStart());
    // Unloading the hub and showing it again makes it read the password anew, now from the system
    // file.
    t->nav().unload(t->program.frmAuswahl());
    t->nav().show(t->program.frmAuswahl());
    Drive::click(t->program.frmAuswahl().ctl("cmdUrkunde"));
    openPrompt();
    // Once the system file sets a password, the built-in default no longer opens edit mode.
    answerPrompt("731904");
    QCOMPARE(t->vars().PasswortOK, qint16(0));
    openPrompt();
    answerPrompt("Schule 4b");
    QCOMPARE(t->vars().PasswortOK, qint16(-1));

    // A change is the user's own and wins at the next hub load.
    Drive::click(t->program.frmUrkunde().ctl("cmdEdit"));
    // The click above ended edit mode, so this path's cmdEdit click opens the prompt again.
    openChangeDialog();
    Drive::type(t->program.frmChangePW().ctl("txtAltesPW"), "Schule 4b");
    Drive::type(t->program.frmChangePW().ctl("txtNeuesPW"), "eigenes");
    Drive::click(t->program.frmChangePW().ctl("cmdÄndern"));
    // The change writes the user's store; the system file keeps the old password.
    QCOMPARE(storedPassword(), "eigenes");
    // The certificate is unloaded and the hub loaded again, so the password in force is read
    // afresh and the user's stored one wins.
    t->nav().unload(t->program.frmUrkunde());
    t->nav().show(t->program.frmStart());
    t->nav().unload(t->program.frmAuswahl());
    t->nav().show(t->program.frmAuswahl());
    QCOMPARE(t->vars().PasswortAktuell, "eigenes");
}

void TestPassword::tabOrderAndFocus()
{
    openPrompt();
    FrmPasswort &prompt = t->program.frmPasswort();
    QCOMPARE(prompt.window()->windowTitle(), "Passworteingabe:");
    // The prompt blocks every other window of the program while it is open.
    QCOMPARE(prompt.window()->windowModality(), Qt::ApplicationModal);
    QCOMPARE(prompt.window()->size(), QSize(265, 118));
    QStringList order;
    // Records the focused control before each Tab press, starting from the focus the prompt opens
    // with, so four presses give four names.
    for (int i = 0; i < 4; ++i) {
        order << Drive::focused(prompt)->objectName();
        Drive::key(prompt, Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"txtPasswort", "cmdOK", "cmdAbbrechen", "cmdChangePW"}));

    Drive::click(prompt.ctl("cmdChangePW"));
    FrmChangePW &change = t->program.frmChangePW();
    QCOMPARE(change.window()->windowTitle(), "Ändern des Passwortes");
    QCOMPARE(change.window()->size(), QSize(249, 185));
    order.clear();
    // Same walk for the change dialog, starting from its first box.
    for (int i = 0; i < 4; ++i) {
        order << Drive::focused(change)->objectName();
        Drive::key(change, Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"txtAltesPW", "txtNeuesPW", "cmdÄndern", "cmdAbbrechen"}));
}

ZD_TEST_MAIN(TestPassword, configureApplication)
#include "tst_password.moc"
