/*
 * Checks template-pack code against marketplace rules and returns one message per problem.
 * ConfigParser turns each data-widget-config attribute into a ConfigValue tree, and WidgetCheck
 * judges that tree against the classes carried anywhere in the code. Links are taken with their
 * contents to find picture links without alternative text, and empty links without a name. Style
 * attributes or stylesheet rules are split into declarations to find empty ones.
 * PackRuleViolations gathers the widget, picture-link and empty-CSS checks plus a search for
 * hidefocus; UnnamedEmptyLinks is called on its own.
 */
#include "PackRules.h"

#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <vector>

namespace kelvane::testing {
namespace {

// A value of a widget configuration, as far as the checks look into it.
struct ConfigValue {
    enum class Kind { String, Number, Boolean, Array, Object };
    Kind kind = Kind::String;
    QString text;                    // a string's text, a number or boolean as written
    std::vector<ConfigValue> items;  // an array's items, an object's values
    QStringList keys;                // an object's keys, in the order of its values

    // A repeated key finds its first value; a non-object or an unknown key gives nullptr. For
    // {'a':1,'b':2}, member("b") is the item at index 1.
    const ConfigValue *member(const QString &key) const
    {
        const qsizetype index = keys.indexOf(key);
        return kind == Kind::Object && index >= 0 ? &items[std::size_t(index)] : nullptr;
    }
};

// The object literal of a data-widget-config as the marketplace writes it: keys and strings between single
// quotes (no escapes), numbers and booleans bare, arrays and objects nested; blanks between parts are allowed.
class ConfigParser {
public:
    explicit ConfigParser(const QString &text)
        : m_text(text)
    {
    }

    // "'x'" alone fails as "not an object", and "{} 1" fails as "text after the object"; trailing
    // spaces are allowed.
    std::optional<ConfigValue> parse()
    {
        std::optional<ConfigValue> whole = value();
        blanks();
        if (whole && m_position != m_text.size())
            return failed(QStringLiteral("text after the object"));
        if (whole && whole->kind != ConfigValue::Kind::Object)
            return failed(QStringLiteral("not an object"));
        return whole;
    }
    QString error() const { return m_error; }

private:
    // Only the space character is a blank; a tab or line break before a value fails as "no value".
    void blanks()
    {
        while (m_position < m_text.size() && m_text.at(m_position) == QLatin1Char(' '))
            ++m_position;
    }
    bool take(QChar c)
    {
        blanks();
        if (m_position < m_text.size() && m_text.at(m_position) == c) {
            ++m_position;
            return true;
        }
        return false;
    }
    std::optional<ConfigValue> failed(const QString &what)
    {
        // Only the first message is kept, so the innermost failure names the error; the excerpt
        // shows up to 24 characters from where parsing stopped.
        if (m_error.isEmpty())
            m_error = what + QStringLiteral(" at \"") + m_text.mid(m_position, 24) + QLatin1Char('"');
        return std::nullopt;
    }

    std::optional<ConfigValue> string()
    {
        if (!take(QLatin1Char('\'')))
            return failed(QStringLiteral("not in single quotes"));
        const qsizetype end = m_text.indexOf(QLatin1Char('\''), m_position);
        if (end < 0)
            return failed(QStringLiteral("an unclosed string"));
        ConfigValue result;
        result.text = m_text.mid(m_position, end - m_position);
        m_position = end + 1;
        return result;
    }

    std::optional<ConfigValue> bare()
    {
        // \G anchors the match at the current position, and the look-ahead refuses values that run
        // on: "12px", "1.5.2" and "truex" fail, while "-3", "0.25" and "false" pass.
        static const QRegularExpression word(QStringLiteral("\\G(-?[0-9]+(?:\\.[0-9]+)?|true|false)(?![\\w.])"));
        const QRegularExpressionMatch found = word.match(m_text, m_position);
        if (!found.hasMatch())
            return failed(QStringLiteral("no value"));
        ConfigValue result;
        result.text = found.captured(1);
        result.kind = result.text.front().isLetter() ? ConfigValue::Kind::Boolean : ConfigValue::Kind::Number;
        m_position = found.capturedEnd();
        return result;
    }

    // The items of an array or the members of an object, up to the closing mark.
    std::optional<ConfigValue> list(ConfigValue::Kind kind, QChar close)
    {
        ConfigValue result;
        result.kind = kind;
        if (take(close))
            return result;
        do {
            if (kind == ConfigValue::Kind::Object) {
                blanks();
                // Keys are checked here, so {a:1} fails with a message about the key.
                if (m_position >= m_text.size() || m_text.at(m_position) != QLatin1Char('\''))
                    return failed(QStringLiteral("a key not in single quotes"));
                const std::optional<ConfigValue> key = string();
                if (!key)
                    return std::nullopt;
                if (!take(QLatin1Char(':')))
                    return failed(QStringLiteral("no colon after a key"));
                result.keys << key->text;
            }
            std::optional<ConfigValue> item = value();
            if (!item)
                return std::nullopt;
            result.items.push_back(*item);
        } while (take(QLatin1Char(',')));
        if (!take(close))
            return failed(QStringLiteral("no comma or closing mark"));
        return result;
    }

    std::optional<ConfigValue> value()
    {
        blanks();
        if (m_position >= m_text.size())
            return failed(QStringLiteral("the end instead of a value"));
        const QChar first = m_text.at(m_position);
        // The quote is only looked at, since string() takes it itself. Example: "{'a':[1,2]}" goes
        // to the object list, key 'a', the array list with items 1 and 2, then both closing marks.
        if (first == QLatin1Char('\''))
            return string();
        if (take(QLatin1Char('{')))
            return list(ConfigValue::Kind::Object, QLatin1Char('}'));
        if (take(QLatin1Char('[')))
            return list(ConfigValue::Kind::Array, QLatin1Char(']'));
        return bare();
    }

    QString m_text;
    qsizetype m_position = 0;
    QString m_error;
};

struct Tag {
    QString name;
    QString attributes;
};

// Closing tags and comments have '/' or '!' after '<' and never match; quoted values may contain
// '>'.
QList<Tag> OpeningTags(const QString &code)
{
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z][\\w:-]*)((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>"));
    QList<Tag> tags;
    for (auto match = tag.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        tags.append({found.captured(1).toLower(), found.captured(2)});
    }
    return tags;
}

// An attribute's value in double quotes; a null text when the tag has none.
QString Attribute(const QString &attributes, const QString &name)
{
    // The name must start the text or follow a blank, so "class" does not find "data-class";
    // single-quoted and bare values are not found.
    const QRegularExpression attribute(QStringLiteral("(?:^|\\s)") + QRegularExpression::escape(name) +
                                           QStringLiteral("\\s*=\\s*\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = attribute.match(attributes);
    // A null string means there is no such attribute, while class="" gives an empty but non-null
    // one; WidgetConfigProblems relies on this.
    return found.hasMatch() ? found.captured(1) : QString();
}

QSet<QString> ClassesOf(const QList<Tag> &tags)
{
    // One set for the whole code: a widget may name a class carried by any element, not only its
    // own.
    QSet<QString> classes;
    for (const Tag &tag : tags) {
        for (const QString &name : Attribute(tag.attributes, QStringLiteral("class")).split(QLatin1Char(' '),
                                                                                             Qt::SkipEmptyParts))
            classes.insert(name);
    }
    return classes;
}

// The checks of one widget's parsed configuration against the classes the code carries.
class WidgetCheck {
public:
    // It holds references to the configuration, classes and problem list, so it must not outlive
    // them; it is used only as a temporary.
    WidgetCheck(const QString &type, const ConfigValue &config, const QSet<QString> &classes, QStringList &problems)
        : m_type(type)
        , m_config(config)
        , m_classes(classes)
        , m_problems(problems)
    {
    }

    void run()
    {
        // These four types share one set of optional keys, each checked only when present.
        static const QStringList switchable{"Tabs", "Slide", "Carousel", "Accordion"};
        if (switchable.contains(m_type)) {
            for (const char *key : {"navCls", "contentCls", "prevBtnCls", "nextBtnCls"})
                className(QString::fromLatin1(key), false);
            oneOf(QStringLiteral("effect"), {"none", "scrollx", "scrolly", "fade"}, false);
            oneOf(QStringLiteral("triggerType"), {"mouse", "click"}, false);
            // Switchable times are seconds: a number of milliseconds here would stall the widget for minutes.
            atMost(QStringLiteral("interval"), 60);
            atMost(QStringLiteral("duration"), 10);
        } else if (m_type == QLatin1String("Popup")) {
            // A Popup must give trigger as a class selector and a trigger type; align and
            // align.node may be left out.
            selector(m_config.member(QStringLiteral("trigger")), QStringLiteral("trigger"), true);
            oneOf(QStringLiteral("triggerType"), {"mouse", "click"}, true);
            if (const ConfigValue *align = m_config.member(QStringLiteral("align")))
                selector(align->member(QStringLiteral("node")), QStringLiteral("align.node"), false);
        } else if (m_type == QLatin1String("Countdown")) {
            // Digits in exactly this layout; a date with no time part fails.
            static const QRegularExpression moment(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
            const ConfigValue *end = m_config.member(QStringLiteral("endTime"));
            if (!end || !moment.match(end->text).hasMatch())
                problem(QStringLiteral("endTime is not \"YYYY-MM-DD hh:mm:ss\""));
            // The countdown's interval is milliseconds.
            const ConfigValue *interval = m_config.member(QStringLiteral("interval"));
            // A missing, non-numeric or below-100 value fails, which catches seconds written as 1.
            if (!interval || interval->kind != ConfigValue::Kind::Number || interval->text.toDouble() < 100)
                problem(QStringLiteral("interval is not a number of milliseconds"));
            for (const char *key : {"timeRunCls", "timeEndCls"})
                selector(m_config.member(QString::fromLatin1(key)), QString::fromLatin1(key), true);
            // Each value is a required selector, reported under its key, such as
            // "timeUnitCls.day".
            if (const ConfigValue *units = m_config.member(QStringLiteral("timeUnitCls"))) {
                for (std::size_t i = 0; i < units->items.size(); ++i)
                    selector(&units->items[i], QStringLiteral("timeUnitCls.") + units->keys.value(qsizetype(i)), true);
            }
        } else if (m_type != QLatin1String("Compatible")) {
            problem(QStringLiteral("an unknown widget type"));
        }
    }

private:
    void problem(const QString &what) { m_problems.append(m_type + QStringLiteral(": ") + what); }

    // Wants a bare class name such as 'tabs-nav' that some element carries; the only call in run
    // passes required as false.
    void className(const QString &key, bool required)
    {
        const ConfigValue *value = m_config.member(key);
        if (!value) {
            if (required)
                problem(key + QStringLiteral(" is missing"));
            return;
        }
        if (value->kind != ConfigValue::Kind::String || !m_classes.contains(value->text))
            problem(key + QStringLiteral(" names no class of the code: ") + value->text);
    }

    // A selector of one class, ".name", of an element of the code.
    void selector(const ConfigValue *value, const QString &key, bool required)
    {
        if (!value) {
            if (required)
                problem(key + QStringLiteral(" is missing"));
            return;
        }
        // ".tabs-nav" passes when tabs-nav is a class of the code, while "tabs-nav" or ".a .b"
        // fail.
        if (value->kind != ConfigValue::Kind::String || !value->text.startsWith(QLatin1Char('.')) ||
            !m_classes.contains(value->text.mid(1)))
            problem(key + QStringLiteral(" selects no class of the code: ") + value->text);
    }

    void oneOf(const QString &key, const QStringList &allowed, bool required)
    {
        const ConfigValue *value = m_config.member(key);
        if (!value) {
            if (required)
                problem(key + QStringLiteral(" is missing"));
        } else if (value->kind != ConfigValue::Kind::String || !allowed.contains(value->text)) {
            // The value is shown as written, so an array or object shows empty text.
            problem(key + QStringLiteral(" is ") + value->text);
        }
    }

    void atMost(const QString &key, double limit)
    {
        const ConfigValue *value = m_config.member(key);
        if (value && (value->kind != ConfigValue::Kind::Number || value->text.toDouble() > limit))
            problem(key + QStringLiteral(" is ") + value->text);
    }

    QString m_type;
    const ConfigValue &m_config;
    const QSet<QString> &m_classes;
    QStringList &m_problems;
};

struct Link {
    QString attributes;
    QString content;
};

QList<Link> LinksOf(const QString &code)
{
    // Non-greedy: each link runs from its <a ...> to the first </a> after it.
    static const QRegularExpression link(
        QStringLiteral("<a\\b((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>(.*?)</a\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<Link> links;
    for (auto match = link.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        links.append({found.captured(1), found.captured(2)});
    }
    return links;
}

bool NamedItself(const Link &link)
{
    return !Attribute(link.attributes, QStringLiteral("aria-label")).trimmed().isEmpty() ||
           !Attribute(link.attributes, QStringLiteral("title")).trimmed().isEmpty();
}

bool HoldsText(const Link &link)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Tags are removed and the rest is checked for non-blank text, so "<a><img src=x> Buy</a>"
    // holds text.
    return !QString(link.content).remove(tag).trimmed().isEmpty();
}

QStringList PicturesOf(const Link &link)
{
    static const QRegularExpression picture(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QStringList pictures;
    for (auto match = picture.globalMatch(link.content); match.hasNext();)
        pictures << match.next().captured();
    return pictures;
}

// The declarations of a block, split at semicolons outside parentheses (a data address may hold one).
QStringList Declarations(const QString &block)
{
    QStringList parts;
    QString part;
    int depth = 0;
    // Depth keeps semicolons inside parentheses, such as those in url(...), from splitting. For
    // "a:1;b:url(x;y);" the parts are "a:1", "b:url(x;y)" and a final empty one.
    for (const QChar c : block) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(';') && depth == 0) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    return parts << part;
}

}  // namespace

QStringList WidgetConfigProblems(const QString &code)
{
    QStringList problems;
    const QList<Tag> tags = OpeningTags(code);
    const QSet<QString> classes = ClassesOf(tags);
    for (const Tag &tag : tags) {
        const QString text = Attribute(tag.attributes, QStringLiteral("data-widget-config"));
        // A present but empty attribute is still parsed, and fails as "the end instead of a
        // value".
        if (text.isNull())
            continue;
        const QString type = Attribute(tag.attributes, QStringLiteral("data-widget-type"));
        // The class list is split at single spaces; a widget without J_TWidget is reported, yet
        // its configuration is still checked.
        if (!Attribute(tag.attributes, QStringLiteral("class")).split(QLatin1Char(' ')).contains("J_TWidget"))
            problems << type + QStringLiteral(": the element is not a J_TWidget");
        ConfigParser parser(text);
        const std::optional<ConfigValue> config = parser.parse();
        if (!config) {
            // A configuration that does not parse is reported once, with the parser's first error,
            // and gets no further checks.
            problems << type + QStringLiteral(": ") + parser.error();
            continue;
        }
        WidgetCheck(type, *config, classes, problems).run();
    }
    return problems;
}

QStringList UnnamedPictureLinks(const QString &code)
{
    static const QRegularExpression alternative(QStringLiteral("\\salt\\s*=\\s*\"[^\"]*\\S[^\"]*\""),
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList problems;
    for (const Link &link : LinksOf(code)) {
        const QStringList pictures = PicturesOf(link);
        // Alternative text is needed only when pictures are the link's sole content and it has no
        // non-blank aria-label or title.
        if (pictures.isEmpty() || HoldsText(link) || NamedItself(link))
            continue;
        // One picture whose alt holds a non-blank character is enough; alt=" " does not count.
        if (!pictures.filter(alternative).isEmpty())
            continue;
        problems << QStringLiteral("a link of pictures without alternative text: <a") + link.attributes + ">";
    }
    return problems;
}

QStringList UnnamedEmptyLinks(const QString &code)
{
    QStringList problems;
    for (const Link &link : LinksOf(code)) {
        // Pictures exempt a link here; those are left to UnnamedPictureLinks.
        if (PicturesOf(link).isEmpty() && !HoldsText(link) && !NamedItself(link))
            problems << QStringLiteral("a link with nothing in it and no name: <a") + link.attributes + ">";
    }
    return problems;
}

QStringList EmptyCssValues(const QString &code)
{
    QStringList blocks;
    // Any '<' marks the code as HTML, whose style attributes are checked; otherwise it is read as
    // a stylesheet.
    if (code.contains(QLatin1Char('<'))) {
        for (const Tag &tag : OpeningTags(code)) {
            const QString style = Attribute(tag.attributes, QStringLiteral("style"));
            if (!style.isNull())
                blocks << style;
        }
    } else {
        // Only blocks without braces inside match: in "@media x { a { color: } }" the inner block
        // is checked and the outer one is not.
        static const QRegularExpression rule(QStringLiteral("\\{([^{}]*)\\}"));
        for (auto match = rule.globalMatch(code); match.hasNext();)
            blocks << match.next().captured(1);
    }
    QStringList problems;
    for (const QString &block : blocks) {
        for (const QString &declaration : Declarations(block)) {
            // The empty part after a final semicolon is skipped.
            if (declaration.trimmed().isEmpty())
                continue;
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            // "color:" and "color" are both reported; "color: red" is not.
            if (colon < 0 || declaration.mid(colon + 1).trimmed().isEmpty())
                problems << QStringLiteral("an empty declaration \"") + declaration.trimmed() +
                                QStringLiteral("\" in: ") + block;
        }
    }
    return problems;
}

QStringList PackRuleViolations(const QString &code)
{
    QStringList problems = WidgetConfigProblems(code) + UnnamedPictureLinks(code) + EmptyCssValues(code);
    // Searched anywhere in the text, in any case, and reported once.
    if (code.contains(QLatin1String("hidefocus"), Qt::CaseInsensitive))
        problems << QStringLiteral("holds hidefocus");
    return problems;
}

}  // namespace kelvane::testing
