/*
 * Number boxes in whole pixels: Pixels reads a box's text through ToNumber and cuts it to a whole
 * number within ±pixelLimit, and WriteNumber writes a number only when that reading differs from
 * it. StepWithKeys puts a StepKeys filter on a box, so that keys and the wheel rewrite its text.
 * Every change goes through setText, so the box's text handlers see it.
 */
#include "PixelFields.h"

#include "core/Numbers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

// Far beyond any poster, well inside what a widget's geometry can hold.
constexpr double pixelLimit = 1000000;

class StepKeys final : public QObject {
public:
    // The filter is a child of the box it watches, so it is deleted with the box and needs no
    // other owner.
    explicit StepKeys(QLineEdit *box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A box the user cannot edit gets its keys and wheel as usual.
        if (!m_box->isEnabled() || m_box->isReadOnly())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
                return false;
            step(key->key() == Qt::Key_Up ? 1 : -1, key->modifiers());
            // The key is used up here, so the box never handles Up or Down itself.
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            // Vertical turns come first; a wheel that turns only sideways steps by its horizontal
            // delta.
            const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
            if (delta == 0)
                return false;
            // Only the sign counts: a delta of 120 and one of 15 are each one step.
            step(delta > 0 ? 1 : -1, wheel->modifiers());
            return true;
        }
        return false;
    }

private:
    void step(int direction, Qt::KeyboardModifiers modifiers)
    {
        const int by = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
        // Text "12.7", Shift+Up: Pixels gives 12 and the box gets "22".
        m_box->setText(QString::number(Pixels(m_box->text()) + direction * by));
    }

    QLineEdit *m_box;
};

}  // namespace

int Pixels(const QString &text)
{
    // Truncation goes toward zero (-3.9 gives -3); a NaN stays NaN and reads as 0.
    const double number = std::trunc(ToNumber(text));
    if (std::isnan(number))
        return 0;
    // The clamp comes before the cast, so 2.5e9 becomes 1000000 and never overflows an int.
    return int(std::clamp(number, -pixelLimit, pixelLimit));
}

void WriteNumber(QLineEdit *box, int value)
{
    // An empty box is written even when its reading matches, so that it never stays blank.
    if (Pixels(box->text()) == value && !box->text().isEmpty())
        return;
    box->setText(QString::number(value));
}

void StepWithKeys(QLineEdit *box) { new StepKeys(box); }

}  // namespace kelvane
