#include "../FuzzInput.h"
#include "../FuzzTargets.h"
#include "core/ModuleRules.h"

namespace kelvane::fuzz {

// Any code: no crash, the kept code is never longer than the code (the shop only takes away), every finding
// stands at a line the code has, in the order of the code, and says so in its text. Any config: read or refused
// with a reason.
void FuzzModuleRules(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QString config = input.line(512);
    const QString code = input.rest();

    const ModuleCheck check = ModuleRules(code);
    if (check.kept.size() > code.size())
        Fail("ModuleRules", QStringLiteral("the kept code is longer than the code"));
    const int lines = int(code.count(u'\n') + code.count(u'\r')) + 1;
    int previous = 1;
    for (const ModuleFinding &finding : check.findings) {
        if (finding.line < previous || finding.line > lines)
            Fail("ModuleRules", QStringLiteral("a finding at line %1 out of order or past the end").arg(finding.line));
        if (!finding.text.startsWith(QStringLiteral("第%1行：").arg(finding.line)))
            Fail("ModuleRules", QStringLiteral("a finding whose text names another line"));
        previous = finding.line;
    }
    if (check.findings.isEmpty() != (check.summary() == QStringLiteral("代码符合店铺模块规则")))
        Fail("ModuleRules", QStringLiteral("the summary disagrees with the findings"));

    QString error;
    const auto parsed = ParseWidgetConfig(config, &error);
    if (parsed.has_value() == !error.isEmpty())
        Fail("ModuleRules", QStringLiteral("a config both read and refused, or refused without a reason"));
}

}  // namespace kelvane::fuzz
