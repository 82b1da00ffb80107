/*
 * A menu whose actions only emit ProgramMenu's signals; the owner connects them to sharing, help,
 * settings, the site, showing, hiding and exiting. The share submenu has one action for each
 * ShareService, each emitting shareRequested with its own service.
 */
#include "ProgramMenu.h"

#include "MainWindowLook.h"

namespace kelvane {

ProgramMenu::ProgramMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("软件菜单"));
    QMenu *share = addMenu(look::MenuIcon(Pictogram::Share), QStringLiteral("分享软件"));
    const std::pair<const char *, ShareService> services[] = {
        {"分享到QQ空间", ShareService::Qzone},
        {"分享到新浪微博", ShareService::SinaMicroblog},
        {"分享到腾讯微博", ShareService::TencentMicroblog},
        {"分享到好友和群", ShareService::QqFriends},
    };
    for (const auto &[text, service] : services) {
        // The init-capture copies service into the lambda, since a structured binding can't be
        // captured directly in older C++.
        share->addAction(look::MenuIcon(Pictogram::Share), QString::fromUtf8(text), this,
                         [this, service = service] { Q_EMIT shareRequested(service); });
    }
    addAction(look::MenuIcon(Pictogram::Help), QStringLiteral("软件帮助"), this, &ProgramMenu::helpRequested);
    QAction *settings =
        addAction(look::MenuIcon(Pictogram::Tools), QStringLiteral("软件设置"), this, &ProgramMenu::settingsRequested);
    // The object name lets this action be found by name, apart from the other actions.
    settings->setObjectName(QStringLiteral("软件设置菜单项"));
    addAction(look::MenuIcon(Pictogram::Globe), QStringLiteral("访问官网"), this, &ProgramMenu::siteRequested);
    addAction(look::MenuIcon(Pictogram::Show), QStringLiteral("显示软件"), this, &ProgramMenu::showRequested);
    addAction(look::MenuIcon(Pictogram::Hide), QStringLiteral("隐藏软件"), this, &ProgramMenu::hideRequested);
    addAction(look::MenuIcon(Pictogram::Exit), QStringLiteral("退出软件"), this, &ProgramMenu::exitRequested);
}

}  // namespace kelvane
