#include "UserActions.h"

#include "toolkit/Inputs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace kelvane {
namespace {

void pasteOver(QLineEdit *edit, const QString &value)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    edit->insert(value);
}

template <typename Box> void pasteOverDocument(Box *box, const QString &value)
{
    box->setFocus(Qt::MouseFocusReason);
    QTextCursor cursor = box->textCursor();
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(value);
    cursor.endEditBlock();
    box->setTextCursor(cursor);
}

void mouseClick(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

bool chooseInCombo(QComboBox *combo, const QString &value, QString &error)
{
    const int index = combo->findText(value, Qt::MatchExactly);
    if (index >= 0) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        return true;
    }
    if (!combo->isEditable()) {
        error = QStringLiteral("%1 has no item \"%2\"").arg(combo->objectName(), value);
        return false;
    }
    pasteOver(combo->lineEdit(), value);
    return true;
}

// A click on the entry with that text, where the user would click it.
bool chooseInList(QListWidget *list, const QString &value, QString &error)
{
    const QList<QListWidgetItem *> items = list->findItems(value, Qt::MatchExactly);
    if (items.isEmpty()) {
        error = QStringLiteral("%1 has no entry \"%2\"").arg(list->objectName(), value);
        return false;
    }
    list->scrollToItem(items.first());
    const QPointF centre = QRectF(list->visualItemRect(items.first())).center();
    const QPointF global = list->viewport()->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &release);
    return true;
}

}  // namespace

QObject *FindControl(const QList<QWidget *> &windows, const QString &name)
{
    for (QWidget *window : windows) {
        if (window->objectName() == name)
            return window;
        if (auto *widget = window->findChild<QWidget *>(name))
            return widget;
        if (auto *action = window->findChild<QAction *>(name))
            return action;
    }
    for (QWidget *window : windows) {
        const auto actions = window->findChildren<QAction *>();
        for (QAction *action : actions) {
            if (action->text() == name)
                return action;
        }
    }
    return nullptr;
}

bool SetAsUser(QObject *control, const QString &value, QString &error)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        pasteOver(edit, value);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
        pasteOverDocument(box, value);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        pasteOverDocument(rich, value);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        return chooseInCombo(combo, value, error);
    } else if (auto *list = qobject_cast<QListWidget *>(control)) {
        return chooseInList(list, value, error);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable()) {
        if (value != QLatin1String("1") && value != QLatin1String("0")) {
            error = QStringLiteral("%1 takes 1 or 0").arg(button->objectName());
            return false;
        }
        if (button->isChecked() != (value == QLatin1String("1")))
            button->click();
    } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(control)) {
        const QDateTime parsed = QDateTime::fromString(value, dateTime->displayFormat());
        if (!parsed.isValid()) {
            error =
                QStringLiteral("%1 takes a date in the form %2").arg(dateTime->objectName(), dateTime->displayFormat());
            return false;
        }
        dateTime->setDateTime(parsed);
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok) {
            error = QStringLiteral("%1 takes a whole number").arg(spin->objectName());
            return false;
        }
        spin->setValue(number);
    } else {
        error = QStringLiteral("%1 takes no value").arg(control->objectName());
        return false;
    }
    return true;
}

bool ClickAsUser(QObject *control, QString &error)
{
    if (auto *action = qobject_cast<QAction *>(control)) {
        action->trigger();
        return true;
    }
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget) {
        error = QStringLiteral("%1 cannot be clicked").arg(control->objectName());
        return false;
    }
    if (!widget->isEnabled())
        return true;  // a disabled control ignores the click, as it would for a user
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->focusPolicy() & Qt::ClickFocus)
            button->setFocus(Qt::MouseFocusReason);
        button->click();
        return true;
    }
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        box->setFocus(Qt::MouseFocusReason);
        mouseClick(box->viewport());
        return true;
    }
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    mouseClick(widget);
    return true;
}

QJsonObject DumpControl(QObject *control)
{
    QJsonObject state;
    if (auto *action = qobject_cast<QAction *>(control)) {
        state[QStringLiteral("text")] = action->text();
        if (action->isCheckable())
            state[QStringLiteral("checked")] = action->isChecked();
        state[QStringLiteral("enabled")] = action->isEnabled();
        state[QStringLiteral("visible")] = action->isVisible();
        return state;
    }
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget)
        return state;
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
        qobject_cast<QTextEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
        qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget))
        state[QStringLiteral("text")] = InputText(widget);
    else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(widget))
        state[QStringLiteral("text")] = dateTime->text();
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        state[QStringLiteral("text")] = spin->text();
    else if (auto *bar = qobject_cast<QProgressBar *>(widget))
        state[QStringLiteral("text")] = bar->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
        state[QStringLiteral("checked")] = button->isChecked();
    state[QStringLiteral("enabled")] = widget->isEnabled();
    state[QStringLiteral("visible")] = widget->isVisible();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        state[QStringLiteral("currentIndex")] = combo->currentIndex();
    else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        state[QStringLiteral("currentIndex")] = tabs->currentIndex();
    else if (auto *stack = qobject_cast<QStackedWidget *>(widget))
        state[QStringLiteral("currentIndex")] = stack->currentIndex();
    else if (auto *list = qobject_cast<QListWidget *>(widget))
        state[QStringLiteral("currentIndex")] = list->currentRow();
    return state;
}

QString ShownText(QObject *control)
{
    auto *widget = qobject_cast<QWidget *>(control);
    if (!widget)
        return {};
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto *bar = qobject_cast<QProgressBar *>(widget))
        return bar->text();
    return InputText(widget);
}

}  // namespace kelvane
