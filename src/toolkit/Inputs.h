#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace kelvane {

// The text an input shows: edit boxes, code boxes, combo boxes, buttons and labels.
QString InputText(const QWidget *input);

// Gives an edit box, code box or editable combo box the text, as a program (not a user) sets it: its
// text-changed handlers run once, on the whole text.
void SetInputText(QWidget *input, const QString &text);

// The address in a link box as sellers paste it: the first http(s) address in the box (a phone's share text
// "【天猫】宝贝标题 https://… 点击链接…" gives its address; see FirstWebAddress), or, when the box holds none, its
// text without the blanks a paste often brings around it (a fetch of " https://…" fails).
QString LinkText(const QWidget *input);

// Empties an edit box, code box or editable combo box, as one step of its undo history (Ctrl+Z brings the text
// back).
void ClearInput(QWidget *input);

// Opens every tab page (or stacked page) that holds the input, so that it can be seen and focused.
void RevealControl(QWidget *input);

// The clear buttons' rule: every listed input emptied, the focus on the first.
void ClearInputs(std::initializer_list<QWidget *> inputs);
void ClearInputs(const QList<QWidget *> &inputs);

}  // namespace kelvane
