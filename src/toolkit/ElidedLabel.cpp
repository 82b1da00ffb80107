#include "ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

namespace kelvane {

ElidedLabel::ElidedLabel(const char *name, QWidget *parent)
    : QLabel(parent)
{
    if (name)
        setObjectName(QString::fromUtf8(name));
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Wide enough for what it shows when there is room, yet never a reason for the window to grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margin() * 2, whole.height()};
}

QSize ElidedLabel::sizeHint() const
{
    // Preferred width capped, so that a long text does not push its neighbours aside either.
    const QSize whole = QLabel::sizeHint();
    return {std::min(whole.width(), fontMetrics().averageCharWidth() * 40), whole.height()};
}

bool ElidedLabel::isElided() const { return shownText() != text(); }

QString ElidedLabel::shownText() const
{
    const int width = contentsRect().width() - margin() * 2 - indent() * (indent() > 0 ? 1 : 0);
    // One line: line breaks a page may carry show as blanks.
    QString line = text();
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return fontMetrics().elidedText(line, Qt::ElideRight, std::max(0, width));
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), option.palette,
                          isEnabled(), shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent *event)
{
    // The whole text on hover, only when some of it is hidden.
    if (event->type() == QEvent::ToolTip) {
        if (isElided()) {
            setToolTip(text());
        } else {
            setToolTip({});
            QToolTip::hideText();
            event->ignore();
            return true;
        }
    }
    return QLabel::event(event);
}

}  // namespace kelvane
