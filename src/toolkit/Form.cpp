#include "Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace kelvane::form {
namespace {

template <typename Widget> Widget *named(Widget *widget, const char *name)
{
    if (name)
        widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

}  // namespace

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
        auto *note = new QLabel(line);
        note->setWordWrap(true);
        layout->addWidget(note);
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
