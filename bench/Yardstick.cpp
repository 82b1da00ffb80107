// The yardstick of the start-up benchmark: the least a Qt Widgets tool does. A window with a line edit and a
// button is shown, the clipboard is set, and the program ends once the window has painted.
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class Window final : public QWidget {
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(new QLineEdit(QStringLiteral("https://img.example/bg.jpg")));
    layout->addWidget(new QPushButton(QStringLiteral("生成代码")));
    window.show();
    QApplication::clipboard()->setText(QStringLiteral("<div>code</div>"));
    return QApplication::exec();
}
