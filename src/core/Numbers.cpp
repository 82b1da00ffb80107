/*
 * Reads and writes numbers the way users type them. HalfWidth folds full-width ASCII forms and the
 * ideographic space to ASCII, and both ToNumber and PlainNumber read through it. ToNumber skips
 * leading blanks, measures the longest numeric prefix with numberPrefixLength and converts only
 * that span, so text it cannot read yields 0. NumberToText prints with 13 significant digits.
 */
#include "Numbers.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

namespace kelvane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of s that reads as [sign] digits [. digits] [e [sign] digits].
std::size_t numberPrefixLength(const std::string &s, std::size_t i)
{
    const std::size_t begin = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    // A point counts only with a digit on at least one side: ".5" and "5." are taken, but a lone
    // "." or "-." gives length 0.
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < s.size() && isDigit(s[j]))
            ++j, ++fraction;
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    // An e with no digits after it is left out: for "3e" or "3e+" the length stays 1, so only "3"
    // is read.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t exponentStart = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j > exponentStart)
            i = j;
    }
    return i - begin;
}

}  // namespace

QString HalfWidth(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        // Full-width '!' to '~' sit 0xFEE0 above their ASCII twins, so U+FF21 becomes U+0041
        // ('A').
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            c = QChar(u' ');
    }
    return result;
}

double ToNumber(const QString &text)
{
    const std::string ascii = HalfWidth(text).toStdString();
    std::size_t i = 0;
    while (i < ascii.size() && (ascii[i] == ' ' || (ascii[i] >= '\t' && ascii[i] <= '\r')))
        ++i;
    const std::size_t length = numberPrefixLength(ascii, i);
    if (length == 0)
        return 0;
    // from_chars, unlike strtod, ignores the C locale that Qt sets from the environment.
    double value = 0;
    // from_chars rejects a leading '+', so the span starts after it; a '-' it reads itself.
    // Example: " +１２.５元" folds to " +12.5元", skips one blank, measures "+12.5" as 5 characters and
    // converts "12.5".
    const char *first = ascii.data() + i + (ascii[i] == '+' ? 1 : 0);
    const auto parsed = std::from_chars(first, ascii.data() + i + length, value, std::chars_format::general);
    // Out-of-range input such as "1e999" fails here and counts as 0.
    if (parsed.ec != std::errc())
        return 0;
    return std::isfinite(value) ? value : 0;
}

QString NumberToText(double value)
{
    if (value == 0)
        value = 0;  // no "-0"
    char buffer[64];
    // General form with 13 significant digits, as %.13g, so 1.0/3 prints as "0.3333333333333".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 13);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

std::optional<QString> PlainNumber(const QString &text)
{
    const QString ascii = HalfWidth(text);
    // Requires an optional minus, digits, then a fraction with at least one digit: "12.", ".5" and
    // "+3" are no number.
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!plain.match(ascii).hasMatch())
        return std::nullopt;
    return ascii;
}

}  // namespace kelvane
