#include "Inputs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kelvane {

QString InputText(const QWidget *input)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(input))
        return edit->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(input))
        return box->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(input))
        return rich->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(input))
        return combo->currentText();
    if (auto *button = qobject_cast<const QAbstractButton *>(input))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(input))
        return label->text();
    return {};
}

void ClearInput(QWidget *input)
{
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        edit->clear();
    else if (auto *box = qobject_cast<QPlainTextEdit *>(input))
        box->clear();
    else if (auto *rich = qobject_cast<QTextEdit *>(input))
        rich->clear();
    else if (auto *combo = qobject_cast<QComboBox *>(input); combo && combo->isEditable())
        combo->clearEditText();
}

void ClearInputs(std::initializer_list<QWidget *> inputs)
{
    for (QWidget *input : inputs)
        ClearInput(input);
    if (inputs.size() > 0)
        (*inputs.begin())->setFocus(Qt::OtherFocusReason);
}

}  // namespace kelvane
