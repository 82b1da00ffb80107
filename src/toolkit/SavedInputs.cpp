/*
 * Tool inputs go to and from the settings file: SaveInputs collects each box's text into a
 * key-to-text table and hands it to the file in the data folder. LoadInputs reads the table back
 * into the boxes. Both show the outcome on their button.
 */
#include "SavedInputs.h"

#include "Conventions.h"
#include "Inputs.h"
#include "core/SettingsFile.h"
#include "platform/Folders.h"
#include "platform/Services.h"

#include <QHash>

namespace kelvane {

void SaveInputs(const SettingsFile &file, const QList<SavedBox> &boxes, QAbstractButton *saveButton)
{
    QHash<QString, QString> values;
    // When two boxes share a key, the later one in the list wins, because insert replaces the
    // earlier text.
    for (const SavedBox &saved : boxes)
        values.insert(saved.key, InputText(saved.box));
    // Any outcome other than Done counts as a failed save.
    const bool done = file.save(Services::folders().data(), values) == SettingsFile::Outcome::Done;
    ShowCaptionFor(saveButton, done ? QStringLiteral("保存成功") : QStringLiteral("保存失败！"));
}

void LoadInputs(const SettingsFile &file, const QList<SavedBox> &boxes, QAbstractButton *loadButton)
{
    QHash<QString, QString> values;
    switch (file.load(Services::folders().data(), values)) {
    case SettingsFile::Outcome::Done:
        // In the list's order: a tool's guards and dependent boxes see each loaded text as a typed change.
        for (const SavedBox &saved : boxes) {
            // A key missing from the file gives an empty text, which is written into the box as it
            // is.
            if (saved.loaded)
                SetInputText(saved.box, values.value(saved.key));
        }
        ShowCaptionFor(loadButton, QStringLiteral("载入成功"));
        break;
    case SettingsFile::Outcome::NoSavedData:
        ShowCaptionFor(loadButton, QStringLiteral("没有保存的数据"));
        break;
    case SettingsFile::Outcome::Failed:
        ShowCaptionFor(loadButton, QStringLiteral("载入失败！"));
        break;
    }
}

}  // namespace kelvane
