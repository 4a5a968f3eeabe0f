// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/speechmodule.h"

#include <QLocale>
#include <QTextToSpeech>

#include <memory>

namespace {

// A child's pace: a little slower than the engine's own, which is made for grown-ups.
constexpr double ChildsPace = -0.2;

// The first German voice the engine offers, Germany's before the others'; none is C.
QLocale germanIn(const QList<QLocale> &locales)
{
    QLocale found = QLocale::c();
    for (const QLocale &locale : locales) {
        if (locale.language() != QLocale::German)
            continue;
        if (locale.territory() == QLocale::Germany)
            return locale;
        if (found == QLocale::c())
            found = locale;
    }
    return found;
}

// Qt's speech through the desktop's speech service, speech-dispatcher, in German.
class TextToSpeechVoice : public Speech
{
public:
    explicit TextToSpeechVoice(SpeechModule::Failed failed)
        : m_failed(std::move(failed))
        , m_engine(std::make_unique<QTextToSpeech>(QStringLiteral("speechd")))
    {
        if (m_engine->state() == QTextToSpeech::Error) {
            fail(m_engine->errorString());
            return;
        }
        QObject::connect(m_engine.get(), &QTextToSpeech::errorOccurred, m_engine.get(),
                         [this](QTextToSpeech::ErrorReason, const QString &why) { fail(why); });
        const QLocale german = germanIn(m_engine->availableLocales());
        if (german == QLocale::c()) {
            fail(QStringLiteral("Der Sprachdienst hat keine deutsche Stimme."));
            return;
        }
        m_engine->setLocale(german);
        m_engine->setRate(ChildsPace);
    }

    void say(const QString &text) override
    {
        // Whatever was being read gives way at once.
        m_engine->stop();
        m_engine->say(text);
    }

    void stop() override { m_engine->stop(); }

private:
    void fail(const QString &why)
    {
        m_failed(why.isEmpty() ? QStringLiteral("Der Sprachdienst antwortet nicht.") : why);
    }

    SpeechModule::Failed m_failed;
    std::unique_ptr<QTextToSpeech> m_engine;
};

} // namespace

extern "C" Q_DECL_EXPORT Speech *zeigerdiplom_make_voice(const SpeechModule::Failed *failed)
{
    return new TextToSpeechVoice(*failed);
}
