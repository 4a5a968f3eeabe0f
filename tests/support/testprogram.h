// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/modeltest.h"

#include "app/program.h"
#include "app/startup.h"
#include "model/control.h"
#include "model/hyperlink.h"
#include "model/randomsource.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

class FrmAuswahl;

// Font and printer dialogs that answer at once with what the test put in. They remember what
// they were opened with; the printer dialog points the print into a PDF file.
class ScriptedDialogs : public Dialogs
{
public:
    bool chooseFont(FontChoice &choice, int flags, QWidget *parent) override;
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;

    // Nothing set: the dialog is cancelled.
    std::optional<FontChoice> fontAnswer;
    QString pdfFile;
    QList<FontChoice> fontOpenedWith;
    QList<int> fontFlags;
    int printerDialogs = 0;
    std::function<void()> whilePrinterDialogOpen;
};

// The desktop's hyperlink facility, recorded: every target handed over. With opens false the
// desktop has nothing that could open it.
class RecordingHyperlink : public Hyperlink
{
public:
    bool navigateTo(const QString &target) override;

    QStringList targets;
    bool opens = true;
};

// A whole program with a settings store in a temporary folder, over a system-wide folder of its
// own that stays empty until a test puts a file there, recorded message boxes, a
// seeded random source unless the test brings its own, and the end of the program recorded
// instead of leaving the event loop.
class TestProgram
{
public:
    // configRoot puts the account's settings elsewhere than a temporary folder of its own (on a
    // small file system, say).
    explicit TestProgram(RandomSource *random = nullptr, const QString &configRoot = {});

    // The places on a child's way from the start of the program to the hub, in order.
    enum class Way { Unstarted, Splash, NameScreen, NameTyped, Instructions, Hub };
    // Goes that way from one place to a later one as a child does: the program started, the
    // splash screen passed with a key, the name typed, Start pressed, the instructions read.
    // Returns the screen it stopped on.
    Screen &walk(Way from, Way to, const QString &name);
    // The whole way, from the start to the hub.
    FrmAuswahl &reachHub(const QString &name);
    // Starts the program and passes the splash screen with a key.
    void startPastSplash();

    QString configRoot() const { return m_configDir.path(); }
    QString systemRoot() const { return m_systemDir.path(); }
    // The program's own folder, empty until a test puts files there.
    QString programDir() const { return m_programDir.path(); }
    QList<int> exits;

private:
    QTemporaryDir m_configDir;
    QTemporaryDir m_systemDir;
    QTemporaryDir m_programDir;
    SeededRandom m_seeded{20261210};

public:
    SettingsStore settings;
    RecordingMessageBoxes boxes;
    ScriptedDialogs dialogs;
    RecordingHyperlink links;
    Program program;

    Navigator &nav() { return program.nav(); }
    Variablen &vars() { return program.vars(); }
};
