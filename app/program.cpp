// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "desktop/desktophyperlink.h"
#include "desktop/desktopspeech.h"
#include "desktop/desktopwindowmanager.h"
#include "desktop/speechmodule.h"

#include "screens/fang/frmmaus.h"
#include "screens/fang/frmwinner.h"
#include "screens/hub/frmauswahl.h"
#include "screens/laby/frmlaby.h"
#include "screens/splash/frmsplash.h"
#include "screens/start/frmbedienung.h"
#include "screens/start/frmstart.h"
#include "screens/urkunde/frmchangepw.h"
#include "screens/urkunde/frmpasswort.h"
#include "screens/urkunde/frmurkunde.h"
#include "settings/settingsstore.h"
#include "settings/storedkeys.h"

#include <QCoreApplication>

namespace {

// Makes one FrmMaus per rule from fangLevels, in that order, so frmMaus(level) finds level 1 at
// index 0.
std::vector<std::unique_ptr<FrmMaus>> makeLevels(Program &program)
{
    std::vector<std::unique_ptr<FrmMaus>> levels;
    for (const LevelRule &level : fangLevels())
        levels.push_back(std::make_unique<FrmMaus>(program, level));
    return levels;
}

} // namespace

// Members are built in declaration order. The navigator comes first, so screens built from *this
// can list themselves in it. m_appPath and m_dialogs are declared after the screens, so no screen
// constructor may use appPath() or dialogs().
Program::Program(MessageBoxes &messageBoxes, SettingsStore &settings, RandomSource &random)
    : m_navigator(messageBoxes)
    , m_settings(settings)
    , m_random(random)
    , m_desktopHyperlink(std::make_unique<DesktopHyperlink>())
    , m_desktopWindowManager(std::make_unique<DesktopWindowManager>())
    , m_frmSplash(std::make_unique<FrmSplash>(*this))
    , m_frmStart(std::make_unique<FrmStart>(*this))
    , m_frmBedienung(std::make_unique<FrmBedienung>(*this))
    , m_frmAuswahl(std::make_unique<FrmAuswahl>(*this))
    , m_frmMaus(makeLevels(*this))
    , m_frmWinner(std::make_unique<FrmWinner>(*this))
    , m_frmLaby(std::make_unique<FrmLaby>(*this))
    , m_frmUrkunde(std::make_unique<FrmUrkunde>(*this))
    , m_frmPasswort(std::make_unique<FrmPasswort>(*this))
    , m_frmChangePW(std::make_unique<FrmChangePW>(*this))
    , m_appPath(QCoreApplication::applicationDirPath())
{
    m_navigator.setHyperlink(m_desktopHyperlink.get());
    m_navigator.setWindowManager(m_desktopWindowManager.get());
    // Read once at the start, like the classroom's other settings. Off, nothing of the voice
    // is even loaded.
    using namespace StoredKeys;
    // The setting is read only here. Turning reading aloud on later has no effect until the next
    // start.
    if (StoredKeys::readsAloud(m_settings.ReadSetting(Application, Section, Vorlesen.name, Vorlesen.defaultValue))) {
        // The speech module lies in the program's directory; m_appPath is already set at this
        // point.
        m_desktopSpeech = std::make_unique<DesktopSpeech>(m_appPath + QLatin1Char('/')
                                                          + QLatin1String(SpeechModule::FileName));
        m_navigator.setSpeech(m_desktopSpeech.get());
    }
    // The store calls this reporter on a failure, and each failure is shown as a critical message
    // box through the navigator.
    m_settings.setFailureReporter([this](const QString &failure) { m_navigator.message(failure, MsgIcon::Critical); });
}

Program::~Program()
{
    // The reporter captures this. The store is owned outside the program and can outlive it, so
    // the reporter is cleared before the program goes.
    m_settings.setFailureReporter({});
}

const std::vector<Screen *> &Program::screens() const
{
    return m_navigator.screens();
}

// This is a linear search. The first screen with the name wins, and nullptr comes back when no
// screen has it.
Screen *Program::screen(const QString &name) const
{
    for (Screen *s : screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// This replaces the desktop hyperlink in the navigator. The desktop object stays owned here and is
// simply no longer used.
void Program::setHyperlink(Hyperlink &hyperlink)
{
    m_navigator.setHyperlink(&hyperlink);
}

void Program::setSpeech(Speech &speech)
{
    m_navigator.setSpeech(&speech);
}

bool Program::readsAloud() const
{
    return m_navigator.readAloud().isOn();
}

void Program::start()
{
    // Only the splash screen is shown here; the event loop in main drives everything after it.
    m_navigator.show(*m_frmSplash);
}
