// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, this thread meets file permissions as an ordinary user does: an administrator
// (the tests run as root in containers) would read and write past them. access(), which Qt asks
// whether a file may be written, would hand root its permitted capabilities back for the check
// unless the setuid fix-up is switched off too.
class OrdinaryUser
{
public:
    OrdinaryUser()
    {
        syscall(SYS_capget, &m_header, m_saved);
        m_securebits = prctl(PR_GET_SECUREBITS);
        prctl(PR_SET_SECUREBITS, m_securebits | SECBIT_NO_SETUID_FIXUP);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, lowered);
    }
    ~OrdinaryUser()
    {
        syscall(SYS_capset, &m_header, m_saved);
        prctl(PR_SET_SECUREBITS, m_securebits);
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    int m_securebits = 0;
};
