#pragma once

#include "core/SettingsTable.h"
#include "toolkit/ToolWindow.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvane {

class BackgroundRun;

// "软件设置": every setting of the table, under its heading, with its meaning as the label and its default as
// the grey hint. Addresses are checked as they are typed; saving writes the settings file the program read and
// the program uses the new values at once.
class SettingsWindow final : public ToolWindow {
    Q_OBJECT

public:
    SettingsWindow();

Q_SIGNALS:
    // The settings were written and loaded: what reads them once (the main window's online pages) reads again.
    void saved();

private:
    struct Field {
        const SettingDefinition *setting;
        QLineEdit *edit;
        QLabel *problem;
    };

    QWidget *groupPage(const QList<const SettingDefinition *> &settings);
    void check(const Field &field);
    void save();
    void testTemplateServer();

    QHash<QString, Field> m_fields;  // by key
    QPushButton *m_save;
    QLabel *m_serverResult;
    BackgroundRun *m_serverTest;
};

}  // namespace kelvane
