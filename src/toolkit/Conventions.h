#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The input conveniences the tool windows share.
namespace kelvane {

// The box selects its whole text when it gets the focus or the left button is released in it, so a click
// followed by typing or pasting replaces the old text. Works on edit boxes and code boxes.
void SelectOnClick(QWidget *box);

// A transparent hint label over the top-left of an empty code box. A click on it hides it and, when the box
// is empty, focuses the box; leaving the box empty, or the box being emptied while it has no focus (a clear
// button), shows it again. clickIntoBoxHides: a click into the box hides it as well. Text arriving in the box
// hides it too, so it never covers code.
QLabel *AttachHintLabel(QPlainTextEdit *box, const char *name, const QString &text, bool clickIntoBoxHides = false);

// A double-click into the code box empties it (and focuses it, unless focusAfter is false); Ctrl+Z brings the
// text back.
// afterClear runs once the box is empty (a window may put its captions back then).
void DoubleClickClears(QPlainTextEdit *box, bool focusAfter = true, std::function<void()> afterClear = {});

// Choosing "自定义" turns the combo box editable, empties it and focuses it; choosing a listed value turns it
// back into a list.
void MakeCustomOptionCombo(QComboBox *combo);

// The button shows text for a while (3 seconds unless told), then its own caption again.
void ShowCaptionFor(QAbstractButton *button, const QString &text, int milliseconds = 3000);
// Ends what ShowCaptionFor shows at once: the button's own caption again (nothing happens when none is shown).
void RestoreCaption(QAbstractButton *button);

// Opens an address from the settings in the default browser; an address nobody has set is explained to the
// user instead of opening nothing.
void OpenAddress(const QString &address);

}  // namespace kelvane
