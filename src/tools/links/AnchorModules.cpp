/*
 * Scans a page with one lazy pattern compiled once; each match gives the shop-prefixed id in group
 * 1 and the title in group 2.
 */
#include "AnchorModules.h"

#include "core/RegexMatcher.h"

namespace kelvane::anchor_modules {

QList<Module> ModulesInPage(const QString &page)
{
    static const RegexMatcher modules(QStringLiteral("J_TModule.+?id=\"(shop\\d+)\".+?data-title=\"(.+?)\""));
    QList<Module> found;
    for (const RegexMatch &match : modules.allMatches(page))
        found.append({match.group(1), match.group(2)});
    return found;
}

}  // namespace kelvane::anchor_modules
