#include "TemplateField.h"

#include "TextSearch.h"

namespace kelvane {
namespace {

// A marker is MarkerOpen, the value's index in hexadecimal written with private-use characters, MarkerClose.
// Private-use characters are in no template and no placeholder, so no substitution can match across a marker.
constexpr char16_t MarkerOpen = 0xE000;
constexpr char16_t MarkerClose = 0xE001;
constexpr char16_t MarkerDigitZero = 0xE010;

// Calls plain(view) for the text between markers and typed(index) for each well-formed marker, left to right.
// A marker-like stretch that is not well formed is plain text.
template <typename Plain, typename Typed>
void ScanMarkers(const QString &text, Plain plain, Typed typed)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QChar(MarkerOpen), i);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QChar(MarkerClose), open);
        if (close < 0) {
            plain(QStringView(text).mid(i));
            return;
        }
        plain(QStringView(text).mid(i, open - i));
        qsizetype index = 0;
        bool wellFormed = close > open + 1 && close - open <= 16;
        for (qsizetype d = open + 1; d < close && wellFormed; ++d) {
            const int digit = text.at(d).unicode() - MarkerDigitZero;
            wellFormed = digit >= 0 && digit < 16;
            index = index * 16 + digit;
        }
        if (!wellFormed || !typed(index))
            plain(QStringView(text).mid(open, close + 1 - open));
        i = close + 1;
    }
}

}  // namespace

TemplateField::TemplateField(QString pristine)
    : m_working(pristine)
    , m_pristine(std::move(pristine))
{
}

bool TemplateField::IsClassPlaceholder(const QString &placeholder)
{
    return placeholder.contains(QLatin1String("CLASS")) || placeholder.contains(QLatin1String("class"));
}

QString TemplateField::markerFor(qsizetype index) const
{
    QString digits;
    do {
        digits.prepend(QChar(char16_t(MarkerDigitZero + index % 16)));
        index /= 16;
    } while (index > 0);
    return QChar(MarkerOpen) + digits + QChar(MarkerClose);
}

TemplateField &TemplateField::substitute(const QString &placeholder, const QString &value)
{
    if (placeholder.isEmpty())
        return *this;
    if (IsClassPlaceholder(placeholder)) {
        // Reaches typed values too, even where the template itself no longer holds the placeholder.
        m_classSubstitutions.append({placeholder, value});
        m_working = ReplaceAll(m_working, placeholder, value);
        return *this;
    }
    if (!m_working.contains(placeholder))
        return *this;
    // An empty value has nothing to protect.
    if (value.isEmpty()) {
        m_working = ReplaceAll(m_working, placeholder, value);
        return *this;
    }
    m_working = ReplaceAll(m_working, placeholder, markerFor(m_typed.size()));
    m_typed.append({value, m_classSubstitutions.size()});
    return *this;
}

TemplateField &TemplateField::insert(const QString &placeholder, const QString &text)
{
    m_working = ReplaceAll(m_working, placeholder, text);
    return *this;
}

TemplateField &TemplateField::insert(const QString &placeholder, const TemplateField &nested)
{
    if (placeholder.isEmpty() || !m_working.contains(placeholder))
        return *this;
    // The nested values join this field's list under new markers; the class substitutions the nested field made
    // after them are done now, and this field's later ones still reach them.
    QString moved;
    moved.reserve(nested.m_working.size());
    ScanMarkers(
        nested.m_working, [&](QStringView plain) { moved += plain; },
        [&](qsizetype index) {
            if (index >= nested.m_typed.size())
                return false;
            moved += markerFor(m_typed.size());
            m_typed.append({nested.typedText(nested.m_typed.at(index)), m_classSubstitutions.size()});
            return true;
        });
    m_working = ReplaceAll(m_working, placeholder, moved);
    return *this;
}

void TemplateField::restore()
{
    m_working = m_pristine;
    m_typed.clear();
    m_classSubstitutions.clear();
}

QString TemplateField::typedText(const Typed &typed) const
{
    QString text = typed.text;
    for (qsizetype k = typed.classSubstitutionsBefore; k < m_classSubstitutions.size(); ++k)
        text = ReplaceAll(text, m_classSubstitutions.at(k).placeholder, m_classSubstitutions.at(k).value);
    return text;
}

QString TemplateField::text() const
{
    if (m_typed.isEmpty())
        return m_working;
    QString finished;
    finished.reserve(m_working.size());
    ScanMarkers(
        m_working, [&](QStringView plain) { finished += plain; },
        [&](qsizetype index) {
            if (index >= m_typed.size())
                return false;
            finished += typedText(m_typed.at(index));
            return true;
        });
    return finished;
}

}  // namespace kelvane
