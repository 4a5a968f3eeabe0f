// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/readaloud.h"

#include "model/control.h"
#include "model/controlkinds.h"
#include "model/navigator.h"
#include "model/screen.h"
#include "model/speech.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Searches the design's pointing table by control name alone, so every index of a control array
// shares one entry; the first match wins, and the result is null when the table does not name the
// control.
const Pointed *pointedEntry(const Screen &screen, const QString &control)
{
    for (const Pointed &entry : screen.design().pointing)
        if (entry.control == control)
            return &entry;
    return nullptr;
}

// Whether a control says anything when pointed at: the pointing table's words where it names
// the control, otherwise the caption of a kind that shows one, whatever that caption is then.
bool speaksWhenPointed(const Screen &screen, const Control &control)
{
    const Pointed *entry = pointedEntry(screen, control.name());
    return entry ? !entry->words.isEmpty() : ControlKinds::facts(control.kind()).showsCaption;
}

// A caption piece looks the control up by name and index and reads its caption as shown; a control
// not loaded gives an empty piece, which openingText then skips.
QString spokenPiece(const Screen &screen, const Spoken &piece)
{
    switch (piece.source) {
    case Spoken::Source::Caption: {
        const Control *control = screen.findControl(piece.control, piece.index);
        return control ? ReadAloud::shownText(control->caption()) : QString();
    }
    case Spoken::Source::Title:
        return screen.caption();
    case Spoken::Source::Words:
        return piece.words;
    }
    return {};
}

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    return text.mid(first);
}

// An empty text counts as ended, and so does one ending in ".", "!", "?" or ":"; any other ending
// gets a full stop before the next sentence, so "Hallo" and "Wie geht's" join as "Hallo. Wie
// geht's".
bool endsSentence(const QString &text)
{
    static const QString marks = QStringLiteral(".!?:");
    return text.isEmpty() || marks.contains(text.back());
}

} // namespace

ReadAloud::ReadAloud(Navigator &navigator)
    : m_navigator(navigator)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMs);
    connect(&m_rest, &QTimer::timeout, this, &ReadAloud::rested);
}

ReadAloud::~ReadAloud() = default;

// A new voice forgets whose reading was heard, and it is prepared again after the next first
// paint.
void ReadAloud::setSpeech(Speech *speech)
{
    m_speech = speech;
    m_reading = nullptr;
    m_prepared = false;
}

// Each "&" skips to the character after it, so "Sp&&iel &Neu" becomes "Sp&iel Neu", and a lone "&"
// at the end is dropped. A "\r\n" becomes two blanks, which the callers collapse with
// simplified().
QString ReadAloud::shownText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" shows one "&"; a single one only underlines the letter after it.
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        // A caption breaks its lines with a carriage return, which a voice need not hear.
        shown += caption.at(i) == QLatin1Char('\r') || caption.at(i) == QLatin1Char('\n') ? QLatin1Char(' ')
                                                                                          : caption.at(i);
    }
    return shown;
}

// Pieces whose words are blank once trimmed are skipped whole. Sentence and Blank joins trim the
// text so far and strip the new piece's leading blanks; Direct appends the piece as it stands.
QString ReadAloud::openingText(const Screen &screen)
{
    QString text;
    for (const Spoken &piece : screen.design().reading) {
        QString words = spokenPiece(screen, piece);
        if (words.trimmed().isEmpty())
            continue;
        // A piece keeps its trailing blank for one that goes on directly: "Hallo, " is followed
        // by the name.
        switch (piece.join) {
        case Spoken::Join::Sentence:
            text = text.trimmed();
            if (!text.isEmpty())
                text += endsSentence(text) ? QStringLiteral(" ") : QStringLiteral(". ");
            words = withoutLeadingBlanks(words);
            break;
        case Spoken::Join::Blank:
            text = text.trimmed();
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            words = withoutLeadingBlanks(words);
            break;
        case Spoken::Join::Direct:
            break;
        }
        text += words;
    }
    // A piece left empty (a child without a name) leaves no blank before the punctuation that
    // followed it: "Hallo, . So" would be read with a pause too many.
    static const QRegularExpression emptyBetween(QStringLiteral("[,\\s]+(?=[.!?:])"));
    // Example: "Hallo, " followed by an empty name and then "." gives "Hallo, ."; the pattern
    // removes the ", " before the full stop, leaving "Hallo.".
    return text.replace(emptyBetween, QString()).simplified();
}

QString ReadAloud::pointedText(const Screen &screen, const Control &control)
{
    if (!speaksWhenPointed(screen, control))
        return {};
    const Pointed *entry = pointedEntry(screen, control.name());
    return entry ? entry->words : shownText(control.caption()).simplified();
}

// The owner is recorded so that only that owner's stopFor silences the voice; a later say hands
// the reading to its own owner.
void ReadAloud::say(const void *owner, const QString &text)
{
    if (!m_speech || text.isEmpty())
        return;
    m_reading = owner;
    m_speech->say(text);
}

// A null owner, or a reading that belongs to someone else, leaves the voice speaking.
void ReadAloud::stopFor(const void *owner)
{
    if (!m_speech || !owner || m_reading != owner)
        return;
    m_reading = nullptr;
    m_speech->stop();
}

// The rest timer is cancelled first, so a caption pointed at on the screen beneath is not read
// over the new screen.
void ReadAloud::screenOpened(Screen &screen)
{
    if (!m_speech)
        return;
    prepareAfterFirstPaint(screen);
    cancelRest();
    // A screen with nothing to read still ends what the screen beneath it was reading.
    const QString text = openingText(screen);
    if (text.isEmpty())
        stopFor(m_reading);
    else
        say(&screen, text);
}

// A pending rest is cancelled only when the control pointed at belongs to the closing screen.
void ReadAloud::screenClosed(const Screen &screen)
{
    stopFor(&screen);
    if (m_pointedAt && m_watched.value(m_pointedAt).screen == &screen)
        cancelRest();
}

void ReadAloud::boxOpened(const QString &text)
{
    if (!m_speech)
        return;
    cancelRest();
    say(this, text);
}

void ReadAloud::boxClosed()
{
    stopFor(this);
}

// Only the first screen that has a window is watched, and only until it paints once, unless
// setSpeech resets the preparation.
void ReadAloud::prepareAfterFirstPaint(Screen &screen)
{
    if (m_prepared || m_firstWindow || !screen.window())
        return;
    m_firstWindow = screen.window();
    m_firstWindow->installEventFilter(this);
}

// Each entry keeps the screen, name and index rather than the Control, so rested can check that
// the control still exists; the destroyed connection removes a widget's entry before its address
// can be reused.
void ReadAloud::watchPointer(Screen &screen)
{
    if (!m_speech)
        return;
    for (const auto &control : screen.controls()) {
        QWidget *widget = control->widget();
        if (!widget || !speaksWhenPointed(screen, *control))
            continue;
        m_watched.insert(widget, Target{&screen, control->name(), control->index()});
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this](QObject *gone) { m_watched.remove(gone); });
    }
}

void ReadAloud::cancelRest()
{
    m_rest.stop();
    m_pointedAt = nullptr;
}

// Every path returns false, so each watched widget and window still receives its own events.
bool ReadAloud::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_firstWindow && event->type() == QEvent::Paint) {
        m_firstWindow->removeEventFilter(this);
        m_firstWindow = nullptr;
        m_prepared = true;
        // After this paint has reached the screen, not before.
        QTimer::singleShot(0, this, [this] {
            if (m_speech)
                m_speech->prepare();
        });
        return false;
    }
    switch (event->type()) {
    case QEvent::Enter:
        // The rest starts only while no mouse button is held, so dragging across a control starts
        // nothing.
        if (m_watched.contains(watched) && QGuiApplication::mouseButtons() == Qt::NoButton) {
            m_pointedAt = watched;
            m_rest.start();
        }
        break;
    case QEvent::Leave:
        if (watched == m_pointedAt)
            cancelRest();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        cancelRest();
        break;
    default:
        break;
    }
    return false;
}

// The pointer is copied before cancelRest clears it.
void ReadAloud::rested()
{
    const QPointer<QObject> pointedAt = m_pointedAt;
    cancelRest();
    if (!m_speech || !pointedAt || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const Target target = m_watched.value(pointedAt);
    // Nothing is read for a screen that has gone, has been unloaded, or is not the one taking
    // input.
    if (!target.screen || !target.screen->isLoaded() || !m_navigator.takesInput(*target.screen))
        return;
    const Control *control = target.screen->findControl(target.control, target.index);
    // The control is looked up afresh and must still be that same widget, enabled and visible.
    if (!control || control->widget() != pointedAt || !control->enabled() || !control->visible())
        return;
    say(target.screen.data(), pointedText(*target.screen, *control));
}
