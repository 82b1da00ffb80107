/*
 * A push button tied to a line edit that holds a colour as text. A click opens the installed
 * colour chooser, starting from the edit's colour, and writes the chosen colour back as "#RRGGBB".
 * Every change to the edit's text redraws the button's swatch icon. Without a linked edit, the
 * button does nothing and shows the empty swatch.
 */
#include "ColorPickerButton.h"

#include "platform/Services.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace kelvane {
namespace {

// "#RRGGBB", what the pickers write, and the short "#RGB" that CSS and sellers write too ("#000" is black).
QColor colorOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Only 7 or 4 characters starting with '#' pass; "#12345" or "123456" give an invalid colour,
    // and so do colour names that QColor would accept, such as "red".
    if ((trimmed.size() != 7 && trimmed.size() != 4) || !trimmed.startsWith(QLatin1Char('#')))
        return {};
    static const QString hexDigits = QStringLiteral("0123456789abcdefABCDEF");
    // Every character after the '#' must be a hex digit, so only the two hex forms ever reach
    // QColor.
    for (qsizetype i = 1; i < trimmed.size(); ++i) {
        if (!hexDigits.contains(trimmed[i]))
            return {};
    }
    return QColor(trimmed);
}

}  // namespace

ColorPickerButton::ColorPickerButton(const char *name, const QString &caption, QLineEdit *linked, QWidget *parent)
    : QPushButton(caption, parent)
    , m_linked(linked)
{
    setObjectName(QString::fromUtf8(name));
    connect(this, &QPushButton::clicked, this, &ColorPickerButton::choose);
    if (linked)
        connect(linked, &QLineEdit::textChanged, this, &ColorPickerButton::showColor);
    showColor();
}

QString ColorPickerButton::formatColor(const QColor &color)
{
    // Upper-case HexRgb without alpha: a colour read from "#0f0" is written back as "#00FF00".
    return color.isValid() ? color.name(QColor::HexRgb).toUpper() : QString();
}

QString ColorPickerButton::colorText() const { return m_linked ? formatColor(colorOf(m_linked->text())) : QString(); }

void ColorPickerButton::choose()
{
    if (!m_linked)
        return;
    const QColor held = colorOf(m_linked->text());
    // An edit without a valid colour starts the dialog at white; the button's caption becomes the
    // dialog's title.
    const std::optional<QColor> chosen =
        Services::colorChooser().choose(held.isValid() ? held : QColor(Qt::white), text());
    // A cancel leaves the text untouched. A colour that is set changes the text, and textChanged
    // then redraws the swatch.
    if (!chosen || !chosen->isValid())
        return;
    m_linked->setText(formatColor(*chosen));
}

void ColorPickerButton::showColor()
{
    const QColor held = m_linked ? colorOf(m_linked->text()) : QColor();
    // The swatch is one text line high, so it matches the caption.
    const int side = fontMetrics().height();
    QPixmap swatch(side, side);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(QColor(0xa0, 0xa4, 0xab));
    painter.setBrush(held.isValid() ? held : QColor(Qt::transparent));
    // The half-pixel offset puts the one-pixel pen on pixel centres, keeping the border inside the
    // pixmap.
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    // A diagonal stroke through the transparent square marks "no colour".
    if (!held.isValid())
        painter.drawLine(QPointF(side - 1, 1), QPointF(1, side - 1));
    painter.end();
    setIcon(QIcon(swatch));
    setIconSize(swatch.size());
}

}  // namespace kelvane
