#pragma once

#include <QWidget>

namespace kelvane {

// The launcher: opens the tool windows.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The one main window, or nullptr when none exists.
    static MainWindow *instance();

    // Visible, restored and centred on the screen without being activated.
    void showCentred();

private:
    void openTool(const QString &name);
};

}  // namespace kelvane
