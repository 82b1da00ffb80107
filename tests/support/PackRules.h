#pragma once

#include <QString>
#include <QStringList>

namespace kelvane::testing {

// What the template pack keeps in every filled output beyond the module's own rules (core/ModuleRules.h). Each
// returns the problems found, one line each, empty when the code keeps the rule.

// Every data-widget-config is an object literal as the marketplace writes it (keys and strings in single
// quotes, numbers and booleans bare, arrays and objects nested), of a widget type the runtime knows, and the
// classes it names (content, triggers, arrows, a countdown's parts) stand on elements of the code.
QStringList WidgetConfigProblems(const QString &code);

// A link whose only content is pictures has alternative text on one of them, or a name of its own
// (aria-label or title).
QStringList UnnamedPictureLinks(const QString &code);

// A link with no content at all (no text, no picture) has a name of its own.
QStringList UnnamedEmptyLinks(const QString &code);

// Declarations without a value ("color:;") in style attributes, or in the rules of a style sheet.
QStringList EmptyCssValues(const QString &code);

// All of the above but the empty links, and no "hidefocus" (an attribute of old Internet Explorer, invalid).
QStringList PackRuleViolations(const QString &code);

}  // namespace kelvane::testing
