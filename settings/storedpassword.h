// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The teacher password as a settings file keeps it: in clear text, as typed, or as a hash in the
// crypt form that /etc/shadow uses ("$y$…" from `mkpasswd -m yescrypt`, "$6$…" from
// `openssl passwd -6`), so that the classroom file every account must read need not show the
// password to the children. Any other value is a password in clear text, as it always was.
namespace StoredPassword {

// Whether the stored value is a hash in one of the crypt forms the system's libcrypt checks.
bool isHash(const QString &stored);

// Whether the typed text opens what is stored: equal in every character for a clear-text value,
// the password whose hash it is for a hash, never the hash text itself.
bool matches(const QString &typed, const QString &stored);

// A yescrypt hash of the password with a fresh salt; nothing where libcrypt cannot make one.
std::optional<QString> hashed(const QString &password);

} // namespace StoredPassword
