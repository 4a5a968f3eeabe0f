// SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/control.h"

#include "model/controlkinds.h"
#include "model/designtext.h"
#include "model/fonts.h"
#include "model/pictures.h"
#include "model/usercontrol.h"
#include "model/widgets/designbutton.h"
#include "model/widgets/designframe.h"
#include "model/widgets/designlabel.h"
#include "model/widgets/designline.h"
#include "model/widgets/designpicture.h"
#include "model/widgets/screenwindow.h"

#include <QLineEdit>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Captions break lines with a carriage return; the widgets want a line feed.
QString displayText(const QString &caption)
{
    // Pairs are replaced before lone carriage returns, so "a\r\nb" becomes "a\nb" and not
    // "a\n\nb".
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Qt::Alignment toQtAlignment(Align align)
{
    // Every alignment keeps the text at the top; Left falls through to the final return.
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

Control::Control(const ControlSpec &spec, QWidget *container, ScreenWindow *window)
    : m_name(spec.name)
    , m_index(spec.index)
    , m_kind(spec.kind)
    , m_rect(spec.rect)
    , m_caption(spec.caption)
    , m_enabled(spec.style.enabled)
    , m_visible(spec.style.visible)
    , m_transparent(spec.style.transparent)
    , m_alignment(spec.style.alignment)
    , m_autoSize(spec.style.autoSize)
    , m_graphical(spec.style.graphical)
    , m_stretch(spec.style.stretch)
    , m_maskColor(spec.style.maskColor)
    , m_font(spec.style.font.value_or(FontSpec{}))
    , m_picture(spec.style.picture)
    , m_tabIndex(spec.style.tabIndex)
    , m_tabStop(spec.style.tabStop)
    , m_lineWidth(spec.style.lineWidth)
    , m_interval(spec.style.interval)
    , m_toolTip(spec.style.toolTip)
{
    // Colours the spec leaves open take the kind's defaults. They must be set before createWidget,
    // which applies them to the new widget through applyColors.
    const ControlKinds::Facts kind = ControlKinds::facts(m_kind);
    m_foreColor = spec.style.foreColor.value_or(kind.foreColor);
    m_backColor = spec.style.backColor.value_or(kind.backColor);
    createWidget(spec, container, window);
}

Control::~Control() = default;

// Taken from the kind's facts alone, whatever the control's own settings.
bool Control::isWindowed() const
{
    return ControlKinds::facts(m_kind).windowed;
}

// A control takes focus only if its kind can and its TabStop is on.
bool Control::takesFocus() const
{
    return ControlKinds::facts(m_kind).focusable && m_tabStop;
}

// Builds the widget for the kind and pushes every stored setting onto it. Timer and CommonDialog
// return early with no widget, so m_widget stays null for them and every apply method that tests
// it does nothing.
void Control::createWidget(const ControlSpec &spec, QWidget *container, ScreenWindow *window)
{
    QWidget *widget = nullptr;
    switch (m_kind) {
    case ControlKind::Button: {
        auto *button = new DesignButton(container);
        button->setGraphical(m_graphical);
        // The window, not the control, handles Enter and Escape for default and cancel buttons.
        if (spec.style.isDefault)
            window->setDefaultButton(button);
        if (spec.style.isCancel)
            window->setCancelButton(button);
        widget = button;
        break;
    }
    case ControlKind::Label: {
        auto *label = new DesignLabel(container);
        label->setAlignment(toQtAlignment(m_alignment));
        // A self-sizing label does not wrap, so its lines are only the explicit breaks that
        // fitToCaption measures.
        label->setWordWrap(!m_autoSize);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(container);
        // The designs set no length limit, and their text starts at the left edge whatever
        // the direction of the text typed: a Hebrew name would otherwise stand at the right.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        // A null password character means plain text; any other character switches to password
        // echo.
        if (!spec.style.passwordChar.isNull()) {
            edit->setEchoMode(QLineEdit::Password);
            // The style would draw its own dots; the design names the character to show.
            edit->setStyleSheet(
                QStringLiteral("lineedit-password-character: %1").arg(int(spec.style.passwordChar.unicode())));
        }
        widget = edit;
        break;
    }
    case ControlKind::Image:
    case ControlKind::PictureBox: {
        auto *picture = new DesignPicture(container);
        picture->setStretch(m_stretch);
        picture->setBorder(spec.style.border);
        widget = picture;
        break;
    }
    case ControlKind::Line:
        widget = new DesignLine(container);
        break;
    case ControlKind::Frame:
        widget = new DesignFrame(container);
        break;
    case ControlKind::UserControl:
        widget = spec.style.userControl(container);
        break;
    case ControlKind::Timer:
        // The timer is parented to the window and has no widget; applyTimer starts it only if it
        // is enabled with a positive interval.
        m_timer = new TickTimer(window);
        m_timer->setTimerType(Qt::PreciseTimer);
        applyTimer();
        return;
    case ControlKind::CommonDialog:
        return;
    }

    m_widget = widget;
    widget->setObjectName(m_name);
    // A movement over a control belongs to that control, never to its container, also where
    // the control has no handler for it.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // Only members of a control array carry an Index property.
    if (m_index != NoIndex)
        widget->setProperty("Index", m_index);
    if (!m_toolTip.isEmpty())
        widget->setToolTip(m_toolTip);
    if (spec.style.pointer.kind != Pointer::Default)
        widget->setCursor(Pictures::cursor(spec.style.pointer));
    // setTabStop sets the focus policy and needs m_widget, so it runs only after m_widget is
    // assigned.
    setTabStop(m_tabStop);
    widget->setEnabled(m_enabled);
    // The font comes before the caption, so a self-sizing label measures its text in the control's
    // font. Caption and picture can each resize the control; applyGeometry then places the widget,
    // and visibility is set last.
    applyFont();
    applyColors();
    setCaption(m_caption);
    setPicture(m_picture);
    applyGeometry();
    widget->setVisible(m_visible);
}

void Control::applyGeometry()
{
    if (!m_widget)
        return;
    // The rectangle's width and height can be negative for a line, hence the min of the end points
    // and the abs of the extents.
    if (m_kind == ControlKind::Line) {
        // The widget covers the line's bounding box, widened by the pen on every side.
        const float pad = Twips::fromPixels(m_lineWidth);
        const float left = std::min(x1(), x2()) - pad;
        const float top = std::min(y1(), y2()) - pad;
        const int x = Twips::toPixels(left);
        const int y = Twips::toPixels(top);
        // The extra pixel is needed because a line from pixel 0 to pixel w covers w + 1 pixels.
        // With a 2-pixel pen the box also grows by about 2 pixels on each side.
        const int w = Twips::toPixels(std::abs(m_rect.width) + 2 * pad) + 1;
        const int h = Twips::toPixels(std::abs(m_rect.height) + 2 * pad) + 1;
        m_widget->setGeometry(x, y, w, h);
        // The end points are passed relative to the widget's top left, since the line widget draws
        // in its own coordinates.
        const QPointF origin(x, y);
        static_cast<DesignLine *>(m_widget.data())
            ->setLine(QPointF(Twips::toPixels(x1()), Twips::toPixels(y1())) - origin,
                      QPointF(Twips::toPixels(x2()), Twips::toPixels(y2())) - origin, m_lineWidth,
                      toQColor(m_foreColor));
        return;
    }
    // Every other kind converts each field of its rectangle from twips to pixels on its own.
    m_widget->setGeometry(Twips::toPixels(m_rect.left), Twips::toPixels(m_rect.top), Twips::toPixels(m_rect.width),
                          Twips::toPixels(m_rect.height));
}

void Control::setLeft(float twips)
{
    m_rect.left = twips;
    applyGeometry();
}

void Control::setTop(float twips)
{
    m_rect.top = twips;
    applyGeometry();
}

void Control::setWidth(float twips)
{
    m_rect.width = twips;
    applyGeometry();
}

void Control::setHeight(float twips)
{
    m_rect.height = twips;
    applyGeometry();
}

// Both fields change before one geometry update, so the widget moves once.
void Control::move(float left, float top)
{
    m_rect.left = left;
    m_rect.top = top;
    applyGeometry();
}

QString Control::caption() const
{
    // What the child typed is in the widget alone.
    if (m_kind == ControlKind::TextBox && m_widget)
        return static_cast<QLineEdit *>(m_widget.data())->text();
    // For every other kind the stored caption is the current one.
    return m_caption;
}

void Control::setCaption(const QString &caption)
{
    // The caption is stored even without a widget, so caption() still returns it.
    m_caption = caption;
    if (!m_widget)
        return;
    switch (m_kind) {
    case ControlKind::Button:
        static_cast<DesignButton *>(m_widget.data())->setText(caption);
        break;
    case ControlKind::Label:
        static_cast<DesignLabel *>(m_widget.data())->setText(displayText(caption));
        // A self-sizing label is refitted on every new caption.
        if (m_autoSize)
            fitToCaption();
        break;
    case ControlKind::TextBox:
        static_cast<QLineEdit *>(m_widget.data())->setText(caption);
        break;
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::Frame:
    case ControlKind::CommonDialog:
    case ControlKind::UserControl:
        break;
    }
}

void Control::fitToCaption()
{
    // A self-sizing label keeps its Left and Top and takes exactly the size of its text.
    const DesignText text(m_widget->font());
    const QStringList lines = displayText(m_caption).split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, text.extent(line));
    // A line is as tall as the font's line spacing, leading included, as the designs measure it.
    const qreal tall = text.lineSpacing() * lines.size();
    m_rect.width = Twips::fromPixels(widest);
    m_rect.height = Twips::fromPixels(std::ceil(tall));
    applyGeometry();
}

void Control::fitToPicture()
{
    // With no picture the control keeps its size.
    if (m_picture.isEmpty())
        return;
    const QSize natural = Pictures::naturalSize(m_picture);
    // A PictureBox adds 2 pixels across its width and height for its border: a 32×32 picture gives
    // 34×34 pixels.
    const int border = m_kind == ControlKind::PictureBox ? 2 : 0;
    m_rect.width = Twips::fromPixels(natural.width() + border);
    m_rect.height = Twips::fromPixels(natural.height() + border);
    applyGeometry();
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
    // For a timer control, disabling stops its ticks and enabling starts them again.
    applyTimer();
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

void Control::setForeColor(DesignColor color)
{
    m_foreColor = color;
    applyColors();
}

void Control::setBackColor(DesignColor color)
{
    m_backColor = color;
    applyColors();
}

// Each kind keeps its colours in its own place: the palette for labels, text boxes and frames, and
// the design widget for button faces and picture backgrounds. Kinds that return early leave the
// palette untouched.
void Control::applyColors()
{
    if (!m_widget)
        return;
    const QColor fore = toQColor(m_foreColor);
    const QColor back = toQColor(m_backColor);
    QPalette palette = m_widget->palette();
    switch (m_kind) {
    case ControlKind::Label:
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Window, back);
        // A transparent label fills no background, so its container shows through.
        m_widget->setAutoFillBackground(!m_transparent);
        break;
    case ControlKind::Button:
        palette.setColor(QPalette::ButtonText, fore);
        static_cast<DesignButton *>(m_widget.data())->setFaceColor(back);
        break;
    case ControlKind::TextBox:
        palette.setColor(QPalette::Text, fore);
        palette.setColor(QPalette::Base, back);
        break;
    case ControlKind::PictureBox:
        static_cast<DesignPicture *>(m_widget.data())->setBackground(back);
        break;
    case ControlKind::Frame:
        palette.setColor(QPalette::Window, back);
        // A frame always paints its background, whatever its transparency setting.
        m_widget->setAutoFillBackground(true);
        break;
    case ControlKind::Line:
        // A line's colour is part of its drawing, which applyGeometry hands to the line widget
        // along with the end points.
        applyGeometry();
        return;
    case ControlKind::Image:
    case ControlKind::Timer:
    case ControlKind::CommonDialog:
    case ControlKind::UserControl:
        return;
    }
    m_widget->setPalette(palette);
}

void Control::setFont(const FontSpec &font)
{
    m_font = font;
    applyFont();
    // The text extent changes with the font, so a self-sizing label refits.
    if (m_autoSize && m_kind == ControlKind::Label)
        fitToCaption();
}

void Control::applyFont()
{
    // Only kinds whose facts say they take a font get one; the font is stored for every kind.
    if (m_widget && ControlKinds::facts(m_kind).takesFont)
        m_widget->setFont(toQFont(m_font));
}

void Control::setPicture(const QString &source)
{
    m_picture = source;
    if (!m_widget)
        return;
    switch (m_kind) {
    case ControlKind::Image:
    case ControlKind::PictureBox:
        static_cast<DesignPicture *>(m_widget.data())->setPicture(source);
        // An Image that does not stretch, and a PictureBox with AutoSize, take the picture's
        // natural size.
        if ((m_kind == ControlKind::Image && !m_stretch) || (m_kind == ControlKind::PictureBox && m_autoSize))
            fitToPicture();
        break;
    case ControlKind::Button: {
        auto *button = static_cast<DesignButton *>(m_widget.data());
        QPixmap pixmap = source.isEmpty()
            ? QPixmap()
            : Pictures::render(source, Pictures::naturalSize(source), button->devicePixelRatioF());
        if (m_maskColor && !pixmap.isNull())
            pixmap.setMask(pixmap.createMaskFromColor(toQColor(*m_maskColor), Qt::MaskInColor));
        button->setPicture(pixmap);
        break;
    }
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::Line:
    case ControlKind::Timer:
    case ControlKind::Frame:
    case ControlKind::CommonDialog:
    case ControlKind::UserControl:
        break;
    }
}

void Control::setTabStop(bool tabStop)
{
    m_tabStop = tabStop;
    if (!m_widget)
        return;
    const ControlKinds::Facts kind = ControlKinds::facts(m_kind);
    if (!kind.focusable)
        return;
    // Without a tab stop some kinds still take focus on a click; the others take none. StrongFocus
    // allows both Tab and click.
    const Qt::FocusPolicy withoutTabStop = kind.clickFocusWithoutTabStop ? Qt::ClickFocus : Qt::NoFocus;
    m_widget->setFocusPolicy(tabStop ? Qt::StrongFocus : withoutTabStop);
}

void Control::setMousePointer(const Pointer &pointer)
{
    if (!m_widget)
        return;
    // Default removes the control's own cursor, so the container's cursor applies. The pointer
    // itself is not stored on the control.
    if (pointer.kind == Pointer::Default)
        m_widget->unsetCursor();
    else
        m_widget->setCursor(Pictures::cursor(pointer));
}

void Control::setInterval(int ms)
{
    m_interval = ms;
    // Changing the interval of a running timer restarts its count from now.
    applyTimer();
}

void Control::applyTimer()
{
    if (!m_timer)
        return;
    // An interval of zero or less stops the timer, just as disabling does.
    if (m_enabled && m_interval > 0)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}
