#pragma once

#include <QBoxLayout>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// How tool windows build their forms in code: controls named by their given names, laid out in rows and
// columns so that fonts and scaling never clip a text.
namespace kelvane::form {

QLineEdit *edit(const char *name, const QString &text = {});
// A multi-line box for code, in a fixed-pitch font, never wrapping away the shape of the code.
QPlainTextEdit *codeBox(const char *name, const QString &text = {});
QPushButton *button(const char *name, const QString &caption);
QLabel *label(const QString &text, const char *name = nullptr);
QComboBox *combo(const char *name, const QStringList &items);
QCheckBox *check(const char *name, const QString &text);
QRadioButton *radio(const char *name, const QString &text);

// The width at which the one-line box shows text whole (frame, margins, cursor and the font's overhangs included).
int WholeTextWidth(const QLineEdit *box, const QString &text);

// Values up to this many characters (sizes, colours, dates and times) are shown whole by their boxes; longer ones
// (addresses, folders, sample titles) show their beginning.
inline constexpr int ShortValueLength = 12;

// Every one-line box of the window as it opens: a short value whole (the box is made wide enough for it), a long
// one from its beginning rather than its end.
void ShowValuesWhole(QWidget *window);

// A group box of note lines, such as "使用必读".
QGroupBox *notes(const QString &title, const QStringList &lines);
QGroupBox *group(const QString &title, QLayout *content);

// One element of a row or column: a control, a nested layout, or stretch.
class Item {
public:
    Item(QWidget *widget)  // NOLINT(google-explicit-constructor)
        : m_widget(widget)
    {
    }
    Item(QLayout *layout)  // NOLINT(google-explicit-constructor)
        : m_layout(layout)
    {
    }
    static Item stretch() { return Item(); }

    void addTo(QBoxLayout *layout) const;

private:
    Item() = default;
    QWidget *m_widget = nullptr;
    QLayout *m_layout = nullptr;
};

QHBoxLayout *row(std::initializer_list<Item> items);
QVBoxLayout *column(std::initializer_list<Item> items);

}  // namespace kelvane::form
