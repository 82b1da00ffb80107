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

// The values, one per row in row order: the required rows are checked in row order (an empty value stops,
// a blank or a line break is content), then every row with a placeholder is substituted in row order into a
// copy of the template's text, so a value that holds a later placeholder is replaced again as the template's own
// text would be. The template itself is never changed.
Generation FillFromTable(const TemplateField &source, InputTable table, const QStringList &values);

}  // namespace kelvane
