/*
 * Checks HTML meant for a shop's custom content area and produces both a list of findings and a
 * kept copy of the code with removed parts cut out. Checker scans the code once, left to right.
 * Text runs between tags are checked for content outside the single root element. Each tag is
 * parsed into attributes. Script, style and link elements, id attributes and reserved class names
 * are cut from the kept copy. Style, src, href and data-widget-config values are searched for
 * unreplaced Han placeholder words. ConfigParser reads a relaxed JSON-like object (unquoted keys,
 * single quotes) and both validates data-widget-config and serves ParseWidgetConfig. Findings are
 * sorted by line at the end.
 */
#include "ModuleRules.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace kelvane {
namespace {

using Kind = ModuleFinding::Kind;

// Elements that have no content and no end tag; they are never pushed onto the open-element stack.
bool isVoid(QStringView name)
{
    static const QStringList voids{"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                   "input", "link", "meta", "param", "source", "track", "wbr"};
    return voids.contains(name, Qt::CaseInsensitive);
}

bool isNameStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
// Besides letters and digits, ':', '-' and '_' are allowed, so "data-x" or "svg:rect" read as one
// name. ConfigParser also uses this to end keys and keywords.
bool isNameChar(QChar c) { return isNameStart(c) || c.isDigit() || c == u':' || c == u'-' || c == u'_'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
// The placeholders of the pack are Chinese words; a value where a number, colour or address belongs that holds
// one is a placeholder nobody replaced.
bool isHan(QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; }

bool isReservedClass(const QString &name)
{
    static const QStringList allowed{"tb-module", "J_TWidget", "J_CartPluginTrigger", "J_TokenSign"};
    // The check is case-sensitive. For example, "tb-title" and "J_Tab" are reserved, "tb-module"
    // is allowed, and "TB-title" is not reserved.
    return (name.startsWith(QLatin1String("tb-")) || name.startsWith(QLatin1String("J_T"))) && !allowed.contains(name);
}

// The entities an attribute's value may use for the quotes and ampersands of a config.
QString decodeAttribute(QStringView value)
{
    QString text = value.toString();
    // Without '&' there is no entity, so the text is returned unchanged.
    if (!text.contains(u'&'))
        return text;
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&#x27;"), QLatin1String("'"));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // "&amp;" is decoded last, so "&amp;quot;" becomes the literal text "&quot;" rather than a
    // quote.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// The Han words outside quotes, in order.
QStringList hanWordsOutsideQuotes(QStringView text)
{
    QStringList words;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside a quote, a backslash skips the next character so an escaped quote does not end
        // the string. Han text inside quotes is never reported.
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        // A maximal run of Han characters forms one word, and i jumps to its last character. For
        // example, two Han characters followed by a comma give one two-character word.
        if (isHan(c)) {
            qsizetype end = i;
            while (end < text.size() && isHan(text[end]))
                ++end;
            words.append(text.mid(i, end - i).toString());
            i = end - 1;
        }
    }
    return words;
}

// Han words in a style's declarations, except where text belongs (font names, generated content).
QStringList hanWordsInStyle(QStringView style)
{
    QStringList words;
    for (QStringView declaration : style.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        // The property is trimmed and lowercased, so " FONT-FAMILY" is skipped as well.
        const QString property = declaration.left(colon).trimmed().toString().toLower();
        if (property == QLatin1String("font-family") || property == QLatin1String("font") ||
            property == QLatin1String("content"))
            continue;
        // A picture's address may hold Chinese; a placeholder in its place is a bare word.
        static const QRegularExpression address(QStringLiteral("url\\(\\s*['\"]?(?:[a-zA-Z]+:|//)[^)]*\\)"));
        QString value = declaration.mid(colon + 1).toString();
        value.replace(address, QStringLiteral("url()"));
        words += hanWordsOutsideQuotes(value);
    }
    return words;
}

// An address that is a word: no scheme, not a path, not a fragment.
QStringList hanWordsInAddress(QStringView address)
{
    const QStringView value = address.trimmed();
    // Any ':' (a scheme), a leading '/' or '#', or no Han character at all means the value is a
    // real address, and nothing is reported.
    if (value.contains(u':') || value.startsWith(u'/') || value.startsWith(u'#') ||
        std::none_of(value.begin(), value.end(), isHan))
        return {};
    return hanWordsOutsideQuotes(value);
}

// Recursive-descent reader over a view of the text with one cursor, m_at. Every parse method
// starts at the cursor and leaves it just after what it read. On failure, the first message is
// kept and nullopt propagates up to parse.
class ConfigParser {
public:
    explicit ConfigParser(QStringView text)
        : m_text(text)
    {
    }

    std::optional<QVariantMap> parse(QString *error)
    {
        skipBlanks();
        std::optional<QVariantMap> object;
        // The top level must be an object. Text left over after its closing brace, other than
        // blanks, also fails.
        if (peek() == u'{')
            object = parseObject(0);
        else
            fail(QStringLiteral("应以 { 开始"));
        if (object) {
            skipBlanks();
            if (m_at < m_text.size()) {
                fail(QStringLiteral("对象之后还有多余的内容"));
                object.reset();
            }
        }
        if (!object && error)
            *error = m_error;
        return object;
    }

private:
    // Each nested object or array raises depth by one. A value past this depth fails with a
    // message, so recursion stays bounded.
    static constexpr int maxDepth = 64;

    // At the end of the text this returns a null QChar, which matches no expected character. An
    // unterminated '[' or '{' therefore ends in a failure instead of looping.
    QChar peek() const { return m_at < m_text.size() ? m_text[m_at] : QChar(); }
    void skipBlanks()
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
    }
    void fail(const QString &why)
    {
        // Only the first failure is recorded. The message shows the 1-based position and the
        // character there, or the unfinished-config form when the cursor is past the end.
        if (!m_error.isEmpty())
            return;
        if (m_at >= m_text.size())
            m_error = QStringLiteral("配置没有写完（%1）").arg(why);
        else
            m_error = QStringLiteral("第%1个字符“%2”处%3").arg(m_at + 1).arg(m_text[m_at]).arg(why);
    }

    std::optional<QString> parseString()
    {
        // Precondition: the cursor is on the opening quote, which may be ' or ". The same
        // character must close the string.
        const QChar quote = m_text[m_at++];
        QString value;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == quote)
                return value;
            if (c == u'\\' && m_at < m_text.size()) {
                const QChar escaped = m_text[m_at++];
                value += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
                continue;
            }
            value += c;
        }
        fail(QStringLiteral("字符串没有结束"));
        return std::nullopt;
    }

    std::optional<QString> parseKey()
    {
        const QChar c = peek();
        if (c == u'\'' || c == u'"')
            return parseString();
        const qsizetype start = m_at;
        // isNameChar accepts ':', so the explicit check stops an unquoted key at its colon. '$' is
        // also allowed, and a key may start with a digit.
        while (m_at < m_text.size() && (isNameChar(m_text[m_at]) || m_text[m_at] == u'$') && m_text[m_at] != u':')
            ++m_at;
        if (m_at == start) {
            fail(QStringLiteral("应为键名"));
            return std::nullopt;
        }
        return m_text.mid(start, m_at - start).toString();
    }

    std::optional<QVariant> parseNumber()
    {
        const qsizetype start = m_at;
        if (peek() == u'-' || peek() == u'+')
            ++m_at;
        bool digits = false;
        // isDigit accepts any Unicode decimal digit, not only ASCII.
        while (peek().isDigit())
            ++m_at, digits = true;
        if (peek() == u'.') {
            ++m_at;
            while (peek().isDigit())
                ++m_at, digits = true;
        }
        // An exponent is read only after at least one digit. "1e" fails with the number message,
        // while ".5" and "1." pass.
        if (digits && (peek() == u'e' || peek() == u'E')) {
            ++m_at;
            if (peek() == u'-' || peek() == u'+')
                ++m_at;
            if (!peek().isDigit()) {
                fail(QStringLiteral("数字写法不对"));
                return std::nullopt;
            }
            while (peek().isDigit())
                ++m_at;
        }
        if (!digits) {
            // The cursor is rewound, so the error names the character where the value began.
            m_at = start;
            fail(QStringLiteral("不是合法的值"));
            return std::nullopt;
        }
        return QVariant(m_text.mid(start, m_at - start).toDouble());
    }

    std::optional<QVariant> parseValue(int depth)
    {
        skipBlanks();
        if (depth > maxDepth) {
            fail(QStringLiteral("嵌套太深"));
            return std::nullopt;
        }
        const QChar c = peek();
        if (c == u'{') {
            auto object = parseObject(depth + 1);
            return object ? std::optional<QVariant>(*object) : std::nullopt;
        }
        if (c == u'[') {
            auto array = parseArray(depth + 1);
            return array ? std::optional<QVariant>(*array) : std::nullopt;
        }
        if (c == u'\'' || c == u'"') {
            auto text = parseString();
            return text ? std::optional<QVariant>(*text) : std::nullopt;
        }
        for (const auto &[word, value] : {std::pair{QLatin1String("true"), QVariant(true)},
                                          std::pair{QLatin1String("false"), QVariant(false)},
                                          std::pair{QLatin1String("null"), QVariant()}}) {
            // A keyword must be followed by the end of the text or a non-name character. "nullx"
            // is not null; it falls through to parseNumber and fails there.
            if (m_text.mid(m_at).startsWith(word) &&
                (m_at + word.size() >= m_text.size() || !isNameChar(m_text[m_at + word.size()]))) {
                m_at += word.size();
                return value;
            }
        }
        return parseNumber();
    }

    std::optional<QVariantList> parseArray(int depth)
    {
        ++m_at;
        QVariantList list;
        skipBlanks();
        // A comma followed by ']' ends the loop, so a trailing comma, as in [1,2,], is accepted.
        // So is the empty [].
        while (peek() != u']') {
            auto value = parseValue(depth);
            if (!value)
                return std::nullopt;
            list.append(*value);
            skipBlanks();
            if (peek() == u',') {
                ++m_at;
                skipBlanks();
                continue;
            }
            if (peek() != u']') {
                fail(QStringLiteral("应为 , 或 ]"));
                return std::nullopt;
            }
        }
        ++m_at;
        return list;
    }

    std::optional<QVariantMap> parseObject(int depth)
    {
        ++m_at;
        QVariantMap object;
        skipBlanks();
        while (peek() != u'}') {
            auto key = parseKey();
            if (!key)
                return std::nullopt;
            skipBlanks();
            if (peek() != u':') {
                fail(QStringLiteral("应为 :"));
                return std::nullopt;
            }
            ++m_at;
            auto value = parseValue(depth);
            if (!value)
                return std::nullopt;
            // insert replaces an earlier value, so with a duplicate key the last value wins. A
            // trailing comma before '}' is accepted as in arrays.
            object.insert(*key, *value);
            skipBlanks();
            if (peek() == u',') {
                ++m_at;
                skipBlanks();
                continue;
            }
            if (peek() != u'}') {
                fail(QStringLiteral("应为 , 或 }"));
                return std::nullopt;
            }
        }
        ++m_at;
        return object;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    QString m_error;
};

// Positions are offsets into the checked code. valueStart and valueEnd stay -1, and value stays
// empty, when the attribute has no '='. end is just after the value, or just after the name when
// there is no value.
struct Attribute {
    QStringView name;
    qsizetype start = 0;  // of the blanks before the name, so that removing it leaves the tag tidy
    qsizetype end = 0;
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
    QStringView value;
};

class Checker {
public:
    // Keeps a reference to the code, so the code must outlive the Checker. Line starts are
    // recorded for lineOf: "\r\n" counts as one break and a lone "\r" as one.
    explicit Checker(const QString &code)
        : m_code(code)
    {
        m_lineStarts.push_back(0);
        for (qsizetype i = 0; i < code.size(); ++i) {
            const QChar c = code[i];
            if (c == u'\n' || (c == u'\r' && (i + 1 >= code.size() || code[i + 1] != u'\n')))
                m_lineStarts.push_back(i + 1);
        }
        m_check.kept.reserve(code.size());
    }

    // Alternates text runs and markup until no '<' remains, then copies the rest into the kept
    // copy. Elements still open are reported, and a missing root is reported only when there is
    // neither an element nor stray text. stable_sort keeps the discovery order within a line.
    ModuleCheck run()
    {
        const qsizetype size = m_code.size();
        qsizetype at = 0;
        while (at < size) {
            const qsizetype lt = m_code.indexOf(u'<', at);
            text(at, lt < 0 ? size : lt);
            if (lt < 0)
                break;
            at = markup(lt);
        }
        copyUpTo(size);
        for (const Open &open : m_open)
            add(Kind::Markup, open.at, QStringLiteral("<%1> 没有闭合").arg(open.name));
        if (m_roots == 0 && !m_textOutside)
            add(Kind::Roots, 0, QStringLiteral("代码里没有元素，自定义内容区要有一个根元素"));
        std::stable_sort(m_check.findings.begin(), m_check.findings.end(),
                         [](const ModuleFinding &a, const ModuleFinding &b) { return a.line < b.line; });
        return std::move(m_check);
    }

private:
    struct Open {
        QString name;
        qsizetype at;
    };
    // The void element just opened, while no other tag has followed: its end tag may come next.
    QString m_lastVoid;

    int lineOf(qsizetype at) const
    {
        // upper_bound counts the line starts at or before the position, which is the 1-based line.
        // For example, with "a\nb" the starts are {0, 2}, and position 2 gives 2.
        return int(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), at) - m_lineStarts.begin());
    }
    void add(Kind kind, qsizetype at, const QString &what)
    {
        const int line = lineOf(at);
        m_check.findings.append({kind, line, QStringLiteral("第%1行：").arg(line) + what});
    }
    void copyUpTo(qsizetype at)
    {
        // m_copied never moves back. Callers must pass positions in increasing order, since
        // anything before m_copied has already been copied or replaced.
        if (at > m_copied)
            m_check.kept.append(QStringView(m_code).mid(m_copied, at - m_copied));
        m_copied = std::max(m_copied, at);
    }
    // Everything from m_copied to start is kept; start to end is replaced.
    void replace(qsizetype start, qsizetype end, QStringView with = {})
    {
        copyUpTo(start);
        m_check.kept.append(with);
        m_copied = end;
    }

    void text(qsizetype start, qsizetype end)
    {
        // Text is checked only while no element is open. Only the first stray non-blank character
        // is reported.
        if (!m_open.isEmpty() || m_textOutside)
            return;
        for (qsizetype i = start; i < end; ++i) {
            if (!isBlank(m_code[i])) {
                m_textOutside = true;
                add(Kind::Roots, i, QStringLiteral("根元素之外有文字，自定义内容区只能有一个根元素"));
                return;
            }
        }
    }

    // Handles the markup at lt; returns where the scan goes on.
    qsizetype markup(qsizetype lt)
    {
        const qsizetype size = m_code.size();
        // Comments are skipped whole. An unterminated comment is reported and ends the scan.
        if (QStringView(m_code).mid(lt).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = m_code.indexOf(QLatin1String("-->"), lt + 4);
            if (end < 0) {
                add(Kind::Markup, lt, QStringLiteral("注释 <!-- 没有结束"));
                return size;
            }
            return end + 3;
        }
        const bool closing = lt + 1 < size && m_code[lt + 1] == u'/';
        qsizetype at = lt + 1 + (closing ? 1 : 0);
        // <!DOCTYPE …> and <?…?> are skipped up to the next '>'.
        if (!closing && lt + 1 < size && (m_code[lt + 1] == u'!' || m_code[lt + 1] == u'?')) {
            const qsizetype end = m_code.indexOf(u'>', lt);
            return end < 0 ? size : end + 1;
        }
        const qsizetype nameStart = at;
        // A '<' followed by a non-letter, as in "a < b", is checked as text and the scan continues
        // after it.
        if (at >= size || !isNameStart(m_code[at])) {
            // A "<" that starts no tag is text.
            text(lt, lt + 1);
            return lt + 1;
        }
        while (at < size && isNameChar(m_code[at]))
            ++at;
        // Lowercased, so <DIV> is closed by </div>.
        const QString name = m_code.mid(nameStart, at - nameStart).toLower();

        std::vector<Attribute> attributes;
        bool selfClosing = false;
        bool ended = false;
        while (at < size) {
            const qsizetype blanks = at;
            while (at < size && isBlank(m_code[at]))
                ++at;
            if (at >= size)
                break;
            const QChar c = m_code[at];
            if (c == u'>') {
                ended = true;
                ++at;
                break;
            }
            // A '/' not followed by '>' is skipped.
            if (c == u'/') {
                ++at;
                if (at < size && m_code[at] == u'>') {
                    selfClosing = true;
                    ended = true;
                    ++at;
                    break;
                }
                continue;
            }
            Attribute attribute;
            attribute.start = blanks;
            const qsizetype attributeName = at;
            while (at < size && !isBlank(m_code[at]) && m_code[at] != u'=' && m_code[at] != u'>' &&
                   m_code[at] != u'/')
                ++at;
            // A character such as a lone "=" is taken as a one-character name so the loop always
            // advances.
            if (at == attributeName)  // a lone "=" or the like
                ++at;
            attribute.name = QStringView(m_code).mid(attributeName, at - attributeName);
            qsizetype afterName = at;
            while (at < size && isBlank(m_code[at]))
                ++at;
            if (at < size && m_code[at] == u'=') {
                ++at;
                while (at < size && isBlank(m_code[at]))
                    ++at;
                if (at < size && (m_code[at] == u'"' || m_code[at] == u'\'')) {
                    const qsizetype close = m_code.indexOf(m_code[at], at + 1);
                    if (close < 0) {
                        // An unterminated quote leaves ended false, so the tag is reported as
                        // unfinished and the scan stops.
                        at = size;
                        break;
                    }
                    attribute.valueStart = at + 1;
                    attribute.valueEnd = close;
                    at = close + 1;
                } else {
                    attribute.valueStart = at;
                    while (at < size && !isBlank(m_code[at]) && m_code[at] != u'>')
                        ++at;
                    attribute.valueEnd = at;
                }
                attribute.value =
                    QStringView(m_code).mid(attribute.valueStart, attribute.valueEnd - attribute.valueStart);
            } else {
                // Without '=', the cursor returns to just after the name, so the following blanks
                // start the next attribute.
                at = afterName;
            }
            attribute.end = at;
            attributes.push_back(attribute);
        }
        if (!ended) {
            add(Kind::Markup, lt, QStringLiteral("<%1 标签没有写完（缺少 >）").arg(name));
            return size;
        }

        // The whole element goes from the kept copy: the tag, its content and its end tag. A lone
        // end tag such as </script> goes too, and link, being void, loses only its tag.
        if (name == u"script" || name == u"style" || name == u"link") {
            add(Kind::Removed, lt, QStringLiteral("<%1> 会被店铺删除").arg(name));
            qsizetype end = at;
            if (!closing && !selfClosing && name != u"link") {
                // Their content is not markup: it ends at the first closing tag of the same name.
                const qsizetype close = m_code.indexOf(QLatin1String("</") + name, at, Qt::CaseInsensitive);
                if (close < 0) {
                    end = size;
                } else {
                    const qsizetype gt = m_code.indexOf(u'>', close);
                    end = gt < 0 ? size : gt + 1;
                }
            }
            replace(lt, end);
            return end;
        }

        if (closing) {
            // A void element written with an end tag, as embed code often is (<embed ...></embed>): browsers and
            // the shop ignore the end tag, and nothing is lost.
            if (isVoid(name) && m_lastVoid == name) {
                m_lastVoid.clear();
                return at;
            }
            m_lastVoid.clear();
            // End tags return before checkAttributes, so their attributes are neither checked nor
            // removed.
            closeTag(name, lt);
            return at;
        }
        // Cleared or replaced by the next tag, so "<br><b></b></br>" does not ignore the </br>.
        m_lastVoid = isVoid(name) && !selfClosing ? name : QString();
        // An element opened with nothing open is a root. The second and every later root is
        // reported.
        if (m_open.isEmpty()) {
            ++m_roots;
            if (m_roots > 1)
                add(Kind::Roots, lt,
                    QStringLiteral("又一个根元素 <%1>，自定义内容区只能有一个根元素").arg(name));
        }
        checkAttributes(attributes, lt);
        if (!selfClosing && !isVoid(name))
            m_open.append({name, lt});
        return at;
    }

    void closeTag(const QString &name, qsizetype lt)
    {
        // Searches the open elements from the innermost. An end tag with no match is reported and
        // leaves the stack unchanged.
        qsizetype index = m_open.size() - 1;
        while (index >= 0 && m_open[index].name != name)
            --index;
        if (index < 0) {
            add(Kind::Markup, lt, QStringLiteral("</%1> 前面没有对应的 <%1>").arg(name));
            return;
        }
        for (qsizetype k = m_open.size() - 1; k > index; --k)
            add(Kind::Markup, m_open[k].at, QStringLiteral("<%1> 没有闭合").arg(m_open[k].name));
        m_open.resize(index);
    }

    void placeholders(const QStringList &words, qsizetype at)
    {
        for (const QString &word : words) {
            // The key pairs line and word, so a word is reported once per line, even when several
            // attributes on that line hold it.
            const QString key = QString::number(lineOf(at)) + u'\n' + word;
            if (m_placeholders.contains(key))
                continue;
            m_placeholders.insert(key);
            add(Kind::Placeholder, at, QStringLiteral("占位词“%1”还没有替换").arg(word));
        }
    }

    void checkAttributes(const std::vector<Attribute> &attributes, qsizetype lt)
    {
        for (const Attribute &attribute : attributes) {
            const QString name = attribute.name.toString().toLower();
            if (name == u"id") {
                add(Kind::Id, lt, QStringLiteral("id 属性会被店铺删除（id=\"%1\"）").arg(attribute.value));
                // The attribute is cut together with the blanks before it, so "<b id=x>" is kept
                // as "<b>".
                replace(attribute.start, attribute.end);
            } else if (name == u"class") {
                QStringList kept;
                bool changed = false;
                QString classes = attribute.value.toString();
                // Tabs and line breaks become spaces first, so class="a tb-x\n b" is rewritten as
                // "a b". If every name is reserved, an empty class value remains.
                std::replace_if(classes.begin(), classes.end(), isBlank, QChar(u' '));
                for (QStringView part : QStringView(classes).split(u' ', Qt::SkipEmptyParts)) {
                    const QString cls = part.toString();
                    if (isReservedClass(cls)) {
                        changed = true;
                        add(Kind::ReservedClass, lt, QStringLiteral("class 名 %1 是店铺保留的，会被去掉").arg(cls));
                    } else {
                        kept.append(cls);
                    }
                }
                if (changed)
                    replace(attribute.valueStart, attribute.valueEnd, kept.join(u' '));
            } else if (name == u"style") {
                placeholders(hanWordsInStyle(attribute.value), lt);
            } else if (name == u"src" || name == u"href") {
                placeholders(hanWordsInAddress(attribute.value), lt);
            } else if (name == u"data-widget-config") {
                const QString config = decodeAttribute(attribute.value);
                const QStringList words = hanWordsOutsideQuotes(config);
                // When Han words are found, they are reported and the config is not parsed.
                if (!words.isEmpty()) {
                    placeholders(words, lt);
                    continue;
                }
                QString error;
                if (!ParseWidgetConfig(config, &error))
                    add(Kind::WidgetConfig, lt, QStringLiteral("data-widget-config 无法解析：%1").arg(error));
            }
        }
    }

    const QString &m_code;
    std::vector<qsizetype> m_lineStarts;
    ModuleCheck m_check;
    qsizetype m_copied = 0;
    QList<Open> m_open;
    int m_roots = 0;
    bool m_textOutside = false;
    QSet<QString> m_placeholders;
};

}  // namespace

QString ModuleCheck::summary() const
{
    // With no findings, a single fixed line is returned; otherwise every finding's text, one per
    // line.
    return findings.isEmpty() ? QStringLiteral("代码符合店铺模块规则") : texts().join(u'\n');
}

QStringList ModuleCheck::texts(std::initializer_list<ModuleFinding::Kind> except) const
{
    QStringList lines;
    for (const ModuleFinding &finding : findings) {
        // Findings whose kind is in except are left out. An empty list keeps all of them.
        if (std::find(except.begin(), except.end(), finding.kind) == except.end())
            lines.append(finding.text);
    }
    return lines;
}

// The Checker holds a reference to code, which lives for the whole call.
ModuleCheck ModuleRules(const QString &code) { return Checker(code).run(); }

std::optional<QVariantMap> ParseWidgetConfig(const QString &config, QString *error)
{
    return ConfigParser(config).parse(error);
}

}  // namespace kelvane
