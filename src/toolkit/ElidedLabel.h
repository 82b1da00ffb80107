#pragma once

#include <QLabel>

namespace kelvane {

// A one-line label for text the window reads from a page or a server (a design name, a module title, an id):
// such a text can be any length, so the label takes the room its layout gives it, never more, and shows the end
// of a text that does not fit as "…" with the whole text in its tooltip. text() is always the whole text, as
// shown to the driver and to accessibility. Plain text only: a page's words are never markup.
class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const char *name = nullptr, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // True while the label shows less than its whole text.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QString shownText() const;
};

}  // namespace kelvane
