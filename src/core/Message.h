#pragma once

#include <QString>

namespace kelvane {

enum class MessageIcon { None, Information, Exclamation, Question, Error };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A message box as the user sees it: text, title, icon and buttons.
struct Message {
    QString text;
    QString title;  // empty: the box shows the default title "信息："
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    QString shownTitle() const { return title.isEmpty() ? QStringLiteral("信息：") : title; }
};

}  // namespace kelvane
