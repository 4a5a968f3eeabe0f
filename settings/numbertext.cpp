// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/numbertext.h"

#include <cmath>

namespace NumberText {

QString format(float value, const QLocale &locale)
{
    QLocale plain = locale;
    // Without group separators 12345 is written "12345", a text that parse, which rejects
    // grouping, reads back.
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // With 'g' and 7 significant digits, 1234.5678f becomes "1234.568" and 2.5f becomes "2.5".
    QString text = plain.toString(double(value), 'g', 7);
    const QString minus = plain.negativeSign();
    // A locale whose minus sign is some other character gets a plain "-" in its place, which every
    // locale's parse accepts.
    if (minus != QLatin1String("-") && text.startsWith(minus))
        text.replace(0, minus.size(), QLatin1String("-"));
    return text;
}

static std::optional<float> finite(float value)
{
    if (std::isfinite(value))
        return value;
    return std::nullopt;
}

std::optional<float> parse(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // A text the locale reads but that names infinity or NaN still gets no value, through finite.
    float value = strict.toFloat(trimmed, &ok);
    if (ok)
        return finite(value);

    // The other decimal separator: a point where the locale writes a comma, and the other way.
    const QString decimal = strict.decimalPoint();
    const QString other = decimal == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    if (!trimmed.contains(other))
        return std::nullopt;
    QString swapped = trimmed;
    // Under a German locale "12.5" becomes 12.5 here; under an English one "12,5" does. A text
    // with both separators, such as "1.234,5", still fails in the C locale.
    swapped.replace(other, QLatin1String("."));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    value = c.toFloat(swapped, &ok);
    if (ok)
        return finite(value);
    return std::nullopt;
}

} // namespace NumberText
