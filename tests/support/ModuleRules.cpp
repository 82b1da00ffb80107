/*
 * Checks code meant for the marketplace's custom-content module and lists each rule it breaks.
 * ModuleRuleViolations finds forbidden elements, id attributes and reserved classes with regular
 * expressions, then adds the first structural fault that rootProblem finds.
 */
#include "ModuleRules.h"

#include <QRegularExpression>

namespace kelvane::testing {
namespace {

// Elements that never have a closing tag.
bool isVoid(const QString &name)
{
    // Compared in lower case, so "<BR>" counts as void too.
    static const QStringList voids{"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                   "input", "link", "meta", "param", "source", "track", "wbr"};
    return voids.contains(name.toLower());
}

// One root element: outside it only blanks, and it closes exactly at the end.
QString rootProblem(const QString &code)
{
    // A match is a comment or a tag: group 1 holds a closing slash, group 2 the name, group 3 the
    // attributes, whose quoted values may contain '>'.
    static const QRegularExpression tag(
        QStringLiteral("<!--.*?-->|<(/?)([A-Za-z][\\w:-]*)((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>"),
        QRegularExpression::DotMatchesEverythingOption);
    int depth = 0;
    int roots = 0;
    qsizetype position = 0;
    QStringList open;
    for (auto match = tag.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        // Only text between tags at depth 0 is checked; a comment there is passed over like
        // blanks.
        if (depth == 0 && !code.mid(position, found.capturedStart() - position).trimmed().isEmpty())
            return QStringLiteral("text outside the root element");
        position = found.capturedEnd();
        if (found.captured(2).isEmpty())
            continue;  // a comment
        const QString name = found.captured(2).toLower();
        const bool closing = !found.captured(1).isEmpty();
        // A void element or a tag ending in "/>" opens no level, so "<img src=x>" alone is one
        // root.
        const bool selfClosing = found.captured(3).trimmed().endsWith(QLatin1Char('/')) || isVoid(name);
        if (closing) {
            // A closing tag must match the latest open name: "<div><p></div>" fails at "</div>",
            // and "</br>" always fails because void elements never open.
            if (open.isEmpty() || open.last() != name)
                return QStringLiteral("</%1> closes nothing open").arg(name);
            open.removeLast();
            --depth;
            continue;
        }
        // Each start tag at depth 0 is a root, whether or not it opens a level: "<div></div><br>"
        // gives 2 roots.
        if (depth == 0)
            ++roots;
        if (!selfClosing) {
            open.append(name);
            ++depth;
        }
    }
    if (!code.mid(position).trimmed().isEmpty())
        return QStringLiteral("text after the root element");
    if (!open.isEmpty())
        return QStringLiteral("<%1> is never closed").arg(open.last());
    // Empty code, or code of comments only, reports "0 root elements".
    if (roots != 1)
        return QStringLiteral("%1 root elements").arg(roots);
    return {};
}

}  // namespace

QStringList ModuleRuleViolations(const QString &code)
{
    QStringList problems;
    // Only opening tags match, and "\b" keeps names such as "<styles" out.
    static const QRegularExpression forbiddenElement(QStringLiteral("<\\s*(script|style|link)\\b"),
                                                     QRegularExpression::CaseInsensitiveOption);
    // The leading blank keeps "data-id=" from matching; the whole text is searched, so " id=" in
    // plain text counts as well.
    static const QRegularExpression idAttribute(QStringLiteral("\\sid\\s*="),
                                                QRegularExpression::CaseInsensitiveOption);
    // Only double-quoted values of a lower-case "class" are read.
    static const QRegularExpression classAttribute(QStringLiteral("class\\s*=\\s*\"([^\"]*)\""));
    if (forbiddenElement.match(code).hasMatch())
        problems.append(QStringLiteral("holds script, style or link"));
    if (idAttribute.match(code).hasMatch())
        problems.append(QStringLiteral("holds an id attribute"));
    static const QStringList allowed{"tb-module", "J_TWidget", "J_CartPluginTrigger", "J_TokenSign"};
    for (auto match = classAttribute.globalMatch(code); match.hasNext();) {
        const QStringList classes = match.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &name : classes) {
            // "tb-module" passes while "tb-box" is reported, once for each time it appears.
            const bool reserved = name.startsWith(QLatin1String("tb-")) || name.startsWith(QLatin1String("J_T"));
            if (reserved && !allowed.contains(name))
                problems.append(QStringLiteral("uses the class ") + name);
        }
    }
    // At most one structural problem is added, after the attribute checks.
    if (const QString root = rootProblem(code); !root.isEmpty())
        problems.append(root);
    return problems;
}

}  // namespace kelvane::testing
