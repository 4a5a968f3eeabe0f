// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settingsstore.h"

#include "settings/numbertext.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <optional>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Files created while this lives are readable by their user only.
class PrivateFileMask
{
public:
    PrivateFileMask()
        : m_previous(::umask(077))
    {
    }
    ~PrivateFileMask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// A file descriptor that closes itself.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd &operator=(Fd &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Hands the descriptor over, to be closed by whoever checks what close() says.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

struct InjectedFault
{
    std::optional<SettingsStore::WriteStep> step;
    int error = 0;
};
InjectedFault injected;

// Whether the step fails by a test's wish; it fails once.
bool injectedFailure(SettingsStore::WriteStep step)
{
    if (injected.step != step)
        return false;
    errno = injected.error;
    injected = {};
    return true;
}

enum class FileState { Absent, Read, Unreadable };

struct FileRead
{
    FileState state = FileState::Absent;
    QByteArray bytes;
};

// The bytes of a file opened for reading: unreadable when it is not a regular file, over the
// bound, or the disk fails on the way.
FileRead readOpened(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > SettingsStore::MaxFileBytes)
        return {FileState::Unreadable, {}};
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {FileState::Unreadable, {}};
        if (got == 0)
            return {FileState::Read, bytes};
        bytes.append(buffer, got);
        if (bytes.size() > SettingsStore::MaxFileBytes)
            return {FileState::Unreadable, {}};
    }
}

// A file that is not there is absent; one that is there in any shape but a readable regular
// file within the bound is unreadable. Opened without waiting, so that a pipe planted in the
// file's place cannot hold the program up.
FileRead readFile(const QString &path)
{
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid())
        return {errno == ENOENT || errno == ENOTDIR ? FileState::Absent : FileState::Unreadable, {}};
    return readOpened(fd.get());
}

// The most the values can add to the file: the file escapes a character in at most six bytes.
qint64 mostAdded(const SettingsStore::Values &values)
{
    qint64 bytes = 0;
    for (const auto &[key, value] : values)
        bytes += 6 * (key.size() + value.size()) + 2;
    return bytes;
}

QString failureText(const SettingsStore::Values &values, const QString &path, const QString &reason)
{
    QStringList keys;
    for (const auto &value : values)
        keys << QLatin1Char('"') + value.first + QLatin1Char('"');
    QString text = keys.size() == 1
        ? QStringLiteral("Die Einstellung %1 konnte nicht in %2 gespeichert werden.").arg(keys.first(), path)
        : QStringLiteral("Die Einstellungen %1 konnten nicht in %2 gespeichert werden.")
              .arg(keys.join(QStringLiteral(", ")), path);
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    return text + QStringLiteral(" Das Programm arbeitet weiter; gespeichert bleibt, was vorher gespeichert war.");
}

// What the system's error means for the teacher, in words a teacher can act on; the system's
// own texts are English, and its numbers say nothing to a teacher.
QString diskFailure(int error, const QString &folder)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei, oder der Speicherplatz dieses "
                              "Benutzerkontos ist aufgebraucht.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(folder);
    default:
        return QStringLiteral("Der Datenträger hat beim Schreiben einen Fehler gemeldet.");
    }
}

// Whether only the account itself can write into the folder: it owns it, and neither others nor
// a group with other members may write to it. A group of the account's own (Debian's user
// private groups, where the umask may leave folders group-writable) has nobody else in it.
bool onlyTheAccountWrites(const struct stat &folder)
{
    if (folder.st_uid != ::geteuid() || (folder.st_mode & S_IWOTH))
        return false;
    if (!(folder.st_mode & S_IWGRP))
        return true;
    const passwd *account = ::getpwuid(folder.st_uid);
    const group *owners = ::getgrgid(folder.st_gid);
    return account && owners && account->pw_gid == folder.st_gid && !owners->gr_mem[0]
        && qstrcmp(account->pw_name, owners->gr_name) == 0;
}

// Held while one store reads, changes and replaces the file, so that two instances on one
// account (two PCs on one network home) store one after the other. The kernel lock goes with
// the process that held it, so a program killed while storing leaves no lock behind; the lock
// file itself stays, since removing it would let two stores lock two different files.
class StoreLock
{
public:
    StoreLock(int folder, const QByteArray &name)
    {
        m_fd = ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (m_fd < 0 && errno != ELOOP)
            m_fd = ::openat(folder, name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (m_fd < 0) {
            m_planted = errno == ELOOP;
            return;
        }
        struct stat info = {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            m_planted = true;
            return;
        }
        // Waits in short steps, so that a store never stalls for long on a lock it cannot get;
        // without it the file still stays whole, and only a key the other stored meanwhile
        // could be lost.
        QElapsedTimer waited;
        waited.start();
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (waited.elapsed() > SettingsStore::LockWaitMs)
                return;
            QThread::usleep(500);
        }
        m_held = true;
    }
    ~StoreLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    // A link or something other than a file in the lock's place: nothing goes through it.
    bool planted() const { return m_planted; }
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_planted = false;
    bool m_held = false;
};

// The names of a file's lock and of the new file written beside it.
QByteArray lockName(const QByteArray &file)
{
    return "." + file + ".lock";
}
QByteArray temporaryPrefix(const QByteArray &file)
{
    return "." + file + ".neu-";
}

// New files a store killed half-way left; only called while the lock is held, when no other
// store is writing one.
void removeLeftovers(int folder, const QByteArray &file)
{
    const int listed = ::dup(folder);
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    const QByteArray prefix = temporaryPrefix(file);
    while (const dirent *entry = ::readdir(entries)) {
        if (QByteArray(entry->d_name).startsWith(prefix))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

// Writes the bytes into a new file beside the old one and renames it over the old one. Returns
// the error number of the step that failed, 0 when all went to the disk. A new file that does
// not become the file is removed.
int replaceDurably(int folder, const QByteArray &name, const QByteArray &bytes)
{
    using Step = SettingsStore::WriteStep;
    QByteArray temporary;
    Fd fd;
    for (int attempt = 0; attempt < 100 && !fd.valid(); ++attempt) {
        temporary = temporaryPrefix(name) + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (injectedFailure(Step::CreateTemporary))
            return errno;
        fd = Fd(::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid() && errno != EEXIST)
            return errno;
    }
    if (!fd.valid())
        return EEXIST;
    auto failed = [&](int error) {
        ::unlinkat(folder, temporary.constData(), 0);
        return error;
    };
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = injectedFailure(Step::Write)
            ? -1
            : ::write(fd.get(), bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return failed(wrote < 0 ? errno : EIO);
        done += wrote;
    }
    // A full disk, a quota or a network home may refuse the data only here, when it is flushed,
    // or even when the file is closed.
    if (injectedFailure(Step::Flush) || ::fsync(fd.get()) != 0)
        return failed(errno);
    if (injectedFailure(Step::Close) || ::close(fd.release()) != 0)
        return failed(errno);
    if (injectedFailure(Step::Rename) || ::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return failed(errno);
    // The new name is on the disk only once the folder is; until then a power cut could bring
    // the old file back after the program had said it was stored.
    if (injectedFailure(Step::FlushFolder) || ::fsync(folder) != 0)
        return errno;
    return 0;
}

} // namespace

void SettingsStore::failNextStoreAt(WriteStep step, int error)
{
    injected = {step, error};
}

SettingsStore::SettingsStore(const QString &configRoot, const QStringList &systemRoots)
    : m_root(configRoot)
    , m_systemRoots(systemRoots)
{
}

QString SettingsStore::defaultConfigRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QStringList SettingsStore::defaultSystemRoots()
{
    // Only absolute folders count; a relative one would depend on where the program started.
    QStringList roots;
    const QStringList listed = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &folder : listed) {
        if (QDir::isAbsolutePath(folder))
            roots << QDir::cleanPath(folder);
    }
    if (roots.isEmpty())
        roots << QStringLiteral("/etc/xdg");
    return roots;
}

static QString fileBelow(const QString &root, const QString &application)
{
    return root + QLatin1Char('/') + application + QLatin1Char('/') + application + QLatin1String(".conf");
}

QString SettingsStore::filePath(const QString &application) const
{
    return fileBelow(m_root, application);
}

QStringList SettingsStore::systemFilePaths(const QString &application) const
{
    QStringList paths;
    for (const QString &root : m_systemRoots)
        paths << fileBelow(root, application);
    return paths;
}

SettingsStore::Lookup SettingsStore::lookUp(const QString &application, const QString &section,
                                            const QString &key) const
{
    QStringList paths = systemFilePaths(application);
    paths.prepend(filePath(application));
    Lookup found;
    for (const QString &path : paths) {
        const FileRead file = readFile(path);
        if (file.state == FileState::Unreadable && found.unreadableFile.isEmpty())
            found.unreadableFile = path;
        if (file.state != FileState::Read)
            continue;
        if (std::optional<QString> value = SettingsFile::find(file.bytes, section, key)) {
            found.value = std::move(value);
            found.file = path;
            return found;
        }
    }
    return found;
}

QString SettingsStore::ReadSetting(const QString &application, const QString &section, const QString &key,
                                   const QString &defaultValue) const
{
    return lookUp(application, section, key).value.value_or(defaultValue);
}

QString SettingsStore::ReadSetting(const QString &application, const QString &section, const QString &key,
                                   double defaultValue) const
{
    return ReadSetting(application, section, key, NumberText::format(float(defaultValue)));
}

float SettingsStore::ReadNumber(const QString &application, const QString &section, const QString &key,
                                double defaultValue) const
{
    const QString text = ReadSetting(application, section, key, defaultValue);
    return NumberText::parse(text).value_or(float(defaultValue));
}

bool SettingsStore::WriteSetting(const QString &application, const QString &section, const QString &key,
                                 const QString &value)
{
    return WriteSettings(application, section, {{key, value}});
}

bool SettingsStore::WriteSettings(const QString &application, const QString &section, const Values &values)
{
    const QString path = filePath(application);
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    auto refused = [&](const QString &reason) {
        if (m_report)
            m_report(failureText(values, path, reason));
        return false;
    };

    PrivateFileMask mask;
    QDir().mkpath(m_root);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    // The folder itself, not where a link in its place leads, and only where nobody else can
    // plant a link or a file of their own in it between two steps of the store.
    const QByteArray folderName = QFile::encodeName(folder);
    struct stat folderInfo = {};
    if (::lstat(folderName.constData(), &folderInfo) != 0)
        return refused(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder));
    if (!S_ISDIR(folderInfo.st_mode))
        return refused(QStringLiteral("Der Ordner %1 ist eine Verknüpfung oder kein Ordner; hinein wird nichts "
                                      "geschrieben.")
                           .arg(folder));
    if (!onlyTheAccountWrites(folderInfo))
        return refused(QStringLiteral("Der Ordner %1 gehört nicht diesem Benutzerkonto, oder auch andere "
                                      "Benutzerkonten dürfen in ihn schreiben; hinein wird nichts geschrieben.")
                           .arg(folder));
    const Fd folderFd(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened = {};
    if (!folderFd.valid() || ::fstat(folderFd.get(), &opened) != 0)
        return refused(diskFailure(errno, folder));
    // Swapped for something else since it was looked at: somebody else is at work in it.
    if (opened.st_dev != folderInfo.st_dev || opened.st_ino != folderInfo.st_ino || !onlyTheAccountWrites(opened))
        return refused(QStringLiteral("Der Ordner %1 wurde während des Speicherns ausgetauscht; hinein wird nichts "
                                      "geschrieben.")
                           .arg(folder));

    // Another instance on the same account stores one file after the other, so neither drops
    // what the other just stored; the last store wins.
    const StoreLock lock(folderFd.get(), lockName(name));
    if (lock.planted())
        return refused(QStringLiteral("An der Stelle der Sperrdatei %1 liegt eine Verknüpfung oder etwas anderes "
                                      "als eine Datei; dadurch wird nichts geschrieben.")
                           .arg(folder + QLatin1Char('/') + QFile::decodeName(lockName(name))));
    if (lock.held())
        removeLeftovers(folderFd.get(), name);

    // Read again under the lock: the other instance may just have replaced it.
    FileRead before{FileState::Absent, {}};
    const Fd oldFd(
        ::openat(folderFd.get(), name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (oldFd.valid())
        before = readOpened(oldFd.get());
    else if (errno == ELOOP)
        return refused(QStringLiteral("Die Datei ist eine Verknüpfung; durch sie wird nichts geschrieben."));
    else if (errno != ENOENT)
        before.state = FileState::Unreadable;
    if (before.state == FileState::Unreadable) {
        struct stat info = {};
        const bool tooLarge = oldFd.valid() && ::fstat(oldFd.get(), &info) == 0 && S_ISREG(info.st_mode)
            && info.st_size > MaxFileBytes;
        return refused(tooLarge ? QStringLiteral("Die Datei ist größer als 1 MB; sie bleibt, wie sie ist.")
                                : QStringLiteral("Die Datei kann nicht gelesen werden; sie bleibt, wie sie ist."));
    }
    // A file made read-only (by an administrator, to keep a layout) keeps what it holds.
    if (before.state == FileState::Read
        && ::faccessat(folderFd.get(), name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0
        && errno == EACCES)
        return refused(QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(path));
    if (before.bytes.size() + mostAdded(values) > MaxFileBytes)
        return refused(QStringLiteral("Die Datei würde größer als 1 MB."));

    SettingsFile file(before.bytes);
    for (const auto &[key, value] : values)
        file.setValue(section, key, value);
    if (const int error = replaceDurably(folderFd.get(), name, file.bytes()))
        return refused(diskFailure(error, folder));
    return true;
}
