#pragma once

#include <QString>
#include <QStringList>

namespace kelvane::testing {

// What the marketplace's custom-content module refuses in pasted code: more or less than one root element,
// <script>, <style> or <link>, an id attribute, a class reserved for the marketplace. Empty when the code
// keeps every rule.
QStringList ModuleRuleViolations(const QString &code);

}  // namespace kelvane::testing
