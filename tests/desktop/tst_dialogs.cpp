// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/fontdialog.h"
#include "desktop/systempaper.h"
#include "desktop/translations.h"
#include "tests/support/modeltest.h"
#include "tests/support/testfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The program's own font dialog, and the German of Qt's dialogs.
class TestDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fontDialogOpensWithItsOwnSettings();
    void fontDialogReturnsEveryValue();
    void fontDialogSizes_data();
    void fontDialogSizes();
    void effectsOnlyWithTheirFlag();
    void qtDialogsSpeakGerman();
    void paperFileReadAsLibpaperReadsIt_data();
    void paperFileReadAsLibpaperReadsIt();
};

namespace {

// Finds a child of the dialog by its object name, so every check depends on the dialog naming its
// parts "face", "faces", "size" and so on. It returns null when no child of that type and name
// exists.
template<typename T>
T *part(const FontDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

void TestDialogs::fontDialogOpensWithItsOwnSettings()
{
    const FontChoice start{{"Times New Roman", 8}, DesignColors::Black};
    // With the flags 259 the underline and colour controls are shown, and with 3 they are not, as
    // effectsOnlyWithTheirFlag checks; the number is used only as the test uses it.
    FontDialog dialog(start, 259);
    QCOMPARE(part<QLineEdit>(dialog, "face")->text(), "Times New Roman");
    // The faces the designs name are offered beside the installed ones.
    QVERIFY(!part<QListWidget>(dialog, "faces")->findItems("Arial", Qt::MatchExactly).isEmpty());
    QCOMPARE(part<QListWidget>(dialog, "faces")->currentItem()->text(), "Times New Roman");
    QCOMPARE(part<QComboBox>(dialog, "size")->currentText(), "8");
    QCOMPARE(part<QListWidget>(dialog, "styles")->currentItem()->text(), "Standard");
    QCOMPARE(part<QComboBox>(dialog, "color")->currentText(), "Schwarz");
    // The colour list must hold 16 entries, with the starting colour shown by its German name.
    QCOMPARE(part<QComboBox>(dialog, "color")->count(), 16);
    QCOMPARE(dialog.choice().font.face, start.font.face);
    // Before anything is changed, choice() gives back the starting face and size unchanged.
    QCOMPARE(dialog.choice().font.size, 8.0f);
}

void TestDialogs::fontDialogReturnsEveryValue()
{
    FontDialog dialog({{"Times New Roman", 8}, DesignColors::Black}, 259);
    QLabel *sample = part<QLabel>(dialog, "sample");
    part<QListWidget>(dialog, "faces")
        ->setCurrentItem(part<QListWidget>(dialog, "faces")->findItems("Arial", Qt::MatchExactly).first());
    // Style row 3 must yield both bold and italic, as the check on c.font further down requires.
    part<QListWidget>(dialog, "styles")->setCurrentRow(3);
    // A comma is read as the decimal separator, so "10,5" must come back as 10.5.
    part<QComboBox>(dialog, "size")->setEditText("10,5");
    part<QCheckBox>(dialog, "underline")->setChecked(true);
    part<QCheckBox>(dialog, "strikeout")->setChecked(true);
    part<QComboBox>(dialog, "color")->setCurrentText("Fuchsia");

    const FontChoice c = dialog.choice();
    QCOMPARE(c.font.face, "Arial");
    QCOMPARE(c.font.size, 10.5f);
    QVERIFY(c.font.bold && c.font.italic && c.font.underline && c.font.strikeout);
    // The colour chosen by name must come back as the DesignColor value; the sample's palette must
    // show the same colour as a QColor.
    QCOMPARE(c.color, DesignColor(0x00FF00FF));
    // The sample shows the choice as it is made.
    QCOMPARE(sample->font().pointSizeF(), 10.5);
    QVERIFY(sample->font().bold() && sample->font().italic() && sample->font().underline());
    QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0xFF));

    dialog.accept();
    // With only valid values, accept() closes the dialog as Accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDialogs::fontDialogSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("size");
    QTest::newRow("from the list") << "72" << true << 72.0f;
    QTest::newRow("fraction with comma") << "9,75" << true << 9.75f;
    // Every rejected entry leaves the size at 8, the size the dialog was opened with.
    QTest::newRow("zero") << "0" << false << 8.0f;
    QTest::newRow("negative") << "-3" << false << 8.0f;
    QTest::newRow("huge") << "100000" << false << 8.0f;
    QTest::newRow("word") << "groß" << false << 8.0f;
}

void TestDialogs::fontDialogSizes()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(float, size);
    FontDialog dialog({{"Times New Roman", 8}, DesignColors::Black}, 259);
    // The dialog is shown first so that isVisible() can tell whether accept() closed it or kept it
    // open.
    dialog.show();
    part<QComboBox>(dialog, "size")->setEditText(typed);
    dialog.accept();
    // A size that is no usable number keeps the dialog open.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.choice().font.size, size);
}

void TestDialogs::effectsOnlyWithTheirFlag()
{
    FontDialog plain({{"Arial", 10}, DesignColors::Black}, 3);
    // Each dialog is shown, because an unshown window reports all its children as invisible, which
    // would make the check meaningless.
    plain.show();
    QVERIFY(!part<QCheckBox>(plain, "underline")->isVisible());
    FontDialog effects({{"Arial", 10}, DesignColors::Black}, 259);
    effects.show();
    QVERIFY(part<QCheckBox>(effects, "underline")->isVisible());
    QVERIFY(part<QComboBox>(effects, "color")->isVisible());
}

namespace {

// Every text a user can read in a window and its children.
QStringList textsOf(const QWidget &window)
{
    // The window title is collected first. Empty strings, such as unset tooltips, are removed at
    // the end so they never count as text.
    QStringList texts{window.windowTitle()};
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        texts << b->text() << b->toolTip();
    for (const QLabel *l : window.findChildren<QLabel *>())
        texts << l->text();
    for (const QGroupBox *g : window.findChildren<QGroupBox *>())
        texts << g->title();
    for (const QTabWidget *t : window.findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    texts.removeAll(QString());
    return texts;
}

// Words of Qt's English texts that a German text never holds ("Name" is German as well).
QStringList englishIn(const QStringList &texts)
{
    // The word boundaries keep German words from matching: "Alle" does not match "All", because no
    // boundary follows its "l". The expression is static so it is built only once.
    static const QRegularExpression english(
        QStringLiteral("\\b(Cancel|Print|Printer|Properties|Options|Copies|Pages?|Close|Yes|No|Save|Open|Undo|Redo|"
                       "Cut|Copy|Paste|Delete|Select|All|File|Type|Location|Collate|Reverse|Color|Colour|Duplex|"
                       "Output|Settings|Range|Current|Selection|Help|Apply|Reset|Abort|Retry|Ignore)\\b"));
    QStringList found;
    for (const QString &text : texts)
        if (QString(text).remove(QLatin1Char('&')).contains(english))
            found << text;
    return found;
}

} // namespace

void TestDialogs::qtDialogsSpeakGerman()
{
    QPrinter printer;
    QPrintDialog print(&printer);
    QCOMPARE(print.windowTitle(), "Drucken");
    const QStringList printTexts = textsOf(print);
    // The print dialog must carry German button texts, and none of its texts may hold one of the
    // English words.
    QVERIFY2(printTexts.contains("&Drucken") && printTexts.contains("Abbrechen"), qPrintable(printTexts.join('|')));
    QVERIFY2(englishIn(printTexts).isEmpty(), qPrintable(englishIn(printTexts).join('|')));

    FontDialog font({{"Arial", 10}, DesignColors::Black}, 259);
    QDialogButtonBox *box = font.findChild<QDialogButtonBox *>();
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    QVERIFY2(englishIn(textsOf(font)).isEmpty(), qPrintable(englishIn(textsOf(font)).join('|')));

    QLineEdit edit;
    // createStandardContextMenu hands the menu to the caller, so the unique_ptr deletes it at the
    // end of the test.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // The first entry of the edit menu is undo, with its mnemonic at the start.
    QVERIFY(menu->actions().first()->text().startsWith("&Rückgängig"));
    QStringList menuTexts;
    for (const QAction *action : menu->actions())
        menuTexts << action->text();
    menuTexts.removeAll(QString());
    QVERIFY2(englishIn(menuTexts).isEmpty(), qPrintable(englishIn(menuTexts).join('|')));

    // The title and text are empty, so only the four standard buttons supply text to check.
    QMessageBox message(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    QVERIFY2(englishIn(textsOf(message)).isEmpty(), qPrintable(englishIn(textsOf(message)).join('|')));
}

void TestDialogs::paperFileReadAsLibpaperReadsIt_data()
{
    // Each row holds the contents of a paper file and the key of the QPageSize that must be found
    // in it.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("paper");
    // clang-format off
    QTest::newRow("one word") << QByteArray("letter\n") << "Letter";
    // A tab is a blank like any other: "letter<TAB># US" names Letter, not an unknown paper.
    QTest::newRow("tab after the name") << QByteArray("letter\t# US\n") << "Letter";
    QTest::newRow("blanks and empty lines first") << QByteArray("\n  \n\t legal  \n") << "Legal";
    QTest::newRow("comment after blanks") << QByteArray("   # a4 wäre falsch\nletter\n") << "Letter";
    // A comment line is skipped whole however long it is: the part of it past 4,095 bytes is
    // still comment, not the paper.
    QTest::newRow("comment of 5000 bytes") << "#" + QByteArray(4094, '-') + " letter\nlegal\n" << "Legal";
    // A last line with no line end is still read.
    QTest::newRow("no line end at the end") << QByteArray("# Papier\nletter") << "Letter";
    // clang-format on
}

void TestDialogs::paperFileReadAsLibpaperReadsIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, paper);
    QTemporaryDir dir;
    TestFiles::write(dir.filePath("papersize"), file);
    // PAPERCONF names the test file, and PAPERSIZE is unset so that only the file is left to name
    // the paper.
    qputenv("PAPERCONF", QFile::encodeName(dir.filePath("papersize")));
    qunsetenv("PAPERSIZE");
    const QPageSize found = SystemPaper::machinePaper();
    // PAPERCONF is cleared before the comparison, so a failing compare does not leave it set for
    // later rows.
    qunsetenv("PAPERCONF");
    QCOMPARE(found.key(), paper);
}

// The desktop's dialogs as the program sets them up: the toolkit, and Qt's German texts.
static void configureDialogs(QApplication &app)
{
    // Without Qt's translations installed, the German checks in qtDialogsSpeakGerman would find
    // Qt's English texts.
    configureToolkit();
    installQtTranslations(app);
}

// configureDialogs is handed to ZD_TEST_MAIN so that the dialogs are set up as the program sets
// them up.
ZD_TEST_MAIN(TestDialogs, configureDialogs)
#include "tst_dialogs.moc"
