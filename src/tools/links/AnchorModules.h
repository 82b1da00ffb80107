#pragma once

#include <QList>
#include <QString>

// The decoration modules of a shop page, whose ids serve as in-page anchors.
namespace kelvane::anchor_modules {

struct Module {
    QString id;  // "shop" and digits
    QString title;
};

// Every module of the page, in page order: its marker, then its id, then its data-title (letter case ignored).
QList<Module> ModulesInPage(const QString &page);

}  // namespace kelvane::anchor_modules
