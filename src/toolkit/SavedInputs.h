#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

namespace kelvane {

class SettingsFile;

// One input a tool keeps in its settings file, under its key. A box that is saved but not loaded back keeps what
// the window puts in it (a width the tool fixes itself).
struct SavedBox {
    QString key;
    QWidget *box;
    bool loaded = true;
};

// The save and load buttons of the tools that keep their inputs: the boxes go to or come from the file in the data
// folder, in the list's order, and the button shows the outcome for three seconds ("保存成功"/"保存失败！",
// "载入成功"/"没有保存的数据"/"载入失败！"). Nothing is changed when there is nothing to load.
void SaveInputs(const SettingsFile &file, const QList<SavedBox> &boxes, QAbstractButton *saveButton);
void LoadInputs(const SettingsFile &file, const QList<SavedBox> &boxes, QAbstractButton *loadButton);

}  // namespace kelvane
