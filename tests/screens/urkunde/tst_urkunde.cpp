// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/fonts.h"
#include "screens/hub/frmauswahl.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmpasswort.h"
#include "screens/urkunde/frmurkunde.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSizeF>
#include <QTest>

#include <cmath>
#include <functional>

// The certificate: its load from the store, the drag in edit mode, the font change, storing the
// layout and printing.
class TestUrkunde : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void emptyStoreGivesTheDefaultLayout();
    void nameAndScoreShown_data();
    void nameAndScoreShown();
    void layoutRoundTripsThroughTheStore();
    void systemWideLayoutCountsAsTheUsersOwn();
    void failedStoreKeepsEditModeAndTheFile_data();
    void failedStoreKeepsEditModeAndTheFile();
    void storedValuesThatAreNoUsableNumberGiveTheDefault_data();
    void storedValuesThatAreNoUsableNumberGiveTheDefault();
    void backgroundPictureBesideTheProgram_data();
    void backgroundPictureBesideTheProgram();
    void backgroundIsReadAtEachOpening();
    void dragPutsTheSelectedTextsCentreOnThePointer();
    void dragFollowsOverButtonsAndBeyondTheEdge();
    void movesThatMoveNothing_data();
    void movesThatMoveNothing();
    void selectionOutlivesTheScreen();
    void outsideEditModeOnlyMessages();
    void fontDialogReachesBothTextsAndOnlyFaceAndSizeAreStored();
    void cancelledFontDialogChangesNothing();
    void printGivesOnePageWithPictureTextsAndNoButtons();
    void printedPageIsDrawnForThePrinter_data();
    void printedPageIsDrawnForThePrinter();
    void packagedLayoutPutsNameAndScoreInPlace_data();
    void packagedLayoutPutsNameAndScoreInPlace();
    void alignmentPlacesTheEdgeItNames_data();
    void alignmentPlacesTheEdgeItNames();
    void pageFollowsTheMachinesPaper_data();
    void pageFollowsTheMachinesPaper();
    void cancelledOrFailedPrintLeavesTheButtons();
    void onlyAVerdictOfExactlyMinusOneOpensEditMode_data();
    void onlyAVerdictOfExactlyMinusOneOpensEditMode();
    void leavingEndsEditMode_data();
    void leavingEndsEditMode();
    void accessKeysAndTabOrder();

private:
    // Opens the certificate from the hub; false when it did not load, which the caller
    // checks with QVERIFY so that the test ends there.
    bool open();
    // The current password typed into the prompt; false unless that opened edit mode.
    bool enterEditMode();
    void store(const QString &key, const QString &value);
    QString stored(const QString &key) const;
    QPoint pixels(float twipsX, float twipsY) const;
    QWindow *window() const;
    QPointF centre(const Control &text) const;

    std::unique_ptr<TestProgram> t;
};

void TestUrkunde::init()
{
    t = std::make_unique<TestProgram>();
    t->vars().Schueler = QStringLiteral("Anna");
    t->nav().show(t->program.frmAuswahl());
}

void TestUrkunde::cleanup()
{
    t.reset();
}

bool TestUrkunde::open()
{
    Drive::click(t->program.frmAuswahl().ctl("cmdUrkunde"));
    return t->program.frmUrkunde().isLoaded();
}

bool TestUrkunde::enterEditMode()
{
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    Drive::click(urkunde.ctl("cmdEdit"));
    Drive::type(t->program.frmPasswort().ctl("txtPasswort"), t->vars().PasswortAktuell);
    Drive::click(t->program.frmPasswort().ctl("cmdOK"));
    return urkunde.EditierModus == -1;
}

void TestUrkunde::store(const QString &key, const QString &value)
{
    t->settings.WriteSetting("Zeigerdiplom", "Einstellungen", key, value);
}

QString TestUrkunde::stored(const QString &key) const
{
    QSettings store(t->settings.filePath("Zeigerdiplom"), QSettings::IniFormat);
    return store.value("Einstellungen/" + key, "<missing>").toString();
}

QPoint TestUrkunde::pixels(float twipsX, float twipsY) const
{
    return {Twips::toPixels(twipsX), Twips::toPixels(twipsY)};
}

QWindow *TestUrkunde::window() const
{
    return t->program.frmUrkunde().window()->windowHandle();
}

QPointF TestUrkunde::centre(const Control &text) const
{
    return {text.left() + text.width() / 2, text.top() + text.height() / 2};
}

void TestUrkunde::emptyStoreGivesTheDefaultLayout()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QCOMPARE(urkunde.window()->windowTitle(), "Zeigerdiplom Urkunde");
    QCOMPARE(urkunde.window()->windowModality(), Qt::ApplicationModal);
    QVERIFY(t->program.frmAuswahl().isLoaded());
    Control &name = urkunde.ctl("cmdLabel", 0);
    Control &score = urkunde.ctl("cmdLabel", 1);
    QCOMPARE(name.left(), 10.0f);
    QCOMPARE(name.top(), 10.0f);
    QCOMPARE(score.left(), 10.0f);
    // The score sits 10 twips under the name as tall as Arial 48 made it, about one inch less a bit.
    const float tall = Twips::fromPixels(std::ceil(QFontMetricsF(toQFont({"Arial", 48})).lineSpacing()));
    QVERIFY2(tall > 1000 && tall < 1200, qPrintable(QString::number(tall)));
    QCOMPARE(score.top(), 10 + tall + 10);
    for (Control *text : {&name, &score}) {
        QCOMPARE(text->font().face, "Arial");
        QCOMPARE(text->font().size, 10.0f);
        QVERIFY(!text->font().bold);
        QCOMPARE(text->foreColor(), DesignColors::WindowText);
    }
    // Then shrunk to 10 points, leaving a gap under the name.
    QVERIFY(name.top() + name.height() < score.top() - 500);
    QCOMPARE(urkunde.ctl("cmdEdit").caption(), "&Editieren");
    QCOMPARE(Drive::focused(urkunde), urkunde.ctl("cmdEdit").widget());
    // Reading the layout writes nothing.
    QVERIFY(!QFile::exists(t->settings.filePath("Zeigerdiplom")));
}

void TestUrkunde::nameAndScoreShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fang");
    QTest::addColumn<int>("laby");
    QTest::addColumn<QString>("score");
    QTest::newRow("sum") << "Anna" << 100 << 50 << "150";
    QTest::newRow("no name") << "" << 0 << 0 << "0";
    QTest::newRow("negative") << " Ole " << -20 << 5 << "-15";
    QTest::newRow("sum stops at the limit") << "Ben" << 32767 << 10 << "32767";
}

void TestUrkunde::nameAndScoreShown()
{
    QFETCH(QString, name);
    QFETCH(int, fang);
    QFETCH(int, laby);
    QFETCH(QString, score);
    t->vars().Schueler = name;
    t->vars().PunkteFang = fang;
    t->vars().PunkteLaby = laby;
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QCOMPARE(urkunde.ctl("cmdLabel", 0).caption(), name);
    QCOMPARE(urkunde.ctl("cmdLabel", 1).caption(), score);
    QVERIFY(t->exits.isEmpty());
}

void TestUrkunde::systemWideLayoutCountsAsTheUsersOwn()
{
    // A layout without the score's Top: the score then sits under the name as on an empty store.
    const QByteArray layout = "[Einstellungen]\nPasswort=Schule\nUrkunde0X=4440\nUrkunde0Y=-300,5\nUrkunde1Y=5175\n"
                              "Schriftart0=Times New Roman\nSchriftgr0=26,25\nSchriftgr1=10,5\n";
    const QString conf = "/Zeigerdiplom/Zeigerdiplom.conf";
    auto shown = [](TestProgram &p) {
        p.vars().Schueler = QStringLiteral("Anna");
        p.nav().show(p.program.frmAuswahl());
        Drive::click(p.program.frmAuswahl().ctl("cmdUrkunde"));
        const Control &name = p.program.frmUrkunde().ctl("cmdLabel", 0);
        const Control &score = p.program.frmUrkunde().ctl("cmdLabel", 1);
        return QStringList{p.vars().PasswortAktuell,
                           QString::number(name.top()),
                           QString::number(name.left()),
                           QString::number(score.top()),
                           QString::number(score.left()),
                           name.font().face,
                           score.font().face,
                           QString::number(name.font().size),
                           QString::number(score.font().size)};
    };
    TestFiles::write(t->systemRoot() + conf, layout);
    TestProgram usersOwn;
    TestFiles::write(usersOwn.configRoot() + conf, layout);
    // The hub read the password before the system file was there; it loads again.
    t->nav().show(t->program.frmStart());
    t->nav().unload(t->program.frmAuswahl());
    const QStringList fromSystem = shown(*t);
    QCOMPARE(fromSystem, shown(usersOwn));
    QCOMPARE(fromSystem.mid(0, 3), (QStringList{"Schule", "4440", "-300.5"}));

    // "Speichern" writes the user's store, which wins from then on; the system file stays.
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    urkunde.ctl("cmdLabel", 0).move(120, 240);
    Drive::click(urkunde.ctl("cmdSpeichern"));
    QVERIFY(t->boxes.shown.isEmpty());
    QCOMPARE(stored("Urkunde0X"), "240");
    QCOMPARE(stored("Schriftgr1"), "10,5");
    QFile system(t->systemRoot() + "/Zeigerdiplom/Zeigerdiplom.conf");
    QVERIFY(system.open(QIODevice::ReadOnly));
    QCOMPARE(system.readAll(), layout);
    Drive::click(urkunde.ctl("cmdBeenden"));
    Drive::click(t->program.frmAuswahl().ctl("cmdUrkunde"));
    QCOMPARE(urkunde.ctl("cmdLabel", 0).top(), 240.0f);
    QCOMPARE(urkunde.ctl("cmdLabel", 0).left(), 120.0f);
}

void TestUrkunde::layoutRoundTripsThroughTheStore()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    Control &name = urkunde.ctl("cmdLabel", 0);
    Control &score = urkunde.ctl("cmdLabel", 1);
    name.move(-300.5f, 4440);
    score.move(5175, 5160.25f);
    t->dialogs.fontAnswer = FontChoice{{"Times New Roman", 10.5f}, DesignColors::Black};
    Drive::click(urkunde.ctl("cmdSchrift"));
    Drive::click(urkunde.ctl("cmdSpeichern"));
    QVERIFY(t->boxes.shown.isEmpty());
    QCOMPARE(urkunde.EditierModus, qint16(-1));

    // German number texts, and X holding the Top, Y the Left.
    QCOMPARE(stored("Urkunde0X"), "4440");
    QCOMPARE(stored("Urkunde0Y"), "-300,5");
    QCOMPARE(stored("Urkunde1X"), "5160,25");
    QCOMPARE(stored("Urkunde1Y"), "5175");
    QCOMPARE(stored("Schriftart0"), "Times New Roman");
    QCOMPARE(stored("Schriftart1"), "Times New Roman");
    QCOMPARE(stored("Schriftgr0"), "10,5");
    QCOMPARE(stored("Schriftgr1"), "10,5");

    Drive::click(urkunde.ctl("cmdBeenden"));
    QVERIFY(open());
    Control &name2 = urkunde.ctl("cmdLabel", 0);
    Control &score2 = urkunde.ctl("cmdLabel", 1);
    QCOMPARE(name2.left(), -300.5f);
    QCOMPARE(name2.top(), 4440.0f);
    QCOMPARE(score2.left(), 5175.0f);
    QCOMPARE(score2.top(), 5160.25f);
    QCOMPARE(name2.font().face, "Times New Roman");
    QCOMPARE(score2.font().size, 10.5f);

    // Storing again unchanged writes the same texts.
    QVERIFY(enterEditMode());
    Drive::click(urkunde.ctl("cmdSpeichern"));
    QCOMPARE(stored("Urkunde0Y"), "-300,5");
    QCOMPARE(stored("Schriftgr0"), "10,5");
}

void TestUrkunde::failedStoreKeepsEditModeAndTheFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("store folder made read-only") << "folder";
    QTest::newRow("store file made read-only") << "file";
}

void TestUrkunde::failedStoreKeepsEditModeAndTheFile()
{
    QFETCH(QString, how);
    store("Urkunde0X", "4440");
    store("Schriftart0", "Courier");
    const QString path = t->settings.filePath("Zeigerdiplom");
    const auto contents = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray("<unreadable>");
    };
    const QByteArray before = contents();
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    urkunde.ctl("cmdLabel", 0).move(700, 900);

    const QString locked = how == "folder" ? QFileInfo(path).absolutePath() : path;
    const QFile::Permissions was = QFile::permissions(locked);
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    {
        OrdinaryUser user;
        Drive::click(urkunde.ctl("cmdSpeichern"));
    }
    QFile::setPermissions(locked, was);

    // Said once, edit mode still on, and the file holds the layout stored before.
    QCOMPARE(t->boxes.shown.size(), 1);
    QVERIFY2(t->boxes.shown[0].text.contains("Urkunde0X"), qPrintable(t->boxes.shown[0].text));
    QCOMPARE(urkunde.EditierModus, qint16(-1));
    QCOMPARE(urkunde.ctl("cmdEdit").caption(), "Editieren beenden");
    QCOMPARE(urkunde.ctl("cmdLabel", 0).left(), 700.0f);
    QCOMPARE(contents(), before);
    QVERIFY(t->exits.isEmpty());

    // The next read of the store, once it can be written again, must neither see the layout
    // that was not stored nor write it.
    const QString read = t->settings.ReadSetting("Zeigerdiplom", "Einstellungen", "Urkunde0X", QStringLiteral("10"));
    QCOMPARE(read, "4440");
    QCOMPARE(contents(), before);

    // Once the store can be written again, the same click stores the layout.
    Drive::click(urkunde.ctl("cmdSpeichern"));
    QCOMPARE(t->boxes.shown.size(), 1);
    QCOMPARE(stored("Urkunde0Y"), "700");
}

void TestUrkunde::storedValuesThatAreNoUsableNumberGiveTheDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");
    // clang-format off
    QTest::newRow("Top of the name: word") << "Urkunde0X" << "oben" << 10.0f;
    QTest::newRow("Left of the name: empty") << "Urkunde0Y" << "" << 10.0f;
    QTest::newRow("Left of the score: not a number") << "Urkunde1Y" << "nan" << 10.0f;
    QTest::newRow("Left of the score: infinite") << "Urkunde1Y" << "inf" << 10.0f;
    QTest::newRow("Left of the score: far away") << "Urkunde1Y" << "1e30" << 10.0f;
    QTest::newRow("Left of the score: beyond any float") << "Urkunde1Y" << "1e39" << 10.0f;
    QTest::newRow("Top of the name: 100,000 digits") << "Urkunde0X" << QString(100000, QLatin1Char('7')) << 10.0f;
    QTest::newRow("Left of the score: point instead of comma") << "Urkunde1Y" << "12.5" << 12.5f;
    QTest::newRow("size zero") << "Schriftgr0" << "0" << 10.0f;
    QTest::newRow("size negative") << "Schriftgr0" << "-5" << 10.0f;
    QTest::newRow("size not a number") << "Schriftgr0" << "NaN" << 10.0f;
    QTest::newRow("size huge") << "Schriftgr0" << "1e9" << 10.0f;
    QTest::newRow("size fraction") << "Schriftgr0" << "26,25" << 26.25f;
    // clang-format on
}

void TestUrkunde::storedValuesThatAreNoUsableNumberGiveTheDefault()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(float, expected);
    store(key, text);
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(t->exits.isEmpty());
    QVERIFY(t->boxes.shown.isEmpty());
    const Control &name = urkunde.ctl("cmdLabel", 0);
    const Control &score = urkunde.ctl("cmdLabel", 1);
    const QMap<QString, float> read{
        {"Urkunde0X", name.top()},
        {"Urkunde0Y", name.left()},
        {"Urkunde1Y", score.left()},
        {"Schriftgr0", name.font().size},
    };
    QCOMPARE(read.value(key), expected);
}

void TestUrkunde::backgroundPictureBesideTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ownPicture");
    QTest::newRow("missing: built-in picture") << "" << false;
    QTest::newRow("unreadable: built-in picture") << "garbage" << false;
    QTest::newRow("empty: built-in picture") << "empty" << false;
    QTest::newRow("cut short: built-in picture") << "truncated" << false;
    QTest::newRow("a PNG by that name: built-in picture") << "png" << false;
    QTest::newRow("20000 x 20000 announced: built-in picture") << "huge header" << false;
    QTest::newRow("10000 x 10000 in a few bytes: built-in picture") << "bomb" << false;
    QTest::newRow("4097 pixels wide: built-in picture") << "wide" << false;
    QTest::newRow("a school's own picture") << "blue" << true;
}

namespace {

// A bitmap's file and information headers: 8 bits a pixel with a grey palette, run-length
// encoded when its data holds fewer bytes than the picture has pixels.
QByteArray bitmap(qint32 width, qint32 height, const QByteArray &data)
{
    const bool encoded = data.size() < qint64(width) * height;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54 + 1024 + data.size()) << quint32(0) << quint32(54 + 1024);
    out << quint32(40) << width << height << quint16(1) << quint16(8) << quint32(encoded ? 1 : 0)
        << quint32(data.size()) << quint32(2835) << quint32(2835) << quint32(256) << quint32(0);
    for (int i = 0; i < 256; ++i)
        out << quint8(i) << quint8(i) << quint8(i) << quint8(0);
    out.writeRawData(data.constData(), int(data.size()));
    return bytes;
}

long peakKilobytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

} // namespace

void TestUrkunde::backgroundPictureBesideTheProgram()
{
    QFETCH(QString, file);
    QFETCH(bool, ownPicture);
    const QString path = t->programDir() + "/Urkunde.bmp";
    QImage blue(300, 200, QImage::Format_RGB888);
    blue.fill(QColor(0, 0, 255));
    auto write = [&](const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (file == "garbage") {
        QVERIFY(write("BM this is no picture"));
    } else if (file == "empty") {
        QVERIFY(write({}));
    } else if (file == "truncated") {
        QVERIFY(blue.save(path, "BMP"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(f.size() / 2));
    } else if (file == "png") {
        QVERIFY(blue.save(path, "PNG"));
    } else if (file == "huge header") {
        QVERIFY(write(bitmap(20000, 20000, QByteArray(20000, '\x7f'))));
    } else if (file == "bomb") {
        // Each row ends at once: 20000 bytes that decode into 100 MB.
        QByteArray rows;
        for (int y = 0; y < 10000; ++y)
            rows += QByteArray("\x00\x00", 2);
        QVERIFY(write(bitmap(10000, 10000, rows + QByteArray("\x00\x01", 2))));
    } else if (file == "wide") {
        QVERIFY(write(bitmap(4097, 2, QByteArray(4100 * 2, '\x7f'))));
    } else if (file == "blue") {
        QVERIFY(blue.save(path, "BMP"));
    }
    const long peakBefore = peakKilobytes();
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    // A picture from disk never costs more than a few dozen megabytes.
    QVERIFY2(peakKilobytes() - peakBefore < 64 * 1024, qPrintable(QString::number(peakKilobytes() - peakBefore)));
    QVERIFY(t->exits.isEmpty());
    const QImage shot = urkunde.window()->grab().toImage();
    // Inside the heading of the built-in picture, and far right where a small picture ends.
    const QColor heading = shot.pixelColor(180, 50);
    const QColor farRight = shot.pixelColor(650, 150);
    if (ownPicture) {
        QCOMPARE(heading, QColor(0, 0, 255));
        QCOMPARE(farRight, QColor(Qt::white));
    } else {
        QCOMPARE(heading, QColor(0xFF, 0x66, 0x66));
        QCOMPARE(shot.size(), QSize(794, 575));
    }
}

void TestUrkunde::backgroundIsReadAtEachOpening()
{
    const QString path = t->programDir() + "/Urkunde.bmp";
    for (const QColor colour : {QColor(0, 0, 255), QColor(0, 160, 0)}) {
        QImage picture(300, 200, QImage::Format_RGB888);
        picture.fill(colour);
        QFile::remove(path);
        QVERIFY(picture.save(path, "BMP"));
        QVERIFY(open());
        FrmUrkunde &urkunde = t->program.frmUrkunde();
        QCOMPARE(urkunde.window()->grab().toImage().pixelColor(180, 50), colour);
        Drive::click(urkunde.ctl("cmdBeenden"));
        QVERIFY(!urkunde.isLoaded());
    }
}

void TestUrkunde::dragPutsTheSelectedTextsCentreOnThePointer()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    Control &name = urkunde.ctl("cmdLabel", 0);
    Control &score = urkunde.ctl("cmdLabel", 1);
    const float scoreLeft = score.left();
    const float scoreTop = score.top();
    // Nothing clicked yet: the name moves.
    const QPointF start = centre(name);
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(centre(name), start); // only the movement drags
    QTest::mouseMove(window(), QPoint(420, 330));
    QCOMPARE(centre(name), QPointF(6300, 4950));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(420, 330));
    QCOMPARE(score.left(), scoreLeft);
    QCOMPARE(score.top(), scoreTop);

    // A click on the score selects it; the next drag moves the score.
    Drive::click(score);
    QCOMPARE(urkunde.AktivesLabel, qint16(1));
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(window(), QPoint(110, 210));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(110, 210));
    QCOMPARE(centre(score), QPointF(1650, 3150));
    QCOMPARE(centre(name), QPointF(6300, 4950));
}

void TestUrkunde::dragFollowsOverButtonsAndBeyondTheEdge()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    Control &name = urkunde.ctl("cmdLabel", 0);
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(300, 300));
    // Over "Drucken", then past the window's left edge.
    QTest::mouseMove(window(), pixels(5800, 7500));
    QCOMPARE(centre(name), QPointF(5805, 7500));
    QTest::mouseMove(window(), QPoint(-20, 100));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(-20, 100));
    QCOMPARE(centre(name), QPointF(-300, 1500));
    QVERIFY(name.left() < 0);
    QCOMPARE(urkunde.EditierModus, qint16(-1)); // nothing pressed on the way
}

void TestUrkunde::movesThatMoveNothing_data()
{
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QString>("pressOn");
    QTest::addColumn<QList<int>>("buttons");
    QTest::newRow("edit mode off") << false << "background" << QList<int>{Qt::LeftButton};
    QTest::newRow("right button") << true << "background" << QList<int>{Qt::RightButton};
    QTest::newRow("middle button") << true << "background" << QList<int>{Qt::MiddleButton};
    QTest::newRow("left with right") << true << "background" << QList<int>{Qt::LeftButton, Qt::RightButton};
    QTest::newRow("right with left") << true << "background" << QList<int>{Qt::RightButton, Qt::LeftButton};
    QTest::newRow("press on the text itself") << true << "text" << QList<int>{Qt::LeftButton};
    QTest::newRow("press on a button") << true << "button" << QList<int>{Qt::LeftButton};
}

void TestUrkunde::movesThatMoveNothing()
{
    QFETCH(bool, editMode);
    QFETCH(QString, pressOn);
    QFETCH(QList<int>, buttons);
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    if (editMode)
        QVERIFY(enterEditMode());
    Control &name = urkunde.ctl("cmdLabel", 0);
    name.move(3000, 3000);
    const QPointF before = centre(name);

    QPoint at(400, 100);
    if (pressOn == "text")
        at = name.widget()->geometry().center();
    else if (pressOn == "button")
        at = urkunde.ctl("cmdSpeichern").widget()->geometry().center();
    for (int button : buttons)
        QTest::mousePress(window(), Qt::MouseButton(button), {}, at);
    for (QPoint to : {QPoint(500, 200), QPoint(50, 60)})
        QTest::mouseMove(window(), to);
    for (int button : buttons)
        QTest::mouseRelease(window(), Qt::MouseButton(button), {}, QPoint(50, 60));
    QCOMPARE(centre(name), before);
}

void TestUrkunde::selectionOutlivesTheScreen()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    Drive::click(urkunde.ctl("cmdLabel", 1));
    Drive::click(urkunde.ctl("cmdBeenden"));
    QVERIFY(!urkunde.isLoaded());
    QVERIFY(open());
    QCOMPARE(urkunde.AktivesLabel, qint16(1));
    QVERIFY(enterEditMode());
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(window(), QPoint(210, 200));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(210, 200));
    QCOMPARE(centre(urkunde.ctl("cmdLabel", 1)), QPointF(3150, 3000));
}

void TestUrkunde::outsideEditModeOnlyMessages()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    t->dialogs.fontAnswer = FontChoice{{"Courier", 30}, DesignColors::Red};
    Drive::click(urkunde.ctl("cmdSchrift"));
    Drive::click(urkunde.ctl("cmdSpeichern"));
    QCOMPARE(t->boxes.shown.size(), 2);
    QCOMPARE(t->boxes.shown[0].text, "Passworteingabe erforderlich!");
    QCOMPARE(t->boxes.shown[1].text, "Bitte starten Sie zuerst den Editier-Modus!");
    for (const auto &box : t->boxes.shown) {
        QCOMPARE(box.title, "Zeigerdiplom");
        QCOMPARE(box.icon, MsgIcon::None);
    }
    QVERIFY(t->dialogs.fontOpenedWith.isEmpty());
    QCOMPARE(urkunde.ctl("cmdLabel", 0).font().face, "Arial");
    QVERIFY(!QFile::exists(t->settings.filePath("Zeigerdiplom")));
}

void TestUrkunde::fontDialogReachesBothTextsAndOnlyFaceAndSizeAreStored()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    // Both texts start in 10 pt; what 20.25 pt measures is each release's font rounding, so the
    // texts are held against their own size before the change.
    QSizeF before[2];
    for (int index : {0, 1})
        before[index] = {urkunde.ctl("cmdLabel", index).width(), urkunde.ctl("cmdLabel", index).height()};
    const FontSpec chosen{"Times New Roman", 20.25f, true, true, true, true};
    t->dialogs.fontAnswer = FontChoice{chosen, 0x00FF00FF};
    Drive::click(urkunde.ctl("cmdSchrift"));
    QCOMPARE(t->dialogs.fontFlags, QList<int>{259});
    // It opens with its own settings, not with the texts' font.
    QCOMPARE(t->dialogs.fontOpenedWith.at(0).font.face, "Times New Roman");
    QCOMPARE(t->dialogs.fontOpenedWith.at(0).font.size, 8.0f);
    for (int index : {0, 1}) {
        const Control &text = urkunde.ctl("cmdLabel", index);
        QCOMPARE(text.font().face, chosen.face);
        QCOMPARE(text.font().size, chosen.size);
        QVERIFY(text.font().bold && text.font().italic && text.font().underline && text.font().strikeout);
        QCOMPARE(text.foreColor(), DesignColor(0x00FF00FF));
        QCOMPARE(text.widget()->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0xFF));
    }
    // Each text grew with its font, around its fixed top-left corner.
    const Control &name = urkunde.ctl("cmdLabel", 0);
    QCOMPARE(name.left(), 10.0f);
    QCOMPARE(name.top(), 10.0f);
    for (int index : {0, 1}) {
        const Control &text = urkunde.ctl("cmdLabel", index);
        QVERIFY2(text.width() > before[index].width() && text.height() > before[index].height(),
                 qPrintable(QStringLiteral("text %1 measures %2 x %3 twips, in 10 pt %4 x %5")
                                .arg(index)
                                .arg(text.width())
                                .arg(text.height())
                                .arg(before[index].width())
                                .arg(before[index].height())));
    }

    // The next opening shows the last choice.
    t->dialogs.fontAnswer = FontChoice{{"Arial", 12}, DesignColors::Black};
    Drive::click(urkunde.ctl("cmdSchrift"));
    QCOMPARE(t->dialogs.fontOpenedWith.at(1).font.face, chosen.face);
    QCOMPARE(t->dialogs.fontOpenedWith.at(1).font.size, chosen.size);
    QCOMPARE(t->dialogs.fontOpenedWith.at(1).color, DesignColor(0x00FF00FF));

    t->dialogs.fontAnswer = FontChoice{chosen, 0x00FF00FF};
    Drive::click(urkunde.ctl("cmdSchrift"));
    Drive::click(urkunde.ctl("cmdSpeichern"));
    Drive::click(urkunde.ctl("cmdBeenden"));
    QVERIFY(open());
    for (int index : {0, 1}) {
        const Control &text = urkunde.ctl("cmdLabel", index);
        QCOMPARE(text.font().face, chosen.face);
        QCOMPARE(text.font().size, chosen.size);
        QVERIFY(!text.font().bold && !text.font().italic && !text.font().underline && !text.font().strikeout);
        QCOMPARE(text.foreColor(), DesignColors::WindowText);
    }
    // A new load, a new dialog component: its own settings again.
    QVERIFY(enterEditMode());
    Drive::click(urkunde.ctl("cmdSchrift"));
    QCOMPARE(t->dialogs.fontOpenedWith.last().font.face, "Times New Roman");
    QCOMPARE(t->dialogs.fontOpenedWith.last().font.size, 8.0f);
}

void TestUrkunde::cancelledFontDialogChangesNothing()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    t->dialogs.fontAnswer.reset();
    Drive::click(urkunde.ctl("cmdSchrift"));
    QCOMPARE(t->dialogs.fontOpenedWith.size(), 1);
    QCOMPARE(urkunde.ctl("cmdLabel", 0).font().face, "Arial");
    QCOMPARE(urkunde.ctl("cmdLabel", 1).font().size, 10.0f);
    QCOMPARE(urkunde.ctl("CommonDialog1").font().face, "Times New Roman");
    QVERIFY(t->boxes.shown.isEmpty());
}

void TestUrkunde::printGivesOnePageWithPictureTextsAndNoButtons()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    // Both texts in a colour found nowhere else, to find them on the page.
    QVERIFY(enterEditMode());
    t->dialogs.fontAnswer = FontChoice{{"Arial", 36, true}, 0x00FF00FF};
    Drive::click(urkunde.ctl("cmdSchrift"));
    urkunde.ctl("cmdLabel", 0).move(4440, 2040);
    urkunde.ctl("cmdLabel", 1).move(3000, 5160);
    // No password needed: printing works outside edit mode too.
    Drive::click(urkunde.ctl("cmdEdit"));
    QCOMPARE(urkunde.EditierModus, qint16(0));

    QTemporaryDir out;
    t->dialogs.pdfFile = out.filePath("urkunde.pdf");
    QStringList visibleWhileDialog;
    t->dialogs.whilePrinterDialogOpen = [&] {
        for (const QString &b : FrmUrkunde::buttonsInPrintOrder())
            if (urkunde.ctl(b).visible())
                visibleWhileDialog << b;
    };
    Drive::click(urkunde.ctl("cmdDrucken"));
    QCOMPARE(t->dialogs.printerDialogs, 1);
    QCOMPARE(visibleWhileDialog, FrmUrkunde::buttonsInPrintOrder());
    for (const QString &b : FrmUrkunde::buttonsInPrintOrder())
        QVERIFY(urkunde.ctl(b).visible());
    QVERIFY(QFile::exists(t->dialogs.pdfFile));

    QProcess info;
    info.start("pdfinfo", {t->dialogs.pdfFile});
    QVERIFY(info.waitForFinished());
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(facts.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(facts));
    const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(facts);
    QVERIFY2(size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(facts));

    // The page at 96 dots per inch shows the client area at its on-screen size.
    QProcess render;
    render.start("pdftoppm", {"-r", "96", "-png", "-singlefile", t->dialogs.pdfFile, out.filePath("page")});
    QVERIFY(render.waitForFinished());
    const QImage page(out.filePath("page.png"));
    QVERIFY(!page.isNull());
    auto count = [&](QRgb colour, int tolerance) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                const QColor want(colour);
                if (std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance
                    && std::abs(c.blue() - want.blue()) <= tolerance)
                    ++n;
            }
        return n;
    };
    QVERIFY(count(qRgb(0xFF, 0x66, 0x66), 8) > 2000); // the heading of the picture
    QVERIFY(count(qRgb(0xFF, 0x00, 0xFF), 8) > 300);  // the two texts
    QCOMPARE(count(qRgb(0x00, 0x00, 0xFF), 8), 0);    // no "Editieren"
    QCOMPARE(count(qRgb(0x00, 0xFF, 0xFF), 8), 0);    // no "Schrift ändern"
    QCOMPARE(count(qRgb(0xFF, 0x00, 0x00), 8), 0);    // no "Beenden"
    // The heading at its on-screen size: 441 pixels wide, give or take its soft edges.
    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 240 && c.green() < 200 && std::abs(c.green() - c.blue()) < 12) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    QVERIFY2(std::abs((right - left + 1) - 441) <= 4, qPrintable(QString::number(right - left + 1)));
}

namespace {

QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page of the PDF at this resolution.
QImage renderedPage(const QString &pdf, int dpi, const QString &stem, const QStringList &crop = {})
{
    output("pdftoppm", QStringList{"-r", QString::number(dpi), "-png", "-singlefile"} + crop + QStringList{pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// How wide the soft edge around the ink is, in device pixels: the pixels half-way between the
// background (0) and the ink (1), per ink pixel on the ink's border.
double edgeWidth(const QImage &image, const std::function<double(QRgb)> &inkness)
{
    const auto isInk = [&](int x, int y) { return inkness(image.pixel(x, y)) > 0.75; };
    int edge = 0, border = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            const double ink = inkness(image.pixel(x, y));
            if (ink > 0.25 && ink <= 0.75)
                ++edge;
            else if (ink > 0.75 && !(isInk(x - 1, y) && isInk(x + 1, y) && isInk(x, y - 1) && isInk(x, y + 1)))
                ++border;
        }
    return border ? double(edge) / border : 0;
}

// Mean difference per channel, 0 to 1, between the shot and the part of the page at offset.
double meanDifference(const QImage &shot, const QImage &page, QPoint offset)
{
    double sum = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb a = shot.pixel(x, y);
            const QPoint at(x + offset.x(), y + offset.y());
            const QRgb b = page.rect().contains(at) ? page.pixel(at) : qRgb(255, 255, 255);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * 255 * shot.width() * shot.height());
}

} // namespace

// Where the picture comes from: none beside the program (the built-in one), the one the
// package puts there, or a school's own.
enum class Beside { Nothing, Shipped, SchoolsOwn };
Q_DECLARE_METATYPE(Beside)

void TestUrkunde::printedPageIsDrawnForThePrinter_data()
{
    QTest::addColumn<Beside>("beside");
    QTest::newRow("built-in picture, from its drawing") << Beside::Nothing;
    QTest::newRow("the package's picture beside the program, from its drawing") << Beside::Shipped;
    QTest::newRow("a school's own picture beside the program, as it is") << Beside::SchoolsOwn;
}

// The page is the screen drawn again for the printer: the texts as text in embedded fonts, the
// picture without JPEG's losses, at 96 dots per inch the same pixels as the screen in the same
// places, and at 600 the name's edges as sharp as the printer makes them.
void TestUrkunde::printedPageIsDrawnForThePrinter()
{
    QFETCH(Beside, beside);
    const QString picture = t->programDir() + "/Urkunde.bmp";
    QImage squares(799, 599, QImage::Format_RGB888);
    if (beside == Beside::SchoolsOwn) {
        // Small squares in many colours, which JPEG would smear into each other; the size of the
        // package's picture, so that only the content tells them apart.
        for (int y = 0; y < squares.height(); ++y)
            for (int x = 0; x < squares.width(); ++x)
                squares.setPixel(x, y, qRgb((x / 16 * 37) % 256, (y / 16 * 53) % 256, ((x / 16 + y / 16) % 2) * 255));
        QVERIFY(squares.save(picture, "BMP"));
    } else if (beside == Beside::Shipped) {
        QVERIFY(QFile::copy(SHIPPED_PICTURE, picture));
    }
    const bool ownPicture = beside == Beside::SchoolsOwn;
    t->vars().Schueler = QStringLiteral("Jonas Wüst");
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    urkunde.ctl("cmdLabel", 0).move(4440, 2040);
    urkunde.ctl("cmdLabel", 1).move(5175, 5160);
    QVERIFY(enterEditMode());
    t->dialogs.fontAnswer = FontChoice{{"Arial", 36, true}, 0x00000000};
    Drive::click(urkunde.ctl("cmdSchrift"));
    Drive::click(urkunde.ctl("cmdEdit"));

    // What the screen shows with the buttons hidden, as the print hides them.
    for (const QString &b : FrmUrkunde::buttonsInPrintOrder())
        urkunde.ctl(b).setVisible(false);
    const QImage shot = urkunde.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QString &b : FrmUrkunde::buttonsInPrintOrder())
        urkunde.ctl(b).setVisible(true);
    // The screen shows the file beside the program pixel for pixel, whoever drew it: the band
    // of the heading, where no text lies.
    if (beside != Beside::Nothing) {
        const QImage file = QImage(picture).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.copy(0, 0, shot.width(), 90), file.copy(0, 0, shot.width(), 90));
    }

    QTemporaryDir out;
    t->dialogs.pdfFile = out.filePath("urkunde.pdf");
    Drive::click(urkunde.ctl("cmdDrucken"));
    QVERIFY(QFile::exists(t->dialogs.pdfFile));

    const QString fonts = output("pdffonts", {t->dialogs.pdfFile});
    const QStringList fontRows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!fontRows.isEmpty(), qPrintable(fonts));
    for (const QString &row : fontRows)
        QVERIFY2(row.contains(QRegularExpression("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$")),
                 qPrintable(fonts));
    QVERIFY2(output("pdftotext", {t->dialogs.pdfFile, "-"}).contains("Jonas Wüst"),
             qPrintable(output("pdftotext", {t->dialogs.pdfFile, "-"})));
    const QString images = output("pdfimages", {"-list", t->dialogs.pdfFile});
    QVERIFY2(!images.contains("jpeg") && !images.contains("<"), qPrintable(images));
    if (ownPicture) {
        // One image, the school's picture with every pixel as the file has it.
        QVERIFY2(images.contains(QRegularExpression("\\b799\\s+599\\b")), qPrintable(images));
        output("pdfimages", {"-png", t->dialogs.pdfFile, out.filePath("image")});
        const QImage extracted = QImage(out.filePath("image-000.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(extracted, squares.convertToFormat(QImage::Format_RGB32));
    } else {
        // Drawn as shapes and letters: no image on the page at all.
        QCOMPARE(images.split('\n', Qt::SkipEmptyParts).size(), 2);
    }

    // The client area lies in the middle of the page, where the screen's pixels are. The middle
    // falls between two pixels at 96 dots per inch, and at 192 too, so the page is compared at
    // 192 with the screen's pixels doubled, and one of those (half a screen pixel) is no shift.
    const QImage page = renderedPage(t->dialogs.pdfFile, 192, out.filePath("page"));
    QVERIFY(!page.isNull());
    const QImage doubled = shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPoint middle((page.width() - doubled.width()) / 2, (page.height() - doubled.height()) / 2);
    QPoint best = middle;
    double bestDifference = 1;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const double difference = meanDifference(doubled, page, middle + QPoint(dx, dy));
            if (difference < bestDifference) {
                bestDifference = difference;
                best = middle + QPoint(dx, dy);
            }
        }
    qInfo("mean difference %.4f at offset %d, %d from the middle", bestDifference, best.x() - middle.x(),
          best.y() - middle.y());
    QVERIFY2((best - middle).manhattanLength() <= 1,
             qPrintable(QString("best at %1, %2").arg(best.x() - middle.x()).arg(best.y() - middle.y())));
    QVERIFY2(bestDifference < 0.02, qPrintable(QString::number(bestDifference)));

    // At 600 dots per inch: the name's ink is black and its edges one or two device pixels wide,
    // not the six that a screen pixel would be. On the built-in picture it lies on white.
    if (ownPicture)
        return;
    const Control &name = urkunde.ctl("cmdLabel", 0);
    const double scale = 600.0 / 96;
    const QRect box(qRound((best.x() / 2.0 + Twips::toPixels(name.left())) * scale),
                    qRound((best.y() / 2.0 + Twips::toPixels(name.top())) * scale),
                    qRound(Twips::toPixels(name.width()) * scale), qRound(Twips::toPixels(name.height()) * scale));
    const QImage fine = renderedPage(t->dialogs.pdfFile, 600, out.filePath("fine"),
                                     {"-x", QString::number(box.x()), "-y", QString::number(box.y()), "-W",
                                      QString::number(box.width()), "-H", QString::number(box.height())});
    QVERIFY(!fine.isNull());
    int ink = 0, grey = 0;
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x) {
            const int value = qGray(fine.pixel(x, y));
            if (value < 64)
                ++ink;
            else if (value < 192)
                ++grey;
        }
    qInfo("name at 600 dpi: %d ink pixels, %d grey ones", ink, grey);
    QVERIFY2(ink > 10000, qPrintable(QString::number(ink)));
    QVERIFY2(grey < ink / 8, qPrintable(QString("%1 grey against %2 ink").arg(grey).arg(ink)));

    // The heading's letters, below the smiley on their top, have edges as narrow as the name's:
    // drawn from a picture of 96 pixels to the inch, each would be six device pixels wide.
    const QRect letters(qRound((best.x() / 2.0 + 174) * scale), qRound((best.y() / 2.0 + 30) * scale),
                        qRound(441 * scale), qRound(52 * scale));
    const QImage heading = renderedPage(t->dialogs.pdfFile, 600, out.filePath("heading"),
                                        {"-x", QString::number(letters.x()), "-y", QString::number(letters.y()), "-W",
                                         QString::number(letters.width()), "-H", QString::number(letters.height())});
    const double nameEdge = edgeWidth(fine, [](QRgb c) { return (255 - qGray(c)) / 255.0; });
    const double headingEdge = edgeWidth(heading, [](QRgb c) { return (255 - qGreen(c)) / double(255 - 0x66); });
    qInfo("edges at 600 dpi: the heading's %.2f device pixels wide, the name's %.2f", headingEdge, nameEdge);
    QVERIFY2(headingEdge > 0 && nameEdge > 0, qPrintable(QString("%1 %2").arg(headingEdge).arg(nameEdge)));
    QVERIFY2(headingEdge <= nameEdge * 1.5 + 0.25,
             qPrintable(QString("heading %1, name %2").arg(headingEdge).arg(nameEdge)));
}

namespace {

// A word of the page's text and its box in points from the page's top-left corner.
struct Word
{
    QString text;
    QRectF box;
};

QList<Word> words(const QString &pdf, QSizeF *page)
{
    const QString html = output("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpressionMatch size
        = QRegularExpression("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"").match(html);
    if (size.hasMatch())
        *page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    QList<Word> found;
    const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (const QRegularExpressionMatch &m : word.globalMatch(html))
        found.append({m.captured(5),
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    return found;
}

// The box around all these words, in pixels of the picture, whose top-left corner lies at
// origin on the page.
QRectF boxOf(const QList<Word> &all, const QStringList &texts, QPointF origin)
{
    QRectF box;
    for (const QString &text : texts)
        for (const Word &w : all)
            if (w.text == text)
                box = box.united(w.box);
    const qreal pixelsPerPoint = 96.0 / 72;
    return QRectF((box.topLeft() - origin) * pixelsPerPoint, box.size() * pixelsPerPoint);
}

} // namespace

void TestUrkunde::packagedLayoutPutsNameAndScoreInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    // The layout places the name by its middle and the score by its right edge, so that any
    // name and any number stand where the others do.
    QTest::newRow("a first and a last name, 150 points") << "Paul Meier" << 150;
    QTest::newRow("with an umlaut, 100 points") << "Jonas Wüst" << 100;
    QTest::newRow("a short name, no points yet") << "Mia" << 0;
    QTest::newRow("a long name, 950 points") << "Maximilian Schönberger" << 950;
}

// The classroom file as the package installs it, the picture it ships and an empty store: the
// name large in the band under the heading, the score on the line of "Punkten" just before it,
// as tall as that word, both as text on the page.
void TestUrkunde::packagedLayoutPutsNameAndScoreInPlace()
{
    QFETCH(QString, name);
    QFETCH(int, points);
    QDir().mkpath(t->systemRoot() + "/Zeigerdiplom");
    QVERIFY(QFile::copy(PACKAGED_CONF, t->systemRoot() + "/Zeigerdiplom/Zeigerdiplom.conf"));
    QVERIFY(QFile::copy(SHIPPED_PICTURE, t->programDir() + "/Urkunde.bmp"));
    t->vars().Schueler = name;
    t->vars().PunkteFang = points;
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(urkunde.ctl("cmdLabel", 0).font().size >= 24);
    QTemporaryDir out;
    t->dialogs.pdfFile = out.filePath("urkunde.pdf");
    Drive::click(urkunde.ctl("cmdDrucken"));
    QVERIFY(QFile::exists(t->dialogs.pdfFile));
    QVERIFY(!QFile::exists(t->settings.filePath("Zeigerdiplom")));

    QSizeF page;
    const QList<Word> all = words(t->dialogs.pdfFile, &page);
    QVERIFY(!page.isEmpty());
    // The certificate lies in the middle of the page, 11880 x 8610 twips.
    const QPointF origin((page.width() - 11880 / 20.0) / 2, (page.height() - 8610 / 20.0) / 2);
    const QRectF nameBox = boxOf(all, name.split(' '), origin);
    const QRectF scoreBox = boxOf(all, {QString::number(points)}, origin);
    const QString where = QString("name %1,%2 %3x%4; score %5,%6 %7x%8")
                              .arg(nameBox.x())
                              .arg(nameBox.y())
                              .arg(nameBox.width())
                              .arg(nameBox.height())
                              .arg(scoreBox.x())
                              .arg(scoreBox.y())
                              .arg(scoreBox.width())
                              .arg(scoreBox.height());
    qInfo("%s", qPrintable(where));
    QVERIFY2(!nameBox.isEmpty() && !scoreBox.isEmpty(), qPrintable(where));
    // A word's box spans Arial's line: 0.905 of the size above the baseline, 0.212 below.
    const auto size = [](const QRectF &box) { return box.height() / 1.117; };
    const auto baseline = [](const QRectF &box) { return box.bottom() - box.height() * 0.212 / 1.117; };

    // The name: at least 24 points (32 pixels), between the heading (down to 82) and "hat den
    // Zeigerdiplom mit" (from 265), in the middle of that band and of the picture's width
    // (within the pixel its Left is rounded to).
    QVERIFY2(size(nameBox) >= 32, qPrintable(where));
    QVERIFY2(nameBox.top() > 90 && nameBox.bottom() < 258, qPrintable(where));
    QVERIFY2(std::abs(nameBox.center().y() - (82 + 265) / 2.0) < 12, qPrintable(where));
    QVERIFY2(nameBox.left() > 0 && nameBox.right() < 799, qPrintable(where));
    QVERIFY2(std::abs(nameBox.center().x() - 799 / 2.0) < 1, qPrintable(where));

    // The score: on the line of "Punkten" (its baseline at 379, its letters 32 pixels, from
    // x 440 on, as the drawing has them), as large, and ending a blank's width before it,
    // however many digits it has.
    QVERIFY2(std::abs(baseline(scoreBox) - 379) < 1.5, qPrintable(where));
    QVERIFY2(std::abs(size(scoreBox) - 32) < 1, qPrintable(where));
    const double gap = 440 - scoreBox.right();
    QVERIFY2(gap > 8 && gap < 12, qPrintable(where));
}

void TestUrkunde::alignmentPlacesTheEdgeItNames_data()
{
    QTest::addColumn<QByteArray>("classroom");
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<float>("anchor");
    QTest::addColumn<float>("share"); // of the name's width left of the anchor
    const QByteArray s = "[Einstellungen]\n";
    QTest::newRow("middle") << s + "Urkunde0Y=6000\nUrkunde0Ausrichtung=Mitte\n" << QByteArray() << 6000.f << 0.5f;
    QTest::newRow("right, any case, blanks") << s + "Urkunde0Y=6000\nUrkunde0Ausrichtung= rechts \n"
                                             << QByteArray() << 6000.f << 1.f;
    QTest::newRow("an unknown edge is the left") << s + "Urkunde0Y=6000\nUrkunde0Ausrichtung=zentriert\n"
                                                 << QByteArray() << 6000.f << 0.f;
    // A teacher's "Speichern" stores a left edge; the classroom's middle must not move it.
    QTest::newRow("the account's stored Left over the classroom's middle")
        << s + "Urkunde0Y=6000\nUrkunde0Ausrichtung=Mitte\n"
        << s + "Urkunde0Y=3000\n"
        << 3000.f << 0.f;
    QTest::newRow("an edge without a Left beside it") << s + "Urkunde0Ausrichtung=Mitte\n"
                                                      << QByteArray() << 10.f << 0.f;
    QTest::newRow("the account's own middle") << QByteArray() << s + "Urkunde0Y=3000\nUrkunde0Ausrichtung=Mitte\n"
                                              << 3000.f << 0.5f;
}

// The alignment says which edge of the name its Left places, for any name, and only beside a
// Left in the same file.
void TestUrkunde::alignmentPlacesTheEdgeItNames()
{
    QFETCH(QByteArray, classroom);
    QFETCH(QByteArray, account);
    QFETCH(float, anchor);
    QFETCH(float, share);
    if (!classroom.isEmpty())
        TestFiles::write(t->systemRoot() + "/Zeigerdiplom/Zeigerdiplom.conf", classroom);
    if (!account.isEmpty())
        TestFiles::write(t->settings.filePath("Zeigerdiplom"), account);
    for (const QString name : {"Mia", "Maximilian Schönberger"}) {
        t->vars().Schueler = name;
        QVERIFY(open());
        const Control &text = t->program.frmUrkunde().ctl("cmdLabel", 0);
        QVERIFY(text.width() > 0);
        QCOMPARE(text.left(), anchor - share * text.width());
        Drive::click(t->program.frmUrkunde().ctl("cmdBeenden"));
        QVERIFY(!t->program.frmUrkunde().isLoaded());
    }
}

void TestUrkunde::pageFollowsTheMachinesPaper_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("pageSize");
    // clang-format off
    QTest::newRow("A4") << "a4" << "842 x 595";
    QTest::newRow("Letter") << "letter" << "792 x 612";
    // clang-format on
}

// For a PDF file the paper is the machine's, as libpaper says; the certificate lies landscape
// on it, at its own size in the middle.
void TestUrkunde::pageFollowsTheMachinesPaper()
{
    QFETCH(QString, paper);
    QFETCH(QString, pageSize);
    QTemporaryDir out;
    TestFiles::write(out.filePath("papersize"), paper.toLatin1() + "\n");
    qputenv("PAPERCONF", QFile::encodeName(out.filePath("papersize")));
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    t->dialogs.pdfFile = out.filePath("urkunde.pdf");
    Drive::click(urkunde.ctl("cmdDrucken"));
    qunsetenv("PAPERCONF");
    const QString facts = output("pdfinfo", {t->dialogs.pdfFile});
    QVERIFY2(facts.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(pageSize) + " pts")),
             qPrintable(facts));
}

void TestUrkunde::cancelledOrFailedPrintLeavesTheButtons()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    t->dialogs.pdfFile.clear();
    Drive::click(urkunde.ctl("cmdDrucken"));
    QCOMPARE(t->dialogs.printerDialogs, 1);

    // A file that cannot be written: the print fails quietly and the buttons come back.
    t->dialogs.pdfFile = t->programDir() + "/no/such/folder/urkunde.pdf";
    Drive::click(urkunde.ctl("cmdDrucken"));
    QCOMPARE(t->dialogs.printerDialogs, 2);
    QVERIFY(!QFile::exists(t->dialogs.pdfFile));
    for (const QString &b : FrmUrkunde::buttonsInPrintOrder())
        QVERIFY(urkunde.ctl(b).visible());
    QVERIFY(t->boxes.shown.isEmpty());
    QVERIFY(t->exits.isEmpty());
}

void TestUrkunde::onlyAVerdictOfExactlyMinusOneOpensEditMode_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("editMode");
    QTest::newRow("-1") << -1 << -1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("-2") << -2 << 0;
}

void TestUrkunde::onlyAVerdictOfExactlyMinusOneOpensEditMode()
{
    QFETCH(int, verdict);
    QFETCH(int, editMode);
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    Drive::click(urkunde.ctl("cmdEdit"));
    FrmPasswort &prompt = t->program.frmPasswort();
    QVERIFY(prompt.isLoaded());
    // The prompt ends with whatever verdict it leaves behind.
    t->vars().PasswortOK = qint16(verdict);
    t->nav().unload(prompt);
    QCOMPARE(urkunde.EditierModus, qint16(editMode));
    QCOMPARE(urkunde.ctl("cmdEdit").caption(), editMode ? "Editieren beenden" : "Editieren");
}

void TestUrkunde::leavingEndsEditMode_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Beenden") << false;
    QTest::newRow("title bar") << true;
}

void TestUrkunde::leavingEndsEditMode()
{
    QFETCH(bool, titleBar);
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QVERIFY(enterEditMode());
    if (titleBar)
        urkunde.window()->close();
    else
        Drive::click(urkunde.ctl("cmdBeenden"));
    QVERIFY(!urkunde.isLoaded());
    QCOMPARE(urkunde.EditierModus, qint16(0));
    FrmAuswahl &hub = t->program.frmAuswahl();
    QVERIFY(hub.isLoaded());
    QVERIFY(open());
    QCOMPARE(urkunde.EditierModus, qint16(0));
    QCOMPARE(urkunde.ctl("cmdEdit").caption(), "&Editieren");
    QVERIFY(t->exits.isEmpty());
}

void TestUrkunde::accessKeysAndTabOrder()
{
    QVERIFY(open());
    FrmUrkunde &urkunde = t->program.frmUrkunde();
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        order << Drive::focused(urkunde)->objectName();
        Drive::key(urkunde, Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"cmdEdit", "cmdDrucken", "cmdBeenden", "cmdSchrift", "cmdSpeichern"}));

    // Access keys belong to the active window; the button shows itself pressed before it clicks.
    QVERIFY(QTest::qWaitForWindowActive(urkunde.window()));
    Drive::key(urkunde, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(t->dialogs.printerDialogs, 1);
    Drive::key(urkunde, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(t->boxes.shown.size(), 1);
    Drive::key(urkunde, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(t->boxes.shown.size(), 2);
    Drive::key(urkunde, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(t->program.frmPasswort().isLoaded());
    Drive::key(t->program.frmPasswort(), Qt::Key_Escape);
    // After a toggle the caption carries no access key any more.
    QCOMPARE(urkunde.ctl("cmdEdit").caption(), "Editieren");
    // Without a window manager nobody hands the activation back to the window beneath.
    urkunde.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(urkunde.window()));
    Drive::key(urkunde, Qt::Key_E, Qt::AltModifier);
    Drive::key(urkunde, Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(!urkunde.isLoaded());
    QVERIFY(!t->program.frmPasswort().isLoaded());
}

ZD_TEST_MAIN(TestUrkunde, configureApplication)
#include "tst_urkunde.moc"
