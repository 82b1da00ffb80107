#include "ImageMaps.h"

#include "RepairRefusals.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace kelvane::image_maps {
namespace {

// One attribute value in the code: where it stands (between its quotes) and what it says.
struct Value {
    qsizetype start = -1;
    qsizetype length = 0;
    QString text;
};

// A map definition: its name's value, and the whole id attribute (with the blanks before it) if it has one.
struct Definition {
    Value name;
    qsizetype idStart = -1;
    qsizetype idLength = 0;
    QString freshName;  // empty until a usemap points at it
};

struct Edit {
    qsizetype start;
    qsizetype length;
    QString text;
};

// The value of a quoted attribute match: group 2 for double quotes, group 3 for single ones.
Value quotedValue(const QRegularExpressionMatch &match, qsizetype offset = 0)
{
    const int group = match.capturedStart(2) >= 0 ? 2 : 3;
    return {offset + match.capturedStart(group), match.capturedLength(group), match.captured(group)};
}

QList<Definition> definitionsIn(const QString &code)
{
    static const QRegularExpression mapTag(QStringLiteral("<map\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression name(QStringLiteral("\\sname\\s*=\\s*(\"([^\"]*)\"|'([^']*)')"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression id(QStringLiteral("\\s+id\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QList<Definition> definitions;
    for (auto tags = mapTag.globalMatch(code); tags.hasNext();) {
        const QRegularExpressionMatch tag = tags.next();
        const QString tagText = tag.captured();
        const QRegularExpressionMatch named = name.match(tagText);
        if (!named.hasMatch())
            continue;
        Definition definition{quotedValue(named, tag.capturedStart())};
        if (definition.name.text.trimmed().isEmpty())
            continue;
        if (const QRegularExpressionMatch idMatch = id.match(tagText); idMatch.hasMatch()) {
            definition.idStart = tag.capturedStart() + idMatch.capturedStart();
            definition.idLength = idMatch.capturedLength();
        }
        definitions.append(definition);
    }
    return definitions;
}

// The usemap values of the code, each without its "#".
QList<Value> usesIn(const QString &code)
{
    static const QRegularExpression usemap(QStringLiteral("\\susemap\\s*=\\s*(\"#([^\"]*)\"|'#([^']*)')"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<Value> uses;
    for (auto matches = usemap.globalMatch(code); matches.hasNext();) {
        const Value use = quotedValue(matches.next());
        if (!use.text.trimmed().isEmpty())
            uses.append(use);
    }
    return uses;
}

// The definitions of each name, in document order, so that a use finds its partner without a walk over them all.
using DefinitionsByName = QHash<QString, QList<Definition *>>;

DefinitionsByName byName(QList<Definition> &definitions)
{
    DefinitionsByName named;
    for (Definition &definition : definitions)
        named[definition.name.text.trimmed()].append(&definition);
    return named;
}

// The definition named as the use says that follows the use most closely, else the last one before it.
Definition *partnerOf(const Value &use, const DefinitionsByName &named)
{
    const auto found = named.constFind(use.text.trimmed());
    if (found == named.cend())
        return nullptr;
    const QList<Definition *> &sameName = *found;
    const auto following = std::upper_bound(sameName.begin(), sameName.end(), use.start,
                                            [](qsizetype at, const Definition *d) { return at < d->name.start; });
    return following != sameName.end() ? *following : sameName.last();
}

QString withNote(const QString &text, const QStringList &unmatched)
{
    if (unmatched.isEmpty())
        return text;
    return text +
           QStringLiteral("\r\n（没有找到这些热点对应的MAP，未修改：%1）").arg(unmatched.join(QStringLiteral("、")));
}

}  // namespace

MapRepair RenameImageMaps(const QString &code, RandomSource &random)
{
    if (auto missing = ValidateRequired({{code, "请输入热点内容代码", HotspotBox}}))
        return {*missing, Repaired};
    QList<Definition> definitions = definitionsIn(code);
    const DefinitionsByName named = byName(definitions);
    const QList<Value> uses = usesIn(code);

    QList<Edit> edits;
    QStringList unmatched;
    for (const Value &use : uses) {
        Definition *partner = partnerOf(use, named);
        if (!partner) {
            const QString named = QStringLiteral("usemap=\"#%1\"").arg(use.text);
            if (!unmatched.contains(named))
                unmatched.append(named);
            continue;
        }
        if (partner->freshName.isEmpty())
            partner->freshName = RandomClassName(QStringLiteral("kelvane_redian_"), random);
        edits.append({use.start, use.length, partner->freshName});
    }
    for (const Definition &definition : definitions) {
        if (definition.freshName.isEmpty())
            continue;
        edits.append({definition.name.start, definition.name.length, definition.freshName});
        if (definition.idStart >= 0)
            edits.append({definition.idStart, definition.idLength, QString()});
    }
    if (edits.isEmpty()) {
        FailedCheck nothing = NothingToRepair(HotspotBox);
        nothing.message.text = withNote(nothing.message.text, unmatched);
        return {nothing, Repaired};
    }

    // One pass from the start: the code between the edits as it is, each edited value as it now reads.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QString result;
    result.reserve(code.size() + edits.size() * 16);
    qsizetype done = 0;
    for (const Edit &edit : edits) {
        result.append(QStringView(code).mid(done, edit.start - done)).append(edit.text);
        done = edit.start + edit.length;
    }
    result.append(QStringView(code).mid(done));
    return {result, {withNote(Repaired.text, unmatched)}};
}

}  // namespace kelvane::image_maps
