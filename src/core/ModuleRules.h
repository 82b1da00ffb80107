#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kelvane {

// One thing the marketplace's custom-content module does to pasted code, or refuses in it.
struct ModuleFinding {
    enum class Kind {
        Removed,        // <script>, <style> or <link>: the shop deletes the element
        Id,             // an id attribute: deleted
        ReservedClass,  // a tb- or J_T class the shop does not allow: dropped
        Roots,          // not exactly one root element, or text beside it
        Markup,         // a tag never closed, or a closing tag with nothing open
        WidgetConfig,   // a data-widget-config that is no object literal
        Placeholder,    // a template's placeholder word left in the code
    };
    Kind kind;
    int line;      // 1-based; CR LF, LF and a lone CR each end a line
    QString text;  // in Chinese, with the line: "第12行：<script> 会被店铺删除"
};

struct ModuleCheck {
    QString kept;  // the code as the shop keeps it
    QList<ModuleFinding> findings;

    // The findings' texts, one a line, or "代码符合店铺模块规则" when there are none.
    QString summary() const;
    // The findings' texts, except those of the kinds given.
    QStringList texts(std::initializer_list<ModuleFinding::Kind> except = {}) const;
};

// The code as a custom-content module keeps it once pasted, and what it changed or refused, in the order of
// the code. One pass over the code; a megabyte takes a few milliseconds.
ModuleCheck ModuleRules(const QString &code);

// A data-widget-config as the marketplace writes it: an object literal with single-quoted keys and strings,
// bare numbers, booleans and null, arrays and nested objects (a bare key is read too, as script would). The
// object as a map, or nullopt and why in error (in Chinese) when it does not parse.
std::optional<QVariantMap> ParseWidgetConfig(const QString &config, QString *error = nullptr);

}  // namespace kelvane
