#include "MainWindow.h"

#include "platform/Services.h"
#include "tools/ToolRegistry.h"
#include "toolkit/ToolWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

namespace kelvane {
namespace {

MainWindow *theMainWindow = nullptr;

}  // namespace

MainWindow::MainWindow()
{
    theMainWindow = this;
    setWindowTitle(QStringLiteral("Kelvane装修助手"));
    setFixedSize(737, 440);

    auto *grid = new QGridLayout(this);
    int index = 0;
    for (const ToolEntry &tool : AllTools()) {
        auto *button = new QPushButton(QString::fromLatin1(tool.name));
        connect(button, &QPushButton::clicked, this, [this, name = QString::fromLatin1(tool.name)] { openTool(name); });
        grid->addWidget(button, index / 5, index % 5);
        ++index;
    }
}

MainWindow::~MainWindow()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

MainWindow *MainWindow::instance() { return theMainWindow; }

void MainWindow::showCentred()
{
    setVisible(true);
    if (isMinimized() || isMaximized())
        showNormal();
    const QSize screen = Services::system().screenSize();
    const QPoint centred((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    if (pos() != centred)
        move(centred);
}

void MainWindow::openTool(const QString &name)
{
    // A second click raises the open window rather than opening a twin of it.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->metaObject()->className() == QStringLiteral("kelvane::") + name && window->isVisible()) {
            window->raise();
            window->activateWindow();
            return;
        }
    }
    if (ToolWindow *tool = CreateTool(name))
        tool->show();
}

}  // namespace kelvane
