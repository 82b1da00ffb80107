#pragma once

#include "Generation.h"
#include "TemplateField.h"

#include <QStringList>
#include <span>

namespace kelvane {

// What a generator's input looks like in its window.
enum class InputKind {
    Line,  // a one-line edit box
    Code,  // a multi-line box for code, its caption above it
};

// One input of a simple generator, from which its window builds the box and the code function checks and
// substitutes. Absent texts are null.
struct InputRow {
    const char *control;                // objectName of the box
    const char *caption = nullptr;      // the text before (or above) the box
    const char *placeholder = nullptr;  // what the value replaces in the template; null: not substituted
    const char *required = nullptr;     // the message when the box is empty; null: the input is optional
    InputKind kind = InputKind::Line;
    const char *unit = nullptr;     // a label after the box, such as "px"
    const char *initial = nullptr;  // the box's text when the window opens
    const char *hint = nullptr;     // a grey text shown while the box is empty; it counts as empty
};

using InputTable = std::span<const InputRow>;

// The row of a control; null when the table has none.
const InputRow *FindInput(InputTable table, const char *control);

// The first required row whose value (one per row, in row order) is empty; a blank or a line break is content.
std::optional<FailedCheck> FirstMissing(InputTable table, const QStringList &values);

// Every row with a placeholder substituted into the field in row order, each value as typed: a value holding a
// later row's placeholder keeps it (TemplateField).
void FillRows(TemplateField &field, InputTable table, const QStringList &values);

// The placeholders of the table's rows, in row order: what a fetched template must hold for the table.
QStringList Placeholders(InputTable table);

// FirstMissing, then FillRows into a copy of the template. The template itself is never changed.
Generation FillFromTable(const TemplateField &source, InputTable table, const QStringList &values);

}  // namespace kelvane
