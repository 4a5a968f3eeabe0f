// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/desktopdialogs.h"
#include "model/commondialog.h"
#include "model/navigator.h"
#include "model/screen.h"
#include "screens/programscreen.h"

#include <memory>

class Hyperlink;
class MessageBoxes;
class Speech;
class WindowManager;

// The whole program: its screens, the shared variables and the services the screens use.
// Everything a screen needs from outside arrives through here, so a test can build a program
// with a recorder for message boxes, a store in a temporary folder and a scripted random source.
class Program : public ProgramContext
{
public:
    Program(MessageBoxes &messageBoxes, SettingsStore &settings, RandomSource &random);
    ~Program();

    Navigator &nav() override { return m_navigator; }
    Variablen &vars() override { return m_variablen; }
    SettingsStore &settings() override { return m_settings; }
    RandomSource &random() override { return m_random; }
    // Links open through the desktop unless a test puts its recorder here.
    void setHyperlink(Hyperlink &hyperlink);
    // The voice that reads aloud: the desktop's where the settings turn reading aloud on, none
    // otherwise, unless a test puts its recorder here.
    void setSpeech(Speech &speech);
    bool readsAloud() const;

    FrmSplash &frmSplash() override { return *m_frmSplash; }

    // The font and printer dialogs; the real ones unless a test brings its own.
    Dialogs &dialogs() override { return m_dialogs; }
    void setDialogs(Dialogs &dialogs) { m_dialogs.setDialogs(dialogs); }

    FrmStart &frmStart() override { return *m_frmStart; }
    FrmBedienung &frmBedienung() override { return *m_frmBedienung; }
    FrmAuswahl &frmAuswahl() override { return *m_frmAuswahl; }
    // Level 1 to 5 of "Voze ziv Urared".
    FrmMaus &frmMaus(int level) override { return *m_frmMaus.at(size_t(level - 1)); }
    FrmWinner &frmWinner() override { return *m_frmWinner; }
    FrmLaby &frmLaby() override { return *m_frmLaby; }
    FrmUrkunde &frmUrkunde() override { return *m_frmUrkunde; }
    FrmPasswort &frmPasswort() override { return *m_frmPasswort; }
    FrmChangePW &frmChangePW() override { return *m_frmChangePW; }

    // The program's directory, where the files that lie beside the program are read from.
    // Tests point it at a folder of their own.
    QString appPath() const override { return m_appPath; }
    void setAppPath(const QString &directory) { m_appPath = directory; }

    // Looks a screen up by its name, for tools that walk every screen.
    Screen *screen(const QString &name) const;
    // Every screen, in the order they were made; a screen is listed by being made.
    const std::vector<Screen *> &screens() const;

    // The program opens on the splash screen.
    void start();

private:
    Navigator m_navigator;
    Variablen m_variablen;
    SettingsStore &m_settings;
    RandomSource &m_random;
    std::unique_ptr<Hyperlink> m_desktopHyperlink;
    std::unique_ptr<WindowManager> m_desktopWindowManager;
    std::unique_ptr<Speech> m_desktopSpeech;
    std::unique_ptr<FrmSplash> m_frmSplash;
    std::unique_ptr<FrmStart> m_frmStart;
    std::unique_ptr<FrmBedienung> m_frmBedienung;
    std::unique_ptr<FrmAuswahl> m_frmAuswahl;
    std::vector<std::unique_ptr<FrmMaus>> m_frmMaus;
    std::unique_ptr<FrmWinner> m_frmWinner;
    std::unique_ptr<FrmLaby> m_frmLaby;
    std::unique_ptr<FrmUrkunde> m_frmUrkunde;
    std::unique_ptr<FrmPasswort> m_frmPasswort;
    std::unique_ptr<FrmChangePW> m_frmChangePW;
    QString m_appPath;
    DesktopDialogs m_desktopDialogs;
    ModalDialogs m_dialogs{m_navigator, m_desktopDialogs};
};
