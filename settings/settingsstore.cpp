#include "settingsstore.h"

#include "numbertext.h"
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

#include <sys/stat.h>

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

// Why a file could not be written in the folder, as a teacher can act on it.
QString writeFailure(const QString &folder, const QString &detail)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder);
    if (!info.isWritable())
        return QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(folder);
    return QStringLiteral("Die Datei kann nicht geschrieben werden (%1).").arg(detail);
}

// The store takes a lock file while it writes. One whose owner was killed while writing it
// names no owner, and the store would wait for it to grow old; one that names a finished program
// is cleared by the lock itself.
void clearBrokenLock(const QString &path)
{
    QLockFile lock(path + QLatin1String(".lock"));
    if (lock.tryLock(0)) {
        lock.unlock();
        return;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        lock.removeStaleLockFile();
}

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
        clearBrokenLock(path);
        // Another instance on the same account (or the same network home) stores one file after
        // the other, so neither drops what the other just stored; the last store wins.
        QLockFile lock(path + QLatin1String(".lock"));
        lock.setStaleLockTime(10 * LockWaitMs);
        lock.tryLock(LockWaitMs);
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
            if (save.open(QIODevice::WriteOnly) && save.write(file.bytes()) >= 0 && save.commit()) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                return true;
            }
            reason = writeFailure(folder, save.errorString());
        }
    }
    if (m_report)
        m_report(failureText(values, path, reason));
    return false;
}
