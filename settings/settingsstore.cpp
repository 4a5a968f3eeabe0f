#include "settings/settingsstore.h"

#include "settings/numbertext.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <optional>

#include <cerrno>

#include <fcntl.h>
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

// The file's bytes, or nothing where no file can be read there or it is over the bound.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > SettingsStore::MaxFileBytes)
        return std::nullopt;
    QByteArray bytes = file.read(SettingsStore::MaxFileBytes + 1);
    if (bytes.size() > SettingsStore::MaxFileBytes)
        return std::nullopt;
    return bytes;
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
        : QStringLiteral("Die Einstellungen %1 konnten nicht in %2 gespeichert werden.").arg(keys.join(QStringLiteral(", ")), path);
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    return text + QStringLiteral(" Das Programm arbeitet weiter; gespeichert bleibt, was vorher gespeichert war.");
}

// Why a file could not be written in the folder, as a teacher can act on it. A file that could
// not even be begun is the folder's doing: a locked-down account's.
QString writeFailure(const QString &folder, bool begun, const QString &detail)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder);
    if (!begun)
        return QStringLiteral("Der Ordner %1 ist schreibgeschützt (%2).").arg(folder, detail);
    return QStringLiteral("Die Datei kann nicht geschrieben werden (%1).").arg(detail);
}

// Held while one store reads, changes and replaces the file, so that two instances on one
// account (two PCs on one network home) store one after the other. The kernel lock goes with
// the process that held it, so a program killed while storing leaves no lock behind; the lock
// file itself stays, since removing it would let two stores lock two different files.
class StoreLock
{
public:
    explicit StoreLock(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return;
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
    }
    ~StoreLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

private:
    int m_fd = -1;
};

// Why the file must not be replaced, or nothing when it may.
QString refusal(const QString &path, const SettingsStore::Values &values)
{
    const QFileInfo file(path);
    const qint64 size = file.isFile() ? file.size() : 0;
    if (size > SettingsStore::MaxFileBytes)
        return QStringLiteral("Die Datei ist größer als 1 MB; sie bleibt, wie sie ist.");
    if (file.isFile() && !QFile(path).open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei kann nicht gelesen werden; sie bleibt, wie sie ist.");
    if (size + mostAdded(values) > SettingsStore::MaxFileBytes)
        return QStringLiteral("Die Datei würde größer als 1 MB.");
    return {};
}

} // namespace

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

QString SettingsStore::ReadSetting(const QString &application, const QString &section, const QString &key,
                                   const QString &defaultValue) const
{
    QStringList paths = systemFilePaths(application);
    paths.prepend(filePath(application));
    for (const QString &path : paths) {
        if (const std::optional<QByteArray> bytes = readFile(path)) {
            if (std::optional<QString> value = SettingsFile::find(*bytes, section, key))
                return *value;
        }
    }
    return defaultValue;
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
    QString reason = refusal(path, values);
    if (reason.isEmpty()) {
        PrivateFileMask mask;
        QDir().mkpath(folder);
        // Another instance on the same account stores one file after the other, so neither
        // drops what the other just stored; the last store wins.
        const StoreLock lock(folder + QLatin1String("/.") + QFileInfo(path).fileName() + QLatin1String(".lock"));
        // Read again under the lock: the other instance may just have replaced it.
        const std::optional<QByteArray> before = QFileInfo(path).exists() ? readFile(path) : QByteArray();
        if (!before) {
            reason = QStringLiteral("Die Datei kann nicht gelesen werden; sie bleibt, wie sie ist.");
        } else {
            SettingsFile file(*before);
            for (const auto &[key, value] : values)
                file.setValue(section, key, value);
            // Written beside the file and renamed over it: the file is whole at every moment.
            QSaveFile save(path);
            const bool begun = save.open(QIODevice::WriteOnly);
            if (begun && save.write(file.bytes()) >= 0 && save.commit()) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                return true;
            }
            reason = writeFailure(folder, begun, save.errorString());
        }
    }
    if (m_report)
        m_report(failureText(values, path, reason));
    return false;
}
