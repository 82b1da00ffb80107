#pragma once

#include <QDialog>

namespace kelvane {

// Tells the user that a newer version is out; the program ends when it closes.
class NewVersionWindow final : public QDialog {
    Q_OBJECT

public:
    explicit NewVersionWindow(QWidget *parent = nullptr);
};

}  // namespace kelvane
