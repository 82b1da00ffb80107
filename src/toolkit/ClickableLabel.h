#pragma once

#include <QLabel>

namespace kelvane {

// A label (or picture) that acts on a left click, like the clickable texts and pictures of the tool windows.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &text = {}, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A clickable text that looks like a hyperlink (blue, underlined), such as "查看预览效果".
ClickableLabel *LinkLabel(const QString &text, const char *name = nullptr);

}  // namespace kelvane
