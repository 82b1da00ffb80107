#pragma once

#include "ClickableLabel.h"

#include <QTimer>

namespace kelvane {

class RandomSource;

// A hyperlink that catches the eye: every 100 ms its text colour and then its underline colour take a random
// RGB colour. A click opens its address in the default browser.
class FlashingLinkLabel final : public ClickableLabel {
    Q_OBJECT

public:
    FlashingLinkLabel(const QString &text, QString address, QWidget *parent = nullptr);

    void setAddress(const QString &address) { m_address = address; }
    const QString &address() const { return m_address; }
    // The colours of the last tick, text first.
    QColor textColour() const { return m_text; }
    QColor underlineColour() const { return m_underline; }

private:
    void flash();

    QString m_address;
    QTimer m_timer;
    QColor m_text;
    QColor m_underline;
};

}  // namespace kelvane
