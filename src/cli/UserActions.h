#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QWidget>

class QAbstractItemView;

// What the driver does to a control, the way a user would do it.
namespace kelvane {

class ColorPickerButton;
class FixedColorChooser;

// The control or action named name: an objectName inside the given windows (or, for actions, their text).
QObject *FindControl(const QList<QWidget *> &windows, const QString &name);

// Gives the control a value as a user would: pasted over the whole text of an edit or code box, chosen in a
// combo box (typed where it is editable), clicked into the wanted state for check and radio buttons ("1"/"0").
// False with an explanation when the control cannot take it.
bool SetAsUser(QObject *control, const QString &value, QString &error);

// False, saying why, for a control a user cannot reach: a hidden or disabled control or action.
bool CanReach(QObject *control, QString &error);

// Picks the colour "#RRGGBB" with the colour picker as a user would: a click on the picker, the colour chosen
// in the dialog it opens (which the chooser answers).
bool PickColorAsUser(ColorPickerButton *picker, FixedColorChooser &chooser, const QString &value, QString &error);

// The rows of a list, tree or table as the user reads them: cells joined by a tab, rows by a line feed, no
// header; a tree's rows depth first.
QString ReportRows(const QAbstractItemView *view);

// Clicks a button, label, picture, box or action as a user would.
bool ClickAsUser(QObject *control, QString &error);

// Moves the pointer over point (in window's own pixels, as its grab pictures them) as a user's mouse comes to
// rest there: the widget under the point (a browser box's page included) sees the pointer enter and move.
// False, saying why, for a point outside the window.
bool HoverAsUser(QWidget *window, const QPoint &point, QString &error);

// The state of a control: the keys that apply of text, checked, enabled, visible, currentIndex.
QJsonObject DumpControl(QObject *control);

// The text a control shows the user: a window's caption, a progress bar's count, an input's or label's text.
QString ShownText(QObject *control);

}  // namespace kelvane
