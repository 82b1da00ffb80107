#include "ImageMaps.h"

#include "RepairRefusals.h"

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

// The definition named as the use says that follows the use most closely, else the last one before it.
Definition *partnerOf(const Value &use, QList<Definition> &definitions)
{
    Definition *before = nullptr;
    for (Definition &definition : definitions) {
        if (definition.name.text.trimmed() != use.text.trimmed())
            continue;
        if (definition.name.start > use.start)
            return &definition;
        before = &definition;
    }
    return before;
}

QString withNote(const QString &text, const QStringList &unmatched)
{
    if (unmatched.isEmpty())
        return text;
    return text + QStringLiteral("\r\n（没有找到这些热点对应的MAP，未修改：%1）").arg(unmatched.join(QStringLiteral("、")));
}

}  // namespace

MapRepair RenameImageMaps(const QString &code, RandomSource &random)
{
    if (auto missing = ValidateRequired({{code, "请输入热点内容代码", HotspotBox}}))
        return {*missing, Repaired};
    QList<Definition> definitions = definitionsIn(code);
    const QList<Value> uses = usesIn(code);

    QList<Edit> edits;
    QStringList unmatched;
    for (const Value &use : uses) {
        Definition *partner = partnerOf(use, definitions);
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

    // From the end, so that every earlier position still holds.
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.start > b.start; });
    QString result = code;
    for (const Edit &edit : edits)
        result.replace(edit.start, edit.length, edit.text);
    return {result, {withNote(Repaired.text, unmatched)}};
}

}  // namespace kelvane::image_maps
