// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The per-user key/value store of texts that outlives the program: the teacher password and the
// certificate layout. Every read goes to the file, nothing is cached, so another instance's
// store or an outside edit is seen at the next read; every write is flushed at once, atomically,
// into a file only its user can read.
//
// Beneath the user's file lie the system-wide files of the same name and form in the XDG
// configuration folders, which an administrator fills once for every account: a key the user's
// file does not give is read from the first of them that gives it, and only then is the default.
// The store never writes them.
//
// The file holds nine short texts, a kilobyte at most in daily use. A file over MaxFileBytes
// (grown by hand, or something else's) is not parsed, nor is one that is there but cannot be
// read (no permission, a disk error, a folder or a pipe in its place): every key reads as if it
// were not there, and no write replaces the user's, since writing over it would drop every key
// not written. Whoever asks lookUp() learns of such a file, so that a password that may stand in
// it is not taken for a missing one. A system file that is missing or garbage gives no key.
//
// A store is durable or says so: the new file is written beside the old one, flushed to the
// disk, renamed over it and the folder flushed too, so that after a full disk, a quota, a
// disk error or a power cut the file holds either all the new values or the old ones byte for
// byte, and success is reported only once the new values are on the disk. The store writes
// only into the account's own folder, which nobody else may write to, and never through a
// symbolic link, neither the file nor its lock.
class SettingsStore
{
public:
    using Values = QList<std::pair<QString, QString>>;
    static constexpr qint64 MaxFileBytes = 1 << 20;

    // configRoot is the user's configuration folder, systemRoots the system's, searched in
    // their order; the store lives in a folder named after the application below each.
    explicit SettingsStore(const QString &configRoot = defaultConfigRoot(),
                           const QStringList &systemRoots = defaultSystemRoots());

    static QString defaultConfigRoot();
    // $XDG_CONFIG_DIRS, or /etc/xdg where it names no folder.
    static QStringList defaultSystemRoots();
    QString filePath(const QString &application) const;
    QStringList systemFilePaths(const QString &application) const;

    // What the files give the key, and the first file above the one that gives it (or above
    // the default) that is there but could not be read, whose value for the key is unknown.
    struct Lookup
    {
        std::optional<QString> value;
        QString unreadableFile;
        // The file that gives the value; empty where none does.
        QString file;
    };
    Lookup lookUp(const QString &application, const QString &section, const QString &key) const;

    QString ReadSetting(const QString &application, const QString &section, const QString &key,
                        const QString &defaultValue) const;
    QString ReadSetting(const QString &application, const QString &section, const QString &key,
                        double defaultValue) const;

    // A stored number that does not convert gives the default.
    float ReadNumber(const QString &application, const QString &section, const QString &key, double defaultValue) const;

    // Returns false, after reporting the failure, when the value could not be stored.
    bool WriteSetting(const QString &application, const QString &section, const QString &key, const QString &value);
    // Stores all the values, in their order, with one replacement of the file: afterwards it
    // holds either all of them or, should anything fail or the program be killed on the way,
    // none of them.
    bool WriteSettings(const QString &application, const QString &section, const Values &values);

    // Where a failed write is reported; the program shows it in a message box.
    void setFailureReporter(std::function<void(const QString &)> reporter) { m_report = std::move(reporter); }

    // How long a store waits for another instance's store to finish before it writes all the
    // same: the file stays whole either way, only a key the other stored meanwhile may be lost.
    static constexpr int LockWaitMs = 2000;

    // The steps of a store at which the system can fail it, in their order.
    enum class WriteStep { CreateTemporary, Write, Flush, Close, Rename, FlushFolder };
    // For tests: the next store fails at this step with this error number, as a full disk, a
    // lost network home or a failing disk would fail it.
    static void failNextStoreAt(WriteStep step, int error);

private:
    QString m_root;
    QStringList m_systemRoots;
    std::function<void(const QString &)> m_report;
};
