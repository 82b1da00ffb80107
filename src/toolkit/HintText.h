#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace kelvane {

// A grey hint shown as a box's own text while the box is empty and not being edited: it goes when the box
// takes the focus or text arrives, and comes back when the box is left empty. The hint is not content.
class HintText final : public QObject {
    Q_OBJECT

public:
    // Attaches to an edit box or code box (as its child) and shows the hint at once.
    HintText(QWidget *box, QString hint);

    bool isShowing() const { return m_showing; }
    void show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hide();
    void textChanged();
    void setTextColour(const QColor &colour);

    QWidget *m_box;
    QString m_hint;
    bool m_showing = false;
    bool m_writing = false;
};

}  // namespace kelvane
