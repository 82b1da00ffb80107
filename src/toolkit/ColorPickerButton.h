#pragma once

#include <QPointer>
#include <QPushButton>

class QLineEdit;

namespace kelvane {

// A colour picker: a button that opens the colour dialog (the ColorChooser service) and writes the chosen
// colour as "#" + upper-case RRGGBB into the line edit it is linked to. The button shows the colour the edit
// holds, whether chosen here or typed. The driver recognises pickers by this class.
class ColorPickerButton final : public QPushButton {
    Q_OBJECT

public:
    ColorPickerButton(const char *name, const QString &caption, QLineEdit *linked, QWidget *parent = nullptr);

    // The linked edit's colour as "#RRGGBB"; empty when the edit holds no colour.
    QString colorText() const;

    // "#RRGGBB" for a valid colour, upper-case, as the pickers write it.
    static QString formatColor(const QColor &color);

private:
    void choose();
    void showColor();

    QPointer<QLineEdit> m_linked;
};

}  // namespace kelvane
