// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storedpassword.h"

#include <QByteArray>
#include <QRegularExpression>

#include <crypt.h>

#include <memory>

namespace StoredPassword {

namespace {

// The families Debian's tools write: yescrypt, gost-yescrypt, scrypt, SHA-512, SHA-256 and
// bcrypt; each a "$id$", its settings and salt, and the hash in crypt's own base-64 letters.
// A value of another shape is somebody's clear-text password that happens to start with "$".
const QRegularExpression &hashShape()
{
    static const QRegularExpression shape(QStringLiteral("\\A\\$(y|gy|7|6|5|2b)\\$([^$\\s]+\\$)+[./0-9A-Za-z]+\\z"));
    return shape;
}

} // namespace

bool isHash(const QString &stored)
{
    return hashShape().match(stored).hasMatch() && crypt_checksalt(stored.toLatin1().constData()) == CRYPT_SALT_OK;
}

bool matches(const QString &typed, const QString &stored)
{
    if (!isHash(stored))
        return typed == stored;
    // crypt_data is some 32 KiB: too much for the stack of a click handler.
    const auto data = std::make_unique<crypt_data>();
    const QByteArray setting = stored.toLatin1();
    const char *result = crypt_rn(typed.toUtf8().constData(), setting.constData(), data.get(), sizeof(crypt_data));
    if (!result || result[0] == '*')
        return false;
    // Compared in full whatever differs first, so that the time taken tells nothing.
    const QByteArray computed(result);
    if (computed.size() != setting.size())
        return false;
    unsigned char differs = 0;
    for (qsizetype i = 0; i < computed.size(); ++i)
        differs |= static_cast<unsigned char>(computed[i] ^ setting[i]);
    return differs == 0;
}

std::optional<QString> hashed(const QString &password)
{
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // Count 0 is libcrypt's own choice of cost, and no random bytes given: it draws its own.
    if (!crypt_gensalt_rn("$y$", 0, nullptr, 0, salt, sizeof salt))
        return std::nullopt;
    const auto data = std::make_unique<crypt_data>();
    const char *result = crypt_rn(password.toUtf8().constData(), salt, data.get(), sizeof(crypt_data));
    if (!result || result[0] == '*')
        return std::nullopt;
    return QString::fromLatin1(result);
}

} // namespace StoredPassword
