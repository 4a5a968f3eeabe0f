// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/layoutdump.h"

#include "model/screen.h"
#include "model/widgets/designlabel.h"

#include <QJsonArray>

namespace {

// Maps each kind to the lowercase word stored under "kind" in the dump; the switch has no default,
// so a kind it does not list falls through to the empty string below.
QString kindName(ControlKind kind)
{
    // clang-format off
    switch (kind) {
    case ControlKind::Button: return QStringLiteral("button");
    case ControlKind::Label: return QStringLiteral("label");
    case ControlKind::TextBox: return QStringLiteral("textbox");
    case ControlKind::Image: return QStringLiteral("image");
    case ControlKind::PictureBox: return QStringLiteral("picturebox");
    case ControlKind::Line: return QStringLiteral("line");
    case ControlKind::Timer: return QStringLiteral("timer");
    case ControlKind::Frame: return QStringLiteral("frame");
    case ControlKind::CommonDialog: return QStringLiteral("commondialog");
    case ControlKind::UserControl: return QStringLiteral("usercontrol");
        // clang-format on
    }
    return {};
}

// The value appears twice: as a hex literal padded to eight digits and upper-cased (255 gives
// "&H000000FF&"), and as the "#rrggbb" name of the colour that toQColor makes of it.
QJsonObject colour(DesignColor value)
{
    return {
        {QStringLiteral("value"), QStringLiteral("&H%1&").arg(value, 8, 16, QLatin1Char('0')).toUpper()},
        {QStringLiteral("rgb"), toQColor(value).name()},
    };
}

// The font as the control asks for it, not as it is finally drawn.
QJsonObject font(const FontSpec &f)
{
    return {
        {QStringLiteral("face"), f.face},           {QStringLiteral("size"), f.size},
        {QStringLiteral("bold"), f.bold},           {QStringLiteral("italic"), f.italic},
        {QStringLiteral("underline"), f.underline},
    };
}

} // namespace

// Controls appear in the order screen.controls() gives them, and each object carries the same
// fixed keys, plus extra keys that depend on the control's kind.
QJsonObject dumpLayout(const Screen &screen)
{
    QJsonArray controls;
    for (const auto &c : screen.controls()) {
        // "index" is always present: it is JSON null for a control without an index, so readers
        // need not test for a missing key.
        QJsonObject o{
            {QStringLiteral("objectName"), c->name()},
            {QStringLiteral("index"), c->index() == NoIndex ? QJsonValue() : QJsonValue(c->index())},
            {QStringLiteral("kind"), kindName(c->kind())},
            {QStringLiteral("Left"), c->left()},
            {QStringLiteral("Top"), c->top()},
            {QStringLiteral("Width"), c->width()},
            {QStringLiteral("Height"), c->height()},
            {QStringLiteral("caption"), c->caption()},
            {QStringLiteral("font"), font(c->font())},
            {QStringLiteral("foreColor"), colour(c->foreColor())},
            {QStringLiteral("backColor"), colour(c->backColor())},
            {QStringLiteral("visible"), c->visible()},
            {QStringLiteral("enabled"), c->enabled()},
            {QStringLiteral("TabIndex"), c->tabIndex()},
        };
        // Only lines get endpoints; for other kinds X1 to Y2 are left out entirely.
        if (c->kind() == ControlKind::Line) {
            o.insert(QStringLiteral("X1"), c->x1());
            o.insert(QStringLiteral("Y1"), c->y1());
            o.insert(QStringLiteral("X2"), c->x2());
            o.insert(QStringLiteral("Y2"), c->y2());
        }
        // "Picture" is left out when empty; a reader that asks for it then gets an empty string,
        // so a missing picture and an empty one read alike.
        if (!c->picture().isEmpty())
            o.insert(QStringLiteral("Picture"), c->picture());
        if (c->kind() == ControlKind::Timer)
            o.insert(QStringLiteral("Interval"), c->interval());
        // The lines a label's caption is drawn in, to check its wrapping against its height.
        if (auto *label = qobject_cast<DesignLabel *>(c->widget()))
            o.insert(QStringLiteral("lines"), QJsonArray::fromStringList(label->lines()));
        // Labels also carry "lines" when their widget is a DesignLabel.
        controls.append(o);
    }
    // The controls sit under "controls", which is the key the hidpi test reads to find pictures.
    return {
        {QStringLiteral("screen"), screen.name()},
        {QStringLiteral("caption"), screen.caption()},
        {QStringLiteral("ScaleWidth"), screen.scaleWidth()},
        {QStringLiteral("ScaleHeight"), screen.scaleHeight()},
        {QStringLiteral("Width"), screen.width()},
        {QStringLiteral("Height"), screen.height()},
        {QStringLiteral("backColor"), colour(screen.backColor())},
        {QStringLiteral("controls"), controls},
    };
}

QString layoutTable(const Screen &screen)
{
    // Tabs part the columns: captions hold blanks, never a tab or a line break that matters.
    auto row = [](QStringList columns) {
        // Tabs and line breaks inside a column become blanks, so each row stays on one line with
        // its columns in place.
        for (QString &c : columns)
            c.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return columns.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    // Twips are written with two decimals, so 1440 becomes "1440.00".
    auto number = [](float twips) { return QString::number(twips, 'f', 2); };
    // A control inside a frame has its Left and Top within the frame: the frame is named, so
    // that a script can find the control's place on the window.
    auto container = [&screen](const Control &c) {
        // A control without a widget has no parent, and so gets "-".
        const QWidget *parent = c.widget() ? c.widget()->parentWidget() : nullptr;
        // Finds the container by comparing widget pointers; a parent that is not a control's
        // widget, such as the window itself, also gives "-".
        for (const auto &other : screen.controls())
            if (parent && other->widget() == parent)
                return other->name();
        return QStringLiteral("-");
    };
    // The screen's own row comes first, with origin 0, 0 and the scale width and height as its
    // rectangle.
    QString table = row({screen.name(), QStringLiteral("-"), QStringLiteral("-"), number(0), number(0),
                         number(screen.scaleWidth()), number(screen.scaleHeight()), screen.caption(),
                         QStringLiteral("-")});
    for (const auto &c : screen.controls())
        table += row({screen.name(), c->name(),
                      c->index() == NoIndex ? QStringLiteral("-") : QString::number(c->index()), number(c->left()),
                      number(c->top()), number(c->width()), number(c->height()), c->caption(), container(*c)});
    return table;
}
