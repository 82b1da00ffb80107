/*
 * Turns a table of input rows, plus the values typed into them (one per row, in row order), into
 * generated text. FillFromTable first asks FirstMissing for the first required row left empty and
 * returns that failure. Otherwise FillRows substitutes each placeholder row's value into a copy of
 * the template. FindInput and Placeholders only read the table.
 */
#include "InputTable.h"

#include <QtGlobal>
#include <cstring>

namespace kelvane {

const InputRow *FindInput(InputTable table, const char *control)
{
    for (const InputRow &row : table) {
        if (std::strcmp(row.control, control) == 0)
            return &row;
    }
    return nullptr;
}

std::optional<FailedCheck> FirstMissing(InputTable table, const QStringList &values)
{
    // Values pair with rows by index. Q_ASSERT checks the sizes only in debug builds.
    Q_ASSERT(qsizetype(table.size()) == values.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Only an empty string counts as missing. A single blank is content, so it passes.
        if (table[i].required && values.at(qsizetype(i)).isEmpty())
            return FailedCheck{{QString::fromUtf8(table[i].required)}, QString::fromUtf8(table[i].control)};
    }
    return std::nullopt;
}

void FillRows(TemplateField &field, InputTable table, const QStringList &values)
{
    Q_ASSERT(qsizetype(table.size()) == values.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Rows with a null placeholder are skipped, so their value is never written into the
        // template.
        if (table[i].placeholder)
            field.substitute(QString::fromUtf8(table[i].placeholder), values.at(qsizetype(i)));
    }
}

QStringList Placeholders(InputTable table)
{
    QStringList placeholders;
    for (const InputRow &row : table) {
        if (row.placeholder)
            placeholders.append(QString::fromUtf8(row.placeholder));
    }
    return placeholders;
}

Generation FillFromTable(const TemplateField &source, InputTable table, const QStringList &values)
{
    if (auto missing = FirstMissing(table, values))
        return *missing;
    TemplateField field = source;
    FillRows(field, table, values);
    return field.text();
}

}  // namespace kelvane
