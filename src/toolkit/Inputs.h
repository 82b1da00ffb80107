#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace kelvane {

// The text an input shows: edit boxes, code boxes, combo boxes, buttons and labels.
QString InputText(const QWidget *input);

// Empties an edit box, code box or editable combo box.
void ClearInput(QWidget *input);

// The clear buttons' rule: every listed input emptied, the focus on the first.
void ClearInputs(std::initializer_list<QWidget *> inputs);

}  // namespace kelvane
