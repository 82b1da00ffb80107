/*
 * Carries out steps on controls much as a user's input would reach them. FindControl resolves a
 * name across the open windows, and CanReach decides whether a user could get to the control.
 * SetAsUser, ClickAsUser, HoverAsUser and PickColorAsUser then act through focus, clicks,
 * synthetic mouse events and edits, using plain setters only for date and spin boxes. DumpControl,
 * ReportRows and ShownText read the state back as text for the report. Every failure returns false
 * and leaves its reason in the error out parameter.
 */
#include "UserActions.h"

#include "platform/doubles/RecordingServices.h"
#include "toolkit/ColorPickerButton.h"
#include "toolkit/Inputs.h"
#include "toolkit/ToolWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>

namespace kelvane {
namespace {

void pasteOver(QLineEdit *edit, const QString &value)
{
    // Focus comes first, with a mouse reason, so focus handlers run as for a click. selectAll
    // followed by insert replaces the whole text, like pasting over a selection.
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    edit->insert(value);
}

template <typename Box> void pasteOverDocument(Box *box, const QString &value)
{
    box->setFocus(Qt::MouseFocusReason);
    QTextCursor cursor = box->textCursor();
    // The edit block makes the replacement one undo step, and selecting the whole document covers
    // all the old text.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(value);
    cursor.endEditBlock();
    // The cursor is written back so the box's own cursor ends after the inserted text.
    box->setTextCursor(cursor);
}

void mouseClick(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    // The press and release are both at the widget's centre, in local coordinates. The release
    // reports no buttons held, as after a real release, and both events are delivered
    // synchronously.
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
        // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice,
        // so it is emitted here for handlers that wait on it.
        Q_EMIT combo->activated(index);
        return true;
    }
    if (!combo->isEditable()) {
        error = QStringLiteral("%1 has no item \"%2\"").arg(combo->objectName(), value);
        return false;
    }
    // An editable combo without the item gets the text typed into its edit box instead.
    pasteOver(combo->lineEdit(), value);
    return true;
}

// Every row of the model in the order the user reads them: a tree's children follow their parent.
void collectRows(const QAbstractItemModel *model, const QModelIndex &parent, QList<QModelIndex> &rows)
{
    // Walks depth first: each parent comes before its children, and only column 0 indexes are
    // collected or descended into.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex first = model->index(row, 0, parent);
        rows.append(first);
        if (model->hasChildren(first))
            collectRows(model, first, rows);
    }
}

QStringList cellsOf(const QAbstractItemModel *model, const QModelIndex &first)
{
    QStringList cells;
    // Counts the columns under the row's own parent, so tree rows with a different column count
    // read correctly.
    for (int column = 0; column < model->columnCount(first.parent()); ++column)
        cells.append(model->index(first.row(), column, first.parent()).data(Qt::DisplayRole).toString());
    return cells;
}

// A click on the first row with a cell of exactly that text, where the user would click it.
bool chooseRow(QAbstractItemView *view, const QString &value, QString &error)
{
    const QAbstractItemModel *model = view->model();
    QList<QModelIndex> rows;
    if (model)
        collectRows(model, {}, rows);
    QModelIndex target;
    for (const QModelIndex &first : rows) {
        const QStringList cells = cellsOf(model, first);
        // The whole text of any cell must match. The first matching row in reading order wins, and
        // the click goes to the cell that matched.
        const qsizetype column = cells.indexOf(value);
        if (column >= 0) {
            target = model->index(first.row(), int(column), first.parent());
            break;
        }
    }
    if (!target.isValid()) {
        error = QStringLiteral("%1 has no entry \"%2\"").arg(view->objectName(), value);
        return false;
    }
    // Scrolling first keeps visualRect inside the viewport. Item views take their mouse input on
    // the viewport, not on the view itself.
    view->scrollTo(target);
    const QPointF centre = QRectF(view->visualRect(target)).center();
    const QPointF global = view->viewport()->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QApplication::sendEvent(view->viewport(), &release);
    return true;
}

// Shown, or on a page of a tab or stack that is merely not open: one click on the tab (or the list that picks
// the page) brings it up, so a user can reach it.
bool reachableByEye(const QWidget *widget)
{
    for (const QWidget *part = widget; part; part = part->parentWidget()) {
        if (part->isWindow())
            return part->isVisible();
        // QTabWidget keeps its pages in a QStackedWidget, so a hidden page there does not count as
        // unreachable, while any other hidden ancestor does. At the top, the window's own
        // visibility decides.
        if (part->isHidden() && !qobject_cast<const QStackedWidget *>(part->parentWidget()))
            return false;
    }
    return true;
}

// A click on the tab whose title is value (its "&" mnemonic marks left out).
bool chooseTab(QTabWidget *tabs, const QString &value, QString &error)
{
    for (int i = 0; i < tabs->count(); ++i) {
        QString title = tabs->tabText(i);
        // A title of "&Save" matches "Save". Every "&" is removed, including those of a "&&".
        title.remove(QLatin1Char('&'));
        if (title != value)
            continue;
        // The tab must be enabled and shown, and so must the bar a user would click it on.
        if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i) || !tabs->tabBar()->isVisible()) {
            error = QStringLiteral("%1: the tab %2 cannot be clicked").arg(tabs->objectName(), value);
            return false;
        }
        // The index goes through the tab bar, as a click there would, and the tab widget follows
        // the bar.
        tabs->tabBar()->setCurrentIndex(i);
        return true;
    }
    error = QStringLiteral("%1 has no tab %2").arg(tabs->objectName(), value);
    return false;
}

}  // namespace

QObject *FindControl(const QList<QWidget *> &windows, const QString &name)
{
    // Windows are tried in order. For each one: the window itself, then any widget under it with
    // that object name, then any action. findChild searches all descendants.
    for (QWidget *window : windows) {
        if (window->objectName() == name)
            return window;
        if (auto *widget = window->findChild<QWidget *>(name))
            return widget;
        if (auto *action = window->findChild<QAction *>(name))
            return action;
    }
    // Only when no object name matches anywhere are action texts compared. The text must be exact,
    // including any "&".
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
    } else if (auto *view = qobject_cast<QAbstractItemView *>(control)) {
        return chooseRow(view, value, error);
    } else if (auto *tabs = qobject_cast<QTabWidget *>(control)) {
        return chooseTab(tabs, value, error);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control); button && button->isCheckable()) {
        if (value != QLatin1String("1") && value != QLatin1String("0")) {
            error = QStringLiteral("%1 takes 1 or 0").arg(button->objectName());
            return false;
        }
        // The click happens only when the state differs, so setting 1 on a checked box changes
        // nothing. click() emits the same signals as a user's toggle.
        if (button->isChecked() != (value == QLatin1String("1")))
            button->click();
    } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(control)) {
        // The value must be written in the box's own display format, exactly as the box shows
        // dates.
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
        // QSpinBox clamps a number outside its range to the nearest bound.
        spin->setValue(number);
    } else {
        error = QStringLiteral("%1 takes no value").arg(control->objectName());
        return false;
    }
    return true;
}

bool CanReach(QObject *control, QString &error)
{
    // Both start true, so an object that is neither an action nor a widget counts as reachable.
    bool visible = true;
    bool enabled = true;
    if (auto *action = qobject_cast<QAction *>(control)) {
        visible = action->isVisible();
        enabled = action->isEnabled();
    } else if (auto *widget = qobject_cast<QWidget *>(control)) {
        visible = reachableByEye(widget);
        enabled = widget->isEnabled();
    }
    // A control that is hidden and disabled is reported as hidden.
    if (!visible)
        error = QStringLiteral("%1 is hidden: a user cannot reach it").arg(control->objectName());
    else if (!enabled)
        error = QStringLiteral("%1 is disabled: a user cannot reach it").arg(control->objectName());
    return visible && enabled;
}

bool PickColorAsUser(ColorPickerButton *picker, FixedColorChooser &chooser, const QString &value, QString &error)
{
    // Only "#" plus six hex digits is accepted. Shorter forms and colour names, which QColor would
    // take, are refused.
    static const QRegularExpression sixDigits(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!sixDigits.match(value).hasMatch()) {
        error = QStringLiteral("%1 takes a colour #RRGGBB").arg(picker->objectName());
        return false;
    }
    // The answer is set just before the click, so the chooser is consulted during the click with
    // this colour.
    chooser.setAnswer(QColor(value));
    picker->setFocus(Qt::MouseFocusReason);
    picker->click();
    // A later click without --set is a user who cancels the dialog.
    chooser.setAnswer(std::nullopt);
    return true;
}

QString ReportRows(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return {};
    QList<QModelIndex> rows;
    collectRows(model, {}, rows);
    QStringList lines;
    // One line per row in reading order, with cells separated by tabs. An empty model gives an
    // empty text.
    for (const QModelIndex &first : rows)
        lines.append(cellsOf(model, first).join(QLatin1Char('\t')));
    return lines.join(QLatin1Char('\n'));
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
    // A disabled control is not an error: the step succeeds and nothing happens.
    if (!widget->isEnabled())
        return true;  // a disabled control ignores the click, as it would for a user
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // Focus moves only when the button's policy accepts clicks, as a real press would.
        if (button->focusPolicy() & Qt::ClickFocus)
            button->setFocus(Qt::MouseFocusReason);
        button->click();
        return true;
    }
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        box->setFocus(Qt::MouseFocusReason);
        // A plain text box handles the mouse on its viewport, so the click goes there.
        mouseClick(box->viewport());
        return true;
    }
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    mouseClick(widget);
    return true;
}

bool HoverAsUser(QWidget *window, const QPoint &point, QString &error)
{
    // The point is in the window's pixels. For example, 300,10 on a 200x100 window W gives "300,10
    // is outside W (200x100)".
    if (!window->rect().contains(point)) {
        error = QStringLiteral("%1,%2 is outside %3 (%4x%5)")
                    .arg(point.x())
                    .arg(point.y())
                    .arg(window->objectName())
                    .arg(window->width())
                    .arg(window->height());
        return false;
    }
    // The deepest child under the point receives the events, or the window itself when none is
    // there.
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, point);
    QEnterEvent enter(QPointF(local), QPointF(point), window->mapToGlobal(QPointF(point)));
    QApplication::sendEvent(target, &enter);
    // A pointer arrives in a few moves and comes to rest on the point.
    for (const QPoint offset : {QPoint(2, 2), QPoint(1, 1), QPoint(0, 0)}) {
        // Three moves from two pixels up and left onto the point, clamped at 0. A local point
        // (5,7) gives (3,5), (4,6), (5,7), and (1,0) gives (0,0), (0,0), (1,0).
        const QPoint at(std::max(0, local.x() - offset.x()), std::max(0, local.y() - offset.y()));
        const QPoint inWindow = target->mapTo(window, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(inWindow), window->mapToGlobal(QPointF(inWindow)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    return true;
}

QJsonObject DumpControl(QObject *control)
{
    QJsonObject state;
    // An action reports its text, its checked state only when checkable, and whether it is enabled
    // and visible.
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
    // The first kind that matches supplies "text". The kelvanePageHtml property is consulted only
    // for widgets of none of the listed kinds.
    if (auto *picker = qobject_cast<ColorPickerButton *>(widget))
        state[QStringLiteral("text")] = picker->colorText();
    else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        state[QStringLiteral("text")] = ReportRows(view);
    else if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
             qobject_cast<QTextEdit *>(widget) || qobject_cast<QComboBox *>(widget) ||
             qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget))
        state[QStringLiteral("text")] = InputText(widget);
    else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(widget))
        state[QStringLiteral("text")] = dateTime->text();
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        state[QStringLiteral("text")] = spin->text();
    else if (auto *bar = qobject_cast<QProgressBar *>(widget))
        state[QStringLiteral("text")] = bar->text();
    else if (const QVariant page = widget->property("kelvanePageHtml"); page.isValid())
        state[QStringLiteral("text")] = page.toString();  // a browser box: its loaded document
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
        state[QStringLiteral("checked")] = button->isChecked();
    state[QStringLiteral("enabled")] = widget->isEnabled();
    state[QStringLiteral("visible")] = widget->isVisible();
    if (auto *tool = qobject_cast<ToolWindow *>(widget)) {
        // The window's busy state as its user sees it.
        state[QStringLiteral("busy")] = tool->isBusy();
        const Qt::CursorShape shape = tool->cursor().shape();
        // Counts only a cursor the window set on itself (WA_SetCursor) and only in the busy or
        // wait shapes. A cursor inherited from elsewhere does not count.
        state[QStringLiteral("waitCursor")] =
            tool->testAttribute(Qt::WA_SetCursor) && (shape == Qt::BusyCursor || shape == Qt::WaitCursor);
    }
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
    // A window reports its caption. A non-widget, such as an action, reports an empty text.
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto *bar = qobject_cast<QProgressBar *>(widget))
        return bar->text();
    return InputText(widget);
}

}  // namespace kelvane
