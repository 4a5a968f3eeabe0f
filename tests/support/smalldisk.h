// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs, as a school's quota leaves a home, in a mount namespace of the test's own, so
// that nobody else sees it and it goes with the test. Only root can mount one: mount() skips
// the test elsewhere, and must be called from initTestCase for that.
class SmallDisk
{
public:
    SmallDisk() = default;
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    void mount()
    {
        if (::geteuid() != 0)
            QSKIP("a full disk needs a tmpfs of the test's own, which only root can mount");
        QVERIFY2(::unshare(CLONE_NEWNS) == 0, std::strerror(errno));
        QVERIFY2(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, std::strerror(errno));
        QVERIFY2(::mount("zeigerdiplom-voll", QFile::encodeName(m_mountPoint.path()).constData(), "tmpfs", 0,
                         "size=64k,mode=0700")
                     == 0,
                 std::strerror(errno));
        m_mounted = true;
    }

    QString path() const { return m_mountPoint.path(); }

    // Fills the rest of the disk with the file named, as a pupil's downloads fill a quota.
    void fillWith(const QString &name) const
    {
        QFile filler(m_mountPoint.filePath(name));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {}
    }

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};
