#pragma once

#include "OnlineAddresses.h"

#include <QMenu>

namespace kelvane {

// The program's menu, shared by the tray icon and the main window's menu button.
class ProgramMenu final : public QMenu {
    Q_OBJECT

public:
    explicit ProgramMenu(QWidget *parent);

Q_SIGNALS:
    void shareRequested(ShareService service);
    void helpRequested();
    void settingsRequested();
    void siteRequested();
    void showRequested();
    void hideRequested();
    void exitRequested();
};

}  // namespace kelvane
