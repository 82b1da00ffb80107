/*
 * Shows a Message as an application-modal QMessageBox over the active window and turns the pressed
 * button back into a MessageAnswer. Icons and button sets map one to one, with no icon and a lone
 * OK button as the fallbacks.
 */
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace kelvane {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    // None, and any value outside the listed ones, shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::Ok:
        break;
    }
    // Ok, and any other value, gives a single OK button.
    return QMessageBox::Ok;
}

}  // namespace

MessageAnswer QtMessages::show(const Message &message)
{
    QMessageBox box(boxIcon(message.icon), message.shownTitle(), message.text, boxButtons(message.buttons),
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // exec gives the StandardButton that ended the box; Ok and every other result go on to the
    // check below.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        break;
    }
    // Closing an OK/Cancel box by its frame means Cancel; a lone OK box can only answer OK.
    return message.buttons == MessageButtons::OkCancel && box.clickedButton() == nullptr ? MessageAnswer::Cancel
                                                                                         : MessageAnswer::Ok;
}

}  // namespace kelvane
