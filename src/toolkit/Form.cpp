#include "Form.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <limits>

namespace kelvane::form {
namespace {

template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    if (name)
        widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

// A note line asks for the width of its whole line: where the row has room it stands on one line, and it wraps
// only when the window is really too narrow (a wrapping label's own wish is a narrow block, so a stretch beside
// it took the room and the line broke in mid-word).
class NoteLine final : public QLabel {
public:
    explicit NoteLine(const QString &text)
        : QLabel(text)
    {
        setWordWrap(true);
    }

    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        const int width = fontMetrics().size(0, text()).width() + 2 * margin() + margins.left() + margins.right() + 1;
        return {width, heightForWidth(width)};
    }
};

}  // namespace

int WholeTextWidth(const QLineEdit *box, const QString &text)
{
    // As the box paints itself: its frame's contents, less the text margins and two pixels each side, hold the
    // text with its cursor and the font's overhangs.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const int frame = option.rect.width() - contents.width();
    const QMargins margins = box->textMargins();
    const QFontMetrics metrics = box->fontMetrics();
    return metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing()) + 2 * 2 + margins.left() + margins.right() + frame;
}

void ShowValuesWhole(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (box->text().isEmpty())
            continue;
        // A spin box or date box shows its value whole, whatever its length: its buttons and frame come on top
        // of its own box.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(box->parentWidget())) {
            const int whole = WholeTextWidth(box, box->text());
            if (box->width() < whole)
                spin->setMinimumWidth(spin->width() - box->width() + whole);
            continue;
        }
        if (box->text().size() > ShortValueLength) {
            if (!box->hasFocus())
                box->setCursorPosition(0);
            continue;
        }
        box->setMinimumWidth(std::max(box->minimumWidth(), WholeTextWidth(box, box->text())));
    }
}

QLineEdit *edit(const char *name, const QString &text)
{
    auto *box = named(new QLineEdit(text), name);
    // What a box holds goes into code: a long data: address or account list must not be cut at Qt's default
    // 32,767 characters while the code goes out as if whole.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPlainTextEdit *codeBox(const char *name, const QString &text)
{
    auto *box = named(new QPlainTextEdit(text), name);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

QPushButton *button(const char *name, const QString &caption)
{
    auto *button = named(new QPushButton(caption), name);
    button->setAutoDefault(false);
    return button;
}

QLabel *label(const QString &text, const char *name) { return named(new QLabel(text), name); }

QComboBox *combo(const char *name, const QStringList &items)
{
    auto *box = named(new QComboBox, name);
    box->addItems(items);
    return box;
}

QCheckBox *check(const char *name, const QString &text) { return named(new QCheckBox(text), name); }

QRadioButton *radio(const char *name, const QString &text) { return named(new QRadioButton(text), name); }

QGroupBox *notes(const QString &title, const QStringList &lines)
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(2);
    for (const QString &line : lines) {
        layout->addWidget(new NoteLine(line));
    }
    return group(title, layout);
}

QGroupBox *group(const QString &title, QLayout *content)
{
    auto *box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

void Item::addTo(QBoxLayout *layout) const
{
    if (m_widget)
        layout->addWidget(m_widget);
    else if (m_layout)
        layout->addLayout(m_layout);
    else
        layout->addStretch();
}

QHBoxLayout *row(std::initializer_list<Item> items)
{
    auto *layout = new QHBoxLayout;
    for (const Item &item : items)
        item.addTo(layout);
    return layout;
}

QVBoxLayout *column(std::initializer_list<Item> items)
{
    auto *layout = new QVBoxLayout;
    for (const Item &item : items)
        item.addTo(layout);
    return layout;
}

}  // namespace kelvane::form
