/*
 * A clickable label restyled every 100 ms with two colours from the program's shared random
 * source; a click passes its stored address to OpenAddress.
 */
#include "FlashingLinkLabel.h"

#include "Conventions.h"
#include "core/RandomClassName.h"

namespace kelvane {
namespace {

QColor randomColour()
{
    RandomSource &random = ProgramRandom();
    const int red = random.uniform(0, 255);
    const int green = random.uniform(0, 255);
    const int blue = random.uniform(0, 255);
    return QColor(red, green, blue);
}

}  // namespace

FlashingLinkLabel::FlashingLinkLabel(const QString &text, QString address, QWidget *parent)
    : ClickableLabel(text, parent)
    , m_address(std::move(address))
{
    ProgramRandom().seedFromClock();
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &FlashingLinkLabel::flash);
    connect(this, &ClickableLabel::clicked, this, [this] { OpenAddress(m_address); });
    m_timer.start();
    // Called directly once so that the label has colours before the first tick, 100 ms later.
    flash();
}

void FlashingLinkLabel::flash()
{
    m_text = randomColour();
    m_underline = randomColour();
    // QColor::name() gives the "#rrggbb" form that the style sheet takes.
    setStyleSheet(QStringLiteral("color: %1; text-decoration: underline; border-bottom: 1px solid %2;")
                      .arg(m_text.name(), m_underline.name()));
}

}  // namespace kelvane
